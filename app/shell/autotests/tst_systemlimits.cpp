// What the system refuses ends one step with its reason, never the program: a save past
// the process's file size limit, a save onto a disk mounted read-only, an open that needs
// more memory than the process may have. Each runs in a child process of this program,
// made as the program makes itself (its application object), with a modified project
// open: the child reports what it was told and whether the work is still there.
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "tlzip.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAVLO_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVLO_ADDRESS_SANITIZER
#endif
#endif

namespace {

const int s_skip = 77;

void say(const QByteArray &line)
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(line + '\n');
    out.flush();
}

// A window with the project at path open and edited, not saved.
TLDocument *openEdited(MainWindow &window, const QString &path)
{
    if (!window.openFile(path))
        return nullptr;
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->m_modified = true;
    return doc;
}

void sayOutcome(const TLDocument *doc)
{
    QStringList texts = DialogSeam::messageTexts();
    for (QString &text : texts)
        text.replace(QLatin1Char('\n'), QLatin1Char('|'));
    say("messages: " + texts.join(QLatin1String(" // ")).toUtf8());
    say(doc && doc->m_modified && MainWindow::m_documents.contains(const_cast<TLDocument *>(doc)) ? "work kept"
                                                                                                  : "work lost");
}

// The project in folder, saved with Ctrl+S while writes past 64 bytes fail. The signal
// the system sends at the limit is left as the program leaves it.
int saveUnderFileSizeLimit(const QString &folder)
{
    MainWindow window;
    TLDocument *doc = openEdited(window, folder + QLatin1String("/plan.tlpx"));
    if (!doc)
        return 1;
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return s_skip;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.save();
    TLPackageSave::waitForAll();
    sayOutcome(doc);
    return 0;
}

// Its own mount of the folder, made read-only once the project is in it; the save is
// refused by the file system, whoever runs it. Called before any thread starts: a new
// user namespace takes only a process of one thread.
int mountReadOnly(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return s_skip;
        const QByteArray map = "0 " + QByteArray::number(uint(uid)) + " 1";
        QFile deny(QStringLiteral("/proc/self/setgroups"));
        if (deny.open(QIODevice::WriteOnly))
            deny.write("deny");
        deny.close();
        QFile uids(QStringLiteral("/proc/self/uid_map"));
        if (!uids.open(QIODevice::WriteOnly) || uids.write(map) != map.size())
            return s_skip;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=16m") != 0)
        return s_skip;
    return 0;
}

int saveOnReadOnlyMount(const QString &folder, const QString &source)
{
    const QString path = folder + QLatin1String("/plan.tlpx");
    if (!QFile::copy(source, path))
        return 1;
    const QByteArray native = QFile::encodeName(folder);
    if (::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return s_skip;
    MainWindow window;
    TLDocument *doc = openEdited(window, path);
    if (!doc)
        return 1;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.save();
    TLPackageSave::waitForAll();
    sayOutcome(doc);
    return 0;
}

// Another project opened beside the edited one while the process may have only a little
// more memory than it holds: the reading runs out.
int openPastMemory(const QString &folder, const QString &large)
{
    MainWindow window;
    TLDocument *doc = openEdited(window, folder + QLatin1String("/plan.tlpx"));
    if (!doc)
        return 1;
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return s_skip;
    const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + 256 * 1024 * 1024);
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        return s_skip;
    DialogSeam::queueAnswer(QMessageBox::Ok);
    const bool opened = window.openFile(large);
    say(opened ? "opened" : "refused");
    sayOutcome(doc);
    return 0;
}

int runChild(const QStringList &arguments)
{
    Startup::setApplicationNames();
    DialogSeam::setTestMode(true);
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--save-under-limit"))
        return saveUnderFileSizeLimit(arguments.value(2));
    if (mode == QLatin1String("--save-read-only"))
        return saveOnReadOnlyMount(arguments.value(2), arguments.value(3));
    if (mode == QLatin1String("--open-past-memory"))
        return openPastMemory(arguments.value(2), arguments.value(3));
    return 1;
}

} // namespace

class TestSystemLimits : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void refusalEndsTheStepNotTheProgram_data();
    void refusalEndsTheStepNotTheProgram();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSystemLimits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSystemLimits::refusalEndsTheStepNotTheProgram_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("told");
    QTest::newRow("file size limit") << "--save-under-limit"
                                     << "Save failed. The file would be larger than the disk or the system allows.\n"
            + qt_error_string(EFBIG);
    QTest::newRow("read-only mount") << "--save-read-only"
                                     << "Save failed. The disk or folder is read-only (a read-only file system).\n"
            + qt_error_string(EROFS);
    QTest::newRow("out of memory") << "--open-past-memory"
                                   << "Open file failed!\n%1: too large for the memory available";
}

void TestSystemLimits::refusalEndsTheStepNotTheProgram()
{
    QFETCH(QString, mode);
    QFETCH(QString, told);
#if defined(TAVLO_ADDRESS_SANITIZER)
    if (mode == QLatin1String("--open-past-memory"))
        QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
    const QString folder = m_dir->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(folder));
    const QString source = m_dir->filePath(QStringLiteral("source.tlpx"));
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(source, true, false));
    QVERIFY(QFile::copy(source, folder + QLatin1String("/plan.tlpx")));
    QStringList arguments { mode, folder };
    if (mode == QLatin1String("--save-read-only")) {
        QVERIFY(QFile::remove(folder + QLatin1String("/plan.tlpx")));
        arguments << source;
    }
    QString large;
    if (mode == QLatin1String("--open-past-memory")) {
        // A picture's data of 160 MB, which a reader takes (the limit is 512 MB), twice that
        // once decoded, more than the child may hold: packed it is a few hundred kilobytes.
        large = m_dir->filePath(QStringLiteral("large.tlpx"));
        QTemporaryDir parts;
        QDir(parts.path()).mkpath(QStringLiteral("page"));
        QFile part(parts.filePath(QStringLiteral("document.xml")));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><Document><TaskList><Task ID=\"1\"/></TaskList>"
                   "<WaterMark Type=\"Picture\"><Data><![CDATA[");
        const QByteArray block(1024 * 1024, 'A');
        for (int i = 0; i < 160; ++i)
            part.write(block);
        part.write("]]></Data></WaterMark></Document>");
        part.close();
        QVERIFY(TLZip::zip(large, QDir(parts.path())));
        arguments << large;
        told = told.arg(QDir::toNativeSeparators(large));
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForFinished(120000));
    const QByteArray said = child.readAllStandardOutput();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == s_skip)
        QSKIP("the system does not let this test make the limit");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, said.constData());
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One message, the reason first; a file size limit binds the parts laid out in the work
    // area first, which the system's text names.
    const QString expected = QStringLiteral("messages: ") + told.replace(QLatin1Char('\n'), QLatin1Char('|'));
    const QString message = lines.filter(QStringLiteral("messages: ")).value(0);
    QVERIFY2(message == expected || message.startsWith(expected + QLatin1String(" (")), said.constData());
    QVERIFY2(lines.contains(QStringLiteral("work kept")), said.constData());
    // The file that was there is untouched.
    if (mode != QLatin1String("--save-read-only")) {
        QFile before(source);
        QFile after(folder + QLatin1String("/plan.tlpx"));
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before.readAll());
    }
}

int main(int argc, char **argv)
{
    // Before the application object starts any thread.
    if (argc > 2 && qstrcmp(argv[1], "--save-read-only") == 0) {
        if (const int refused = mountReadOnly(QFile::decodeName(argv[2])))
            return refused;
    }
    Application app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1).startsWith(QLatin1String("--save-"))
        || arguments.value(1).startsWith(QLatin1String("--open-")))
        return runChild(arguments);
    TestSystemLimits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemlimits.moc"
