/*
 * Builds small projects from an indented text and checks the documents that come out: outline,
 * links, resources, baselines and visible rows. ProjectFixture::build does the parsing, and each
 * test then reads the task fields directly. The title tables are static and shared, so
 * initTestCase fills them before the first test runs.
 */
#include "model/tltaskcollection.h"
#include "testsupport/projectfixture.h"

#include <QtTest>

// The shared project description the window tests build their documents from.
class TestProjectFixture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ProjectFixture::fillVocabulary(); }
    void outlineLinksAndResources();
    void collapsedSummaryHidesRows();
    void vocabulary();
};

void TestProjectFixture::outlineLinksAndResources()
{
    // Tasks get ids 1 to 4 in line order, and after=2 names such an id: Review follows Sketch. Two
    // spaces of indent make a line a child of Design.
    const auto doc = ProjectFixture::build(
        QStringLiteral("Design | start=2024-01-08\n"
                       "  Sketch | days=2 | res=Anna,Ben | base=2024-01-08..2024-01-10\n"
                       "  Review | after=2 | days=3 | split=2024-01-11..2024-01-12 | link=https://example.org\n"
                       "Build | prio=9 | pct=50 | tasklink=Sketch\n"));
    QCOMPARE(doc->taskCount(), 4);
    const TLTaskInfo *design = doc->getTaskInfoByID(1);
    const TLTaskInfo *sketch = doc->getTaskInfoByID(2);
    const TLTaskInfo *review = doc->getTaskInfoByID(3);
    const TLTaskInfo *build = doc->getTaskInfoByID(4);
    QCOMPARE(design->Childs, QList<unsigned int>({ 2, 3 }));
    QCOMPARE(sketch->ParentID, 1u);
    QCOMPARE(sketch->Level, 2);
    QCOMPARE(build->Level, 1);
    QCOMPARE(review->Predecessors, QList<unsigned int>({ 2 }));
    QCOMPARE(sketch->Depends, QList<unsigned int>({ 3 }));
    QVERIFY(review->Start >= sketch->Finish);
    // The summary's span comes from its children: it starts with Sketch and finishes with Review.
    QCOMPARE(design->Start, sketch->Start);
    QCOMPARE(design->Finish, review->Finish);
    QCOMPARE(sketch->ResourceList.size(), 2);
    QVERIFY(sketch->Resources.contains(QLatin1String("Anna")));
    QVERIFY(doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Ben")));
    QVERIFY(sketch->BaseStart != 0 && sketch->BaseFinish > sketch->BaseStart);
    QCOMPARE(review->SplitPointList.size(), 2);
    QCOMPARE(review->Hyperlinks.count(), 1);
    // The task keeps 9 as written; only the display caps it, in GridCellText::shownPriority.
    QCOMPARE(build->Priority, 9);
    QCOMPARE(build->Hyperlinks.at(0)->SubAddress, QStringLiteral("Sketch(2)"));
    QCOMPARE(doc->visibleRowCount(), 4);
    QVERIFY(!doc->m_modified);
}

void TestProjectFixture::collapsedSummaryHidesRows()
{
    const auto doc = ProjectFixture::build(QStringLiteral("A | collapsed\n  B\n  C\nD\n"));
    // Four tasks, but B and C sit under the collapsed A, so two rows remain. Rows count from 0,
    // which makes D row 1.
    QCOMPARE(doc->visibleRowCount(), 2);
    QCOMPARE(doc->getTaskInfoByRow(1)->Name, QStringLiteral("D"));
    QVERIFY(doc->getTaskInfoByID(1)->IsToggler);
}

void TestProjectFixture::vocabulary()
{
    QCOMPARE(ActionManager::s_undoString.value(9), QStringLiteral("Mileston"));
    QCOMPARE(RowColumnData::s_columnNames.value(25), QStringLiteral("Customize"));
    // The registered ids have a gap at 24, matching GridColumnKind, which goes from 23 to 25.
    QVERIFY(!RowColumnData::s_columnNames.contains(24));
    const auto doc = ProjectFixture::build(QStringLiteral("A\n"));
    QVERIFY(doc->m_rowColumn->columnCount() > 3);
    QCOMPARE(doc->m_rowColumn->getColumnDataByColumn(1)->Key, QStringLiteral("Task"));
}

QTEST_MAIN(TestProjectFixture)
#include "tst_projectfixture.moc"
