// A real process with a modified project writes its autosave copy and is killed with
// SIGKILL, so nothing of a normal close runs; the next window offers the copy, and the
// recovered project opens untitled and modified. While that process runs (as another
// display's instance, with a runtime folder of its own) its copy is neither offered, opened
// nor deleted; and a real start offers the killed process's copy even while another
// instance of the user runs. A process killed while Save packs its file aside, or before any
// of the plan is on disk (its guard then lays the plan out), leaves the plan it was saving to
// the next start, which offers it though no autosave copy was ever written. The test
// program is its own child.
#include "shell/application.h"
#include "shell/filerecoverydialog.h"
#include "shell/mainwindow.h"
#include "shell/singleclient.h"
#include "shell/startup.h"
#include "widgets/dialogseam.h"

#include "document/savepacking.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "tlfilepathmanager.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(line + '\n');
    out.flush();
}

int runChild()
{
    Startup::setApplicationNames();
    DialogSeam::setTestMode(true);
    MainWindow window;
    window.newDrawing();
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->addTaskInfo();
    doc->m_modified = true;
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    say("ready");
    return QApplication::exec();
}

// The file a save's guard makes beside the package when it is held.
QString guardHeldMark(const QString &path) { return path + QLatin1String(".guard-held"); }

// Opens the package, saves it once after an edit, edits again and saves with Ctrl+S's route,
// held where the parent kills it: just before the archive replaces the file ("packing"), or
// in the save's guard before the plan is laid out ("laying out"), where the guard waits for
// the program to be gone.
int runSavingChild(const QString &path, const QByteArray &where)
{
    Startup::setApplicationNames();
    DialogSeam::setTestMode(true);
    MainWindow window;
    window.show();
    if (!window.openFile(path) || !window.currentDocument()) {
        say("not opened");
        return 1;
    }
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->m_modified = true;
    window.save();
    TLPackageSave::waitForAll();
    if (doc->m_modified) {
        say("not saved");
        return 1;
    }
    doc->addTaskInfo();
    doc->addTaskInfo();
    doc->m_modified = true;
    if (where == "packing") {
        SavePacking::setBeforeReplace([](const QString &) {
            say("writing");
            for (;;)
                QThread::sleep(1);
        });
    } else {
        const QString held = guardHeldMark(path);
        SavePacking::setInGuard([held] {
            const pid_t program = ::getppid();
            QFile mark(held);
            mark.open(QIODevice::WriteOnly);
            mark.close();
            while (::getppid() == program)
                QThread::msleep(10);
        });
    }
    window.save();
    return QApplication::exec();
}

QStringList packagesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, { QStringLiteral("*.tlpx") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

int tasksIn(const QString &path)
{
    TLDocument doc;
    return doc.loadFromFile(path) ? doc.taskCount() : -1;
}

// The whole start of the program, as main runs it. It says how many copies the recovery
// box lists, or "none" when no box has come a while after the window showed (the box
// follows the window within a second), and ends.
class StartWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_shown && qobject_cast<MainWindow *>(watched)) {
            m_shown = true;
            QTimer::singleShot(8000, qApp, [] {
                say("none");
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_shown = false;
};

int runStart(Application &app)
{
    DialogSeam::setTestMode(true);
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *recovery = qobject_cast<FileRecoveryDialog *>(dialog);
        if (recovery) {
            say(QByteArray("offered ").append(QByteArray::number(recovery->list()->count())));
        } else {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            say(QByteArray("another box: ").append((box ? box->text() : dialog->windowTitle()).toUtf8()));
        }
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return int(QDialog::Rejected);
    });
    StartWatch watch;
    app.installEventFilter(&watch);
    return Startup::run(app);
}

QByteArray readUntil(QProcess &process, const QList<QByteArray> &words)
{
    QByteArray said;
    auto found = [&] {
        return std::any_of(words.begin(), words.end(), [&](const QByteArray &w) { return said.contains(w); });
    };
    while (!found() && process.waitForReadyRead(60000))
        said += process.readAllStandardOutput();
    return said;
}

// What a start of the program in `environment` says of its recovery box (runStart), once it
// has ended. Started as the program is, without arguments: it would open any as a file.
QByteArray whatAStartOffers(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("TST_KILLEDRECOVERY_START"), QStringLiteral("1"));
    QProcess next;
    next.setProcessEnvironment(environment);
    next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    next.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!next.waitForStarted(30000))
        return "not started";
    const QByteArray said = readUntil(next, { "offered", "none", "another box" });
    if (!next.waitForFinished(60000))
        return said + " (not ended)";
    return said;
}
} // namespace

class TestKilledRecovery : public QObject
{
    Q_OBJECT
private slots:
    void killedProgramsCopyIsOffered();
    void startOffersTheCopyWhileAnotherInstanceRuns();
    void killedDuringASaveLeavesItsEdits_data();
    void killedDuringASaveLeavesItsEdits();
};

void TestKilledRecovery::killedProgramsCopyIsOffered()
{
    Startup::setApplicationNames();
    DialogSeam::setTestMode(true);
    // The same home and settings, a runtime folder of its own: its instance lock is out of sight.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child") });
    QVERIFY(child.waitForStarted(30000));
    QByteArray said;
    while (!said.contains("ready") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.contains("ready"), said.constData());
    const QFileInfoList written = QDir(TLFilePathManager::configDir(QStringLiteral("autosave")))
                                      .entryInfoList({ QStringLiteral("*.tlpx") }, QDir::Files);
    QCOMPARE(written.size(), 1);
    const QString copy = written.first().absoluteFilePath();

    // While it runs, its copy is its own: not offered, not opened, not deleted.
    QVERIFY(FileRecoveryDialog::autosaveCopies().isEmpty());
    {
        MainWindow running;
        running.showFileRecoveryDialog();
        QVERIFY(DialogSeam::asked().isEmpty());
        FileRecoveryDialog listed(&running, false);
        QCOMPARE(listed.list()->count(), 0);
        DialogSeam::queueButton(QStringLiteral("Yes"));
        listed.deleteAllRecovery();
        DialogSeam::clear();
        DialogSeam::queueAnswer(QMessageBox::Ok);
        QVERIFY(!running.openRecoveryCopy(copy));
        QCOMPARE(DialogSeam::messageTexts().size(), 1);
        QVERIFY(!running.currentDocument());
        DialogSeam::clear();
    }
    QVERIFY(QFileInfo::exists(copy));
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(FileRecoveryDialog::autosaveCopies().size(), 1);

    MainWindow window;
    int rows = -1;
    DialogSeam::queueHandler([&rows](QDialog *dialog) {
        auto *recovery = qobject_cast<FileRecoveryDialog *>(dialog);
        rows = recovery ? recovery->list()->count() : -1;
        if (recovery)
            recovery->accept();
        return int(QDialog::Accepted);
    });
    window.showFileRecoveryDialog();
    QCOMPARE(rows, 1);
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    QCOMPARE(doc->taskCount(), 3);
    QCOMPARE(doc->m_fileName, QStringLiteral("Project1"));
    QVERIFY(doc->m_filePath.isEmpty());
    QVERIFY(doc->m_modified);
}

void TestKilledRecovery::startOffersTheCopyWhileAnotherInstanceRuns()
{
    // One runtime folder for all, so that each instance sees the others' locks; the killed
    // program and its next start have a configuration folder of their own.
    QTemporaryDir runtime;
    QTemporaryDir config;
    QVERIFY(runtime.isValid() && config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":95"));

    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child") });
    QVERIFY(killed.waitForStarted(30000));
    const QByteArray ready = readUntil(killed, { "ready" });
    QVERIFY2(ready.contains("ready"), ready.constData());
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));

    // Another instance of the user, on another display: this process.
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DISPLAY", ":96");
    SingleClient other;
    const bool listening = other.isListening();
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("DISPLAY", oldDisplay);
    QVERIFY(listening);

    const QByteArray said = whatAStartOffers(environment);
    QVERIFY2(said.contains("offered 1"), said.constData());
}

void TestKilledRecovery::killedDuringASaveLeavesItsEdits_data()
{
    QTest::addColumn<QByteArray>("where");
    QTest::newRow("while the archive is packed") << QByteArray("packing");
    // Before the plan is on disk at all: the save's guard lays it out once the program is gone.
    QTest::newRow("while the plan is laid out") << QByteArray("laying out");
}

void TestKilledRecovery::killedDuringASaveLeavesItsEdits()
{
    QFETCH(QByteArray, where);
    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir files;
    QTemporaryDir temporary;
    QVERIFY(runtime.isValid() && config.isValid() && files.isValid() && temporary.isValid());
    const QString path = files.filePath(QStringLiteral("plan.tlpx"));
    {
        TLDocument plan;
        plan.addTaskInfo();
        QVERIFY(plan.saveTo(path, false, true));
    }
    const int before = tasksIn(path);
    QVERIFY(before > 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":94"));

    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("--saving"), path, QString::fromLatin1(where) });
    QVERIFY(killed.waitForStarted(30000));
    if (where == "packing") {
        const QByteArray said = readUntil(killed, { "writing", "not " });
        QVERIFY2(said.contains("writing"), said.constData());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(guardHeldMark(path)), 60000);
    }
    // The first save ended whole, and left nothing to recover.
    QCOMPARE(tasksIn(path), before + 1);
    QVERIFY(packagesUnder(config.path()).isEmpty());
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    QCOMPARE(tasksIn(path), before + 1);

    // The next start offers the plan the second save was writing.
    const QByteArray offered = whatAStartOffers(environment);
    QVERIFY2(offered.contains("offered 1"), offered.constData());
    const QStringList copies = packagesUnder(config.path());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(tasksIn(copies.first()), before + 3);
    QCOMPARE(tasksIn(path), before + 1);
}

int main(int argc, char **argv)
{
    // The application object of the program: a start runs on it.
    Application app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild();
    if (argc > 3 && qstrcmp(argv[1], "--saving") == 0)
        return runSavingChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
    if (qEnvironmentVariableIsSet("TST_KILLEDRECOVERY_START"))
        return runStart(app);
    TestKilledRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedrecovery.moc"
