/*
 * Draws the tab row itself and arranges the rest as child widgets: the system button, the
 * right-hand buttons, the current page and the quick access bar. Changes to pages, current index
 * or minimizing end in relayout(), which recomputes the tab rectangles, places the children and
 * fixes the height. Painting and hit testing use those stored rectangles, so m_tabRects must stay
 * parallel to m_pages. An event filter on the whole application supplies what the bar's own
 * handlers don't receive: Alt, Ctrl+F1 and clicks elsewhere in the window.
 */
#include "ribbonkit/ribbonbar.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

namespace Ribbon {

namespace {
    const int kQuickAccessHeight = 26;
    const int kTabRowHeight = 27;
    const int kTabPadding = 12;

    // The cast gives null for objects that are not widgets, and these count as outside.
    bool isInside(QObject *object, const QWidget *ancestor)
    {
        auto *w = qobject_cast<QWidget *>(object);
        return w && (w == ancestor || ancestor->isAncestorOf(w));
    }
} // namespace

RibbonBar::RibbonBar(QWidget *parent)
    : QWidget(parent)
    , m_quickAccessBar(new RibbonQuickAccessBar(this))
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, move events would arrive just while a button is held, and the tab under
    // the pointer could not be highlighted.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_quickAccessBar->hide();
    // Key presses go to the widget with the focus, which is usually not the bar, so the filter
    // sits on the application.
    qApp->installEventFilter(this);
    relayout();
}

RibbonBar::~RibbonBar() { qApp->removeEventFilter(this); }

RibbonPage *RibbonBar::addPage(const QString &title) { return insertPage(m_pages.size(), title); }

RibbonPage *RibbonBar::insertPage(int index, const QString &title)
{
    auto *page = new RibbonPage(title, this);
    page->hide();
    // Indexes out of range are clamped: with two pages, -1 inserts at the front and 9 appends.
    index = qBound(0, index, m_pages.size());
    m_pages.insert(index, page);
    page->attach(this);
    // A title sets the width of its tab and may carry the mnemonic, so both are rebuilt.
    connect(page, &RibbonPage::titleChanged, this, [this]() {
        relayout();
        updateMnemonics();
    });
    // The first page becomes current. Otherwise the same page stays current: with page 1 current,
    // an insert at 0 moves the index to 2. No currentPageChanged is emitted for either.
    if (m_current < 0)
        m_current = 0;
    else if (index <= m_current)
        ++m_current;
    relayout();
    updateMnemonics();
    return page;
}

RibbonPage *RibbonBar::addPage(RibbonPage *page)
{
    if (!page || m_pages.contains(page))
        return page;
    page->setParent(this);
    page->hide();
    m_pages.append(page);
    page->attach(this);
    if (m_current < 0)
        m_current = 0;
    relayout();
    updateMnemonics();
    return page;
}

// An unknown page gives index -1, which the overload ignores.
void RibbonBar::removePage(RibbonPage *page) { removePage(m_pages.indexOf(page)); }

// Takes the page out of the bar without deleting it, then corrects the current index and rebuilds
// the tabs and shortcuts.
void RibbonBar::removePage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    RibbonPage *page = m_pages.takeAt(index);
    page->detach();
    disconnect(page, &RibbonPage::titleChanged, this, nullptr);
    const int old = m_current;
    if (m_pages.isEmpty())
        m_current = -1;
    else if (index < m_current || m_current >= m_pages.size())
        m_current = qMax(0, m_current - 1);
    relayout();
    updateMnemonics();
    // The second test covers a removed current page whose index now belongs to another page. The
    // signal is also sent when the index merely shifted.
    if (old != m_current || index == old)
        emit currentPageChanged(m_current);
}

void RibbonBar::setCurrentPageIndex(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_current)
        return;
    // The index is stored and the layout redone before the signal, so slots see the new page in
    // place.
    m_current = index;
    relayout();
    update();
    emit currentPageChanged(index);
}

// An index out of range gives a null rectangle.
QRect RibbonBar::tabRect(int index) const { return m_tabRects.value(index); }

QAction *RibbonBar::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu)
{
    auto *action = new QAction(icon, text, this);
    auto *button = new RibbonButton(this);
    button->setToolButtonStyle(style);
    button->setDefaultAction(action);
    if (menu) {
        button->setMenu(menu);
        // With a menu attached, a click on the button opens the menu at once instead of triggering
        // the action.
        button->setPopupMode(QToolButton::InstantPopup);
    }
    button->show();
    m_rightWidgets.append(button);
    // Adding the action to the bar as well lets a shortcut set on it work in the window.
    QWidget::addAction(action);
    relayout();
    return action;
}

QMenu *RibbonBar::addMenu(const QString &text, const QIcon &icon, bool textVisible, const QString &iconPath)
{
    auto *menu = new QMenu(text, this);
    auto *button = new RibbonButton(this);
    button->setText(text);
    button->setToolTip(QString(text).remove(QLatin1Char('&')));
    button->setIcon(icon);
    // Without an icon the text is shown even if textVisible is false, since the button would
    // otherwise be empty.
    button->setToolButtonStyle(textVisible || icon.isNull() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    if (!iconPath.isEmpty())
        button->setObjectName(iconPath);
    button->show();
    m_rightWidgets.append(button);
    relayout();
    return menu;
}

QWidget *RibbonBar::lastWidget() const { return m_rightWidgets.isEmpty() ? nullptr : m_rightWidgets.last(); }

// Searches the right-hand buttons first, then the groups of every page, shown or not; the first
// match wins.
RibbonButton *RibbonBar::buttonForAction(QAction *action) const
{
    for (QWidget *w : m_rightWidgets) {
        auto *button = qobject_cast<RibbonButton *>(w);
        if (button && button->defaultAction() == action)
            return button;
    }
    for (RibbonPage *page : m_pages) {
        for (RibbonGroup *group : page->groups()) {
            if (RibbonButton *button = group->buttonForAction(action))
                return button;
        }
    }
    return nullptr;
}

RibbonSystemButton *RibbonBar::addSystemButton(const QString &text) { return addSystemButton(QIcon(), text); }

RibbonSystemButton *RibbonBar::addSystemButton(const QIcon &icon, const QString &text)
{
    // The bar has at most one system button. A further call reuses it with the new text, and a
    // null icon leaves the present one.
    if (!m_systemButton) {
        m_systemButton = new RibbonSystemButton(this);
        m_systemButton->show();
    }
    m_systemButton->setText(text);
    if (!icon.isNull())
        m_systemButton->setIcon(icon);
    relayout();
    return m_systemButton;
}

void RibbonBar::showQuickAccessBar(bool show)
{
    m_quickAccessVisible = show;
    relayout();
}

void RibbonBar::setQuickAccessBarPosition(QuickAccessBarPosition position)
{
    if (m_quickAccessPosition == position)
        return;
    m_quickAccessPosition = position;
    relayout();
}

void RibbonBar::setMinimized(bool on)
{
    m_popupPage = false;
    if (m_minimized == on)
        return;
    m_minimized = on;
    // Slots of the signal find the bar already at its new height.
    relayout();
    emit minimizationChanged(on);
}

int RibbonBar::tabRowTop() const
{
    return m_quickAccessVisible && m_quickAccessPosition == QATopPosition ? kQuickAccessHeight : 0;
}

// The constant is a minimum: a font 15 high gives 27, one 20 high gives 30.
int RibbonBar::tabRowHeight() const { return qMax(kTabRowHeight, fontMetrics().height() + 10); }

QSize RibbonBar::sizeHint() const
{
    // This sum has to match the height that relayout() reaches with y, or a parent layout would
    // reserve the wrong space.
    int h = tabRowTop() + tabRowHeight();
    if (pageShown() && currentPage())
        h += currentPage()->sizeHint().height();
    if (m_quickAccessVisible && m_quickAccessPosition == QABottomPosition)
        h += kQuickAccessHeight;
    return QSize(640, h);
}

QSize RibbonBar::minimumSizeHint() const { return QSize(200, sizeHint().height()); }

// Works from top to bottom, with y as the running lower edge: tab row, current page, then a quick
// access bar placed below. It is cheap to repeat, and callers run it after any change that may
// affect a size.
void RibbonBar::relayout()
{
    const int rowTop = tabRowTop();
    const int rowHeight = tabRowHeight();
    int x = 0;
    if (m_systemButton) {
        const QSize s = m_systemButton->sizeHint();
        m_systemButton->setGeometry(0, rowTop, s.width(), rowHeight);
        x = s.width() + 4;
    }
    const QFontMetrics fm(font());
    m_tabRects.clear();
    for (RibbonPage *page : qAsConst(m_pages)) {
        // The ampersand that marks a mnemonic is not counted: a title 40 wide gives a tab of 40 +
        // 2 * 12 = 64.
        const int w = fm.horizontalAdvance(QString(page->title()).remove(QLatin1Char('&'))) + 2 * kTabPadding;
        // With the quick access bar on top and a row height of 27, the tab starts at 26 + 3 = 29
        // and is 24 high, so it ends at 53, where the page begins.
        m_tabRects.append(QRect(x, rowTop + 3, w, rowHeight - 3));
        x += w;
    }
    int right = width() - 4;
    // Runs backwards so that the last added widget stands at the right edge. In a bar 800 wide, a
    // last widget of 30 gets x = 766, and the one before it ends at 764.
    for (int i = m_rightWidgets.size() - 1; i >= 0; --i) {
        QWidget *w = m_rightWidgets.at(i);
        const QSize s = w->sizeHint();
        right -= s.width();
        w->setGeometry(right, rowTop + (rowHeight - s.height()) / 2, s.width(), s.height());
        right -= 2;
    }
    int y = rowTop + rowHeight;
    for (int i = 0; i < m_pages.size(); ++i) {
        RibbonPage *page = m_pages.at(i);
        if (i == m_current && pageShown()) {
            const int h = page->sizeHint().height();
            page->setGeometry(0, y, width(), h);
            page->show();
            y += h;
        } else {
            page->hide();
        }
    }
    if (m_quickAccessVisible) {
        const int qh = kQuickAccessHeight;
        // On top, the bar sits in the space tabRowTop() reserved and takes its hinted width;
        // below, it starts at y and spans the full width.
        const int qy = m_quickAccessPosition == QATopPosition ? 0 : y;
        m_quickAccessBar->setGeometry(m_quickAccessPosition == QATopPosition ? 4 : 0, qy,
            m_quickAccessPosition == QATopPosition ? m_quickAccessBar->sizeHint().width() : width(), qh);
        m_quickAccessBar->setBelowRibbon(m_quickAccessPosition == QABottomPosition);
        m_quickAccessBar->show();
        if (m_quickAccessPosition == QABottomPosition)
            y += qh;
    } else {
        m_quickAccessBar->hide();
    }
    // setFixedHeight() leads to resizeEvent(), which calls relayout() again. As y does not depend
    // on the present height, the second pass finds it equal and the recursion ends.
    if (height() != y)
        setFixedHeight(y);
    updateGeometry();
    update();
}

void RibbonBar::updateMnemonics()
{
    // The shortcuts hold page pointers, so they are all rebuilt whenever the pages change; none
    // outlives the removal of its page.
    qDeleteAll(m_mnemonics);
    m_mnemonics.clear();
    for (RibbonPage *page : qAsConst(m_pages)) {
        // A title such as "&Home" gives Alt+H; one without an ampersand gives an empty sequence
        // and gets no shortcut.
        const QKeySequence key = QKeySequence::mnemonic(page->title());
        if (key.isEmpty())
            continue;
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, page]() {
            // The index is looked up on activation, because insertions and removals shift it.
            setCurrentPageIndex(m_pages.indexOf(page));
            if (m_minimized)
                m_popupPage = true;
            // Needed even after the call above, which returns early when the tab is already
            // current and so would not act on m_popupPage.
            relayout();
        });
        m_mnemonics.append(shortcut);
    }
}

int RibbonBar::tabAt(const QPoint &pos) const
{
    for (int i = 0; i < m_tabRects.size(); ++i) {
        if (m_tabRects.at(i).contains(pos))
            return i;
    }
    return -1;
}

void RibbonBar::mousePressEvent(QMouseEvent *event)
{
    const int tab = tabAt(event->pos());
    if (tab >= 0 && event->button() == Qt::LeftButton) {
        // On a minimized bar, a press on the current tab toggles its popped-up page, while a press
        // on another tab leaves or turns the flag on. It is set before the index changes, because
        // that call already lays out the bar.
        if (m_minimized)
            m_popupPage = !(m_popupPage && tab == m_current);
        setCurrentPageIndex(tab);
        relayout();
        emit ribbonFocus();
        return;
    }
    QWidget::mousePressEvent(event);
}

void RibbonBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (tabAt(event->pos()) >= 0) {
        setMinimized(!m_minimized);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void RibbonBar::mouseMoveEvent(QMouseEvent *event)
{
    const int tab = tabAt(event->pos());
    // Repaints just when the pointer enters another tab or leaves the tabs, not on every move.
    if (tab != m_hoverTab) {
        m_hoverTab = tab;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void RibbonBar::leaveEvent(QEvent *event)
{
    m_hoverTab = -1;
    update();
    QWidget::leaveEvent(event);
}

void RibbonBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool RibbonBar::event(QEvent *event)
{
    // A button of the tab row changed its size (the File button follows the theme).
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    // Tab widths and the row height are measured from the font, so a new font needs a new layout.
    if (event->type() == QEvent::FontChange) {
        for (RibbonPage *page : qAsConst(m_pages)) {
            for (RibbonGroup *group : page->groups())
                group->updateGeometry();
        }
        relayout();
    }
    return QWidget::event(event);
}

// Passes the state to the system button, the groups of all pages and the right-hand buttons. The
// tabs need no call, because paintEvent() reads m_accessKeys for them.
void RibbonBar::setShowAccessKeys(bool on)
{
    if (m_accessKeys == on)
        return;
    m_accessKeys = on;
    if (m_systemButton)
        m_systemButton->setShowAccessKeys(on);
    for (RibbonPage *page : qAsConst(m_pages)) {
        for (RibbonGroup *group : page->groups())
            group->setShowAccessKeys(on);
    }
    for (QWidget *w : qAsConst(m_rightWidgets)) {
        if (auto *button = qobject_cast<RibbonButton *>(w))
            button->setShowAccessKeys(on);
    }
    update();
}

bool RibbonBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The filter sees every event of the application, so the unwanted types are dropped before any
    // other work.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease && type != QEvent::WindowDeactivate)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !w->isWidgetType())
        return false;
    if (type == QEvent::WindowDeactivate) {
        // When the user leaves with Alt+Tab, the release of Alt goes to another window, so the
        // keys are hidden here.
        if (w == window())
            setShowAccessKeys(false);
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // Presses in other top-level windows, such as an open drop-down menu, don't close the
        // page.
        if (m_popupPage && w->window() == window() && !isInside(w, this)) {
            m_popupPage = false;
            relayout();
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        // Releases on the bar itself are left out, since a press on a tab has already emitted
        // ribbonFocus().
        if (isInside(w, this) && w != this) {
            if (m_popupPage && qobject_cast<QAbstractButton *>(w)) {
                m_popupPage = false;
                // The filter runs before the button handles its release. Hiding the page now could
                // lose the click, so the layout waits until the event loop runs again;
                // ribbonFocus() is queued for the same reason.
                QMetaObject::invokeMethod(
                    this, [this]() { relayout(); }, Qt::QueuedConnection);
            }
            QMetaObject::invokeMethod(this, &RibbonBar::ribbonFocus, Qt::QueuedConnection);
        }
        return false;
    }
    if (w->window() != window() || !isVisible())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyPress) {
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
            setShowAccessKeys(true);
            return false;
        }
        // Another key pressed while Alt is held means a shortcut, so the key hints go away.
        setShowAccessKeys(false);
        // Reaches here only when no action of the window claims Ctrl+F1 as its shortcut.
        if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            setMinimized(!m_minimized);
            // This is the one event the filter consumes; the focused widget doesn't receive the
            // key press.
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Alt)
        setShowAccessKeys(false);
    return false;
}

void RibbonBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p.fillRect(rect(), c.bar);
    const int rowBottom = tabRowTop() + tabRowHeight();
    // Relies on the enum order, in which the three Office 2013 themes come last.
    const bool modern = OfficeStyle::currentTheme() >= OfficeStyle::Office2013White;
    const int mnemonic = m_accessKeys ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    for (int i = 0; i < m_tabRects.size(); ++i) {
        const QRect r = m_tabRects.at(i);
        const bool current = i == m_current && pageShown();
        if (current) {
            // The fill reaches one pixel below the tab, so no gap shows between the current tab
            // and its page.
            p.fillRect(r.adjusted(0, 0, 0, 1), c.page);
            p.setPen(c.border);
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topRight(), r.bottomRight());
        } else if (i == m_hoverTab) {
            p.fillRect(r.adjusted(1, 1, -1, 0), c.hover);
        }
        QColor textColor = c.text;
        // The selected tab takes the accent colour even when its page is not shown. The dark look
        // is excluded and keeps its light text colour.
        if ((current || i == m_current) && modern && !OfficeStyle::s_isOffice2013Dark)
            textColor = c.accent;
        p.setPen(textColor);
        p.drawText(r, Qt::AlignCenter | mnemonic, m_pages.at(i)->title());
    }
    // With no page below, a line closes the tab row at its bottom edge.
    if (!pageShown() || !currentPage()) {
        p.setPen(c.border);
        p.drawLine(0, rowBottom - 1, width(), rowBottom - 1);
    }
}

} // namespace Ribbon
