/*
 * Checks the combo box family: where the popup and its shadow window go, how wide the list
 * becomes, the delegate's colours, and the hover and press tracking of the views. Placement is
 * tested through the static ComboPopup::place(), which takes plain geometry and needs no window.
 * The popup test shows a real combo box on an overridden screen size. View tests send pointer
 * events to the viewport, whose coordinates visualRect() uses, and then read the tracked row or
 * the emitted signals.
 */
#include "widgets/combobox.h"
#include "widgets/kitbridge.h"
#include "widgets/listview.h"
#include "widgets/sizecombobox.h"
#include "widgets/tableview.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QFrame>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace WidgetTest;

class TestComboBox : public QObject
{
    Q_OBJECT
private:
    // The row's item painted by the combo box's delegate into a white picture.
    static QImage paintRow(QComboBox *combo, int row)
    {
        // The large, heavy font gives strokes wide enough to contain pixels of the pure text
        // colour, which the colour counts need; thin text would be mostly blended edge pixels. The
        // green window colour appears nowhere else, so a hover fill can't be mistaken for
        // something else.
        QImage image(200, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Black);
        option.palette.setColor(QPalette::Window, QColor(10, 200, 10));
        option.state = QStyle::State_Enabled;
        combo->itemDelegate()->paint(&painter, option, combo->model()->index(row, 0));
        return image;
    }

private slots:
    // The screen override is static, so it is cleared after each test, also after one that failed
    // early.
    void cleanup() { KitBridge::setScreenGeometryOverride(QRect()); }

    // The shadow extends 10 pixels beyond the list at each side and 15 above and below. For
    // "below", the combo box at y 100 is 24 high, so the shadow starts at 124 and the list at 124
    // + 15 = 139.
    void placement_data()
    {
        QTest::addColumn<QPoint>("combo");
        QTest::addColumn<QSize>("list");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QRect>("container");
        QTest::addColumn<QRect>("shadow");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("below") << QPoint(100, 100) << QSize(160, 200) << screen << QRect(100, 139, 160, 200)
                               << QRect(90, 124, 180, 230);
        // It is the shadow that has to fit, not just the list: 1739 + 180 = 1919 stays within the
        // width of 1920, so the list moves left from 1850 to 1749.
        QTest::newRow("past the right edge") << QPoint(1850, 100) << QSize(160, 200) << screen
                                             << QRect(1749, 139, 160, 200) << QRect(1739, 124, 180, 230);
        // The list moves from 5 to 10 so that its shadow begins at the screen edge, x 0.
        QTest::newRow("left edge clamps")
            << QPoint(5, 100) << QSize(160, 200) << screen << QRect(10, 139, 160, 200) << QRect(0, 124, 180, 230);
        // Below, the shadow would end at 1024 + 230 = 1254, past 1080. Above, it covers y 771 to
        // 1000, so its last row falls on the combo box's first.
        QTest::newRow("above when low") << QPoint(100, 1000) << QSize(160, 200) << screen << QRect(100, 786, 160, 200)
                                        << QRect(90, 771, 180, 230);
        const QRect small(0, 0, 800, 400);
        // List and shadow need 330 pixels, but there are 400 - 174 = 226 below and 150 above. The
        // larger side wins and the list shrinks to 226 - 30 = 196.
        QTest::newRow("neither: more room below")
            << QPoint(100, 150) << QSize(160, 300) << small << QRect(100, 189, 160, 196) << QRect(90, 174, 180, 226);
        // Now 126 pixels are free below and 250 above, so the list gets 250 - 30 = 220 and the
        // shadow starts at the top edge.
        QTest::newRow("neither: more room above")
            << QPoint(100, 250) << QSize(160, 300) << small << QRect(100, 15, 160, 220) << QRect(90, 0, 180, 250);
        // Room is measured from the screen's own top and not from 0: above there are 1300 - 1080 =
        // 220 pixels, below 1480 - 1324 = 156, which leaves 190 for the list.
        QTest::newRow("second screen below the first")
            << QPoint(100, 1300) << QSize(160, 300) << QRect(0, 1080, 800, 400) << QRect(100, 1095, 160, 190)
            << QRect(90, 1080, 180, 220);
    }
    void placement()
    {
        QFETCH(QPoint, combo);
        QFETCH(QSize, list);
        QFETCH(QRect, desktop);
        QFETCH(QRect, container);
        QFETCH(QRect, shadow);
        const ComboPopup::Placement p = ComboPopup::place(combo, 24, list, desktop);
        QCOMPARE(p.container, container);
        QCOMPARE(p.shadow, shadow);
    }

    // QRect::right() is the last column inside, here 1919 for the screen. The list ends at 1908
    // and its shadow at 1918, so one free column remains beside the shadow.
    void rightEdgeGaps()
    {
        const QRect screen(0, 0, 1920, 1080);
        const ComboPopup::Placement p = ComboPopup::place(QPoint(1850, 100), 24, QSize(160, 200), screen);
        QCOMPARE(screen.right() - p.container.right(), 11);
        QCOMPARE(screen.right() - p.shadow.right(), 1);
    }

    void emptyComboShowsNoShadow()
    {
        ComboBox combo;
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        // QComboBox opens no popup when it has no items, so a shadow shown regardless would be
        // left standing alone.
        QVERIFY(!combo.shadowWindow()->isVisible());
        combo.hidePopup();
    }

    void listWidthFittedOnceAndFramedByShadow()
    {
        // A roomy screen keeps the edge rules of the placement out of this test, whatever size the
        // test platform's screen has.
        KitBridge::setScreenGeometryOverride(QRect(0, 0, 1920, 1080));
        // A style whose popup starts at the combo box's width, as the fitting rule expects;
        // others widen the popup to the items by themselves.
        QScopedPointer<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        ComboBox combo;
        // setStyle() doesn't take ownership, so the style has to outlive the combo box; being
        // declared before it, the pointer is destroyed after it.
        combo.setStyle(windows.data());
        combo.setFixedWidth(100);
        const QString longest = QStringLiteral("A rather long entry of the list");
        combo.addItems({ QStringLiteral("One"), longest, QStringLiteral("Two") });
        combo.move(200, 200);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QVERIFY(combo.container());
        QCOMPARE(combo.view()->font(), QFont());

        combo.showPopup();
        // The longest entry's text width plus 10 pixels, measured in the view's own font because
        // that is the one the entries are drawn with.
        const int expected = QFontMetrics(combo.view()->font()).horizontalAdvance(longest) + 10;
        QCOMPARE(combo.view()->width(), expected);
        QCOMPARE(combo.container()->width(), expected);
        QVERIFY(combo.shadowWindow()->isVisible());
        const QRect shadow = combo.shadowWindow()->geometry();
        // On screen the two windows must keep the offsets of the placement table: 10 and 15 pixels
        // in from the shadow's corner, and twice that in size.
        QCOMPARE(combo.container()->pos(), shadow.topLeft() + QPoint(10, 15));
        QCOMPARE(shadow.size(), combo.container()->size() + QSize(20, 30));
        combo.hidePopup();
        QVERIFY(!combo.shadowWindow()->isVisible());

        // Closed from outside (a click beside it): the shadow goes with it.
        combo.showPopup();
        QVERIFY(combo.shadowWindow()->isVisible());
        // Hides the popup directly, without going through hidePopup(), so the shadow has to react
        // to the container being hidden.
        combo.container()->hide();
        QVERIFY(!combo.shadowWindow()->isVisible());

        // An entry twice as long would need a wider list; the width staying as it was shows that
        // the fitting isn't repeated on the next opening.
        combo.addItem(longest + longest);
        combo.showPopup();
        QCOMPARE(combo.view()->width(), expected); // fitted once only
        combo.hidePopup();
    }

    void slideComboMarginsItsFrame()
    {
        SlideComboBox combo;
        QVERIFY(combo.container());
        QCOMPARE(combo.container()->objectName(), QStringLiteral("qComboBoxPrivateContainer"));
        QVERIFY(combo.container()->styleSheet().contains(QStringLiteral("margin: 15px 0px;")));
        QCOMPARE(combo.maxVisibleItems(), 6);
        QVERIFY(qobject_cast<MyItemDelegate *>(combo.itemDelegate()));
    }

    void delegateColours()
    {
        ComboBox combo;
        combo.addItems({ QStringLiteral("Current"), QStringLiteral("Other") });
        combo.setCurrentIndex(0);
        const QColor current(QStringLiteral("#FFAA01"));
        const QColor other(QStringLiteral("#515A6E"));
        QImage image = paintRow(&combo, 0);
        // The text colour depends on whether the row is the combo box's current one. The style
        // option says nothing of selection, its state is just enabled for both rows.
        QVERIFY(countColour(image, current) > 0);
        QCOMPARE(countColour(image, other), 0);
        image = paintRow(&combo, 1);
        QVERIFY(countColour(image, other) > 0);
        QCOMPARE(countColour(image, current), 0);
        QCOMPARE(pixel(image, 1, 1), QColor(Qt::white));

        // The row under the mouse gets the palette's window colour.
        combo.view()->resize(200, 100);
        const QRect second = combo.view()->visualRect(combo.model()->index(1, 0));
        ViewDriver::move(combo.view()->viewport(), second.center());
        QCOMPARE(combo.view()->hoverIndex(), 1);
        image = paintRow(&combo, 1);
        QCOMPARE(pixel(image, 1, 1), QColor(10, 200, 10));
        // The leave event goes to the view and not to its viewport, unlike the moves, and has to
        // clear the hovered row to -1.
        sendSimple(combo.view(), QEvent::Leave);
        QCOMPARE(combo.view()->hoverIndex(), -1);
    }

    // The pressed row is held from press to release; -1 stands for no row.
    void listTracksPress()
    {
        ListView list;
        QStringListModel model({ QStringLiteral("a"), QStringLiteral("b") });
        list.setModel(&model);
        list.resize(100, 100);
        const QPoint second = list.visualRect(model.index(1, 0)).center();
        ViewDriver::press(list.viewport(), second);
        QCOMPARE(list.pressIndex(), 1);
        ViewDriver::release(list.viewport(), second);
        QCOMPARE(list.pressIndex(), -1);
    }

    void sizeComboReportsHover()
    {
        SizeComboBox combo;
        combo.addItems({ QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10") });
        QSignalSpy hovered(&combo, &SizeComboBox::itemHovered);
        QSignalSpy left(&combo, &SizeComboBox::leavePupop);
        auto *view = qobject_cast<TableView *>(combo.view());
        QVERIFY(view);
        QCOMPARE(view->verticalHeader()->defaultSectionSize(), 20);
        view->resize(100, 100);
        // The rows are visited out of order, so the arguments checked below must come from the row
        // under the pointer and not from a running count.
        for (int row : { 0, 2, 1 })
            ViewDriver::move(view->viewport(), view->visualRect(combo.model()->index(row, 0)).center());
        QCOMPARE(hovered.count(), 3);
        QCOMPARE(hovered.at(1).at(0).toInt(), 2);
        QCOMPARE(hovered.at(2).at(0).toInt(), 1);
        sendSimple(view, QEvent::Leave);
        sendSimple(view, QEvent::Leave);
        // Two leave events in a row give two signals; repeats aren't filtered out.
        QCOMPARE(left.count(), 2);
    }

    void controlComboIgnoresWheel()
    {
        ControlCombo combo;
        combo.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        combo.setCurrentIndex(1);
        QVERIFY(!combo.hasFrame());
        QCOMPARE(combo.focusPolicy(), Qt::ClickFocus);
        // One wheel notch down would take a plain QComboBox from index 1 to 2. Starting in the
        // middle of three entries leaves room for a change in either direction.
        ViewDriver::wheel(&combo, QPoint(5, 5), -120);
        QCOMPARE(combo.currentIndex(), 1);
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
