/*
 * Builds the dock at the right edge of the main window, a column of buttons beside a stack of four
 * pages, and slides it between its open width and a narrow folded strip. A click on a page button
 * makes sure the page exists, shows it and unfolds the dock if needed. Folding and unfolding each
 * run their own animation on one width bound, while dockWidthValueChanged drags the other bound
 * along. When an animation finishes, changeThemeDockWidth sets the resting bounds and raises
 * m_dockIdle again; until then clicks and fold requests are dropped.
 */
#include "shell/mainwindow.h"

#include "format/stylepage.h"

#include "shell/splashscreen.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/linkpage.h"
#include "panels/projectpage.h"
#include "panels/taskpage.h"

#include "format/unitutil.h"

#include <QButtonGroup>
#include <QDockWidget>
#include <QEasingCurve>
#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {
const int OpenWidth = 318;
const int FoldedWidth = 35;

QString dockPicture(const QString &name)
{
    // A scale within 0.1 of 1.0 counts as unscaled: 1.05 takes the image32 folder, 1.25 the other
    // one.
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return (native ? QStringLiteral(":/dock/image32/dock/") : QStringLiteral(":/dock/image/dock/")) + name;
}
} // namespace

void MainWindow::createDockWidget()
{
    m_dockWidget = new QDockWidget(this);
    m_dockWidget->setMinimumWidth(OpenWidth);
    m_dockWidget->setFeatures(QDockWidget::DockWidgetClosable);
    // An empty widget of no height replaces the title bar Qt would otherwise draw.
    auto *noTitle = new QWidget;
    noTitle->setFixedHeight(0);
    m_dockWidget->setTitleBarWidget(noTitle);

    m_minWidthAnimation = new QPropertyAnimation(m_dockWidget, "minimumWidth", this);
    m_maxWidthAnimation = new QPropertyAnimation(m_dockWidget, "maximumWidth", this);
    for (QPropertyAnimation *animation : { m_minWidthAnimation, m_maxWidthAnimation }) {
        connect(animation, &QPropertyAnimation::valueChanged, this, &MainWindow::dockWidthValueChanged);
        connect(animation, &QPropertyAnimation::finished, this, &MainWindow::changeThemeDockWidth);
    }

    auto *container = new QWidget;
    m_dockStack = new QStackedWidget(container);
    m_dockStack->setMinimumWidth(286);
    m_dockStack->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *frame = new QFrame;
    createDockButtons(frame);
    createWidgetGroup();
    SplashScreen::updateProgress();

    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame);
    layout->addWidget(m_dockStack);
    m_dockWidget->setWidget(container);
    addDockWidget(Qt::RightDockWidgetArea, m_dockWidget);
}

void MainWindow::createWidgetGroup()
{
    // The Task page shows first; the Project, Link and Style pages are built when first
    // chosen, which spares every start their widgets and style sheets.
    for (int index = 0; index < 4; ++index) {
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setStyleSheet(QStringLiteral("QScrollArea{background: #ffffff}"));
        // The empty areas reserve the stack's indexes, so button i, stack index i and case i of
        // ensureDockPage mean the same page whatever order the pages are built in.
        m_dockStack->addWidget(area);
        SplashScreen::updateProgress();
    }
    ensureDockPage(0);
}

void MainWindow::ensureDockPage(int index)
{
    auto *area = m_dockStack ? qobject_cast<QScrollArea *>(m_dockStack->widget(index)) : nullptr;
    // An index outside the stack gives no area, and an area that already has its page is left
    // alone, so this may be called before every page change.
    if (!area || area->widget())
        return;
    // The pages find the window as their host through their first parent.
    QWidget *page = nullptr;
    switch (index) {
    case 0:
        page = m_taskPage = new TaskPage(this);
        break;
    case 1:
        page = m_projectPage = new ProjectPage(this);
        break;
    case 2:
        page = m_linkPage = new LinkPage(this);
        break;
    case 3:
        m_stylePage = new StylePage(this);
        m_stylePage->setMainWindow(this);
        page = m_stylePage;
        break;
    default:
        return;
    }
    // The scroll area takes ownership here and the page gets a new parent, which is why the window
    // has to be passed to the constructor.
    area->setWidget(page);
}

void MainWindow::createDockButtons(QWidget *frame)
{
    // Marked for translation here and translated by tr() at the tooltip; the order must match the
    // pages in ensureDockPage.
    const char *const names[] = { QT_TR_NOOP("Task"), QT_TR_NOOP("Project"), QT_TR_NOOP("Link"), QT_TR_NOOP("Style") };
    const char *const pictures[] = { "1_task.png", "1_project.png", "1_link.png", "style.png" };

    m_foldButton = new QToolButton;
    m_foldButton->setFixedSize(35, 35);
    m_foldButton->setIconSize(QSize(26, 26));
    m_foldButton->setIcon(QIcon(dockPicture(QStringLiteral("fold.png"))));
    m_foldButton->setAutoRaise(true);
    connect(m_foldButton, &QToolButton::clicked, this, &MainWindow::DockWidgetStatus);

    auto *column = new QFrame;
    column->setFixedWidth(34);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(10);
    columnLayout->addWidget(m_foldButton);
    auto *group = new QButtonGroup(frame);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(column);
        button->setToolTip(tr(names[i]));
        button->setFixedSize(34, 34);
        button->setIconSize(QSize(24, 24));
        button->setIcon(QIcon(dockPicture(QLatin1String(pictures[i]))));
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(i == 0);
        group->addButton(button);
        columnLayout->addWidget(button);
        m_dockButtons.append(button);
        connect(button, &QToolButton::clicked, this, [this, i] { clickedButton(i); });
    }
    columnLayout->addStretch();

    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    line->setMinimumSize(1, 500);
    m_dockLine = line;

    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addStretch();
    layout->addWidget(column);
    layout->addWidget(line);
    layout->addStretch();
}

void MainWindow::startDockAnimation(bool unfold, int duration)
{
    // Unfolding raises the maximum from the strip's width; folding lowers the minimum from the
    // present width.
    QPropertyAnimation *animation = unfold ? m_maxWidthAnimation : m_minWidthAnimation;
    // Only a fold that starts from the open state records the width; folding an already folded
    // dock would otherwise store the strip's 35.
    if (!unfold && !m_dockFolded)
        m_dockOpenWidth = m_dockWidget->width();
    animation->setDuration(duration);
    animation->setStartValue(unfold ? FoldedWidth : m_dockWidget->width());
    animation->setEndValue(unfold ? openWidth() : FoldedWidth);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start();
    // Holds the target state while the animation still runs: the later ticks and
    // changeThemeDockWidth read it to tell which way the dock is going.
    m_dockFolded = !unfold;
    m_dockLine->setVisible(unfold);
    m_foldButton->setIcon(QIcon(dockPicture(unfold ? QStringLiteral("fold.png") : QStringLiteral("unfold.png"))));
}

// A dock folded at 400 opens to 400 again; one folded at 300 opens to 318.
int MainWindow::openWidth() const { return qMax(OpenWidth, m_dockOpenWidth); }

void MainWindow::DockWidgetStatus()
{
    if (!m_dockIdle)
        return;
    if (m_dockFolded) {
        startDockAnimation(true, 500);
        m_dockStack->setCurrentIndex(m_dockStack->currentIndex());
    } else {
        startDockAnimation(false, 500);
    }
}

void MainWindow::clickedButton(int index)
{
    if (!m_ganttView || !m_dockIdle)
        return;
    ensureDockPage(index);
    m_dockStack->setCurrentIndex(index);
    // A dock wider than 318 is open already and only gets its lower bound back; a folded one is 35
    // wide and falls through to the animation.
    if (m_dockWidget->width() > OpenWidth)
        m_dockWidget->setMinimumWidth(OpenWidth);
    else if (m_dockFolded)
        startDockAnimation(true, 500);
    // Callers other than the buttons, such as closeDockWidget, come through here too, so the
    // checks are set from the index.
    for (int i = 0; i < m_dockButtons.size(); ++i)
        m_dockButtons.at(i)->setChecked(i == index);
    updateDockingPages();
}

// Opening goes through clickedButton with the current page, which also unfolds the dock; closing
// folds it to the strip and does not hide it.
void MainWindow::closeDockWidget(bool open)
{
    if (!m_dockIdle)
        return;
    if (open) {
        m_dockWidget->show();
        clickedButton(m_dockStack->currentIndex());
    } else {
        startDockAnimation(false, 500);
    }
}

void MainWindow::dockWidthValueChanged(const QVariant &value)
{
    // The sender tells the direction, so this works only as a slot of the two animations.
    auto *animation = qobject_cast<QPropertyAnimation *>(sender());
    if (!animation)
        return;
    m_dockIdle = false;
    // Counts the ticks before this one: the maximum joins a fold at the third tick, the minimum
    // joins an unfold at the fourth. From then on both bounds are equal and pin the dock to the
    // animated value.
    const int steps = m_dockTicks++;
    const int width = value.toInt();
    if (animation == m_minWidthAnimation) {
        if (steps >= 2)
            m_dockWidget->setMaximumWidth(width);
        // At the last fold tick the stack goes away and the scene update is skipped;
        // updateViewPort follows when the animation finishes.
        if (m_dockFolded && width == FoldedWidth) {
            m_dockStack->hide();
            return;
        }
    } else if (steps >= 3) {
        m_dockStack->show();
        m_dockWidget->setMinimumWidth(width);
    }
    m_treeView->updateSceneWidth();
}

void MainWindow::changeThemeDockWidth()
{
    // Both animations share this counter, so it must start from zero for the next run.
    m_dockTicks = 0;
    if (m_dockFolded) {
        m_dockWidget->setMinimumWidth(FoldedWidth);
        m_dockWidget->setMaximumWidth(FoldedWidth);
    } else {
        // Open as it was built: at least the open width, and as wide as it was before it
        // folded. Held at the open width alone, a page wider than that came back cut at
        // the window's edge, and no splitter could widen it again.
        m_dockWidget->setMinimumWidth(OpenWidth);
        m_dockWidget->setMaximumWidth(QWIDGETSIZE_MAX);
        resizeDocks({ m_dockWidget }, { openWidth() }, Qt::Horizontal);
    }
    m_dockStack->setVisible(!m_dockFolded);
    // Raised only after the final bounds are set, so a new animation starts from a settled width.
    m_dockIdle = true;
    updateViewPort(true);
}
