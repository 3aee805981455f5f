#pragma once
// The resource sheet's table: one row per resource, never edited in place (the
// dialog's own editors sit over the cells). It adds and deletes resources, each as a
// "Document Resource" step over the whole sheet, and moves between rows by keys.
#include <QTableWidget>

class ResourceDialog;

class ResourceTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ResourceTableWidget(ResourceDialog *dialog);

    // The sheet's largest ID: new rows are numbered after it.
    void setNameCounter(int counter) { m_nameCounter = counter; }
    void addRow(int row);
    void deleteRow(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void makeCurrent(int row);
    void renumber();

    ResourceDialog *m_dialog = nullptr;
    int m_nameCounter = 0;
};
