#pragma once

#include <QMainWindow>

namespace Ribbon {

class RibbonBar;

// A main window whose menu area is a ribbon bar; the central widget and dock areas are the
// toolkit's own.
class RibbonMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit RibbonMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    RibbonBar *ribbonBar();
    void setRibbonBar(RibbonBar *bar);

private:
    RibbonBar *m_ribbonBar = nullptr;
};

} // namespace Ribbon
