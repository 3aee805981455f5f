// The program as a user meets it: real processes of build/bin/Tavloplan, each test in
// a home, configuration and temporary folder of its own. The run log shows how far
// start-up came; the single-instance socket stops the program as a later start would.
#include "shell/singleclient.h"
#include "shell/startup.h"

#include "document/tldocument.h"
#include "tlfilepathmanager.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <unistd.h>

class TestProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startShowsSplashThenWindowAndQuitsCleanly();
    void secondStartHandsOverItsFileAndEnds();
    void threeStartsAtOnceOpenEveryFile();
    void oneStartOpensEveryFileInOrder();
    void startOnAnotherDisplayRunsItsOwnWindow();
    void startAfterAKilledInstanceRunsAgain();
    void startUpIsQuietAndLoadsItsLanguage_data();
    void startUpIsQuietAndLoadsItsLanguage();
    void otherUsersRunTheirOwnInstance();

private:
    // Starts the program (under `wrapper` when given) and waits until its window is up.
    void startFirst(QProcess &process, const QStringList &arguments = QStringList(),
        const QStringList &wrapper = QStringList(), int runs = 1);
    void quitAndWait(QProcess &process);
    QString log() const;
    QString recentFiles() const;
    void writeConfig(const QString &name, const QByteArray &content) const;
    QStringList makeProjects(const QStringList &names) const;

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_config; // the program's configuration folder inside m_root
    QProcessEnvironment m_env;
};

void TestProgram::initTestCase()
{
    m_program = QCoreApplication::applicationDirPath() + QLatin1String("/../bin/Tavloplan");
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    Startup::setApplicationNames();
}

void TestProgram::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    const QString root = m_root->path();
    for (const char *sub : { "home", "config", "tmp", "runtime", "docs" })
        QVERIFY(QDir(root).mkpath(QLatin1String(sub)));
    QFile::setPermissions(
        root + QLatin1String("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), root + QLatin1String("/home"));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QLatin1String("/config"));
    m_env.insert(QStringLiteral("TMPDIR"), root + QLatin1String("/tmp"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QLatin1String("/runtime"));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.remove(QStringLiteral("TAVLOPLAN_DATA_DIR"));
    // This process looks at the same folders: the server name and the files it reads.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QLatin1String("/config")));
    qputenv("TMPDIR", QFile::encodeName(root + QLatin1String("/tmp")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QLatin1String("/runtime")));
    m_config = TLFilePathManager::configPath();
    QVERIFY(m_config.startsWith(root));
    writeConfig(QStringLiteral("runingconfig.xml"), "<RuningConfig Log=\"TRUE\"/>\n");
}

void TestProgram::cleanup() { m_root.reset(); }

void TestProgram::writeConfig(const QString &name, const QByteArray &content) const
{
    QFile file(m_config + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString TestProgram::log() const
{
    QFile file(m_config + QLatin1String("/runinglog.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString TestProgram::recentFiles() const
{
    QFile file(m_config + QLatin1String("/RecentFiles.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList TestProgram::makeProjects(const QStringList &names) const
{
    QStringList files;
    for (const QString &name : names) {
        TLDocument doc;
        doc.addTaskInfo();
        files << m_root->path() + QLatin1String("/docs/") + name;
        if (!doc.saveTo(files.last(), false, true))
            return QStringList();
    }
    return files;
}

void TestProgram::startFirst(QProcess &process, const QStringList &arguments, const QStringList &wrapper, int runs)
{
    process.setProcessEnvironment(m_env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (wrapper.isEmpty())
        process.start(m_program, arguments);
    else
        process.start(wrapper.first(), wrapper.mid(1) + QStringList { m_program } + arguments);
    QVERIFY2(process.waitForStarted(30000), qPrintable(process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(
        log().count(QLatin1String("w.startFileRecovery")) == runs || process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.state(), QProcess::Running);
}

void TestProgram::quitAndWait(QProcess &process)
{
    QVERIFY(SingleClient::sendMessage(QStringLiteral("quit")));
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestProgram::startShowsSplashThenWindowAndQuitsCleanly()
{
    QProcess first;
    startFirst(first);
    const QString text = log();
    int at = -1;
    for (const char *step : { "translator", "initScreen", "isNewVersion", "splash.finish", "w.startFileRecovery" }) {
        const int next = text.indexOf(QLatin1String(step));
        QVERIFY2(next > at, step);
        at = next;
    }
    QVERIFY(QFileInfo::exists(SingleClient::lockFileName()));
    quitAndWait(first);
    // A clean close saves the settings and gives the instance's name and lock back.
    QVERIFY(QFileInfo::exists(m_config + QLatin1String("/settings.xml")));
    QVERIFY(!QFileInfo::exists(SingleClient::serverName()));
    QVERIFY(!QFileInfo::exists(SingleClient::lockFileName()));
}

void TestProgram::secondStartHandsOverItsFileAndEnds()
{
    const QString docs = m_root->path() + QLatin1String("/docs");
    {
        TLDocument doc;
        doc.addTaskInfo();
        QVERIFY(doc.saveTo(docs + QLatin1String("/plan one.tlpx"), false, true));
        QVERIFY(doc.saveTo(docs + QLatin1String("/plan zero.tlpx"), true, false));
    }
    // The first start opens the file it was given as well.
    QProcess first;
    startFirst(first, { docs + QLatin1String("/plan zero.tlpx") });

    QProcess second;
    second.setProcessEnvironment(m_env);
    second.setWorkingDirectory(docs);
    QElapsedTimer timer;
    timer.start();
    // A relative path: the running instance has another working folder.
    second.start(m_program, { QStringLiteral("plan one.tlpx") });
    QVERIFY(second.waitForFinished(30000));
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    if (elapsed > 2000)
        qWarning("The second start took %lld ms (a busy machine?)", elapsed);
    // The second start read no settings and showed nothing: the log has one start only.
    QCOMPARE(log().count(QLatin1String("translator")), 1);

    quitAndWait(first);
    // The first instance opened both files and kept them in the recent files.
    QFile recent(m_config + QLatin1String("/RecentFiles.xml"));
    QVERIFY(recent.open(QIODevice::ReadOnly));
    const QString recentText = QString::fromUtf8(recent.readAll());
    QVERIFY(recentText.contains(docs + QLatin1String("/plan zero.tlpx")));
    QVERIFY(recentText.contains(docs + QLatin1String("/plan one.tlpx")));
}

void TestProgram::threeStartsAtOnceOpenEveryFile()
{
    // A file manager opening three selected files starts the program three times at once;
    // one becomes the running instance while the others hand over their file, possibly
    // before its window is up.
    const QString docs = m_root->path() + QLatin1String("/docs");
    QStringList files;
    for (const char *name : { "/plan a.tlpx", "/plan b.tlpx", "/plan c.tlpx" }) {
        TLDocument doc;
        doc.addTaskInfo();
        files << docs + QLatin1String(name);
        QVERIFY(doc.saveTo(files.last(), false, true));
    }
    QProcess starts[3];
    for (int i = 0; i < 3; ++i) {
        starts[i].setProcessEnvironment(m_env);
        starts[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        starts[i].start(m_program, { files.at(i) });
    }
    for (QProcess &start : starts)
        QVERIFY2(start.waitForStarted(30000), qPrintable(start.errorString()));
    // Two of them end at once; the one left runs the window.
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(std::begin(starts), std::end(starts),
                                 [](const QProcess &p) { return p.state() == QProcess::NotRunning; })
            == 2,
        60000);
    QTRY_VERIFY_WITH_TIMEOUT(log().count(QLatin1String("w.startFileRecovery")) == 1, 60000);
    QProcess *running = nullptr;
    for (QProcess &start : starts) {
        if (start.state() != QProcess::NotRunning)
            running = &start;
        else
            QCOMPARE(start.exitCode(), 0);
    }
    QVERIFY(running);
    QCOMPARE(log().count(QLatin1String("translator")), 1);
    // The files handed over while the window was being made open when it is up.
    QTest::qWait(500);
    quitAndWait(*running);
    QFile recent(m_config + QLatin1String("/RecentFiles.xml"));
    QVERIFY(recent.open(QIODevice::ReadOnly));
    const QString recentText = QString::fromUtf8(recent.readAll());
    for (const QString &file : files)
        QVERIFY2(recentText.contains(file), qPrintable(file + QLatin1String(" missing from ") + recentText));
}

void TestProgram::oneStartOpensEveryFileInOrder()
{
    // "Tavloplan a b c" opens all three, a first; a later "Tavloplan d e" hands over both.
    const QStringList files
        = makeProjects({ "plan a.tlpx", "plan b.tlpx", "plan c.tlpx", "plan d.tlpx", "plan e.tlpx" });
    QCOMPARE(files.size(), 5);
    QProcess first;
    startFirst(first, files.mid(0, 3));
    QProcess second;
    second.setProcessEnvironment(m_env);
    second.start(m_program, files.mid(3));
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    QTest::qWait(500);
    quitAndWait(first);
    // The recent list has the last one opened first: each file in turn, none lost.
    const QString recent = recentFiles();
    int at = -1;
    for (int i = files.size() - 1; i >= 0; --i) {
        const int next = recent.indexOf(files.at(i));
        QVERIFY2(next > at, qPrintable(files.at(i) + QLatin1String(" out of order in ") + recent));
        at = next;
    }
}

void TestProgram::startOnAnotherDisplayRunsItsOwnWindow()
{
    // The same user on a second display: its start runs a window there, and its file opens
    // in it, not in the window on the first display.
    const QStringList files = makeProjects({ "first display.tlpx", "second display.tlpx" });
    QCOMPARE(files.size(), 2);
    m_env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":71"));
    QProcess first;
    startFirst(first, { files.at(0) });
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":72"));
    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(m_program, { files.at(1) });
    QVERIFY(second.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(
        log().count(QLatin1String("w.startFileRecovery")) == 2 || second.state() == QProcess::NotRunning, 60000);
    QCOMPARE(second.state(), QProcess::Running);

    // This process reaches each by its display.
    const bool displaySet = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray display = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&] {
        if (displaySet)
            qputenv("DISPLAY", display);
        else
            qunsetenv("DISPLAY");
    });
    qputenv("DISPLAY", ":72");
    quitAndWait(second);
    // The second window opened its file itself (it wrote its recent list on closing).
    QVERIFY(recentFiles().contains(files.at(1)));
    qputenv("DISPLAY", ":71");
    quitAndWait(first);
}

void TestProgram::startAfterAKilledInstanceRunsAgain()
{
    QProcess first;
    startFirst(first);
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    // The lock and the socket are left behind, but their process is gone.
    QVERIFY(QFileInfo::exists(SingleClient::lockFileName()));

    QProcess next;
    startFirst(next, {}, {}, 2);
    QProcess second;
    second.setProcessEnvironment(m_env);
    second.start(m_program, QStringList());
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    quitAndWait(next);
}

void TestProgram::startUpIsQuietAndLoadsItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("langFiles");
    QTest::newRow("English: no translation") << "en" << QStringList();
    QTest::newRow("German") << "de" << QStringList { "de.qm", "qt_de.qm", "qtbase_de.qm" };
    QTest::newRow("Chinese") << "cn" << QStringList { "cn.qm", "qt_zh_CN.qm", "qtbase_zh_CN.qm" };
}

void TestProgram::startUpIsQuietAndLoadsItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, langFiles);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    writeConfig(QStringLiteral("settings.xml"),
        QStringLiteral("<Settings Version=\"2.1\"><Language V=\"%1\"/></Settings>\n").arg(language).toUtf8());
    const QString trace = m_root->path() + QLatin1String("/trace.txt");
    QProcess first;
    startFirst(first, {}, { strace, "-f", "-qq", "-o", trace, "-e", "trace=execve,socket,connect,open,openat" });
    quitAndWait(first);

    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 3)
        QSKIP("strace could not trace here");
    QStringList opened;
    int programs = 0;
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("execve("))) {
            ++programs;
            QVERIFY2(line.contains(QLatin1String("/bin/Tavloplan\"")), qPrintable(line));
        }
        // AF_INET6 contains it too.
        QVERIFY2(!line.contains(QLatin1String("AF_INET")), qPrintable(line));
        const int lang = line.indexOf(QLatin1String("/lang/"));
        if (lang >= 0 && line.contains(QLatin1String("open")) && !line.contains(QLatin1String("ENOENT"))) {
            const int end = line.indexOf(QLatin1Char('"'), lang);
            opened << line.mid(lang + 6, end - lang - 6);
        }
    }
    QCOMPARE(programs, 1);
    for (const QString &name : langFiles)
        QVERIFY2(opened.contains(name), qPrintable(opened.join(QLatin1Char(' '))));
    if (langFiles.isEmpty())
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
}

void TestProgram::otherUsersRunTheirOwnInstance()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::getuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to start the program as another user");
    const QStringList asNobody { "--reuid=65534", "--regid=65534", "--clear-groups" };
    if (QProcess::execute(setpriv, asNobody + QStringList { "sh", "-c", "test -x \"$1\"", "sh", m_program }) != 0)
        QSKIP("the build folder is closed to other users");
    // Both users share one temporary folder, as users share /tmp.
    QTemporaryDir shared(QStringLiteral("/tmp/tavloshared-XXXXXX"));
    QVERIFY(shared.isValid());
    const QString other = shared.path() + QLatin1String("/other");
    for (const char *sub : { "/other/home", "/other/config", "/other/runtime" })
        QVERIFY(QDir().mkpath(shared.path() + QLatin1String(sub)));
    {
        TLDocument doc;
        doc.addTaskInfo();
        QVERIFY(doc.saveTo(other + QLatin1String("/plan.tlpx"), false, true));
    }
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), { "0700", other + QLatin1String("/runtime") }), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), { "-R", "65534:65534", other }), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), { "1777", shared.path() }), 0);
    m_env.insert(QStringLiteral("TMPDIR"), shared.path());
    qputenv("TMPDIR", QFile::encodeName(shared.path()));

    QProcess first;
    startFirst(first);
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("HOME"), other + QLatin1String("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), other + QLatin1String("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), other + QLatin1String("/runtime"));
    QProcess stranger;
    stranger.setProcessEnvironment(env);
    stranger.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stranger.start(setpriv, asNobody + QStringList { m_program, other + "/plan.tlpx" });
    QVERIFY(stranger.waitForStarted(30000));
    // It does not reach our instance and keeps running as its own.
    const QString key = SingleClient::instanceKey(QStringLiteral("offscreen"), env);
    const QString strangerSocket
        = other + QLatin1String("/runtime/TavloProject") + (key.isEmpty() ? QString() : QLatin1Char('-') + key);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(strangerSocket) || stranger.state() == QProcess::NotRunning, 60000);
    QCOMPARE(stranger.state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(SingleClient::serverName()));
    QVERIFY(SingleClient::serverName() != strangerSocket);
    stranger.kill();
    stranger.waitForFinished(30000);
    quitAndWait(first);
    // Our instance was never handed the stranger's file.
    QFile recent(m_config + QLatin1String("/RecentFiles.xml"));
    QVERIFY(recent.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(recent.readAll()).contains(QLatin1String("/other/")));
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
