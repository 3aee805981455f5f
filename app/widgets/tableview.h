#pragma once
// The plain popup table of the size and font combo boxes: headerless, gridless,
// rows of one height, and a signal when the mouse leaves it.

#include <QTableView>

class TableView : public QTableView
{
    Q_OBJECT
public:
    TableView(bool tallRows, QWidget *parent = nullptr);

signals:
    void leaveView();

protected:
    void leaveEvent(QEvent *event) override;
};
