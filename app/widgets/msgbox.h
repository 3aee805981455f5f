#pragma once
// The program's message box: the toolkit's box with the program's text colours
// and a dark background under the ribbon's dark style, opened through static
// functions that run it through DialogSeam. Texts are shown as plain text, so
// a task or file name can never turn into markup.

#include <QMessageBox>

class MsgBox : public QMessageBox
{
    Q_OBJECT
public:
    MsgBox(QWidget *parent, const QString &title, const QString &text);

    // Standard-button forms: b0 | b1 | b2 are QMessageBox::StandardButton codes
    // (0 for none); they return the code of the button used.
    // Ok when no code is given; the focus starts on Yes when there is one.
    static int information(
        QWidget *parent, const QString &title, const QString &text, int b0 = 0, int b1 = 0, int b2 = 0);
    // Yes when no code is given; the focus starts on Yes, else No.
    static int question(QWidget *parent, const QString &title, const QString &text, int b0 = 0, int b1 = 0, int b2 = 0);
    // Yes and No when no code is given; focus as question().
    static int warning(QWidget *parent, const QString &title, const QString &text, int b0 = 0, int b1 = 0, int b2 = 0);

    // Text forms: up to three buttons captioned t0, t1, t2 (empty ones left out).
    // The answer is 0 for the first button, 1 for the middle one of three, and 2
    // for the last of two or three, Escape and closing the box.
    static int information(QWidget *parent, const QString &title, const QString &text, const QString &t0,
        const QString &t1 = QString(), const QString &t2 = QString());
    static int question(QWidget *parent, const QString &title, const QString &text, const QString &t0,
        const QString &t1 = QString(), const QString &t2 = QString());
    // Gives a box the text buttons: three texts make Ok, NoToAll and Cancel (Ok the
    // default, with the focus), two make Ok and Cancel (focus on Ok), one makes Ok.
    static void setMsgBtnText(MsgBox *box, const QString &t0, const QString &t1, const QString &t2);
    // The answer of a text form for the toolkit's result.
    static int textAnswer(int result);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static int runCodes(QWidget *parent, Icon icon, const QString &title, const QString &text, int buttons,
        bool yesFocus, bool noFocus);
    static int runTexts(QWidget *parent, Icon icon, const QString &title, const QString &text, const QString &t0,
        const QString &t1, const QString &t2);
};
