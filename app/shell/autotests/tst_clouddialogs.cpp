// The sign-in dialog against a loopback server: what it checks before sending, the exact
// request it sends, and how each kind of reply leaves it.
#include "shell/logindialog.h"
#include "shell/registdialog.h"
#include "shell/tlcloudmanager.h"
#include "widgets/dialogseam.h"

#include "tlversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// One request at a time: records what arrived and answers with a prepared reply, or
// never answers.
class LoopbackServer : public QTcpServer
{
public:
    // Written to the socket as it stands, so it has to be a whole HTTP response, head included.
    QByteArray reply;
    // When true the request is still recorded, but the socket stays open and unanswered, so the
    // client has to give up by itself.
    bool silent = false;
    // Each entry is the raw request, head and body together, so a test can check its first line
    // with startsWith() and its body with endsWith().
    QList<QByteArray> requests;

    LoopbackServer()
    {
        // Port 0 lets the system pick a free port. Listening starts in the constructor, so base()
        // can name the real port straight away.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // On the heap because the handlers below use it long after this loop pass has
                // ended; the disconnected handler frees it.
                auto *buffer = new QByteArray;
                // TCP may deliver a request in pieces. Each early return leaves the bytes in the
                // buffer and waits for the next readyRead.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    // Header names ignore case, so the search runs on a lowered copy; its offsets
                    // fit the original because lowering keeps the length.
                    const int lengthAt = buffer->toLower().indexOf("content-length:");
                    int length = 0;
                    // 15 is the length of "content-length:". For "Content-Length: 61" the slice is
                    // " 61", which gives 61 once trimmed. The check against end keeps a match
                    // inside the body from counting.
                    if (lengthAt >= 0 && lengthAt < end)
                        length = buffer->mid(lengthAt + 15, buffer->indexOf("\r\n", lengthAt) - lengthAt - 15)
                                     .trimmed()
                                     .toInt();
                    // The 4 covers the blank line's "\r\n\r\n". With end at 200 and a length of
                    // 61, nothing is recorded before 265 bytes are in.
                    if (buffer->size() < end + 4 + length)
                        return;
                    // Recorded before the reply goes out, so a test that has seen the reply's
                    // effect also finds the request here.
                    requests << *buffer;
                    buffer->clear();
                    if (!silent) {
                        socket->write(reply);
                        // Closes only after the pending reply bytes are written, which matches the
                        // "Connection: close" header of httpReply().
                        socket->disconnectFromHost();
                    }
                });
                // The buffer and the socket end together. The socket is deleted later because it
                // is still emitting this signal.
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/cloud/").arg(serverPort()); }
};

// Builds the whole response and takes Content-Length from the body. An empty body with status 500
// gives "HTTP/1.1 500 Error" and "Content-Length: 0".
QByteArray httpReply(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}
} // namespace

// The network tests point the static TLVersion::s_cloud at a server of their own, then build a
// Fixture and work the dialog through its child widgets. Client and server share one thread, so
// replies only move while a QTRY macro or qWait() runs the event loop.
class TestCloudDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validation_data();
    void validation();
    void sendsTheExactRequest();
    void replies_data();
    void replies();
    void timeOutGivesUpAndFreesTheControls();
    void lostPassword();
    void refusesPlainHttpElsewhere();
    void nullManagerIsABareFrame();
    void signUpForm();

private:
    // The manager is declared before the dialog that receives its address, so it is built first
    // and destroyed last. Widgets are found by object name; renaming one in the dialog makes its
    // accessor return null.
    struct Fixture
    {
        TLCloudManager manager;
        LoginDialog dialog { &manager };
        QLineEdit *email() { return dialog.findChild<QLineEdit *>(QStringLiteral("email")); }
        QLineEdit *password() { return dialog.findChild<QLineEdit *>(QStringLiteral("password")); }
        QPushButton *signIn() { return dialog.findChild<QPushButton *>(QStringLiteral("signIn")); }
        QLabel *status() { return dialog.findChild<QLabel *>(QStringLiteral("status")); }
    };
    QString m_savedCloud;
};

void TestCloudDialogs::initTestCase()
{
    DialogSeam::setTestMode(true);
    // Keeps a proxy configured on the machine from taking the requests meant for 127.0.0.1.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Taken before any test runs, since the tests overwrite this static.
    m_savedCloud = TLVersion::s_cloud;
}

void TestCloudDialogs::init() { DialogSeam::clear(); }

// Runs after each test, failed ones too, so neither a loopback address nor the 200 ms timeout
// reaches the next test.
void TestCloudDialogs::cleanup()
{
    TLVersion::s_cloud = m_savedCloud;
    LoginDialog::setRequestTimeout(30000);
}

void TestCloudDialogs::validation_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty account") << ""
                                   << "pw"
                                   << "Account can not be empty.";
    QTest::newRow("empty password") << "a@b.cd"
                                    << ""
                                    << "Password can not be empty.";
    // 95 characters plus the 6 of "@b.com" make 101, one over the limit, and the form is otherwise
    // good, so only the length can be refused.
    QTest::newRow("long account") << QString(95, 'a') + "@b.com"
                                  << "pw"
                                  << "Account or password input error.";
    QTest::newRow("long password") << "a@b.cd" << QString(101, 'p') << "Account or password input error.";
    QTest::newRow("no at") << "ab.cd"
                           << "pw"
                           << "Account format error.";
    QTest::newRow("no top domain") << "a@b"
                                   << "pw"
                                   << "Account format error.";
    QTest::newRow("space") << "a b@c.de"
                           << "pw"
                           << "Account format error.";
    // Exactly 100 characters is still checked for its form.
    QTest::newRow("100 characters, malformed") << QString(100, 'a') << "pw"
                                               << "Account format error.";
}

void TestCloudDialogs::validation()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, message);
    LoopbackServer server;
    TLVersion::s_cloud = server.base();
    Fixture f;
    f.email()->setText(account);
    f.password()->setText(password);
    f.signIn()->click();
    QCOMPARE(f.status()->text(), message);
    // isHidden() reports an explicit hide, so it works here although the dialog itself is never
    // shown; isVisible() would be false.
    QVERIFY(!f.status()->isHidden());
    QVERIFY(f.signIn()->isEnabled());
    QCOMPARE(f.signIn()->text(), QStringLiteral("Sign In"));
    // A request would arrive asynchronously, so the event loop gets 50 ms to deliver one before
    // the list is checked for being empty.
    QTest::qWait(50);
    QVERIFY(server.requests.isEmpty());
}

void TestCloudDialogs::sendsTheExactRequest()
{
    LoopbackServer server;
    server.reply = httpReply(200, R"({"status":"success"})");
    TLVersion::s_cloud = server.base();
    Fixture f;
    f.email()->setText(QStringLiteral("ann.o-k@x.example"));
    f.password()->setText(QStringLiteral("s3cret"));
    f.signIn()->click();
    // Checked before the event loop runs: the click itself must disable the button, so a second
    // click cannot send another request.
    QVERIFY(!f.signIn()->isEnabled());
    QTRY_COMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(server.requests.size(), 1);
    const QByteArray request = server.requests.first();
    QVERIFY2(request.startsWith("POST /cloud/api/user/login HTTP/1.1\r\n"), request.constData());
    QVERIFY(request.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
    QVERIFY(request.contains("X-Requested-With: XMLHttpRequest\r\n"));
    const QByteArray digest = QCryptographicHash::hash("s3cret", QCryptographicHash::Md5).toHex();
    // Only the "@" is escaped, as %40; the dot and the hyphen stay. The digest is 32 hex digits,
    // so the body is 29 + 32 = 61 bytes.
    const QByteArray body = "email=ann.o-k%40x.example&pw=" + digest;
    // The closing "\r\n" pins the number's end, so 61 would not match 610.
    QVERIFY(request.contains("Content-Length: " + QByteArray::number(body.size()) + "\r\n"));
    QVERIFY2(request.endsWith("\r\n\r\n" + body), request.constData());
    // The password may travel only as its digest, nowhere in the head or the body.
    QVERIFY(!request.contains("s3cret"));
    // Base and path are joined by exactly one slash, whether both bring one, as here, or neither
    // does, as in the next check.
    QCOMPARE(LoginDialog::serviceUrl(QStringLiteral("https://a.example/cloud/"), QStringLiteral("/api/x")),
        QStringLiteral("https://a.example/cloud/api/x"));
    QCOMPARE(LoginDialog::serviceUrl(QStringLiteral("https://a.example/cloud"), QStringLiteral("api/x")),
        QStringLiteral("https://a.example/cloud/api/x"));
}

void TestCloudDialogs::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("success") << httpReply(200, R"({"status":"success"})") << true << "";
    QTest::newRow("refused with the service's words, shown as text")
        << httpReply(401, R"({"status":"fail","user":"<b>Wrong</b> password"})") << false << "<b>Wrong</b> password";
    // An empty body and an unreadable one are told apart: this row expects the network message,
    // the next one "Unknown error.".
    QTest::newRow("error without a body") << httpReply(500, "") << false << "The network request error.";
    QTest::newRow("error with a broken body") << httpReply(500, "{oops") << false << "Unknown error.";
    QTest::newRow("malformed json") << httpReply(200, "not json") << false << "Unknown error.";
    // Readable JSON with a status that is not "success" neither accepts the dialog nor shows a
    // message, but the controls must still come back.
    QTest::newRow("other status") << httpReply(200, R"({"status":"later"})") << false << "";
}

void TestCloudDialogs::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    LoopbackServer server;
    server.reply = reply;
    TLVersion::s_cloud = server.base();
    Fixture f;
    f.email()->setText(QStringLiteral("ann@x.example"));
    f.password()->setText(QStringLiteral("pw"));
    f.signIn()->click();
    // The click disabled the button, so its return marks the end of the request; the checks below
    // rely on that.
    QTRY_VERIFY(f.signIn()->isEnabled());
    // A fresh dialog's result() is 0, the same as Rejected, so a refused reply simply leaves it
    // there.
    QCOMPARE(f.dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(f.status()->text(), message);
    // Plain text makes the label show the "<b>" of a service message literally instead of
    // rendering it.
    QCOMPARE(f.status()->textFormat(), Qt::PlainText);
    QCOMPARE(f.signIn()->text(), QStringLiteral("Sign In"));
}

void TestCloudDialogs::timeOutGivesUpAndFreesTheControls()
{
    LoopbackServer server;
    server.silent = true;
    TLVersion::s_cloud = server.base();
    LoginDialog::setRequestTimeout(200);
    Fixture f;
    f.email()->setText(QStringLiteral("ann@x.example"));
    f.password()->setText(QStringLiteral("pw"));
    // Queued before the click, because the timeout message opens while QTRY_VERIFY runs the event
    // loop below.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    f.signIn()->click();
    QVERIFY(!f.signIn()->isEnabled());
    QTRY_VERIFY(DialogSeam::messageTexts().contains(QStringLiteral("Sign in timed out.")));
    // A plain check without waiting: the controls must already be free when the message appears.
    QVERIFY(f.signIn()->isEnabled());
    QCOMPARE(f.signIn()->text(), QStringLiteral("Sign In"));
    // The user can try again straight away.
    server.silent = false;
    server.reply = httpReply(200, R"({"status":"success"})");
    f.signIn()->click();
    QTRY_COMPARE(f.dialog.result(), int(QDialog::Accepted));
    QVERIFY(DialogSeam::unanswered().isEmpty());
}

void TestCloudDialogs::lostPassword()
{
    LoopbackServer server;
    server.reply = httpReply(200, R"({"status":"success"})");
    TLVersion::s_cloud = server.base();
    Fixture f;
    f.dialog.LostPassword();
    QCOMPARE(f.status()->text(), QStringLiteral("Please enter the previous account number."));
    QVERIFY(server.requests.isEmpty());

    // The space would fail the sign-in form check, but this path sends it, which lets the test see
    // how the account is escaped.
    f.email()->setText(QStringLiteral("ann o@x.example"));
    f.dialog.LostPassword();
    // The progress text is set by the call itself; the success text needs the reply and so is
    // waited for.
    QCOMPARE(f.status()->text(), QStringLiteral("Sending email..."));
    QTRY_COMPARE(f.status()->text(), QStringLiteral("Sent email successfully."));
    QVERIFY(f.signIn()->isEnabled());
    QCOMPARE(server.requests.size(), 1);
    // The account is part of the URL path, so the space becomes %20 and the "@" becomes %40.
    QVERIFY2(server.requests.first().startsWith("GET /cloud/api/user/forget/ann%20o%40x.example HTTP/1.1"),
        server.requests.first().constData());
    QVERIFY(server.requests.first().contains("X-Requested-With: XMLHttpRequest"));
}

void TestCloudDialogs::refusesPlainHttpElsewhere()
{
    TLVersion::s_cloud = QStringLiteral("http://cloud.example/");
    Fixture f;
    f.email()->setText(QStringLiteral("ann@x.example"));
    f.password()->setText(QStringLiteral("pw"));
    f.signIn()->click();
    QCOMPARE(f.status()->text(), QStringLiteral("The network request error."));
    QVERIFY(f.signIn()->isEnabled());
}

void TestCloudDialogs::nullManagerIsABareFrame()
{
    // Without a manager the dialog creates no line edits, so both slots must return without
    // touching them, even for a null reply. The test passes by getting through the calls.
    LoginDialog bare(nullptr);
    QVERIFY(!bare.findChild<QLineEdit *>());
    bare.accountLogin();
    bare.loginReplyFinished(nullptr);
}

void TestCloudDialogs::signUpForm()
{
    Fixture f;
    // Cancel accepts and OK of the confirmation rejects; neither signs anyone up.
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    f.dialog.registerAccount();
    // Cancelling the form must not carry an account over into the sign-in field.
    QVERIFY(f.email()->text().isEmpty());
    RegistDialog form;
    QCOMPARE(form.findChildren<QLineEdit *>().size(), 4);
    QVERIFY(!form.isSignedUp());
}

QTEST_MAIN(TestCloudDialogs)
#include "tst_clouddialogs.moc"
