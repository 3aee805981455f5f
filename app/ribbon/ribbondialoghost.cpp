/*
 * Finds the host interface on a widget by a run-time cast; a null widget, or one without the
 * interface, gives null.
 */
#include "ribbon/ribbondialoghost.h"

#include <QWidget>

RibbonDialogHost *RibbonDialogHost::of(QWidget *widget) { return dynamic_cast<RibbonDialogHost *>(widget); }
