#pragma once

#include <QMenu>

namespace Ribbon {

// A menu that reports when the pointer leaves it; also the kit's screen look-up.
class ActionMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ActionMenu(QWidget *parent = nullptr);

    // The available area of the screen the widget is on (the primary screen without one).
    static QRect screenGeometry(QWidget *widget);

    // The program's main window, cleared by it when it goes.
    static QWidget *s_mainWindow;

signals:
    void leavePupop();

protected:
    void leaveEvent(QEvent *event) override;
};

} // namespace Ribbon
