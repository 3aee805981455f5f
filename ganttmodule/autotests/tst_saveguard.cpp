// A save's guard: a forked copy that hands back its job's report, or nothing when the job did
// not end well; that holds none of the program's files; and that goes on with its work when
// the program is gone, the next start waiting for it.
#include "document/tlsaveguard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

class TestSaveGuard : public QObject
{
    Q_OBJECT
private slots:
    void reportHandedBack_data();
    void reportHandedBack();
    void guardOutlivesItsProgram();
};

void TestSaveGuard::reportHandedBack_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("a report") << "report" << true << QByteArray("laid out");
    QTest::newRow("the program's files closed") << "files" << true << QByteArray("closed");
    QTest::newRow("a job that throws") << "throws" << false << QByteArray();
    QTest::newRow("a job that crashes") << "crashes" << false << QByteArray();
    QTest::newRow("a report too long") << "long" << false << QByteArray();
}

void TestSaveGuard::reportHandedBack()
{
    QFETCH(QString, job);
    QFETCH(bool, reported);
    QFETCH(QByteArray, report);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file the program holds open, as it holds its display's connection.
    const int held
        = ::open(QFile::encodeName(dir.filePath(QStringLiteral("held"))).constData(), O_CREAT | O_RDWR, 0600);
    QVERIFY(held >= 0);
    auto guard = TLSaveGuard::start([&job, held]() -> QByteArray {
        if (job == QLatin1String("files"))
            return ::fcntl(held, F_GETFD) == -1 ? "closed" : "open";
        if (job == QLatin1String("throws"))
            throw std::runtime_error("no");
        if (job == QLatin1String("crashes"))
            ::raise(SIGSEGV);
        if (job == QLatin1String("long"))
            return QByteArray(4096, 'x');
        return "laid out";
    });
    ::close(held);
    QVERIFY(guard);
    QByteArray got;
    QCOMPARE(guard->finish(&got), reported);
    QCOMPARE(got, report);
    // Finished once: nothing more to hand back.
    QVERIFY(!guard->finish(&got));
}

// The program (a child of the test) starts a guard and ends at once, as a killed one would:
// the guard goes on, and a start waits for it before it looks at what is left.
void TestSaveGuard::guardOutlivesItsProgram()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray started = QFile::encodeName(dir.filePath(QStringLiteral("started")));
    const QByteArray done = QFile::encodeName(dir.filePath(QStringLiteral("done")));
    const pid_t program = ::fork();
    QVERIFY(program >= 0);
    if (program == 0) {
        const pid_t self = ::getpid();
        auto guard = TLSaveGuard::start([&] {
            ::close(::open(started.constData(), O_CREAT | O_WRONLY, 0600));
            while (::getppid() == self)
                ::usleep(10000);
            // Work that takes a while, done after the program is gone.
            ::usleep(1000000);
            ::close(::open(done.constData(), O_CREAT | O_WRONLY, 0600));
            return QByteArray("done");
        });
        while (guard && ::access(started.constData(), F_OK) != 0)
            ::usleep(10000);
        // Gone without ending its guard, nothing of a normal end run.
        ::_exit(guard ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(program, &status, 0), program);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(QFile::decodeName(started)));
    // While it works, a start that cannot wait leaves the area alone.
    QVERIFY(!TLSaveGuard::waitForGuards(0));
    QVERIFY(TLSaveGuard::waitForGuards(30000));
    QVERIFY(QFile::exists(QFile::decodeName(done)));
    // The guard's lock went with it.
    QVERIFY(TLSaveGuard::waitForGuards(0));
}

QTEST_GUILESS_MAIN(TestSaveGuard)
#include "tst_saveguard.moc"
