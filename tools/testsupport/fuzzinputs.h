// The inputs kept for a fuzz target (fuzz/regressions/<target>/, and its seeds in
// fuzz/corpus/<target>/ when asked), as rows of a Qt Test data table: the replays of
// every library list and read them the same way.
#ifndef FUZZINPUTS_H
#define FUZZINPUTS_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

namespace FuzzInputs {

enum Sources
{
    Regressions = 1,
    Seeds = 2
};

// One "path" row per kept input, by name; a single empty row when there is none yet,
// for the test to skip.
inline void addRows(const QString &target, int sources = Regressions)
{
    QTest::addColumn<QString>("path");
    int rows = 0;
    for (const char *folder : { "/fuzz/regressions/", "/fuzz/corpus/" }) {
        const bool seeds = QLatin1String(folder) == QLatin1String("/fuzz/corpus/");
        if (!(sources & (seeds ? Seeds : Regressions)))
            continue;
        const QDir dir(QStringLiteral(TAVLO_SOURCE_DIR) + QLatin1String(folder) + target);
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(file)) << dir.filePath(file);
            ++rows;
        }
    }
    if (rows == 0)
        QTest::newRow("none yet") << QString();
}

// The bytes of an input; empty when it cannot be read.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace FuzzInputs

#endif
