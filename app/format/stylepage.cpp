/*
 * Builds the two-tab format pane and keeps its tab bar, panel sizes and contents in step with the
 * pane's width and the current document. Construction creates the panels once and hands them the
 * host. After that, a tab change rebuilds the tab bar's style sheet, a resize refits the titles
 * and the panel in the visible scroll area, and updateStylePage() pushes the active task into the
 * text panel and refreshes the theme panel.
 */
#include "format/stylepage.h"

#include "format/formathost.h"
#include "format/shapewidget.h"
#include "format/textwidget.h"
#include "format/themewidget.h"
#include "widgets/kitbridge.h"
#include "widgets/scrollarea.h"
#include "widgets/stylesheets.h"

#include "document/tldocument.h"
#include "model/tltaskcollection.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabBar>

StylePage::StylePage(QWidget *parent)
    : QTabWidget(parent)
    , m_mainWindow(FormatHost::of(parent))
{
    // Without a host every panel pointer stays null, which is why setMainWindow(), resizeEvent()
    // and updateStylePage() test those pointers before using them.
    if (!m_mainWindow)
        return;
    StyleSheets::initResources();
    setUsesScrollButtons(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    init();
    createStyleTabPage();
    updateStyleSheet();
}

StylePage::~StylePage() = default;

void StylePage::init()
{
    tabBar()->setFont(QApplication::font());
    tabBar()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        QStringLiteral("QTabWidget{border: none; background: #F2F2F2;}QPushButton{color: #000000; border: none; "
                       "background: #E1E1E1; border-radius: 3px;}QPushButton::menu-indicator{image: none; width: 0px;}"
                       "QPushButton:hover{background: #EAEAEA;}QPushButton:!enabled{color: #848484;}.QToolButton { "
                       "background-color: transparent; border: none; }.QToolButton::menu-indicator {image: none;}"
                       "QSpinBox{padding-left: 5px; border: 1px solid #DCDEE2; border-radius: 4px;}QSpinBox:hover{"
                       "border: 1px solid #57A3F3; border-radius: 4px;}QSpinBox:!enabled{background-color: #EEEEEE;}"
                       "QSpinBox::up-button{width:15px; border-top-right-radius: 4px; image: url(")
        + KitBridge::picturePath(QStringLiteral("button"), QStringLiteral("up.png"))
        + QStringLiteral(");}QSpinBox::down-button{width:15px; border-bottom-right-radius: 4px; image: url(")
        + KitBridge::picturePath(QStringLiteral("button"), QStringLiteral("down.png"))
        + QStringLiteral(");}QSpinBox::up-button:hover,QSpinBox::down-button:hover{background-color: #E5E5E5;}"
                         "QSpinBox::up-button:pressed,QSpinBox::down-button:pressed{background-color: #C4C4C4;}"));
}

void StylePage::createStyleTabPage()
{
    m_shapeWidget = new ShapeWidget(this, m_mainWindow);
    auto *shapeArea = new ScrollArea(this);
    shapeArea->setWidget(m_shapeWidget);
    // This area is never passed to addTab(). As a direct child of the page it would appear on top
    // of the tabs once the page is shown, so it has to be hidden explicitly.
    shapeArea->hide();

    m_textWidget = new TextWidget;
    m_textWidget->setmainWindow(m_mainWindow);
    auto *textArea = new ScrollArea(this);
    textArea->setWidget(m_textWidget);

    m_themeWidget = new ThemeWidget(this);
    m_themeWidget->setMainWindow(m_mainWindow);
    auto *themeArea = new ScrollArea(this);
    themeArea->setWidget(m_themeWidget);

    addTab(textArea, tr("Text"));
    addTab(themeArea, tr("Theme"));
    setCurrentIndex(0);
    // The change signal is connected only after this, so adding the tabs and selecting the first
    // one does not run tabChanged(); the sheet is set directly instead.
    updateStyleSheet();
    connect(this, &QTabWidget::currentChanged, this, &StylePage::tabChanged);
}

void StylePage::setMainWindow(FormatHost *mainWindow)
{
    m_mainWindow = mainWindow;
    if (m_themeWidget)
        m_themeWidget->setMainWindow(mainWindow);
}

void StylePage::tabChanged(int) { updateStyleSheet(); }

void StylePage::updateStyleSheet()
{
    tabBar()->setFixedHeight(32);
    // The sheet is built whole and replaces the previous one, so rules for the formerly selected
    // tab do not pile up. %1 becomes 32, the same as the fixed bar height, and %2 becomes 150.
    QString sheet = QStringLiteral("QTabBar::tab{height: %1px; border:none;}QTabBar::tab{width: %2px; border:none;}"
                                   "QTabBar::tab:!selected{background: #DDDDDD;}QTabBar QToolButton::left-arrow{"
                                   "background-color: transparent;}QTabBar::tab:!selected:hover{background: #B4B4B4;}"
                                   "QTabBar::tab:selected{background: transparent; font-weight: bold; border-radius: "
                                   "0px;}QTabBar::tab:hover{background: transparent;}")
                        .arg(32)
                        .arg(150);
    if (currentIndex() == 0)
        sheet += QStringLiteral("QTabBar::tab:last{border-bottom-left-radius: 0px; border-bottom-right-radius: 0px;}");
    else if (currentIndex() == 1)
        sheet += QStringLiteral("QTabBar::tab:first{border-bottom-left-radius: 0px; border-bottom-right-radius: 5px;}"
                                "QTabBar::tab:last{border-bottom-left-radius: 5px; border-bottom-right-radius: 0px;}");
    tabBar()->setStyleSheet(sheet);
}

void StylePage::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    if (!m_textWidget)
        return;
    tabBar()->setMinimumWidth(width());
    // Titles are cut from the full text each time, not from the current tab text, so a shortened
    // title grows back when the pane widens. A 300 pixel pane gives 300 / 3 - 5 = 95 pixels per
    // title. The selected tab is measured in bold because the sheet draws it bold.
    const QStringList titles = { tr("Text"), tr("Theme") };
    for (int i = 0; i < count() && i < titles.size(); ++i) {
        QFont font = QApplication::font();
        font.setBold(i == currentIndex());
        setTabText(i, QFontMetrics(font).elidedText(titles.at(i), Qt::ElideRight, width() / 3 - 5));
    }
    auto *area = qobject_cast<QScrollArea *>(currentWidget());
    if (!area || !area->widget())
        return;
    QWidget *inner = area->widget();
    // The panel keeps its preferred height, and the scroll bar's width is given up only when that
    // height does not fit. With a pane 500 high and a bar of 32, a panel of 600 exceeds 468, so a
    // 300 wide pane with a 15 pixel scroll bar leaves 285.
    int w = width();
    const int h = inner->sizeHint().height();
    if (h > height() - tabBar()->height())
        w -= area->verticalScrollBar()->width();
    inner->resize(w, h);
}

void StylePage::updateStylePage()
{
    if (!m_mainWindow)
        return;
    TLDocument *doc = m_mainWindow->currentDocument();
    if (!doc) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    if (m_textWidget) {
        // The order matters: this applies the stored flags, then the next call overrides them when
        // there is an active task and ends with the inside label selected.
        m_textWidget->updateTextPage(m_textWidget->getITextFlag(), m_textWidget->getBeTextFlag());
        m_textWidget->updateTextPageInfoPage(doc->m_taskCollection ? doc->m_taskCollection->activeTask : nullptr);
    }
    if (m_themeWidget)
        m_themeWidget->UpdateThemeUIState();
}
