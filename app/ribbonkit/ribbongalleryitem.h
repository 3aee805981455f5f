#pragma once

#include <QIcon>
#include <QMap>
#include <QMetaType>
#include <QVariant>

class QPainter;

namespace Ribbon {

class RibbonGallery;
class RibbonGalleryGroup;

// One entry of a gallery group: a picture, a caption, a description, or a captioned separator.
// Subclasses paint themselves by overriding draw().
class RibbonGalleryItem
{
public:
    RibbonGalleryItem();
    virtual ~RibbonGalleryItem();

    virtual QSize sizeHint() const;
    void setSizeHint(const QSize &size);

    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }
    QString statusTip() const { return m_statusTip; }
    void setStatusTip(const QString &statusTip) { m_statusTip = statusTip; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    virtual QVariant data(int role) const;
    virtual void setData(int role, const QVariant &value);

    // Position in its group, separators counted; -1 outside a group.
    int getIndex() const;
    RibbonGalleryGroup *group() const { return m_group; }

    bool isSeparator() const { return m_separator; }
    void setSeparator(bool on) { m_separator = on; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // How the standard drawing lays out picture and texts (1 picture, 3 picture and caption,
    // 5 picture with caption and description); 0 picks by content.
    int itemStyle() const { return m_itemStyle; }
    void setItemStyle(int style) { m_itemStyle = style; }
    int imageSize() const { return m_imageSize; }
    void setImageSize(int size) { m_imageSize = size; }

    virtual void draw(
        QPainter *p, RibbonGallery *gallery, QRect rectItem, bool enabled, bool selected, bool pressed, bool checked);

private:
    friend class RibbonGalleryGroup;
    QIcon m_icon;
    QString m_caption;
    QString m_toolTip;
    QString m_statusTip;
    QString m_description;
    QMap<int, QVariant> m_data;
    QSize m_sizeHint;
    RibbonGalleryGroup *m_group = nullptr;
    int m_itemStyle = 0;
    int m_imageSize = 0;
    bool m_separator = false;
    bool m_enabled = true;
    bool m_visible = true;
};

} // namespace Ribbon

Q_DECLARE_METATYPE(Ribbon::RibbonGalleryItem *)
