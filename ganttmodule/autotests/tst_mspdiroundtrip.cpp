// Every Microsoft Project XML file of the corpus survives an import, an export and a
// second import with its tasks, outline, links, dates, progress and assignments; the
// exported files are well-formed and keep the structure of the imported ones.
#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "mspdifixture.h"

#include <QtTest>

namespace {
using mspdifixture::corpusDir;
using mspdifixture::linkPositions;
using mspdifixture::run;

// Lists the tags of the root's direct children in document order, repeats included, so two equal
// lists mean the same sections in the same order. Nested elements are not looked at, and a file
// that cannot be opened or parsed gives an empty list.
QStringList topLevelNames(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument dom;
    dom.setContent(&file);
    QStringList names;
    for (QDomElement e = dom.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.tagName());
    return names;
}
} // namespace

class TestMspdiRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    // Has to stay declared after roundTrip: Qt Test runs the slots in declaration order, and this
    // one checks the files that the rows of roundTrip have written.
    void exportsWellFormed();

private:
    // Lives as long as the test object, so files written by one row still exist when
    // exportsWellFormed runs.
    QTemporaryDir m_dir;
    QStringList m_exported;
};

void TestMspdiRoundTrip::roundTrip_data() { mspdifixture::addCorpusRows(); }

void TestMspdiRoundTrip::roundTrip()
{
    QFETCH(QString, path);
    TAVLO_REQUIRE_CORPUS(path);
    TLDocument first;
    QVERIFY(first.loadFromXml(path));
    const QString exported = m_dir.filePath(QFileInfo(path).fileName());
    QVERIFY(first.saveXml(exported, false, false));
    // Recorded before the comparisons, which leave the function on failure, so a file that differs
    // is still checked by xmllint.
    m_exported.append(exported);
    QCOMPARE(topLevelNames(exported), topLevelNames(path));

    TLDocument second;
    QVERIFY(second.loadFromXml(exported));
    // Must pass before the loop, which uses the first document's index on both.
    QCOMPARE(second.taskCount(), first.taskCount());
    QCOMPARE(linkPositions(second), linkPositions(first));
    for (int i = 0; i < first.taskCount(); ++i) {
        const TLTaskInfo *a = first.getTaskInfoAt(i);
        const TLTaskInfo *b = second.getTaskInfoAt(i);
        QCOMPARE(b->Name, a->Name);
        QCOMPARE(b->Level, a->Level);
        // Parents are matched by position, so the two documents may number their tasks
        // differently.
        QCOMPARE(second.getPosByID(b->ParentID), first.getPosByID(a->ParentID));
        QCOMPARE(b->Start, a->Start);
        QCOMPARE(b->Finish, a->Finish);
        QCOMPARE(b->DurationSecs, a->DurationSecs);
        // Rounding lets tiny floating-point differences pass: 0.501 and 0.499 both compare as 50.
        QCOMPARE(qRound(b->Percent * 100), qRound(a->Percent * 100));
        QCOMPARE(b->Milestone, a->Milestone);
        QCOMPARE(b->m_uid, a->m_uid);
        QCOMPARE(b->m_microPriority, a->m_microPriority);
        QCOMPARE(b->m_microWork, a->m_microWork);
        QCOMPARE(b->m_assignResourceUID, a->m_assignResourceUID);
        QCOMPARE(b->m_assignUnits, a->m_assignUnits);
        QCOMPARE(b->m_assignWorkContour, a->m_assignWorkContour);
    }
    QCOMPARE(second.m_defaultStartTime, first.m_defaultStartTime);
    QCOMPARE(second.m_defaultFinishTime, first.m_defaultFinishTime);
}

// One xmllint run checks every exported file.
void TestMspdiRoundTrip::exportsWellFormed()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    TAVLO_REQUIRE_CORPUS(m_exported.value(0));
    int exitCode = 0;
    run(QStringLiteral("xmllint"), QStringList { QStringLiteral("--noout") } + m_exported, &exitCode);
    QCOMPARE(exitCode, 0);
}

QTEST_MAIN(TestMspdiRoundTrip)
#include "tst_mspdiroundtrip.moc"
