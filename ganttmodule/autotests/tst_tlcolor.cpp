/*
 * Checks a colour that holds both what is shown and what it was derived from: a reference colour,
 * a theme index and a tint code. The first tests change such colours through their setters and
 * compare the shown colour with what ColorUtil computes from the reference. The others save
 * colours to XML or a binary stream and read them back, including input that is incomplete or
 * damaged. One code covers both directions of tint: 0 to 100 lightens by that percentage, and 101
 * to 200 darkens by the code less 100.
 */
#include "format/colorutil.h"
#include "format/tlcolor.h"

// Lets a TLColor be a test data column; it has to stand before the first addColumn or QFETCH that
// uses the type.
Q_DECLARE_METATYPE(TLColor)

#include <QtTest>

namespace {

TLColor make(const QColor &shown, int rgb, int theme, int tint)
{
    // Fills the fields directly, past the setters, so a test can pair a shown colour with a
    // reference that would not produce it.
    TLColor c;
    c.m_color = shown;
    c.m_rgb = rgb;
    c.m_themeIndex = static_cast<qint16>(theme);
    c.m_tint = static_cast<qint16>(tint);
    return c;
}

QDomElement saved(const TLColor &c, QDomDocument &doc, const QString &name = QString())
{
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    c.saveTo(root, name);
    return root.firstChildElement();
}

QDomElement element(QDomDocument &doc, const QString &xml)
{
    // Replaces whatever the document held, so a test can call this repeatedly with one document.
    doc.setContent(xml);
    return doc.documentElement();
}

} // namespace

class TestTLColor : public QObject
{
    Q_OBJECT
private slots:
    void normalizeTint_data();
    void normalizeTint();
    void setColorClearsTheme();
    void setRefColorRederives();
    void alphaSurvivesTint();
    void equality();
    void saveTo_data();
    void saveTo();
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void parseWithoutRef();
    void parseShadeAndMissing();
    void streamRoundTrip_data();
    void streamRoundTrip();
    void truncatedStream();
    void unknownColourModel();
};

void TestTLColor::normalizeTint_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("code");
    QTest::newRow("tint") << 40 << 40;
    // A shade is stored as 100 plus its amount: -30 becomes 130, and -150 is first limited to -100
    // and becomes 200.
    QTest::newRow("shade") << -30 << 130;
    QTest::newRow("too light") << 150 << 100;
    QTest::newRow("too dark") << -150 << 200;
    QTest::newRow("none") << 0 << 0;
    // This value has no positive counterpart in an int, so it must be limited before its sign is
    // turned.
    QTest::newRow("most negative int") << INT_MIN << 200;
}

void TestTLColor::normalizeTint()
{
    QFETCH(int, percent);
    QFETCH(int, code);
    QCOMPARE(TLColor::normalizeTint(percent), code);
}

void TestTLColor::setColorClearsTheme()
{
    // All four fields start with values that differ from the expected ones, so each check proves a
    // change.
    TLColor c = make(QColor(10, 20, 30), 0x123456, 3, 40);
    c.setColor(QColor(1, 2, 3));
    QCOMPARE(c.m_themeIndex, qint16(0));
    QCOMPARE(c.m_tint, qint16(0));
    QCOMPARE(c.m_rgb, qint32(0x010203));
    QCOMPARE(c.m_color, QColor(1, 2, 3));
}

void TestTLColor::setRefColorRederives()
{
    const QColor grey(128, 128, 128);
    TLColor c = make(QColor(0, 0, 0), 0, 7, 140);
    // Code 140 is a shade of 40 percent, hence the factor 0.4. The theme index -1 means "keep", so
    // 7 stays.
    c.setRefColor(grey, -1);
    QCOMPARE(c.m_color, ColorUtil::shaded(grey, 0.4));
    QVERIFY(c.m_color.red() < 128);
    QCOMPARE(c.m_themeIndex, qint16(7));
    QCOMPARE(c.m_rgb, qint32(0x808080));
    c.setRefColor(grey, 4);
    QCOMPARE(c.m_themeIndex, qint16(4));
    // Only -1 keeps the index; another negative number resets it to 0.
    c.setRefColor(grey, -5);
    QCOMPARE(c.m_themeIndex, qint16(0));
    QCOMPARE(c.refColor(), grey);
}

void TestTLColor::alphaSurvivesTint()
{
    const QColor ref(200, 50, 0);
    TLColor c = TLColor::defaultColor();
    c.m_color.setAlpha(128);
    c.setTintColor(ref, 40, 2);
    QCOMPARE(c.m_color.alpha(), 128);
    QCOMPARE(c.m_tint, qint16(40));
    QCOMPARE(c.m_color.rgb(), ColorUtil::tinted(ref, 0.4).rgb());
    // The new tint replaces the old one and starts again from the reference: the result is a 25
    // percent shade of (200, 50, 0), code 125, not the 15 percent tint that adding 40 and -25
    // would give.
    c.modifyTint(-25);
    QCOMPARE(c.m_tint, qint16(125));
    QCOMPARE(c.m_color.alpha(), 128);
    // rgb() reports the channels as opaque, so this compares them apart from the alpha tested
    // above.
    QCOMPARE(c.m_color.rgb(), ColorUtil::shaded(ref, 0.25).rgb());
    c.setRefColor(QColor(0, 0, 255), -1);
    QCOMPARE(c.m_color.alpha(), 128);
    QCOMPARE(c.m_themeIndex, qint16(2));

    // an invalid shown colour counts as opaque
    TLColor d;
    d.setTintColor(ref, 0, 0);
    QCOMPARE(d.m_color, ref);
}

void TestTLColor::equality()
{
    const TLColor a = make(QColor(255, 0, 0), 0xff0000, 0, 0);
    const TLColor b = make(QColor(0, 0, 255), 0x0000ff, 0, 0);
    QVERIFY(a != b);
    // Red and blue are unequal, yet they count as the same in the theme because neither has a
    // theme index or a tint.
    QVERIFY(a.isSameInTheme(b));
    const TLColor t2 = make(QColor(255, 0, 0), 0xff0000, 2, 40);
    const TLColor t3 = make(QColor(255, 0, 0), 0xff0000, 3, 40);
    // Here the opposite holds: both show the same red but name different theme colours, so they
    // differ in both comparisons.
    QVERIFY(!t2.isSameInTheme(t3));
    QVERIFY(t2 != t3);
    TLColor alpha = a;
    alpha.m_color.setAlpha(254);
    QVERIFY(alpha != a);
    // A different reference is enough to make two colours unequal, even when both show the same.
    QVERIFY(make(QColor(1, 1, 1), 5, 0, 0) != make(QColor(1, 1, 1), 6, 0, 0));
}

void TestTLColor::saveTo_data()
{
    QTest::addColumn<TLColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("attributes"); // name=value, all of them
    QTest::newRow("plain red") << make(QColor(255, 0, 0), 0xff0000, 0, 0) << "Color" << QStringList { "V=#ffff0000" };
    QTest::newRow("theme tint") << make(QColor(255, 150, 128), 0xff0800, 5, 40) << "Color"
                                << QStringList { "V=#ffff9680", "ThemeColor=5", "Tint=40", "Ref=#ff0800" };
    // Code 125 is written as Shade with 125 - 100 = 25; codes up to 100 go to Tint unchanged.
    QTest::newRow("shade") << make(QColor(10, 10, 10), 0x202020, 0, 125) << "Color"
                           << QStringList { "V=#ff0a0a0a", "Shade=25", "Ref=#202020" };
    QTest::newRow("half transparent, named")
        << make(QColor(255, 0, 0, 128), 0xff0000, 0, 0) << "ForeColor" << QStringList { "V=#80ff0000" };
}

void TestTLColor::saveTo()
{
    QFETCH(TLColor, colour);
    QFETCH(QString, name);
    QFETCH(QStringList, attributes);
    QDomDocument doc;
    // An empty name is passed for the "Color" rows, so they also check that this is the default
    // tag.
    const QDomElement e = saved(colour, doc, name == QLatin1String("Color") ? QString() : name);
    QCOMPARE(e.tagName(), name);
    QStringList got;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        got << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    // The order of a DOM attribute map is not defined, so both lists are sorted before they are
    // compared.
    got.sort();
    attributes.sort();
    QCOMPARE(got, attributes);
}

void TestTLColor::xmlRoundTrip_data()
{
    QTest::addColumn<TLColor>("colour");
    QTest::newRow("plain") << make(QColor(1, 2, 3), 0x010203, 0, 0);
    // Codes 100 and 200 are the far ends of the tint and shade ranges. The references do not match
    // the shown colours, so they can only return through their own attribute.
    QTest::newRow("tint") << make(QColor(200, 180, 160, 90), 0x102030, 18, 100);
    QTest::newRow("shade") << make(QColor(5, 6, 7), 0xfefdfc, 1, 200);
    QTest::newRow("theme without tint") << make(QColor(9, 9, 9), 0x090909, 4, 0);
}

void TestTLColor::xmlRoundTrip()
{
    QFETCH(TLColor, colour);
    QDomDocument doc;
    const QDomElement e = saved(colour, doc);
    TLColor back = TLColor::defaultColor();
    back.parse(e);
    QCOMPARE(back.m_color, colour.m_color);
    QCOMPARE(back.m_rgb, colour.m_rgb);
    QCOMPARE(back.m_themeIndex, colour.m_themeIndex);
    QCOMPARE(back.m_tint, colour.m_tint);
    QVERIFY(back == colour);
}

void TestTLColor::parseWithoutRef()
{
    QDomDocument doc;
    const QColor shown = ColorUtil::tinted(QColor(220, 160, 130), 0.4);
    TLColor c = TLColor::defaultColor();
    c.parse(element(doc, QStringLiteral("<Color V=\"%1\" Tint=\"40\"/>").arg(shown.name(QColor::HexArgb))));
    QCOMPARE(c.m_tint, qint16(40));
    QCOMPARE(c.m_color, shown);
    // Without "Ref" the reference is worked back from the shown colour and the tint, which here
    // recovers (220, 160, 130).
    const QColor expected = ColorUtil::invertTint(shown, 0.4);
    // The mask removes the alpha byte, which m_rgb does not hold.
    QCOMPARE(c.m_rgb, qint32(expected.rgb() & 0xFFFFFF));
    QCOMPARE(c.refColor(), QColor(220, 160, 130));

    TLColor plain = TLColor::defaultColor();
    plain.parse(element(doc, QStringLiteral("<Color V=\"#40102030\"/>")));
    QCOMPARE(plain.m_rgb, qint32(0x102030));
    QCOMPARE(plain.m_color.alpha(), 0x40);
}

void TestTLColor::parseShadeAndMissing()
{
    QDomDocument doc;
    TLColor c = TLColor::defaultColor();
    c.parse(element(doc, QStringLiteral("<Color V=\"#ff000000\" Shade=\"25\" Ref=\"#101010\"/>")));
    QCOMPARE(c.m_tint, qint16(125));
    TLColor n = TLColor::defaultColor();
    n.parse(element(doc, QStringLiteral("<Color Shade=\"-25\" Ref=\"nonsense\" ThemeColor=\"x\"/>")));
    // A negative shade turns into a tint, so -25 is stored as 25. The unreadable reference and
    // theme index become 0.
    QCOMPARE(n.m_tint, qint16(25));
    QCOMPARE(n.m_rgb, qint32(0));
    QCOMPARE(n.m_themeIndex, qint16(0));
    QCOMPARE(n.m_color, QColor(255, 255, 255)); // "V" missing: unchanged
    TLColor both = TLColor::defaultColor();
    both.parse(element(doc, QStringLiteral("<Color V=\"#ffffffff\" Tint=\"10\" Shade=\"30\" Ref=\"#000000\"/>")));
    QCOMPARE(both.m_tint, qint16(10)); // "Tint" wins
    TLColor bad = TLColor::defaultColor();
    bad.parse(element(doc, QStringLiteral("<Color V=\"#12\"/>")));
    // A "V" that is present but unreadable makes the shown colour invalid, unlike a missing one,
    // which leaves it alone.
    QVERIFY(!bad.m_color.isValid());
    TLColor untouched = TLColor::defaultColor();
    untouched.parse(QDomElement());
    QVERIFY(untouched == TLColor::defaultColor());
}

void TestTLColor::streamRoundTrip_data()
{
    // Reuses the columns and rows of the XML test; the invalid colour below is tried on the stream
    // only.
    xmlRoundTrip_data();
    QTest::newRow("invalid colour") << make(QColor(), 0, 0, 0);
}

void TestTLColor::streamRoundTrip()
{
    QFETCH(TLColor, colour);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        colour.write(out);
    }
    QDataStream in(bytes);
    TLColor back = TLColor::defaultColor();
    back.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == colour);
    // Reading must use up exactly what was written, or whatever follows a colour in a longer
    // stream would be read from the wrong place.
    QVERIFY(in.atEnd());
}

void TestTLColor::truncatedStream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        make(QColor(1, 2, 3), 0x010203, 2, 10).write(out);
    }
    // Cuts into the end of the record, so reading has to report the shortage in the stream's
    // status.
    bytes.chop(3);
    QDataStream in(bytes);
    TLColor back = TLColor::defaultColor();
    back.read(in);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

void TestTLColor::unknownColourModel()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        make(QColor(1, 2, 3), 0x010203, 2, 10).write(out);
    }
    bytes[4] = 77; // the colour model code follows the two 16-bit codes
    QDataStream in(bytes);
    TLColor back = TLColor::defaultColor();
    back.read(in);
    // 77 is no QColor model. The status must be told apart from that of a short stream, as all
    // bytes are present here.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(!back.m_color.isValid());
}

QTEST_GUILESS_MAIN(TestTLColor)
#include "tst_tlcolor.moc"
