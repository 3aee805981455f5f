/*
 * Arranges widgets in wrapping rows, each later row resting on the one above, and lets items be
 * inserted or removed at an index. setGeometry and heightForWidth both run doLayout, which places
 * the items or only measures. m_itemList holds what is laid out, while m_minItemList briefly holds
 * the tail during an insertion. Items leave through takeAt, whose null answer ends the removal
 * loops.
 */
#include "widgets/flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// Frees the layout items only; deleting a widget's item does not delete the widget.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { m_itemList.append(item); }

int FlowLayout::count() const { return m_itemList.size(); }

// value() gives null for an index out of range, as QLayout expects of itemAt.
QLayoutItem *FlowLayout::itemAt(int index) const { return m_itemList.value(index); }

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    return m_itemList.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

int FlowLayout::uniformMargin() const
{
    const QMargins m = contentsMargins();
    if (m.left() != m.top() || m.left() != m.right() || m.left() != m.bottom())
        return -1;
    return m.left();
}

// The largest item in each direction plus the margin on both sides: items of 80 x 40 and 60 x 70
// with a margin of 9 give 98 x 88.
QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const int m = uniformMargin();
    return size + QSize(2 * m, 2 * m);
}

QSize FlowLayout::sizeHint() const { return minimumSize(); }

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

// Stands in for a negative spacing: the style's value under a widget, the outer layout's spacing
// when nested, -1 with no parent.
int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(pm, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}

// Walks the items once, reading the positions of earlier widgets back to find each height. With no
// margin, a 250-pixel rectangle and tiles 100 wide, tiles 0 and 1 (heights 40 and 60) fill the
// first row. Tile 2 would reach 300, so it wraps to y = 40 under tile 0, and tile 3 goes to y = 60
// under tile 1.
int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    if (m_itemList.isEmpty())
        return 2;
    const int x0 = rect.left() + margins.left();
    // QRect::right() is the last column inside, so a row that would end exactly at the edge wraps:
    // at width 200 without margins the limit is 199, and a second 100-pixel tile reaches 200.
    const int limit = rect.right() - margins.right();
    int x = x0;
    int y = rect.top() + margins.top();
    int ref = -1;
    int bottom = 0;
    for (int i = 0; i < m_itemList.size(); ++i) {
        QLayoutItem *item = m_itemList.at(i);
        const QWidget *widget = item->widget();
        // Spacers and nested layouts take no room here and are not placed.
        if (!widget)
            continue;
        int next;
        if (x + widget->width() > limit) {
            // A new row: its items stack on the items of the row above, counted from that row's first.
            ref = -1;
            for (int j = i - 1; j >= 0; --j) {
                const QWidget *earlier = m_itemList.at(j)->widget();
                if (earlier && earlier->x() == margins.left()) {
                    ref = j;
                    break;
                }
            }
            x = x0;
            next = x0 + item->sizeHint().width();
            bottom = 0;
        } else {
            next = x + widget->width();
        }
        // ref stays -1 in the first row, which keeps its y at the top margin. Later it steps along
        // the row above, one item for each one placed.
        if (ref >= 0) {
            const QWidget *above = m_itemList.at(ref)->widget();
            if (above)
                y = above->y() + above->height();
            ++ref;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), item->sizeHint()));
        bottom = qMax(bottom, y + widget->height());
        x = next;
    }
    return bottom + 2;
}

// The item must already be out of m_itemList, since it is deleted here. Clearing the parent keeps
// the old parent from deleting the widget along with itself.
void FlowLayout::release(QLayoutItem *item)
{
    if (QWidget *widget = item->widget()) {
        widget->hide();
        widget->setParent(nullptr);
    }
    delete item;
}

void FlowLayout::clear()
{
    while (QLayoutItem *item = takeAt(0))
        release(item);
}

void FlowLayout::deleteLayoutItem(int index)
{
    if (QLayoutItem *item = takeAt(index))
        release(item);
}

void FlowLayout::deleteItemFrom(int index)
{
    if (index < 0)
        return;
    // The list closes up after each removal, so the index stays the same: from 2 in a list of
    // five, three items go.
    while (QLayoutItem *item = takeAt(index))
        release(item);
}

// Parks the items from this index on, in order. count, takeAt and doLayout do not see them until
// addMinItemList puts them back.
void FlowLayout::insertAt(int first)
{
    if (first < 0 || first >= count())
        return;
    while (m_itemList.size() > first)
        m_minItemList.append(m_itemList.takeAt(first));
}

void FlowLayout::addMinItemList()
{
    m_itemList.append(m_minItemList);
    m_minItemList.clear();
}

// addWidget can only append, so the tail steps aside first: X at 1 in A B C gives A X, then A X B
// C. An index out of range parks nothing and the widget lands at the end.
void FlowLayout::insertItem(int index, QWidget *widget)
{
    if (!widget)
        return;
    insertAt(index);
    addWidget(widget);
    addMinItemList();
}
