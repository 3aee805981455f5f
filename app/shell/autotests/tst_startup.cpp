// The start-up pieces in one process: the single-instance guard and its messages, the
// splash's progress, the translation files, the command line and the window's
// file-open entry.
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/singleclient.h"
#include "shell/splashscreen.h"
#include "shell/startpicture.h"
#include "shell/startup.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "format/unitutil.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void guardListensAndTakesMessages_data();
    void guardListensAndTakesMessages();
    void secondGuardHandsOverItsStart();
    void hungInstanceIsNotHandedTheStart();
    void leftOverNameIsReplaced();
    void socketIsPrivateToTheUser();
    void oversizedMessageIsDropped();
    void removedServerLetsANewInstanceRun();
    void messagesFromArguments_data();
    void messagesFromArguments();
    void messagesArriveInTheOrderSent();
    void instanceKey_data();
    void instanceKey();
    void eachDisplayRunsItsOwnInstance();
    void anotherRuntimeFolderStillSeesTheInstance();
    void upgradeNoticeGoesToTheUpdaterOnly();

    void activateOnStart_data();
    void activateOnStart();
    void translationFiles_data();
    void translationFiles();
    void everyLanguageLoadsBothCatalogues_data();
    void everyLanguageLoadsBothCatalogues();
    void currencyStaysAcrossLanguages_data();
    void currencyStaysAcrossLanguages();

    void splashWalksItsPresetValues();
    void splashRunsOutInOneStep();
    void splashWithoutBarStopsAtOnce();
    void splashBarOnADoubleDensityScreen();
    void startPictureIsDrawnWithoutResources();
    void firstFrameIsDrawnIntoThePreparedStore();

    void windowOpensHandedOverFiles();
    void handedOverFailuresAreOneBox();
    // Last: a start runs, and sets the program's style.
    void unansweringInstanceIsToldInABox();

private:
    QString makeProject(const QString &name);
    QTemporaryDir m_dir;
};

void TestStartup::initTestCase()
{
    Startup::setApplicationNames();
    QVERIFY(m_dir.isValid());
    QVERIFY(!SingleClient::serverName().isEmpty());
    DialogSeam::setTestMode(true);
}

void TestStartup::cleanup() { DialogSeam::clear(); }

QString TestStartup::makeProject(const QString &name)
{
    TLDocument doc;
    doc.addTaskInfo();
    const QString path = m_dir.filePath(name);
    if (!doc.saveTo(path, false, true))
        return QString();
    return path;
}

void TestStartup::guardListensAndTakesMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("quits");
    QTest::newRow("empty text brings to front") << QString() << 1 << 0;
    QTest::newRow("path") << QStringLiteral("/home/u/plan ä.tlpx") << 1 << 0;
    QTest::newRow("quit") << QStringLiteral("quit") << 0 << 1;
    QTest::newRow("connect is ignored") << QStringLiteral("connect") << 0 << 0;
    QTest::newRow("case counts") << QStringLiteral("QUIT") << 1 << 0;
}

void TestStartup::guardListensAndTakesMessages()
{
    QFETCH(QString, text);
    QFETCH(int, opens);
    QFETCH(int, quits);
    SingleClient guard;
    QVERIFY(!guard.isRunning());
    QVERIFY(guard.isListening());
    QSignalSpy open(&guard, &SingleClient::startOpen);
    QSignalSpy quit(&guard, &SingleClient::autoQuit);
    QVERIFY(SingleClient::sendMessage(text));
    // A marker message afterwards: the two connections may be taken in either order, so
    // wait for the marker and then for what the first message should have caused.
    QVERIFY(SingleClient::sendMessage(QStringLiteral("marker")));
    auto texts = [&open] {
        QStringList list;
        for (const QList<QVariant> &call : open)
            list << call.at(0).toString();
        return list;
    };
    QTRY_VERIFY_WITH_TIMEOUT(texts().contains(QLatin1String("marker")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(open.size() - 1, opens, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(quit.size(), quits, 10000);
    if (opens)
        QVERIFY(texts().contains(text));
}

namespace {
QStringList textsOf(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// Sets an environment variable for the life of the object.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    void set(const QByteArray &value) { qputenv(m_name, value); }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};
} // namespace

void TestStartup::secondGuardHandsOverItsStart()
{
    SingleClient first;
    QVERIFY(first.isListening());
    QSignalSpy open(&first, &SingleClient::startOpen);
    // The second start sends what its command line names (an empty text when run without
    // arguments), one message an argument.
    const QStringList sent = SingleClient::messagesFromArguments(QCoreApplication::arguments());
    SingleClient second;
    QVERIFY(second.isRunning());
    QVERIFY(!second.isListening());
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), sent.size(), 10000);
    QCOMPARE(textsOf(open), sent);
    // The second start never took the running instance's name away.
    QVERIFY(first.isListening());
    QVERIFY(SingleClient::sendMessage(QStringLiteral("x.tlpx")));
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), sent.size() + 1, 10000);
}

// A running instance that hangs: its lock held, its name listened on, and every connection
// taken by the system but never read. The later start handed its start over and ended
// without a word; it is told that the instance does not answer (and says so in a box).
void TestStartup::hungInstanceIsNotHandedTheStart()
{
    QLockFile lock(SingleClient::lockFileName());
    QVERIFY(lock.tryLock(0));
    QLocalServer::removeServer(SingleClient::serverName());
    QLocalServer hung;
    QVERIFY(hung.listen(SingleClient::serverName()));
    SingleClient second;
    QVERIFY(!second.isRunning());
    QVERIFY(second.isUnreachable());
    QVERIFY(!second.isListening());
    hung.close();
}

void TestStartup::leftOverNameIsReplaced()
{
    // What an instance killed outright leaves: a bound socket file nobody listens on.
    const QByteArray name = QFile::encodeName(SingleClient::serverName());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(SingleClient::serverName()));
    SingleClient guard;
    QVERIFY(guard.isListening());
    QSignalSpy quit(&guard, &SingleClient::autoQuit);
    QVERIFY(SingleClient::sendMessage(QStringLiteral("quit")));
    QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, 10000);
}

void TestStartup::socketIsPrivateToTheUser()
{
    SingleClient guard;
    QVERIFY(guard.isListening());
    const QString name = SingleClient::serverName();
    // The socket lies in the user's private runtime folder: no other user can reach or
    // replace it. The tests run with a runtime folder of their own.
    QVERIFY(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    const QString runtime = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QCOMPARE(QFileInfo(name).absolutePath(), runtime);
    QCOMPARE(QFileInfo(SingleClient::lockFileName()).absolutePath(), runtime);
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(name).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_uid, ::getuid());
    QCOMPARE(int(st.st_mode & 077), 0);
    QCOMPARE(::lstat(QFile::encodeName(runtime).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 077), 0);

    // A runtime folder others may enter is never where the channel goes.
    QTemporaryDir open;
    QCOMPARE(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
    ScopedVariable variable("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString folder = QFileInfo(SingleClient::serverName()).absolutePath();
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QCOMPARE(st.st_uid, ::getuid());
    QCOMPARE(int(st.st_mode & 077), 0);
}

void TestStartup::oversizedMessageIsDropped()
{
    SingleClient guard;
    QSignalSpy open(&guard, &SingleClient::startOpen);
    QVERIFY(SingleClient::sendMessage(QString(70 * 1024, QLatin1Char('a'))));
    QVERIFY(SingleClient::sendMessage(QStringLiteral("marker")));
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), 1, 10000);
    QCOMPARE(open.first().at(0).toString(), QStringLiteral("marker"));
}

void TestStartup::removedServerLetsANewInstanceRun()
{
    auto first = std::make_unique<SingleClient>();
    QVERIFY(first->isListening());
    first->removeServer();
    QVERIFY(!first->isListening());
    // Without a listener and with the lock given up, nothing answers, and the next
    // start becomes the running instance.
    QVERIFY(!SingleClient::sendMessage(QString(), 200));
    SingleClient next;
    QVERIFY(next.isListening());
    QVERIFY(!next.isRunning());
}

void TestStartup::messagesFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("files");
    const QString cwd = QDir::currentPath();
    QTest::newRow("program only") << QStringList { "Tavloplan" } << QStringList { QString() } << QStringList();
    QTest::newRow("absolute path") << QStringList { "Tavloplan", "/p/a.tlpx" } << QStringList { "/p/a.tlpx" }
                                   << QStringList { "/p/a.tlpx" };
    QTest::newRow("relative path made absolute")
        << QStringList { "Tavloplan", "a.tlpx" } << QStringList { cwd + "/a.tlpx" } << QStringList { cwd + "/a.tlpx" };
    QTest::newRow("every file, in order") << QStringList { "Tavloplan", "/p/a.tlpx", "b.xml", "/p/c.tlpx" }
                                          << QStringList { "/p/a.tlpx", cwd + "/b.xml", "/p/c.tlpx" }
                                          << QStringList { "/p/a.tlpx", cwd + "/b.xml", "/p/c.tlpx" };
    QTest::newRow("New Version is a word")
        << QStringList { "Tavloplan", "New Version" } << QStringList { "New Version" } << QStringList();
    QTest::newRow("empty argument") << QStringList { "Tavloplan", "" } << QStringList { QString() } << QStringList();
    QTest::newRow("empty arguments skipped") << QStringList { "Tavloplan", "", "/p/a.tlpx", "" }
                                             << QStringList { "/p/a.tlpx" } << QStringList { "/p/a.tlpx" };
    // A file called quit must not close the running instance.
    QTest::newRow("quit on the command line is a file")
        << QStringList { "Tavloplan", "quit" } << QStringList { cwd + "/quit" } << QStringList { cwd + "/quit" };
}

void TestStartup::messagesFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, files);
    QCOMPARE(SingleClient::messagesFromArguments(arguments), messages);
    QCOMPARE(Startup::startFiles(arguments), files);
}

void TestStartup::messagesArriveInTheOrderSent()
{
    // A start that names several files sends them one after the other; they must open in
    // that order, though the connections close in whatever order the events come.
    SingleClient guard;
    QVERIFY(guard.isListening());
    QSignalSpy open(&guard, &SingleClient::startOpen);
    QStringList sent;
    for (int i = 0; i < 30; ++i) {
        sent << QStringLiteral("/p/plan %1.tlpx").arg(i);
        QVERIFY(SingleClient::sendMessage(sent.last()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), sent.size(), 10000);
    QCOMPARE(textsOf(open), sent);

    // A connection that stays open holds back the ones after it, up to its time limit, and
    // an oversized one holds back nothing.
    QLocalSocket lingering;
    lingering.connectToServer(SingleClient::serverName(), QIODevice::WriteOnly);
    QVERIFY(lingering.waitForConnected(2000));
    lingering.write("/p/slow.tlpx");
    QVERIFY(lingering.waitForBytesWritten(2000));
    QVERIFY(SingleClient::sendMessage(QString(70 * 1024, QLatin1Char('a'))));
    QVERIFY(SingleClient::sendMessage(QStringLiteral("/p/after.tlpx")));
    QTRY_COMPARE_WITH_TIMEOUT(open.size(), sent.size() + 2, 10000);
    QCOMPARE(textsOf(open).mid(sent.size()), (QStringList { "/p/slow.tlpx", "/p/after.tlpx" }));
}

void TestStartup::instanceKey_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("key");
    QTest::newRow("X11 display") << "xcb" << QStringList { "DISPLAY=:0" } << "display-0";
    QTest::newRow("default screen is the display") << "xcb" << QStringList { "DISPLAY=:0.0" } << "display-0";
    QTest::newRow("another screen") << "xcb" << QStringList { "DISPLAY=:0.1" } << "display-0.1";
    QTest::newRow("second display") << "xcb" << QStringList { "DISPLAY=:1" } << "display-1";
    QTest::newRow("unix host is the local one") << "xcb" << QStringList { "DISPLAY=unix:1.0" } << "display-1";
    QTest::newRow("forwarded display") << "xcb" << QStringList { "DISPLAY=localhost:10.0" } << "display-localhost-10";
    QTest::newRow("session beside a display")
        << "xcb" << QStringList { "DISPLAY=:1", "XDG_SESSION_ID=4" } << "display-1";
    QTest::newRow("Wayland") << "wayland" << QStringList { "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-1" } << "wayland-1";
    QTest::newRow("Wayland by default") << "wayland-egl" << QStringList() << "wayland-0";
    QTest::newRow("X11 under Wayland") << "xcb" << QStringList { "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0" }
                                       << "display-1";
    QTest::newRow("no display: the session") << "offscreen" << QStringList { "XDG_SESSION_ID=c2" } << "session-c2";
    QTest::newRow("nothing known") << "offscreen" << QStringList() << QString();
    QTest::newRow("no separators in a file name")
        << "wayland" << QStringList { "WAYLAND_DISPLAY=/run/a b/w" } << "_run_a_b_w";
    QTest::newRow("a long name is hashed")
        << "xcb" << QStringList { "DISPLAY=" + QString(60, QLatin1Char('h')) + ":3" } << "h";
}

void TestStartup::instanceKey()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, variables);
    QFETCH(QString, key);
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const QString made = SingleClient::instanceKey(platform, environment);
    if (key == QLatin1String("h"))
        QVERIFY2(made.size() == 17 && made.startsWith(key), qPrintable(made));
    else
        QCOMPARE(made, key);
}

void TestStartup::eachDisplayRunsItsOwnInstance()
{
    // A start on another display must not hand its file to a window there is no way to see
    // from it: each display has an instance of its own, and each hears only its own starts.
    ScopedVariable display("DISPLAY", ":91");
    SingleClient first;
    QVERIFY(first.isListening());
    const QString firstName = SingleClient::serverName();
    QVERIFY(!SingleClient::othersRunning());
    display.set(":92.0");
    QVERIFY(SingleClient::serverName() != firstName);
    SingleClient second;
    QVERIFY(second.isListening());
    QVERIFY(!second.isRunning());
    QVERIFY(SingleClient::othersRunning());
    QSignalSpy firstOpens(&first, &SingleClient::startOpen);
    QSignalSpy secondOpens(&second, &SingleClient::startOpen);
    QVERIFY(SingleClient::sendMessage(QStringLiteral("/p/second.tlpx")));
    display.set(":91");
    QVERIFY(SingleClient::sendMessage(QStringLiteral("/p/first.tlpx")));
    QTRY_COMPARE_WITH_TIMEOUT(firstOpens.size() + secondOpens.size(), 2, 10000);
    QCOMPARE(textsOf(firstOpens), QStringList { "/p/first.tlpx" });
    QCOMPARE(textsOf(secondOpens), QStringList { "/p/second.tlpx" });
    // The same display with its default screen named is the same instance.
    display.set(":91.0");
    SingleClient again;
    QVERIFY(again.isRunning());
    second.removeServer();
    QVERIFY(!SingleClient::othersRunning());
}

// Another display's session may have a runtime folder of its own while the home and the
// temporary area are the same: the instance running there is still seen, so nothing of the
// shared temporary area is cleared at the start.
void TestStartup::anotherRuntimeFolderStillSeesTheInstance()
{
    ScopedVariable display("DISPLAY", ":93");
    SingleClient first;
    QVERIFY(first.isListening());
    const QString firstLock = SingleClient::lockFileName();
    QVERIFY(!SingleClient::othersRunning());

    QTemporaryDir own;
    QVERIFY(own.isValid());
    ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(own.path()));
    display.set(":94");
    QVERIFY(QFileInfo(SingleClient::lockFileName()).path() != QFileInfo(firstLock).path());
    SingleClient second;
    QVERIFY(second.isListening());
    QVERIFY(SingleClient::othersRunning());
    first.removeServer();
    QVERIFY(!SingleClient::othersRunning());
}

void TestStartup::upgradeNoticeGoesToTheUpdaterOnly()
{
    // The running window takes no part in it: the text goes to the updater's own server.
    SingleClient guard;
    QVERIFY(guard.isListening());
    QSignalSpy open(&guard, &SingleClient::startOpen);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!SingleClient::notifyUpgradeProgram(QStringLiteral("2.1.0")));
    QVERIFY2(timer.elapsed() < 1000, "no updater listens: the notice gives up at once");

    QLocalServer updater;
    updater.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY2(updater.listen(SingleClient::upgradeServerName()), qPrintable(updater.errorString()));
    QCOMPARE(QFileInfo(SingleClient::upgradeServerName()).absolutePath(),
        QFileInfo(SingleClient::serverName()).absolutePath());
    QVERIFY(!SingleClient::notifyUpgradeProgram(QString()));
    QVERIFY(!updater.waitForNewConnection(100));
    QVERIFY(SingleClient::notifyUpgradeProgram(QStringLiteral("2.1.0 ä")));
    QVERIFY(updater.waitForNewConnection(2000));
    QLocalSocket *socket = updater.nextPendingConnection();
    QByteArray bytes;
    while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(2000))
        bytes += socket->readAll();
    bytes += socket->readAll();
    QCOMPARE(QString::fromUtf8(bytes), QStringLiteral("2.1.0 ä"));
    QTest::qWait(100);
    QVERIFY(open.isEmpty());
}

void TestStartup::activateOnStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("activate");
    QTest::newRow("program only") << QStringList { "Tavloplan" } << false;
    QTest::newRow("New Version") << QStringList { "Tavloplan", "New Version" } << true;
    QTest::newRow("project") << QStringList { "Tavloplan", "/p/a.tlpx" } << true;
    QTest::newRow("upper-case suffix") << QStringList { "Tavloplan", "/p/a.TLPX" } << false;
    QTest::newRow("workbook") << QStringList { "Tavloplan", "/p/a.xlsx" } << false;
    QTest::newRow("first argument counts") << QStringList { "Tavloplan", "/p/a.tlpx", "/p/b.xls" } << true;
}

void TestStartup::activateOnStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, activate);
    QCOMPARE(Startup::activateOnStart(arguments), activate);
}

void TestStartup::translationFiles_data()
{
    QTest::addColumn<int>("langId");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("English: none") << 1 << QStringList();
    QTest::newRow("Chinese") << 0 << QStringList { "/r/lang/qt_zh_CN", "/r/lang/cn.qm" };
    QTest::newRow("German") << 3 << QStringList { "/r/lang/qt_de.qm", "/r/lang/de.qm" };
    QTest::newRow("Japanese") << 4 << QStringList { "/r/lang/qt_jp.qm", "/r/lang/jp.qm" };
    QTest::newRow("unknown id: no such files") << 9 << QStringList { "/r/lang/qt_.qm", "/r/lang/.qm" };
}

// The plan stores no currency: a start in another language than the last one keeps the
// currency that was in effect, whether or not the user ever picked it. The language's own
// applies when no start wrote one down, and a picked one stays picked.
void TestStartup::currencyStaysAcrossLanguages_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("currency");
    QTest::newRow("English start, German now") << "<Language V=\"de\"/><CurrencyUnit V=\"USD\"/>"
                                               << "USD";
    QTest::newRow("German start, English now") << "<Language V=\"en\"/><CurrencyUnit V=\"EUR\"/>"
                                               << "EUR";
    QTest::newRow("none written down: the language's") << "<Language V=\"de\"/>"
                                                       << "EUR";
    QTest::newRow("picked stays picked") << "<Language V=\"de\"/><CurrencyUnit V=\"GBP\" M=\"TRUE\"/>"
                                         << "GBP";
}

void TestStartup::currencyStaysAcrossLanguages()
{
    QFETCH(QString, settings);
    QFETCH(QString, currency);
    if (!QFile::exists(TLFilePathManager::macAppPath() + QStringLiteral("/Config/DataFormat/de.xml")))
        QSKIP("the format tables are not laid out beside the tests");
    const TLConfig savedConfig = TLDocument::s_config;
    const int savedLanguage = TLVersion::s_langID;
    const QString path = TLFilePathManager::configPath(QStringLiteral("settings.xml"));
    QFile file(path);
    const bool hadSettings = file.exists();
    QByteArray savedSettings;
    if (hadSettings && file.open(QIODevice::ReadOnly)) {
        savedSettings = file.readAll();
        file.close();
    }
    const auto restore = qScopeGuard([&] {
        TLDocument::s_config = savedConfig;
        TLVersion::s_langID = savedLanguage;
        DataFormat::setUserCurrencyUnit(savedConfig.m_currencyUnit, false);
        DataFormat::s_inited = false;
        QFile::remove(path);
        QFile back(path);
        if (hadSettings && back.open(QIODevice::WriteOnly))
            back.write(savedSettings);
    });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings Version=\"2.1\">%1</Settings>\n")
                   .arg(settings)
                   .toUtf8());
    file.close();
    TLDocument::s_config = TLConfig();
    DataFormat::setUserCurrencyUnit(QStringLiteral("USD"), false);
    Startup::loadSettings();
    DataFormat::s_inited = false;
    DataFormat::loadLocalize();
    QCOMPARE(DataFormat::deftCurrencyUnit().code, currency);
}

void TestStartup::translationFiles()
{
    QFETCH(int, langId);
    QFETCH(QStringList, files);
    QCOMPARE(Startup::translationFiles(langId, QStringLiteral("/r/")), files);
}

void TestStartup::everyLanguageLoadsBothCatalogues_data()
{
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("openFile");
    QTest::newRow("cn") << 0 << QString::fromUtf8("打开文件");
    QTest::newRow("fr") << 2 << QString::fromUtf8("Ouvrir un fichier");
    QTest::newRow("de") << 3 << QString::fromUtf8("Datei öffnen");
    QTest::newRow("jp") << 4 << QString::fromUtf8("ファイルを開く");
    QTest::newRow("ch") << 5 << QString::fromUtf8("開啟檔案");
    QTest::newRow("es") << 6 << QString::fromUtf8("Abrir archivo");
    QTest::newRow("ru") << 7 << QString::fromUtf8("Открыть файл");
}

void TestStartup::everyLanguageLoadsBothCatalogues()
{
    QFETCH(int, langId);
    QFETCH(QString, openFile);
    // The test program lies in build/tests, so the build tree is its root, as for the program.
    const QString root = TLFilePathManager::macAppPath() + QLatin1Char('/');
    QTranslator toolkit;
    QTranslator program;
    Startup::loadTranslators(langId, root, toolkit, program);
    // The toolkit's file only loads when every catalogue it names was laid beside it.
    QVERIFY2(!toolkit.isEmpty(), qPrintable(Startup::translationFiles(langId, root).first()));
    QVERIFY(!program.isEmpty());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Open File"), openFile);
    QVERIFY(QCoreApplication::translate("QDialogButtonBox", "Cancel") != QLatin1String("Cancel")
        || QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Open File"), QStringLiteral("Open File"));
}

void TestStartup::splashWalksItsPresetValues()
{
    SplashScreen splash;
    splash.setPixmap(StartPicture::draw(true));
    const QList<int> values = SplashScreen::progressValues();
    QCOMPARE(values.size(), 21);
    QCOMPARE(values.first(), 5);
    QCOMPARE(values.last(), 100);
    for (int i = 1; i < 20; ++i)
        QVERIFY2(values.at(i) >= 5 * i && values.at(i) <= 5 * i + 4, qPrintable(QString::number(values.at(i))));

    QProgressBar *bar = SplashScreen::progressBar();
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(0, 272, 440, 8));
    QVERIFY(SplashScreen::updateProgress());
    QCOMPARE(bar->value(), 5);
    QVERIFY(bar->styleSheet().contains(QLatin1String("border-bottom-right-radius: 0px")));
    int calls = 1;
    while (SplashScreen::updateProgress())
        ++calls;
    QCOMPARE(calls, 21);
    QCOMPARE(bar->value(), 100);
    QVERIFY(
        bar->styleSheet().contains(QLatin1String("border-bottom-right-radius: 3px;border-bottom-left-radius: 3px")));
    QVERIFY(!SplashScreen::updateProgress());
    QVERIFY(SplashScreen::versionLabel()->text().startsWith(QLatin1String("Version: 2.1")));
    QCOMPARE(SplashScreen::versionLabel()->pos(), QPoint(72, 232));
    QVERIFY(SplashScreen::copyrightLabel()->text().contains(QString::number(QDate::currentDate().year())));
    // The notice ends inside the picture, not cut off at its edge.
    QVERIFY2(SplashScreen::copyrightLabel()->geometry().right() < 440,
        qPrintable(QString::number(SplashScreen::copyrightLabel()->geometry().right())));
}

void TestStartup::splashRunsOutInOneStep()
{
    SplashScreen splash;
    splash.setPixmap(StartPicture::draw(true));
    QProgressBar *bar = SplashScreen::progressBar();
    QVERIFY(SplashScreen::updateProgress());
    QVERIFY(SplashScreen::updateProgress());
    QCOMPARE(bar->value(), SplashScreen::progressValues().at(1));
    SplashScreen::runOut();
    QCOMPARE(bar->value(), 100);
    QVERIFY(
        bar->styleSheet().contains(QLatin1String("border-bottom-right-radius: 3px;border-bottom-left-radius: 3px")));
    // Nothing is left to show, and a second run-out changes nothing.
    QVERIFY(!SplashScreen::updateProgress());
    SplashScreen::runOut();
    QCOMPARE(bar->value(), 100);
}

void TestStartup::splashWithoutBarStopsAtOnce()
{
    SplashScreen splash;
    SplashScreen::setProgressBarVisible(false);
    splash.setPixmap(StartPicture::draw(true));
    QVERIFY(!SplashScreen::progressBar());
    QVERIFY(!SplashScreen::updateProgress());
    SplashScreen::setProgressBarVisible(true);
}

void TestStartup::splashBarOnADoubleDensityScreen()
{
    const double ratio = UnitUtil::s_pixelRatio;
    UnitUtil::s_pixelRatio = 2.0;
    SplashScreen splash;
    QPixmap picture = StartPicture::draw(false);
    QCOMPARE(picture.size(), QSize(880, 560));
    picture.setDevicePixelRatio(2.0);
    splash.setPixmap(picture);
    UnitUtil::s_pixelRatio = ratio;
    QCOMPARE(SplashScreen::progressBar()->geometry(), QRect(0, 272, 440, 8));
}

void TestStartup::startPictureIsDrawnWithoutResources()
{
    if (QFile::exists(QStringLiteral(":/skin/image32/start_en.png")))
        QSKIP("the program's pictures are linked in; the drawn fallback is not used");
    const QPixmap picture = StartPicture::load(1, true);
    QCOMPARE(picture.size(), QSize(440, 280));
    // The bar's strip along the bottom and the label area are dark enough for white text.
    const QImage image = picture.toImage();
    QVERIFY(qGray(image.pixel(80, 240)) < 128);
    QVERIFY(qGray(image.pixel(300, 276)) < 128);
    QCOMPARE(StartPicture::resourcePath(0, true), QStringLiteral(":/skin/image32/start_ch.png"));
    QCOMPARE(StartPicture::resourcePath(3, false), QStringLiteral(":/skin/image/start_en.png"));
}

namespace {
class Filled : public QWidget
{
public:
    QColor colour = Qt::darkCyan;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour); }
};

QImage storeImage(QWidget *window)
{
    const auto *image = dynamic_cast<const QImage *>(window->backingStore()->paintDevice());
    return image ? image->copy() : QImage();
}
} // namespace

void TestStartup::firstFrameIsDrawnIntoThePreparedStore()
{
    // A window not shown yet has no frame to prepare.
    Filled hidden;
    Startup::prepareFirstFrame(&hidden);
    Startup::prepareFirstFrame(nullptr);

    Filled window;
    window.resize(320, 200);
    window.show();
    Startup::prepareFirstFrame(&window);
    QCOMPARE(window.backingStore()->size(), QSize(320, 200));
    // The frame that follows is drawn into that store, every pixel of it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(storeImage(&window).pixelColor(0, 0), QColor(Qt::darkCyan));
    QCOMPARE(storeImage(&window).pixelColor(319, 199), QColor(Qt::darkCyan));

    // A window drawn already keeps its store and what it shows.
    window.colour = Qt::darkMagenta;
    Startup::prepareFirstFrame(&window);
    QCOMPARE(storeImage(&window).pixelColor(160, 100), QColor(Qt::darkCyan));
    window.update();
    QTRY_COMPARE(storeImage(&window).pixelColor(160, 100), QColor(Qt::darkMagenta));
}

void TestStartup::windowOpensHandedOverFiles()
{
    const QString project = makeProject(QStringLiteral("handed over.tlpx"));
    QVERIFY(!project.isEmpty());
    MainWindow window;
    QCOMPARE(MainWindow::s_mainwindow, &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillfern Tavloplan"));

    window.otherClientOpen(QStringLiteral("New Version"));
    window.otherClientOpen(QString());
    QVERIFY(MainWindow::m_documents.isEmpty());

    window.otherClientOpen(project);
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.first().m_path, project);
    // Handed over again, the open document is shown, not loaded twice.
    window.otherClientOpen(project);
    QCOMPARE(MainWindow::m_documents.size(), 1);

    const QString missing = m_dir.filePath(QStringLiteral("missing.tlpx"));
    window.otherClientOpen(missing);
    QCOMPARE(MainWindow::m_documents.size(), 1);
    // Told once the hand-overs have stopped coming.
    QTRY_COMPARE(
        DialogSeam::messageTexts(), QStringList { QStringLiteral("Open file failed!\n%1: not found").arg(missing) });
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.size(), 1);
}

void TestStartup::handedOverFailuresAreOneBox()
{
    // A later start with 48 files, all but one of which cannot be opened, each for its reason.
    const QString project = makeProject(QStringLiteral("good.tlpx"));
    const QString folder = m_dir.filePath(QStringLiteral("folder.tlpx"));
    QVERIFY(QDir().mkpath(folder));
    const QString unknown = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile text(unknown);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    QStringList handed { folder, project, unknown };
    for (int i = 0; i < 45; ++i)
        handed << m_dir.filePath(QStringLiteral("missing %1.tlpx").arg(i));
    MainWindow window;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    for (const QString &path : qAsConst(handed))
        window.otherClientOpen(path);
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QVERIFY(DialogSeam::messageTexts().isEmpty());
    QTRY_COMPARE(DialogSeam::messageTexts().size(), 1);
    const QStringList lines = DialogSeam::messageTexts().first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.at(0), QStringLiteral("Open file failed!"));
    QCOMPARE(lines.at(1), folder + QStringLiteral(": a folder"));
    QCOMPARE(lines.at(2), unknown + QStringLiteral(": unknown type"));
    QCOMPARE(lines.at(3), handed.at(3) + QStringLiteral(": not found"));
    QCOMPARE(lines.at(11), QStringLiteral("... and 37 more"));
    // A hand-over after the box is a batch of its own.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.otherClientOpen(handed.last());
    QTRY_COMPARE(DialogSeam::messageTexts().size(), 2);
    QCOMPARE(DialogSeam::messageTexts().last(), QStringLiteral("Open file failed!\n%1: not found").arg(handed.last()));
}

void TestStartup::unansweringInstanceIsToldInABox()
{
    // A live process (this one) holds the instance lock, and nothing listens for its starts.
    QLockFile lock(SingleClient::lockFileName());
    lock.setStaleLockTime(0);
    QVERIFY(lock.tryLock(0));
    const QString style = QApplication::style()->objectName();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QCOMPARE(Startup::run(*static_cast<Application *>(qApp)), 1);
    QApplication::setStyle(style);
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY2(DialogSeam::messageTexts().first().startsWith(
                 QStringLiteral("Tavloplan is running already but does not answer.")),
        qPrintable(DialogSeam::messageTexts().first()));
}

// The application object of the program: a start runs on it.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
