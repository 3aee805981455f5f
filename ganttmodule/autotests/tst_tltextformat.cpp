/*
 * Pins how character, paragraph, list and image formats are turned into XML and back, and how they
 * are compared and copied. Whole TLTextFormat objects are saved under a Root element and read
 * again, while the static helpers are run directly on Qt's own format classes. Those helpers
 * change the format passed in instead of returning a new one, so several tests preset values to
 * show what is kept, replaced or added.
 */
#include "format/tltextformat.h"

#include <QtTest>

namespace {

// Sorting makes the result independent of the order the DOM keeps, so expected lists are written
// alphabetically. Comparing whole lists also catches attributes that should not be there.
QStringList attributesOf(const QDomElement &e)
{
    QStringList list;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        list << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    list.sort();
    return list;
}

QDomElement fromXml(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

QDomElement newRoot(QDomDocument &doc)
{
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    return root;
}

// Uses values that differ from a fresh format's, such as a size of 12.5 against 10 and a line
// height of 115.5 against 100, so that a lost field does not pass as a default.
TLTextFormat richFormat()
{
    TLTextFormat f;
    // Needs its own check in roundTrip, because the comparison operators ignore the mask.
    f.m_mask = 0x2ff0;
    f.m_bullet = 17;
    f.m_indent = 3;
    f.m_textColor.setTintColor(QColor(0, 0, 255), -25, 4);
    f.m_charFormat.setProperty(QTextFormat::FontFamily, QStringLiteral("Liberation Serif"));
    f.m_charFormat.setProperty(QTextFormat::FontPointSize, 12.5);
    // On the Qt 5 weight scale 75 is bold and 50 is normal. Setting the raw property stores the
    // number as it is.
    f.m_charFormat.setProperty(QTextFormat::FontWeight, 75);
    f.m_charFormat.setFontItalic(true);
    f.m_charFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    f.m_charFormat.setFontStrikeOut(true);
    f.m_charFormat.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    f.m_charFormat.setForeground(QColor(10, 20, 30));
    f.m_charFormat.setBackground(QColor(200, 210, 220));
    f.m_blockFormat.setProperty(QTextFormat::LineHeight, 115.5);
    f.m_blockFormat.setProperty(QTextFormat::BlockAlignment, int(Qt::AlignRight));
    f.m_blockFormat.setTextIndent(4.25);
    f.m_blockFormat.setLeftMargin(10);
    f.m_blockFormat.setRightMargin(2);
    f.m_blockFormat.setTopMargin(3);
    f.m_blockFormat.setBottomMargin(5);
    return f;
}

} // namespace

class TestTLTextFormat : public QObject
{
    Q_OBJECT
private slots:
    void freshFormatXml();
    void roundTrip();
    void bullets_data();
    void bullets();
    void bulletFromOtherListFormats();
    void noBullet();
    void paragraphReading_data();
    void paragraphReading();
    void characterStyleAddsOnly();
    void comparisons();
    void copyingProperties();
    void listAndImageElements();
};

// An untouched format still writes its colour, character and paragraph elements with default
// values, but no List, because it has no bullet. The final count of three rules out further
// children.
void TestTLTextFormat::freshFormatXml()
{
    QDomDocument doc;
    QDomElement root = newRoot(doc);
    TLTextFormat().saveToNode(root);
    const QDomElement e = root.firstChildElement();
    QCOMPARE(e.tagName(), QStringLiteral("TextFormat"));
    QCOMPARE(attributesOf(e), QStringList { QStringLiteral("TextFormatMask=0") });
    QCOMPARE(e.firstChildElement(QStringLiteral("Color")).attribute(QStringLiteral("V")), QStringLiteral("#ff000000"));
    QCOMPARE(attributesOf(e.firstChildElement(QStringLiteral("Character"))),
        (QStringList { "Family=Arial", "IX=0", "Size=10" }));
    QCOMPARE(attributesOf(e.firstChildElement(QStringLiteral("Paragraph"))),
        (QStringList { "Align=1", "IX=0", "SpLine=100" }));
    QVERIFY(e.firstChildElement(QStringLiteral("List")).isNull());
    QCOMPARE(e.childNodes().count(), 3);
}

void TestTLTextFormat::roundTrip()
{
    const TLTextFormat f = richFormat();
    QDomDocument doc;
    QDomElement root = newRoot(doc);
    f.saveToNode(root);
    const QDomElement character = root.firstChildElement().firstChildElement(QStringLiteral("Character"));
    // Style is a sum of bits: 7 is bold, italic and underline together. In characterStyleAddsOnly
    // 5 gives bold and underline, which leaves 2 for italic. Strikeout has its own attribute.
    QCOMPARE(character.attribute(QStringLiteral("Style")), QStringLiteral("7"));
    QCOMPARE(character.attribute(QStringLiteral("Pos")), QStringLiteral("1"));
    QCOMPARE(character.attribute(QStringLiteral("Color")), QStringLiteral("#0a141e"));

    TLTextFormat back;
    QVERIFY(back.parse(root.firstChildElement()));
    QVERIFY(back == f);
    QCOMPARE(back.m_mask, f.m_mask);
    QCOMPARE(back.m_bullet, 17);
    QCOMPARE(back.m_indent, 3u);
    QCOMPARE(back.m_textColor, f.m_textColor);
    QCOMPARE(back.m_blockFormat.doubleProperty(QTextFormat::LineHeight), 115.5); // fractions kept
    QCOMPARE(back.m_blockFormat.intProperty(QTextFormat::BlockAlignment), int(Qt::AlignRight));
    QCOMPARE(back.m_blockFormat.topMargin(), 3.0);
    QCOMPARE(back.m_blockFormat.bottomMargin(), 5.0);
    QCOMPARE(back.m_charFormat.background().color(), QColor(200, 210, 220));
    QVERIFY(back.m_charFormat.fontStrikeOut());
    QVERIFY(!back.parse(QDomElement()));

    TLTextFormat copy;
    copy.assign(f);
    QVERIFY(copy == f);
    copy.m_indent = 2;
    QVERIFY(copy != f);
}

void TestTLTextFormat::bullets_data()
{
    QTest::addColumn<int>("bullet");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    const int styles[5] = { QTextListFormat::ListDecimal, QTextListFormat::ListUpperRoman,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerAlpha };
    QTest::newRow("disc") << 1 << int(QTextListFormat::ListDisc) << QString() << QString();
    QTest::newRow("circle") << 2 << int(QTextListFormat::ListCircle) << QString() << QString();
    QTest::newRow("square") << 3 << int(QTextListFormat::ListSquare) << QString() << QString();
    // Each numbering style takes three consecutive bullets, so the order of styles fixes the
    // numbers. Lower roman is group 2 and starts at 4 + 2 * 3 = 10: 10 is plain, 11 has a closing
    // parenthesis and 12 has both. The last group ends at 18.
    for (int group = 0; group < 5; ++group) {
        const int first = 4 + group * 3;
        QTest::addRow("%d plain", first) << first << styles[group] << QString() << QString();
        QTest::addRow("%d closed", first + 1) << first + 1 << styles[group] << QString() << QStringLiteral(")");
        QTest::addRow("%d parenthesised", first + 2)
            << first + 2 << styles[group] << QStringLiteral("(") << QStringLiteral(")");
    }
}

void TestTLTextFormat::bullets()
{
    QFETCH(int, bullet);
    QFETCH(int, style);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QTextListFormat f;
    TLTextFormat::listFormatFromBullet(f, bullet);
    QCOMPARE(int(f.style()), style);
    QCOMPARE(f.indent(), 1);
    // A row without a prefix or suffix skips the comparison, but the way back to the bullet number
    // below must still tell the plain form from the parenthesised ones.
    if (!prefix.isEmpty())
        QCOMPARE(f.numberPrefix(), prefix);
    if (!suffix.isEmpty())
        QCOMPARE(f.numberSuffix(), suffix);
    QCOMPARE(TLTextFormat::bulletFromListFormat(f), bullet);

    // through the text format's own list element
    TLTextFormat t;
    t.m_bullet = bullet;
    // An indent other than the 1 set by listFormatFromBullet shows that m_indent is saved with the
    // bullet and reaches toListFormat.
    t.m_indent = 2;
    QDomDocument doc;
    QDomElement root = newRoot(doc);
    t.saveTo(root);
    TLTextFormat back;
    back.parse(root);
    QCOMPARE(back.m_bullet, bullet);
    QCOMPARE(back.m_indent, 2u);
    QCOMPARE(back.toListFormat().indent(), 2);
    QCOMPARE(int(back.toListFormat().style()), style);
}

// Decorations that match no bullet fall back to the plain form of their style: decimals in square
// brackets give 4, and lower alpha between an opening parenthesis and a period gives 16. A format
// without a style gives 0.
void TestTLTextFormat::bulletFromOtherListFormats()
{
    QTextListFormat brackets;
    brackets.setStyle(QTextListFormat::ListDecimal);
    brackets.setNumberPrefix(QStringLiteral("["));
    brackets.setNumberSuffix(QStringLiteral("]"));
    QCOMPARE(TLTextFormat::bulletFromListFormat(brackets), 4);
    QTextListFormat prefixOnly;
    prefixOnly.setStyle(QTextListFormat::ListLowerAlpha);
    prefixOnly.setNumberPrefix(QStringLiteral("("));
    prefixOnly.setNumberSuffix(QStringLiteral("."));
    QCOMPARE(TLTextFormat::bulletFromListFormat(prefixOnly), 16);
    QCOMPARE(TLTextFormat::bulletFromListFormat(QTextListFormat()), 0);

    TLTextFormat t;
    t.fromListFormat(brackets);
    QCOMPARE(t.m_bullet, 4);
    QCOMPARE(t.m_indent, 1u); // the toolkit starts list formats at indent 1
}

// Numbers that name no bullet must leave the format without a style and with indent 0. A new
// QTextListFormat starts at indent 1, so the helper has to reset it. saveListFormat then writes no
// element at all.
void TestTLTextFormat::noBullet()
{
    for (int bullet : { 0, 25, -3 }) {
        QTextListFormat f;
        TLTextFormat::listFormatFromBullet(f, bullet);
        QVERIFY(!f.hasProperty(QTextFormat::ListStyle));
        QCOMPARE(f.indent(), 0);
        QDomDocument doc;
        QDomElement root = newRoot(doc);
        TLTextFormat::saveListFormat(f, root, 1);
        QVERIFY(root.firstChildElement().isNull());
    }
}

// Spacing is a percentage, and 0, 1, unreadable or missing text all read as single, 100. A value
// of 1.5 stays 1.5 and is not scaled to 150. A missing Align centres the paragraph, although a
// fresh format writes Align 1.
void TestTLTextFormat::paragraphReading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<int>("align");
    QTest::newRow("no alignment centres") << "<Paragraph SpLine=\"150\"/>" << 150.0 << int(Qt::AlignHCenter);
    QTest::newRow("fraction kept") << "<Paragraph SpLine=\"1.5\" Align=\"2\"/>" << 1.5 << 2;
    QTest::newRow("fractional percent") << "<Paragraph SpLine=\"115.5\" Align=\"1\"/>" << 115.5 << 1;
    QTest::newRow("one is single") << "<Paragraph SpLine=\"1\" Align=\"1\"/>" << 100.0 << 1;
    QTest::newRow("zero is single") << "<Paragraph SpLine=\"0\" Align=\"1\"/>" << 100.0 << 1;
    QTest::newRow("garbage is single") << "<Paragraph SpLine=\"wide\" Align=\"1\"/>" << 100.0 << 1;
    QTest::newRow("missing is single") << "<Paragraph/>" << 100.0 << int(Qt::AlignHCenter);
}

void TestTLTextFormat::paragraphReading()
{
    QFETCH(QString, xml);
    QFETCH(double, lineHeight);
    QFETCH(int, align);
    QDomDocument doc;
    QTextBlockFormat f;
    // Starts from a different height and type to show that both are overwritten, even when SpLine
    // is missing. Type 1 is Qt's proportional height, which makes the number a percentage.
    f.setProperty(QTextFormat::LineHeight, 300.0);
    f.setProperty(QTextFormat::LineHeightType, 4);
    QCOMPARE(TLTextFormat::parseBlockFormat(f, fromXml(doc, xml)), 0);
    QCOMPARE(f.doubleProperty(QTextFormat::LineHeight), lineHeight);
    QCOMPARE(f.intProperty(QTextFormat::LineHeightType), 1);
    QCOMPARE(f.intProperty(QTextFormat::BlockAlignment), align);
    QCOMPARE(TLTextFormat::parseBlockFormat(f, QDomElement()), -1);
}

// Style bits switch properties on but not off: 5 adds bold and underline to the earlier italic,
// and 0 removes nothing. To get exactly the element's style, a caller has to pass in a fresh
// format.
void TestTLTextFormat::characterStyleAddsOnly()
{
    QDomDocument doc;
    QTextCharFormat f;
    f.setFontItalic(true);
    QCOMPARE(TLTextFormat::parseCharFormat(f, fromXml(doc, QStringLiteral("<Character IX=\"4\" Style=\"5\"/>"))), 4);
    QCOMPARE(f.intProperty(QTextFormat::FontWeight), 75);
    QCOMPARE(f.underlineStyle(), QTextCharFormat::SingleUnderline);
    QVERIFY(f.fontItalic());
    TLTextFormat::parseCharFormat(f, fromXml(doc, QStringLiteral("<Character Style=\"0\" StrikeOut=\"no\"/>")));
    QCOMPARE(f.intProperty(QTextFormat::FontWeight), 75);
    QVERIFY(f.fontStrikeOut()); // any text sets it
}

void TestTLTextFormat::comparisons()
{
    QTextBlockFormat a, b;
    a.setAlignment(Qt::AlignLeft);
    b.setAlignment(Qt::AlignRight);
    // Left and right alignment compare equal here, so a caller that must notice a changed
    // alignment has to compare it separately.
    QVERIFY(TLTextFormat::eqCharFormat(a, b));
    b.setLeftMargin(1);
    QVERIFY(!TLTextFormat::eqCharFormat(a, b));

    QTextCharFormat c, d;
    // Fully transparent, yet a background that is set must still differ from one that is absent.
    d.setBackground(QColor(1, 2, 3, 0));
    QVERIFY(!TLTextFormat::eqCharFormat(c, d));
    c.setBackground(QColor(1, 2, 3, 0));
    QVERIFY(TLTextFormat::eqCharFormat(c, d));
    c.setProperty(QTextFormat::FontWeight, 50);
    QVERIFY(TLTextFormat::eqCharFormat(c, d)); // a missing weight counts as normal
    c.setForeground(Qt::red);
    QVERIFY(!TLTextFormat::eqCharFormat(c, d));

    QVERIFY(!TLTextFormat::eqCharFormat(QTextCharFormat(), QTextBlockFormat()));
    // Frame formats compare unequal even when both are empty, so a false result does not by itself
    // prove a difference.
    QVERIFY(!TLTextFormat::eqCharFormat(QTextFrameFormat(), QTextFrameFormat()));
    QTextListFormat l1, l2;
    l1.setStyle(QTextListFormat::ListDisc);
    l2.setStyle(QTextListFormat::ListDisc);
    QVERIFY(TLTextFormat::eqCharFormat(l1, l2));
    l2.setNumberSuffix(QStringLiteral(")"));
    QVERIFY(!TLTextFormat::eqCharFormat(l1, l2));

    QTextImageFormat i1, i2;
    i1.setWidth(10);
    i2.setWidth(10);
    i1.setName(QStringLiteral("a"));
    i2.setName(QStringLiteral("a"));
    QVERIFY(TLTextFormat::eqImageFormat(i1, i2));
    i2.setHeight(3);
    QVERIFY(!TLTextFormat::eqImageFormat(i1, i2));

    TLTextFormat m1, m2;
    m2.m_mask = 0x400;
    QVERIFY(m1 == m2); // the mask is not compared
}

// The last argument selects the properties to copy by bits: 0x40 is the weight, 0x20 the family,
// 0x100 the underline and 0x800 the background. A selected property that the source lacks is not
// skipped: the target loses it or gets the plain value.
void TestTLTextFormat::copyingProperties()
{
    QTextCharFormat src;
    src.setProperty(QTextFormat::FontWeight, 75);
    src.setFontItalic(true);
    src.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    src.setProperty(QTextFormat::FontFamily, QStringLiteral("Noto"));
    src.setProperty(QTextFormat::FontPointSize, 14.0);
    src.setForeground(Qt::green);
    src.setFontStrikeOut(true);

    QTextCharFormat dst;
    dst.setBackground(Qt::yellow);
    TLTextFormat::setCharFormat(dst, src, 0x40 | 0x20);
    QCOMPARE(dst.intProperty(QTextFormat::FontWeight), 75);
    QCOMPARE(dst.stringProperty(QTextFormat::FontFamily), QStringLiteral("Noto"));
    QVERIFY(!dst.fontItalic());
    QVERIFY(dst.hasProperty(QTextFormat::BackgroundBrush));
    TLTextFormat::setCharFormat(dst, src, 0x800); // the source has no background
    QVERIFY(!dst.hasProperty(QTextFormat::BackgroundBrush));
    // Covers the eight bits from 0x10 to 0x800, enough for the two formats to compare equal.
    TLTextFormat::setCharFormat(dst, src, 0xff0);
    QVERIFY(TLTextFormat::eqCharFormat(dst, src));

    QTextCharFormat plain;
    TLTextFormat::setCharFormat(dst, plain, 0x40 | 0x100);
    QCOMPARE(dst.intProperty(QTextFormat::FontWeight), 50);
    QCOMPARE(dst.underlineStyle(), QTextCharFormat::NoUnderline);

    QTextBlockFormat block, none;
    block.setAlignment(Qt::AlignRight);
    // Bit 0x10 leaves the alignment alone. 0x2000 selects it, and a source without an alignment
    // then gives 1, which is left.
    TLTextFormat::setBlockFormat(block, none, 0x10);
    QCOMPARE(block.alignment(), Qt::AlignRight);
    TLTextFormat::setBlockFormat(block, none, 0x2000);
    QCOMPARE(int(block.alignment()), 1);
}

void TestTLTextFormat::listAndImageElements()
{
    QDomDocument doc;
    QDomElement root = newRoot(doc);
    QTextListFormat list;
    TLTextFormat::listFormatFromBullet(list, 9);
    // Has to follow listFormatFromBullet, which sets the indent to 1.
    list.setIndent(4);
    TLTextFormat::saveListFormat(list, root, 2);
    const QDomElement l = root.firstChildElement(QStringLiteral("List"));
    QCOMPARE(attributesOf(l), (QStringList { "Bullet=9", "IX=2", "Indent=4" }));
    QTextListFormat back;
    QCOMPARE(TLTextFormat::parseListFormat(back, l), 2);
    QVERIFY(TLTextFormat::eqCharFormat(back, list));

    QTextImageFormat image;
    image.setWidth(120.5);
    image.setHeight(80);
    image.setName(QStringLiteral("pic-1"));
    image.setProperty(QTextFormat::FontFamily, QStringLiteral("Arial"));
    image.setProperty(QTextFormat::FontPointSize, 9.0);
    // The number becomes the element's IX, which parseImageFormat returns. The callback stores the
    // name, here as the Name attribute, and the parser hands it back through its last argument;
    // the test then sets it on the format before comparing.
    TLTextFormat::saveImageFormat(image, root, 5,
        [](const QTextImageFormat &f, QDomElement &e) { e.setAttribute(QStringLiteral("Name"), f.name()); });
    const QDomElement img = root.firstChildElement(QStringLiteral("Image"));
    QCOMPARE(img.attribute(QStringLiteral("Width")), QStringLiteral("120.5"));
    QTextImageFormat read;
    QString name = QStringLiteral("unchanged");
    QCOMPARE(TLTextFormat::parseImageFormat(read, img, name), 5);
    QCOMPARE(name, QStringLiteral("pic-1"));
    read.setName(name);
    QVERIFY(TLTextFormat::eqImageFormat(read, image));
    // An element without a Name leaves the caller's string unchanged, so the caller must preset it
    // to the value wanted in that case.
    QString kept = QStringLiteral("kept");
    QTextImageFormat other;
    TLTextFormat::parseImageFormat(other, fromXml(doc, QStringLiteral("<Image Width=\"3\"/>")), kept);
    QCOMPARE(kept, QStringLiteral("kept"));
    QCOMPARE(TLTextFormat::parseImageFormat(other, QDomElement(), kept), -1);
}

QTEST_GUILESS_MAIN(TestTLTextFormat)
#include "tst_tltextformat.moc"
