/*
 * Keeps a grid of theme colours in which column 0 holds the base colours and the other six columns
 * are computed from them. The constructors, assignment, setColors and both parse methods end in
 * initColors, and code that writes a base colour directly must call it too, or the derived columns
 * go stale. Lookups turn an RGB value into a grid position, and updateColorTint hands that
 * position to a TLColor with the row counted from 1. When the theme changes, replaceColor uses
 * that number to fetch the new base colour, and the text and fill methods apply the same step to
 * whole formats.
 */
#include "format/themecolor.h"

#include "format/dataformat.h"

#include "format/colorutil.h"
#include "format/tlpaint.h"
#include "format/tltextformat.h"
#include "tlversion.h"

#include <QDomElement>
#include <QXmlStreamReader>

// The order matters: panelColorIndex adds an entry's position here to its result, so moving one
// changes the panel position reported for it.
const QColor ThemeColor::s_stdColors[10] = {
    QColor(192, 0, 0),
    QColor(255, 0, 0),
    QColor(255, 192, 0),
    QColor(255, 255, 0),
    QColor(146, 208, 80),
    QColor(0, 176, 80),
    QColor(0, 176, 240),
    QColor(0, 112, 192),
    QColor(0, 32, 96),
    QColor(112, 48, 160),
};

namespace {

int noRecentColors() { return 0; }

TLColor plainWhite() { return TLColor::defaultColor(); }

// Compares the 8-bit channels only. QColor's own comparison also looks at alpha and at the colour
// model, so an HSL colour would differ from its RGB twin.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// Indexed by TLVersion::s_langID, so the order has to follow those ids.
const char *const kLangNameAttributes[8] = { "CN", "US", "FR", "DE", "JP", "CT", "ES", "RU" };

// One derived column: the fraction goes to ColorUtil, while percent is the signed label kept in
// m_tints, positive for a tint and negative for a shade.
struct Derivation
{
    bool tint;
    double fraction;
    int percent;
};

// Entry 0 belongs to grid column 1. Dark bases are only tinted and light ones only shaded; those
// between get four tints and two shades.
const Derivation kDark[6] = { { true, 0.21, 21 }, { true, 0.14, 14 }, { true, 0.10, 10 }, { true, 0.06, 6 },
    { true, 0.03, 3 }, { true, 0.01, 1 } };
const Derivation kMiddle[6] = { { true, 0.8, 80 }, { true, 0.6, 60 }, { true, 0.4, 40 }, { true, 0.2, 20 },
    { false, 0.25, -25 }, { false, 0.5, -50 } };
// The 0.32 shade is labelled 31 per cent, as the galleries have always shown it.
const Derivation kLight[6] = { { false, 0.17, -17 }, { false, 0.32, -31 }, { false, 0.46, -46 }, { false, 0.57, -57 },
    { false, 0.67, -67 }, { false, 0.76, -76 } };

} // namespace

int (*ThemeColor::s_recentColorCount)() = noRecentColors;

// Sets ten rows only; rows 10 to 17 keep an invalid base colour, which initColors treats as black
// when deriving.
ThemeColor::ThemeColor()
{
    static const QRgb kBase[10]
        = { 0xffffff, 0x000000, 0x00ff00, 0x0000ff, 0xa0a0a4, 0x800080, 0xffff00, 0x800000, 0xff00ff, 0x00ffff };
    for (int r = 0; r < 10; ++r)
        m_colors[r][0] = QColor(kBase[r]);
    initColors();
}

ThemeColor::ThemeColor(const QString &name, const QColor *colours, int count)
    : m_name(name)
{
    setColors(colours, count);
}

ThemeColor::ThemeColor(const ThemeColor &other) { copyBase(other); }

ThemeColor &ThemeColor::operator=(const ThemeColor &other)
{
    if (this != &other)
        copyBase(other);
    return *this;
}

// Copies column 0 and computes the rest anew, so a derived colour changed by hand in the source is
// not carried over.
void ThemeColor::copyBase(const ThemeColor &other)
{
    m_custom = other.m_custom;
    m_id = other.m_id;
    m_name = other.m_name;
    for (int r = 0; r < s_rowCount; ++r)
        m_colors[r][0] = other.m_colors[r][0];
    initColors();
}

// A null pointer or a negative count sets nothing, and a count above 18 is cut. The int() around
// s_rowCount makes a temporary for std::min, which takes references and would otherwise need an
// out-of-class definition of the constant.
void ThemeColor::setColors(const QColor *colours, int count)
{
    // Only as many colours as the caller has; base colours beyond keep their value.
    const int n = colours ? std::min(std::max(count, 0), int(s_rowCount)) : 0;
    for (int r = 0; r < n; ++r)
        m_colors[r][0] = colours[r];
    initColors();
}

void ThemeColor::initColors()
{
    for (int r = 0; r < s_rowCount; ++r) {
        const QColor base = m_colors[r][0].isValid() ? m_colors[r][0] : QColor(0, 0, 0);
        int lightness = 0;
        if (m_colors[r][0].isValid()) {
            qreal h, s, l, a;
            base.getHslF(&h, &s, &l, &a);
            lightness = static_cast<int>(l * 255.0);
        }
        // Lightness runs from 0 to 255: black gives 0 and takes kDark, pure red gives 127 and
        // takes kMiddle, white gives 255 and takes kLight. An invalid base counts as 0, though its
        // own cell stays invalid.
        const Derivation *table = lightness <= 49 ? kDark : (lightness <= 200 ? kMiddle : kLight);
        m_tints[r][0] = 0;
        for (int c = 1; c < s_columnCount; ++c) {
            const Derivation &d = table[c - 1];
            m_colors[r][c] = d.tint ? ColorUtil::tinted(base, d.fraction) : ColorUtil::shaded(base, d.fraction);
            m_tints[r][c] = static_cast<qint16>(d.percent);
        }
    }
}

// The name is not compared, and the derived columns need no check because they follow from the
// base colours.
bool ThemeColor::operator==(const ThemeColor &other) const
{
    for (int r = 0; r < s_rowCount; ++r) {
        if (m_colors[r][0] != other.m_colors[r][0])
            return false;
    }
    return m_id == other.m_id && m_custom == other.m_custom;
}

TLColor ThemeColor::getColorByPos(int row, int column) const
{
    if (row < 0 || row >= s_rowCount || column < 0 || column >= s_columnCount)
        return plainWhite();
    TLColor c = plainWhite();
    c.setColorValues(m_colors[row][0], m_colors[row][column], m_tints[row][column], row + 1);
    return c;
}

// Undoes the numbering of colorIndex: 16 is row 2, column 2.
TLColor ThemeColor::getColorByIdx(int index) const
{
    if (index < 0 || index >= s_rowCount * s_columnCount)
        return plainWhite();
    return getColorByPos(index / s_columnCount, index % s_columnCount);
}

QColor ThemeColor::getColorByPos2(int row, int column) const
{
    if (row < 0 || row >= s_rowCount || column < 0 || column >= s_columnCount)
        return QColor(255, 255, 255);
    return m_colors[row][column];
}

// The first match in row order wins, so a colour present in several rows is reported for the
// lowest one.
int ThemeColor::colorIndex(const QColor &colour) const
{
    for (int r = 0; r < s_rowCount; ++r) {
        for (int c = 0; c < s_columnCount; ++c) {
            if (sameRgb(m_colors[r][c], colour))
                return r * s_columnCount + c;
        }
    }
    return -1;
}

int ThemeColor::panelColorIndex(const QColor &colour) const
{
    return panelColorIndex(colour, s_recentColorCount ? s_recentColorCount() : 0);
}

int ThemeColor::panelColorIndex(const QColor &colour, int recentCount) const
{
    // recent colours come first, between a heading and a separator
    const int k = recentCount > 0 ? recentCount + 2 : 0;
    for (int r = 0; r < s_rowCount; ++r) {
        for (int c = 0; c < s_columnCount; ++c) {
            // The panel runs across the base rows first, ten cells per tint level: row 3, column 2
            // is k + 23. Rows 10 to 17 share the cells of rows 2 to 9, so row 12, column 1 is k +
            // 14. With four recent colours k is 6.
            if (sameRgb(m_colors[r][c], colour))
                return r < 10 ? k + 10 * c + r : k + 10 * c + r - 8;
        }
    }
    for (int j = 0; j < 10; ++j) {
        // The grid ends at k + 69 and the standard colours start at k + 71, which leaves one
        // position between them unused.
        if (sameRgb(s_stdColors[j], colour))
            return k + 71 + j;
    }
    return -1;
}

void ThemeColor::updateColorTint(TLColor &target, const QColor &colour) const
{
    const int index = colorIndex(colour);
    if (index < 0) {
        target.setColor(colour);
        return;
    }
    const int row = index / s_columnCount;
    const int column = index % s_columnCount;
    target.setColorValues(m_colors[row][0], m_colors[row][column], m_tints[row][column], row + 1);
}

bool ThemeColor::replaceColor(TLColor &colour) const
{
    // Theme numbers start at 1, so number 5 reads row 4. A colour with 0 has no theme reference
    // and is left as it is.
    if (colour.m_themeIndex < 1 || colour.m_themeIndex > s_rowCount)
        return false;
    colour.setRefColor(m_colors[colour.m_themeIndex - 1][0], -1);
    return true;
}

bool ThemeColor::applyTextFmt(TLTextFormat &format) const
{
    replaceColor(format.m_textColor);
    // The character format holds its own brush, so it must be set after replaceColor has updated
    // the text colour.
    format.m_charFormat.setProperty(QTextFormat::ForegroundBrush, QBrush(format.m_textColor.m_color));
    return true;
}

bool ThemeColor::applyFillFmt(TLPaint &fill) const
{
    for (TLPaint::ColorStop &stop : fill.m_stops)
        replaceColor(stop.second);
    return true;
}

// Here number is a row counted from 0, stored as number + 1. Colours without a theme reference
// stay untouched.
void ThemeColor::textFmtColorCol(TLTextFormat &format, int number) const
{
    if (number < 0 || number >= s_rowCount || format.m_textColor.m_themeIndex == 0)
        return;
    format.m_textColor.setRefColor(m_colors[number][0], number + 1);
}

void ThemeColor::fillFmtColorCol(TLPaint &fill, int number) const
{
    if (number < 0 || number >= s_rowCount)
        return;
    for (TLPaint::ColorStop &stop : fill.m_stops) {
        if (stop.second.m_themeIndex != 0)
            stop.second.setRefColor(m_colors[number][0], number + 1);
    }
}

void ThemeColor::saveTo(QDomElement &parent, unsigned int) const
{
    QDomElement e = parent.ownerDocument().createElement(QStringLiteral("ThemeColor"));
    parent.appendChild(e);
    // QDomElement is a handle to shared data, so attributes set after appendChild still reach the
    // tree.
    e.setAttribute(QStringLiteral("ID"), QString::number(m_id));
    if (!m_name.isEmpty())
        e.setAttribute(QStringLiteral("Name"), m_name);
}

bool ThemeColor::parse(const QDomElement &element, unsigned int version)
{
    if (element.isNull())
        return false;
    const int major = TLVersion(version).major();
    m_name = element.attribute(QStringLiteral("Name"));
    const int lang = TLVersion::s_langID;
    if (lang >= 0 && lang < 8) {
        // A non-empty name in the program's language replaces the general one.
        const QString localName = element.attribute(QLatin1String(kLangNameAttributes[lang]));
        if (!localName.isEmpty())
            m_name = localName;
    }
    const QString id = element.attribute(QStringLiteral("ID"));
    // A missing ID keeps the present m_id, whereas a missing Name has already cleared m_name.
    if (!id.isEmpty())
        m_id = static_cast<qint16>(id.toInt());
    const QString custom = element.attribute(QStringLiteral("Custom"));
    if (!custom.isEmpty())
        m_custom = DataFormat::stringToBool(custom);
    if (major <= 7) {
        // Row 10 repeats row 2 and row 17 repeats row 9, the same pairing panelColorIndex relies
        // on.
        for (int r = 10; r < s_rowCount; ++r)
            m_colors[r][0] = m_colors[r - 8][0];
    } else {
        for (int r = 2; r < s_rowCount; ++r)
            m_colors[r][0] = QColor(0, 0, 0);
    }
    initColors();
    return true;
}

bool ThemeColor::parse(QXmlStreamReader &reader, unsigned int version)
{
    if (reader.atEnd())
        return false;
    const int major = TLVersion(version).major();
    const QXmlStreamAttributes attributes = reader.attributes();
    m_name = attributes.value(QStringLiteral("Name")).toString();
    const int lang = TLVersion::s_langID;
    if (lang == 0 || lang == 2 || lang == 3 || lang == 4 || lang == 7) {
        const QString localName = attributes.value(QLatin1String(kLangNameAttributes[lang])).toString();
        if (!localName.isEmpty())
            m_name = localName;
    }
    const QString id = attributes.value(QStringLiteral("ID")).toString();
    if (!id.isEmpty())
        m_id = static_cast<qint16>(id.toInt());
    // Moves the reader on to the next start element, or to the end of the document, and leaves it
    // there; the caller has to carry on from that token.
    if (major >= 8) {
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement())
                break;
        }
    }
    initColors();
    return true;
}
