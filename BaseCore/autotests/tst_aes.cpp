/*
 * Checks Aes and TAesClass against published vectors, against the openssl program and against each
 * other. Aes is tested on single blocks first; later tests use it to open or forge individual
 * blocks of the TAesClass format, which lets them inspect the closing block directly. Tests that
 * pair a bare Aes with a new TAesClass depend on the shared default key being 16 bytes long, so
 * the test that changes this key puts it back.
 */
#include "aes.h"

#include <QtTest>

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added.
class TestAes : public QObject
{
    Q_OBJECT
private slots:
    void standardVectors_data();
    void standardVectors();
    void badKeySizeLeavesNoKey();
    void matchesOpenssl_data();
    void matchesOpenssl();
    void bufferLengths_data();
    void bufferLengths();
    void roundTrip_data();
    void roundTrip();
    void refusedLengths_data();
    void refusedLengths();
    void damagedClosingBlock_data();
    void damagedClosingBlock();
    void codebookOrder();
    void defaultKeySetting();

private:
    static QByteArray keyOfSize(int size);
    static QByteArray closingBlock(quint64 drop);
};

// Gives the bytes 0, 1, 2 and so on up to size - 1, which are the keys that the FIPS-197 example
// vectors use.
QByteArray TestAes::keyOfSize(int size)
{
    QByteArray key;
    for (int i = 0; i < size; ++i)
        key.append(char(i));
    return key;
}

// Builds the plain closing block independently of the code under test: the low byte of drop comes
// first and bytes 8 to 15 stay zero. For 28 the first byte is 0x1c and the rest are zero.
QByteArray TestAes::closingBlock(quint64 drop)
{
    QByteArray block(16, '\0');
    for (int i = 0; i < 8; ++i)
        block[i] = char((drop >> (8 * i)) & 0xff);
    return block;
}

// The example vectors of FIPS-197, appendix C.
void TestAes::standardVectors_data()
{
    QTest::addColumn<int>("keySize");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<int>("rounds");
    QTest::newRow("AES-128") << 16 << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a") << 10;
    QTest::newRow("AES-192") << 24 << QByteArray::fromHex("dda97ca4864cdfe06eaf70a0ec0d7191") << 12;
    QTest::newRow("AES-256") << 32 << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089") << 14;
}

void TestAes::standardVectors()
{
    QFETCH(int, keySize);
    QFETCH(QByteArray, cipher);
    QFETCH(int, rounds);
    QByteArray key = keyOfSize(keySize);
    Aes aes(keySize, reinterpret_cast<unsigned char *>(key.data()));
    QCOMPARE(aes.Nr, rounds);
    // Nk counts four-byte words, so a 24-byte key must give 6.
    QCOMPARE(aes.Nk, keySize / 4);
    QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QByteArray out(16, '\0');
    aes.Cipher(reinterpret_cast<unsigned char *>(plain.data()), reinterpret_cast<unsigned char *>(out.data()));
    QCOMPARE(out.toHex(), cipher.toHex());
    QByteArray back(16, '\0');
    aes.InvCipher(reinterpret_cast<unsigned char *>(out.data()), reinterpret_cast<unsigned char *>(back.data()));
    QCOMPARE(back.toHex(), plain.toHex());
    // Decrypting in place works block by block.
    aes.InvCipher(reinterpret_cast<unsigned char *>(out.data()), reinterpret_cast<unsigned char *>(out.data()));
    QCOMPARE(out, plain);
}

void TestAes::badKeySizeLeavesNoKey()
{
    // The buffer really has 64 bytes, although the cipher accepts at most 32, so the pointer is
    // valid for the size passed.
    QByteArray key = keyOfSize(64);
    Aes aes(64, reinterpret_cast<unsigned char *>(key.data()));
    QVERIFY(!aes.hasKey());
    // A key field still full of zeros shows that the constructor returned before copying.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(aes.key), 32), QByteArray(32, '\0'));

    TAesClass cipher;
    // A new TAesClass already has the default key, so this also checks that a refused key removes
    // the working cipher.
    cipher.InitializePrivateKey(20, reinterpret_cast<unsigned char *>(key.data()));
    QByteArray out(64, 'x');
    QCOMPARE(cipher.OnAesEncrypt(key.data(), 16, out.data()), 0ul);
    // The fill of 'x' proves that the refused call wrote nothing.
    QCOMPARE(out, QByteArray(64, 'x'));
}

void TestAes::matchesOpenssl_data()
{
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("length");
    // The lengths cover whole blocks plus a rest, whole blocks only, less than one block, and no
    // data, where the closing block is the entire output.
    QTest::newRow("128, 40 bytes") << 16 << 40;
    QTest::newRow("192, 32 bytes") << 24 << 32;
    QTest::newRow("256, 5 bytes") << 32 << 5;
    QTest::newRow("128, empty") << 16 << 0;
}

// The whole output is the codebook encryption of the data, its zero fill and the closing block.
void TestAes::matchesOpenssl()
{
    QFETCH(int, keySize);
    QFETCH(int, length);
    // The comparison needs the external program, so the test is skipped rather than failed where
    // it cannot be found.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("openssl is not installed");
    // The hex string holds 32 bytes; shorter keys are its first 16 or 24.
    QByteArray key
        = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f3d1b23e1a2b3c4d5e6f7081").left(keySize);
    QByteArray data;
    for (int i = 0; i < length; ++i)
        data.append(char(i * 7 + 3));

    TAesClass cipher;
    cipher.InitializePrivateKey(static_cast<unsigned long>(keySize), reinterpret_cast<unsigned char *>(key.data()));
    // Rounds up to whole blocks: 40 gives 55 / 16 * 16 = 48, so 64 bytes are expected and the
    // closing block holds 16 + 8 = 24.
    const int padded = (length + 15) / 16 * 16;
    QByteArray out(padded + 16, '\0');
    QCOMPARE(cipher.OnAesEncrypt(data.data(), static_cast<unsigned long>(length), out.data()),
        static_cast<unsigned long>(padded + 16));

    const QByteArray plain = data + QByteArray(padded - length, '\0') + closingBlock(16 + padded - length);
    QProcess openssl;
    // The zero fill and the closing block are already part of the input. Without -nopad openssl
    // would append padding of its own and its output would be one block longer.
    openssl.start(QStringLiteral("openssl"),
        { QStringLiteral("enc"), QStringLiteral("-aes-%1-ecb").arg(keySize * 8), QStringLiteral("-nopad"),
            QStringLiteral("-K"), QString::fromLatin1(key.toHex()) });
    QVERIFY(openssl.waitForStarted());
    openssl.write(plain);
    // Openssl reads standard input to its end, so it finishes only after the channel is closed.
    openssl.closeWriteChannel();
    QVERIFY(openssl.waitForFinished(10000));
    QCOMPARE(openssl.exitCode(), 0);
    QCOMPARE(out.toHex(), openssl.readAllStandardOutput().toHex());
}

void TestAes::bufferLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("drop");
    // In each row drop equals written - length, for example 48 - 17 = 31. The smallest value is
    // 16, for whole blocks, and the largest is 31, when a single byte is left over.
    QTest::newRow("empty") << 0 << 16 << 16;
    QTest::newRow("one byte") << 1 << 32 << 31;
    QTest::newRow("one block") << 16 << 32 << 16;
    QTest::newRow("one block and a byte") << 17 << 48 << 31;
    QTest::newRow("fifteen") << 15 << 32 << 17;
}

void TestAes::bufferLengths()
{
    QFETCH(int, length);
    QFETCH(int, written);
    QFETCH(int, drop);
    TAesClass cipher;
    QByteArray data(length, 'a');
    // A guard after the expected output catches a write past its end.
    QByteArray out(written + 16, '\x5a');
    QCOMPARE(cipher.OnAesEncrypt(data.data(), static_cast<unsigned long>(length), out.data()),
        static_cast<unsigned long>(written));
    QCOMPARE(out.mid(written), QByteArray(16, '\x5a'));

    // Uses the key that the new TAesClass above started with, so a bare Aes can open its blocks.
    QByteArray key = TAesClass::defaultKey();
    Aes aes(16, reinterpret_cast<unsigned char *>(key.data()));
    QByteArray last(16, '\0');
    // Decrypts the last block alone, which works because each block is encrypted independently of
    // its neighbours.
    aes.InvCipher(
        reinterpret_cast<unsigned char *>(out.data() + written - 16), reinterpret_cast<unsigned char *>(last.data()));
    QCOMPARE(last, closingBlock(quint64(drop)));
}

void TestAes::roundTrip_data()
{
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("length");
    for (int keySize : { 16, 24, 32 }) {
        // The lengths sit on both sides of the block limit, and 100 leaves 4 bytes in the last of
        // several blocks.
        for (int length : { 0, 1, 15, 16, 17, 100 }) {
            QTest::addRow("key %d, %d bytes", keySize, length) << keySize << length;
        }
    }
}

void TestAes::roundTrip()
{
    QFETCH(int, keySize);
    QFETCH(int, length);
    QByteArray key = keyOfSize(keySize);
    TAesClass cipher;
    cipher.InitializePrivateKey(static_cast<unsigned long>(keySize), reinterpret_cast<unsigned char *>(key.data()));
    QByteArray data;
    for (int i = 0; i < length; ++i)
        data.append(char(255 - i));
    // Encryption adds at most 15 fill bytes and a 16-byte closing block, so 32 extra bytes are
    // enough for each length.
    QByteArray sealed(length + 32, '\0');
    const unsigned long written = cipher.OnAesEncrypt(data.data(), static_cast<unsigned long>(length), sealed.data());
    // Sized for the encrypted length, because decryption writes the fill and the closing block
    // here too before the result is cut.
    QByteArray plain(int(written), '\0');
    QCOMPARE(cipher.OnAesUncrypt(sealed.data(), written, plain.data()), static_cast<unsigned long>(length));
    QCOMPARE(plain.left(length), data);
}

void TestAes::refusedLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("nothing to decrypt") << 0;
    QTest::newRow("not whole blocks") << 20;
    QTest::newRow("one byte short") << 31;
}

void TestAes::refusedLengths()
{
    QFETCH(int, length);
    TAesClass cipher;
    // Exactly `length` bytes on the heap, so a read past the end would show under a checker.
    QScopedArrayPointer<unsigned char> input(new unsigned char[size_t(qMax(length, 1))]);
    // The content does not matter: these lengths are refused before a block is decrypted.
    std::fill_n(input.data(), qMax(length, 1), 0x11);
    QByteArray out(48, 'x');
    QCOMPARE(cipher.OnAesUncrypt(input.data(), static_cast<unsigned long>(length), out.data()), 0ul);
    // A wrong length must leave output alone, unlike a bad closing block, where the decrypted
    // bytes are wiped.
    QCOMPARE(out, QByteArray(48, 'x'));
}

// Each row breaks one rule of the closing block. 0 lies below the minimum of 16, and 32 is just
// past the maximum of 31. 31 is within that range but exceeds the 16 bytes of a single-block
// buffer.
void TestAes::damagedClosingBlock_data()
{
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<int>("blocks");
    QTest::newRow("drops nothing") << closingBlock(0) << 2;
    QTest::newRow("drops more than a block of fill") << closingBlock(32) << 2;
    QTest::newRow("drops more than there is") << closingBlock(31) << 1;
    QTest::newRow("huge") << closingBlock(~quint64(0)) << 2;
    // The count of 16 is valid by itself, so only the check of bytes 8 to 15 can reject this
    // block.
    QByteArray noisy = closingBlock(16);
    noisy[12] = '\x01';
    QTest::newRow("noise after the count") << noisy << 2;
}

// A closing block that encryption never makes yields 0, whatever the data before it.
void TestAes::damagedClosingBlock()
{
    QFETCH(QByteArray, closing);
    QFETCH(int, blocks);
    QByteArray key = TAesClass::defaultKey();
    Aes aes(16, reinterpret_cast<unsigned char *>(key.data()));
    // With blocks = 1 there is no data in front and the closing block stands alone.
    QByteArray plain = QByteArray(16 * (blocks - 1), 'q') + closing;
    QByteArray sealed(plain.size(), '\0');
    // Encrypts block by block with Aes, since OnAesEncrypt() would append a correct closing block
    // of its own.
    for (int offset = 0; offset < plain.size(); offset += 16)
        aes.Cipher(reinterpret_cast<unsigned char *>(plain.data() + offset),
            reinterpret_cast<unsigned char *>(sealed.data() + offset));
    TAesClass cipher;
    QByteArray out(sealed.size(), '\0');
    QCOMPARE(cipher.OnAesUncrypt(sealed.data(), static_cast<unsigned long>(sealed.size()), out.data()), 0ul);

    // Fill bytes that are not zero mean the data was not made by encryption either.
    QByteArray fill = QByteArray(16, 'q') + closingBlock(20);
    // Dropping 20 of 32 bytes leaves 12, so bytes 12 to 15 count as fill. They hold 'q' instead of
    // zero, and that alone must cause the refusal.
    QByteArray sealedFill(fill.size(), '\0');
    for (int offset = 0; offset < fill.size(); offset += 16)
        aes.Cipher(reinterpret_cast<unsigned char *>(fill.data() + offset),
            reinterpret_cast<unsigned char *>(sealedFill.data() + offset));
    QByteArray fillOut(fill.size(), '\0');
    QCOMPARE(cipher.OnAesUncrypt(sealedFill.data(), 32, fillOut.data()), 0ul);
}

void TestAes::codebookOrder()
{
    TAesClass cipher;
    QByteArray data(32, 'z');
    QByteArray out(48, '\0');
    QCOMPARE(cipher.OnAesEncrypt(data.data(), 32, out.data()), 48ul);
    // Equal plain blocks must give equal cipher blocks, since neither position nor previous block
    // enters the result.
    QCOMPARE(out.mid(0, 16), out.mid(16, 16));
    // The closing block has different plain content, and under one key different blocks cannot
    // encrypt to the same bytes.
    QVERIFY(out.mid(32, 16) != out.mid(0, 16));
}

void TestAes::defaultKeySetting()
{
    // The default key is static and shared by the whole process, so it is kept here and restored
    // in the last line for the other tests.
    const QByteArray original = TAesClass::defaultKey();
    QCOMPARE(original.size(), 16);
    for (char c : original)
        QVERIFY(c >= 'a' && c <= 'z');
    QVERIFY(!TAesClass::setDefaultKey(QByteArray(20, 'k')));
    QCOMPARE(TAesClass::defaultKey(), original);

    TAesClass before;
    QByteArray data("project");
    QByteArray first(32, '\0');
    // Seven bytes become one filled block and the closing block, which is exactly the 32 bytes of
    // first.
    before.OnAesEncrypt(data.data(), 7, first.data());
    QVERIFY(TAesClass::setDefaultKey(QByteArray(32, 'k')));
    TAesClass after;
    QByteArray second(32, '\0');
    after.OnAesEncrypt(data.data(), 7, second.data());
    // The data is the same both times, so the difference shows that an object built after the
    // change uses the new key.
    QVERIFY(first != second);
    QVERIFY(TAesClass::setDefaultKey(original));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAes)
#include "tst_aes.moc"
