#pragma once
// A white, frameless, unselectable list that reports clicks.

#include <QListWidget>

class CommentListWd : public QListWidget
{
    Q_OBJECT
public:
    explicit CommentListWd(QWidget *parent = nullptr);

signals:
    void listFocus();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
