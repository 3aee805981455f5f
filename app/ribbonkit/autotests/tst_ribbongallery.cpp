/*
 * Checks gallery layout, hover, press and click reporting, the checked item and item ownership,
 * then the stepping and clamping of a slider pane. Most gallery tests give a gallery the same
 * fifteen positions and compare rectangles, indexes and signal counts. Pointer input is sent
 * straight to the widgets, so its results can be read on the next line. The group belongs to a
 * QObject declared before the galleries, so it outlives them when a test returns.
 */
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbonsliderpane.h"
#include "ribbonkit/slider.h"

#include <QToolButton>
#include <QtTest>

using namespace Ribbon;

namespace {

// Three captioned separators, each followed by four pictures: fifteen positions.
RibbonGalleryGroup *watermarkLikeGroup(QObject *owner)
{
    auto *group = RibbonGalleryGroup::createGalleryGroup(owner);
    // The group's size is the layout cell. The picture, 113 by 100, is smaller and does not set
    // it: itemRect() later gives 127 by 112.
    group->setSize(QSize(127, 112));
    for (int s = 0; s < 3; ++s) {
        group->addSeparator(QStringLiteral("Built-In%1").arg(s + 1));
        for (int i = 0; i < 4; ++i) {
            QPixmap pm(113, 100);
            pm.fill(Qt::white);
            group->addItem(QString(), pm, QColor(), 1, QString());
        }
    }
    return group;
}

// Sends the move directly instead of moving the real cursor, so the gallery has handled it by the
// time this returns. No button is held, so it is a hover and not a drag.
void hover(QWidget *w, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Takes the item from the signal's first argument and asks it for its index now, so call this
// while the item still exists, before the group is cleared.
int indexOf(const QSignalSpy &spy, int call) { return spy.at(call).at(0).value<RibbonGalleryItem *>()->getIndex(); }

} // namespace

class TestRibbonGallery : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy can store the item pointers carried by the signals only if their type is known to
    // the meta-type system.
    void initTestCase() { qRegisterMetaType<RibbonGalleryItem *>(); }

    void positionsCountSeparators()
    {
        QObject owner;
        RibbonGalleryGroup *group = watermarkLikeGroup(&owner);
        QCOMPARE(group->itemCount(), 15);
        for (int pos : { 0, 5, 10 })
            QVERIFY(group->item(pos)->isSeparator());
        QCOMPARE(group->item(0)->caption(), QStringLiteral("Built-In1"));
        QCOMPARE(group->item(12)->getIndex(), 12);

        RibbonGallery gallery;
        gallery.setGalleryGroup(group);
        gallery.setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Two 127-pixel columns need 254 of the 255 pixels and a third would need 381. The height
        // of 740 exceeds the content's 735, so nothing has to be scrolled.
        gallery.setFixedSize(255, 740);
        gallery.show();
        // A separator takes a whole row; the pictures flow two to a row under it.
        QCOMPARE(gallery.itemRect(0), QRect(0, 0, 255, 21));
        QCOMPARE(gallery.itemRect(1), QRect(0, 21, 127, 112));
        QCOMPARE(gallery.itemRect(2), QRect(127, 21, 127, 112));
        QCOMPARE(gallery.itemRect(3), QRect(0, 133, 127, 112));
        QCOMPARE(gallery.itemRect(5).top(), 245);
        QCOMPARE(gallery.contentHeight(), 3 * (21 + 224));

        // One group serves several galleries and refills them all.
        RibbonGallery second;
        second.setGalleryGroup(group);
        group->clear();
        QCOMPARE(gallery.itemCount(), 0);
        QCOMPARE(second.itemCount(), 0);
    }

    void pointerSignals()
    {
        QObject owner;
        RibbonGalleryGroup *group = watermarkLikeGroup(&owner);
        RibbonGallery gallery;
        gallery.setGalleryGroup(group);
        gallery.setFixedSize(272, 500);
        gallery.setScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        QSignalSpy hoverSpy(&gallery, &RibbonGallery::itemMoveHover);
        QSignalSpy pressSpy(&gallery, &RibbonGallery::itemPressed);
        QSignalSpy clickSpy(&gallery, &RibbonGallery::itemClicked);
        QSignalSpy leaveSpy(&gallery, &RibbonGallery::leaveGallery);

        hover(&gallery, gallery.itemRect(4).center());
        QCOMPARE(hoverSpy.count(), 1);
        QCOMPARE(indexOf(hoverSpy, 0), 4);
        QVERIFY(gallery.isItemSelected());
        QCOMPARE(gallery.getSelectedItem(), 4);
        // Three pixels off the centre is still item 4, so no second signal comes: a hover is
        // reported when the item changes, not on each move.
        hover(&gallery, gallery.itemRect(4).center() + QPoint(3, 3));
        QCOMPARE(hoverSpy.count(), 1);

        // Over a separator the hover is reported, but nothing is selected.
        hover(&gallery, gallery.itemRect(0).center());
        QCOMPARE(hoverSpy.count(), 2);
        QCOMPARE(indexOf(hoverSpy, 1), 0);
        QVERIFY(!gallery.isItemSelected());
        QCOMPARE(gallery.getSelectedItem(), -1);

        QTest::mouseClick(&gallery, Qt::LeftButton, Qt::NoModifier, gallery.itemRect(2).center());
        QCOMPARE(pressSpy.count(), 1);
        QCOMPARE(indexOf(pressSpy, 0), 2);
        QCOMPARE(clickSpy.count(), 1);
        QCOMPARE(indexOf(clickSpy, 0), 2);

        // A separator is pressed, never clicked.
        QTest::mouseClick(&gallery, Qt::LeftButton, Qt::NoModifier, gallery.itemRect(0).center());
        QCOMPARE(pressSpy.count(), 2);
        QCOMPARE(clickSpy.count(), 1);

        // Released elsewhere: pressed but not clicked.
        QTest::mousePress(&gallery, Qt::LeftButton, Qt::NoModifier, gallery.itemRect(1).center());
        QTest::mouseRelease(&gallery, Qt::LeftButton, Qt::NoModifier, gallery.itemRect(2).center());
        QCOMPARE(pressSpy.count(), 3);
        QCOMPARE(clickSpy.count(), 1);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&gallery, &leave);
        QCOMPARE(leaveSpy.count(), 1);
        QVERIFY(!gallery.isItemSelected());

        // A receiver that refills the group from the press leaves nothing dangling.
        connect(&gallery, &RibbonGallery::itemPressed, group, [group]() { group->clear(); });
        // The group is cleared inside the press, so the release finds no items and the click count
        // stays at 1, from item 2.
        QTest::mouseClick(&gallery, Qt::LeftButton, Qt::NoModifier, gallery.itemRect(3).center());
        QCOMPARE(clickSpy.count(), 1);
        QCOMPARE(gallery.itemCount(), 0);
    }

    void checkedIndex()
    {
        QObject owner;
        RibbonGalleryGroup *group = watermarkLikeGroup(&owner);
        RibbonGallery gallery;
        QCOMPARE(gallery.checkedIndex(), -1);
        gallery.setGalleryGroup(group);
        gallery.setCheckedIndex(3);
        QCOMPARE(gallery.checkedIndex(), 3);
        QCOMPARE(gallery.checkedItem(), group->item(3));
        gallery.setCheckedItem(group->item(7));
        QCOMPARE(gallery.checkedIndex(), 7);
        // Valid positions are 0 to 14; 99 unchecks item 7 instead of keeping it or stopping at the
        // last item.
        gallery.setCheckedIndex(99);
        QCOMPARE(gallery.checkedIndex(), -1);
        gallery.setCheckedItem(nullptr);
        QCOMPARE(gallery.checkedIndex(), -1);
    }

    // Items without a size of their own take the group's; width 0 spans the gallery; an item
    // deleted by hand leaves its group.
    void itemSizesAndOwnership()
    {
        QObject owner;
        auto *group = RibbonGalleryGroup::createGalleryGroup(&owner);
        group->setSize(QSize(0, 20));
        group->setClipItems(false);
        auto *own = new RibbonGalleryItem;
        own->setCaption(QStringLiteral("Typing"));
        group->appendItem(own);
        // This item brings its own size of 230 by 32, which is kept even though the gallery is
        // only 120 wide, as clipping is off.
        RibbonGalleryItem *print = group->addItemFromMap(
            QStringLiteral("Printer"), 0, QPixmap(32, 32), QSize(230, 32), QColor(), 5, 32, QStringLiteral("Ready"));
        QCOMPARE(print->description(), QStringLiteral("Ready"));
        RibbonGallery gallery;
        gallery.setGalleryGroup(group);
        gallery.setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gallery.setFixedSize(120, 80);
        gallery.show();
        QCOMPARE(gallery.itemRect(0), QRect(0, 0, 120, 20));
        QCOMPARE(gallery.itemRect(1), QRect(0, 20, 230, 32));
        // Later items move up: the printer item goes from position 1 to 0, so the separator added
        // below lands at 1.
        delete own;
        QCOMPARE(group->itemCount(), 1);
        QCOMPARE(print->getIndex(), 0);

        // The in-ribbon form: scroll and "more" buttons instead of a scroll bar.
        auto *popup = OfficePopupMenu::createPopupMenu(&gallery);
        gallery.setPopupMenu(popup);
        QCOMPARE(gallery.popupMenu(), popup);
        group->addSeparator(QStringLiteral("Recent"));
        QCOMPARE(gallery.itemRect(1).width(), 120 - 2 - 15);
    }

    // Qt Test runs sliderPaneSteps() once per row, and the column names must match its QFETCH
    // names. A step goes to the next multiple of 10 rather than adding 10: 95 goes up to 100, not
    // 105, and down to 90, not 85.
    void sliderPaneSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("expected");
        QTest::newRow("plus one step") << 100 << true << 110;
        QTest::newRow("minus one step") << 100 << false << 90;
        QTest::newRow("plus lands on the step") << 95 << true << 100;
        QTest::newRow("minus lands on the step") << 95 << false << 90;
        QTest::newRow("plus stops at the maximum") << 195 << true << 200;
        QTest::newRow("plus at the maximum") << 200 << true << 200;
        QTest::newRow("minus stops at the minimum") << 15 << false << 10;
        QTest::newRow("minus at the minimum") << 10 << false << 10;
    }

    void sliderPaneSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, plus);
        QFETCH(int, expected);
        RibbonSliderPane pane;
        pane.setRange(10, 200);
        pane.setSingleStep(10);
        // The range is set first because setValue() clamps to it. The spy is created later still,
        // so setting the start value is not counted as a change.
        pane.setValue(start);
        pane.setFixedWidth(150);
        pane.show();
        QSignalSpy spy(&pane, &RibbonSliderPane::valueChanged);
        QTest::mouseClick(plus ? pane.plusButton() : pane.minusButton(), Qt::LeftButton);
        QCOMPARE(pane.value(), expected);
        // A click at a limit changes nothing and must emit nothing: plus at 200 gives no signal,
        // while plus at 195 gives 200 and one signal.
        QCOMPARE(spy.count(), expected == start ? 0 : 1);
        if (!spy.isEmpty())
            QCOMPARE(spy.at(0).at(0).toInt(), expected);
    }

    void sliderPaneRange()
    {
        RibbonSliderPane pane;
        pane.setRange(10, 200);
        pane.setValue(500);
        QCOMPARE(pane.value(), 200);
        pane.setValue(-3);
        QCOMPARE(pane.value(), 10);
        pane.setScrollButtons(false);
        // isVisible() is true only once the parent is shown, so without this call the plus button
        // check would pass whatever the setting.
        pane.show();
        QVERIFY(!pane.plusButton()->isVisible());
        QVERIFY(pane.slider()->isVisible());
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRibbonGallery)
#include "tst_ribbongallery.moc"
