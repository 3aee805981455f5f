#pragma once
// A list of files and folders as icons (80 x 60) or as rows (16 x 16 icons); rows may hold
// template tiles. Drags between rows, Delete, Return and other shortcuts are reported, not
// acted on: the owner decides what they do.

#include <QListWidget>
#include <QPoint>

class TemplateItem;

class ItemListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ItemListWidget(QWidget *parent = nullptr);

    // Rows with small icons, selected whole; false goes back to the icon view.
    void setListMode(bool list);
    bool isListMode() const { return m_listMode; }
    // A row of 200 x 200 showing the tile.
    QListWidgetItem *addTemplateItem(TemplateItem *tile);

signals:
    void firstMoved();
    void movedItem(QListWidgetItem *from, QListWidgetItem *to);
    void deleteItem();
    void closeItemEdit(QListWidgetItem *item);
    // A key with Ctrl, Alt or Meta, as the key code combined with its modifiers.
    void keyPress(uint code);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QListWidgetItem *m_pressedItem = nullptr;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_listMode = false;
};
