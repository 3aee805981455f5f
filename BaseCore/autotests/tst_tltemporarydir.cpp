/*
 * Follows a TLTemporaryDir through its life: the folder is made when path() is first called and
 * removed with its content when the object is destroyed, and a failed removal adds a line to the
 * run log. Inner braces end the object's life, so that the checks after them see what the
 * destructor did. The log is switched on once at the start and deleted before each test, so the
 * lines found belong to that test alone. The last test covers the clean-up of items left in the
 * shared temporary area.
 */
#include "runinglog.h"
#include "tlfilepathmanager.h"
#include "tltemporarydir.h"

#include <QtTest>

#include <unistd.h>

class TestTLTemporaryDir : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void untouchedMakesNothing();
    void onePathPerObject();
    void contentRemoved();
    void linksInsideNotFollowed();
    void replacedFolderLeftAndLogged();
    void unremovableContentLogged();
    void unusableAreaGivesEmptyPath();
    void staleItemsRemoved();

private:
    static QStringList areaEntries();
    static QStringList logLines();
    static void writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"));
    static QString logPath() { return TLFilePathManager::configPath(QStringLiteral("runinglog.xml")); }
};

void TestTLTemporaryDir::initTestCase()
{
    QFile file(TLFilePathManager::configPath(QStringLiteral("runingconfig.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<RunConfig Log=\"TRUE\"/>");
    // Closing writes out Qt's buffer, so the setting is on disk before resetSwitch and the check
    // that follows.
    file.close();
    RuningLog::resetSwitch();
    QVERIFY(RuningLog::isOn());
}

// Several tests check for exactly one log line or for no log file at all, which only works from a
// fresh start.
void TestTLTemporaryDir::init() { QFile::remove(logPath()); }

QStringList TestTLTemporaryDir::areaEntries()
{
    return QDir(TLFilePathManager::temporaryArea())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList TestTLTemporaryDir::logLines()
{
    QFile file(logPath());
    // The log file exists only once something has been logged, so a missing file counts as no
    // lines.
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestTLTemporaryDir::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

void TestTLTemporaryDir::untouchedMakesNothing()
{
    const QStringList before = areaEntries();
    {
        TLTemporaryDir dir;
    }
    // An object whose path is never asked for creates nothing, and its destructor has nothing to
    // remove or report.
    QCOMPARE(areaEntries(), before);
    QVERIFY(!QFileInfo::exists(logPath()));
}

void TestTLTemporaryDir::onePathPerObject()
{
    const QStringList before = areaEntries();
    QString first;
    {
        TLTemporaryDir dir;
        first = dir.path();
        QVERIFY(first.endsWith(QLatin1Char('/')));
        QCOMPARE(dir.path(), first);
        QVERIFY(QFileInfo(first).isDir());
        QVERIFY(TLFilePathManager::isInsideTemporaryArea(first));
        // Compared with the earlier listing, because the area may hold items of other tests. The
        // second object comes later so that the count here covers one folder.
        QCOMPARE(areaEntries().size(), before.size() + 1);
        TLTemporaryDir other;
        QVERIFY(other.path() != first);
    }
    QVERIFY(!QFileInfo::exists(first));
    QCOMPARE(areaEntries(), before);
}

void TestTLTemporaryDir::contentRemoved()
{
    QString folder;
    {
        TLTemporaryDir dir;
        folder = dir.path();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("page/media/empty")));
        writeFile(folder + QStringLiteral("document.xml"));
        writeFile(folder + QStringLiteral("page/page.xml"));
        writeFile(folder + QStringLiteral("page/media/.hidden"));
        // Deeper than any stack-hungry recursion should be asked to go.
        QString deep = folder + QStringLiteral("deep");
        // The path grows by 800 characters, still short enough for mkpath to create it in one
        // call, while removal has to work through 400 nested levels.
        for (int i = 0; i < 400; ++i)
            deep += QStringLiteral("/d");
        QVERIFY(QDir().mkpath(deep));
        writeFile(deep + QStringLiteral("/leaf.txt"));
        // Deleting a file needs write permission on its folder, not on the file, so a read-only
        // file must not stop the removal.
        QFile::setPermissions(folder + QStringLiteral("document.xml"), QFile::ReadOwner);
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(logPath()));
}

void TestTLTemporaryDir::linksInsideNotFollowed()
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")));
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("sub"))));
    writeFile(outside.filePath(QStringLiteral("sub/keep2.txt")));
    QString folder;
    {
        TLTemporaryDir dir;
        folder = dir.path();
        // Three cases: a link to a folder, one to a file and one to nothing. Removal must delete
        // the links themselves; following the first would empty the outside folder, including its
        // subfolder.
        QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("toFolder")));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("keep.txt")), folder + QStringLiteral("toFile")));
        QVERIFY(QFile::link(QStringLiteral("/nowhere"), folder + QStringLiteral("dangling")));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("sub/keep2.txt"))));
}

// A folder swapped for a link is not the folder the object made: it is left alone and
// the failure reaches the run log.
void TestTLTemporaryDir::replacedFolderLeftAndLogged()
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")));
    QString folder;
    {
        TLTemporaryDir dir;
        folder = dir.path();
        // The trailing slash has to go, since the rename and the new link concern the folder's own
        // entry in the area.
        folder.chop(1);
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".moved")));
        QVERIFY(QFile::link(outside.path(), folder));
        // Announced before the closing brace because the destructor prints the message there. It
        // also makes the test fail if the message never comes.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^TemplateDir: Failed to remove tavlo temporary files\\.")));
    }
    QVERIFY(QFileInfo(folder).isSymLink());
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" [error] TemplateDir: Failed to remove tavlo temporary files.")),
        qPrintable(lines.at(0)));
    // The object left both items in place, so they are removed by hand to keep them out of the
    // listings of later tests. The link goes as a plain file, its target untouched.
    QFile::remove(folder);
    QVERIFY(TLTemporaryDir::removeTree(folder + QStringLiteral(".moved")));
}

void TestTLTemporaryDir::unremovableContentLogged()
{
    if (::getuid() == 0)
        QSKIP("root removes files from read-only folders");
    QString locked;
    {
        TLTemporaryDir dir;
        locked = dir.path() + QStringLiteral("locked");
        QVERIFY(QDir().mkpath(locked));
        writeFile(locked + QStringLiteral("/part.xml"));
        // Read and execute still allow the folder to be listed and entered, but without write
        // permission the file inside cannot be deleted, so the destructor's removal fails part
        // way.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^TemplateDir: Failed to remove tavlo temporary files\\.")));
    }
    QCOMPARE(logLines().size(), 1);
    // With write permission back, the same tree can be removed. The parent of the locked folder is
    // the object's own folder, so nothing stays behind.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(TLTemporaryDir::removeTree(QFileInfo(locked).absolutePath()));
}

void TestTLTemporaryDir::unusableAreaGivesEmptyPath()
{
    const QByteArray saved = qgetenv("TMPDIR");
    QTemporaryDir scratch;
    QTemporaryDir elsewhere;
    const QString area = scratch.path() + QStringLiteral("/TavloProject-") + QString::number(::getuid());
    QVERIFY(QFile::link(elsewhere.path(), area));
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    {
        TLTemporaryDir dir;
        QVERIFY(dir.path().isEmpty());
        // Asked twice on purpose: after a failure the path stays empty on the next call.
        QVERIFY(dir.path().isEmpty());
        QVERIFY(!TLTemporaryDir::removeStaleTemporaryItems());
    }
    qputenv("TMPDIR", saved);
    // Nothing may be created through the link, and an object that never had a folder has no failed
    // removal to log.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(logPath()));
}

void TestTLTemporaryDir::staleItemsRemoved()
{
    const QString area = TLFilePathManager::temporaryArea();
    QVERIFY(!area.isEmpty());
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")));
    const QString lock = QStringLiteral("TavloProject-%1.lock").arg(::getuid());
    writeFile(area + QLatin1Char('/') + lock);
    writeFile(area + QStringLiteral("/keep-too"));
    writeFile(area + QStringLiteral("/tavlo_temp_old.png"));
    writeFile(area + QStringLiteral("/.hidden"));
    QVERIFY(QDir().mkpath(area + QStringLiteral("/old/page")));
    writeFile(area + QStringLiteral("/old/page/page.xml"));
    QVERIFY(QFile::link(outside.path(), area + QStringLiteral("/link")));
    // Leaves a folder from the normal route as well, beside the hand-made file, hidden file,
    // nested folder and link.
    QVERIFY(!TLFilePathManager::templateFolder().isEmpty());

    // The list of items to keep takes a bare name, as for the lock, as well as a full path.
    QVERIFY(TLTemporaryDir::removeStaleTemporaryItems({ lock, area + QStringLiteral("/keep-too") }));
    // Upper case sorts before lower case here, so the lock comes first.
    QCOMPARE(areaEntries(), QStringList({ lock, QStringLiteral("keep-too") }));
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
}

QTEST_GUILESS_MAIN(TestTLTemporaryDir)
#include "tst_tltemporarydir.moc"
