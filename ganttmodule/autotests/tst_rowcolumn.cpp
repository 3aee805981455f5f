/*
 * Checks the column list and row heights that a document carries: their defaults, their trip
 * through XML, look-ups, moves, cell texts and undo records. Columns are reached in two ways: a
 * position counts every entry of the list, while a column index counts only the shown ones, so the
 * two part after the first hidden column. The title tables are static and shared by all tests;
 * initTestCase fills them before a document is built, and a test that changes them must put them
 * back. Each test builds its own TLDocument, so changes to a grid stay within that test.
 */
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "model/undoitemdata.h"

#include <QDomDocument>
#include <QFontMetrics>
#include <QtTest>

// QTest runs the private slots in the order declared, initTestCase once before the others. A slot
// ending in _data is not a test itself but supplies the rows for the slot of the same name.
class TestRowColumn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultColumns();
    void translatedTitlesWidenTheirNewColumns_data();
    void translatedTitlesWidenTheirNewColumns();
    void saveAndParse();
    void unknownTitleKeepsItsId();
    void rowHeights();
    void lookUpsByName();
    void moveColumn();
    void cellTexts();
    void priorityShownNotWritten();
    void columnAndRowSnapshots();

private:
    // Stands outside the slots section, so QTest does not run it as a test.
    static void fillTitles();
};

void TestRowColumn::fillTitles()
{
    // The index in this array is the column id, so the order matters: 4 is Duration, 11 is
    // Remaining Cost, 23 is Outline Level. Tests use these ids as bare numbers.
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources",
        "Hyperlinks", "Cost", "Work", "Remaining Cost", "Early Start", "Early Finish", "Late Start", "Late Finish",
        "Early Slack", "Late Slack", "Critical Path", "Notes", "Baseline Start", "Baseline Finish", "Baseline Cost",
        "Outline Level" };
    for (int id = 0; id < 24; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    // Id 24 gets no title. unknownTitleKeepsItsId reads a column 24 and expects an empty Key, so
    // giving it a title here would break that test.
    RowColumnData::s_columnNames.insert(25, QStringLiteral("Customize"));
    // cellTexts expects these two words in the Priority and Critical Path cells.
    TranslateText::s_translateText.insert(0, QStringLiteral("None"));
    TranslateText::s_translateText.insert(1, QStringLiteral("Yes"));
}

void TestRowColumn::initTestCase()
{
    fillTitles();
    DataFormat::init();
}

void TestRowColumn::defaultColumns()
{
    TLDocument doc;
    const RowColumnData *grid = doc.m_rowColumn;
    // The 24 titles with ids 0 to 23, plus Customize.
    QCOMPARE(grid->m_colDataList.size(), 25);
    QCOMPARE(grid->columnCount(), 9);
    // Customize is the ninth shown column, so its index is 8, yet position 8 in the full list is a
    // hidden column, as checked below.
    QCOMPARE(grid->getColumnDataByColumn(8)->Key, QStringLiteral("Customize"));
    QCOMPARE(grid->getColumnDataByColumn(1)->Width, 240.0);
    QCOMPARE(grid->getColumnDataByColumn(7)->Width, 200.0);
    // An index past either end gives a null pointer, so callers have to test the result.
    QVERIFY(!grid->getColumnDataByColumn(9));
    QVERIFY(!grid->getColumnDataByColumn(-1));
    QVERIFY(grid->getColumnDataByPos(8)->IsHide);
    QVERIFY(grid->m_rowHeights.isEmpty());
}

void TestRowColumn::translatedTitlesWidenTheirNewColumns_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("widened");
    QTest::newRow("English keeps its width") << 11 << "Remaining Cost" << false;
    QTest::newRow("short enough") << 4 << "Dauer" << false;
    QTest::newRow("two words") << 11 << "Verbleibende Kosten" << true;
    QTest::newRow("one long word") << 4 << QString::fromUtf8("Длительность") << true;
    QTest::newRow("no spaces to break at") << 0 << QString::fromUtf8("識別碼") << true;
    // A hidden column is fitted too, so its title already has room when the column is shown.
    QTest::newRow("hidden column") << 23 << "Gliederungsebene" << true;
}

// A new column fits its translated title in the header's font: each word on one line, the
// whole within the header's two lines ("Длительность" and "識別碼" ran over an 80 and a
// 30 px column). A title as the widths were made for keeps the column's own width, whatever
// the font.
void TestRowColumn::translatedTitlesWidenTheirNewColumns()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(bool, widened);
    // The table is static, so this copy is what restores it for the tests that follow.
    const QMap<int, QString> titles = RowColumnData::s_columnNames;
    // Built before the tables change, this document gives the width to compare with.
    TLDocument plain;
    const double before = plain.m_rowColumn->getColumnDataByName(titles.value(id))->Width;
    // Both tables must be set before doc is built: one holds the titles the default widths were
    // made for, the other the titles to show. Only where they differ, here at one id, may the
    // width grow.
    RowColumnData::s_sourceColumnNames = titles;
    RowColumnData::s_columnNames.insert(id, title);
    TLDocument doc;
    // Restored before the first check, because a failing QVERIFY or QCOMPARE returns at once and
    // would leave the translated title to later tests. The column is still found by that title
    // afterwards, as it took the text when doc was built.
    RowColumnData::s_columnNames = titles;
    RowColumnData::s_sourceColumnNames.clear();
    const RowColumnData::ColumnData *column = doc.m_rowColumn->getColumnDataByName(title);
    QVERIFY(column);
    const int width = int(column->Width);
    QCOMPARE(width > int(before), widened);
    if (title == titles.value(id))
        return;
    const QFontMetrics metrics(QGuiApplication::font());
    // Word wrap breaks only between words, so a single word wider than the column would run over
    // its edge. Each word is therefore measured alone.
    for (const QString &word : title.split(QLatin1Char(' ')))
        QVERIFY2(metrics.horizontalAdvance(word) <= width, qPrintable(word));
    // The height of 1000 leaves room for any number of lines, so the result tells how many the
    // title really needs. Less than three line spacings means at most two lines.
    const QRect laid = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, title);
    QVERIFY2(laid.width() <= width && laid.height() < 3 * metrics.lineSpacing(),
        qPrintable(QStringLiteral("%1 x %2 in %3").arg(laid.width()).arg(laid.height()).arg(width)));
}

void TestRowColumn::saveAndParse()
{
    TLDocument doc;
    RowColumnData *grid = doc.m_rowColumn;
    // Hidden flag, width, order and heights are all moved off their defaults, so a value lost on
    // the way through XML shows up as a difference.
    grid->getColumnDataByPos(2)->IsHide = true;
    grid->getColumnDataByPos(3)->Width = 150.5;
    // Entry 0 goes to position 5 and the five after it move up one, so the first saved column is
    // the one with id 1 and width 240.
    grid->m_colDataList.move(0, 5);
    grid->m_rowHeights = { 30, 42.5 };
    QDomDocument xml;
    QDomElement rowColumn = xml.createElement(QStringLiteral("RowColumn"));
    xml.appendChild(rowColumn);
    grid->save(rowColumn);
    QCOMPARE(rowColumn.firstChildElement().tagName(), QStringLiteral("RowHeightList"));
    QCOMPARE(rowColumn.firstChildElement().attribute("RowHeight"), QStringLiteral("30;42.5"));
    const QDomElement first = rowColumn.firstChildElement("ColumnList").firstChildElement();
    QCOMPARE(first.tagName(), QStringLiteral("Column"));
    // In XML the Key is the column's id, while in memory Key holds its title. A saved file thus
    // does not depend on the language of the titles.
    QCOMPARE(first.attribute("Key"), QStringLiteral("1"));
    QCOMPARE(first.attribute("Width"), QStringLiteral("240"));

    TLDocument other;
    other.m_rowColumn->parse(rowColumn, false);
    QCOMPARE(other.m_rowColumn->m_rowHeights, grid->m_rowHeights);
    // The other document starts with its own 25 default columns, so equal sizes also show that
    // parse replaces the list instead of adding to it.
    QCOMPARE(other.m_rowColumn->m_colDataList.size(), grid->m_colDataList.size());
    for (int pos = 0; pos < grid->m_colDataList.size(); ++pos) {
        QCOMPARE(other.m_rowColumn->getColumnDataByPos(pos)->Key, grid->getColumnDataByPos(pos)->Key);
        QCOMPARE(other.m_rowColumn->getColumnDataByPos(pos)->IsHide, grid->getColumnDataByPos(pos)->IsHide);
        QCOMPARE(other.m_rowColumn->getColumnDataByPos(pos)->Width, grid->getColumnDataByPos(pos)->Width);
    }

    // The clipboard keeps its own heights; an empty or damaged list is read leniently.
    other.m_rowColumn->m_rowHeights = { 1 };
    other.m_rowColumn->parse(rowColumn, true);
    QCOMPARE(other.m_rowColumn->m_rowHeights, (QList<double> { 1 }));
    QDomDocument damaged;
    damaged.setContent(QStringLiteral("<RowColumn><RowHeightList RowHeight=\"30;;45;x\"/></RowColumn>"));
    other.m_rowColumn->parse(damaged.documentElement(), false);
    // An empty or non-numeric piece counts as 0 and keeps its place, so the 45 stays with the
    // third entry instead of sliding up to the second.
    QCOMPARE(other.m_rowColumn->m_rowHeights, (QList<double> { 30, 0, 45, 0 }));
    damaged.setContent(QStringLiteral("<RowColumn><RowHeightList RowHeight=\"\"/></RowColumn>"));
    other.m_rowColumn->parse(damaged.documentElement(), false);
    // An empty attribute changes nothing: the four heights from the parse before are still there.
    QCOMPARE(other.m_rowColumn->m_rowHeights.size(), 4);
}

void TestRowColumn::unknownTitleKeepsItsId()
{
    QDomDocument xml;
    xml.setContent(QStringLiteral("<RowColumn><ColumnList><Column Key=\"24\" Width=\"50\"/><Column Key=\"25\" "
                                  "IsHide=\"TRUE\"/><Column Key=\"x\"/></ColumnList></RowColumn>"));
    TLDocument doc;
    doc.m_rowColumn->parse(xml.documentElement(), false);
    // All three entries are kept, even the one whose Key is not a number.
    QCOMPARE(doc.m_rowColumn->m_colDataList.size(), 3);
    const RowColumnData::ColumnData *unknown = doc.m_rowColumn->getColumnDataByPos(0);
    QVERIFY(unknown->Key.isEmpty());
    // The upper-case "TRUE" is not taken as true, so this column stays shown.
    QVERIFY(!doc.m_rowColumn->getColumnDataByPos(1)->IsHide);
    // Saved again, the untitled column stays column 24 instead of becoming the ID column.
    QDomDocument out;
    QDomElement rowColumn = out.createElement(QStringLiteral("RowColumn"));
    out.appendChild(rowColumn);
    doc.m_rowColumn->save(rowColumn);
    QCOMPARE(rowColumn.firstChildElement("ColumnList").firstChildElement().attribute("Key"), QStringLiteral("24"));
    // A column that never had a known title is saved under no column id at all.
    RowColumnData::ColumnData stray;
    stray.Key = QStringLiteral("Unheard of");
    QDomElement list = out.createElement(QStringLiteral("ColumnList"));
    stray.columnDataSave(list);
    // The id is -1 and not 0, since 0 would turn the stray column into the ID column when read
    // back.
    QCOMPARE(list.firstChildElement().attribute("Key"), QStringLiteral("-1"));
}

void TestRowColumn::rowHeights()
{
    TLDocument doc;
    RowColumnData *grid = doc.m_rowColumn;
    grid->insertRowHeightByRow(3, 30); // empty document: appended
    QCOMPARE(grid->m_rowHeights.size(), 1);
    grid->m_rowHeights.clear();
    for (unsigned int id = 1; id <= 3; ++id) {
        auto *task = new TLTaskInfo;
        task->ID = id;
        // Hiding the second task makes rows and positions differ: row 0 is position 0, row 1 is
        // position 2, and there is no row 2.
        task->HideID = id == 2 ? 1 : 0;
        doc.appendTaskInfoList(task);
        grid->m_rowHeights.append(10.0 * id);
    }
    grid->insertRowHeightByRow(1, 99); // row 1 is the task at position 2
    QCOMPARE(grid->m_rowHeights, (QList<double> { 10, 20, 99, 30 }));
    // This takes a position, not a row, and removes the 99 again. Position 9 is past the end and
    // is ignored.
    grid->removeRowHeightAt(2);
    grid->removeRowHeightAt(9);
    QCOMPARE(grid->getRowHeightByRow(1), 30.0);
    // A row without a shown task gives 0, even though three heights are stored.
    QCOMPARE(grid->getRowHeightByRow(2), 0.0);
    QCOMPARE(grid->getRowHeightByRow(-1), 0.0);
    // Row 1 is position 2, so 30 becomes 35. The next call names position 7, past the end, and
    // changes nothing.
    grid->replaceRowHeightByRow(1, 35);
    grid->replaceRowHeight(7, 1);
    QCOMPARE(grid->m_rowHeights, (QList<double> { 10, 20, 35 }));
    // Inserting by position clamps instead of ignoring: 50 lands at the end and -3 at the front.
    grid->insertRowHeightByPos(50, 5);
    grid->insertRowHeightByPos(-3, 6);
    QCOMPARE(grid->m_rowHeights, (QList<double> { 6, 10, 20, 35, 5 }));
    // Counts the shown tasks, not the five stored heights.
    QCOMPARE(grid->rowCount(), 2);
}

void TestRowColumn::lookUpsByName()
{
    TLDocument doc;
    const RowColumnData *grid = doc.m_rowColumn;
    // Notes is hidden by default, so it has a position but no column index.
    QCOMPARE(grid->getColumnByName(QStringLiteral("Notes")), -1);
    QCOMPARE(grid->getPosByName(QStringLiteral("Notes")), 19);
    QCOMPARE(grid->getColumnByName(QStringLiteral("Customize")), 8);
    QCOMPARE(grid->getPosByName(QString()), -1);
    QVERIFY(grid->getColumnDataByName(QStringLiteral("Cost")));
    QVERIFY(grid->isReplaceColumn(1));
    QVERIFY(grid->isReplaceColumn(4));
    QVERIFY(grid->isReplaceColumn(8)); // the custom text column
    QVERIFY(!grid->isReplaceColumn(2));
    QVERIFY(!grid->isReplaceColumn(30));
}

void TestRowColumn::moveColumn()
{
    TLDocument doc;
    RowColumnData *grid = doc.m_rowColumn;
    grid->clearColDataList();
    for (const char *key : { "A", "B", "C", "D" }) {
        auto *entry = new RowColumnData::ColumnData;
        entry->Key = QLatin1String(key);
        entry->IsHide = QLatin1String(key) == QLatin1String("B");
        grid->m_colDataList.append(entry);
    }
    // Both arguments are shown columns. With B hidden, column 0 is A and column 2 is D at position
    // 3, so A ends up after D. Taken as positions, the same numbers would give B, C, A, D.
    grid->moveColumnDataList(0, 2);
    QStringList order;
    for (const RowColumnData::ColumnData *entry : grid->m_colDataList)
        order << entry->Key;
    QCOMPARE(order, (QStringList { "B", "C", "D", "A" }));
    // There is no shown column 7, so the order stays as it was.
    grid->moveColumnDataList(0, 7);
    QCOMPARE(grid->m_colDataList.first()->Key, QStringLiteral("B"));
}

void TestRowColumn::cellTexts()
{
    TLDocument doc;
    auto *summary = new TLTaskInfo;
    summary->ID = 1;
    summary->Name = QStringLiteral("Phase");
    summary->Childs << 2;
    auto *task = new TLTaskInfo;
    task->ID = 2;
    task->ParentID = 1;
    task->Name = QStringLiteral("Pour");
    // Midnight on 2 March to noon on 4 March is two and a half days, which gives the "2.5 d"
    // expected below.
    task->Start = unsigned(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    task->Finish = unsigned(QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toSecsSinceEpoch());
    task->Percent = 0.375;
    task->CriticalPath = true;
    task->RemainingCost = 1234567.891;
    task->Cost = 1250.5;
    task->ResourceList.append(new Resource);
    doc.appendTaskInfoList(summary);
    doc.appendTaskInfoList(task);
    RowColumnData *grid = doc.m_rowColumn;
    // getColumnByName gives -1 for a hidden column, so all are shown first to make every title
    // usable in text().
    for (RowColumnData::ColumnData *entry : qAsConst(grid->m_colDataList))
        entry->IsHide = false;
    auto text
        = [&](int row, const char *title) { return grid->itemText(row, grid->getColumnByName(QLatin1String(title))); };
    QCOMPARE(text(1, "ID"), QStringLiteral("2"));
    QCOMPARE(text(1, "Duration"), QStringLiteral("2.5 d"));
    QCOMPARE(text(1, "Progress"), QStringLiteral("37.5%"));
    QVERIFY(text(0, "Progress").isEmpty());
    QCOMPARE(text(1, "Priority"), QStringLiteral("None"));
    QCOMPARE(text(1, "Critical Path"), QStringLiteral("Yes"));
    // Remaining Cost comes out with six significant digits and an exponent, unlike Cost, which has
    // grouped thousands.
    QCOMPARE(text(1, "Remaining Cost"), QStringLiteral("1.23457e+06"));
    // Only the end is compared, which leaves open what stands before the number.
    QVERIFY(text(1, "Cost").endsWith(QStringLiteral("1,250.5")));
    // The task's 1250.5 is not added up here, or the text would end in 5.
    QVERIFY(text(0, "Cost").endsWith(QStringLiteral("0"))); // a summary over a task with a resource
    QVERIFY(text(1, "Hyperlinks").isEmpty());
    QVERIFY(text(1, "Outline Level").isEmpty());
    QVERIFY(text(1, "Baseline Start").isEmpty());
    // Stored clock times are not shown as they are: midnight reads 08:00 and noon reads 12:30.
    QVERIFY(text(1, "Start").contains(QStringLiteral("08:00")));
    QVERIFY(text(1, "Finish").contains(QStringLiteral("12:30")));
    QVERIFY(grid->itemText(5, 0).isEmpty());
    QVERIFY(grid->itemText(0, 99).isEmpty());
}

void TestRowColumn::priorityShownNotWritten()
{
    TLDocument doc;
    auto *task = new TLTaskInfo;
    task->ID = 1;
    task->Priority = 12;
    doc.appendTaskInfoList(task);
    // Priority is shown by default; for a hidden column this would be -1.
    const int column = doc.m_rowColumn->getColumnByName(QStringLiteral("Priority"));
    QCOMPARE(doc.m_rowColumn->itemText(0, column), QStringLiteral("8"));
    QCOMPARE(task->Priority, 12); // showing a cell never changes the task
}

void TestRowColumn::columnAndRowSnapshots()
{
    RowColumnData::ColumnData column;
    column.IsHide = true;
    column.Width = 88.5;
    column.Key = QStringLiteral("Notes");
    UndoColData record;
    column.getUndoColVal(&record);
    RowColumnData::ColumnData restored;
    restored.setUndoColVal(&record);
    QCOMPARE(restored.IsHide, true);
    QCOMPARE(restored.Width, 88.5);
    QCOMPARE(restored.Key, QStringLiteral("Notes"));
    UndoColData empty;
    restored.setUndoColVal(&empty);
    // A record that was never filled leaves the column untouched instead of resetting its width.
    QCOMPARE(restored.Width, 88.5);
    restored.setUndoColVal(nullptr);

    TLDocument doc;
    doc.m_rowColumn->m_rowHeights = { 30.75, 40 };
    UndoItemData rows;
    doc.m_rowColumn->getUndoRowVal(&rows);
    // Heights are recorded as whole numbers with the fraction cut off, so 30.75 comes back as 30.
    QCOMPARE(rows.m_intList, (QVector<int> { 30, 40 }));
    doc.m_rowColumn->m_rowHeights = { 1, 2, 3 };
    doc.m_rowColumn->setUndoRowVal(&rows);
    // Only as many heights as the record holds are written back; the third, added later, stays.
    QCOMPARE(doc.m_rowColumn->m_rowHeights, (QList<double> { 30, 40, 3 }));
}

// The font metrics used above need a GUI application object, which this macro creates before the
// tests run.
QTEST_MAIN(TestRowColumn)
#include "tst_rowcolumn.moc"
