#pragma once
// The sign-up form opened from the sign-in dialog. It collects the fields of a new
// account; the service that would take them is not part of this program, so its
// request slots do nothing.

#include "widgets/flatdialog.h"

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStackedWidget;
class QTimer;

class RegistDialog : public FlatDialog
{
    Q_OBJECT
public:
    explicit RegistDialog(QWidget *parent = nullptr);

    QString account() const { return m_account; }
    QString userName() const { return m_userName; }
    bool isSignedUp() const { return m_signedUp; }

    // Waits while the interface stays alive, without spinning the processor.
    static void actionTimeDelay(int milliseconds);

public slots:
    void accountRegist() { }
    void networkReplyFinished() { }
    void requestReplyTimedOut() { }
    void deleteReply();

private:
    QLabel *m_titleLabel;
    QLabel *m_statusLabel;
    QStackedWidget *m_pages;
    QLineEdit *m_emailEdit;
    QLineEdit *m_nameEdit;
    QLineEdit *m_passwordEdit;
    QLineEdit *m_passwordAgainEdit;
    QPushButton *m_signUpButton;
    QPushButton *m_cancelButton;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_timer;
    QString m_userName;
    QString m_account;
    bool m_signedUp = false;
};
