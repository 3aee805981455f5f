#pragma once
// The dock frame of the side panel: it reports its size changes and moves, and a
// close request never closes it; the owner decides on closeDock().

#include <QDockWidget>

class DockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit DockWidget(QWidget *parent = nullptr);

signals:
    void dockSizeChange(QSize size);
    void enterDock();
    void closeDock();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
};
