/*
 * Implements an item's link to its group and its standard painting. The item finds its position by
 * asking the group, and on destruction it takes itself off the group's list if it is still linked.
 * draw() paints either a separator band or, in this order, the state frame, the icon and the
 * texts, all derived from the rectangle and the flags it is given.
 */
#include "ribbonkit/ribbongalleryitem.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"

#include <QPainter>

namespace Ribbon {

RibbonGalleryItem::RibbonGalleryItem() = default;

// A group clears m_group before deleting its items, so the call below happens only when other code
// deletes the item.
RibbonGalleryItem::~RibbonGalleryItem()
{
    // An item deleted by its owner's hand leaves its group too.
    if (m_group)
        m_group->removeDeleted(this);
}

QSize RibbonGalleryItem::sizeHint() const { return m_sizeHint; }

void RibbonGalleryItem::setSizeHint(const QSize &size) { m_sizeHint = size; }

// A role that was not set gives an invalid QVariant and adds no entry.
QVariant RibbonGalleryItem::data(int role) const { return m_data.value(role); }

void RibbonGalleryItem::setData(int role, const QVariant &value) { m_data.insert(role, value); }

// Searched anew at each call, so the result follows insertions and removals, at a cost that grows
// with the group.
int RibbonGalleryItem::getIndex() const { return m_group ? m_group->indexOf(this) : -1; }

void RibbonGalleryItem::draw(
    QPainter *p, RibbonGallery *gallery, QRect rectItem, bool enabled, bool selected, bool pressed, bool checked)
{
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Separators ignore the state flags and return early, so this branch needs its own restore()
    // to match the save() above.
    if (m_separator) {
        p->fillRect(rectItem, c.separatorBack);
        if (!gallery || gallery->isLabelsVisible()) {
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            p->setPen(c.text);
            p->drawText(rectItem.adjusted(6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
        }
        p->restore();
        return;
    }
    // The inset keeps the 2 pixel pen inside the item: for a left edge at 10 the frame runs at
    // 11.5 and the pen covers 10.5 to 12.5.
    const QRectF frame = QRectF(rectItem).adjusted(1.5, 1.5, -1.5, -1.5);
    // Pressed and checked take precedence over selected. An item that is both gets the thick
    // border of checked and the fill of pressed.
    if (enabled && (pressed || checked)) {
        p->setPen(QPen(c.accent, checked ? 2 : 1));
        p->setBrush(pressed ? c.pressed : c.hover);
        p->drawRect(frame);
    } else if (enabled && selected) {
        p->setPen(c.hoverBorder);
        p->setBrush(c.hover);
        p->drawRect(frame);
    }
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const bool hasText = !m_caption.isEmpty();
    // For style 0, no caption gives 1, a caption alone gives 3, and a caption with a description
    // gives 5.
    const int style = m_itemStyle != 0 ? m_itemStyle : (hasText ? (m_description.isEmpty() ? 3 : 5) : 1);
    p->setPen(enabled ? c.text : QColor(0xa0, 0xa0, 0xa0));
    if (style == 1 || !hasText) {
        m_icon.paint(p, rectItem.adjusted(4, 4, -4, -4), Qt::AlignCenter, mode);
        if (hasText)
            p->drawText(rectItem.adjusted(2, 0, -2, -2), Qt::AlignHCenter | Qt::AlignBottom, m_caption);
    } else {
        // The picture leaves 4 pixels of the height free: with no image size set, a height of 24
        // gives 20 and a height of 60 gives the limit of 32.
        const int size = m_imageSize > 0 ? qMin(m_imageSize, rectItem.height() - 4) : qMin(32, rectItem.height() - 4);
        QRect iconRect(rectItem.left() + 6, rectItem.top() + (rectItem.height() - size) / 2, size, size);
        // Without an icon the text moves left into its room, starting 12 pixels from the item's
        // edge.
        if (m_icon.isNull())
            iconRect.setWidth(0);
        m_icon.paint(p, iconRect, Qt::AlignCenter, mode);
        QRect textRect = rectItem.adjusted(iconRect.width() + 12, 2, -4, -2);
        if (style == 5 && !m_description.isEmpty()) {
            QFont bold = p->font();
            bold.setBold(true);
            const QFont normal = p->font();
            p->setFont(bold);
            // The caption sits at the bottom of the upper half and the description at the top of
            // the lower one, so the two lines meet in the middle.
            const int half = textRect.height() / 2;
            p->drawText(textRect.adjusted(0, 0, 0, -half), Qt::AlignLeft | Qt::AlignBottom, m_caption);
            p->setFont(normal);
            p->setPen(c.groupTitle);
            p->drawText(textRect.adjusted(0, half, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_description);
        } else {
            p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
        }
    }
    p->restore();
}

} // namespace Ribbon
