#pragma once
// The popup list of the program's combo boxes: it tracks the row under the mouse
// and the pressed row, and keeps the text colours its delegate paints with.

#include <QColor>
#include <QListView>
#include <QStyledItemDelegate>

class ListView : public QListView
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);

    int hoverIndex() const { return m_hoverIndex; }
    int pressIndex() const { return m_pressIndex; }
    void setPressIndex(int index) { m_pressIndex = index; }
    QColor getSelectTextColor() const { return m_selectTextColor; }
    void setSelectTextColor(const QColor &colour) { m_selectTextColor = colour; }
    QColor getTextColor() const { return m_textColor; }
    void setTextColor(const QColor &colour) { m_textColor = colour; }
    bool canHidePopup() const { return m_canHidePopup; }

signals:
    void leaveView();
    void itemHovered(const QModelIndex &index);

protected:
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_hoverIndex = -1;
    int m_pressIndex = -1;
    QColor m_selectTextColor;
    QColor m_textColor;
    bool m_canHidePopup = true;
};

// Paints a combo box's items: the current item in the list's highlight colour,
// the row under the mouse on the window colour, no focus frame or selection look.
// Its parent must be the combo box whose items it paints.
class MyItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MyItemDelegate(QWidget *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
