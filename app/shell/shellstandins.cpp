/*
 * Builds simple dialogs that show their title and a Close button; the derived one only picks the
 * title.
 */
#include "shell/shellstandins.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace StandIn {

Dialog::Dialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(title));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close carries the reject role, so it arrives as rejected and exec() returns Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Any kind other than 1 gets "Columns"; the number is not kept.
ColumnCustomizeDialog::ColumnCustomizeDialog(int kind, QWidget *parent)
    : Dialog(kind == 1 ? tr("Resource Columns") : tr("Columns"), parent)
{
}

} // namespace StandIn
