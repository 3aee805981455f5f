/*
 * Runs two kinds of request, sign-in and password mail, over one network manager and one time-out
 * timer, one request at a time. accountLogin and LostPassword check the input, have sendAllowed
 * judge the address, then set m_requesting, which turns further starts away until a reply or the
 * time-out clears it. The manager reports both kinds of reply to loginReplyFinished, while a
 * password reply also reaches findReplyFinished; m_findingPassword and the two reply pointers tell
 * them apart. A finished reply that matches neither pointer was given up and is only deleted.
 */
#include "shell/logindialog.h"

#include "ribbonkit/officestyle.h"
#include "shell/registdialog.h"
#include "widgets/dialogseam.h"
#include "widgets/linklabel.h"
#include "widgets/msgbox.h"

#include "tlversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// In milliseconds and shared by all login dialogs. It is read when a request starts, so a change
// counts from the next request on.
int s_requestTimeout = 30000;
const int maxInputLength = 100;
const QLatin1String red("color: rgb(230, 0, 0);");
const QLatin1String green("color: rgb(0, 190, 0);");
const QLatin1String blueButton("QPushButton{color: #ffffff; border: 0px solid #ffffff; background-color: #4085e5;}"
                               "QPushButton:hover{ background: #4791ff;}"
                               "QPushButton:pressed{color: #ffffff;                                "
                               "border: 0px solid #ffffff;                                "
                               "background-color: #366ec2;}");

// A negative weight keeps the weight of the application font; 0 and above replace it.
QFont pointFont(int points, int weight = -1)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    if (weight >= 0)
        font.setWeight(weight);
    return font;
}
} // namespace

LoginDialog::LoginDialog(TLCloudManager *manager, QWidget *parent)
    : FlatDialog(parent)
    , m_cloudManager(manager)
{
    // Without a manager no widget or timer is created and their pointers stay null. That is why
    // the setters test the fields, and why the slots that start a request return before they touch
    // a widget.
    if (m_cloudManager)
        build();
}

void LoginDialog::build()
{
    setWindowTitle(tr("Sign In"));
    setFixedSize(346, 256);
    m_manager = new QNetworkAccessManager(this);
    // This signal comes for every reply of the manager, password mails included, so the slot has
    // to sort out which replies are its own.
    connect(m_manager, &QNetworkAccessManager::finished, this, &LoginDialog::loginReplyFinished);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LoginDialog::requestReplyTimedOut);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    // Only a successful password mail starts this timer. That message is green, so the label goes
    // back to red here for the errors that may follow.
    connect(m_hideTimer, &QTimer::timeout, this, [this] {
        m_statusLabel->hide();
        m_statusLabel->setStyleSheet(red);
    });
    connect(this, &FlatDialog::closeClicked, this, &LoginDialog::deleteReply);

    setFont(QApplication::font());
    auto *title = new QLabel(tr("Account sign in"), this);
    title->setFont(pointFont(18));

    // The label is kept out of the layout, so showing or hiding it does not shift the fields.
    // placeStatusLabel has to position it by hand.
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("status"));
    m_statusLabel->setFixedHeight(18);
    m_statusLabel->setStyleSheet(red);
    m_statusLabel->setFont(pointFont(13));
    // The service's words are shown as they are, never as markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->hide();

    const QFont fieldFont = pointFont(13, QFont::Normal);
    m_emailEdit = new QLineEdit(this);
    m_emailEdit->setObjectName(QStringLiteral("email"));
    m_emailEdit->setMinimumHeight(26);
    m_emailEdit->setPlaceholderText(tr("Email Account"));
    m_emailEdit->setFont(fieldFont);
    m_emailEdit->setFocus();
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("password"));
    m_passwordEdit->setMinimumHeight(26);
    m_passwordEdit->setPlaceholderText(tr("Password"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setFont(fieldFont);
    m_rememberBox = new QCheckBox(tr("Remember password"), this);
    m_rememberBox->setFont(fieldFont);
    m_rememberBox->setChecked(true);

    m_lostLink = new LinkLabel(this);
    m_lostLink->setTextFormat(Qt::RichText);
    m_lostLink->setFont(fieldFont);
    m_lostLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lostLink->setOpenExternalLinks(false);
    m_lostLink->setObjectName(QStringLiteral("LinkLabel"));
    m_lostLink->setText(tr("Lost password"));
    connect(m_lostLink, &LinkLabel::released, this, &LoginDialog::LostPassword);

    m_loginButton = new QPushButton(tr("Sign In"), this);
    m_loginButton->setObjectName(QStringLiteral("signIn"));
    m_loginButton->setMinimumSize(100, 30);
    m_loginButton->setFont(pointFont(14));
    m_loginButton->setStyleSheet(blueButton);
    connect(m_loginButton, &QPushButton::clicked, this, &LoginDialog::accountLogin);

    m_signUpLink = new LinkLabel(this);
    m_signUpLink->setTextFormat(Qt::RichText);
    m_signUpLink->setFont(pointFont(14));
    m_signUpLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_signUpLink->setOpenExternalLinks(false);
    m_signUpLink->setObjectName(QStringLiteral("LinkLabel"));
    m_signUpLink->setText(tr("Sign Up"));
    connect(m_signUpLink, &LinkLabel::released, this, &LoginDialog::registerAccount);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 45, 30, 15);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addSpacing(16);
    layout->addWidget(m_emailEdit);
    layout->addWidget(m_passwordEdit);
    auto *rememberRow = new QHBoxLayout;
    rememberRow->addWidget(m_rememberBox);
    rememberRow->addStretch();
    rememberRow->addWidget(m_lostLink);
    layout->addLayout(rememberRow);
    layout->addSpacing(8);
    layout->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_loginButton);
    buttonRow->addStretch();
    buttonRow->addWidget(m_signUpLink);
    layout->addLayout(buttonRow);

    // The theme is read once, while the dialog is built; a later theme change does not recolour an
    // open dialog. In the dark theme the button drops its blue sheet and takes the look of the
    // surrounding style.
    if (Ribbon::OfficeStyle::s_isOffice2013Dark) {
        m_loginButton->setStyleSheet(QString());
        title->setStyleSheet(QStringLiteral("color: rgb(238, 238, 238);"));
        m_rememberBox->setStyleSheet(QStringLiteral("color: white;"));
    } else {
        title->setStyleSheet(QStringLiteral("color: rgb(70, 100, 200);"));
        m_rememberBox->setStyleSheet(QStringLiteral("color: blue;"));
    }
}

// Keeps the value even when there is no field to show it in. accountLogin reads the field again,
// so what the user types later replaces it.
void LoginDialog::setAccount(const QString &account)
{
    m_account = account;
    if (m_emailEdit)
        m_emailEdit->setText(account);
}

void LoginDialog::setPassword(const QString &password)
{
    m_password = password;
    if (m_passwordEdit)
        m_passwordEdit->setText(password);
}

// Strips every slash at the seam before adding one: "base//" and "/api/user/login" give
// "base/api/user/login". A slash at the end of the path stays, and LostPassword relies on that to
// append the account. An empty base gives an address without a scheme, which sendAllowed refuses.
QString LoginDialog::serviceUrl(const QString &base, const QString &path)
{
    QString url = base;
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return url + QLatin1Char('/') + tail;
}

// Zero and negative values become 1, so the timer is always given a positive interval.
void LoginDialog::setRequestTimeout(int milliseconds) { s_requestTimeout = qMax(1, milliseconds); }

int LoginDialog::requestTimeout() { return s_requestTimeout; }

// Puts the label directly above the e-mail field: with the field at y 100 and the label 18 high,
// it lands at y 82. It uses the field's present geometry, so it is called when a request is
// started and not in build, where the layout has not yet placed the field.
void LoginDialog::placeStatusLabel()
{
    m_statusLabel->setMinimumWidth(m_emailEdit->width() + 20);
    m_statusLabel->move(m_emailEdit->x(), m_emailEdit->y() - m_statusLabel->height());
}

void LoginDialog::showStatus(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->show();
}

// The text fields stay usable during a request. Typing there does not alter what was sent, since
// the body or address was made from a copy taken at the start.
void LoginDialog::setControlsEnabled(bool enabled)
{
    m_loginButton->setEnabled(enabled);
    m_lostLink->setEnabled(enabled);
    m_lostLink->setActiveClicked(enabled);
    m_signUpLink->setEnabled(enabled);
    m_signUpLink->setActiveClicked(enabled);
}

// Passwords travel only over https; a loopback address is the one exception, for tests.
bool LoginDialog::sendAllowed(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return true;
    const QHostAddress host(url.host());
    return url.scheme() == QLatin1String("http") && (host.isLoopback() || url.host() == QLatin1String("localhost"));
}

// The body is used only for a post; a get ignores it. The manager owns the reply returned, and the
// finished slots release it with deleteLater.
QNetworkReply *LoginDialog::send(const QUrl &url, const QByteArray &body, bool post)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("X-Requested-With", "XMLHttpRequest");
    // Redirects would carry the password elsewhere: not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (post) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        return m_manager->post(request, body);
    }
    return m_manager->get(request);
}

// Checks run in order and the first failure is the one shown, so an empty account is reported
// before a bad format. A failure returns before m_requesting is set or the controls are disabled,
// and only the button text has to be put back.
void LoginDialog::accountLogin()
{
    if (m_requesting || !m_cloudManager)
        return;
    m_loginButton->setText(tr("Sign In . . . "));
    placeStatusLabel();
    m_account = m_emailEdit->text();
    m_password = m_passwordEdit->text();

    static const QRegularExpression pattern(QStringLiteral("^[0-9a-zA-Z._-]+@.+\\.[a-zA-Z]+$"));
    QString problem;
    if (m_account.isEmpty())
        problem = tr("Account can not be empty.");
    else if (m_password.isEmpty())
        problem = tr("Password can not be empty.");
    else if (m_account.size() > maxInputLength || m_password.size() > maxInputLength)
        problem = tr("Account or password input error.");
    else if (!pattern.match(m_account).hasMatch())
        problem = tr("Account format error.");
    const QUrl url(serviceUrl(TLVersion::s_cloud, QStringLiteral("api/user/login")));
    if (problem.isEmpty() && !sendAllowed(url))
        problem = tr("The network request error.");
    if (!problem.isEmpty()) {
        m_statusLabel->setStyleSheet(red);
        showStatus(problem);
        m_emailEdit->setFocus();
        setCursor(Qt::ArrowCursor);
        m_loginButton->setText(tr("Sign In"));
        return;
    }

    // The body carries the MD5 digest of the UTF-8 password, not the typed text. Its 16 bytes
    // become 32 hex digits, which need no percent-encoding, whereas a "&" or "+" in the account
    // would change how the form is read.
    const QByteArray digest = QCryptographicHash::hash(m_password.toUtf8(), QCryptographicHash::Md5).toHex();
    m_account = m_emailEdit->text();
    const QByteArray body = "email=" + QUrl::toPercentEncoding(m_account) + "&pw=" + digest;

    m_timer->start(s_requestTimeout);
    setControlsEnabled(false);
    m_statusLabel->hide();
    m_requesting = true;
    // Must be false before the reply finishes, or loginReplyFinished would take the sign-in reply
    // for one of the other slot and drop it.
    m_findingPassword = false;
    m_loginReply = send(url, body, true);
    setCursor(Qt::BusyCursor);
}

void LoginDialog::loginReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Lost-password replies are handled by their own slot; replies given up on time-out
    // are only cleaned away.
    if (m_findingPassword || reply != m_loginReply) {
        // The current password reply must survive this slot, because findReplyFinished still has
        // to read it. Any other reply is finished with.
        if (reply != m_findReply)
            reply->deleteLater();
        return;
    }
    // The request state is cleared before the answer is judged, so each return below leaves the
    // dialog ready for another try.
    m_loginReply = nullptr;
    m_requesting = false;
    m_loginButton->setText(tr("Sign In"));
    setCursor(Qt::ArrowCursor);
    m_timer->stop();
    setControlsEnabled(true);
    m_statusLabel->setStyleSheet(red);
    m_statusLabel->show();
    m_emailEdit->setFocus();
    // deleteLater waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (!m_cloudManager)
        return;

    const QByteArray body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(body, &parseError);
    const bool isJson = parseError.error == QJsonParseError::NoError && json.isObject();
    // An HTTP error status also counts as an error here but may come with a body. An empty body is
    // reported as a network failure, and a JSON object supplies its own message in "user".
    if (reply->error() != QNetworkReply::NoError) {
        if (body.isEmpty())
            showStatus(tr("The network request error."));
        else if (!isJson)
            showStatus(tr("Unknown error."));
        else
            showStatus(json.object().value(QStringLiteral("user")).toString());
        return;
    }
    if (!isJson) {
        showStatus(tr("Unknown error."));
        return;
    }
    // A missing or non-string "status" reads as an empty string, so only the exact text "success"
    // accepts the dialog.
    if (json.object().value(QStringLiteral("status")).toString() == QLatin1String("success"))
        accept();
}

void LoginDialog::LostPassword()
{
    if (m_requesting || !m_cloudManager)
        return;
    placeStatusLabel();
    m_account = m_emailEdit->text();
    if (m_account.isEmpty()) {
        m_statusLabel->setStyleSheet(red);
        showStatus(tr("Please enter the previous account number."));
        m_emailEdit->setFocus();
        return;
    }
    // The account becomes the last part of the path. Encoding turns a "/" in it into "%2F", so it
    // can not add a path level.
    const QUrl url(serviceUrl(TLVersion::s_cloud, QStringLiteral("api/user/forget/"))
        + QString::fromLatin1(QUrl::toPercentEncoding(m_account)));
    // The length is counted before encoding: 100 characters pass, 101 do not. When both tests
    // fail, the message about the input wins.
    if (!sendAllowed(url) || m_account.size() > maxInputLength) {
        m_statusLabel->setStyleSheet(red);
        showStatus(m_account.size() > maxInputLength ? tr("Account or password input error.")
                                                     : tr("The network request error."));
        return;
    }
    m_timer->start(s_requestTimeout);
    setControlsEnabled(false);
    m_requesting = true;
    m_findingPassword = true;
    m_findReply = send(url, QByteArray(), false);
    // This comes on top of the manager's own signal, so loginReplyFinished sees the same reply and
    // leaves it alone.
    connect(m_findReply, &QNetworkReply::finished, this, &LoginDialog::findReplyFinished);
    setCursor(Qt::BusyCursor);
    m_statusLabel->setStyleSheet(green);
    showStatus(tr("Sending email..."));
}

void LoginDialog::findReplyFinished()
{
    QNetworkReply *reply = m_findReply;
    // The time-out clears m_findReply before it aborts, so an abandoned reply no longer matches
    // and ends here without touching the state of a newer request.
    if (sender() && sender() != reply) {
        // A reply given up on time-out.
        sender()->deleteLater();
        return;
    }
    m_requesting = false;
    m_findingPassword = false;
    setCursor(Qt::ArrowCursor);
    m_timer->stop();
    if (!reply)
        return;
    m_findReply = nullptr;
    reply->deleteLater();
    setControlsEnabled(true);

    const QByteArray body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(body, &parseError);
    const bool isJson = parseError.error == QJsonParseError::NoError && json.isObject();
    if (reply->error() != QNetworkReply::NoError) {
        if (body.isEmpty())
            m_statusLabel->setText(tr("The network request error."));
        else if (isJson)
            m_statusLabel->setText(tr("Sent email failed."));
        m_statusLabel->setStyleSheet(red);
        m_statusLabel->show();
        return;
    }
    if (!isJson)
        return;
    if (json.object().value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        m_statusLabel->setStyleSheet(red);
        showStatus(tr("Unknown error."));
        return;
    }
    // The colour is still the green that LostPassword set when it sent the request.
    showStatus(tr("Sent email successfully."));
    // The message stays a while, then the label is ready for errors again.
    m_hideTimer->start(5000);
}

// Gives up whichever request is running and makes the dialog usable before the message box opens,
// since the box holds this function until it is closed.
void LoginDialog::requestReplyTimedOut()
{
    m_timer->stop();
    setCursor(Qt::ArrowCursor);
    // The request is given up, so the user can try again at once.
    QNetworkReply *pending = m_findingPassword ? m_findReply.data() : m_loginReply.data();
    // The pointers are cleared before abort(), which emits finished at once. The slots then see an
    // unknown reply and only delete it; otherwise they would report a network error besides the
    // time-out.
    m_loginReply = nullptr;
    m_findReply = nullptr;
    m_requesting = false;
    m_findingPassword = false;
    if (pending)
        pending->abort();
    m_loginButton->setText(tr("Sign In"));
    setControlsEnabled(true);
    MsgBox::information(this, tr("Sign In"), tr("Sign in timed out."), QMessageBox::Ok);
}

// Stops the timer so that no time-out box appears after the dialog has been closed. The timer is
// null when the dialog was made without a manager.
void LoginDialog::deleteReply()
{
    if (m_timer)
        m_timer->stop();
    setCursor(Qt::ArrowCursor);
}

void LoginDialog::registerAccount()
{
    if (m_requesting || !m_cloudManager)
        return;
    m_statusLabel->hide();
    // The dialog lives only in this function, so its account and user name are copied out before
    // it returns.
    RegistDialog dialog(this);
    const int result = DialogSeam::exec(&dialog);
    if (result != QDialog::Accepted && dialog.isSignedUp()) {
        m_account = dialog.account();
        m_userName = dialog.userName();
        m_emailEdit->setText(m_account);
        // The old password belongs to another account, so the field is emptied for the new one.
        // m_password keeps its former value until accountLogin reads the field.
        m_passwordEdit->clear();
        m_passwordEdit->setFocus();
    }
}
