/*
 * Wraps QMessageBox in static calls that build a box on the stack, run it and return the answer.
 * Forms taking integer codes go through runCodes() and return the result unchanged; forms taking
 * texts go through runTexts(), which labels standard buttons with setMsgBtnText() and maps the
 * result back to a position with textAnswer(). These two must agree on which code carries which
 * text.
 */
#include "widgets/msgbox.h"

#include "widgets/dialogseam.h"
#include "widgets/kitbridge.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPainter>

MsgBox::MsgBox(QWidget *parent, const QString &title, const QString &text)
    : QMessageBox(parent)
{
    setWindowTitle(title);
    // Set before the text so that markup in names is shown as typed.
    setTextFormat(Qt::PlainText);
    setText(text);
    for (QObject *child : children()) {
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            button->setStyleSheet(
                QStringLiteral("QAbstractButton{color:#3c3c3c;}QAbstractButton:disabled{color:#a0a0a0;}"));
        else if (auto *box = qobject_cast<QDialogButtonBox *>(child))
            // Reaches the push buttons added to the box later, too.
            box->setStyleSheet(QStringLiteral("QPushButton{color:#3c3c3c;}QPushButton:disabled{color:#a0a0a0;}"));
    }
}

void MsgBox::paintEvent(QPaintEvent *event)
{
    // The dark background has to be filled before the base class paints, or it would cover what
    // that draws.
    if (KitBridge::isOffice2013Dark()) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor("#4f4d4d"));
    }
    QMessageBox::paintEvent(event);
}

int MsgBox::runCodes(
    QWidget *parent, Icon icon, const QString &title, const QString &text, int buttons, bool yesFocus, bool noFocus)
{
    MsgBox box(parent, title, text);
    box.setIcon(icon);
    box.setStandardButtons(StandardButtons(buttons));
    // No comes first and Yes second, so Yes wins when both flags are set and both buttons exist.
    // With No alone, No keeps the focus; a box with neither is left to QMessageBox.
    if (noFocus) {
        if (QAbstractButton *no = box.button(No))
            no->setFocus();
    }
    if (yesFocus) {
        if (QAbstractButton *yes = box.button(Yes))
            yes->setFocus();
    }
    return DialogSeam::execMessageBox(&box);
}

int MsgBox::information(QWidget *parent, const QString &title, const QString &text, int b0, int b1, int b2)
{
    // Unused codes are passed as 0. If all three are 0 the box still needs a button and gets OK.
    const int buttons = (b0 | b1 | b2) ? (b0 | b1 | b2) : int(Ok);
    return runCodes(parent, Information, title, text, buttons, true, false);
}

int MsgBox::question(QWidget *parent, const QString &title, const QString &text, int b0, int b1, int b2)
{
    const int buttons = (b0 | b1 | b2) ? (b0 | b1 | b2) : int(Yes);
    return runCodes(parent, Question, title, text, buttons, true, true);
}

int MsgBox::warning(QWidget *parent, const QString &title, const QString &text, int b0, int b1, int b2)
{
    // Without any codes a warning offers both Yes and No, where question() falls back to Yes
    // alone.
    const int buttons = (b0 | b1 | b2) ? (b0 | b1 | b2) : int(Yes | No);
    return runCodes(parent, Warning, title, text, buttons, true, true);
}

void MsgBox::setMsgBtnText(MsgBox *box, const QString &t0, const QString &t1, const QString &t2)
{
    if (!box)
        return;
    // The last text that is filled in decides the number of buttons. setStandardButtons() replaces
    // the earlier set, so button() is asked for afterwards.
    if (!t2.isEmpty()) {
        box->setStandardButtons(Ok | NoToAll | Cancel);
        box->button(Ok)->setText(t0);
        // NoToAll merely carries the middle answer; its own caption is overwritten and
        // textAnswer() turns it into 1.
        box->button(NoToAll)->setText(t1);
        box->button(Cancel)->setText(t2);
        // The first answer is the default: in the save question it is Save, and a Return
        // typed out of habit must not throw the edits away.
        box->setDefaultButton(Ok);
        box->button(Ok)->setFocus();
    } else if (!t1.isEmpty()) {
        box->setStandardButtons(Ok | Cancel);
        box->button(Ok)->setText(t0);
        box->button(Cancel)->setText(t1);
        box->button(Ok)->setFocus();
    } else {
        box->setStandardButtons(Ok);
        box->button(Ok)->setText(t0);
    }
}

// In a box with two texts the second button is Cancel, so it answers 2 and not 1. Any other result
// also counts as 2, which makes closing such a box the same as cancelling.
int MsgBox::textAnswer(int result)
{
    if (result == Ok)
        return 0;
    if (result == NoToAll)
        return 1;
    return 2;
}

int MsgBox::runTexts(QWidget *parent, Icon icon, const QString &title, const QString &text, const QString &t0,
    const QString &t1, const QString &t2)
{
    MsgBox box(parent, title, text);
    box.setIcon(icon);
    setMsgBtnText(&box, t0, t1, t2);
    // The box is still alive while its result is translated and goes away on return.
    return textAnswer(DialogSeam::execMessageBox(&box));
}

int MsgBox::information(
    QWidget *parent, const QString &title, const QString &text, const QString &t0, const QString &t1, const QString &t2)
{
    return runTexts(parent, Information, title, text, t0, t1, t2);
}

// Answers by position: 0 for t0 and 2 for cancelling; 1 occurs only when t2 is given.
int MsgBox::question(
    QWidget *parent, const QString &title, const QString &text, const QString &t0, const QString &t1, const QString &t2)
{
    return runTexts(parent, Question, title, text, t0, t1, t2);
}
