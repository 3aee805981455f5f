/*
 * Drives the menus, the menu button and the small scroll, list and tree widgets with simulated
 * mouse, enter and leave events, and checks the signals and state that follow. Each signal spy is
 * attached before the event it watches, since a spy records only later emissions. DialogSeam holds
 * state shared between tests, so init() clears it before each one, and an answer has to be queued
 * before the click that opens a menu.
 */
#include "widgets/custommenu.h"
#include "widgets/dialogseam.h"
#include "widgets/memberlistview.h"
#include "widgets/scrollarea.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

namespace {
// Counts the mouse releases that reach it.
class ReleaseCounter : public QWidget
{
public:
    int releases = 0;

protected:
    // Not calling the base class leaves the event accepted, so a release that a child passed up
    // stops here and is counted once.
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};
} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        DialogSeam::setTestMode(true);
        DialogSeam::clear();
    }

    void menuStaysOpenAndReportsPositions()
    {
        Menu menu;
        QAction *a = menu.addAction(QStringLiteral("A"));
        QAction *separator = menu.addSeparator();
        QAction *b = menu.addAction(QStringLiteral("B"));
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QSignalSpy spy(&menu, QOverload<int, int>::of(&Menu::triggered));
        QSignalSpy bTriggered(b, &QAction::triggered);
        // Enter puts the menu into the state in which a release is only reported; the Leave
        // further down ends it.
        sendSimple(&menu, QEvent::Enter);

        // The first number is the position among all actions, the second the position with
        // separators left out: B is action 2 but item 1, which gives (2, 1).
        for (QAction *action : { b, a, separator })
            ViewDriver::click(&menu, menu.actionGeometry(action).center());
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0), QVariantList({ 2, 1 }));
        QCOMPARE(spy.at(1), QVariantList({ 0, 0 }));
        QCOMPARE(spy.at(2), QVariantList({ 1, 0 })); // a separator counts as the item before it
        QVERIFY(menu.isVisible());
        QCOMPARE(bTriggered.count(), 0);

        // Once the mouse has left, a release goes on to the menu as usual.
        QSignalSpy left(&menu, &Menu::leavePupop);
        sendSimple(&menu, QEvent::Leave);
        QCOMPARE(left.count(), 1);
        ViewDriver::move(&menu, menu.actionGeometry(b).center());
        ViewDriver::click(&menu, menu.actionGeometry(b).center());
        // The release is still reported through triggered(int, int), but it now also triggers the
        // action and closes the menu.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(bTriggered.count(), 1);
        QVERIFY(!menu.isVisible());
    }

    void releaseBesideItemsIsNotReported()
    {
        Menu menu;
        menu.addAction(QStringLiteral("A"));
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QSignalSpy spy(&menu, QOverload<int, int>::of(&Menu::triggered));
        // Five pixels below the bottom edge, so the point lies on no action although the event is
        // sent to the menu.
        ViewDriver::click(&menu, QPoint(menu.width() / 2, menu.height() + 5));
        QCOMPARE(spy.count(), 0);
        menu.hide();
    }

    void customMenuReportsLeave()
    {
        CustomMenu menu(QStringLiteral("Context"));
        QSignalSpy spy(&menu, &CustomMenu::leavePupop);
        sendSimple(&menu, QEvent::Leave);
        QCOMPARE(spy.count(), 1);
    }

    void menuButtonOpensBelowThroughTheSeam()
    {
        QWidget window;
        MenuButton button(&window);
        button.setGeometry(40, 30, 80, 24);
        button.setOffset(6);
        button.menu()->addAction(QStringLiteral("One"));
        QAction *two = button.menu()->addAction(QStringLiteral("&Two"));
        QSignalSpy spy(two, &QAction::triggered);
        // The caption is queued without its mnemonic, so "Two" has to find the action "&Two".
        DialogSeam::queueMenuAction(QStringLiteral("Two"));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(DialogSeam::asked(), QStringList({ QStringLiteral("menu") }));
        // The offset of 6 shifts the menu to the left, and y = 26 is 2 pixels below the button's
        // height of 24.
        QCOMPARE(button.popupPosition(), button.mapToGlobal(QPoint(-6, 26)));
    }

    void scrollAreaReportsReleaseAndPassesItOn()
    {
        ReleaseCounter parent;
        parent.resize(200, 200);
        ScrollArea area(&parent);
        area.resize(100, 100);
        parent.show();
        QCOMPARE(area.frameShape(), QFrame::NoFrame);
        QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QSignalSpy focus(&area, &ScrollArea::areaFocus);
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(focus.count(), 2);
        // Reporting the release must not swallow it: the parent has to see both as well.
        QCOMPARE(parent.releases, 2);

        QSignalSpy visible(&area, &ScrollArea::scrollVisible);
        // The area holds no widget, so there is nothing to scroll and the one report says false.
        area.resize(120, 90);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.at(0).at(0).toBool(), false);
    }

    void memberListClearsCurrentBesideItems()
    {
        MemberListView list;
        list.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        list.resize(100, 200);
        list.setCurrentRow(1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
        QCOMPARE(list.currentRow(), 0);
        // y = 190 is below both rows but still inside the 200 pixel high list; -1 is QListWidget's
        // value for no current row.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(50, 190));
        QCOMPARE(list.currentRow(), -1);
    }

    void resourceItemsStartUntagged()
    {
        QTreeWidget tree;
        // Raw pointers are enough here: the tree deletes its top level items, and an item deletes
        // its children.
        auto *group = new ResourceItem(&tree);
        auto *resource = new ResourceItem(group);
        QCOMPARE(group->m_resourceIndex, -1);
        QCOMPARE(group->m_itemKind, -1);
        QCOMPARE(resource->m_resourceIndex, -1);
        QCOMPARE(resource->m_itemKind, -1);
        QCOMPARE(resource->parent(), group);
        QCOMPARE(tree.topLevelItemCount(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
