/*
 * Exercises the table, list and row widgets by calling their slots, sending events and painting
 * their delegates into images. The hover tests read a row's state from the background stored in
 * its items, where white means a tint was cleared and an invalid value means the row was never
 * painted. The two tool buttons of the document rows are static and shared by all rows, so the
 * tests create them and cleanup() frees them. Other tests cover who deletes an item under edit and
 * which signals presses and keys give.
 */
#include "widgets/docbtnitem.h"
#include "widgets/listwidget.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/tablewidget.h"

#include "widgettesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

namespace {
// Written into the items when a tint is cleared, so a cleared row holds white and not an unset
// background.
const QColor s_white(255, 255, 255);
const QColor s_hover(212, 222, 240);
const QColor s_click(175, 190, 223);

// Looks at column 0 alone and needs an item there; hoverTint() checks the second column
// separately.
QColor rowColour(QTableWidget &table, int row) { return table.item(row, 0)->data(Qt::BackgroundRole).value<QColor>(); }

// Records the state of the last option it was asked to paint.
class StateProbe : public NoFocusDelegate
{
public:
    // Mutable because paint() is const.
    mutable QStyle::State last;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem copy(option);
        copy.state &= ~QStyle::State_HasFocus;
        last = copy.state;
        NoFocusDelegate::paint(painter, option, index);
    }
};
} // namespace

class TestItemViews : public QObject
{
    Q_OBJECT
private:
    // Three rows of two cells; row 2 has empty texts.
    static void fill(TableWidget &table)
    {
        // The size has to be set first, as a QTableWidget does not keep items placed outside its
        // rows and columns.
        table.setRowCount(3);
        table.setColumnCount(2);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                table.setItem(r, c, new QTableWidgetItem(r == 2 ? QString() : QStringLiteral("cell %1").arg(r)));
    }
    static void enter(TableWidget &table, int row, int column)
    {
        // Calls the slot by name through the meta-object. Sender and receiver share a thread, so
        // it has run by the time this returns.
        QMetaObject::invokeMethod(&table, "listEntered", Q_ARG(int, row), Q_ARG(int, column));
    }

private slots:
    void cleanup()
    {
        delete DocBtnItem::s_topBtn;
        delete DocBtnItem::s_closeBtn;
        // Reset as well as deleted, so that the next test does not find a dangling pointer. Tests
        // that never made the buttons delete null, which does nothing.
        DocBtnItem::s_topBtn = nullptr;
        DocBtnItem::s_closeBtn = nullptr;
    }

    void hoverTint()
    {
        TableWidget table;
        fill(table);
        // Leaves no current cell, because the current row is not tinted and would spoil the check.
        table.setCurrentCell(-1, -1);
        // Entering the second column tints the whole row, so both cells are compared.
        enter(table, 0, 1);
        QCOMPARE(rowColour(table, 0), s_hover);
        QCOMPARE(table.item(0, 1)->data(Qt::BackgroundRole).value<QColor>(), s_hover);
        QCOMPARE(table.hoverRow(), 0);

        // An empty cell clears the previous tint and tints nothing.
        enter(table, 2, 0);
        QCOMPARE(rowColour(table, 0), s_white);
        // Row 2 was never painted, so its background is unset, unlike row 0, which was tinted and
        // then cleared to white.
        QVERIFY(!table.item(2, 0)->data(Qt::BackgroundRole).isValid());
        // The hovered row still moves on to 2, although nothing was tinted there.
        QCOMPARE(table.hoverRow(), 2);
    }

    void currentAndSelectedRowsStayUntinted()
    {
        TableWidget table;
        fill(table);
        // NoUpdate makes row 1 current without selecting it, so this half tests the current row
        // alone.
        table.setCurrentCell(1, 0, QItemSelectionModel::NoUpdate);
        enter(table, 0, 0);
        QCOMPARE(rowColour(table, 0), s_hover);
        enter(table, 1, 0);
        QCOMPARE(rowColour(table, 0), s_white);
        QVERIFY(!table.item(1, 0)->data(Qt::BackgroundRole).isValid());

        table.clearSelection();
        table.setCurrentCell(-1, -1);
        // Now the other case: row 0 is selected while there is no current cell.
        table.item(0, 0)->setSelected(true);
        enter(table, 1, 0);
        QCOMPARE(rowColour(table, 1), s_hover);
        enter(table, 0, 0);
        QCOMPARE(rowColour(table, 1), s_white);
        QCOMPARE(table.hoverRow(), 0);
        QCOMPARE(rowColour(table, 0), s_white); // painted white by the previous hover only
    }

    void clickTintAndClearing()
    {
        TableWidget table;
        fill(table);
        table.setCurrentCell(-1, -1);
        // Column 0 is clicked here; the click tint differs from the hover tint, so the two cannot
        // be mistaken for each other.
        QMetaObject::invokeMethod(&table, "listClicked", Q_ARG(int, 1), Q_ARG(int, 0));
        QCOMPARE(rowColour(table, 1), s_click);
        table.clearHover(1);
        QCOMPARE(rowColour(table, 1), s_white);
        table.clearHover(7); // no such row: nothing
        // Gives clearHoveredAll() a current cell to drop, which is checked next.
        table.setCurrentCell(0, 0);
        table.clearHoveredAll();
        QVERIFY(!table.currentItem());
        // All three rows end up white, also row 2, whose empty cells take no hover tint.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(rowColour(table, r), s_white);
    }

    void noFocusDelegateDropsFocus()
    {
        QListWidget list;
        auto *probe = new StateProbe;
        list.setItemDelegate(probe);
        list.addItem(QStringLiteral("a"));
        QImage image(50, 20, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        probe->paint(&painter, option, list.model()->index(0, 0));
        QVERIFY(!(probe->last & QStyle::State_HasFocus));
    }

    void rowHoverDelegatePaintsWholeRow()
    {
        TableWidget table;
        fill(table);
        table.resize(200, 100);
        RowHoverDelegate delegate(&table);
        // As large as the table, so the rectangles from visualItemRect() can be used on the image
        // unchanged.
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        // Only the first cell's rectangle is handed over, so paint in the second cell can come
        // from nowhere but the delegate.
        option.rect = table.visualItemRect(table.item(0, 0));
        option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
        option.palette = table.palette();
        option.font = table.font();
        delegate.paint(&painter, option, table.model()->index(0, 0));
        painter.end();
        // Both cells of the row got painted, the second from the first cell's paint.
        const QRect second = table.visualItemRect(table.item(0, 1));
        QImage secondCell = image.copy(second);
        QVERIFY(countColour(secondCell, Qt::white) < secondCell.width() * secondCell.height());
    }

    void sharedRowButtonsMoveAndSurvive()
    {
        // The rows create no buttons of their own here; the test supplies the shared pair, hidden,
        // so that their appearing is the work of Enter.
        DocBtnItem::s_topBtn = new QToolButton;
        DocBtnItem::s_closeBtn = new QToolButton;
        DocBtnItem::s_topBtn->hide();
        DocBtnItem::s_closeBtn->hide();
        QWidget page;
        auto *a = new DocBtnItem(&page);
        auto *b = new DocBtnItem(&page);
        a->resize(300, 48);
        b->resize(300, 48);
        // isVisible() is false while an ancestor is hidden, so the page must be on screen before
        // the buttons are checked.
        page.show();

        sendSimple(a, QEvent::Enter);
        QCOMPARE(DocBtnItem::s_topBtn->parentWidget(), a);
        QCOMPARE(DocBtnItem::s_topBtn->pos(), QPoint(252, 7));
        QCOMPARE(DocBtnItem::s_closeBtn->pos(), QPoint(274, 7));
        QVERIFY(DocBtnItem::s_closeBtn->isVisible());

        // Enter on the new row comes before Leave on the old one. A Leave that hid the buttons
        // without checking their parent would take them away from b.
        sendSimple(b, QEvent::Enter);
        sendSimple(a, QEvent::Leave); // no longer theirs: they stay shown
        QCOMPARE(DocBtnItem::s_topBtn->parentWidget(), b);
        QCOMPARE(DocBtnItem::s_closeBtn->parentWidget(), b);
        QVERIFY(DocBtnItem::s_topBtn->isVisible());
        sendSimple(b, QEvent::Leave);
        QVERIFY(!DocBtnItem::s_topBtn->isVisible());

        // A QPointer turns null when its object dies, which makes the buttons' survival visible.
        QPointer<QToolButton> top = DocBtnItem::s_topBtn;
        QPointer<QToolButton> close = DocBtnItem::s_closeBtn;
        // A widget deletes its children, so the row has to let go of the buttons in its destructor
        // or they would die with it.
        delete b;
        QVERIFY(top && close);
        QVERIFY(!top->parent());
        QVERIFY(!close->parent());
    }

    void rowWithoutBothTextsPaintsOnlyTheButton()
    {
        DocBtnItem plain;
        plain.resize(300, 48);
        DocBtnItem half;
        half.resize(300, 48);
        half.setIcon(solidPixmap(32, 32, Qt::red));
        half.m_title = QStringLiteral("plan.tlpx");
        // A title without a detail gives the same picture as an empty row, even with an icon set.
        QCOMPARE(grabImage(&half), grabImage(&plain));

        half.m_detail = QStringLiteral("/home/user/plans");
        const QImage full = grabImage(&half);
        QVERIFY(countColour(full, Qt::red) > 0);
        // The picture's left edge is int(8.64) = 8, so the sample at (10, 10) lies 2 pixels inside
        // it both ways.
        QCOMPARE(pixel(full, int(0.18 * 48) + 2, 10), QColor(Qt::red)); // picture top (48 - 32) / 2 = 8
    }

    void rowPressNeverChecks()
    {
        DocBtnItem row;
        row.resize(300, 48);
        QSignalSpy released(&row, &QToolButton::released);
        // A full click, press and release, must be reported without leaving the row checked.
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(released.count(), 1);
        QVERIFY(!row.isChecked());
    }

    void cloudTableReportsPressesAndKeys()
    {
        TableCloudWidget table;
        table.setRowCount(2);
        table.setColumnCount(1);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
        table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("b")));
        table.resize(200, 100);
        QSignalSpy point(&table, &TableCloudWidget::tablePoint);
        QSignalSpy closed(&table, &TableCloudWidget::closeTbItemEdit);
        QSignalSpy deleted(&table, &TableCloudWidget::deleteItem);
        QTest::mouseClick(table.viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(point.count(), 1);
        QCOMPARE(point.at(0).at(1).toBool(), true);
        // From here a cell counts as being edited, so the following press has to report that the
        // edit should close.
        table.setTbEditItem(table.item(0, 0));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(closed.count(), 1);
        // Delete is sent with row 1 current, so there is an item for the key to act on.
        table.setCurrentCell(1, 0);
        QTest::keyClick(&table, Qt::Key_Delete);
        QCOMPARE(deleted.count(), 1);
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(closed.count(), 2);
    }

    void editItemStillInTheTableIsDeletedOnce()
    {
        // The table deletes its own items; deleting the edited one again crashed.
        auto *table = new TableCloudWidget;
        table->setRowCount(1);
        table->setColumnCount(1);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
        table->setTbEditItem(table->item(0, 0));
        // Nothing is compared: a second delete of the same item would show as a crash.
        delete table;

        TableCloudWidget other;
        other.setRowCount(1);
        other.setColumnCount(1);
        other.setItem(0, 0, new QTableWidgetItem(QStringLiteral("b")));
        // takeItem() hands the item to the caller, so here the table's cells no longer free it.
        other.setTbEditItem(other.takeItem(0, 0)); // taken out: the table owns it alone
    }

    void galleryListReportsLeave()
    {
        ListWidget list;
        QCOMPARE(list.viewMode(), QListView::IconMode);
        // DropOnly lets the list accept drops while starting no drags itself.
        QCOMPARE(list.dragDropMode(), QAbstractItemView::DropOnly);
        QSignalSpy spy(&list, &ListWidget::leaveGallery);
        sendSimple(&list, QEvent::Leave);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
