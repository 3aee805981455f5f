#pragma once
// Headerless table widgets that tint the row under the mouse and the clicked row;
// TableCloudWidget adds a header, a persistent editor and key reporting.

#include <QTableWidget>

class TableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget *parent = nullptr);

    void setRowColor(int row, const QColor &colour);
    void clearHover(int row);
    void clearHoveredAll();
    int hoverRow() const { return m_hoverRow; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void listEntered(int row, int column);
    void listClicked(int row, int column);

private:
    int m_hoverRow = -1;
};

class TableCloudWidget : public TableWidget
{
    Q_OBJECT
public:
    explicit TableCloudWidget(QWidget *parent = nullptr);
    ~TableCloudWidget() override;

    // The item whose persistent editor is open; the table owns it from now on.
    void setTbEditItem(QTableWidgetItem *item) { m_editItem = item; }

signals:
    void tablePoint(QPoint position, bool rightButton);
    void closeTbItemEdit(QTableWidgetItem *item);
    void deleteItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTableWidgetItem *m_editItem = nullptr;
};
