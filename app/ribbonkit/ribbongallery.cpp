/*
 * Shows the items of a group as a wrapping grid that scrolls vertically, with headings or gaps at
 * separators. The layout places items in content coordinates; painting and hit testing shift those
 * rectangles by the value of the scroll bar, which holds the scroll position even while it is
 * hidden. With a popup menu attached, a column of three buttons (up, down, more) takes the place
 * of the scroll bar. Changes of group, size, border, labels or policy lead to a new layout. Mouse
 * events turn positions into item indexes and report them as signals.
 */
#include "ribbonkit/ribbongallery.h"

#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

namespace Ribbon {

namespace {
    // Taken off the width in both updateLayout() and viewRect(); the two have to agree, or items
    // would be placed under the buttons.
    const int kButtonColumn = 15;
    const int kLabelRow = 21;
    const int kBlankRow = 6;
} // namespace

RibbonGallery::RibbonGallery(QWidget *parent)
    : QWidget(parent)
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    // Signals name the item type without its namespace; queued connections and spies need that name.
    static const int registered = qRegisterMetaType<RibbonGalleryItem *>("RibbonGalleryItem*");
    Q_UNUSED(registered)
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    m_scrollBar->hide();
    // Wheel, buttons and ensureVisible() only set the bar's value; this connection is what makes
    // the new position appear on screen.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this]() { update(); });
}

RibbonGallery::~RibbonGallery() = default;

void RibbonGallery::setGalleryGroup(RibbonGalleryGroup *group)
{
    // Without this, a change in the former group would still reset and lay out the gallery.
    if (m_group)
        disconnect(m_group, nullptr, this, nullptr);
    m_group = group;
    if (group)
        connect(group, &RibbonGalleryGroup::changed, this, &RibbonGallery::groupChanged);
    groupChanged();
}

RibbonGalleryGroup *RibbonGallery::galleryGroup() const { return m_group; }

OfficePopupMenu *RibbonGallery::popupMenu() const { return m_popupMenu; }

// These three are positions in the group, so after a change they could point at different items.
// The layout has to be rebuilt too, since it holds one rectangle per item.
void RibbonGallery::groupChanged()
{
    m_selected = -1;
    m_hovered = -1;
    m_pressed = -1;
    updateLayout();
    updateGeometry();
    update();
}

void RibbonGallery::setScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    m_policy = policy;
    updateLayout();
}

void RibbonGallery::setLabelsVisible(bool on)
{
    // Labels decide the height of a separator that has a caption, 21 or 6, and so move everything
    // below it.
    m_labels = on;
    updateLayout();
}

void RibbonGallery::setBorderVisible(bool on)
{
    m_border = on;
    updateLayout();
}

void RibbonGallery::setPopupMenu(OfficePopupMenu *menu)
{
    m_popupMenu = menu;
    // A menu switches the border on; taking the menu away again does not switch it off.
    m_border = menu != nullptr || m_border;
    updateLayout();
}

int RibbonGallery::itemCount() const { return m_group ? m_group->itemCount() : 0; }

RibbonGalleryItem *RibbonGallery::item(int index) const { return m_group ? m_group->item(index) : nullptr; }

void RibbonGallery::setSelectedItem(int index)
{
    // Separators cannot be selected; they and indexes out of range clear the selection.
    m_selected = index >= 0 && index < itemCount() && !item(index)->isSeparator() ? index : -1;
    update();
}

void RibbonGallery::setCheckedIndex(int index)
{
    m_checked = index >= 0 && index < itemCount() ? index : -1;
    update();
}

void RibbonGallery::setCheckedItem(const RibbonGalleryItem *checked)
{
    // Null, or a gallery without a group, clears the check mark.
    setCheckedIndex(checked && m_group ? m_group->indexOf(checked) : -1);
}

RibbonGalleryItem *RibbonGallery::checkedItem() const { return item(m_checked); }

// The part of the widget that shows items, without border and button column or scroll bar.
QRect RibbonGallery::viewRect() const
{
    QRect r = rect();
    if (m_border)
        r.adjust(1, 1, -1, -1);
    // isVisibleTo() also answers yes while the gallery itself is still hidden, so a layout made
    // before the first show already leaves room for the bar.
    if (m_popupMenu)
        r.setRight(r.right() - kButtonColumn);
    else if (m_scrollBar->isVisibleTo(this))
        r.setRight(r.right() - m_scrollBar->sizeHint().width());
    return r;
}

// Places the items in content coordinates; shows or hides the scroll bar by its policy.
void RibbonGallery::updateLayout()
{
    // Fills rows from left to right and starts a new one when the next item does not fit. Three
    // items of 40 x 30 in a width of 100 land at (0,0), (40,0) and, as 80 + 40 exceeds 100,
    // (0,30); the content is then 60 high.
    auto place = [this](int width) {
        m_rects.clear();
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        const QSize groupSize = m_group ? m_group->size() : QSize();
        for (int i = 0; i < itemCount(); ++i) {
            RibbonGalleryItem *it = item(i);
            if (!it->isVisible()) {
                // A hidden item still gets an entry, a null rectangle, so that an index into
                // m_rects is also the index of the item.
                m_rects.append(QRect());
                continue;
            }
            if (it->isSeparator()) {
                // A separator closes the row before it, takes the full width, and the next item
                // starts below it at the left edge.
                y += rowHeight;
                x = 0;
                rowHeight = 0;
                const int h = m_labels && !it->caption().isEmpty() ? kLabelRow : kBlankRow;
                m_rects.append(QRect(0, y, width, h));
                y += h;
                continue;
            }
            // An item without a usable size of its own takes the size of the group. A width of 0
            // there means one item across the whole row, and what is still unusable becomes 32 x
            // 32.
            QSize s = it->sizeHint();
            if (!s.isValid() || s.isEmpty())
                s = groupSize;
            if (s.width() == 0)
                s.setWidth(width);
            if (s.width() < 0 || s.height() <= 0)
                s = QSize(32, 32);
            // The test for x > 0 keeps an item wider than the gallery from leaving an empty row
            // above itself.
            if (x > 0 && x + s.width() > width) {
                y += rowHeight;
                x = 0;
                rowHeight = 0;
            }
            m_rects.append(QRect(x, y, s.width(), s.height()));
            x += s.width();
            rowHeight = qMax(rowHeight, s.height());
        }
        m_contentHeight = y + rowHeight;
    };

    QRect view = rect();
    if (m_border)
        view.adjust(1, 1, -1, -1);
    if (m_popupMenu) {
        m_scrollBar->hide();
        place(view.width() - kButtonColumn);
    } else {
        // Laid out at full width first, to learn whether the content is too high. If a bar is
        // needed, the narrower view can wrap the rows differently, so everything is placed again.
        place(view.width());
        bool needBar = m_policy == Qt::ScrollBarAlwaysOn
            || (m_policy == Qt::ScrollBarAsNeeded && m_contentHeight > view.height());
        if (needBar) {
            const int barWidth = m_scrollBar->sizeHint().width();
            place(view.width() - barWidth);
            m_scrollBar->setGeometry(view.right() - barWidth + 1, view.top(), barWidth, view.height());
            m_scrollBar->show();
        } else {
            m_scrollBar->hide();
        }
    }
    // Has to be read after the bar was shown or hidden, because viewRect() depends on that.
    const QRect v = viewRect();
    // Content of 200 in a view of 60 scrolls from 0 to 140. Content that fits gives the range 0 to
    // 0, which also brings an earlier scroll position back to the top.
    m_scrollBar->setRange(0, qMax(0, m_contentHeight - v.height()));
    m_scrollBar->setPageStep(qMax(1, v.height()));
    m_scrollBar->setSingleStep(qMax(1, m_group && m_group->size().height() > 0 ? m_group->size().height() : 20));
    update();
}

int RibbonGallery::contentHeight() const { return m_contentHeight; }

// From content to widget coordinates: with the view starting at y = 1 and scrolled by 40, an item
// at 60 appears at 21. Hidden items and indexes out of range give an empty rectangle.
QRect RibbonGallery::itemRect(int index) const
{
    const QRect r = m_rects.value(index);
    if (r.isNull())
        return {};
    const QRect v = viewRect();
    return r.translated(v.left(), v.top() - m_scrollBar->value());
}

int RibbonGallery::itemAt(const QPoint &pos) const
{
    // The rectangle of a partly scrolled item reaches beyond the view, so a point on the border
    // has to be ruled out before the items are tried.
    if (!viewRect().contains(pos))
        return -1;
    for (int i = 0; i < m_rects.size(); ++i) {
        if (itemRect(i).contains(pos))
            return i;
    }
    return -1;
}

// Scrolls no further than needed: an item above the view goes to its top edge, one below to its
// bottom edge. With a view of 60 and an item ending at 119 the value becomes 60, showing 60 to
// 119.
void RibbonGallery::ensureVisible(int index)
{
    const QRect r = m_rects.value(index);
    if (r.isNull())
        return;
    const int view = viewRect().height();
    if (r.top() < m_scrollBar->value())
        m_scrollBar->setValue(r.top());
    else if (r.bottom() > m_scrollBar->value() + view)
        m_scrollBar->setValue(r.bottom() - view + 1);
}

void RibbonGallery::setMiniHeight()
{
    // The content height must match the present width before it is compared with the widget's
    // height.
    updateLayout();
    const int frame = m_border ? 2 : 0;
    const int h = m_contentHeight + frame;
    // Without a scroll bar, content below the gallery's height could never be reached (the
    // colour galleries' standard colours, once recent colours were added above them): such
    // a gallery grows to its content as well.
    const bool grows = h > height() && m_policy == Qt::ScrollBarAlwaysOff;
    if (h > 0 && (h < height() || grows)) {
        setFixedHeight(h);
        // The bar and its range depend on the new height, and the resize event of a hidden widget
        // comes only later.
        updateLayout();
    }
}

// Three items wide and one high, plus the frame. Items of 48 x 40 with a popup menu give 48 * 3 +
// 15 + 2 = 161 by 42.
QSize RibbonGallery::sizeHint() const
{
    QSize s = m_group && m_group->size().isValid() && m_group->size().width() > 0 ? m_group->size() : QSize(32, 32);
    return QSize(s.width() * 3 + (m_popupMenu ? kButtonColumn : 0) + 2, s.height() + 2);
}

QRect RibbonGallery::buttonRect(Button button) const
{
    if (!m_popupMenu || button == NoButton)
        return {};
    QRect column = rect();
    if (m_border)
        column.adjust(1, 1, -1, -1);
    column.setLeft(column.right() - kButtonColumn + 1);
    const int h = column.height() / 3;
    // The enum value is the button's place in the column, so the order of the values matters. The
    // last button takes what the division leaves over: a height of 62 gives 20, 20 and 22.
    return QRect(column.left(), column.top() + int(button) * h, column.width(),
        button == MoreButton ? column.height() - 2 * h : h);
}

RibbonGallery::Button RibbonGallery::buttonAt(const QPoint &pos) const
{
    for (Button b : { UpButton, DownButton, MoreButton }) {
        if (buttonRect(b).contains(pos))
            return b;
    }
    return NoButton;
}

// One row is taken to be as high as the first item that has a rectangle, or 20 if there is none.
// The scroll bar keeps the result within its range.
void RibbonGallery::scrollRows(int rows)
{
    int step = 20;
    for (const QRect &r : qAsConst(m_rects)) {
        if (!r.isNull() && r.height() > 0) {
            step = r.height();
            break;
        }
    }
    m_scrollBar->setValue(m_scrollBar->value() + rows * step);
}

void RibbonGallery::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    switch (buttonAt(event->pos())) {
    case UpButton:
        scrollRows(-1);
        return;
    case DownButton:
        scrollRows(1);
        return;
    case MoreButton:
        if (m_popupMenu) {
            // The menu opens over the gallery, from its top left corner and at least as wide, so
            // it looks like the gallery unfolded.
            m_popupMenu->setMinimumWidth(width());
            m_popupMenu->popup(mapToGlobal(QPoint(0, 0)));
        }
        return;
    case NoButton:
        break;
    }
    const int index = itemAt(event->pos());
    RibbonGalleryItem *it = item(index);
    if (!it || !it->isEnabled())
        return;
    m_pressed = index;
    update();
    // Receivers may refill the group: nothing of the item is used after the signal.
    QPointer<RibbonGallery> self(this);
    emit itemPressed(it);
    if (self)
        update();
}

// A click counts only if the button is released over the item it was pressed on. The pressed state
// is cleared first, so it ends even when no click comes of it.
void RibbonGallery::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (event->button() != Qt::LeftButton || pressed < 0)
        return;
    const int index = itemAt(event->pos());
    RibbonGalleryItem *it = item(index);
    if (index == pressed && it && it->isEnabled() && !it->isSeparator())
        emit itemClicked(it);
}

void RibbonGallery::mouseMoveEvent(QMouseEvent *event)
{
    const int index = itemAt(event->pos());
    // The signal goes out once on entering an item, not on each movement within it. Separators and
    // disabled items count as hovered but are not highlighted.
    if (index != m_hovered) {
        m_hovered = index;
        RibbonGalleryItem *it = item(index);
        m_selected = it && !it->isSeparator() && it->isEnabled() ? index : -1;
        update();
        if (it)
            emit itemMoveHover(it);
    }
    QWidget::mouseMoveEvent(event);
}

void RibbonGallery::leaveEvent(QEvent *event)
{
    // Forgetting the hovered item lets it be reported again when the mouse comes back to it.
    m_hovered = -1;
    m_selected = -1;
    m_pressed = -1;
    update();
    emit leaveGallery();
    QWidget::leaveEvent(event);
}

void RibbonGallery::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rows wrap by width and the bar depends on height, so either change needs a new layout.
    updateLayout();
}

void RibbonGallery::wheelEvent(QWheelEvent *event)
{
    // With nothing to scroll, the base class gets the event and leaves it to the parent. Otherwise
    // it is accepted even at either end, so the surroundings do not start to scroll.
    if (m_contentHeight <= viewRect().height())
        return QWidget::wheelEvent(event);
    scrollRows(event->angleDelta().y() > 0 ? -1 : 1);
    event->accept();
}

bool RibbonGallery::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        RibbonGalleryItem *it = item(itemAt(help->pos()));
        // The item's rectangle goes along so that the tip disappears once the mouse leaves that
        // item.
        if (it && !it->toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), it->toolTip(), this, itemRect(itemAt(help->pos())));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void RibbonGallery::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p.fillRect(rect(), c.galleryBack);
    const QRect view = viewRect();
    p.save();
    p.setClipRect(view);
    // A group that turns clipping off lets its items paint beyond their own rectangles, though
    // still only within the view.
    const bool clip = !m_group || m_group->isClipItems();
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRect r = itemRect(i);
        if (r.isEmpty() || !r.intersects(event->rect()) || !r.intersects(view))
            continue;
        RibbonGalleryItem *it = item(i);
        if (clip) {
            p.save();
            // setClipRect() replaces the clip set for the view, hence the intersection; without it
            // a partly scrolled item could paint over the border or the buttons.
            p.setClipRect(r.intersected(view));
        }
        it->draw(&p, this, r, isEnabled() && it->isEnabled(), i == m_selected, i == m_pressed, i == m_checked);
        if (clip)
            p.restore();
    }
    // Ends the clipping to the view, since the border and the button column lie outside it.
    p.restore();
    if (m_border) {
        p.setPen(c.border);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_popupMenu) {
        p.setRenderHint(QPainter::Antialiasing);
        for (Button b : { UpButton, DownButton, MoreButton }) {
            const QRect r = buttonRect(b);
            p.setPen(c.border);
            p.drawLine(r.topLeft(), r.bottomLeft());
            if (b != UpButton)
                p.drawLine(r.topLeft(), r.topRight());
            const QPointF m = QRectF(r).center();
            QPainterPath path;
            if (b == UpButton) {
                path.moveTo(m.x() - 3.5, m.y() + 2);
                path.lineTo(m.x() + 3.5, m.y() + 2);
                path.lineTo(m.x(), m.y() - 2);
            } else {
                path.moveTo(m.x() - 3.5, m.y() - 2);
                path.lineTo(m.x() + 3.5, m.y() - 2);
                path.lineTo(m.x(), m.y() + 2);
            }
            path.closeSubpath();
            p.fillPath(path, c.text);
            // A bar above the triangle tells the "more" button from the one that scrolls down.
            if (b == MoreButton)
                p.fillRect(QRectF(m.x() - 3.5, m.y() - 5, 7, 1.2), c.text);
        }
    }
}

} // namespace Ribbon
