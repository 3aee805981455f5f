#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace Ribbon {

class OfficePopupMenu;
class RibbonGalleryGroup;
class RibbonGalleryItem;

// Shows the items of a gallery group flowing in rows; a separator takes a row of its own. The item
// under the pointer is the selected one; one item may be checked. With a popup menu the gallery
// gets scroll and "more" buttons at its right instead of a scroll bar.
class RibbonGallery : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonGallery(QWidget *parent = nullptr);
    ~RibbonGallery() override;

    void setGalleryGroup(RibbonGalleryGroup *group);
    RibbonGalleryGroup *galleryGroup() const;

    void setScrollBarPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy scrollBarPolicy() const { return m_policy; }
    void setLabelsVisible(bool on);
    bool isLabelsVisible() const { return m_labels; }
    void setBorderVisible(bool on);
    bool isBorderVisible() const { return m_border; }
    // Shrinks the gallery's height to what its items need.
    void setMiniHeight();

    void setPopupMenu(OfficePopupMenu *menu);
    OfficePopupMenu *popupMenu() const;

    bool isItemSelected() const { return m_selected >= 0; }
    int getSelectedItem() const { return m_selected; }
    void setSelectedItem(int index);

    void setCheckedIndex(int index);
    int checkedIndex() const { return m_checked; }
    void setCheckedItem(const RibbonGalleryItem *item);
    RibbonGalleryItem *checkedItem() const;

    int itemCount() const;
    RibbonGalleryItem *item(int index) const;
    // Where an item is drawn, in widget coordinates (empty when it has no place).
    QRect itemRect(int index) const;
    int itemAt(const QPoint &pos) const;
    int contentHeight() const;
    void ensureVisible(int index);

    QSize sizeHint() const override;

signals:
    // Declared without the namespace so string-form connections can name "RibbonGalleryItem*".
    void itemClicked(RibbonGalleryItem *item);
    void itemPressed(RibbonGalleryItem *item);
    void itemMoveHover(RibbonGalleryItem *item);
    void leaveGallery();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum Button
    {
        NoButton = -1,
        UpButton,
        DownButton,
        MoreButton
    };
    void groupChanged();
    void updateLayout();
    QRect viewRect() const;
    QRect buttonRect(Button button) const;
    Button buttonAt(const QPoint &pos) const;
    void scrollRows(int rows);

    QPointer<RibbonGalleryGroup> m_group;
    QPointer<OfficePopupMenu> m_popupMenu;
    QScrollBar *m_scrollBar;
    QList<QRect> m_rects; // content coordinates, one per item
    int m_contentHeight = 0;
    Qt::ScrollBarPolicy m_policy = Qt::ScrollBarAsNeeded;
    int m_selected = -1;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_checked = -1;
    bool m_labels = true;
    bool m_border = false;
};

} // namespace Ribbon
