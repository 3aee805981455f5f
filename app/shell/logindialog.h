#pragma once
// Signs a user in to the cloud account service with an e-mail address and a password,
// and asks the service to mail a forgotten password. Requests go only to the service's
// https address (a loopback address is allowed for tests); the reply's message is shown
// as plain text, and a request that takes too long is given up with every control
// usable again.

#include "widgets/flatdialog.h"

#include <QPointer>

class LinkLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;
class TLCloudManager;

class LoginDialog : public FlatDialog
{
    Q_OBJECT
public:
    LoginDialog(TLCloudManager *manager, QWidget *parent = nullptr);

    void setAccount(const QString &account);
    QString account() const { return m_account; }
    QString userName() const { return m_userName; }
    void setPassword(const QString &password);
    QString password() const { return m_password; }

    // The service address and a path, joined with one "/".
    static QString serviceUrl(const QString &base, const QString &path);
    // How long a request may take; tests shorten it.
    static void setRequestTimeout(int milliseconds);
    static int requestTimeout();

signals:
    void registAccount();

public slots:
    void accountLogin();
    void LostPassword();
    void registerAccount();
    void loginReplyFinished(QNetworkReply *reply);
    void findReplyFinished();
    void requestReplyTimedOut();
    void deleteReply();

private:
    void build();
    void placeStatusLabel();
    void showStatus(const QString &text);
    void setControlsEnabled(bool enabled);
    bool sendAllowed(const QUrl &url);
    QNetworkReply *send(const QUrl &url, const QByteArray &body, bool post);

    TLCloudManager *m_cloudManager;
    QLabel *m_statusLabel = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QCheckBox *m_rememberBox = nullptr;
    QPushButton *m_loginButton = nullptr;
    LinkLabel *m_lostLink = nullptr;
    LinkLabel *m_signUpLink = nullptr;
    QString m_account;
    QString m_userName;
    QString m_password;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_loginReply;
    QPointer<QNetworkReply> m_findReply;
    QTimer *m_timer = nullptr;
    QTimer *m_hideTimer = nullptr;
    bool m_requesting = false;
    bool m_findingPassword = false;
};
