/*
 * Puts a ribbon bar in the menu area of a QMainWindow; ribbonBar() creates one on demand if none
 * has been set.
 */
#include "ribbonkit/ribbonmainwindow.h"

#include "ribbonkit/ribbonbar.h"

namespace Ribbon {

RibbonMainWindow::RibbonMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setDockNestingEnabled(true);
}

RibbonBar *RibbonMainWindow::ribbonBar()
{
    if (!m_ribbonBar)
        setRibbonBar(new RibbonBar(this));
    return m_ribbonBar;
}

void RibbonMainWindow::setRibbonBar(RibbonBar *bar)
{
    m_ribbonBar = bar;
    setMenuWidget(bar);
}

} // namespace Ribbon
