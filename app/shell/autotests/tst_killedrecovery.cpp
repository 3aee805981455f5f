// A real process with a modified project writes its autosave copy and is killed with
// SIGKILL, so nothing of a normal close runs; the next window offers the copy, and the
// recovered project opens untitled and modified. While that process runs (as another
// display's instance, with a runtime folder of its own) its copy is neither offered, opened
// nor deleted. The test program is its own child.
#include "shell/filerecoverydialog.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "tlfilepathmanager.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write("ready\n");
    out.flush();
    return QApplication::exec();
}

} // namespace

class TestKilledRecovery : public QObject
{
    Q_OBJECT
private slots:
    void killedProgramsCopyIsOffered();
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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild();
    TestKilledRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedrecovery.moc"
