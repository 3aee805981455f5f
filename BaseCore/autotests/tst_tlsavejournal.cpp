// A save killed half-way leaves a hidden partial file beside its target; the next start
// removes it, and nothing else.
#include "tlfilepathmanager.h"
#include "tlsavejournal.h"
#include "tlzip.h"

#include "fuzzinputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The crash tests fork a child that opens a journal and kills itself, so no destructor runs and
// the record stays behind. The parent waits for it and then calls removeAbandoned, as a later
// start of the program would.
class TestSaveJournal : public QObject
{
    Q_OBJECT

private:
    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        // A failed check returns from this helper only, not from the test that called it, though
        // the test is still marked as failed. The macro also requires the function to return void.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList hiddenFiles(const QString &folder)
    {
        // Names starting with a dot are left out of a listing unless QDir::Hidden is given.
        return QDir(folder).entryList({ QStringLiteral(".*") }, QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void killedSaveIsCleanedAtNextStart()
    {
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/plan.tlpx");
        // The target exists beforehand so that the test can show a killed save leaves the old
        // content whole.
        writeFile(target, "the old file");

        // The child starts a save as the package writer does and is killed in the middle.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child must never return into the test framework it was copied from, so each way out
        // is a signal or _exit, which skips destructors and exit handlers.
        if (child == 0) {
            QTemporaryFile partial(TLSaveJournal::partialTemplate(dir.path(), QStringLiteral("plan.tlpx")));
            partial.setAutoRemove(false);
            // The flush moves the bytes from Qt's buffer to the file, since a kill would lose what
            // is still buffered.
            if (!partial.open() || partial.write("half a zip") < 0 || !partial.flush())
                ::_exit(1);
            // Has to be alive when the signal comes: its destructor would take the record away,
            // and nothing would be left to clean up.
            const TLSaveJournal journal(partial.fileName());
            ::raise(SIGKILL);
            ::_exit(2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Tells the intended kill from the child's own exits with 1 or 2, which mean that its
        // set-up failed or that the signal did not end it.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(hiddenFiles(dir.path()).size(), 1);

        // Files of the same shape that no save recorded are not ours to remove.
        writeFile(dir.path() + QStringLiteral("/.notes.txt.abcdef"), "someone else's");

        // The result counts removed partial files. The second call further down gives 0, which
        // shows that the record went together with the file.
        QCOMPARE(TLSaveJournal::removeAbandoned(), 1);
        QCOMPARE(hiddenFiles(dir.path()), QStringList { QStringLiteral(".notes.txt.abcdef") });
        QCOMPARE(readFile(target), QByteArray("the old file"));
        QCOMPARE(TLSaveJournal::removeAbandoned(), 0);
    }

    void finishedSaveLeavesNoRecord()
    {
        QTemporaryDir dir;
        QTemporaryDir content;
        writeFile(content.path() + QStringLiteral("/document.xml"), "<Doc/>");
        const QString target = dir.path() + QStringLiteral("/plan.tlpx");
        QVERIFY(TLZip::zip(target, QDir(content.path())));
        QVERIFY(QFile::exists(target));
        QVERIFY(hiddenFiles(dir.path()).isEmpty());
        // Records are files named save-* in the temporary area, not beside the target, so both
        // places are searched for leftovers.
        const QStringList records = QDir(TLFilePathManager::temporaryArea())
                                        .entryList({ QStringLiteral("save-*") }, QDir::Files | QDir::Hidden);
        QVERIFY2(records.isEmpty(), qPrintable(records.join(QLatin1Char(' '))));
    }

    void recordPointingElsewhereIsIgnored()
    {
        // A record is only trusted to name a hidden plain file; a link or a folder stays.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/.keep.abcdef");
        QVERIFY(QDir().mkpath(folder));
        const QString link = dir.path() + QStringLiteral("/.link.ghijkl");
        QVERIFY(QFile::link(dir.path() + QStringLiteral("/x"), link));
        {
            TLSaveJournal a(folder);
            TLSaveJournal b(link);
            TLSaveJournal c(dir.path() + QStringLiteral("/visible.tlpx"));
            // Destroyed normally: the records go with them.
        }
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // This time both records outlive the process, one naming a folder and the other a link,
        // each with a name shaped like a partial file. Only the kind of item can make
        // removeAbandoned pass them over.
        if (child == 0) {
            const TLSaveJournal a(folder);
            const TLSaveJournal b(link);
            ::raise(SIGKILL);
            ::_exit(2);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(TLSaveJournal::removeAbandoned(), 0);
        QVERIFY(QFileInfo(folder).isDir());
        // The link points to a file that does not exist, so QFileInfo::exists would be false even
        // with the link in place.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void recordedPartial_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("partial");
        // The one accepted row: an absolute, clean path whose last part starts with a dot and ends
        // in a dot and six characters. The rows below each break a rule and expect an empty
        // string.
        QTest::newRow("what a save writes") << QByteArray("/home/u/.plan.tlpx.Ab12Cd") << "/home/u/.plan.tlpx.Ab12Cd";
        QTest::newRow("relative") << QByteArray("u/.plan.tlpx.Ab12Cd") << QString();
        QTest::newRow("not clean") << QByteArray("/home/u/./.plan.tlpx.Ab12Cd") << QString();
        QTest::newRow("dot-dot above the root") << QByteArray("/../home/.plan.tlpx.Ab12Cd") << QString();
        QTest::newRow("visible name") << QByteArray("/home/u/plan.tlpx.Ab12Cd") << QString();
        QTest::newRow("no random ending") << QByteArray("/home/u/.plan.tlpx") << QString();
        // The length is given because a plain C string would end at the zero byte, leaving a
        // different input. The 26 bytes are 13 before the zero, the zero itself and 12 after it.
        QTest::newRow("embedded zero") << QByteArray("/home/u/.plan\0.tlpx.Ab12Cd", 26) << QString();
        // Makes 5009 bytes, above the 4096 that Linux allows for a path.
        QTest::newRow("longer than a path") << QByteArray("/.") + QByteArray(5000, 'a') + ".Ab12Cd" << QString();
    }
    void recordedPartial()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, partial);
        QCOMPARE(TLSaveJournal::recordedPartial(record), partial);
    }

    // The inputs the fuzz target kept: whatever comes out is absolute, clean, without "..",
    // and hidden.
    void recordedPartialFuzzInputs_data()
    {
        FuzzInputs::addRows(QStringLiteral("savejournal"), FuzzInputs::Regressions | FuzzInputs::Seeds);
    }
    void recordedPartialFuzzInputs()
    {
        QFETCH(QString, path);
        // An empty path is the row that stands for having no stored inputs, so the test is skipped
        // rather than passed.
        if (path.isEmpty())
            QSKIP("no inputs kept yet");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString partial = TLSaveJournal::recordedPartial(file.readAll());
        // Refusing an input is a valid outcome; the rules below apply only to a path that was
        // accepted.
        if (partial.isEmpty())
            return;
        QVERIFY(QDir::isAbsolutePath(partial));
        QCOMPARE(QDir::cleanPath(partial), partial);
        QVERIFY(!partial.split(QLatin1Char('/')).contains(QLatin1String("..")));
        QVERIFY(partial.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.')));
    }
};

QTEST_GUILESS_MAIN(TestSaveJournal)
#include "tst_tlsavejournal.moc"
