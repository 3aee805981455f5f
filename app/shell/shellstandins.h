#pragma once
// Small stand-ins for the dialogs that later work builds in their own rooms.
// They carry the calls the main window makes of those classes, so the window builds and runs
// whole; each goes away when its real class arrives. They live in their own namespace so they
// never meet the real classes at link time.

#include <QDialog>

namespace StandIn {

// A dialog that only names itself; run through DialogSeam like the real one will be.
class Dialog : public QDialog
{
public:
    Dialog(const QString &title, QWidget *parent);
};

// Kind 0 manages the grid's columns, 1 the resource table's.
class ColumnCustomizeDialog : public Dialog
{
public:
    ColumnCustomizeDialog(int kind, QWidget *parent);
};

} // namespace StandIn
