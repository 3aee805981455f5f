/*
 * Checks how TLVersion reads a version from text or from a packed number, when it falls back to
 * 2.1, and what its static language, font and scrambling helpers give. The slots ending in _data
 * feed rows to the test of the same name, which compares the result with the expected columns. The
 * language id and the font are static state shared by the whole run, so the tests set them up just
 * before reading them.
 */
#include "tlversion.h"

#include <QApplication>
#include <QtTest>

class TestTLVersion : public QObject
{
    Q_OBJECT
private slots:
    void fromText_data();
    void fromText();
    void fromPacked_data();
    void fromPacked();
    void parseString();
    void strToVal_data();
    void strToVal();
    void langBrev_data();
    void langBrev();
    void uiFontIsNinePoints();
    void scrambler();
};

void TestTLVersion::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("2.1") << "2.1" << 2 << 1;
    QTest::newRow("3") << "3" << 3 << 0;
    QTest::newRow("empty") << "" << 2 << 1;
    QTest::newRow("0.5") << "0.5" << 2 << 1;
    QTest::newRow("a.b") << "a.b" << 2 << 1;
    // Empty pieces between dots are dropped, so the 5 moves up to major and the minor becomes 0.
    // In "0.5" the 0 is a real piece, and a major of 0 brings back 2.1.
    QTest::newRow(".5") << ".5" << 5 << 0;
    QTest::newRow("2..1") << "2..1" << 2 << 1;
}

void TestTLVersion::fromText()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    const TLVersion v(text);
    QCOMPARE(v.major(), major);
    QCOMPARE(v.minor(), minor);
}

void TestTLVersion::fromPacked_data()
{
    QTest::addColumn<uint>("packed");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("0x0203") << 0x0203u << 2 << 3;
    QTest::newRow("high bits ignored") << 0xABCD0203u << 2 << 3;
    // Major sits in bits 8 to 15 and minor in bits 0 to 7. Here major is 0, so the pair gives way
    // to 2.1 and the 255 is not kept.
    QTest::newRow("0x00FF") << 0x00FFu << 2 << 1;
    QTest::newRow("0") << 0u << 2 << 1;
}

void TestTLVersion::fromPacked()
{
    QFETCH(uint, packed);
    QFETCH(int, major);
    QFETCH(int, minor);
    const TLVersion v(packed);
    QCOMPARE(v.major(), major);
    QCOMPARE(v.minor(), minor);
}

void TestTLVersion::parseString()
{
    TLVersion v;
    // The text constructor gives 3.0 for "3", but parseString leaves the minor already there, so 7
    // over the default 2.1 gives 7.1.
    v.parseString(QStringLiteral("7"));
    QCOMPARE(v.toString(), QStringLiteral("7.1"));
    TLVersion w;
    w.parseString(QString());
    QCOMPARE(w.toString(), QStringLiteral("2.1"));
}

void TestTLVersion::strToVal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("2.1") << "2.1" << 2.1;
    QTest::newRow("2.1.9") << "2.1.9" << 2.1;
    QTest::newRow("2") << "2" << 2.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestTLVersion::strToVal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(TLVersion::strToVal(text), value);
}

void TestTLVersion::langBrev_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("brev");
    QTest::newRow("0") << 0 << "cn";
    QTest::newRow("1") << 1 << "en";
    QTest::newRow("5") << 5 << "ch";
    QTest::newRow("7") << 7 << "ru";
    QTest::newRow("8") << 8 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestTLVersion::langBrev()
{
    QFETCH(int, id);
    QFETCH(QString, brev);
    const int saved = TLVersion::s_langID;
    TLVersion::s_langID = id;
    QCOMPARE(TLVersion::langBrev(), brev);
    TLVersion::s_langID = saved;
}

void TestTLVersion::uiFontIsNinePoints()
{
    TLVersion::initUIFont();
    QCOMPARE(TLVersion::s_font.pointSize(), 9);
}

void TestTLVersion::scrambler()
{
    QCOMPARE(TLVersion::EncryptDecryptStr(QString(), 'k'), QString());
    // A second call with the same key undoes the first.
    const QString once = TLVersion::EncryptDecryptStr(QStringLiteral("abc"), 'k');
    QCOMPARE(TLVersion::EncryptDecryptStr(once, 'k'), QStringLiteral("abc"));
    QCOMPARE(TLVersion::productName(), QStringLiteral("TavloProject"));
}

QTEST_MAIN(TestTLVersion)
#include "tst_tlversion.moc"
