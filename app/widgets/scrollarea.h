#pragma once
// A frameless scroll area with the program's scroll-bar style that reports clicks
// (the click still reaches its parent) and whether its vertical bar shows.

#include <QScrollArea>

class ScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollArea(QWidget *parent = nullptr);

signals:
    void areaFocus();
    void scrollVisible(bool visible);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
