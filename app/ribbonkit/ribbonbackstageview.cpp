/*
 * Shows a view that covers its whole window, with a column of entry buttons beside a stack of
 * pages. Each page is tied to a QAction and a button through two hashes keyed by the action. The
 * action is the source of an entry's text, enabled state and visibility, and updateEntries()
 * copies these to the buttons whenever an action changes. A click goes through entryClicked(),
 * which switches the page before it triggers the action. open() and close() keep m_open, the
 * covering geometry and the keyboard focus in step.
 */
#include "ribbonkit/ribbonbackstageview.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbackstagepage.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

namespace Ribbon {

namespace {
    const int kColumnWidth = 160;

    // An entry of the left column; the back button is one without text.
    class EntryButton : public QAbstractButton
    {
    public:
        explicit EntryButton(QWidget *parent, bool back = false)
            : QAbstractButton(parent)
            , m_back(back)
        {
            setAttribute(Qt::WA_Hover);
            // Clicking an entry must not take the focus from the view, which needs it to receive
            // Escape.
            setFocusPolicy(Qt::NoFocus);
            setCheckable(!back);
        }
        QSize sizeHint() const override { return QSize(kColumnWidth, m_back ? 54 : 38); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const OfficeStyle::Colors c = OfficeStyle::colors();
            const bool hover = underMouse() && isEnabled();
            // The checked fill wins over the hover fill, so the active entry looks the same under
            // the pointer.
            if (isChecked())
                p.fillRect(rect(), c.accent.darker(125));
            else if (hover)
                p.fillRect(rect(), c.accent.lighter(125));
            QColor text = c.accentText;
            if (!isEnabled())
                text.setAlpha(110);
            if (m_back) {
                // The arrow is drawn around the circle's centre: at the hinted height of 54 that
                // is (28, 27), so the circle with radius 13 spans x from 15 to 41.
                const QPointF m(28, height() / 2.0);
                p.setPen(QPen(text, 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(m, 13, 13);
                p.setPen(QPen(text, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawLine(QPointF(m.x() - 6, m.y()), QPointF(m.x() + 6, m.y()));
                QPainterPath head;
                head.moveTo(m.x() - 1, m.y() - 5);
                head.lineTo(m.x() - 6, m.y());
                head.lineTo(m.x() - 1, m.y() + 5);
                p.drawPath(head);
                return;
            }
            p.setPen(text);
            QFont f = font();
            f.setPointSizeF(f.pointSizeF() * 1.15);
            p.setFont(f);
            p.drawText(
                rect().adjusted(24, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, this->text());
        }

    private:
        bool m_back;
    };
} // namespace

RibbonBackstageView::RibbonBackstageView(QWidget *parent)
    : QWidget(parent)
    , m_column(new QWidget(this))
    , m_entryLayout(new QVBoxLayout(m_column))
    , m_stack(new QStackedWidget(this))
    , m_empty(new QWidget(this))
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    m_column->setFixedWidth(kColumnWidth);
    m_entryLayout->setContentsMargins(0, 0, 0, 0);
    m_entryLayout->setSpacing(0);
    auto *back = new EntryButton(m_column, true);
    back->setToolTip(tr("Back"));
    // This is the view's own close(), which hides the non-virtual QWidget::close() and gives the
    // focus back.
    connect(back, &QAbstractButton::clicked, this, &RibbonBackstageView::close);
    m_entryLayout->addWidget(back);
    m_entryLayout->addSpacing(8);
    // The stretch has to stay the last item of the column, since addPage() inserts entries just
    // before it.
    m_entryLayout->addStretch(1);
    // The blank widget is what the stack shows while no page is active.
    m_stack->addWidget(m_empty);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_column);
    layout->addWidget(m_stack, 1);
    // An explicit hide keeps the view from appearing together with its parent; open() is what
    // shows it.
    hide();
}

QAction *RibbonBackstageView::addPage(RibbonBackstagePage *page)
{
    // A page added twice gets its existing action back. A null page is never in the hash, so the
    // lookup returns null for it.
    if (!page || m_pages.contains(page))
        return pageAction(page);
    auto *action = new QAction(page->windowTitle(), this);
    m_pages.append(page);
    m_pageOfAction.insert(action, page);
    m_stack->addWidget(page);
    auto *entry = new EntryButton(m_column);
    entry->setText(page->windowTitle());
    // With the back button, the spacing and the stretch in place the count is 3, so the first
    // entry goes in at index 2 and the next at 3, which keeps page order.
    m_entryLayout->insertWidget(m_entryLayout->count() - 1, entry);
    m_entries.insert(action, entry);
    connect(entry, &QAbstractButton::clicked, this, [this, action]() { entryClicked(action); });
    // The window title is read just once, above; later changes of the caption have to be made on
    // the action.
    connect(action, &QAction::changed, this, &RibbonBackstageView::updateEntries);
    // The entries are the view's actions, in page order.
    QWidget::addAction(action);
    updateEntries();
    return action;
}

QAction *RibbonBackstageView::pageAction(QWidget *page) const
{
    // The hash runs from action to page, so the reverse lookup is a linear search.
    for (auto it = m_pageOfAction.cbegin(); it != m_pageOfAction.cend(); ++it) {
        if (it.value() == page)
            return it.key();
    }
    return nullptr;
}

void RibbonBackstageView::actionEvent(QActionEvent *event)
{
    QWidget::actionEvent(event);
    updateEntries();
}

void RibbonBackstageView::updateEntries()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QAction *action = it.key();
        QAbstractButton *entry = it.value();
        entry->setEnabled(action->isEnabled());
        entry->setVisible(action->isVisible());
        entry->setText(action->text());
        // The checked state is derived from the active page. This also undoes the toggle that a
        // click on the already active entry causes in a checkable button.
        entry->setChecked(m_pageOfAction.value(action) == m_active);
    }
}

void RibbonBackstageView::setActivePage(QWidget *page)
{
    // A page that was never added is ignored, whereas null is accepted and selects the blank
    // widget.
    if (page && !m_pages.contains(page))
        return;
    m_active = page;
    m_stack->setCurrentWidget(page ? page : m_empty);
    updateEntries();
}

void RibbonBackstageView::entryClicked(QAction *action)
{
    if (!action->isEnabled())
        return;
    // The page is switched first, so slots of triggered() and actionClicked() already see it as
    // the active one.
    setActivePage(m_pageOfAction.value(action));
    action->trigger();
    emit actionClicked(action);
}

// Makes the view a direct child of the top-level window, moves the resize filter to that window
// and fills it. Without a parent there is no window to cover and the geometry is left alone.
void RibbonBackstageView::coverWindow()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // Reparenting hides a widget, so open() calls show() after this method.
    if (window && parentWidget() != window)
        setParent(window);
    if (window != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window;
        if (window)
            window->installEventFilter(this);
    }
    if (window)
        setGeometry(window->rect());
}

void RibbonBackstageView::open()
{
    if (m_open)
        return;
    // Sent before a page is chosen and before the view is visible, so a slot can still add pages
    // or pick the active one.
    emit aboutToShow();
    m_open = true;
    // Given back on leaving: keys typed after a Save As or an Escape go on where they went.
    m_focusBefore = QApplication::focusWidget();
    coverWindow();
    // The first page is just the initial choice; a later opening returns to the page that was
    // active before.
    if (!m_active && !m_pages.isEmpty())
        setActivePage(m_pages.first());
    show();
    raise();
    setFocus();
}

void RibbonBackstageView::close()
{
    if (!m_open)
        return;
    emit aboutToHide();
    m_open = false;
    // The focus is the view's, or nobody's while a dialog of a page's command closes and
    // the window is not active again yet.
    QWidget *now = QApplication::focusWidget();
    // This has to be read before hide(), because hiding a widget that holds the focus moves the
    // focus elsewhere.
    const bool hadFocus = !now || now == this || isAncestorOf(now);
    hide();
    // A widget a page's command hid or replaced (another document's view) is not taken back.
    if (hadFocus && m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->window() == window())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    m_focusBefore.clear();
}

void RibbonBackstageView::closeEvent(QCloseEvent *event)
{
    // Reached through QWidget::close(): leave the same way as our own close.
    close();
    // If the view was already closed, the call above returned at once, so the two ways of closing
    // can't loop.
    event->accept();
}

void RibbonBackstageView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RibbonBackstageView::eventFilter(QObject *watched, QEvent *event)
{
    // While the view is closed the resize is skipped, because coverWindow() sets the geometry
    // again at the next opening.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize && m_open)
        setGeometry(m_watchedWindow->rect());
    return QWidget::eventFilter(watched, event);
}

void RibbonBackstageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p.fillRect(rect(), OfficeStyle::s_isOffice2013Dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(Qt::white));
    p.fillRect(QRect(0, 0, kColumnWidth, height()), c.accent);
}

} // namespace Ribbon
