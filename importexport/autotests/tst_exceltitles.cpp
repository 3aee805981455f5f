/*
 * Checks how ExcelTitles finds columns by title and by position, and how it builds its project
 * lists from a document. The lists are static and shared by every test here, so a test that needs
 * known content clears a list before filling it. initTestCase fills them once through
 * SpreadsheetFixture, and titleLookup does so again when its comparisons have passed. The last
 * test builds the lists itself from a TLDocument.
 */
#include "document/tldocument.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheetfixture.h"

#include <QtTest>

class TestExcelTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleLookup_data();
    void titleLookup();
    void positionLookup();
    void importMapKeepsOutlineAndEndsWithPredecessors();
};

void TestExcelTitles::initTestCase() { SpreadsheetFixture::fillVocabulary(); }

void TestExcelTitles::titleLookup_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pos");
    QTest::newRow("found") << QStringList { "ID", "Task", "Start" } << "Start" << 2;
    QTest::newRow("case matters") << QStringList { "ID", "Task" } << "task" << -1;
    QTest::newRow("empty title never matches") << QStringList { "ID", "", "Task" } << "" << -1;
    QTest::newRow("first of two equal titles") << QStringList { "A", "Task", "Task" } << "Task" << 1;
    // "<null>" is a marker that titleLookup turns into a null pointer. The null keeps index 1, so
    // "Task" is found at 2, not 1.
    QTest::newRow("null entries still count") << QStringList { "ID", "<null>", "Task" } << "Task" << 2;
    QTest::newRow("missing") << QStringList { "ID" } << "Finish" << -1;
}

void TestExcelTitles::titleLookup()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, title);
    QFETCH(int, pos);
    QList<QList<ExcelData *> *> lists { &ExcelTitles::s_projectTaskTitles, &ExcelTitles::s_projectResTitles,
        &ExcelTitles::s_projectWorkTitls };
    // Each lookup function reads its own list, so all three get the same titles and must give the
    // same answer.
    for (QList<ExcelData *> *list : lists) {
        // Without clearing, entries left from the fixture or an earlier row would shift the
        // expected positions.
        ExcelTitles::clearExcelTitles(*list);
        for (const QString &text : titles) {
            ExcelData *entry = nullptr;
            if (text != QLatin1String("<null>")) {
                entry = new ExcelData;
                entry->m_strTitle = text;
            }
            list->append(entry);
        }
    }
    QCOMPARE(ExcelTitles::getPosByTaskTitles(title), pos);
    QCOMPARE(ExcelTitles::getPosByResTitles(title), pos);
    QCOMPARE(ExcelTitles::getPosByWorkTitls(title), pos);
    SpreadsheetFixture::fillVocabulary();
}

void TestExcelTitles::positionLookup()
{
    ExcelTitles::clearExcelTitles(ExcelTitles::s_excelTaskTitles);
    for (int pos : { -1, 4, 7, 4 }) {
        auto *entry = new ExcelData;
        entry->m_nPos = pos;
        // The size is read before the append, so the title records insertion order: -1 gets "0", 4
        // gets "1", 7 gets "2" and the second 4 gets "3". Finding "1" for position 4 below
        // therefore proves that the first match wins.
        entry->m_strTitle = QString::number(ExcelTitles::s_excelTaskTitles.size());
        ExcelTitles::s_excelTaskTitles.append(entry);
    }
    // A null at the head makes every search below step over it before reaching a real entry.
    ExcelTitles::s_excelTaskTitles.prepend(nullptr);
    // Fresh entries carry -1, which must not make them findable.
    QVERIFY(!ExcelTitles::getTaskExcelDataByPos(-1));
    QCOMPARE(ExcelTitles::getTaskExcelDataByPos(4)->m_strTitle, QStringLiteral("1"));
    QCOMPARE(ExcelTitles::getTaskExcelDataByPos(7)->m_strTitle, QStringLiteral("2"));
    QVERIFY(!ExcelTitles::getTaskExcelDataByPos(5));
    QVERIFY(!ExcelTitles::getTaskProjectDataByPos(-1));
    ExcelTitles::clearExcelTitles(ExcelTitles::s_excelTaskTitles);
    QVERIFY(ExcelTitles::s_excelTaskTitles.isEmpty());
}

void TestExcelTitles::importMapKeepsOutlineAndEndsWithPredecessors()
{
    ExcelTitles::initImportMapList(nullptr); // nothing to do, nothing to crash
    TLDocument doc;
    RowColumnData *grid = doc.m_rowColumn;
    QVERIFY(grid);
    RowColumnData::ColumnData *outline = grid->getColumnDataByName(QStringLiteral("Outline Level"));
    QVERIFY(outline);
    // Both columns are hidden in the grid, but only "Notes" may stay hidden in the import map; the
    // outline column must come out visible.
    outline->IsHide = true;
    grid->getColumnDataByName(QStringLiteral("Notes"))->IsHide = true;

    ExcelTitles::initImportMapList(&doc);
    const QList<ExcelData *> &tasks = ExcelTitles::s_projectTaskTitles;
    // The extra entry is "Predecessors", appended after the grid's own columns.
    QCOMPARE(tasks.size(), grid->m_colDataList.size() + 1);
    for (int pos = 0; pos < grid->m_colDataList.size(); ++pos) {
        QCOMPARE(tasks.at(pos)->m_strTitle, grid->m_colDataList.at(pos)->Key);
        QCOMPARE(tasks.at(pos)->m_nPos, -1);
    }
    QVERIFY(!tasks.at(ExcelTitles::getPosByTaskTitles(QStringLiteral("Outline Level")))->m_bHide);
    QVERIFY(tasks.at(ExcelTitles::getPosByTaskTitles(QStringLiteral("Notes")))->m_bHide);
    QCOMPARE(tasks.last()->m_strTitle, QStringLiteral("Predecessors"));
    QVERIFY(!tasks.last()->m_bHide);
    QCOMPARE(ExcelTitles::s_projectResTitles.size(), 11);
    QCOMPARE(ExcelTitles::s_projectWorkTitls.size(), 5);
    QCOMPARE(ExcelTitles::s_projectWorkTitls.at(4)->m_strTitle, QStringLiteral("Unit"));
}

QTEST_MAIN(TestExcelTitles)
#include "tst_exceltitles.moc"
