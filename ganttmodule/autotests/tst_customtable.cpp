/*
 * Checks the geometry and bookkeeping of CustomTable: which row, cell or column head a point hits,
 * how columns are moved and resized, and what is released when the table is emptied. The helpers
 * row3 and heads3 build rows and heads of three columns, each 100 units wide. Coordinates are
 * mostly multiplied by the screen scale s, which initTestCase has to set before the first test
 * uses it.
 */
#include "document/customtable.h"
#include "format/unitutil.h"

#include <QtTest>

class TestCustomTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cellHitEdges();
    void rowByPoint();
    void headAtEdge();
    void cellNeverInHeader();
    void moveColumn_data();
    void moveColumn();
    void widths();
    void childIds();
    void initKeepsHeads();
    void clearedResourceRowsFreeTheirNamesAndIds();
};

// Holds 1.0 only until initTestCase reads the real scale; a static initialiser would run before
// main has created the application object.
static double s = 1.0;

// Cells start at x 0, 100 and 200 and are 30 high, scaled by s. The y must already be scaled by
// the caller, who also has to pass the row on to a table or delete it.
static TableRow *row3(double y)
{
    auto *row = new TableRow;
    for (int c = 0; c < 3; ++c) {
        auto *cell = new Cell;
        cell->m_pos = QPointF(100.0 * c * s, y);
        cell->m_width = 100 * s;
        cell->m_height = 30 * s;
        cell->m_column = c;
        row->append(cell);
    }
    return row;
}

// Puts the heads straight into the list, so only the members set here are filled in. The names h0
// to h2 tell which head is which after a move.
static void heads3(CustomTable &table)
{
    for (int c = 0; c < 3; ++c) {
        auto *head = new HeadItem;
        head->m_pos = QPointF(100.0 * c * s, 0);
        head->m_width = 100 * s;
        head->m_column = c;
        head->m_name = QStringLiteral("h%1").arg(c);
        table.m_heads.append(head);
    }
}

void TestCustomTable::initTestCase() { s = UnitUtil::dpiScale96(); }

void TestCustomTable::cellHitEdges()
{
    TableRow *row = row3(40 * s);
    // At x 100 two cells meet, and the left one wins: a cell owns its right edge but not its left
    // one, so x 0 hits nothing. Vertically it is the reverse: the top edge at 40 counts, the
    // bottom edge at 70 does not.
    QCOMPARE(row->getCellByPoint(QPointF(100 * s, 50 * s)), row->m_cells.at(0));
    QCOMPARE(row->getCellByPoint(QPointF(150 * s, 40 * s)), row->m_cells.at(1));
    QVERIFY(!row->getCellByPoint(QPointF(0, 50 * s)));
    QVERIFY(!row->getCellByPoint(QPointF(150 * s, 70 * s)));
    delete row;
}

void TestCustomTable::rowByPoint()
{
    CustomTable table;
    table.append(row3(40 * s));
    table.append(row3(70 * s));
    // The point lies in the header, above the first row at 40. The flag decides whether that
    // counts as the first row or as no row; a point above the table or below its end gives none.
    QCOMPARE(table.getRowByPoint(QPointF(10, 10 * s), true), table.m_rows.at(0));
    QVERIFY(!table.getRowByPoint(QPointF(10, 10 * s), false));
    QCOMPARE(table.getRowByPoint(QPointF(10, 75 * s), false), table.m_rows.at(1));
    QVERIFY(!table.getRowByPoint(QPointF(10, table.m_height + 1), false));
    QVERIFY(!table.getRowByPoint(QPointF(10, -1), true));
}

void TestCustomTable::headAtEdge()
{
    CustomTable table;
    heads3(table);
    table.append(row3(40 * s));
    // With the flag set, the search is for a right column edge near the point. Head 0 ends at 100,
    // so 102 and 98 find it and 103 does not. The height plays no part: y 60 lies in the row
    // below.
    QCOMPARE(table.getHeadItemByPoint(QPointF(102 * s, 60 * s), true), table.m_heads.at(0));
    QCOMPARE(table.getHeadItemByPoint(QPointF(98 * s, 5), true), table.m_heads.at(0));
    QVERIFY(!table.getHeadItemByPoint(QPointF(103 * s, 5), true));
    // A hidden head has no edge to find, and positions among shown heads are counted without it,
    // so head 1 becomes number 0.
    table.m_heads.at(0)->m_hidden = true;
    QVERIFY(!table.getHeadItemByPoint(QPointF(99 * s, 5), true));
    QCOMPARE(table.getHeadItemByPoint(QPointF(150 * s, 5), false), table.m_heads.at(1));
    QCOMPARE(table.headShowItemSize(), 2);
    QCOMPARE(table.getShowItemByPos(0), table.m_heads.at(1));
    QCOMPARE(table.getHeadItemByName(QStringLiteral("h2")), table.m_heads.at(2));
}

void TestCustomTable::cellNeverInHeader()
{
    CustomTable table;
    // This row spans 10 to 40 and so lies under the header, which is 40 high. Both points are
    // inside a cell, yet the header has to win.
    table.append(row3(10 * s));
    table.m_y = 0;
    QVERIFY(!table.getCellByPt(QPointF(50 * s, 20 * s)));
    QVERIFY(table.getCellByPt(QPointF(50 * s, 39 * s)) == nullptr);
}

// Each entry reads original column @ new x. A move shifts the columns in between and is not a
// swap, which for 0 to 2 would give "2@0 1@100 0@200". Indices outside 0 to 2 change nothing.
void TestCustomTable::moveColumn_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::newRow("0 to 2") << 0 << 2 << "1@0 2@100 0@200";
    QTest::newRow("2 to 0") << 2 << 0 << "2@0 0@100 1@200";
    QTest::newRow("same") << 1 << 1 << "0@0 1@100 2@200";
    QTest::newRow("out of range") << 0 << 3 << "0@0 1@100 2@200";
    QTest::newRow("negative") << -1 << 0 << "0@0 1@100 2@200";
}

void TestCustomTable::moveColumn()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    CustomTable table;
    heads3(table);
    table.append(row3(40 * s));
    // Cells have no name, so their addresses are noted before the move; the place in this list is
    // the original column number.
    QList<const Cell *> original(table.m_rows.at(0)->m_cells.begin(), table.m_rows.at(0)->m_cells.end());
    table.moveColumn(from, to);
    QStringList cells;
    QStringList heads;
    for (int i = 0; i < 3; ++i) {
        const Cell *cell = table.m_rows.at(0)->m_cells.at(i);
        QCOMPARE(cell->m_column, i);
        QCOMPARE(table.m_heads.at(i)->m_column, i);
        // Dividing by s and rounding gives back the unscaled x, so the expected text is the same
        // on every screen.
        cells << QStringLiteral("%1@%2").arg(original.indexOf(cell)).arg(qRound(cell->m_pos.x() / s));
        heads << QStringLiteral("%1@%2")
                     .arg(table.m_heads.at(i)->m_name.mid(1))
                     .arg(qRound(table.m_heads.at(i)->m_pos.x() / s));
    }
    QCOMPARE(cells.join(QLatin1Char(' ')), order);
    QCOMPARE(heads.join(QLatin1Char(' ')), order);
}

void TestCustomTable::widths()
{
    CustomTable table;
    heads3(table);
    auto *wide = new TableRow;
    auto *cell = new Cell;
    cell->m_width = 300;
    wide->append(cell);
    table.append(wide);
    auto *narrow = new TableRow;
    auto *c2 = new Cell;
    c2->m_width = 200;
    narrow->append(c2);
    table.append(narrow);
    // The table takes the width of the row appended last, 200, and not of the widest, 300.
    QCOMPARE(table.m_width, 200.0);
    table.append(nullptr);
    QCOMPARE(table.m_rows.size(), 2);
    // Past the heads, the cells still change.
    table.updateColWidth(0, 50);
    QCOMPARE(wide->m_width, 50.0);
    QCOMPARE(table.m_heads.at(0)->m_width, 50.0);
    // The argument is a difference and not a new width: the narrow row was set to 50 by the call
    // before and grows by 5 to 55.
    table.updateTableRowWidth(5);
    QCOMPARE(narrow->m_width, 55.0);
}

void TestCustomTable::childIds()
{
    ResourceTableRow row;
    for (unsigned int id : { 5u, 9u, 7u, 9u })
        row.appendChildID(id);
    // Ids are kept in descending order, and the second 9 is dropped. Positions outside the list
    // give 0xffffffff.
    QCOMPARE(row.m_childIds, QList<unsigned int>({ 9, 7, 5 }));
    QCOMPARE(row.getChildByPos(3), 0xffffffffu);
    QCOMPARE(row.getChildByPos(-1), 0xffffffffu);
    QCOMPARE(row.m_height, 21 * s);
}

void TestCustomTable::initKeepsHeads()
{
    CustomTable table;
    heads3(table);
    table.append(row3(40 * s));
    table.m_x = 5;
    table.init();
    QCOMPARE(table.m_heads.size(), 3);
    QVERIFY(table.m_rows.isEmpty());
    QCOMPARE(table.m_x, 0.0);
    // Without rows only the header height of 40 remains.
    QCOMPARE(table.m_height, 40 * s);
}

// A table holds its rows as TableRow: emptied, a resource row gives back its name and child
// ids as well (they stayed, a megabyte and more at each switch to Resource Status at 100,000
// tasks).
void TestCustomTable::clearedResourceRowsFreeTheirNamesAndIds()
{
    // The text must be on the heap: the data of a QStringLiteral is static and never counts as
    // detached, so the check at the end could not succeed.
    QString name = QString::fromLatin1("Anna");
    QList<unsigned int> ids { 2, 3, 4 };
    CustomTable table;
    auto *row = new ResourceTableRow;
    row->m_name = name;
    row->m_childIds = ids;
    table.append(row);
    // The row shares its data with the local variables. Once they are detached again, the row's
    // copies are gone, which needs a virtual destructor when the row is deleted as a TableRow.
    QVERIFY(!name.isDetached());
    QVERIFY(!ids.isDetached());
    table.init();
    QVERIFY(table.m_rows.isEmpty());
    QVERIFY(name.isDetached());
    QVERIFY(ids.isDetached());
}

QTEST_MAIN(TestCustomTable)
#include "tst_customtable.moc"
