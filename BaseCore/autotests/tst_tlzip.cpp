/*
 * Tests TLZip by packing small folders, unpacking archives and reading single parts, and checks
 * the results with Python's zipfile and the zip and unzip tools where they are installed.
 * initTestCase builds the hostile archives once into a shared folder, while the tests themselves
 * write into temporary folders of their own. tree() turns a folder into a map of names and bytes,
 * so a round trip or an untouched target is shown by comparing two maps. Tests that depend on an
 * absent tool are skipped.
 */
#include "tlzip.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Builds and inspects archives with Python's zipfile, which can write what no careful
// packer would: names that climb out, absolute names, link entries and lying headers.
static const char BuilderScript[] = R"PY(
import os, struct, sys, zipfile
folder, outside = sys.argv[1], sys.argv[2]

def entry(z, name, data=b'x', method=zipfile.ZIP_STORED, mode=None):
    info = zipfile.ZipInfo(name)
    info.compress_type = method
    if mode is not None:
        info.create_system = 3
        info.external_attr = mode << 16
    z.writestr(info, data)

def patch(path, name, field, value):
    data = bytearray(open(path, 'rb').read())
    for sig, name_at, offsets in ((b'PK\x03\x04', 26, {'crc': 14, 'size': 22}),
                                  (b'PK\x01\x02', 28, {'crc': 16, 'size': 24})):
        i = data.find(sig)
        while i >= 0:
            length = struct.unpack_from('<H', data, i + name_at)[0]
            start = i + (30 if sig == b'PK\x03\x04' else 46)
            if bytes(data[start:start + length]) == name.encode():
                struct.pack_into('<I', data, i + offsets[field], value)
            i = data.find(sig, i + 4)
    open(path, 'wb').write(data)

deflated = zipfile.ZIP_DEFLATED
for case in sys.argv[3:]:
    path = os.path.join(folder, case + '.zip')
    with zipfile.ZipFile(path, 'w') as z:
        entry(z, 'good.txt', b'kept only on success')
        if case == 'parent':
            entry(z, '../x')
        elif case == 'parent inside':
            entry(z, 'a/../../x')
        elif case == 'parent folder':
            entry(z, '../up/')
        elif case == 'root absolute':
            entry(z, '/abs')
        elif case == 'absolute':
            entry(z, outside + '/abs')
        elif case == 'link':
            entry(z, 'link', outside.encode(), mode=0o120777)
        elif case == 'link then through it':
            entry(z, 'zlink', outside.encode(), mode=0o120777)
            entry(z, 'zlink/x')
        elif case == 'pipe':
            entry(z, 'pipe', b'', mode=0o010644)
        elif case in ('oversized', 'lying size', 'bad checksum', 'truncated'):
            entry(z, 'big.bin', b'A' * 100000, method=deflated)
        elif case == 'too large together':
            entry(z, 'one.bin', b'B' * 1000, method=deflated)
            entry(z, 'two.bin', b'C' * 1000, method=deflated)
        elif case == 'too many':
            # 65,533 files in three folders: 65,537 items, still without zip64 records.
            for i in range(65533):
                z.writestr('%s/f%d' % ('abc'[i % 3], i), b'')
    if case == 'oversized':
        patch(path, 'big.bin', 'size', 3 * 1024 ** 3)
    elif case == 'too large together':
        patch(path, 'one.bin', 'size', 1200 * 1024 ** 2)
        patch(path, 'two.bin', 'size', 1200 * 1024 ** 2)
    elif case == 'lying size':
        patch(path, 'big.bin', 'size', 100)
    elif case == 'bad checksum':
        patch(path, 'big.bin', 'crc', 0x12345678)
    elif case == 'truncated':
        data = open(path, 'rb').read()
        open(path, 'wb').write(data[:len(data) * 2 // 3])
print(sys.executable)
)PY";

// Archives that open but may not be extracted, then archives made from python that
// cannot be read at all.
static const QStringList HostileKinds = { QStringLiteral("parent"), QStringLiteral("parent inside"),
    QStringLiteral("parent folder"), QStringLiteral("root absolute"), QStringLiteral("absolute"),
    QStringLiteral("link"), QStringLiteral("pipe"), QStringLiteral("oversized"), QStringLiteral("too large together"),
    QStringLiteral("lying size"), QStringLiteral("bad checksum"), QStringLiteral("too many") };
// Each name serves three times: as the case the builder script switches on, as the stem of the
// .zip file that fixture() finds, and as the tag of a data row. A new kind therefore needs a
// branch in the script as well as an entry in one of these lists.
static const QStringList BrokenKinds = { QStringLiteral("truncated"), QStringLiteral("link then through it") };

// Prints one line per member: name, size and contents in hex, parted by spaces. testzip() reads
// the members and returns the first with a bad checksum; sys.exit with a text then gives exit code
// 1, so callers can tell damage from the exit code. An archive without members prints nothing.
static const char InspectScript[] = R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    if bad is not None:
        sys.exit('bad member ' + bad)
    for info in z.infolist():
        print('%s %d %s' % (info.filename, info.file_size, z.read(info).hex()))
)PY";

// QtTest runs initTestCase before the other slots and uses one object for them all, so the members
// set there hold for the whole run. Tests must leave m_fixtures as they found it, since later rows
// use the same archives.
class TestTLZip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void packageAcceptedByOthers();
    void nonAsciiNamesReadByOthers();
    void packageRoundTrip();
    void emptyFolder();
    void zipFailures_data();
    void zipFailures();
    void failedZipKeepsTarget();
    void zipReplacesTarget();
    void zipThroughLinkAndPermissions();
    void unzipsZipTool();
    void hostileArchives_data();
    void hostileArchives();
    void unusableArchives_data();
    void unusableArchives();
    void xmlEntryRefusedAtItsStart();
    void unzipRefusesInflationBombs();
    void linksInTargetNotFollowed_data();
    void linksInTargetNotFollowed();
    void prefetchedPartServedWhileUnchanged();
    void xmlEntryDigestedAsItInflates();

private:
    QString fixture(const QString &kind) const { return m_fixtures.filePath(kind + QStringLiteral(".zip")); }
    // Absolute and link entries in the hostile archives point here. The folder lies within
    // m_fixtures, so a tree() of m_fixtures also shows a file written or changed here.
    QString outside() const { return m_fixtures.filePath(QStringLiteral("outside")); }
    static bool hasPython();
    static QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr);
    static bool writeWithPython(const QString &script, const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QMap<QString, QByteArray> tree(const QString &root, QStringList *links = nullptr);
    static void makePackage(const QString &folder);

    QTemporaryDir m_fixtures;
    bool m_haveFixtures = false;
    QString m_python = QStringLiteral("python3");
};

bool TestTLZip::hasPython() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

// What a Python script writes at `path`, its sys.argv[1]: false when it failed.
bool TestTLZip::writeWithPython(const QString &script, const QString &path)
{
    int exitCode = 0;
    run(QStringLiteral("python3"), { QStringLiteral("-c"), script, path }, &exitCode);
    return exitCode == 0;
}

// Runs a program to its end and returns its standard output. exitCode may be null; otherwise it
// gets the program's own code, or -1 when the program did not start, took too long or crashed.
QByteArray TestTLZip::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    // Error text goes straight to the test's own error stream: a Python traceback stays visible
    // and cannot get mixed into the output that callers parse.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        if (exitCode)
            *exitCode = -1;
        return QByteArray();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

void TestTLZip::writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first, so callers can name nested paths directly, and
    // WriteOnly empties a file that exists. A failed check here marks the test as failed but
    // leaves only this helper; the caller goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every item under root: files with their bytes, folders with a trailing "/"; links apart.
QMap<QString, QByteArray> TestTLZip::tree(const QString &root, QStringList *links)
{
    QMap<QString, QByteArray> items;
    // Hidden brings in dot files, and System brings in pipes and dangling links, so leftovers of
    // those kinds show up too. Without FollowSymlinks the walk does not enter linked folders and
    // stays under root.
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        // Links are tested first because isDir() and isFile() answer for what a link points to: a
        // link to a folder would otherwise be listed as a folder.
        if (info.isSymLink()) {
            if (links)
                links->append(relative);
        } else if (info.isDir()) {
            // The slash keeps a folder apart from an empty file of the same name, and lets an
            // empty folder count in a comparison.
            items.insert(relative + QLatin1Char('/'), QByteArray());
        } else if (info.isFile()) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            items.insert(relative, file.readAll());
        } else {
            items.insert(relative, QByteArrayLiteral("<special>")); // never opened: a pipe would block
        }
    }
    return items;
}

void TestTLZip::makePackage(const QString &folder)
{
    // One file at the top, one in each of two subfolders, and an empty media folder, which
    // survives a round trip only if folders get entries of their own.
    writeFile(folder + QStringLiteral("/document.xml"), "<?xml version=\"1.0\"?><Document/>");
    writeFile(folder + QStringLiteral("/page/page.xml"), "<Page/>");
    writeFile(folder + QStringLiteral("/rels/page_rels.xml"), "<Relationships/>");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/media")));
}

// One python run builds every hostile archive; starting python is slow on some machines.
void TestTLZip::initTestCase()
{
    writeFile(outside() + QStringLiteral("/secret.txt"), "untouched");
    if (!hasPython())
        return;
    int exitCode = 0;
    // The script gets the fixture folder as argv[1], the outside folder as argv[2] and the kinds
    // after them. Its one output line is the interpreter's path, which is used below.
    const QByteArray executable = run(QStringLiteral("python3"),
        QStringList({ QStringLiteral("-c"), QString::fromUtf8(BuilderScript), m_fixtures.path(), outside() })
            + HostileKinds + BrokenKinds,
        &exitCode);
    QCOMPARE(exitCode, 0);
    m_haveFixtures = true;
    // Later runs skip any launcher script in front of the interpreter.
    const QString direct = QString::fromLocal8Bit(executable).trimmed();
    if (QFileInfo(direct).isExecutable())
        m_python = direct;
}

void TestTLZip::packageAcceptedByOthers()
{
    if (!hasPython())
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(TLZip::zip(package, QDir(folder)));

    int exitCode = 0;
    const QByteArray listing
        = run(m_python, { QStringLiteral("-c"), QString::fromUtf8(InspectScript), package }, &exitCode);
    QCOMPARE(exitCode, 0);
    QStringList names;
    // The last newline leaves an empty piece after it, which is skipped. Cutting at the first
    // space gives the name because no name in this package holds a space.
    for (const QByteArray &line : listing.split('\n')) {
        if (!line.isEmpty())
            names.append(QString::fromUtf8(line.split(' ').first()));
    }
    names.sort();
    QCOMPARE(names,
        QStringList({ QStringLiteral("document.xml"), QStringLiteral("media/"), QStringLiteral("page/page.xml"),
            QStringLiteral("rels/page_rels.xml") }));
    // Name, size and hex contents are matched as one string: the Page element is 7 bytes long, so
    // the line reads "page/page.xml 7 3c506167652f3e".
    QVERIFY(listing.contains("page/page.xml 7 " + QByteArray("<Page/>").toHex()));

    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QSKIP("unzip is not installed");
    run(QStringLiteral("unzip"), { QStringLiteral("-tq"), package }, &exitCode);
    QCOMPARE(exitCode, 0);
}

// Other readers take names without the UTF-8 mark for code page 437.
void TestTLZip::nonAsciiNamesReadByOthers()
{
    if (!hasPython())
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    writeFile(folder + QStringLiteral("/media/Übersicht ß.png"), "png");
    writeFile(folder + QStringLiteral("/document.xml"), "<Document/>");
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(TLZip::zip(package, QDir(folder)));
    int exitCode = 0;
    const QByteArray listing
        = run(m_python, { QStringLiteral("-c"), QString::fromUtf8(InspectScript), package }, &exitCode);
    QCOMPARE(exitCode, 0);
    // The name holds a space, so the line is searched for whole instead of being cut at spaces as
    // in packageAcceptedByOthers. A name read in the wrong code page would print other letters and
    // not match.
    QVERIFY2(listing.contains("media/Übersicht ß.png 3 " + QByteArray("png").toHex()), listing.constData());
    QVERIFY(listing.contains("document.xml 11 "));
}

void TestTLZip::packageRoundTrip()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    // Each byte value occurs, in a pattern that repeats after 2048 bytes. The product below
    // reaches 299999 * 7919 = 2375692081, past the range of a signed int, hence the quint32.
    QByteArray binary;
    for (int i = 0; i < 300000; ++i)
        binary.append(char((quint32(i) * 7919u) >> 3));
    writeFile(folder + QStringLiteral("/media/image1.png"), binary);
    writeFile(folder + QStringLiteral("/media/empty.bin"), QByteArray());
    writeFile(folder + QStringLiteral("/Übersicht.xml"), "<x/>");
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(TLZip::zip(package, QDir(folder)));

    QString target = scratch.filePath(QStringLiteral("out/new"));
    const QString asGiven = target;
    QVERIFY(TLZip::unZip(package, target));
    QCOMPARE(target, asGiven);
    QCOMPARE(tree(target), tree(folder));
}

void TestTLZip::emptyFolder()
{
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("empty"))));
    const QString package = scratch.filePath(QStringLiteral("empty.zip"));
    QVERIFY(TLZip::zip(package, QDir(scratch.filePath(QStringLiteral("empty")))));
    if (hasPython()) {
        int exitCode = 0;
        const QByteArray listing
            = run(m_python, { QStringLiteral("-c"), QString::fromUtf8(InspectScript), package }, &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(listing, QByteArray());
    }
    QString target = scratch.filePath(QStringLiteral("out"));
    QVERIFY(TLZip::unZip(package, target));
    QVERIFY(tree(target).isEmpty());
}

void TestTLZip::zipFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing target folder") << "target folder";
    QTest::newRow("missing source folder") << "source folder";
    QTest::newRow("link in the folder") << "link";
    QTest::newRow("pipe in the folder") << "pipe";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("unreadable folder") << "unreadable folder";
}

void TestTLZip::zipFailures()
{
    QFETCH(QString, kind);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    if (kind == QLatin1String("target folder")) {
        package = scratch.filePath(QStringLiteral("missing/plan.tlpx"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot create ") + package));
    } else if (kind == QLatin1String("source folder")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (kind == QLatin1String("link")) {
        // The link points to a regular file inside the packed folder, so it is refused for being a
        // link, not for being broken or leading out.
        QVERIFY(
            QFile::link(scratch.filePath(QStringLiteral("parts/document.xml")), folder + QStringLiteral("/page/x")));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading normally waits for a writer, and none comes here, so zip has
        // to turn it down without such an open.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/page/fifo")).constData(), 0600), 0);
    } else if (kind == QLatin1String("unreadable")) {
        if (::getuid() == 0)
            QSKIP("root reads every file");
        QFile::setPermissions(folder + QStringLiteral("/page/page.xml"), QFileDevice::WriteOwner);
    } else {
        if (::getuid() == 0)
            QSKIP("root reads every folder");
        // Without the read bit the folder can be entered but not listed. Its contents stay
        // unknown, so an archive made anyway would lack page.xml without a word.
        QFile::setPermissions(folder + QStringLiteral("/page"), QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Gives the folder its rights back even when a check below returns early; otherwise
    // QTemporaryDir could not list and remove it. When the source folder has been removed, the
    // call just fails and nothing depends on it.
    const auto restore = qScopeGuard([&folder] {
        QFile::setPermissions(
            folder + QStringLiteral("/page"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    QVERIFY(!TLZip::zip(package, QDir(folder)));
    QVERIFY(!QFileInfo::exists(package));
    // No save file is left beside the target.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestTLZip::failedZipKeepsTarget()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    writeFile(package, "the earlier save");
    QVERIFY(QFile::link(QStringLiteral("/nowhere"), folder + QStringLiteral("/rels/dangling")));
    QVERIFY(!TLZip::zip(package, QDir(folder)));
    QFile file(package);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the earlier save"));
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ QStringLiteral("plan.tlpx") }));
}

void TestTLZip::zipReplacesTarget()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    // The old content is larger than the new archive: if the new bytes were written over it
    // without cutting off the rest, the size would stay at 100000.
    writeFile(package, QByteArray(100000, 'o'));
    // A mode unlike the common 0644, so that keeping the old file's rights can be told from giving
    // new ones.
    QCOMPARE(::chmod(QFile::encodeName(package).constData(), 0640), 0);
    QVERIFY(TLZip::zip(package, QDir(folder)));
    QVERIFY(QFileInfo(package).size() < 100000);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(package).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QString target = scratch.filePath(QStringLiteral("out"));
    QVERIFY(TLZip::unZip(package, target));
    QCOMPARE(tree(target), tree(folder));
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ QStringLiteral("plan.tlpx") }));
}

void TestTLZip::zipThroughLinkAndPermissions()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString real = scratch.filePath(QStringLiteral("store/plan.tlpx"));
    writeFile(real, "older");
    const QString link = scratch.filePath(QStringLiteral("plan.tlpx"));
    // The name given to zip is a link to an archive in another folder. Putting a new file at that
    // name would replace the link and leave the real archive old, so the checks below look at
    // both.
    QVERIFY(QFile::link(real, link));
    QVERIFY(TLZip::zip(link, QDir(folder)));
    QVERIFY(QFileInfo(link).isSymLink());
    QString target = scratch.filePath(QStringLiteral("out"));
    QVERIFY(TLZip::unZip(real, target));
    QCOMPARE(tree(target), tree(folder));

    // A new archive gets the usual permissions of a new file, not a private save file's.
    const mode_t mask = ::umask(027);
    // With umask 027 a usual new file gets 0666 & ~027 = 0640, while a private temporary file
    // would have 0600.
    const QString fresh = scratch.filePath(QStringLiteral("fresh.tlpx"));
    // The result is kept and checked later, because a failing QVERIFY returns at once and would
    // leave the changed umask to the tests that follow.
    const bool made = TLZip::zip(fresh, QDir(folder));
    ::umask(mask);
    QVERIFY(made);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);

    if (::getuid() == 0)
        QSKIP("root writes into read-only files");
    QCOMPARE(::chmod(QFile::encodeName(fresh).constData(), 0444), 0);
    QVERIFY(!TLZip::zip(fresh, QDir(scratch.path())));
}

void TestTLZip::unzipsZipTool()
{
    if (QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty())
        QSKIP("zip is not installed");
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("book"));
    // The parts differ in what they ask of the reader: brackets in a name, long repetition, zero
    // length, letters outside ASCII, bytes that barely compress, and an empty folder.
    writeFile(folder + QStringLiteral("/[Content_Types].xml"), "<Types/>");
    writeFile(folder + QStringLiteral("/xl/worksheets/sheet1.xml"), QByteArray(50000, 'r'));
    writeFile(folder + QStringLiteral("/xl/empty.xml"), QByteArray());
    writeFile(folder + QStringLiteral("/docProps/Übersicht.xml"), "<ü/>");
    QByteArray noise;
    // A fixed seed gives the same bytes on each run. The top byte is used because the low bits of
    // such a generator repeat after short cycles.
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise.append(char(seed >> 24));
    }
    writeFile(folder + QStringLiteral("/xl/media/noise.bin"), noise);
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/xl/empty")));

    const QString archive = scratch.filePath(QStringLiteral("book.xlsx"));
    QProcess zipTool;
    // Run inside the folder, zip stores names such as xl/empty.xml relative to it, which the
    // comparison with tree(folder) needs.
    zipTool.setWorkingDirectory(folder);
    zipTool.start(QStringLiteral("zip"), { QStringLiteral("-qr"), archive, QStringLiteral(".") });
    QVERIFY(zipTool.waitForFinished(20000));
    QCOMPARE(zipTool.exitCode(), 0);

    QString target = scratch.filePath(QStringLiteral("out"));
    QVERIFY(TLZip::unZip(archive, target));
    QCOMPARE(tree(target), tree(folder));
}

// The kinds break different rules. Some names climb out or are absolute, and some entries are
// links or pipes by their Unix mode. Others have false headers: "oversized" claims 3 GiB for
// 100000 bytes, the two parts of "too large together" claim 1200 MiB each, 2400 MiB in sum, and
// "lying size" claims 100 bytes for 100000.
void TestTLZip::hostileArchives_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : HostileKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// The archive opens but may not be extracted: false, and the target stays as it was.
void TestTLZip::hostileArchives()
{
    QFETCH(QString, kind);
    if (!m_haveFixtures)
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    // The target lies three levels down, so that a climb stays in view of the snapshot: ../x and
    // a/../../x both lead to deep/down/x, inside scratch.
    QString target = scratch.filePath(QStringLiteral("deep/down/target"));
    writeFile(target + QStringLiteral("/mine.txt"), "was here before");
    const QMap<QString, QByteArray> before = tree(scratch.path());
    const QMap<QString, QByteArray> fixtures = tree(m_fixtures.path());

    // Each archive starts with the harmless good.txt, so a member written before the bad one is
    // found would show in the comparison.
    QVERIFY(!TLZip::unZip(fixture(kind), target));
    QStringList links;
    // tree() keeps links out of its map, so a link created in the target would be missed without
    // the separate list.
    QCOMPARE(tree(scratch.path(), &links), before);
    QCOMPARE(links, QStringList());
    QCOMPARE(tree(m_fixtures.path()), fixtures);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/abs")));

    // Nor does a target that had to be made stay behind.
    QString fresh = scratch.filePath(QStringLiteral("fresh/target"));
    // Both fresh and fresh/target have to be gone again: tree() lists folders, so one left empty
    // would differ from the snapshot.
    QVERIFY(!TLZip::unZip(fixture(kind), fresh));
    QCOMPARE(tree(scratch.path()), before);
}

void TestTLZip::unusableArchives_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a zip") << "text";
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "pipe";
    for (const QString &kind : BrokenKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// The archive cannot be read at all: false with the two warnings, nothing written.
void TestTLZip::unusableArchives()
{
    QFETCH(QString, kind);
    QTemporaryDir scratch;
    QString archive = scratch.filePath(QStringLiteral("broken.tlpx"));
    if (kind == QLatin1String("text")) {
        writeFile(archive, "PK but not really a zip archive");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(archive));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(archive).constData(), 0600), 0);
    } else if (kind != QLatin1String("missing")) {
        if (!m_haveFixtures)
            QSKIP("python3 is not installed");
        archive = fixture(kind);
    }
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot open ") + archive));
    QTest::ignoreMessage(QtWarningMsg, "Is it a valid zip file?");
    QString target = scratch.filePath(QStringLiteral("target"));
    writeFile(target + QStringLiteral("/mine.txt"), "kept");
    const QMap<QString, QByteArray> before = tree(scratch.path());
    QVERIFY(!TLZip::unZip(archive, target));
    QStringList links;
    QCOMPARE(tree(scratch.path(), &links), before);
    QCOMPARE(links, QStringList());
}

void TestTLZip::linksInTargetNotFollowed_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::newRow("link where a folder goes") << "page";
    QTest::newRow("link where a file goes") << "document.xml";
}

// A link already standing in the target would lead a member outside: refused.
void TestTLZip::linksInTargetNotFollowed()
{
    QFETCH(QString, linkName);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(TLZip::zip(package, QDir(folder)));

    const QString outside = scratch.filePath(QStringLiteral("outside"));
    writeFile(outside + QStringLiteral("/page.xml"), "outside");
    QString target = scratch.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    // With target/page linked to outside, the member page/page.xml would land in outside/page.xml.
    // With document.xml linked to that file, the member document.xml would overwrite it.
    const QString linkTarget = linkName == QLatin1String("page") ? outside : outside + QStringLiteral("/page.xml");
    QVERIFY(QFile::link(linkTarget, target + QLatin1Char('/') + linkName));
    QVERIFY(!TLZip::unZip(package, target));
    QFile file(outside + QStringLiteral("/page.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside"));
    QCOMPARE(
        QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ QStringLiteral("page.xml") }));
    // The link is all that the target holds: members whose paths meet no link were not written
    // either.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList({ linkName }));
}

void TestTLZip::xmlEntryRefusedAtItsStart()
{
    if (!hasPython())
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    const QString archive = scratch.filePath(QStringLiteral("parts.zip"));
    // nul.xml is 96 MiB of zeros; words.xml starts with blanks and plain words; good.xml has a
    // byte order mark and a newline before its first tag; wide.xml is UTF-16; twice.xml is stored
    // two times, for which Python only warns, and that warning is turned off.
    QVERIFY(writeWithPython(QStringLiteral("import sys, zipfile\n"
                                           "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                           "z.writestr('nul.xml', bytes(96 << 20))\n"
                                           "z.writestr('words.xml', b'  not markup' + bytes(1 << 20))\n"
                                           "z.writestr('good.xml', b'\\xef\\xbb\\xbf\\n<a>text</a>')\n"
                                           "z.writestr('wide.xml', '<a>text</a>'.encode('utf-16'))\n"
                                           "import warnings\n"
                                           "warnings.simplefilter('ignore')\n"
                                           "z.writestr('twice.xml', b'<first/>')\n"
                                           "z.writestr('twice.xml', b'<last/>')\n"),
        archive));
    QVERIFY(QFileInfo(archive).size() < 1024 * 1024);

    QByteArray bytes;
    QVERIFY(TLZip::readXmlEntry(archive, QStringLiteral("good.xml"), 1024, bytes));
    QCOMPARE(bytes, QByteArray("\xef\xbb\xbf\n<a>text</a>"));
    QVERIFY(TLZip::readXmlEntry(archive, QStringLiteral("wide.xml"), 1024, bytes));
    // 11 characters at 2 bytes each plus a 2-byte mark make 24: the part is returned in UTF-16,
    // not converted.
    QCOMPARE(bytes.size(), 24);
    // The limit of 2 MiB is above the part's size of 1 MiB and 12 bytes, so it is the content that
    // is refused. The buffer still holds wide.xml before the call and must come back empty.
    QVERIFY(!TLZip::readXmlEntry(archive, QStringLiteral("words.xml"), qint64(2) << 20, bytes));
    QVERIFY(bytes.isEmpty());
    // A member given twice means one thing to us and another to other tools.
    QVERIFY(!TLZip::readXmlEntry(archive, QStringLiteral("twice.xml"), 1024, bytes));
    QVERIFY(!TLZip::readEntry(archive, QStringLiteral("twice.xml"), 1024, bytes));

    // A small archive whose part inflates to a flood of NUL bytes is refused at its
    // first bytes, long before the whole part is inflated as a plain read must.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!TLZip::readXmlEntry(archive, QStringLiteral("nul.xml"), qint64(128) << 20, bytes));
    const qint64 refused = timer.nsecsElapsed();
    timer.restart();
    QVERIFY(TLZip::readEntry(archive, QStringLiteral("nul.xml"), qint64(128) << 20, bytes));
    const qint64 inflated = timer.nsecsElapsed();
    QCOMPARE(bytes.size(), 96 << 20);
    // A ratio depends less on the machine than a fixed time would: if inflating takes 60 ms, the
    // refusal must take less than 3 ms.
    QVERIFY2(refused * 20 < inflated, qPrintable(QStringLiteral("%1 ns against %2 ns").arg(refused).arg(inflated)));
}

void TestTLZip::unzipRefusesInflationBombs()
{
    if (!hasPython())
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    const QString bomb = scratch.filePath(QStringLiteral("bomb.zip"));
    const QString plain = scratch.filePath(QStringLiteral("plain.zip"));
    int exitCode = 0;
    // The first archive pairs a tiny part with 16 MiB of zeros. The second has 1 MiB of zeros and
    // a long text made of three words, which also compresses well but must pass. The seed keeps
    // that text equal from run to run.
    run(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import random, sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                           "    z.writestr('small.xml', b'<a/>')\n"
                           "    z.writestr('zeros.bin', bytes(16 << 20))\n"
                           "with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                           "    z.writestr('zeros.bin', bytes(1 << 20))\n"
                           "    random.seed(1)\n"
                           "    text = ' '.join(random.choice(['<c r=\"A1\"/>', 'task', '<v>12</v>']) "
                           "for _ in range(400000))\n"
                           "    z.writestr('sheet.xml', text.encode())\n"),
            bomb, plain },
        &exitCode);
    QCOMPARE(exitCode, 0);
    QString target = scratch.filePath(QStringLiteral("out"));
    QVERIFY(!TLZip::unZip(bomb, target));
    QVERIFY(!QFileInfo::exists(target));
    // Ordinary parts, even a megabyte of nothing, still unpack.
    QVERIFY(TLZip::unZip(plain, target));
    QCOMPARE(QFileInfo(target + QStringLiteral("/zeros.bin")).size(), qint64(1) << 20);
    // 400000 words of at least 4 characters with blanks between them give no less than 1999999
    // bytes, above 1 MiB.
    QVERIFY(QFileInfo(target + QStringLiteral("/sheet.xml")).size() > qint64(1) << 20);
}

// A start-up reads the package's document part ahead of the open; the open must get
// exactly what is on disk when it reads, even if the file was replaced meanwhile.
void TestTLZip::prefetchedPartServedWhileUnchanged()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("parts"));
    makePackage(folder);
    const QString package = scratch.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(TLZip::zip(package, QDir(folder)));
    const QString name = QStringLiteral("document.xml");
    const qint64 limit = 1024 * 1024;

    QByteArray bytes;
    TLZip::prefetchXmlEntry(package, name, limit);
    QVERIFY(TLZip::readXmlEntry(package, name, limit, bytes));
    QCOMPARE(bytes, QByteArray("<?xml version=\"1.0\"?><Document/>"));

    // Replaced after the prefetch: the open reads the new file.
    TLZip::prefetchXmlEntry(package, name, limit);
    // The changed folder is packed again to the same path, so what was read ahead no longer
    // matches the file on disk.
    writeFile(folder + QStringLiteral("/document.xml"), "<?xml version=\"1.0\"?><Document Name=\"new\"/>");
    QVERIFY(TLZip::zip(package, QDir(folder)));
    QVERIFY(TLZip::readXmlEntry(package, name, limit, bytes));
    QCOMPARE(bytes, QByteArray("<?xml version=\"1.0\"?><Document Name=\"new\"/>"));

    // A prefetch of a part that is not XML fails the same way the read does.
    writeFile(folder + QStringLiteral("/document.xml"), QByteArray("\0\1binary", 8));
    QVERIFY(TLZip::zip(package, QDir(folder)));
    TLZip::prefetchXmlEntry(package, name, limit);
    QVERIFY(!TLZip::readXmlEntry(package, name, limit, bytes));
    QVERIFY(bytes.isEmpty());

    // Nothing is prefetched from a missing file.
    TLZip::prefetchXmlEntry(scratch.filePath(QStringLiteral("none.tlpx")), name, limit);
    QVERIFY(!TLZip::readXmlEntry(scratch.filePath(QStringLiteral("none.tlpx")), name, limit, bytes));
}

// A part digested as it is inflated gets the bytes a whole read gets, and nothing from a
// part the whole read refuses, even when the digest stopped reading early.
void TestTLZip::xmlEntryDigestedAsItInflates()
{
    if (!hasPython())
        QSKIP("python3 is not installed");
    QTemporaryDir scratch;
    const QString archive = scratch.filePath(QStringLiteral("parts.zip"));
    // bent.xml is stored without compression, so its tags can be found in the raw file. Changing
    // one t to T keeps the length but not the checksum, so the damage shows only once the whole
    // part has been read. good.xml comes to 5888897 bytes.
    QVERIFY(writeWithPython(
        QStringLiteral(
            "import sys, zipfile, warnings\n"
            "warnings.simplefilter('ignore')\n"
            "body = b'<r>' + b''.join(b'<t i=\"%d\"/>' % i for i in range(400000)) + b'</r>'\n"
            "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
            "    z.writestr('good.xml', body)\n"
            "    z.writestr('nul.xml', bytes(96 << 20))\n"
            "    z.writestr('twice.xml', b'<first/>')\n"
            "    z.writestr('twice.xml', b'<last/>')\n"
            "    z.writestr(zipfile.ZipInfo('bent.xml'), b'<r>' + b'<t/>' * 1000 + b'</r>', zipfile.ZIP_STORED)\n"
            "data = bytearray(open(sys.argv[1], 'rb').read())\n"
            "at = data.find(b'<t/><t/>' * 8)\n"
            "data[at + 1] = ord('T')\n"
            "open(sys.argv[1], 'wb').write(data)\n"),
        archive));
    const qint64 limit = qint64(128) << 20;
    QByteArray whole;
    QVERIFY(TLZip::readXmlEntry(archive, QStringLiteral("good.xml"), limit, whole));

    // Copies what digestXmlEntry hands out into seen, and stops pulling once stopAfter bytes are
    // there. A non-null pointer stands for a finished digest; the number in it has no meaning.
    const auto digest = [&](const QString &name, qint64 stopAfter, QByteArray *seen) {
        return TLZip::digestXmlEntry(archive, name, limit, [&](const TLZip::Source &more) {
            QByteArray piece(7777, Qt::Uninitialized);
            qint64 n;
            while ((n = more(piece.data(), piece.size())) > 0) {
                seen->append(piece.constData(), int(n));
                if (seen->size() >= stopAfter)
                    break;
            }
            // more() gives a count, 0 at the end and a negative number on failure. After an early
            // stop n is still positive, so the digest counts as done and digestXmlEntry has the
            // last word.
            return n < 0 ? nullptr : std::make_shared<int>(1);
        });
    };
    QByteArray seen;
    QVERIFY(digest(QStringLiteral("good.xml"), limit, &seen));
    QCOMPARE(seen, whole);
    // What the digest left unread is still inflated and checked.
    seen.clear();
    // With full pieces the stop comes after the second, at 15554 bytes of several million.
    QVERIFY(digest(QStringLiteral("good.xml"), 10000, &seen));
    QVERIFY(seen.size() < whole.size());
    QByteArray bytes;
    // bent.xml fails its checksum, nul.xml has no markup, twice.xml is stored two times and
    // missing.xml is not in the archive.
    for (const char *refused : { "bent.xml", "nul.xml", "twice.xml", "missing.xml" }) {
        seen.clear();
        QVERIFY2(!digest(QString::fromLatin1(refused), limit, &seen), refused);
        seen.clear();
        // A digest that stops after its first piece cannot see a later fault itself.
        // digestXmlEntry has to read on and drop the result already made, as with the checksum of
        // bent.xml.
        QVERIFY2(!digest(QString::fromLatin1(refused), 10, &seen), refused);
        QVERIFY2(!TLZip::readXmlEntry(archive, QString::fromLatin1(refused), limit, bytes), refused);
    }
    // More than the reader takes is refused before anything is read.
    seen.clear();
    // A limit one byte under the part's size is enough to refuse it. The digest given here would
    // succeed without reading, so the failure comes from the limit.
    QVERIFY(!TLZip::digestXmlEntry(archive, QStringLiteral("good.xml"), whole.size() - 1,
        [](const TLZip::Source &) { return std::make_shared<int>(1); }));
}

QTEST_GUILESS_MAIN(TestTLZip)
#include "tst_tlzip.moc"
