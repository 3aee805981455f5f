#pragma once
// Stands in for the parts of the main window that a start into the File view builds after
// the window's first picture: the first input that reaches the window (a click, a key, a
// wheel turn, a drop), whatever the File view's own entries would do with it, has them
// built before it is delivered.

#include <QObject>

class MainWindow;

class BuildOnDemand : public QObject
{
public:
    explicit BuildOnDemand(MainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow *m_window;
};
