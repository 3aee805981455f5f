// Helpers shared by the tests that read the corpus of Microsoft Project XML files.
#ifndef MSPDIFIXTURE_H
#define MSPDIFIXTURE_H

#include "document/tldocument.h"
#include "model/tltaskinfo.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace mspdifixture {

inline QByteArray run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(25000)) {
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return QByteArray();
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The environment may point elsewhere, for a work tree that has no corpus beside it.
inline QString corpusDir()
{
    const QString other = qEnvironmentVariable("TAVLO_CORPUS_DIR");
    return (other.isEmpty() ? QStringLiteral(TAVLO_CORPUS_DIR) : other) + QStringLiteral("/mspdi");
}

// A missing corpus skips a test on a developer's machine; under CI it fails, so that a
// checkout without the corpus cannot pass by testing nothing.
#define MSPDI_REQUIRE_CORPUS(path)                                                                                     \
    do {                                                                                                               \
        if ((path).isEmpty()) {                                                                                        \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                   \
                QFAIL("the corpus of Microsoft Project files is missing");                                             \
            QSKIP("the corpus of Microsoft Project files is missing");                                                 \
        }                                                                                                              \
    } while (false)

// One data row per corpus file, columns "path"; an empty path when the corpus is missing.
inline void addCorpusRows()
{
    QTest::addColumn<QString>("path");
    const QStringList files = QDir(corpusDir()).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << QDir(corpusDir()).filePath(name);
    if (files.isEmpty())
        QTest::newRow("no corpus") << QString();
}

// Predecessors of each task as positions in the list.
inline QList<QList<int>> linkPositions(const TLDocument &doc)
{
    QList<QList<int>> result;
    for (const TLTaskInfo *task : doc.taskList()) {
        QList<int> positions;
        for (unsigned int id : task->Predecessors)
            positions.append(doc.getPosByID(id));
        std::sort(positions.begin(), positions.end());
        result.append(positions);
    }
    return result;
}

} // namespace mspdifixture

#endif
