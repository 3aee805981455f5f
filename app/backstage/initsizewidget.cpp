/*
 * Only passes the parent on; the size hint is inline.
 */
#include "backstage/initsizewidget.h"

InitSizeWidget::InitSizeWidget(QWidget *parent)
    : QWidget(parent)
{
}
