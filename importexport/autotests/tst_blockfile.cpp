/*
 * Exercises a file that is addressed as an array of fixed-size blocks, 512 bytes unless changed.
 * Most cases build a small file through Block, edit it and then check the block count, the
 * returned flags or the bytes on disk. For edits that reorder blocks, each block is filled with
 * one letter, and blockLetters reads the file back independently of Block and reduces it to a
 * short string.
 */
#include "biff/block.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using OleStorage::Block;

namespace {
std::vector<char> filled(char c, size_t n = 512) { return std::vector<char>(n, c); }

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One letter per block, so that the order of the blocks can be read at a glance.
QByteArray blockLetters(const QString &path)
{
    // Tests call this while the Block is still open, so an edit must have reached the file by the
    // time it returns.
    const QByteArray bytes = contents(path);
    QByteArray letters;
    for (int i = 0; i < bytes.size(); i += 512)
        letters += bytes[i];
    return letters;
}
} // namespace

class TestBlockFile : public QObject
{
    Q_OBJECT

private slots:
    void openAndCreate();
    void partialLastBlock();
    void structuralEdits_data();
    void structuralEdits();
    void nonAsciiName();

private:
    // The directory is shared by the tests, which use different file names. The rows of
    // structuralEdits share one name and rely on Create emptying it.
    QTemporaryDir m_dir;
};

void TestBlockFile::openAndCreate()
{
    const QString path = m_dir.filePath("a.bin");
    Block b;
    QVERIFY(!b.Open(path, Block::ReadMode));
    QVERIFY(!b.IsOpen());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'x'));
    f.close();
    // A mode without any flag is refused even though the file now exists.
    QVERIFY(!b.Open(path, 0));
    QVERIFY(!b.IsOpen());
    QVERIFY(b.Create(path));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QCOMPARE(b.BlockCount(), size_t(0));
    QVERIFY(b.Write(0, filled('a').data()));
    QCOMPARE(b.BlockCount(), size_t(1));
    QCOMPARE(b.FileSize(), size_t(512));
    // With one block present, index 1 would append. Index 5 would leave a gap and is refused.
    QVERIFY(!b.Write(5, filled('z').data()));
    b.UseBlockSize(256);
    // The 512 bytes written now count as two blocks of 256. Close brings the size back to 512.
    QCOMPARE(b.BlockCount(), size_t(2));
    QVERIFY(b.Close());
    QCOMPARE(b.BlockSize(), size_t(512));
    // Read-only: no writes.
    QVERIFY(b.Open(path, Block::ReadMode));
    QVERIFY(!b.Write(0, filled('b').data()));
    // Swapping a block with itself changes nothing, yet it is refused too: the mode is what
    // counts.
    QVERIFY(!b.Swap(0, 0));
}

void TestBlockFile::partialLastBlock()
{
    const QString path = m_dir.filePath("partial.bin");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1025, 'p'));
    f.close();
    Block b;
    QVERIFY(b.Open(path, Block::ReadMode));
    // 1025 bytes are two full blocks and one byte, counted as three. The third is counted but
    // cannot be read, because its 512 bytes are not all there.
    QCOMPARE(b.BlockCount(), size_t(3));
    std::vector<char> buffer(512);
    QVERIFY(b.Read(1, buffer.data()));
    QVERIFY(!b.Read(2, buffer.data()));
    QVERIFY(!b.Read(3, buffer.data()));
}

void TestBlockFile::structuralEdits_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("swap") << "swap 0 3" << QByteArray("dbca");
    QTest::newRow("swap with itself") << "swap 2 2" << QByteArray("abcd");
    // The second number is the position the block has afterwards: with "a" taken out of "abcd" and
    // put at index 2, the rest closes up to "bcad".
    QTest::newRow("move up") << "move 0 2" << QByteArray("bcad");
    QTest::newRow("move down") << "move 3 1" << QByteArray("adbc");
    QTest::newRow("move in place") << "move 1 1" << QByteArray("abcd");
    QTest::newRow("insert first") << "insert 0" << QByteArray("Xabcd");
    QTest::newRow("insert middle") << "insert 2" << QByteArray("abXcd");
    QTest::newRow("insert at the end") << "insert 4" << QByteArray("abcdX");
    QTest::newRow("erase one") << "erase 1" << QByteArray("acd");
    // The indexes refer to the order before the call. Applied one after another, 0 and 2 would
    // remove "a" and "d", and 3 would then be out of range.
    QTest::newRow("erase several") << "erase 0 2 3" << QByteArray("b");
}

void TestBlockFile::structuralEdits()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, result);
    const QString path = m_dir.filePath("edit.bin");
    Block b;
    QVERIFY(b.Create(path));
    for (char c : QByteArray("abcd"))
        QVERIFY(b.Write(b.BlockCount(), filled(c).data()));
    const QStringList words = operation.split(' ');
    const QString op = words[0];
    std::vector<size_t> args;
    for (int i = 1; i < words.size(); ++i)
        args.push_back(words[i].toULong());
    if (op == "swap")
        QVERIFY(b.Swap(args[0], args[1]));
    else if (op == "move")
        QVERIFY(b.Move(args[0], args[1]));
    else if (op == "insert")
        QVERIFY(b.Insert(args[0], filled('X').data()));
    else if (args.size() == 1)
        QVERIFY(b.Erase(args[0]));
    else
        QVERIFY(b.Erase(args));
    QCOMPARE(b.BlockCount(), size_t(result.size()));
    QCOMPARE(blockLetters(path), result);
    // One past the last block is no valid index for erasing, unlike for inserting.
    QVERIFY(!b.Erase(size_t(result.size())));
}

void TestBlockFile::nonAsciiName()
{
    const QString path = m_dir.filePath(QStringLiteral("Plan für Ærø 計画.bin"));
    {
        Block b;
        QVERIFY(b.Create(path.toStdWString().c_str()));
        QVERIFY(b.Write(0, filled('q').data()));
        // Erasing the sole block leaves an open, empty file to which index 0 can be written again.
        // The scope then ends without a Close, so the reopened file shows that the block was kept.
        QVERIFY(b.Erase(0));
        QCOMPARE(b.BlockCount(), size_t(0));
        QVERIFY(b.Write(0, filled('r').data()));
    }
    QVERIFY(QFile::exists(path));
    Block again;
    QVERIFY(again.Open(path.toStdWString().c_str(), Block::ReadMode));
    QCOMPARE(again.BlockCount(), size_t(1));
}

QTEST_GUILESS_MAIN(TestBlockFile)
#include "tst_blockfile.moc"
