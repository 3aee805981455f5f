/*
 * Keeps the text style of an item as Qt character and block formats plus a bullet number, an
 * indent and a colour, and converts it to and from XML. The instance methods save and load one
 * such style through the static functions, which also work on separate Qt formats and number each
 * element with an IX attribute. Bullets are stored as one number from 1 to 18 and translated to Qt
 * list formats and back, so the two translations must stay in step. Loading mostly changes only
 * what the XML contains, so the starting state of the target matters.
 */
#include "format/tltextformat.h"

#include <QDomElement>
#include <QFont>

namespace {

const int kNormalWeight = 50;
const int kBoldWeight = 75;

// A format without a weight counts as normal, so it compares equal to one set to 50 explicitly.
int weightOf(const QTextFormat &f)
{
    return f.hasProperty(QTextFormat::FontWeight) ? f.intProperty(QTextFormat::FontWeight) : kNormalWeight;
}

bool underlined(const QTextCharFormat &f) { return f.fontUnderline(); }

QDomElement appendElement(QDomElement &parent, const QString &name)
{
    // QDomElement is a handle to a shared node, so attributes set on the returned copy still reach
    // the tree.
    QDomElement e = parent.ownerDocument().createElement(name);
    parent.appendChild(e);
    return e;
}

// The name has the form #rrggbb and carries no alpha, so callers must deal with transparency
// before using it.
QString colorName(const QBrush &brush) { return brush.color().name(QColor::HexRgb); }

// "Family" to "BkColor": the character attributes shared by text and image runs.
void saveCharAttributes(const QTextCharFormat &f, QDomElement &e)
{
    e.setAttribute(QStringLiteral("Family"), f.stringProperty(QTextFormat::FontFamily));
    e.setAttribute(QStringLiteral("Size"), f.doubleProperty(QTextFormat::FontPointSize));
    const bool bold = weightOf(f) == kBoldWeight;
    const bool italic = f.fontItalic();
    const bool under = underlined(f);
    if (bold || italic || under) {
        // The bits add up: bold and underlined gives 1 + 4 = 5. Plain text writes no attribute at
        // all.
        const unsigned int style = (bold ? 1u : 0u) | (italic ? 2u : 0u) | (under ? 4u : 0u);
        e.setAttribute(QStringLiteral("Style"), QString::number(style));
    }
    const int pos = f.intProperty(QTextFormat::TextVerticalAlignment);
    if (pos != 0)
        e.setAttribute(QStringLiteral("Pos"), QString::number(pos));
    if (f.fontStrikeOut())
        e.setAttribute(QStringLiteral("StrikeOut"), QStringLiteral("1"));
    // An unset brush would still report black, so the property is checked to avoid saving a colour
    // nobody set.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        e.setAttribute(QStringLiteral("Color"), colorName(f.foreground()));
    // A fully transparent background is left out, because without its alpha it would come back as
    // an opaque colour.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().color().alpha() != 0)
        e.setAttribute(QStringLiteral("BkColor"), colorName(f.background()));
}

// Missing attributes leave f as it is, and the style flags are only ever switched on. To load
// plain text, f must therefore start without bold, italic, underline or strike-out.
void parseCharAttributes(QTextCharFormat &f, const QDomElement &e)
{
    const QString family = e.attribute(QStringLiteral("Family"));
    if (!family.isEmpty())
        f.setProperty(QTextFormat::FontFamily, family);
    const QString size = e.attribute(QStringLiteral("Size"));
    if (!size.isEmpty())
        f.setProperty(QTextFormat::FontPointSize, size.toDouble());
    const QString style = e.attribute(QStringLiteral("Style"));
    if (!style.isEmpty()) {
        // Text that is no number gives 0, so no style is set.
        const unsigned int bits = style.toUInt();
        if (bits & 2u)
            f.setFontItalic(true);
        if (bits & 1u)
            f.setProperty(QTextFormat::FontWeight, kBoldWeight);
        if (bits & 4u)
            f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    }
    const QString pos = e.attribute(QStringLiteral("Pos"));
    if (!pos.isEmpty())
        f.setProperty(QTextFormat::TextVerticalAlignment, pos.toInt());
    if (!e.attribute(QStringLiteral("StrikeOut")).isEmpty())
        f.setFontStrikeOut(true);
    const QString color = e.attribute(QStringLiteral("Color"));
    if (!color.isEmpty())
        f.setForeground(QBrush(QColor(color)));
    const QString back = e.attribute(QStringLiteral("BkColor"));
    if (!back.isEmpty())
        f.setBackground(QBrush(QColor(back)));
}

// A missing or unreadable IX counts as 0, which differs from the -1 the parse functions return for
// a missing element.
int ixOf(const QDomElement &e) { return e.attribute(QStringLiteral("IX")).toInt(); }

} // namespace

TLTextFormat::TLTextFormat() { reset(); }

// Sets each member, so the result does not depend on what was loaded before. A new member needs a
// default here and a line in assign().
void TLTextFormat::reset()
{
    m_mask = 0;
    m_bullet = 0;
    m_indent = 1;
    m_textColor.setColor(QColor(0, 0, 0));
    m_charFormat = QTextCharFormat();
    m_charFormat.setProperty(QTextFormat::FontFamily, QStringLiteral("Arial"));
    m_charFormat.setProperty(QTextFormat::FontPointSize, 10.0);
    m_blockFormat = QTextBlockFormat();
    // The value 1 is Qt::AlignLeft.
    m_blockFormat.setProperty(QTextFormat::BlockAlignment, 1);
    m_blockFormat.setProperty(QTextFormat::LineHeight, 100.0);
    // Type 1 is QTextBlockFormat::ProportionalHeight, which makes the 100 above a percentage of
    // the natural line height.
    m_blockFormat.setProperty(QTextFormat::LineHeightType, 1);
}

void TLTextFormat::assign(const TLTextFormat &other)
{
    m_mask = other.m_mask;
    m_bullet = other.m_bullet;
    m_indent = other.m_indent;
    m_textColor = other.m_textColor;
    m_charFormat = other.m_charFormat;
    m_blockFormat = other.m_blockFormat;
}

// The mask takes no part, so formats that differ only in m_mask are equal. eqCharFormat chooses
// its comparison by the format's type, which is why it also serves for the block format.
bool TLTextFormat::operator==(const TLTextFormat &other) const
{
    return eqCharFormat(m_charFormat, other.m_charFormat) && eqCharFormat(m_blockFormat, other.m_blockFormat)
        && m_bullet == other.m_bullet && m_indent == other.m_indent && m_textColor == other.m_textColor;
}

QTextListFormat TLTextFormat::toListFormat() const
{
    QTextListFormat f;
    listFormatFromBullet(f, m_bullet);
    // Must follow listFormatFromBullet, which writes an indent of its own, 1 or 0.
    f.setProperty(QTextFormat::ListIndent, static_cast<int>(m_indent));
    return f;
}

void TLTextFormat::fromListFormat(const QTextListFormat &format)
{
    // A format without a list style gives bullet 0, meaning no list.
    m_bullet = bulletFromListFormat(format);
    m_indent = static_cast<quint32>(format.intProperty(QTextFormat::ListIndent));
}

void TLTextFormat::saveTo(QDomElement &element) const
{
    element.setAttribute(QStringLiteral("TextFormatMask"), QString::number(m_mask));
    m_textColor.saveTo(element, QString());
    saveCharFormat(m_charFormat, element, 0);
    saveBlockFormat(m_blockFormat, element, 0);
    // Without a bullet no List element is written, so the indent is not saved either.
    if (m_bullet != 0) {
        QDomElement list = appendElement(element, QStringLiteral("List"));
        list.setAttribute(QStringLiteral("IX"), QStringLiteral("0"));
        list.setAttribute(QStringLiteral("Bullet"), QString::number(m_bullet));
        list.setAttribute(QStringLiteral("Indent"), QString::number(m_indent));
    }
}

void TLTextFormat::saveToNode(QDomElement &parent) const
{
    QDomElement e = appendElement(parent, QStringLiteral("TextFormat"));
    saveTo(e);
}

// Returns false only for a null element. Nothing is reset first, so a reused object keeps its old
// mask, bullet and indent where the XML has none.
bool TLTextFormat::parse(const QDomElement &element)
{
    if (element.isNull())
        return false;
    const QString mask = element.attribute(QStringLiteral("TextFormatMask"));
    if (!mask.isEmpty())
        m_mask = mask.toUInt();
    parseCharFormat(m_charFormat, element.firstChildElement(QStringLiteral("Character")));
    parseBlockFormat(m_blockFormat, element.firstChildElement(QStringLiteral("Paragraph")));
    const QDomElement list = element.firstChildElement(QStringLiteral("List"));
    if (!list.isNull()) {
        // Going through a list format brings the bullet into the known range: 25 sets no style and
        // so comes back as 0.
        QTextListFormat f;
        parseListFormat(f, list);
        fromListFormat(f);
    }
    m_textColor.parse(element.firstChildElement(QStringLiteral("Color")));
    return true;
}

// Copies only the properties whose bits are set in mask and leaves the rest of dst alone. A mask
// of 0xC0 copies weight and italic, for instance.
void TLTextFormat::setCharFormat(QTextCharFormat &dst, const QTextCharFormat &src, unsigned int mask)
{
    // weightOf supplies 50 where src has no weight, so copying from a plain format switches bold
    // off in dst.
    if (mask & 0x40u)
        dst.setProperty(QTextFormat::FontWeight, weightOf(src));
    if (mask & 0x80u)
        dst.setFontItalic(src.fontItalic());
    if (mask & 0x100u)
        dst.setUnderlineStyle(underlined(src) ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    // The raw property is copied here: if src lacks it, the value is an invalid QVariant, and
    // setting that removes the property from dst.
    if (mask & 0x20u)
        dst.setProperty(QTextFormat::FontFamily, src.property(QTextFormat::FontFamily));
    if (mask & 0x10u)
        dst.setProperty(QTextFormat::FontPointSize, src.property(QTextFormat::FontPointSize));
    if (mask & 0x400u)
        dst.setProperty(QTextFormat::ForegroundBrush, src.property(QTextFormat::ForegroundBrush));
    if (mask & 0x200u)
        dst.setFontStrikeOut(src.fontStrikeOut());
    if (mask & 0x800u) {
        // Without a background in src the one in dst is cleared, so copying can also take a
        // highlight away.
        if (src.hasProperty(QTextFormat::BackgroundBrush))
            dst.setBackground(src.background());
        else
            dst.clearBackground();
    }
}

// Alignment is the only block property copied, and only with bit 0x2000 set. An unset alignment
// reads as 0 and is stored as 1, left.
void TLTextFormat::setBlockFormat(QTextBlockFormat &dst, const QTextBlockFormat &src, unsigned int mask)
{
    if (!(mask & 0x2000u))
        return;
    const int align = src.intProperty(QTextFormat::BlockAlignment);
    dst.setProperty(QTextFormat::BlockAlignment, align == 0 ? 1 : align);
}

void TLTextFormat::listFormatFromBullet(QTextListFormat &format, int bullet)
{
    format.setProperty(QTextFormat::ListIndent, 1);
    // Out of range means no list: the indent becomes 0 and no style is set.
    if (bullet < 1 || bullet > 18) {
        format.setProperty(QTextFormat::ListIndent, 0);
        return;
    }
    // Qt numbers its bullet styles downwards, with disc -1, circle -2 and square -3, so negating
    // the number gives the style.
    if (bullet <= 3) {
        format.setStyle(static_cast<QTextListFormat::Style>(-bullet));
        return;
    }
    // numbered styles in groups of three: plain, "1)", "(1)"
    static const QTextListFormat::Style kStyles[5] = { QTextListFormat::ListDecimal, QTextListFormat::ListUpperRoman,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerAlpha };
    // Bullet 8 gives group 1 and variant 1, upper Roman with a closing bracket, as in "I)". Bullet
    // 18 gives group 4 and variant 2, as in "(a)". The order of kStyles must match the starting
    // numbers in bulletFromListFormat.
    const int group = (bullet - 4) / 3;
    const int variant = (bullet - 4) % 3;
    format.setStyle(kStyles[group]);
    if (variant == 2)
        format.setNumberPrefix(QStringLiteral("("));
    if (variant >= 1)
        format.setNumberSuffix(QStringLiteral(")"));
}

// Reverses listFormatFromBullet. Each numbered style starts a group of three, at 4, 7, 10, 13 and
// 16, and the brackets choose the place within it: lower Roman with both gives 10 + 2 = 12. An
// unset or unknown style returns 0.
int TLTextFormat::bulletFromListFormat(const QTextListFormat &format)
{
    const int style = format.intProperty(QTextFormat::ListStyle);
    int first = 0;
    switch (style) {
    case QTextListFormat::ListDisc:
        return 1;
    case QTextListFormat::ListCircle:
        return 2;
    case QTextListFormat::ListSquare:
        return 3;
    case QTextListFormat::ListDecimal:
        first = 4;
        break;
    case QTextListFormat::ListUpperRoman:
        first = 7;
        break;
    case QTextListFormat::ListLowerRoman:
        first = 10;
        break;
    case QTextListFormat::ListUpperAlpha:
        first = 13;
        break;
    case QTextListFormat::ListLowerAlpha:
        first = 16;
        break;
    default:
        return 0;
    }
    // The closing bracket decides first; an opening one without it counts as the plain variant.
    const bool closed = format.numberSuffix() == QLatin1String(")");
    if (closed && format.numberPrefix() == QLatin1String("("))
        return first + 2;
    if (closed)
        return first + 1;
    return first;
}

// Compares character, block or list formats by the properties listed for their type. Formats of
// different types are unequal, and so are two of a type not handled here, even if identical.
bool TLTextFormat::eqCharFormat(const QTextFormat &a, const QTextFormat &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QTextFormat::CharFormat: {
        // Presence is compared before colour, since an unset brush also reports black and would
        // pass for a black background.
        const bool ha = a.hasProperty(QTextFormat::BackgroundBrush);
        const bool hb = b.hasProperty(QTextFormat::BackgroundBrush);
        if (ha != hb)
            return false;
        if (ha && a.background().color() != b.background().color())
            return false;
        const QTextCharFormat ca = a.toCharFormat();
        const QTextCharFormat cb = b.toCharFormat();
        // These compare the values in effect, so an unset property equals one set explicitly to
        // its default.
        return ca.stringProperty(QTextFormat::FontFamily) == cb.stringProperty(QTextFormat::FontFamily)
            && ca.doubleProperty(QTextFormat::FontPointSize) == cb.doubleProperty(QTextFormat::FontPointSize)
            && weightOf(ca) == weightOf(cb) && ca.fontItalic() == cb.fontItalic() && underlined(ca) == underlined(cb)
            && ca.fontStrikeOut() == cb.fontStrikeOut()
            && ca.intProperty(QTextFormat::TextVerticalAlignment) == cb.intProperty(QTextFormat::TextVerticalAlignment)
            && ca.foreground().color() == cb.foreground().color();
    }
    case QTextFormat::BlockFormat:
        // An unset number reads as 0 and so equals an explicit 0. The doubles are compared
        // exactly, without tolerance.
        return a.doubleProperty(QTextFormat::TextIndent) == b.doubleProperty(QTextFormat::TextIndent)
            && a.doubleProperty(QTextFormat::BlockLeftMargin) == b.doubleProperty(QTextFormat::BlockLeftMargin)
            && a.doubleProperty(QTextFormat::LineHeight) == b.doubleProperty(QTextFormat::LineHeight)
            && a.doubleProperty(QTextFormat::BlockRightMargin) == b.doubleProperty(QTextFormat::BlockRightMargin);
    case QTextFormat::ListFormat:
        return a.intProperty(QTextFormat::ListStyle) == b.intProperty(QTextFormat::ListStyle)
            && a.intProperty(QTextFormat::ListIndent) == b.intProperty(QTextFormat::ListIndent)
            && a.stringProperty(QTextFormat::ListNumberPrefix) == b.stringProperty(QTextFormat::ListNumberPrefix)
            && a.stringProperty(QTextFormat::ListNumberSuffix) == b.stringProperty(QTextFormat::ListNumberSuffix);
    default:
        return false;
    }
}

bool TLTextFormat::eqImageFormat(const QTextImageFormat &a, const QTextImageFormat &b)
{
    // An image format has the type CharFormat in Qt, so the character comparison covers its shared
    // part and only size and name remain.
    return eqCharFormat(a, b) && a.doubleProperty(QTextFormat::ImageWidth) == b.doubleProperty(QTextFormat::ImageWidth)
        && a.doubleProperty(QTextFormat::ImageHeight) == b.doubleProperty(QTextFormat::ImageHeight)
        && a.stringProperty(QTextFormat::ImageName) == b.stringProperty(QTextFormat::ImageName);
}

void TLTextFormat::saveCharFormat(const QTextCharFormat &format, QDomElement &parent, int ix)
{
    QDomElement e = appendElement(parent, QStringLiteral("Character"));
    e.setAttribute(QStringLiteral("IX"), QString::number(ix));
    saveCharAttributes(format, e);
}

void TLTextFormat::saveBlockFormat(const QTextBlockFormat &format, QDomElement &parent, int ix)
{
    QDomElement e = appendElement(parent, QStringLiteral("Paragraph"));
    e.setAttribute(QStringLiteral("IX"), QString::number(ix));
    const double lineHeight = format.doubleProperty(QTextFormat::LineHeight);
    // Unset (0) and 1 are not written, and parseBlockFormat then falls back to 100.
    if (lineHeight > 0.0 && lineHeight != 1.0)
        e.setAttribute(QStringLiteral("SpLine"), lineHeight);
    const int align = format.intProperty(QTextFormat::BlockAlignment);
    e.setAttribute(QStringLiteral("Align"), QString::number(static_cast<unsigned int>(align == 0 ? 1 : align)));
    // Writes only what is set, so an explicit margin of 0 stays distinct from none.
    const auto saveDouble = [&](QTextFormat::Property p, const QString &name) {
        if (format.hasProperty(p))
            e.setAttribute(name, format.doubleProperty(p));
    };
    saveDouble(QTextFormat::TextIndent, QStringLiteral("IndFirst"));
    saveDouble(QTextFormat::BlockLeftMargin, QStringLiteral("IndLeft"));
    saveDouble(QTextFormat::BlockRightMargin, QStringLiteral("IndRight"));
    saveDouble(QTextFormat::BlockTopMargin, QStringLiteral("SpaceBefore"));
    saveDouble(QTextFormat::BlockBottomMargin, QStringLiteral("SpaceAfter"));
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        e.setAttribute(QStringLiteral("Color"), colorName(format.foreground()));
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().color().alpha() != 0)
        e.setAttribute(QStringLiteral("BkColor"), colorName(format.background()));
}

void TLTextFormat::saveListFormat(const QTextListFormat &format, QDomElement &parent, int ix)
{
    // A format without a style is no list, so no element is written for it.
    if (format.intProperty(QTextFormat::ListStyle) == 0)
        return;
    QDomElement e = appendElement(parent, QStringLiteral("List"));
    e.setAttribute(QStringLiteral("IX"), QString::number(ix));
    e.setAttribute(QStringLiteral("Bullet"), QString::number(bulletFromListFormat(format)));
    e.setAttribute(QStringLiteral("Indent"), QString::number(format.intProperty(QTextFormat::ListIndent)));
}

void TLTextFormat::saveImageFormat(
    const QTextImageFormat &format, QDomElement &parent, int ix, const ImageWriter &writer)
{
    QDomElement e = appendElement(parent, QStringLiteral("Image"));
    e.setAttribute(QStringLiteral("IX"), QString::number(ix));
    e.setAttribute(QStringLiteral("Width"), format.doubleProperty(QTextFormat::ImageWidth));
    e.setAttribute(QStringLiteral("Height"), format.doubleProperty(QTextFormat::ImageHeight));
    // The writer is optional and gets the element itself, so it can add attributes describing the
    // picture.
    if (writer)
        writer(format, e);
    saveCharAttributes(format, e);
}

// Returns the element's IX, or -1 for a null element, in which case the format is unchanged. The
// other parse functions for blocks, lists and images follow the same rule.
int TLTextFormat::parseCharFormat(QTextCharFormat &format, const QDomElement &element)
{
    if (element.isNull())
        return -1;
    parseCharAttributes(format, element);
    return ixOf(element);
}

int TLTextFormat::parseBlockFormat(QTextBlockFormat &format, const QDomElement &element)
{
    if (element.isNull())
        return -1;
    // Line spacing is a percentage that may carry a fraction (115.5).
    double lineHeight = 100.0;
    const QString spLine = element.attribute(QStringLiteral("SpLine"));
    if (!spLine.isEmpty()) {
        bool ok = false;
        const double v = spLine.toDouble(&ok);
        if (ok && std::isfinite(v) && v != 0.0 && v != 1.0)
            lineHeight = v;
    }
    // Spacing and alignment are written even when their attributes are missing, unlike the margins
    // below, so earlier values in format do not survive.
    format.setProperty(QTextFormat::LineHeight, lineHeight);
    format.setProperty(QTextFormat::LineHeightType, 1);
    const QString align = element.attribute(QStringLiteral("Align"));
    // An element without Align is centred, while reset() starts out left-aligned.
    format.setProperty(QTextFormat::BlockAlignment, align.isEmpty() ? int(Qt::AlignHCenter) : align.toInt());
    const auto readDouble = [&](QTextFormat::Property p, const QString &name) {
        const QString text = element.attribute(name);
        if (!text.isEmpty())
            format.setProperty(p, text.toDouble());
    };
    readDouble(QTextFormat::TextIndent, QStringLiteral("IndFirst"));
    readDouble(QTextFormat::BlockLeftMargin, QStringLiteral("IndLeft"));
    readDouble(QTextFormat::BlockRightMargin, QStringLiteral("IndRight"));
    readDouble(QTextFormat::BlockTopMargin, QStringLiteral("SpaceBefore"));
    readDouble(QTextFormat::BlockBottomMargin, QStringLiteral("SpaceAfter"));
    return ixOf(element);
}

int TLTextFormat::parseListFormat(QTextListFormat &format, const QDomElement &element)
{
    if (element.isNull())
        return -1;
    // Bullet has to be read before Indent, because listFormatFromBullet overwrites the indent.
    // With Bullet 2 and Indent 3 the result is a circle at indent 3; without Indent it stays at 1.
    const QString bullet = element.attribute(QStringLiteral("Bullet"));
    if (!bullet.isEmpty())
        listFormatFromBullet(format, bullet.toInt());
    const QString indent = element.attribute(QStringLiteral("Indent"));
    if (!indent.isEmpty())
        format.setProperty(QTextFormat::ListIndent, indent.toInt());
    return ixOf(element);
}

int TLTextFormat::parseImageFormat(QTextImageFormat &format, const QDomElement &element, QString &name)
{
    if (element.isNull())
        return -1;
    const QString width = element.attribute(QStringLiteral("Width"));
    if (!width.isEmpty())
        format.setProperty(QTextFormat::ImageWidth, width.toDouble());
    const QString height = element.attribute(QStringLiteral("Height"));
    if (!height.isEmpty())
        format.setProperty(QTextFormat::ImageHeight, height.toDouble());
    // Tests for presence rather than content, so an empty Name still replaces the caller's value,
    // while a missing one leaves it alone.
    if (element.hasAttribute(QStringLiteral("Name")))
        name = element.attribute(QStringLiteral("Name"));
    parseCharAttributes(format, element);
    return ixOf(element);
}
