/*
 * Checks an OLE compound file, a small file system of sectors inside one file, against its on-disk
 * layout, its behaviour under edits and its handling of damage. Tests create a container through
 * CompoundFile, then look at its tables, read the raw bytes, or reopen it and compare stream
 * contents. The calls return 1 on success and an error code otherwise. For damage, a valid
 * container is written first, single fields are overwritten in the bytes, and the result is opened
 * again. Where python3 with olefile is installed, some containers are also checked by that outside
 * reader.
 */
#include "biff/compoundfile.h"
#include "biff/littleendian.h"
#include "outsidetools.h"

#include "timebudget.h"
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using OleStorage::Block;
using OleStorage::CompoundFile;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Truncates first, so a shortened container really becomes shorter on disk; a partial write counts
// as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Overwrites four bytes in place, low byte first. The offset is counted from the start of the
// file, header included.
void put32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

quint32 get32(const QByteArray &bytes, int offset)
{
    quint32 v = 0;
    // The cast to an unsigned byte comes before the widening; a negative char would otherwise fill
    // the upper bits with ones.
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(bytes[offset + i])) << (8 * i);
    return v;
}

std::vector<char> pattern(size_t size, int seed)
{
    std::vector<char> data(size);
    // The first term repeats after 256 bytes, so by itself it would make all 512-byte sectors
    // alike. The i / 251 term makes neighbouring sectors differ, and a stream put together in the
    // wrong order is noticed.
    for (size_t i = 0; i < size; ++i)
        data[i] = char((i * 31 + size_t(seed) * 7 + i / 251) & 0xFF);
    return data;
}

std::wstring wide(const QString &text) { return text.toStdWString(); }

} // namespace

class TestCompoundFile : public QObject
{
    Q_OBJECT

private slots:
    void newFileLayout();
    void entryOrderAndLinks();
    void nameRules();
    void pathsAndDirectories();
    void streamLayout_data();
    void streamLayout();
    void secondBatSector();
    void rewriteMovesBetweenKinds();
    void batExtensionSectors();
    void manySmallStreamsAndRemoval();
    void readByOlefile();
    void readLibreOfficeContainers_data();
    void readLibreOfficeContainers();
    void openIsReadOnly();
    void damagedContainers_data();
    void damagedContainers();
    void damagedDirectoryRefusedOnWrite_data();
    void damagedDirectoryRefusedOnWrite();
    void littleEndianFields();
    void emptyNamedSlotKeepsTheRest();
    void version4Sectors();

private:
    QTemporaryDir m_dir;
    // File names differ between tests. Tests run with several data rows either build the name from
    // the row or let Create start the file afresh.
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestCompoundFile::newFileLayout()
{
    const QString file = path("new.cfb");
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        // Header, BAT sector and directory sector: 3 * 512. The new stream does not enlarge the
        // file, as a directory sector has four slots of 128 bytes and the root uses one.
        QCOMPARE(QFileInfo(file).size(), qint64(1536));
        QCOMPARE(cf.MakeFile(L"Workbook"), 1);
    }
    const QByteArray bytes = readAll(file);
    QCOMPARE(bytes.size(), 1536);
    const QByteArray expected = QByteArray::fromHex("D0CF11E0A1B11AE1"
                                                    "00000000000000000000000000000000"
                                                    "3B000300FEFF0900"
                                                    "06000000"
                                                    "0000000000000000"
                                                    "01000000"
                                                    "01000000"
                                                    "00000000"
                                                    "00100000"
                                                    "FEFFFFFF"
                                                    "00000000"
                                                    "FEFFFFFF"
                                                    "00000000"
                                                    "00000000");
    QCOMPARE(bytes.left(80).toHex(), expected.toHex());
    // The header has room for 109 BAT sector numbers from byte 76 up to its end at 512. The first
    // names sector 0 and the rest are marked free.
    for (int i = 1; i < 109; ++i)
        QCOMPARE(get32(bytes, 76 + 4 * i), 0xFFFFFFFFu);
    // The BAT: sector 0 holds it, sector 1 the directory.
    QCOMPARE(get32(bytes, 512), 0xFFFFFFFDu);
    QCOMPARE(get32(bytes, 516), 0xFFFFFFFEu);
    QCOMPARE(get32(bytes, 520), 0xFFFFFFFFu);
    // Directory: root entry, then "Workbook"; the other two slots stay zero.
    const int rootEntry = 1024, workbook = 1024 + 128;
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const ushort *>(bytes.constData() + rootEntry), 10),
        QStringLiteral("Root Entry"));
    QCOMPARE(quint8(bytes[rootEntry + 66]), quint8(5));
    // Within an entry the left sibling is at 68, the right one at 72, the child at 76, the first
    // sector at 116 and the size at 120. The tests that damage a directory write to these offsets.
    QCOMPARE(get32(bytes, rootEntry + 76), 1u);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const ushort *>(bytes.constData() + workbook), 8),
        QStringLiteral("Workbook"));
    // The name length is in bytes and includes the terminating zero: 8 characters of 2 bytes, plus
    // 2.
    QCOMPARE(quint8(bytes[workbook + 64]), quint8(18));
    QCOMPARE(quint8(bytes[workbook + 66]), quint8(2));
    QCOMPARE(get32(bytes, workbook + 68), 0xFFFFFFFFu);
    QCOMPARE(get32(bytes, workbook + 72), 0xFFFFFFFFu);
    QCOMPARE(get32(bytes, workbook + 76), 0xFFFFFFFFu);
    // An empty stream has no sector: its chain starts with the end mark.
    QCOMPARE(get32(bytes, workbook + 116), 0xFFFFFFFEu);
    QCOMPARE(get32(bytes, workbook + 120), 0u);
    QCOMPARE(bytes.mid(1024 + 256, 256), QByteArray(256, '\0'));
}

void TestCompoundFile::entryOrderAndLinks()
{
    CompoundFile cf;
    QVERIFY(cf.Create(wide(path("order.cfb")).c_str()));
    QCOMPARE(cf.MakeFile("b"), 1);
    QCOMPARE(cf.MakeFile("a"), 1);
    QCOMPARE(cf.MakeFile("ccc"), 1);
    const auto &props = cf.GetProperties();
    QCOMPARE(props.size(), size_t(4));
    // The streams were made in the order b, a, ccc, but the entries are kept sorted. A new name
    // can therefore shift the index of an existing entry.
    QCOMPARE(QString::fromStdWString(props[1]->Name()), QStringLiteral("a"));
    QCOMPARE(QString::fromStdWString(props[2]->Name()), QStringLiteral("b"));
    QCOMPARE(QString::fromStdWString(props[3]->Name()), QStringLiteral("ccc"));
    // The siblings form a balanced tree: the root's child is the middle entry, 2, with 1 on its
    // left and 3 on its right.
    QCOMPARE(props[0]->child, 2);
    QCOMPARE(props[2]->leftSibling, 1);
    QCOMPARE(props[2]->rightSibling, 3);
    QCOMPARE(props[1]->leftSibling, -1);
    QCOMPARE(props[3]->rightSibling, -1);
}

void TestCompoundFile::nameRules()
{
    CompoundFile cf;
    QVERIFY(cf.Create(wide(path("names.cfb")).c_str()));
    QCOMPARE(cf.MakeFile("Workbook"), 1);
    QCOMPARE(cf.MakeFile("Workbook"), int(CompoundFile::DuplicateName));
    // The name field of an entry has 64 bytes, which is 31 characters of 2 bytes and the
    // terminating zero.
    QCOMPARE(cf.MakeFile(std::string(32, 'x').c_str()), int(CompoundFile::NameTooLong));
    QCOMPARE(cf.MakeFile(std::string(31, 'x').c_str()), 1);
    size_t size = 99;
    QCOMPARE(cf.FileSize("missing", size), int(CompoundFile::FileNotFound));
    std::vector<char> data;
    QCOMPARE(cf.ReadFile("missing", data), int(CompoundFile::FileNotFound));
    // A stream that was made but not yet written reads successfully as empty, which differs from a
    // missing one.
    QCOMPARE(cf.ReadFile("Workbook", data), 1);
    QVERIFY(data.empty());
}

void TestCompoundFile::pathsAndDirectories()
{
    CompoundFile cf;
    QVERIFY(cf.Create(wide(path("paths.cfb")).c_str()));
    // The path makes the directory x on the way to y, and the working directory stays at the root.
    QCOMPARE(cf.MakeFile(L"\\x\\y"), 1);
    std::vector<wchar_t> pwd;
    cf.PresentWorkingDirectory(pwd);
    QCOMPARE(QString::fromWCharArray(pwd.data(), int(pwd.size())), QStringLiteral("\\"));
    // At the root, going up succeeds and changes nothing, as the relative "x" entered below shows.
    QCOMPARE(cf.ChangeDirectory(".."), 1);
    QCOMPARE(cf.ChangeDirectory("missing"), int(CompoundFile::DirectoryNotFound));
    QCOMPARE(cf.ChangeDirectory("x"), 1);
    cf.PresentWorkingDirectory(pwd);
    QCOMPARE(QString::fromWCharArray(pwd.data(), int(pwd.size())), QStringLiteral("\\x"));
    std::vector<std::vector<wchar_t>> list;
    QCOMPARE(cf.DirectoryList(list), 1);
    QCOMPARE(list.size(), size_t(1));
    // No length is passed, so the name is read up to a zero: the listed names have to carry their
    // terminator.
    QCOMPARE(QString::fromWCharArray(list[0].data()), QStringLiteral("y"));
    // Back to the root, since the names given next are looked up from the working directory.
    // RemoveDirectory refuses a directory with content, while DelTree removes it with everything
    // below.
    QCOMPARE(cf.ChangeDirectory("\\"), 1);
    QCOMPARE(cf.RemoveDirectory("x"), int(CompoundFile::DirectoryNotEmpty));
    const std::vector<char> data = pattern(5000, 1);
    QCOMPARE(cf.WriteFile("\\x\\y", data, data.size()), 1);
    QCOMPARE(cf.DelTree("x"), 1);
    QCOMPARE(cf.ChangeDirectory("x"), int(CompoundFile::DirectoryNotFound));
    QCOMPARE(cf.GetProperties().size(), size_t(1));
    // The stream's sectors went with it: header, BAT and directory are left.
    QCOMPARE(QFileInfo(path("paths.cfb")).size(), qint64(1536));
}

void TestCompoundFile::streamLayout_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("bat");
    QTest::addColumn<int>("rootStart");
    QTest::addColumn<int>("rootSize");
    QTest::addColumn<int>("streamStart");
    // The numbers in the BAT list are indexed by sector: each holds the next sector of its chain
    // or one of the negative marks.
    QTest::addColumn<int>("fileSize");
    // 1000 bytes fill 16 small blocks of 64, which is 1024 bytes in sectors 2 and 4, chained by
    // the 4 at index 2. Sector 3 holds the SBAT. The stream's start, 0, is a small block number
    // and not a sector.
    QTest::newRow("small stream in the mini stream")
        << 1000 << QList<int> { -3, -2, 4, -2, -2 } << 2 << 1024 << 0 << 3072;
    QList<int> big { -3, -2 };
    for (int s = 2; s < 11; ++s)
        big << s + 1;
    big << -2;
    // 5000 bytes need ten sectors, 2 to 11. With the header, the BAT and the directory that makes
    // 13 times 512. No mini stream exists, so the root has no start and size 0.
    QTest::newRow("big stream in sectors") << 5000 << big << -2 << 0 << 2 << 512 * 13;
    QList<int> edge { -3, -2 };
    for (int s = 2; s < 9; ++s)
        edge << s + 1;
    edge << -2;
    // A stream goes to the mini stream only below 4096 bytes, so this size already takes sectors
    // of its own: eight of them, 2 to 9.
    QTest::newRow("4096 bytes are big") << 4096 << edge << -2 << 0 << 2 << 512 * 11;
}

void TestCompoundFile::streamLayout()
{
    QFETCH(int, size);
    QFETCH(QList<int>, bat);
    QFETCH(int, rootStart);
    QFETCH(int, rootSize);
    QFETCH(int, streamStart);
    QFETCH(int, fileSize);
    const QString file = path(QStringLiteral("layout%1.cfb").arg(size));
    const std::vector<char> data = pattern(size_t(size), size);
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Workbook"), 1);
        QCOMPARE(cf.WriteFile("Workbook", data, data.size()), 1);
        for (int i = 0; i < bat.size(); ++i)
            QCOMPARE(cf.GetBAT()[size_t(i)], bat[i]);
        // The entry behind the last expected one must be free, so no sector is taken beyond those
        // listed.
        QCOMPARE(cf.GetBAT()[size_t(bat.size())], -1);
        QCOMPARE(cf.GetProperties()[0]->firstBlock, rootStart);
        QCOMPARE(cf.GetProperties()[0]->size, rootSize);
        QCOMPARE(cf.GetProperties()[1]->firstBlock, streamStart);
        QCOMPARE(cf.GetProperties()[1]->size, size);
        if (size < 4096) {
            QCOMPARE(cf.GetHeader().sbatStart, 3);
            QCOMPARE(cf.GetHeader().sbatSectorCount, 1);
            // The sixteen small blocks are chained in order, 0 to 15, and block 16 is unused.
            for (int i = 0; i < 15; ++i)
                QCOMPARE(cf.GetSBAT()[size_t(i)], i + 1);
            QCOMPARE(cf.GetSBAT()[15], -2);
            QCOMPARE(cf.GetSBAT()[16], -1);
        }
    }
    QCOMPARE(QFileInfo(file).size(), qint64(fileSize));
    CompoundFile back;
    QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
    std::vector<char> read;
    QCOMPARE(back.ReadFile("Workbook", read), 1);
    QVERIFY(read == data);
    if (size == 5000) {
        // The last sector holds the tail and zeros.
        const QByteArray bytes = readAll(file);
        // Ten sectors hold 5120 bytes, so 120 remain behind the 5000 of the stream.
        QCOMPARE(bytes.right(120), QByteArray(120, '\0'));
    }
}

void TestCompoundFile::secondBatSector()
{
    // 126 free entries in the first BAT sector: sector 128 becomes the second BAT
    // sector and the stream goes on in 129.
    const QString file = path("twobat.cfb");
    const std::vector<char> data = pattern(512 * 130, 3);
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Workbook"), 1);
        QCOMPARE(cf.WriteFile("Workbook", data, data.size()), 1);
        QCOMPARE(cf.GetHeader().batSectorCount, 2);
        QCOMPARE(cf.GetHeader().batSectors[1], 128);
        QCOMPARE(cf.GetBAT()[128], -3);
        // A BAT sector has 128 entries, so the first one ends with sector 127. The chain steps
        // over 128, which the table itself has taken.
        QCOMPARE(cf.GetBAT()[127], 129);
    }
    CompoundFile back;
    QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
    std::vector<char> read;
    QCOMPARE(back.ReadFile("Workbook", read), 1);
    QVERIFY(read == data);
}

void TestCompoundFile::rewriteMovesBetweenKinds()
{
    const QString file = path("rewrite.cfb");
    CompoundFile cf;
    QVERIFY(cf.Create(wide(file).c_str()));
    QCOMPARE(cf.MakeFile("Workbook"), 1);
    QCOMPARE(cf.MakeFile("Other"), 1);
    const std::vector<char> other = pattern(300, 9);
    QCOMPARE(cf.WriteFile("Other", other, other.size()), 1);
    // The sizes cross the limit of 4096 in both directions and pass through 0, so each rewrite has
    // to free the old place in one table and take the new one in the other. "Other" stays small
    // throughout and shares the mini stream whenever "Workbook" is small too.
    const QList<int> sizes { 20000, 9000, 4095, 100, 0, 70000, 4096, 1 };
    for (int size : sizes) {
        const std::vector<char> data = pattern(size_t(size), size);
        QCOMPARE(cf.WriteFile("Workbook", data, data.size()), 1);
        std::vector<char> read;
        QCOMPARE(cf.ReadFile("Workbook", read), 1);
        QVERIFY2(read == data, qPrintable(QStringLiteral("size %1").arg(size)));
        // The vector still holds the other stream's data, so reading must replace its content and
        // not append to it.
        QCOMPARE(cf.ReadFile("Other", read), 1);
        QVERIFY(read == other);
        // The file keeps no free sectors: header, tables, directory and data only.
        const qint64 sectors = QFileInfo(file).size() / 512 - 1;
        qint64 used = 0;
        // Entries other than -1 are sectors in use. Their number equals the sectors in the file
        // only if no free one is left inside or at the end.
        for (int32_t v : cf.GetBAT())
            used += v != -1;
        QCOMPARE(used, sectors);
    }
    cf.Close();
    CompoundFile back;
    QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
    std::vector<char> read;
    QCOMPARE(back.ReadFile("Workbook", read), 1);
    QCOMPARE(read.size(), size_t(1));
}

void TestCompoundFile::batExtensionSectors()
{
    // More than 109 BAT sectors: the further ones are listed in extension sectors,
    // which outside readers must be able to follow; shrinking gives them up again.
    const QString file = path("difat.cfb");
    // The data alone are 14336 sectors, 112 full BAT sectors' worth. With the entries for the
    // directory and the tables themselves, 113 BAT sectors are needed; the header lists 109 and
    // one extension sector takes the other four.
    const std::vector<char> data = pattern(512 * 128 * 112, 5);
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Workbook"), 1);
        QCOMPARE(cf.WriteFile("Workbook", data, data.size()), 1);
        QVERIFY(cf.GetHeader().batSectorCount > 109);
        QCOMPARE(cf.GetHeader().batExtensionCount, 1);
    }
    {
        CompoundFile back;
        QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
        std::vector<char> read;
        QCOMPARE(back.ReadFile("Workbook", read), 1);
        QVERIFY(read == data);
    }
    const QString python = OutsideTools::pythonWith(QStringLiteral("olefile"));
    // Without the outside reader this step is passed over and the rest of the test still runs. The
    // raise_defects setting makes olefile stop at defects it would otherwise tolerate.
    if (!python.isEmpty()) {
        const QString script
            = QStringLiteral("import hashlib, olefile, sys\n"
                             "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                             "print(hashlib.sha1(ole.openstream('Workbook').read()).hexdigest())\n");
        const QString out = OutsideTools::runPython(python, script, { file }).trimmed();
        const QByteArray hash
            = QCryptographicHash::hash(QByteArray(data.data(), int(data.size())), QCryptographicHash::Sha1).toHex();
        QCOMPARE(out, QString::fromLatin1(hash));
    }
    CompoundFile cf;
    QVERIFY(cf.Open(wide(file).c_str()));
    const std::vector<char> smaller = pattern(20000, 6);
    QCOMPARE(cf.WriteFile("Workbook", smaller, smaller.size()), 1);
    QCOMPARE(cf.GetHeader().batSectorCount, 1);
    QCOMPARE(cf.GetHeader().batExtensionCount, 0);
    // The header, one BAT sector, the directory, and 40 sectors for 20000 bytes: 39 would hold
    // just 19968.
    QCOMPARE(QFileInfo(file).size(), qint64(512 * (1 + 2 + 40)));
    std::vector<char> read;
    QCOMPARE(cf.ReadFile("Workbook", read), 1);
    QVERIFY(read == smaller);
}

void TestCompoundFile::manySmallStreamsAndRemoval()
{
    // 20 streams of 8 small blocks need a second SBAT sector; removing half of them
    // compacts the mini stream and keeps the others intact.
    const QString file = path("many.cfb");
    CompoundFile cf;
    QVERIFY(cf.Create(wide(file).c_str()));
    for (int i = 0; i < 20; ++i) {
        const QByteArray name = "s" + QByteArray::number(i);
        QCOMPARE(cf.MakeFile(name.constData()), 1);
        const std::vector<char> data = pattern(500, i);
        QCOMPARE(cf.WriteFile(name.constData(), data, data.size()), 1);
    }
    // 500 bytes take 8 small blocks, so 20 streams use 160 entries where one SBAT sector has 128.
    // The ten streams left after the removal use 80, which fit in one sector again.
    QCOMPARE(cf.GetHeader().sbatSectorCount, 2);
    for (int i = 0; i < 20; i += 2)
        QCOMPARE(cf.RemoveFile(QByteArray("s" + QByteArray::number(i)).constData()), 1);
    QCOMPARE(cf.GetHeader().sbatSectorCount, 1);
    cf.Close();
    CompoundFile back;
    QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
    for (int i = 0; i < 20; ++i) {
        std::vector<char> read;
        const QByteArray name = "s" + QByteArray::number(i);
        if (i % 2 == 0) {
            QCOMPARE(back.ReadFile(name.constData(), read), int(CompoundFile::FileNotFound));
        } else {
            QCOMPARE(back.ReadFile(name.constData(), read), 1);
            QVERIFY(read == pattern(500, i));
        }
    }
}

void TestCompoundFile::readByOlefile()
{
    const QString python = OutsideTools::pythonWith(QStringLiteral("olefile"));
    if (python.isEmpty())
        QSKIP("python3 with olefile is not installed");
    // A non-ASCII file name reaches the file system as it is spelled.
    const QString file = path(QStringLiteral("Übersicht ü.xls"));
    struct Stream
    {
        QString path;
        int size;
    };
    const QList<Stream> streams { { "Workbook", 70000 }, { "\\store\\inner", 5000 }, { "\\store\\tiny", 10 },
        { "small", 100 }, { "empty", 0 }, { "m1", 3000 } };
    QStringList expected;
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        for (const Stream &s : streams)
            QCOMPARE(cf.MakeFile(wide(s.path).c_str()), 1);
        // Written twice, the second time in other sizes, so that freeing is exercised too.
        for (int round = 0; round < 2; ++round) {
            for (const Stream &s : streams) {
                // The first round is larger than the final size. For "m1" that is 6007 and then
                // 3000 bytes, so it moves from sectors to the mini stream, and "empty" goes from 7
                // bytes to none.
                const int size = round == 0 ? s.size * 2 + 7 : s.size;
                const std::vector<char> data = pattern(size_t(size), size);
                QCOMPARE(cf.WriteFile(wide(s.path).c_str(), data, data.size()), 1);
            }
        }
        for (const Stream &s : streams) {
            const std::vector<char> data = pattern(size_t(s.size), s.size);
            const QByteArray hash
                = QCryptographicHash::hash(QByteArray(data.data(), int(data.size())), QCryptographicHash::Sha1).toHex();
            QString name = s.path;
            // Brought into the form the script prints: no leading separator, and "/" between
            // storage and stream.
            if (name.startsWith('\\'))
                name = name.mid(1);
            expected
                << QStringLiteral("%1 %2 %3").arg(name.replace('\\', '/')).arg(s.size).arg(QString::fromLatin1(hash));
        }
    }
    const QString script
        = QStringLiteral("import hashlib, olefile, sys\n"
                         "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                         "for e in sorted(ole.listdir(streams=True, storages=False)):\n"
                         "    data = ole.openstream(e).read()\n"
                         "    print('/'.join(e), len(data), hashlib.sha1(data).hexdigest())\n");
    QString errors;
    const QString out = OutsideTools::runPython(python, script, { file }, &errors);
    // A null string means that the script failed, and its error text is then shown. An empty but
    // valid output would go on to the comparison.
    QVERIFY2(!out.isNull(), qPrintable(errors));
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // The script sorts by path parts, this side by whole lines. Sorting both lists the same way
    // removes that difference.
    expected.sort();
    lines.sort();
    QCOMPARE(lines, expected);
}

void TestCompoundFile::readLibreOfficeContainers_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("workbookSize");
    QTest::newRow("big Workbook stream") << QStringLiteral("lo-sheets.xls") << 13027;
    QTest::newRow("Workbook in the mini stream") << QStringLiteral("lo-simple.xls") << 1936;
}

void TestCompoundFile::readLibreOfficeContainers()
{
    QFETCH(QString, fixture);
    QFETCH(int, workbookSize);
    const QString file = QStringLiteral(TAVLO_TEST_DIR "/data/") + fixture;
    CompoundFile cf;
    QVERIFY(cf.Open(wide(file).c_str(), Block::ReadMode));
    size_t size = 0;
    QCOMPARE(cf.FileSize("Workbook", size), 1);
    QCOMPARE(int(size), workbookSize);
    std::vector<char> data;
    QCOMPARE(cf.ReadFile("Workbook", data), 1);
    QCOMPARE(int(data.size()), workbookSize);
    // A Workbook stream begins with a BOF record, whose code 0x0809 is stored low byte first.
    QCOMPARE(quint8(data[0]), quint8(0x09));
    QCOMPARE(quint8(data[1]), quint8(0x08));
    std::vector<char> summary;
    // The name begins with the control character 5. The escape ends there because "S" is not a
    // hexadecimal digit.
    QCOMPARE(cf.ReadFile(L"\x05SummaryInformation", summary), 1);
    QCOMPARE(summary.size(), size_t(172));

    const QString python = OutsideTools::pythonWith(QStringLiteral("olefile"));
    if (python.isEmpty())
        QSKIP("python3 with olefile is not installed");
    const QString script = QStringLiteral("import hashlib, olefile, sys\n"
                                          "ole = olefile.OleFileIO(sys.argv[1])\n"
                                          "for e in sorted(ole.listdir()):\n"
                                          "    data = ole.openstream(e).read()\n"
                                          "    print(repr('/'.join(e)), hashlib.sha1(data).hexdigest())\n");
    const QString out = OutsideTools::runPython(python, script, { file });
    QVERIFY(!out.isNull());
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) {
        // Split at the last space: the hash contains none, but a stream name may.
        const int space = line.lastIndexOf(' ');
        QString name = line.left(space);
        // The script prints names with repr, which adds quotes and spells control characters as
        // escapes. Both are undone here so that the name can be looked up in the container.
        name = name.mid(1, name.size() - 2)
                   .replace(QStringLiteral("\\x01"), QStringLiteral("\x01"))
                   .replace(QStringLiteral("\\x05"), QStringLiteral("\x05"));
        std::vector<char> bytes;
        QCOMPARE(cf.ReadFile(wide(name).c_str(), bytes), 1);
        const QByteArray hash
            = QCryptographicHash::hash(QByteArray(bytes.data(), int(bytes.size())), QCryptographicHash::Sha1).toHex();
        QCOMPARE(QString::fromLatin1(hash), line.mid(space + 1));
    }
}

void TestCompoundFile::openIsReadOnly()
{
    const QString file = path("readonly.cfb");
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Workbook"), 1);
        const std::vector<char> data = pattern(1000, 1);
        QCOMPARE(cf.WriteFile("Workbook", data, data.size()), 1);
    }
    const QByteArray before = readAll(file);
    // The file itself is made read-only, so opening it with ReadMode must not ask for write
    // access.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    CompoundFile cf;
    QVERIFY(cf.Open(wide(file).c_str(), Block::ReadMode));
    QVERIFY(!cf.IsWritable());
    const std::vector<char> other = pattern(5000, 2);
    // Writing to a container opened for reading gives the same code as damage, and the bytes must
    // stay as they were.
    QCOMPARE(cf.WriteFile("Workbook", other, other.size()), int(CompoundFile::DamagedFile));
    QCOMPARE(cf.MakeFile("More"), int(CompoundFile::DamagedFile));
    cf.Close();
    QCOMPARE(readAll(file), before);
}

void TestCompoundFile::damagedContainers_data()
{
    QTest::addColumn<QString>("damage");
    // Damage within one stream's chain still lets the container open, and reading that stream
    // reports it. Damage to the header, the BAT or the directory makes Open itself fail, so those
    // rows name no stream.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("stream");
    QTest::newRow("sector chain loop") << "batLoop" << true << "Big";
    QTest::newRow("sector index past the end") << "batPastEnd" << true << "Big";
    QTest::newRow("stream size past its chain") << "bigSize" << true << "Big";
    QTest::newRow("small block chain loop") << "sbatLoop" << true << "Small";
    QTest::newRow("small stream size past the mini stream") << "smallSize" << true << "Small";
    QTest::newRow("directory sibling loop") << "dirLoop" << false << "";
    QTest::newRow("directory index past the end") << "dirPastEnd" << false << "";
    QTest::newRow("directory start past the end") << "dirStart" << false << "";
    QTest::newRow("BAT count larger than the file") << "batCount" << false << "";
    QTest::newRow("BAT sector past the end") << "batSector" << false << "";
    QTest::newRow("extension chain loop") << "difatLoop" << false << "";
    QTest::newRow("bad signature") << "signature" << false << "";
    QTest::newRow("odd sector size") << "sectorShift" << false << "";
    QTest::newRow("cut to half a header") << "truncated" << false << "";
}

void TestCompoundFile::damagedContainers()
{
    QFETCH(QString, damage);
    QFETCH(bool, opens);
    QFETCH(QString, stream);
    const QString file = path("damaged-" + damage + ".cfb");
    {
        // Layout: sector 2-11 "Big" (5000 bytes), 12 mini stream, 13 SBAT; entries
        // root, "Big" (1), "Small" (2).
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Big"), 1);
        QCOMPARE(cf.MakeFile("Small"), 1);
        const std::vector<char> big = pattern(5000, 1), small = pattern(200, 2);
        QCOMPARE(cf.WriteFile("Big", big, big.size()), 1);
        QCOMPARE(cf.WriteFile("Small", small, small.size()), 1);
        QCOMPARE(cf.GetHeader().sbatStart, 13);
    }
    QByteArray bytes = readAll(file);
    const int batAt = 512, dirAt = 1024, sbatAt = 512 * 14;
    if (damage == "batLoop")
        put32(bytes, batAt + 4 * 11, 2);
    else if (damage == "batPastEnd")
        put32(bytes, batAt + 4 * 5, 99999);
    else if (damage == "bigSize")
        put32(bytes, dirAt + 128 + 120, 6000);
    else if (damage == "sbatLoop")
        put32(bytes, sbatAt + 4 * 3, 0);
    else if (damage == "smallSize")
        put32(bytes, dirAt + 256 + 120, 3000);
    else if (damage == "dirLoop")
        put32(bytes, dirAt + 128 + 72, 1);
    else if (damage == "dirPastEnd")
        put32(bytes, dirAt + 76, 40);
    else if (damage == "dirStart")
        put32(bytes, 48, 500);
    else if (damage == "batCount")
        put32(bytes, 44, 0x7FFFFFFF);
    else if (damage == "batSector")
        put32(bytes, 76, 7777);
    else if (damage == "difatLoop") {
        // A count of 200 is more than the 109 the header can list, so the reader must follow the
        // extension chain. That chain starts at sector 2, whose last four bytes, the link to the
        // next extension sector, are set to 2 again.
        put32(bytes, 44, 200);
        put32(bytes, 68, 2);
        put32(bytes, 72, 1);
        put32(bytes, 512 * 3 + 508, 2);
    } else if (damage == "signature")
        bytes[0] = 'X';
    else if (damage == "sectorShift")
        bytes[30] = 10;
    else if (damage == "truncated")
        bytes.truncate(300);
    QVERIFY(writeAll(file, bytes));

    TimeBudget::CpuTimer timer;
    timer.start();
    CompoundFile cf;
    QCOMPARE(cf.Open(wide(file).c_str(), Block::ReadMode), opens);
    if (opens) {
        std::vector<char> data;
        QCOMPARE(cf.ReadFile(wide(stream).c_str(), data), int(CompoundFile::DamagedFile));
        // A failed read must leave no partial content for the caller.
        QVERIFY(data.empty());
    }
    QVERIFY(timer.elapsed() < TimeBudget::ms(5000));
}

void TestCompoundFile::damagedDirectoryRefusedOnWrite_data()
{
    QTest::addColumn<quint32>("rootSize");
    QTest::addColumn<bool>("refused");
    // The mini stream of the layout below is one sector: 512 bytes.
    QTest::newRow("mini stream as written") << quint32(256) << false;
    QTest::newRow("mini stream filling its sector") << quint32(512) << false;
    QTest::newRow("mini stream past its sector") << quint32(513) << true;
    QTest::newRow("mini stream of 4 GiB") << quint32(0xFFFFFFF0u) << true;
    // Taken as a signed 32-bit number this size is negative, so a check against the upper limit
    // alone would let it pass.
    QTest::newRow("mini stream of a negative size") << quint32(0x80000000u) << true;
}

// Writing reads the whole mini stream by the size its root entry gives: a size its own
// sectors cannot hold comes from a damaged file and is refused before anything is
// allocated or written, so the file stays as it was.
void TestCompoundFile::damagedDirectoryRefusedOnWrite()
{
    QFETCH(quint32, rootSize);
    QFETCH(bool, refused);
    const QString file = path("rootsize.cfb");
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        QCOMPARE(cf.MakeFile("Big"), 1);
        QCOMPARE(cf.MakeFile("Small"), 1);
        const std::vector<char> big = pattern(5000, 1), small = pattern(200, 2);
        QCOMPARE(cf.WriteFile("Big", big, big.size()), 1);
        QCOMPARE(cf.WriteFile("Small", small, small.size()), 1);
    }
    QByteArray bytes = readAll(file);
    const int dirAt = 1024;
    // The root is the first entry of the directory, and the size of the mini stream is its size
    // field at 120.
    put32(bytes, dirAt + 120, rootSize);
    QVERIFY(writeAll(file, bytes));
    QElapsedTimer timer;
    timer.start();
    {
        CompoundFile cf;
        // Open accepts the wrong size in these rows; the refusal comes with the first call that
        // writes. MakeFile is refused as well, though it adds no stream data.
        QVERIFY(cf.Open(wide(file).c_str()));
        const std::vector<char> other = pattern(300, 3);
        const int written = cf.WriteFile("Small", other, other.size());
        const int made = cf.MakeFile("Added");
        if (refused) {
            QCOMPARE(written, int(CompoundFile::DamagedFile));
            QCOMPARE(made, int(CompoundFile::DamagedFile));
        } else {
            QCOMPARE(written, int(CompoundFile::Success));
            QCOMPARE(made, int(CompoundFile::Success));
        }
    }
    QVERIFY(timer.elapsed() < 5000);
    if (refused)
        QCOMPARE(readAll(file), bytes);
}

void TestCompoundFile::littleEndianFields()
{
    const char bytes[4] = { char(0xFF), char(0xFF), char(0xFF), char(0xFF) };
    int value = 0;
    OleStorage::LittleEndian::Read(bytes, value, 0, 2);
    // Two bytes of FF give 65535, so a short field is not sign-extended, while four bytes fill the
    // int and give -1.
    QCOMPARE(value, 65535);
    OleStorage::LittleEndian::Read(bytes, value, 0, 4);
    QCOMPARE(value, -1);
    // A null source gives 0. The value was -1 before, so the call really sets it.
    OleStorage::LittleEndian::Read(static_cast<const char *>(nullptr), value, 0, 4);
    QCOMPARE(value, 0);
}

void TestCompoundFile::emptyNamedSlotKeepsTheRest()
{
    // An entry with an empty name in the middle of a directory sector: the entries
    // behind it in the same sector are still read.
    const QString file = path("emptyslot.cfb");
    {
        CompoundFile cf;
        QVERIFY(cf.Create(wide(file).c_str()));
        for (const char *name : { "b", "a", "ccc" }) {
            QCOMPARE(cf.MakeFile(name), 1);
            // The seed is the first letter of the name, which gives the streams different
            // contents; the checks below use the same letters.
            const std::vector<char> data = pattern(100, int(name[0]));
            QCOMPARE(cf.WriteFile(name, data, data.size()), 1);
        }
    }
    QByteArray bytes = readAll(file);
    const int dirAt = 512 * 2; // the directory is sector 1
    QCOMPARE(
        QString::fromUtf16(reinterpret_cast<const ushort *>(bytes.constData() + dirAt + 128), 1), QStringLiteral("a"));
    // Clears the first UTF-16 character of entry 1 and leaves its links alone. Entry 1 is "a", the
    // first in sorted order, so a reader that stopped at the empty name would lose "b" and "ccc"
    // behind it.
    bytes[dirAt + 128] = 0;
    bytes[dirAt + 129] = 0;
    QVERIFY(writeAll(file, bytes));
    CompoundFile back;
    QVERIFY(back.Open(wide(file).c_str(), Block::ReadMode));
    std::vector<char> read;
    QCOMPARE(back.ReadFile("ccc", read), 1);
    QVERIFY(read == pattern(100, 'c'));
    QCOMPARE(back.ReadFile("b", read), 1);
    QVERIFY(read == pattern(100, 'b'));
}

void TestCompoundFile::version4Sectors()
{
    // A container with 4096-byte sectors, as version 4 writers make them.
    const int sector = 4096;
    // The header takes a whole sector of 4096 here; then come the BAT, the directory and two
    // sectors of data, five in all.
    QByteArray bytes(sector * 5, '\0');
    CompoundFile::Header header;
    header.majorVersion = 4;
    header.sectorShift = 12;
    header.Write(bytes.data());
    // As the header fills one sector, sector s starts at 4096 * (s + 1) and not at 512 + 4096 * s.
    auto sectorAt = [&](int s) { return sector * (s + 1); };
    for (int i = 0; i < sector / 4; ++i)
        put32(bytes, sectorAt(0) + 4 * i, 0xFFFFFFFF);
    put32(bytes, sectorAt(0), 0xFFFFFFFD);
    put32(bytes, sectorAt(0) + 4, 0xFFFFFFFE);
    // 5000 bytes run over from sector 2 into 3, where the chain ends. Being at least 4096 bytes,
    // the stream needs no mini stream, so none is built.
    put32(bytes, sectorAt(0) + 8, 3);
    put32(bytes, sectorAt(0) + 12, 0xFFFFFFFE);
    CompoundFile::Property rootEntry;
    rootEntry.SetName(L"Root Entry");
    rootEntry.type = 5;
    rootEntry.child = 1;
    rootEntry.Write(bytes.data() + sectorAt(1));
    CompoundFile::Property stream;
    stream.SetName(L"Workbook");
    stream.type = 2;
    stream.firstBlock = 2;
    stream.size = 5000;
    // Entries keep their 128 bytes whatever the sector size, so the second one follows at that
    // offset.
    stream.Write(bytes.data() + sectorAt(1) + 128);
    const std::vector<char> data = pattern(5000, 4);
    memcpy(bytes.data() + sectorAt(2), data.data(), data.size());
    const QString file = path("v4.cfb");
    QVERIFY(writeAll(file, bytes));
    CompoundFile cf;
    QVERIFY(cf.Open(wide(file).c_str(), Block::ReadMode));
    std::vector<char> read;
    QCOMPARE(cf.ReadFile("Workbook", read), 1);
    QVERIFY(read == data);
    const QString python = OutsideTools::pythonWith(QStringLiteral("olefile"));
    if (python.isEmpty())
        return;
    const QString out = OutsideTools::runPython(python,
        QStringLiteral(
            "import olefile, sys\nprint(len(olefile.OleFileIO(sys.argv[1]).openstream('Workbook').read()))\n"),
        { file });
    QCOMPARE(out.trimmed(), QStringLiteral("5000"));
}

QTEST_GUILESS_MAIN(TestCompoundFile)
#include "tst_compoundfile.moc"
