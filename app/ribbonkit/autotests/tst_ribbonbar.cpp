/*
 * Drives real ribbon windows with simulated clicks and keys and checks which page shows, which
 * actions fire, in what order signals arrive and how groups share a narrow page. Each test builds
 * its own window on the stack, so nothing carries over from one to the next. Pages and actions are
 * put on the bar first, then the window is shown, and only then are events sent and geometry
 * compared. Tests that send keys make the window active, while the two about narrow pages only
 * wait until it is exposed.
 */
#include "pictures/pictures.h"
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonmainwindow.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QtTest>

using namespace Ribbon;

namespace {

// The action belongs to `owner`, not to the group, so it lives as long as the test's window even
// when its page is taken off the bar. An empty `key` gives an action without a shortcut.
QAction *placeAction(RibbonGroup *group, const QString &text, const QKeySequence &key, QObject *owner)
{
    auto *action = new QAction(text, owner);
    action->setShortcut(key);
    group->addAction(action, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup, QString());
    return action;
}

// Shortcuts reach only the active window, so tests that send keys show their window through this.
// A failing QVERIFY leaves this helper only: the failure is recorded and the calling test runs on.
void showActive(QWidget *w)
{
    w->resize(900, 500);
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Looks through the buttons at any depth below the view and returns the first with exactly this
// text, or null when there is none.
QAbstractButton *entry(RibbonBackstageView *view, const QString &text)
{
    const auto buttons = view->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

// QtTest runs each private slot as a test of its own, apart from initTestCase(), which it calls
// once before the first.
class TestRibbonBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initPictures();
        // Registered so that a QSignalSpy can record the menu that showCustomizeMenu passes along.
        qRegisterMetaType<QMenu *>();
    }

    // Pages taken off the bar keep their actions, which follow every state change but never fire.
    void removedPagesLiveOnAndStayQuiet()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonBar *bar = w.ribbonBar();
        RibbonPage *home = bar->addPage(QStringLiteral("Home"));
        RibbonPage *report = bar->addPage(QStringLiteral("Report"));
        RibbonPage *project = bar->addPage(QStringLiteral("Project"));
        RibbonPage *view = bar->addPage(QStringLiteral("View"));
        // Add Task, Expand and Collapse all take Ctrl+D. Qt doesn't trigger an action whose key is
        // ambiguous within the window, so Add Task can fire below only if the removed page's two
        // actions no longer claim the key.
        QAction *addTask = placeAction(home->addGroup(QIcon(), QStringLiteral("Task")), QStringLiteral("Add Task"),
            QKeySequence(QStringLiteral("Ctrl+D")), &w);
        RibbonGroup *expandGroup = report->addGroup(QIcon(), QStringLiteral("Expand"));
        QAction *expand
            = placeAction(expandGroup, QStringLiteral("Expand"), QKeySequence(QStringLiteral("Ctrl+D")), &w);
        QAction *collapse
            = placeAction(expandGroup, QStringLiteral("Collapse"), QKeySequence(QStringLiteral("Ctrl+D")), &w);
        QAction *schedule = placeAction(project->addGroup(QIcon(), QStringLiteral("Schedule")),
            QStringLiteral("Mobile Project"), QKeySequence(QStringLiteral("Ctrl+M")), &w);
        QAction *zoom = placeAction(view->addGroup(QIcon(), QStringLiteral("Zoom")), QStringLiteral("In"),
            QKeySequence(QStringLiteral("Ctrl+I")), &w);
        // Without this, setChecked() further down would have no effect on the action.
        expand->setCheckable(true);
        RibbonButton *expandButton = expandGroup->buttonForAction(expand);
        QVERIFY(expandButton);

        bar->removePage(report);
        bar->removePage(project);
        // A QPointer turns null when its object is deleted, which tells a page merely taken off
        // the bar from a destroyed one.
        QPointer<RibbonPage> reportAlive(report);
        showActive(&w);

        QCOMPARE(bar->pageCount(), 2);
        // The remaining pages close up: View moves from index 3 to 1, and index 2 no longer has a
        // tab, so its rectangle is null.
        QCOMPARE(bar->page(0), home);
        QCOMPARE(bar->page(1), view);
        QVERIFY(bar->tabRect(2).isNull());
        QVERIFY(reportAlive);
        QVERIFY(!report->isVisible());
        QVERIFY(!expandButton->isVisible());
        QCOMPARE(report->ribbonBar(), nullptr);

        // The window's refresh still enables, disables and checks them.
        expand->setChecked(true);
        QVERIFY(expandButton->isChecked());
        expand->setEnabled(false);
        QVERIFY(!expandButton->isEnabled());
        // Enabled again before the keys are sent, so that the silence of Expand comes from its
        // page being removed and not from a disabled action.
        expand->setEnabled(true);

        QSignalSpy addSpy(addTask, &QAction::triggered);
        QSignalSpy expandSpy(expand, &QAction::triggered);
        QSignalSpy collapseSpy(collapse, &QAction::triggered);
        QSignalSpy scheduleSpy(schedule, &QAction::triggered);
        QSignalSpy zoomSpy(zoom, &QAction::triggered);
        // The shown page's Ctrl+D is not made ambiguous by the removed duplicates.
        QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        // A page on the bar that is not the current one keeps its shortcuts.
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(addSpy.count(), 1);
        QCOMPARE(expandSpy.count(), 0);
        QCOMPARE(collapseSpy.count(), 0);
        QCOMPARE(scheduleSpy.count(), 0);
        QCOMPARE(zoomSpy.count(), 1);

        // Clicking the second tab shows the View page.
        QSignalSpy pageSpy(bar, &RibbonBar::currentPageChanged);
        // Tab 1 is View now that Report and Project are gone. A single signal is expected for the
        // one change of page.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        QCOMPARE(pageSpy.count(), 1);
        QCOMPARE(bar->currentPage(), view);
        QVERIFY(view->isVisible());
        QVERIFY(!home->isVisible());
    }

    // The quick access bar above and below the ribbon, its hidden entries and its customise menu.
    void quickAccessBarAndCustomizeMenu()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonBar *bar = w.ribbonBar();
        RibbonPage *home = bar->addPage(QStringLiteral("Home"));
        home->addGroup(QIcon(), QStringLiteral("Clip"));
        RibbonQuickAccessBar *qab = bar->quickAccessBar();
        QVERIFY(qab);
        auto *undo = new QAction(QIcon(QStringLiteral(":/topbar/image32/topbar/undo.png")), QStringLiteral("Undo"), &w);
        auto *save = new QAction(QIcon(QStringLiteral(":/topbar/image32/topbar/save.png")), QStringLiteral("Save"), &w);
        auto *print
            = new QAction(QIcon(QStringLiteral(":/topbar/image32/topbar/print.png")), QStringLiteral("Print"), &w);
        print->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
        qab->addAction(undo);
        qab->setActionVisible(undo, true);
        qab->addAction(save);
        qab->setActionVisible(save, true);
        // Print is added without being made visible, so the bar knows three commands and shows
        // two. The key test and the menu test below both depend on this.
        qab->addAction(print);
        // The undo history drops down from the arrow of the Undo button.
        auto *history = OfficePopupMenu::createPopupMenu(&w);
        history->addWidget(new QLabel(QStringLiteral("Typing")));
        // With a menu the button has two parts, and the clicks below aim at each in turn:
        // menuArea() for the arrow, and a point 4 pixels from the left edge for the command
        // itself.
        undo->setMenu(history);
        qab->customizeButton()->setToolTip(QStringLiteral("Customize quick access toolbar."));
        qab->setSeparatorText(QStringLiteral("Customize Quick Access Toolbar"));
        bar->showQuickAccessBar(true);
        showActive(&w);

        QCOMPARE(bar->quickAccessBarPosition(), RibbonBar::QATopPosition);
        QVERIFY(qab->isVisible());
        QVERIFY(qab->geometry().bottom() < bar->tabRect(0).top());
        QVERIFY(qab->buttonForAction(undo)->isVisible());
        QVERIFY(!qab->buttonForAction(print)->isVisible());
        QCOMPARE(qab->visibleCount(), 2);

        RibbonButton *undoButton = qab->buttonForAction(undo);
        QSignalSpy undoSpy(undo, &QAction::triggered);
        QTest::mouseClick(undoButton, Qt::LeftButton, Qt::NoModifier, undoButton->menuArea().center());
        // QTRY_VERIFY keeps the event loop running until the menu is up. The arrow must open the
        // history without triggering Undo, hence the count of 0.
        QTRY_VERIFY(history->isVisible());
        QCOMPARE(undoSpy.count(), 0);
        // Closed before the next click, so that this click meets the button and not an open
        // pop-up.
        history->close();
        QTest::mouseClick(undoButton, Qt::LeftButton, Qt::NoModifier, QPoint(4, undoButton->height() / 2));
        QCOMPARE(undoSpy.count(), 1);

        // A command kept off the bar still answers its keys, unless the bar is disabled.
        QSignalSpy printSpy(print, &QAction::triggered);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printSpy.count(), 1);
        // Disabling the bar must silence the hidden command too: the count stays at 1 after the
        // second Ctrl+P.
        qab->setEnabled(false);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printSpy.count(), 1);
        qab->setEnabled(true);

        // Moving the quick access bar below the page only rearranges the ribbon, so its total
        // height must stay the same. The tabs move up into the freed space, to 3 pixels from the
        // top.
        const int heightAbove = bar->height();
        bar->setQuickAccessBarPosition(RibbonBar::QABottomPosition);
        QCOMPARE(bar->height(), heightAbove);
        QVERIFY(qab->geometry().top() >= home->geometry().bottom());
        QCOMPARE(bar->tabRect(0).top(), 3);

        // The window extends the menu before it shows.
        QSignalSpy menuSpy(qab, &RibbonQuickAccessBar::showCustomizeMenu);
        // The two entries are added while the signal is being emitted, so finding them in the menu
        // afterwards shows that it was emitted before the menu was read. The connection ends with
        // the quick access bar, at the end of this test.
        connect(qab, &RibbonQuickAccessBar::showCustomizeMenu, this, [](QMenu *menu) {
            menu->addSection(QStringLiteral("Common Customization"));
            menu->addAction(QStringLiteral("Show Above the Ribbon"));
        });
        QTest::mouseClick(qab->customizeButton(), Qt::LeftButton);
        QCOMPARE(menuSpy.count(), 1);
        QMenu *menu = qab->customizeMenu();
        QCOMPARE(menuSpy.at(0).at(0).value<QMenu *>(), menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList texts;
        // Flattens the menu into strings for one comparison: a separator or section heading gets a
        // leading "|", a ticked entry a trailing "*". The visible Undo thus reads "Undo*" and the
        // hidden Print plain "Print".
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                texts << QStringLiteral("|") + a->text();
            else
                texts << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        }
        QCOMPARE(texts,
            QStringList({ "|Customize Quick Access Toolbar", "Undo*", "Save*", "Print", "|Common Customization",
                "Show Above the Ribbon" }));
        // Ticking an entry shows its command on the bar.
        menu->actions().at(3)->trigger();
        QVERIFY(qab->isActionVisible(print));
        QVERIFY(qab->buttonForAction(print)->isVisible());
        menu->close();
    }

    // The File button opens the backstage; its signals arrive in a fixed order.
    void systemButtonOpensBackstageInOrder()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonBar *bar = w.ribbonBar();
        bar->addPage(QStringLiteral("Home"));
        RibbonSystemButton *file = bar->addSystemButton(QStringLiteral("&File"));
        // Created under the ribbon bar and hidden. Once opened it is expected to be a child of the
        // window itself, so that it can cover the whole window, ribbon included.
        auto *backstage = new RibbonBackstageView(bar);
        QVERIFY(!backstage->isVisible());
        QStringList log;
        auto *open = new RibbonBackstagePage;
        // The titles are set before addPage(), and the entry is expected to carry its page's title
        // as text. entry() relies on this to find the buttons.
        open->setWindowTitle(QStringLiteral("Open"));
        auto *save = new RibbonBackstagePage;
        save->setWindowTitle(QStringLiteral("Save"));
        auto *exit = new RibbonBackstagePage;
        exit->setWindowTitle(QStringLiteral("Exit"));
        QAction *openAction = backstage->addPage(open);
        QAction *saveAction = backstage->addPage(save);
        backstage->addPage(exit);
        // The actions keep the order in which the pages were added.
        QCOMPARE(backstage->actions(), QList<QAction *>({ openAction, saveAction, backstage->pageAction(exit) }));
        QCOMPARE(saveAction->text(), QStringLiteral("Save"));
        file->setBackstage(backstage);
        // The log lines name the page that is active at the moment of the signal, which is how the
        // test sees the order of page change and signal. Without an active page the name is "-".
        auto title = [backstage]() { return backstage->activePage() ? backstage->activePage()->windowTitle() : "-"; };
        // Chooses the page while `triggered` is being handled. That aboutToShow then logs "Open"
        // shows that this slot ran before the view was announced.
        connect(file, &RibbonSystemButton::triggered, this, [&]() {
            log << "triggered";
            backstage->setActivePage(open);
        });
        connect(backstage, &RibbonBackstageView::aboutToShow, this, [&]() { log << "aboutToShow " + title(); });
        connect(backstage, &RibbonBackstageView::aboutToHide, this, [&]() { log << "aboutToHide"; });
        connect(backstage, &RibbonBackstageView::actionClicked, this,
            [&](QAction *a) { log << "actionClicked " + a->text() + " on " + title(); });
        showActive(&w);

        QTest::mouseClick(file, Qt::LeftButton);
        QCOMPARE(log, QStringList({ "triggered", "aboutToShow Open" }));
        QVERIFY(backstage->isVisible());
        QCOMPARE(backstage->geometry(), w.rect());
        QCOMPARE(backstage->parentWidget(), &w);

        // A bare page becomes active before the view says which entry was chosen.
        QTest::mouseClick(entry(backstage, QStringLiteral("Save")), Qt::LeftButton);
        QCOMPARE(log.last(), QStringLiteral("actionClicked Save on Save"));
        QCOMPARE(backstage->activePage(), save);

        // A disabled entry does nothing.
        saveAction->setEnabled(false);
        // Open is made active again first; otherwise Save would already be the active page and a
        // click that wrongly worked could go unnoticed.
        backstage->setActivePage(open);
        const int before = log.size();
        QTest::mouseClick(entry(backstage, QStringLiteral("Save")), Qt::LeftButton);
        QCOMPARE(log.size(), before);
        QCOMPARE(backstage->activePage(), open);

        // An open backstage has to follow the window's size, not just take it over when it is
        // shown.
        w.resize(1000, 640);
        QCOMPARE(backstage->geometry(), w.rect());

        QTest::keyClick(backstage, Qt::Key_Escape);
        QCOMPARE(log.last(), QStringLiteral("aboutToHide"));
        QVERIFY(!backstage->isVisible());

        // Alt+F, the access key of "&File", opens it again.
        log.clear();
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        // The log was cleared, so it must hold the same two lines as after the mouse click: the
        // key goes through the same opening sequence.
        QTRY_COMPARE(log, QStringList({ "triggered", "aboutToShow Open" }));
        backstage->close();
        // Closing a view that is already closed must not announce it again, so two calls give one
        // aboutToHide.
        backstage->close();
        QCOMPARE(log.count(QStringLiteral("aboutToHide")), 1);
    }

    // Groups keep their width on a narrow window: the page scrolls sideways. A click on the ribbon
    // tells the window to give the focus back to its view.
    void narrowPageScrollsAndClicksReportFocus()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonBar *bar = w.ribbonBar();
        RibbonPage *home = bar->addPage(QStringLiteral("Home"));
        QAction *first = nullptr;
        // Eight groups need more than the 400 pixels set below, which forces the page to scroll.
        for (int g = 0; g < 8; ++g) {
            RibbonGroup *group = home->addGroup(QIcon(), QStringLiteral("Group %1").arg(g));
            QAction *a = placeAction(group, QStringLiteral("Command %1").arg(g), QKeySequence(), &w);
            if (!first)
                first = a;
        }
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QToolButton *left = nullptr;
        QToolButton *right = nullptr;
        // Only direct children are searched: the scroll arrows sit on the page itself, while the
        // command buttons lie deeper, inside the groups.
        for (QToolButton *b : home->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (b->arrowType() == Qt::LeftArrow)
                left = b;
            else if (b->arrowType() == Qt::RightArrow)
                right = b;
        }
        QVERIFY(left && right);
        // The first group still has its full preferred width, so the shortage is met by scrolling
        // and not by squeezing. At the left end only the right arrow has somewhere to go.
        QCOMPARE(home->group(0)->width(), home->group(0)->sizeHint().width());
        QVERIFY(right->isVisible());
        QVERIFY(!left->isVisible());
        // Scrolling right moves the groups left, so x falls below its start, and one step back
        // must bring it to exactly the same value.
        const int start = home->group(0)->x();
        QTest::mouseClick(right, Qt::LeftButton);
        QVERIFY(home->group(0)->x() < start);
        QVERIFY(left->isVisible());
        QTest::mouseClick(left, Qt::LeftButton);
        QCOMPARE(home->group(0)->x(), start);

        // Handles what the arrow clicks above may have left in the queue, so that the spy counts
        // only the focus signal of the next click.
        QCoreApplication::processEvents();
        QSignalSpy focusSpy(bar, &RibbonBar::ribbonFocus);
        QSignalSpy firstSpy(first, &QAction::triggered);
        QTest::mouseClick(home->group(0)->buttonForAction(first), Qt::LeftButton);
        QCOMPARE(firstSpy.count(), 1);
        // The focus signal may arrive after the click has been handled, hence the waiting
        // comparison, while the action must have fired at once.
        QTRY_COMPARE(focusSpy.count(), 1);
    }

    // A page short of room lays the large buttons of its last groups out small, three to a
    // column beside their whole captions, before it would scroll: at 1600 px a longer
    // translation hid whole groups behind the arrow. Given room again they are large again.
    void narrowPageReducesItsLastGroupsFirst()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonPage *home = w.ribbonBar()->addPage(QStringLiteral("Home"));
        for (int g = 0; g < 4; ++g) {
            RibbonGroup *group = home->addGroup(QIcon(), QStringLiteral("Group %1").arg(g));
            for (int b = 0; b < 3; ++b) {
                group->addSpacing(9);
                placeAction(group, QStringLiteral("Longer Caption%1%2").arg(g).arg(b), QKeySequence(), &w);
            }
        }
        // Adds up the page width at which all groups fit with large buttons: 8 for the page, then
        // each group's large width plus 2. The widths set below are measured from this sum.
        int full = 8;
        for (RibbonGroup *group : home->groups()) {
            // widthFor(true) is the width with small buttons. If it weren't smaller, reducing a
            // group would gain nothing and the steps below would have no meaning.
            QVERIFY(group->widthFor(true) < group->widthFor(false));
            full += group->widthFor(false) + 2;
        }
        const RibbonGroup *last = home->group(3);
        // The room gained by reducing the last group alone.
        const int saved = last->widthFor(false) - last->widthFor(true);
        w.resize(full + 40, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The page spans the window less its frame.
        const int frame = w.width() - home->width();
        // The window is resized by the page's width plus the frame, then the test waits until the
        // layout has given the page exactly that width.
        const auto pageWidth = [&](int width) {
            w.resize(width + frame, 300);
            QTRY_COMPARE(home->width(), width);
        };

        // One character per group from left to right, so "---r" means that only the last of the
        // four is reduced.
        const auto reduced = [&]() {
            QString flags;
            for (RibbonGroup *group : home->groups())
                flags += group->isReduced() ? QLatin1Char('r') : QLatin1Char('-');
            return flags;
        };
        // Every button stands whole inside the page, its caption within its width.
        const auto allShown = [&]() {
            for (RibbonGroup *group : home->groups()) {
                for (QAction *a : group->groupActions()) {
                    const RibbonButton *button = group->buttonForAction(a);
                    // A button's position is relative to its parent, so it is mapped to the page
                    // before it is tested against the page's area.
                    const QRect r(button->mapTo(home, QPoint(0, 0)), button->size());
                    if (!QRect(0, 0, home->width(), home->height()).contains(r))
                        return false;
                    if (button->width() < button->sizeHint().width())
                        return false;
                    // Large buttons belong in groups that aren't reduced and small ones in reduced
                    // groups; equal flags mean that a button didn't follow its group.
                    if (button->isLarge() == group->isReduced())
                        return false;
                }
            }
            return true;
        };
        QCOMPARE(reduced(), QStringLiteral("----"));
        QVERIFY(allShown());

        // The page lacks half of what one reduction gains. With a gain of 60 it is 30 short, so
        // reducing the last group is enough.
        pageWidth(full - saved / 2);
        QCOMPARE(reduced(), QStringLiteral("---r"));
        QVERIFY(allShown());
        // Small buttons stand three to a column.
        QCOMPARE(last->buttonForAction(last->groupActions().at(2))->x(),
            last->buttonForAction(last->groupActions().at(0))->x());

        // Now it lacks 10 more than one reduction gains, 70 against 60 in the same example, so the
        // group before the last must follow.
        pageWidth(full - saved - 10);
        QCOMPARE(reduced(), QStringLiteral("--rr"));
        QVERIFY(allShown());

        // With 40 pixels to spare the groups must become large again: the reduction follows the
        // width and isn't kept.
        pageWidth(full + 40);
        QCOMPARE(reduced(), QStringLiteral("----"));
        QVERIFY(allShown());
    }

    // Alt shows the access keys; Ctrl+F1 minimises the bar unless the window claims the key.
    void keyboard()
    {
        RibbonMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("view")));
        RibbonBar *bar = w.ribbonBar();
        // The letter after "&" is the tab's access key, so Alt+V below selects View.
        RibbonPage *home = bar->addPage(QStringLiteral("&Home"));
        RibbonPage *view = bar->addPage(QStringLiteral("&View"));
        home->addGroup(QIcon(), QStringLiteral("Clip"));
        view->addGroup(QIcon(), QStringLiteral("Zoom"));
        showActive(&w);

        // Press and release are sent apart because the access keys show only while Alt is held
        // down.
        QTest::keyPress(&w, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(bar->accessKeysVisible());
        QTest::keyRelease(&w, Qt::Key_Alt);
        QVERIFY(!bar->accessKeysVisible());
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(bar->currentPage(), view);

        // The height with the page open, kept to prove that minimising takes room away and that
        // restoring gives all of it back.
        const int full = bar->height();
        QSignalSpy spy(bar, &RibbonBar::minimizationChanged);
        QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
        QVERIFY(bar->isMinimized());
        QVERIFY(bar->height() < full);
        QVERIFY(!view->isVisible());
        // A click on a tab shows the page for one use while the bar stays minimised.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QVERIFY(home->isVisible());
        QVERIFY(bar->isMinimized());
        // A click outside the ribbon ends that one use and hides the page again.
        QTest::mouseClick(w.centralWidget(), Qt::LeftButton);
        QVERIFY(!home->isVisible());
        QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(!bar->isMinimized());
        QCOMPARE(bar->height(), full);

        // The window's own Ctrl+F1 button wins; the bar does not toggle a second time.
        QAction *minimize = bar->addAction(QIcon(QStringLiteral(":/topbar/image32/topbar/minimize.png")),
            QStringLiteral("Minimize the Ribbon"), Qt::ToolButtonIconOnly);
        minimize->setShortcut(QKeySequence(QStringLiteral("Ctrl+F1")));
        // This slot toggles the state. If the bar handled the key as well, two toggles would
        // cancel out and the bar would end up open, so isMinimized() shows that just one took
        // place.
        connect(minimize, &QAction::triggered, bar, [bar]() { bar->setMinimized(!bar->isMinimized()); });
        QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(bar->isMinimized());
        // lastWidget() follows what was added last: first the button of this action, then the one
        // for the menu, recognised by the picture path that addMenu() received and set as its
        // object name.
        QCOMPARE(bar->lastWidget(), bar->buttonForAction(minimize));
        QMenu *options = bar->addMenu(
            QStringLiteral("Options"), QIcon(), false, QStringLiteral(":/topbar/image32/topbar/option.png"));
        QVERIFY(options);
        QCOMPARE(bar->lastWidget()->objectName(), QStringLiteral(":/topbar/image32/topbar/option.png"));
    }
};

// Provides main() with an application object and runs the slots. The moc output is included below
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestRibbonBar)
#include "tst_ribbonbar.moc"
