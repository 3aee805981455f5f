// Helpers shared by the tests that read the corpus of Microsoft Project XML files.
#ifndef MSPDIFIXTURE_H
#define MSPDIFIXTURE_H

#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "testcorpus.h"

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

inline QString corpusDir() { return TestCorpus::mspdiDir(); }

// One data row per corpus file, columns "path"; one row with an empty path when the corpus
// is missing, which TAVLO_REQUIRE_CORPUS skips or fails.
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
