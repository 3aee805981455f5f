// tlpicturegen <manifest> <output folder>: draws every picture of the manifest into
// <output folder>/files and writes <output folder>/pictures.qrc listing them under their paths.
#include "gifwriter.h"
#include "glyphs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// A picture to draw: its resource path, which also becomes its file path under files/, and its
// size in pixels.
struct Entry
{
    QString path;
    QSize size;
};

// Appends what one manifest line asks for and returns false if the line is malformed. Blank lines
// and # comments succeed and add nothing. "16x16 a/image32/b.png" adds that path at 16x16 and
// a/image/b.png at 32x32; without a size field the first is 32x32.
bool parseLine(const QString &raw, QList<Entry> &entries)
{
    QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return true;
    bool onlyLarge = false;
    // The prefix marks a picture that has no small twin, so its path needs no /image32/ folder and
    // its size is used as given.
    if (line.startsWith(QLatin1String("image:"))) {
        onlyLarge = true;
        line = line.mid(6);
    }
    QSize size(32, 32);
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString path = fields.last();
    if (fields.size() == 2) {
        const QStringList wh = fields.first().split(QLatin1Char('x'));
        if (wh.size() != 2)
            return false;
        size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    entries.append({ path, size });
    // The second set holds the same picture at twice the size.
    if (!onlyLarge) {
        const int at = path.indexOf(QLatin1String("/image32/"));
        if (at < 0)
            return false;
        QString twin = path;
        // 9 is the length of "/image32/", so just the first match is replaced.
        twin.replace(at, 9, QStringLiteral("/image/"));
        entries.append({ twin, size * 2 });
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first for the tool to run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: tlpicturegen <manifest> <output folder>\n";
        return 2;
    }
    QFile manifest(args.at(1));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    QList<Entry> entries;
    QTextStream in(&manifest);
    in.setCodec("UTF-8");
    int lineNo = 0;
    while (!in.atEnd()) {
        ++lineNo;
        if (!parseLine(in.readLine(), entries)) {
            QTextStream(stderr) << args.at(1) << ":" << lineNo << ": malformed line\n";
            return 1;
        }
    }

    const QDir out(args.at(2));
    // Gathered in memory and written after the loop, so a failed picture leaves pictures.qrc
    // untouched.
    QString qrc;
    QTextStream xml(&qrc);
    xml << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Entry &e : qAsConst(entries)) {
        // Relative to the output folder, because rcc resolves file names against the .qrc file's
        // own folder. The alias below keeps files/ out of the resource path.
        const QString file = QStringLiteral("files/") + e.path;
        const QString target = out.filePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        bool ok = false;
        // Qt's image writer has no GIF support, so these paths get the spinner, whatever their
        // name.
        if (e.path.endsWith(QLatin1String(".gif"))) {
            ok = writeAnimatedGif(target, spinnerFrames(e.size, 8), spinnerPalette(), 100);
        } else {
            const QImage img = drawPicture(e.path, e.size);
            if (img.isNull()) {
                QTextStream(stderr) << "no drawing for " << e.path << "\n";
                return 1;
            }
            ok = img.save(target, "PNG");
        }
        if (!ok) {
            QTextStream(stderr) << "cannot write " << target << "\n";
            return 1;
        }
        xml << "  <file alias=\"" << e.path << "\">" << file << "</file>\n";
    }
    xml << "</qresource>\n</RCC>\n";
    QFile qrcFile(out.filePath(QStringLiteral("pictures.qrc")));
    // A short write counts as a failure too.
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Text) || qrcFile.write(qrc.toUtf8()) != qrc.toUtf8().size())
        return 1;
    return 0;
}
