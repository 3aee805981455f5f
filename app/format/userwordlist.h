#pragma once
// The user word file of one dictionary, in Hunspell's word-file form: a first line with
// the count, then one word a line, in the dictionary's encoding; "/" starts the flags
// there, so a slash that belongs to a word is escaped. Only the toolkit's core is used,
// so the reader can be fuzzed apart from the spelling pane.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCodec;

class UserWordList
{
public:
    // A file larger than this is not a word list a user made: it is not read.
    static const qint64 s_maxBytes = 16 * 1024 * 1024;

    // The words of a file's bytes (the count line is not trusted), trimmed, without empty
    // lines or repeats; a null codec reads UTF-8.
    static QStringList parse(const QByteArray &bytes, QTextCodec *codec);
    static QByteArray serialize(const QStringList &words, QTextCodec *codec);

    // Reads a plain file of at most s_maxBytes. A missing file is an empty list; false
    // with a reason for anything else that cannot be read.
    static bool read(const QString &path, QTextCodec *codec, QStringList &words, QString *error = nullptr);
    // Writes through a temporary file and a rename, so a failed write (a full disk)
    // keeps the previous list whole; false with the system's reason.
    static bool write(const QString &path, const QStringList &words, QTextCodec *codec, QString *error = nullptr);
};
