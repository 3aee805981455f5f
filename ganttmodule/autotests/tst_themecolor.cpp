/*
 * Checks ThemeColor, a gallery of 18 base colours by 7 columns in which column 0 is the base and
 * the other six are derived from it. The cases cover lookup by position, index and colour, then
 * the reverse step, where TLColor values, text formats and fills that refer to a theme row are
 * computed anew from it. The last cases save and read themes through QDomElement and
 * QXmlStreamReader, where the language and the version decide the outcome. Rows are counted from
 * 0, but a theme index stored in a colour counts from 1, with 0 meaning a plain colour.
 */
#include "format/colorutil.h"
#include "format/themecolor.h"
#include "format/tlpaint.h"
#include "format/tltextformat.h"
#include "tlversion.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Stands in for the callback that tells ThemeColor how many recent colours there are.
int s_fiveRecent() { return 5; }

// The caller keeps the document, so the tree stays with it while the element is read. A second
// call on the same document replaces the earlier content.
QDomElement fromXml(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

QColor grey(int v) { return QColor(v, v, v); }

} // namespace

class TestThemeColor : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void defaultGallery_data();
    void defaultGallery();
    void galleryCells();
    void outOfRange();
    void colorIndex();
    void panelColorIndex();
    void rederiving();
    void textAndFillFormats();
    void equalityAndCopy();
    void shortColourList();
    void saveTo();
    void parseDom_data();
    void parseDom();
    void parseStreamReader();
};

// Qt Test runs this after each test function and each data row. The language and the recent-colour
// callback are static, so a value left behind would change the results of later cases.
void TestThemeColor::cleanup()
{
    TLVersion::s_langID = 0;
    ThemeColor::s_recentColorCount = nullptr;
}

// Positive tints belong to cells lighter than the base and negative ones to darker cells. Black
// can only get lighter and white only darker, while blue has both. A row whose base was not set
// keeps an invalid colour in column 0, yet its other cells are derived as if from black.
void TestThemeColor::defaultGallery_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<QColor>>("cells");
    QTest::addColumn<QVector<int>>("tints");
    QTest::newRow("black") << 1
                           << QVector<QColor> { grey(0), grey(126), grey(105), grey(89), grey(69), grey(48), grey(25) }
                           << QVector<int> { 0, 21, 14, 10, 6, 3, 1 };
    QTest::newRow("white") << 0
                           << QVector<QColor> { grey(255), grey(235), grey(215), grey(194), grey(175), grey(155),
                                  grey(134) }
                           << QVector<int> { 0, -17, -31, -46, -57, -67, -76 };
    QTest::newRow("blue") << 3
                          << QVector<QColor> { QColor(0, 0, 255), QColor(231, 231, 255), QColor(203, 203, 255),
                                 QColor(170, 170, 255), QColor(124, 124, 255), QColor(0, 0, 225), QColor(0, 0, 188) }
                          << QVector<int> { 0, 80, 60, 40, 20, -25, -50 };
    QTest::newRow("unset base colour is black")
        << 12 << QVector<QColor> { QColor(), grey(126), grey(105), grey(89), grey(69), grey(48), grey(25) }
        << QVector<int> { 0, 21, 14, 10, 6, 3, 1 };
}

void TestThemeColor::defaultGallery()
{
    QFETCH(int, row);
    QFETCH(QVector<QColor>, cells);
    QFETCH(QVector<int>, tints);
    const ThemeColor theme;
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(theme.getColorByPos2(row, c), cells.at(c));
        // QCOMPARE wants both sides to have the same type, hence the conversion to int.
        QCOMPARE(int(theme.m_tints[row][c]), tints.at(c));
    }
}

void TestThemeColor::galleryCells()
{
    const ThemeColor theme;
    const TLColor c = theme.getColorByPos(1, 1);
    QCOMPARE(c.m_color, grey(126));
    // Row 1 is stored as theme index 2, because 0 is kept for colours without a theme.
    QCOMPARE(c.m_themeIndex, qint16(2));
    QCOMPARE(c.m_tint, qint16(21));
    QCOMPARE(c.refColor(), QColor(0, 0, 0));
    // The flat index is row * 7 + column, so 1 * 7 + 1 = 8 names the same cell.
    QCOMPARE(theme.getColorByIdx(8), c);

    TLColor light = theme.getColorByPos(0, 2);
    QCOMPARE(light.m_color, grey(215));
    // A TLColor keeps a shade as 100 plus the percentage: the gallery's -31 becomes 131. Tints
    // that lighten are stored as they are, like the 21 above.
    QCOMPARE(light.m_tint, qint16(131));
    // Passing -1 as the index leaves the theme index alone, while the colour is worked out again
    // from the new base and the stored shade.
    light.setRefColor(QColor(255, 255, 255), -1);
    QCOMPARE(light.m_color, grey(216)); // the label says 31, the cell was shaded by 32
    QCOMPARE(light.m_themeIndex, qint16(1));
}

// 18 rows of 7 give the indexes 0 to 125, and 125 is row 17, column 6, hence theme index 18.
// Anything outside yields the default colour instead of reading past the arrays.
void TestThemeColor::outOfRange()
{
    const ThemeColor theme;
    for (const TLColor &c : { theme.getColorByPos(18, 0), theme.getColorByPos(0, 7), theme.getColorByPos(-1, 0),
             theme.getColorByIdx(126), theme.getColorByIdx(-1) })
        QCOMPARE(c, TLColor::defaultColor());
    QCOMPARE(theme.getColorByPos2(0, -1), QColor(255, 255, 255));
    QCOMPARE(theme.getColorByIdx(125).m_themeIndex, qint16(18));
}

void TestThemeColor::colorIndex()
{
    const ThemeColor theme;
    // Row 3, column 0: 3 * 7 = 21.
    QCOMPARE(theme.colorIndex(QColor(0, 0, 255)), 21);
    QCOMPARE(theme.colorIndex(QColor(0, 0, 255, 3)), 21); // alpha ignored
    QCOMPARE(theme.colorIndex(QColor(1, 2, 3)), -1);
    // The same grey occurs again in rows without a base colour, so the first match in row order
    // has to win.
    QCOMPARE(theme.colorIndex(grey(126)), 8); // black's first tint, before the later rows
    QCOMPARE(theme.colorIndex(QColor()), 7); // an invalid colour reads as black
}

// The panel lays the gallery out on its side, ten rows across: a cell sits at column * 10 + row,
// so blue is 3 and its column 4 is 43. A colour found nowhere gives -1.
void TestThemeColor::panelColorIndex()
{
    const ThemeColor theme;
    const QColor blueCol4 = theme.getColorByPos2(3, 4);
    QCOMPARE(theme.panelColorIndex(QColor(0, 0, 255)), 3);
    QCOMPARE(theme.panelColorIndex(blueCol4), 43);
    QCOMPARE(theme.panelColorIndex(QColor(0, 112, 192)), 78);
    QCOMPARE(theme.panelColorIndex(QColor(1, 2, 3)), -1);
    // A recent count of 5 moves the positions up by 7, from 3 to 10. The count may come as an
    // argument or, when left out, from the callback set below, and both ways must agree.
    QCOMPARE(theme.panelColorIndex(QColor(0, 0, 255), 5), 10);
    ThemeColor::s_recentColorCount = s_fiveRecent;
    QCOMPARE(theme.panelColorIndex(QColor(0, 0, 255)), 10);
    QCOMPARE(theme.panelColorIndex(blueCol4), 50);
    QCOMPARE(theme.panelColorIndex(QColor(0, 112, 192)), 85);

    QColor base[18];
    for (int i = 0; i < 18; ++i)
        base[i] = QColor(i * 10 + 5, 0, 100);
    const ThemeColor wide(QStringLiteral("Wide"), base, 18);
    // Rows from 10 on share the panel columns of the rows eight before them, so row 12 is found at
    // position 4.
    QCOMPARE(wide.panelColorIndex(base[12], 0), 10 * 0 + 12 - 8);
}

void TestThemeColor::rederiving()
{
    const ThemeColor theme;
    TLColor plain = TLColor::defaultColor();
    plain.setColor(QColor(9, 9, 9));
    // The colour has no theme index, so there is nothing to derive; false is returned and the
    // colour stays.
    QVERIFY(!theme.replaceColor(plain));
    QCOMPARE(plain.m_color, QColor(9, 9, 9));

    TLColor themed = TLColor::defaultColor();
    // The red given here is only a stale base. Index 3 leads to row 2, green, and the stored tint
    // of 40 is applied to that.
    themed.setTintColor(QColor(200, 0, 0), 40, 3);
    QVERIFY(theme.replaceColor(themed));
    QCOMPARE(themed.m_color, ColorUtil::tinted(QColor(0, 255, 0), 0.4)); // base colour 2 is green
    QCOMPARE(themed.m_tint, qint16(40));
    QCOMPARE(themed.m_themeIndex, qint16(3));

    TLColor bogus = themed;
    // Theme indexes end at 18, the last row, so 19 is refused.
    bogus.m_themeIndex = 19;
    QVERIFY(!theme.replaceColor(bogus));

    TLColor target = TLColor::defaultColor();
    // Works backwards from a bare colour: it is found in row 3, column 5, and the target receives
    // theme index 4, the shade -25 as 125, and blue as its base.
    theme.updateColorTint(target, theme.getColorByPos2(3, 5));
    QCOMPARE(target.m_themeIndex, qint16(4));
    QCOMPARE(target.m_tint, qint16(125));
    QCOMPARE(target.refColor(), QColor(0, 0, 255));
    // A colour that is not in the gallery turns the target into a plain one and clears the link to
    // the theme.
    theme.updateColorTint(target, QColor(1, 2, 3));
    QCOMPARE(target.m_themeIndex, qint16(0));
    QCOMPARE(target.m_tint, qint16(0));
    QCOMPARE(target.m_color, QColor(1, 2, 3));
}

void TestThemeColor::textAndFillFormats()
{
    const ThemeColor theme;
    TLTextFormat format;
    format.m_textColor.setTintColor(QColor(1, 1, 1), -50, 4);
    QVERIFY(theme.applyTextFmt(format));
    QCOMPARE(format.m_textColor.m_color, ColorUtil::shaded(QColor(0, 0, 255), 0.5));
    // The colour is held twice, in m_textColor and in the character format, and applying the theme
    // has to bring both in line.
    QCOMPARE(format.m_charFormat.foreground().color(), format.m_textColor.m_color);

    TLTextFormat plainText;
    plainText.m_textColor.setColor(QColor(7, 8, 9));
    // The plain colour is not changed, but it still has to reach the character format. The return
    // value is not looked at here.
    theme.applyTextFmt(plainText);
    QCOMPARE(plainText.m_charFormat.foreground().color(), QColor(7, 8, 9));
    theme.textFmtColorCol(plainText, 3); // a plain colour is not pointed at the theme
    QCOMPARE(plainText.m_textColor.m_themeIndex, qint16(0));

    // The argument is a row counted from 0, so 6 is stored as theme index 7. Row 18 does not exist
    // and leaves the format as it was.
    theme.textFmtColorCol(format, 6); // yellow, keeping the shade
    QCOMPARE(format.m_textColor.m_themeIndex, qint16(7));
    QCOMPARE(format.m_textColor.m_color, ColorUtil::shaded(QColor(255, 255, 0), 0.5));
    theme.textFmtColorCol(format, 18);
    QCOMPARE(format.m_textColor.m_themeIndex, qint16(7));

    TLColor themed = TLColor::defaultColor();
    themed.setTintColor(QColor(5, 5, 5), 20, 2);
    TLColor plain = TLColor::defaultColor();
    plain.setColor(QColor(9, 9, 9));
    TLPaint fill;
    // One stop refers to the theme and one is plain, to show that a fill is handled stop by stop:
    // only the first may change.
    fill.setGradient(2, { { 0.0f, themed }, { 1.0f, plain } }, 0, 0);
    QVERIFY(theme.applyFillFmt(fill));
    QCOMPARE(fill.m_stops.at(0).second.m_color, ColorUtil::tinted(QColor(0, 0, 0), 0.2));
    QCOMPARE(fill.m_stops.at(1).second, plain);
    theme.fillFmtColorCol(fill, 3);
    QCOMPARE(fill.m_stops.at(0).second.m_themeIndex, qint16(4));
    QCOMPARE(fill.m_stops.at(0).second.refColor(), QColor(0, 0, 255));
    QCOMPARE(fill.m_stops.at(1).second, plain);
    theme.fillFmtColorCol(fill, -1);
    QCOMPARE(fill.m_stops.at(0).second.m_themeIndex, qint16(4));
}

// Equality ignores the name but takes the id into account.
void TestThemeColor::equalityAndCopy()
{
    ThemeColor a;
    ThemeColor b;
    b.m_name = QStringLiteral("Other");
    QVERIFY(a == b);
    b.m_id = 3;
    QVERIFY(a != b);
    ThemeColor c(b);
    QVERIFY(c == b);
    QCOMPARE(c.m_name, QStringLiteral("Other"));
    QCOMPARE(c.getColorByPos2(1, 1), grey(126)); // derived cells recomputed
    // Overwrites a derived cell by hand. Assignment carries over the base colours and derives the
    // rest again, so the red does not arrive in the other theme.
    c.m_colors[1][1] = Qt::red;
    a = c;
    QCOMPARE(a.getColorByPos2(1, 1), grey(126));
}

// The constructor leaves rows beyond the given count without a base colour, whereas setColors on
// an existing theme keeps what those rows held. A null list changes nothing, even with a count of
// 18.
void TestThemeColor::shortColourList()
{
    // A list shorter than the gallery fills only what it has.
    const QColor three[3] = { QColor(10, 20, 30), QColor(200, 200, 200), QColor(0, 0, 0) };
    const ThemeColor theme(QStringLiteral("Short"), three, 3);
    QCOMPARE(theme.getColorByPos2(0, 0), QColor(10, 20, 30));
    QCOMPARE(theme.getColorByPos2(2, 0), QColor(0, 0, 0));
    QVERIFY(!theme.getColorByPos2(3, 0).isValid());
    QCOMPARE(theme.m_name, QStringLiteral("Short"));

    ThemeColor other;
    other.setColors(three, 2);
    QCOMPARE(other.getColorByPos2(1, 0), QColor(200, 200, 200));
    QCOMPARE(other.getColorByPos2(2, 0), QColor(0, 255, 0)); // beyond the count: unchanged
    other.setColors(nullptr, 18);
    QCOMPARE(other.getColorByPos2(0, 0), QColor(10, 20, 30));
}

void TestThemeColor::saveTo()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    ThemeColor theme;
    theme.saveTo(root, 0);
    QDomElement e = root.firstChildElement();
    QCOMPARE(e.tagName(), QStringLiteral("ThemeColor"));
    QCOMPARE(e.attribute(QStringLiteral("ID")), QStringLiteral("0"));
    QVERIFY(!e.hasAttribute(QStringLiteral("Name")));
    // Only the id is written for a theme without a name.
    QCOMPARE(e.attributes().count(), 1);

    theme.m_id = -3;
    theme.m_name = QStringLiteral("Office & Co");
    theme.saveTo(root, 0);
    ThemeColor back;
    // saveTo appends, so the last child is the theme saved second. Parsing a null element, as
    // below, reports failure.
    QVERIFY(back.parse(root.lastChildElement(), 0x201));
    QCOMPARE(back.m_id, qint16(-3));
    QCOMPARE(back.m_name, QStringLiteral("Office & Co"));
    QVERIFY(!back.parse(QDomElement(), 0));
}

// The language number picks an attribute: 0 reads CN, 1 US, 3 DE and 6 ES. If that attribute is
// empty, or the number has none, Name is used. Versions below 0x0800, including 0, take the old
// layout of the colour rows.
void TestThemeColor::parseDom_data()
{
    QTest::addColumn<unsigned int>("version");
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldLayout");
    QTest::newRow("current, Chinese name") << 0u << 0 << "Zhong" << true;
    QTest::newRow("7.x, English") << 0x0705u << 1 << "English" << true;
    QTest::newRow("8.0, German") << 0x0800u << 3 << "Deutsch" << false;
    QTest::newRow("8.0, Spanish empty falls back") << 0x0800u << 6 << "Plain" << false;
    QTest::newRow("no language") << 0x0201u << 9 << "Plain" << true;
}

void TestThemeColor::parseDom()
{
    QFETCH(unsigned int, version);
    QFETCH(int, lang);
    QFETCH(QString, name);
    QFETCH(bool, oldLayout);
    TLVersion::s_langID = lang;
    QDomDocument doc;
    ThemeColor theme;
    QVERIFY(theme.parse(fromXml(doc,
                            QStringLiteral("<ThemeColor ID=\"7\" Name=\"Plain\" CN=\"Zhong\" US=\"English\""
                                           " DE=\"Deutsch\" ES=\"\" Custom=\"true\"/>")),
        version));
    QCOMPARE(theme.m_name, name);
    QCOMPARE(theme.m_id, qint16(7));
    QVERIFY(theme.m_custom);
    if (oldLayout) {
        // In the old layout rows 10 to 17 repeat rows 2 to 9, so row 10 holds the green of row 2.
        for (int r = 10; r < 18; ++r)
            QCOMPARE(theme.getColorByPos2(r, 0), theme.getColorByPos2(r - 8, 0));
        QCOMPARE(theme.getColorByPos2(10, 0), QColor(0, 255, 0));
    } else {
        // From 0x0800 on, the rows after the first two start out black here, and their derived
        // cells follow, as the grey shows.
        for (int r = 2; r < 18; ++r)
            QCOMPARE(theme.getColorByPos2(r, 0), QColor(0, 0, 0));
        QCOMPARE(theme.getColorByPos2(2, 1), grey(126));
    }
    QCOMPARE(theme.getColorByPos2(1, 0), QColor(0, 0, 0));

    ThemeColor flags;
    flags.parse(fromXml(doc, QStringLiteral("<ThemeColor Custom=\"1\"/>")), version);
    QVERIFY(flags.m_custom);
    // The same object is parsed again on purpose: the flag was true, and a value other than "1" or
    // "true" has to set it back to false.
    flags.parse(fromXml(doc, QStringLiteral("<ThemeColor Custom=\"yes\"/>")), version);
    QVERIFY(!flags.m_custom);
}

void TestThemeColor::parseStreamReader()
{
    const QString xml = QStringLiteral("<Themes><ThemeColor ID=\"4\" Name=\"Plain\" US=\"English\" FR=\"Francais\"/>"
                                       "<Next/></Themes>");
    // Moves the reader to the theme element, parses it, and reports where the reader stands
    // afterwards. The name is turned into a string of its own because the reader ends with the
    // call.
    const auto readAt = [&](int lang, unsigned int version, QString *nextName) {
        TLVersion::s_langID = lang;
        QXmlStreamReader reader(xml);
        reader.readNextStartElement();
        reader.readNextStartElement();
        ThemeColor theme;
        // The marker sits in column 0, since derived cells are computed again whenever a theme is
        // copied.
        theme.m_colors[5][0] = QColor(1, 2, 3);
        theme.parse(reader, version);
        *nextName = reader.name().toString();
        return theme;
    };
    QString next;
    ThemeColor french = readAt(2, 0x0800, &next);
    QCOMPARE(french.m_name, QStringLiteral("Francais"));
    QCOMPARE(french.m_id, qint16(4));
    QCOMPARE(french.getColorByPos2(5, 0), QColor(1, 2, 3)); // base colours untouched
    // For this version the parser leaves the element and stops at the next one; for 0x0700 below
    // it is still on the theme element. Callers that loop over elements depend on this difference.
    QCOMPARE(next, QStringLiteral("Next"));
    ThemeColor english = readAt(1, 0x0700, &next);
    QCOMPARE(english.m_name, QStringLiteral("Plain")); // no English name in this form
    QCOMPARE(next, QStringLiteral("ThemeColor"));

    // A reader that has reached the end offers no element, so parsing must fail.
    QXmlStreamReader done(QStringLiteral("<a/>"));
    while (!done.atEnd())
        done.readNext();
    ThemeColor theme;
    QVERIFY(!theme.parse(done, 0));
}

// The test needs no window system, because colours and XML work without a GUI application object.
QTEST_GUILESS_MAIN(TestThemeColor)
#include "tst_themecolor.moc"
