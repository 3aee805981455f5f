/*
 * Declares the item list that galleries display, together with the size and clipping settings that
 * apply to its items. Edits and settings are both reported by the one signal changed(), which
 * carries no details, so a listener has to read the group again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QSize>

namespace Ribbon {

class RibbonGalleryItem;

// The items one or more galleries show. Positions count separators; the group owns its items.
class RibbonGalleryGroup : public QObject
{
    Q_OBJECT
public:
    explicit RibbonGalleryGroup(QObject *parent = nullptr);
    ~RibbonGalleryGroup() override;

    static RibbonGalleryGroup *createGalleryGroup(QObject *parent = nullptr);

    // Size of each item; a width of 0 stretches items over the gallery's width.
    void setSize(const QSize &size);
    QSize size() const { return m_size; }
    void setClipItems(bool on);
    bool isClipItems() const { return m_clipItems; }

    void appendItem(RibbonGalleryItem *item);
    void insertItem(int index, RibbonGalleryItem *item);
    RibbonGalleryItem *addItem(const QString &caption, const QPixmap &pixmap = QPixmap(),
        const QColor &transparentColor = QColor(), int itemStyle = 0, const QString &text = QString());
    RibbonGalleryItem *addItemFromMap(const QString &caption, int mapIndex, const QPixmap &map, const QSize &mapSize,
        const QColor &transparentColor, int itemStyle, int imageSize, const QString &description = QString());
    RibbonGalleryItem *addSeparator(const QString &title);
    void removeItem(int index);
    void clear();

    int itemCount() const { return m_items.size(); }
    // Gives null for an index outside the list, since QList::value() returns a default value
    // there.
    RibbonGalleryItem *item(int index) const { return m_items.value(index); }
    int indexOf(const RibbonGalleryItem *item) const;

signals:
    // The setters emit this even when the new value equals the old one.
    void changed();

private:
    friend class RibbonGalleryItem;
    // Called by the item's destructor, hence the friend declaration; the item must not be used
    // here beyond its address.
    void removeDeleted(RibbonGalleryItem *item);

    QList<RibbonGalleryItem *> m_items;
    // Negative means that no size was set, which differs from a width of 0.
    QSize m_size = QSize(-1, -1);
    bool m_clipItems = true;
};

} // namespace Ribbon
