/*
 * Fills a backstage page with a dark or white background by the style's dark flag, unless the
 * widget fills its own.
 */
#include "ribbonkit/ribbonbackstagepage.h"

#include "ribbonkit/officestyle.h"

#include <QPainter>

namespace Ribbon {

RibbonBackstagePage::RibbonBackstagePage(QWidget *parent)
    : QWidget(parent)
{
}

void RibbonBackstagePage::paintEvent(QPaintEvent *)
{
    if (autoFillBackground())
        return;
    QPainter p(this);
    p.fillRect(rect(), OfficeStyle::s_isOffice2013Dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(Qt::white));
}

} // namespace Ribbon
