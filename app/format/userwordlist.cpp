#include "format/userwordlist.h"

#include "tlboundedread.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextCodec>

namespace {
QString escapeWord(const QString &word)
{
    QString line = word;
    return line.replace(QLatin1Char('/'), QLatin1String("\\/"));
}

QString unescapeWord(const QString &line)
{
    QString word = line;
    return word.replace(QLatin1String("\\/"), QLatin1String("/"));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

QStringList UserWordList::parse(const QByteArray &bytes, QTextCodec *codec)
{
    const QString text = codec ? codec->toUnicode(bytes) : QString::fromUtf8(bytes);
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    QStringList words;
    QSet<QString> seen;
    // The first line is the count Hunspell wants; the lines themselves say how many there are.
    for (int i = 1; i < lines.size(); ++i) {
        // A word has no blanks or line ends at either end (the pane cleans every word it
        // adds), whatever editor last wrote the file.
        const QString word = unescapeWord(lines.at(i).trimmed().toString());
        if (word.isEmpty() || seen.contains(word))
            continue;
        seen.insert(word);
        words.append(word);
    }
    return words;
}

QByteArray UserWordList::serialize(const QStringList &words, QTextCodec *codec)
{
    QString text = QString::number(words.size()) + QLatin1Char('\n');
    for (const QString &word : words)
        text += escapeWord(word) + QLatin1Char('\n');
    return codec ? codec->fromUnicode(text) : text.toUtf8();
}

bool UserWordList::read(const QString &path, QTextCodec *codec, QStringList &words, QString *error)
{
    words.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    // A pipe or a device under the name would block or never end.
    if (!info.isFile()) {
        setError(error, QStringLiteral("not a plain file"));
        return false;
    }
    if (info.size() > s_maxBytes) {
        setError(error, QStringLiteral("the file is too large"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    const QByteArray bytes = readBounded(file, s_maxBytes, info.size());
    if (bytes.size() > s_maxBytes) {
        setError(error, QStringLiteral("the file is too large"));
        return false;
    }
    words = parse(bytes, codec);
    return true;
}

bool UserWordList::write(const QString &path, const QStringList &words, QTextCodec *codec, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    const QByteArray bytes = serialize(words, codec);
    // The file's own buffer is emptied here: commit would not notice a failure to.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}
