/*
 * Builds the OK and Cancel box for a dialog, which places it in its layout and connects the
 * accepted and rejected signals itself.
 */
#include "dialogs/dialogbuttons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *DialogButtons::okCancel(QWidget *parent)
{
    auto *buttons = new QDialogButtonBox(Qt::Horizontal, parent);
    buttons->setCenterButtons(false);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Both texts come from the shared Dialog context, not from the calling dialog's.
    ok->setText(QCoreApplication::translate("Dialog", "OK"));
    cancel->setText(QCoreApplication::translate("Dialog", "Cancel"));
    const QString buttonStyle = QStringLiteral("QPushButton{color:#3c3c3c;}QPushButton: disabled{color:#a0a0a0;}");
    ok->setStyleSheet(buttonStyle);
    cancel->setStyleSheet(buttonStyle);
    return buttons;
}
