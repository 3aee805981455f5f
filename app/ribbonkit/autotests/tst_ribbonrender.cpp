// Builds a demonstration window the way the program builds its ribbon, grabs it under the offscreen
// platform and keeps the pictures in the test programs' output folder for a person to look at.
#include "pictures/pictures.h"
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonmainwindow.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonstyle.h"
#include "ribbonkit/ribbonsystembutton.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace Ribbon;

namespace {

// The area is used twice: "home" and "1_cut.png" give ":/home/image32/home/1_cut.png". A wrong
// name yields an icon that draws nothing rather than an error, so a picture has to be looked for
// in the grabbed image, as lightTheme() does for Milestone.
QIcon picture(const QString &area, const QString &name)
{
    return QIcon(QStringLiteral(":/%1/image32/%1/%2").arg(area, name));
}

// Returns the action, not the button: the tests change state through the action and find the
// button with buttonForAction(). The group is the action's parent, so the action is deleted with
// it.
QAction *large(RibbonGroup *group, const QString &area, const QString &name, const QString &text, QMenu *menu = nullptr,
    QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup)
{
    auto *action = new QAction(picture(area, name), text, group);
    group->addAction(action, Qt::ToolButtonTextUnderIcon, menu, mode, QString());
    return action;
}

QAction *small(RibbonGroup *group, const QString &name, const QString &text)
{
    auto *action = new QAction(picture(QStringLiteral("home"), name), text, group);
    group->addAction(action, Qt::ToolButtonIconOnly, nullptr, QToolButton::MenuButtonPopup, QString());
    return action;
}

// The pointers are null until build() has run and refer to parts of the window, so they are valid
// only while this object lives and are not deleted through it.
struct Demo
{
    RibbonMainWindow window;
    RibbonBar *bar = nullptr;
    QAction *milestone = nullptr;
    RibbonGroup *taskGroup = nullptr;
};

// Fills the window before it is shown; each test calls it on its own Demo, then shows the window,
// waits for it to be exposed and grabs it. Actions and menus created here get the window or one of
// its groups as parent, so they are deleted with it.
void build(Demo &d)
{
    d.window.resize(1600, 540);
    RibbonBar *bar = d.bar = d.window.ribbonBar();
    RibbonQuickAccessBar *qab = bar->quickAccessBar();
    for (const char *name : { "undo.png", "redo.png", "save.png" }) {
        auto *a = new QAction(
            picture(QStringLiteral("topbar"), QString::fromLatin1(name)), QString::fromLatin1(name), &d.window);
        qab->addAction(a);
        qab->setActionVisible(a, true);
    }
    bar->showQuickAccessBar(true);
    bar->addSystemButton(QStringLiteral("&File"));

    RibbonPage *home = bar->addPage(QStringLiteral("Home"));
    RibbonPage *report = bar->addPage(QStringLiteral("Report"));
    report->addGroup(QIcon(), QStringLiteral("Zoom"));
    bar->addPage(QStringLiteral("View"))->addGroup(QIcon(), QStringLiteral("Gantt"));
    bar->addPage(QStringLiteral("Help"))->addGroup(QIcon(), QStringLiteral("Help"));
    // The page is taken out of the middle, with a group already on it and two pages added after
    // it. Home, View and Help remain, and the pointer is not used again.
    bar->removePage(report);

    RibbonGroup *gantt = home->addGroup(picture("home", "Gantt-Chart.png"), QStringLiteral("Gantt"));
    gantt->setControlsCentering(true);
    auto *viewMenu = new QMenu(gantt);
    viewMenu->addAction(QStringLiteral("Gantt Chart"));
    large(gantt, "home", "Gantt-Chart.png", QStringLiteral("Gantt Chart"), viewMenu);

    RibbonGroup *clip = home->addGroup(picture("home", "1_cut.png"), QStringLiteral("Clip"));
    clip->setControlsGrouping(true);
    small(clip, "1_copy.png", QStringLiteral("Copy"));
    small(clip, "1_paste.png", QStringLiteral("Patse"));
    clip->addSeparator();
    small(clip, "1_cut.png", QStringLiteral("Cut"));

    RibbonGroup *font = home->addGroup(QIcon(), QStringLiteral("Format Font"));
    font->setControlsCentering(true);
    auto *row1 = new QWidget;
    auto *l1 = new QHBoxLayout(row1);
    l1->setContentsMargins(10, 5, 10, 5);
    auto *family = new QComboBox;
    family->addItem(QStringLiteral("Liberation Sans"));
    family->setFixedWidth(130);
    auto *size = new QComboBox;
    size->addItem(QStringLiteral("10"));
    size->setFixedWidth(50);
    l1->addWidget(family);
    l1->addSpacing(11);
    l1->addWidget(size);
    font->addWidget(row1);
    auto *row2 = new QWidget;
    auto *l2 = new QHBoxLayout(row2);
    l2->setContentsMargins(10, 5, 10, 0);
    l2->setSpacing(9);
    for (const char *name :
        { "1_textBold.png", "1_textItalic.png", "1_textUnderline.png", "fillcolor.png", "fontcolor.png" }) {
        auto *b = new RibbonButton;
        b->setIcon(picture(QStringLiteral("home"), QString::fromLatin1(name)));
        l2->addWidget(b);
    }
    font->addWidget(row2);

    RibbonGroup *task = d.taskGroup = home->addGroup(picture("home", "Add-Task.png"), QStringLiteral("Task"));
    task->setControlsCentering(true);
    task->addSpacing(3);
    large(task, "home", "Add-Task.png", QStringLiteral("Add Task"));
    large(task, "project", "Add-SubTask.png", QStringLiteral("Add Sub Task"));
    auto *baseline = new QMenu(task);
    baseline->addAction(QStringLiteral("Set Baseline"));
    // InstantPopup opens the menu from a click anywhere on the button. The default
    // MenuButtonPopup, as on Gantt Chart, keeps a separate arrow for the menu beside the command.
    large(task, "project", "SetBaseline.png", QStringLiteral("Set Baseline"), baseline, QToolButton::InstantPopup);
    d.milestone = large(task, "home", "Milestone.png", QStringLiteral("Milestone"));
    d.milestone->setCheckable(true);
    // Checked from the start so that lightTheme() can look for the pressed fill;
    // disabledCommandIsFaded() unchecks it first.
    d.milestone->setChecked(true);

    RibbonGroup *general = home->addGroup(QIcon(), QStringLiteral("General"));
    general->setControlsCentering(true);
    auto *progress = new QMenu(general);
    progress->addAction(QStringLiteral("50"));
    large(general, "home", "3_progress.png", QStringLiteral("Progress"), progress, QToolButton::InstantPopup);
    large(general, "home", "Outdent-Task.png", QStringLiteral("Outdent Task"));
    large(general, "home", "Indent-Task.png", QStringLiteral("Indent Task"));
    large(general, "home", "Split-Task.png", QStringLiteral("Split Task"));
    large(general, "home", "Link.png", QStringLiteral("Link"));
    large(general, "home", "UnLink.png", QStringLiteral("Unlink"));

    RibbonGroup *themes = home->addGroup(QIcon(), QStringLiteral("Themes"));
    auto *themeGroup = RibbonGalleryGroup::createGalleryGroup(&d.window);
    // The gallery below is 318 by 74, so three cells of 100 by 72 fit in one visible row, with 18
    // pixels of width to spare. The other five themes are reached by scrolling or through the
    // popup.
    themeGroup->setSize(QSize(100, 72));
    for (int i = 0; i < 8; ++i) {
        // Index 0 takes the default picture, and 1 to 7 give "Theme1.png" to "Theme7.png". Scaling
        // keeps the proportions, so a square picture becomes 60 by 60 and still fits its cell.
        const QString name = i == 0 ? QStringLiteral("Default-theme.png") : QStringLiteral("Theme%1.png").arg(i);
        const QPixmap pm = QPixmap(QStringLiteral(":/view/image32/view/") + name)
                               .scaled(80, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        themeGroup->addItem(QString(), pm);
    }
    auto *gallery = new RibbonGallery;
    gallery->setMinimumSize(318, 74);
    gallery->setMaximumSize(318, 74);
    gallery->setGalleryGroup(themeGroup);
    // The group has to be set first: without items every index is out of range, and such an index
    // leaves nothing checked.
    gallery->setCheckedIndex(0);
    gallery->setPopupMenu(OfficePopupMenu::createPopupMenu(&d.window));
    themes->addWidget(gallery);

    RibbonGroup *tools = home->addGroup(picture("home", "spelling.png"), QStringLiteral("Tools"));
    tools->setControlsGrouping(true);
    small(tools, "find.png", QStringLiteral("Find"));
    tools->addSeparator();
    small(tools, "spelling.png", QStringLiteral("Spelling Check"));

    bar->addAction(picture(QStringLiteral("topbar"), QStringLiteral("minimize.png")),
        QStringLiteral("Minimize the Ribbon"), Qt::ToolButtonIconOnly);
    QMenu *options
        = bar->addMenu(QStringLiteral("Options"), picture(QStringLiteral("topbar"), QStringLiteral("option.png")));
    options->addAction(QStringLiteral("White"));

    auto *grid = new QTableWidget(12, 4);
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Name"), QStringLiteral("Start"), QStringLiteral("Finish"), QStringLiteral("Progress") });
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Plan the work")));
    d.window.setCentralWidget(grid);
}

// Starts from the program's folder, not the current directory, so the pictures land in the same
// place however the test is started. mkpath() also succeeds when the folder exists; if it cannot
// be made, the caller's save() fails and its QVERIFY reports that.
QString outputPath(const QString &name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/output");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Compares red, green and blue separately, with the limit included and alpha ignored. With the
// tolerance of 12 and a channel of 200, 188 and 212 match but 213 does not.
bool nearColor(QRgb a, const QColor &b, int tolerance = 12)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// How many pixels of a rectangle differ from its first pixel: a blank area gives 0.
int inkIn(const QImage &img, const QRect &r)
{
    // The first pixel stands for the background, so the rectangle must lie wholly inside the image
    // with its top left corner on plain fill. The comparison is exact, so smoothed edges count as
    // ink too.
    const QRgb back = img.pixel(r.topLeft());
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ink += img.pixel(x, y) != back ? 1 : 0;
    }
    return ink;
}

} // namespace

// Each slot builds a window of its own, but the application style and the dark flag are shared, so
// a slot that changes them has to put them back. Widget positions are used directly as image
// pixels, which holds while the device pixel ratio is 1.
class TestRibbonRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initPictures();
        // QApplication takes ownership of the style. darkAndMinimized() later casts it to
        // OfficeStyle, so the style set here must derive from that class.
        QApplication::setStyle(new RibbonStyle);
    }

    void lightTheme()
    {
        Demo d;
        build(d);
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        const QImage img = d.window.grab().toImage();
        QVERIFY(img.save(outputPath(QStringLiteral("ribbonkit-demo.png"))));

        const OfficeStyle::Colors c = OfficeStyle::colors();
        RibbonSystemButton *file = d.bar->systemButton();
        const QPoint fileCorner = file->mapTo(&d.window, QPoint(3, 3));
        QVERIFY(nearColor(img.pixel(fileCorner), c.accent));
        // The shown page is painted in the page colour below the tab row.
        RibbonPage *home = d.bar->currentPage();
        const QPoint pageSpot = home->mapTo(&d.window, QPoint(home->width() - 5, home->height() / 2));
        QVERIFY(nearColor(img.pixel(pageSpot), c.page));
        // Buttons show their pictures: the checked Milestone button has its diamond and pressed fill.
        RibbonButton *milestone = d.taskGroup->buttonForAction(d.milestone);
        // The picture is expected centred and 3 pixels from the top: a button 62 wide would give x
        // = 15. More than 100 of the 1024 pixels must differ from the corner one.
        const QRect icon(milestone->mapTo(&d.window, QPoint((milestone->width() - 32) / 2, 3)), QSize(32, 32));
        QVERIFY2(inkIn(img, icon) > 100, "no picture drawn on the Milestone button");
        QVERIFY(nearColor(img.pixel(milestone->mapTo(&d.window, QPoint(3, milestone->height() - 4))), c.pressed));
        // The group captions are drawn.
        const QRect caption(
            d.taskGroup->mapTo(&d.window, QPoint(0, d.taskGroup->height() - 18)), QSize(d.taskGroup->width() - 2, 16));
        // The strip starts 18 pixels above the group's bottom and is 16 high. The last two rows
        // and columns are thus left out, and a line drawn there is not taken for text.
        QVERIFY(inkIn(img, caption) > 20);
    }

    // A command that cannot act never looks as if it could: its picture, grey or black line
    // work included, is drawn far lighter than when it can.
    void disabledCommandIsFaded()
    {
        Demo d;
        build(d);
        // Unchecked, the button has no pressed fill behind its picture that could alter the grey
        // values measured below.
        d.milestone->setChecked(false);
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        RibbonButton *milestone = d.taskGroup->buttonForAction(d.milestone);
        // These are the button's own coordinates, not the window's, because the button alone is
        // grabbed.
        const QRect icon((milestone->width() - 32) / 2, 3, 32, 32);
        // Grabs the button afresh on each call, so the second call sees the disabled state. The
        // result is the lowest grey value in the picture's area: dark line work gives a low
        // number, a plain white area 255.
        const auto darkest = [&] {
            const QImage img = milestone->grab().toImage();
            int least = 255;
            for (int y = icon.top(); y <= icon.bottom(); ++y)
                for (int x = icon.left(); x <= icon.right(); ++x)
                    least = qMin(least, qGray(img.pixel(x, y)));
            return least;
        };
        const int enabled = darkest();
        d.milestone->setEnabled(false);
        const int disabled = darkest();
        // The two limits lie far apart: enabled, the darkest pixel must be at most 95, and
        // disabled at least 177.
        QVERIFY2(enabled < 0x60, qPrintable(QString::number(enabled)));
        QVERIFY2(disabled > 0xb0, qPrintable(QString::number(disabled)));
    }

    void backstage()
    {
        Demo d;
        build(d);
        auto *view = new RibbonBackstageView(d.bar);
        d.bar->systemButton()->setBackstage(view);
        for (const char *title : { "Open", "New", "Save", "Save As", "Print", "Export", "Close", "Options", "Exit" }) {
            auto *page = new RibbonBackstagePage;
            page->setWindowTitle(QString::fromLatin1(title));
            auto *layout = new QVBoxLayout(page);
            auto *label = new QLabel(QString::fromLatin1(title));
            QFont f = label->font();
            f.setPointSizeF(13.5);
            f.setBold(true);
            label->setFont(f);
            layout->addWidget(label);
            layout->addStretch(1);
            view->addPage(page);
        }
        // Positions follow the order of the titles, so 2 to 6 are Save, Save As, Print, Export and
        // Close, while Open, New, Options and Exit stay enabled.
        for (int i = 2; i <= 6; ++i)
            view->actions().at(i)->setEnabled(false);
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        QTest::mouseClick(d.bar->systemButton(), Qt::LeftButton);
        QVERIFY(view->isVisible());
        // grab() draws the window with its child widgets, so the view shows in this picture only
        // if it lies inside the window and is not a top-level window of its own.
        const QImage img = d.window.grab().toImage();
        QVERIFY(img.save(outputPath(QStringLiteral("ribbonkit-demo-backstage.png"))));
        QVERIFY(nearColor(img.pixel(5, img.height() - 5), OfficeStyle::colors().accent));
        QVERIFY(nearColor(img.pixel(img.width() - 5, img.height() - 5), Qt::white));
    }

    void darkAndMinimized()
    {
        Demo d;
        build(d);
        // The static flag and the style's own theme are separate settings, and both are switched
        // before the window is first shown.
        OfficeStyle::s_isOffice2013Dark = true;
        qobject_cast<OfficeStyle *>(QApplication::style())->setTheme(OfficeStyle::Office2013Dark);
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        const QImage dark = d.window.grab().toImage();
        QVERIFY(dark.save(outputPath(QStringLiteral("ribbonkit-demo-dark.png"))));
        const QPoint pageSpot = d.bar->currentPage()->mapTo(&d.window, QPoint(d.bar->currentPage()->width() - 5, 40));
        QVERIFY(nearColor(dark.pixel(pageSpot), OfficeStyle::colorsFor(OfficeStyle::Office2013Dark, true).page));
        // Both settings outlive this window, so both are put back. The minimized picture below is
        // therefore taken in the light theme.
        OfficeStyle::s_isOffice2013Dark = false;
        qobject_cast<OfficeStyle *>(QApplication::style())->setTheme(OfficeStyle::Office2013White);

        // The new layout may arrive through later events, so the check after this uses
        // QTRY_VERIFY, which keeps events running while it waits. A plain check or an earlier grab
        // could still see the old position.
        d.bar->setMinimized(true);
        // The window gives the freed height to its view.
        QTRY_VERIFY(d.window.centralWidget()->y() < 80);
        const QImage minimized = d.window.grab().toImage();
        QVERIFY(minimized.save(outputPath(QStringLiteral("ribbonkit-demo-minimized.png"))));
        QVERIFY(d.bar->height() < 80);
    }
};

// Runs initTestCase() first and then the slots in the order they are declared, all under one
// QApplication.
QTEST_MAIN(TestRibbonRender)
#include "tst_ribbonrender.moc"
