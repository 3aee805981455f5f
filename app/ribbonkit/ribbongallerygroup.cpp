/*
 * Keeps an ordered list of gallery items and announces edits through changed(). The add functions
 * build a complete item first and then go through insertItem(), which sets the item's back pointer
 * m_group, so that list and pointer agree. Items are owned here: the code that drops one takes it
 * off the list and clears its back pointer before deleting it. An item deleted from elsewhere
 * still has that pointer and calls removeDeleted() instead.
 */
#include "ribbonkit/ribbongallerygroup.h"

#include "ribbonkit/ribbongalleryitem.h"

#include <QBitmap>

#include <utility>

namespace Ribbon {

RibbonGalleryGroup::RibbonGalleryGroup(QObject *parent)
    : QObject(parent)
{
}

RibbonGalleryGroup::~RibbonGalleryGroup()
{
    // With the list emptied and each back pointer cleared, the item destructors do not call
    // removeDeleted() on a group that is itself being destroyed.
    const QList<RibbonGalleryItem *> items = std::exchange(m_items, {});
    for (RibbonGalleryItem *item : items) {
        item->m_group = nullptr;
        delete item;
    }
}

RibbonGalleryGroup *RibbonGalleryGroup::createGalleryGroup(QObject *parent) { return new RibbonGalleryGroup(parent); }

void RibbonGalleryGroup::setSize(const QSize &size)
{
    m_size = size;
    emit changed();
}

void RibbonGalleryGroup::setClipItems(bool on)
{
    m_clipItems = on;
    emit changed();
}

void RibbonGalleryGroup::appendItem(RibbonGalleryItem *item) { insertItem(m_items.size(), item); }

void RibbonGalleryGroup::insertItem(int index, RibbonGalleryItem *item)
{
    // An item already in this group keeps its place: inserting it again neither moves it nor emits
    // changed().
    if (!item || m_items.contains(item))
        return;
    if (item->m_group && item->m_group != this)
        item->m_group->m_items.removeAll(item);
    item->m_group = this;
    // The index is clamped: in a list of 3 items, -1 inserts at the front and 9 appends.
    m_items.insert(qBound(0, index, m_items.size()), item);
    emit changed();
}

namespace {
    QIcon iconFrom(const QPixmap &pixmap, const QColor &transparentColor)
    {
        if (pixmap.isNull())
            return QIcon();
        if (!transparentColor.isValid())
            return QIcon(pixmap);
        QPixmap masked = pixmap;
        // Pixels of the transparent colour are masked out of the copy, and the caller's pixmap
        // stays as it was.
        masked.setMask(pixmap.createMaskFromColor(transparentColor));
        return QIcon(masked);
    }
} // namespace

RibbonGalleryItem *RibbonGalleryGroup::addItem(
    const QString &caption, const QPixmap &pixmap, const QColor &transparentColor, int itemStyle, const QString &text)
{
    auto *item = new RibbonGalleryItem;
    item->setCaption(caption);
    item->setIcon(iconFrom(pixmap, transparentColor));
    item->setItemStyle(itemStyle);
    if (!text.isEmpty())
        item->setDescription(text);
    // The item's setters emit nothing, so the item is appended last, when listeners to changed()
    // can read it complete.
    appendItem(item);
    return item;
}

RibbonGalleryItem *RibbonGalleryGroup::addItemFromMap(const QString &caption, int mapIndex, const QPixmap &map,
    const QSize &mapSize, const QColor &transparentColor, int itemStyle, int imageSize, const QString &description)
{
    auto *item = new RibbonGalleryItem;
    item->setCaption(caption);
    item->setDescription(description);
    item->setIcon(iconFrom(map, transparentColor));
    item->setSizeHint(mapSize);
    item->setItemStyle(itemStyle);
    item->setImageSize(imageSize);
    // The whole map became the icon; the index is only kept as data, which the standard draw()
    // does not read.
    item->setData(Qt::UserRole, mapIndex);
    appendItem(item);
    return item;
}

RibbonGalleryItem *RibbonGalleryGroup::addSeparator(const QString &title)
{
    auto *item = new RibbonGalleryItem;
    item->setSeparator(true);
    item->setCaption(title);
    appendItem(item);
    return item;
}

void RibbonGalleryGroup::removeItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    RibbonGalleryItem *item = m_items.takeAt(index);
    item->m_group = nullptr;
    delete item;
    emit changed();
}

void RibbonGalleryGroup::clear()
{
    // The list is already empty while the items are deleted, and changed() follows once for the
    // whole lot.
    const QList<RibbonGalleryItem *> items = std::exchange(m_items, {});
    for (RibbonGalleryItem *item : items) {
        item->m_group = nullptr;
        delete item;
    }
    emit changed();
}

// Runs inside the item's destructor, so the pointer is only compared, not followed, and is off the
// list before changed() goes out.
void RibbonGalleryGroup::removeDeleted(RibbonGalleryItem *item)
{
    m_items.removeAll(item);
    emit changed();
}

int RibbonGalleryGroup::indexOf(const RibbonGalleryItem *item) const
{
    return m_items.indexOf(const_cast<RibbonGalleryItem *>(item));
}

} // namespace Ribbon
