#pragma once
// A layout for panels of tiles whose height follows their width: widgets go left
// to right and wrap when the next does not fit. Items touch; each item of a later
// row sits directly on the item at the same position of the row above, so
// columns of tiles of different heights stay packed without gaps.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout
{
public:
    FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    int horizontalSpacing() const;
    int verticalSpacing() const;

    // These take widgets out of the layout without deleting them: each one is
    // hidden and parentless afterwards, and the caller keeps it.
    void clear();
    void deleteLayoutItem(int index);
    void deleteItemFrom(int index);

    void insertAt(int first);
    void addMinItemList();
    void insertItem(int index, QWidget *widget);

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;
    int uniformMargin() const;
    void release(QLayoutItem *item);

    QList<QLayoutItem *> m_itemList;
    QList<QLayoutItem *> m_minItemList;
    int m_hSpace;
    int m_vSpace;
};
