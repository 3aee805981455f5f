#pragma once
// The OK and Cancel row the project dialogs share: left-aligned buttons with the
// program's grey text, wired to the dialog's own accept and reject handlers.
class QDialogButtonBox;
class QWidget;

namespace DialogButtons {
QDialogButtonBox *okCancel(QWidget *parent);
}
