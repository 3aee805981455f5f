#pragma once
// A message box on the program's own dialog frame, with styled push buttons.
// One object serves one question: create it with new, call one form and read
// the answer; it deletes itself once closed (unless a check box was given, which
// the caller reads afterwards and then deletes the dialog with it).

#include "widgets/dialog.h"

#include <QList>
#include <QSize>

class QCheckBox;
class QLabel;
class QPushButton;

class MessageDialog : public Dialog
{
    Q_OBJECT
public:
    explicit MessageDialog(QWidget *parent = nullptr);

    // Standard forms: `buttons` is an OR of QMessageBox::StandardButton codes. They
    // return the code of the button used, or 0 when the box was closed or escaped.
    int information(const QString &title, const QString &text, int buttons);
    int question(const QString &title, const QString &text, int buttons);
    int warning(const QString &title, const QString &text, int buttons);
    // Long question form: up to three caller-given buttons (empty texts left out;
    // s0..s2 choose the confirming style) and an optional check box placed under
    // the text. Returns the index of the button used among those made, or -1 when
    // the box was closed or escaped.
    int question(const QString &title, const QString &text, const QString &t0, const QString &t1, const QString &t2,
        bool s0, bool s1, bool s2, QCheckBox *box = nullptr);

    // The button made for a standard code in the current box, or null.
    QPushButton *button(int code) const;
    // The long question form shows the warning picture instead of the question one.
    void setChangeIcon(bool change) { m_changeIcon = change; }

public slots:
    void reject() override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void buttonClicked();

private:
    QLabel *makeIconLabel(const QString &pattern);
    QLabel *makeTextLabel(const QString &text);
    QPushButton *makeButton(const QString &caption, bool styled);
    int runWith(QLayout *textRow, const QList<QPushButton *> &buttons);

    QString m_buttonStyle;
    QString m_plainButtonStyle;
    QList<int> m_buttonCodes;
    QStringList m_buttonTexts;
    QList<bool> m_buttonStyled;
    QSize m_buttonSize;
    QLabel *m_iconLabel = nullptr;
    QList<int> m_shownCodes;
    QList<QPushButton *> m_buttons;
    int m_clickedIndex = -1;
    bool m_customButtons = false;
    QList<QPushButton *> m_customButtonList;
    bool m_changeIcon = false;
};
