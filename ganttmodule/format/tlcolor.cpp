/*
 * Keeps a colour as four linked values (the colour shown, an opaque reference, a theme index and a
 * tint code) and carries them to and from XML and a binary stream. A tint percentage is first
 * folded into the code, and the shown colour is then derived from the reference by that code, so
 * the tint has to be stored before the derivation. Reading XML can run the other way and work the
 * reference back from the shown colour.
 */
#include "format/tlcolor.h"

#include "format/colorutil.h"

#include <QDataStream>
#include <QDomElement>

namespace {

// The alpha byte is dropped, so two colours that differ in transparency alone share one reference.
QRgb rgbOf(const QColor &c) { return c.rgb() & 0xFFFFFFu; }

} // namespace

TLColor TLColor::defaultColor()
{
    TLColor c;
    c.m_color = QColor(255, 255, 255);
    c.m_rgb = 0xFFFFFF;
    c.m_themeIndex = 0;
    c.m_tint = 0;
    return c;
}

// Folds both signs into 0..200: 30 stays 30, -30 becomes 130, 250 is cut to 100 and -250 to 200.
int TLColor::normalizeTint(int percent)
{
    if (percent < 0)
        return percent < -100 ? 200 : 100 - percent; // no negation overflow for the most negative int
    return std::min(percent, 100);
}

QColor TLColor::derived(const QColor &reference) const
{
    QColor c = reference;
    if (m_tint >= 1 && m_tint <= 100)
        c = ColorUtil::tinted(reference, m_tint * 0.01);
    else if (m_tint >= 101 && m_tint <= 200)
        c = ColorUtil::shaded(reference, (m_tint - 100) * 0.01);
    // Alpha comes from the current m_color, not from the reference, so transparency survives a new
    // derivation. An invalid m_color counts as opaque.
    QColor out;
    out.setRgb(c.red(), c.green(), c.blue(), m_color.isValid() ? m_color.alpha() : 255);
    return out;
}

// Swaps the reference under an unchanged tint. A themeIndex of -1 keeps the stored index, while
// other negative values store 0.
void TLColor::setRefColor(const QColor &reference, int themeIndex)
{
    m_color = derived(reference);
    m_rgb = static_cast<qint32>(rgbOf(reference));
    if (themeIndex != -1)
        m_themeIndex = static_cast<qint16>(std::max(themeIndex, 0));
}

QColor TLColor::refColor() const { return QColor(static_cast<QRgb>(m_rgb) & 0xFFFFFFu); }

// Takes the shown colour as given, without deriving it, so the caller answers for its match with
// reference and tint.
void TLColor::setColorValues(const QColor &reference, const QColor &shown, int tintPercent, int themeIndex)
{
    m_tint = static_cast<qint16>(normalizeTint(tintPercent));
    m_rgb = static_cast<qint32>(rgbOf(reference));
    m_color = shown;
    m_themeIndex = static_cast<qint16>(std::max(themeIndex, 0));
}

void TLColor::setTintColor(const QColor &reference, int tintPercent, int themeIndex)
{
    m_tint = static_cast<qint16>(normalizeTint(tintPercent));
    m_rgb = static_cast<qint32>(rgbOf(reference));
    // derived() reads m_tint, set above, and the old m_color for its alpha.
    m_color = derived(reference);
    m_themeIndex = static_cast<qint16>(std::max(themeIndex, 0));
}

// Starts again from the stored reference, not from the shown colour, so repeated changes do not
// pile up.
void TLColor::modifyTint(int tintPercent)
{
    m_tint = static_cast<qint16>(normalizeTint(tintPercent));
    m_color = derived(refColor());
}

void TLColor::setColor(const QColor &colour)
{
    m_themeIndex = 0;
    m_tint = 0;
    m_color = colour;
    m_rgb = static_cast<qint32>(rgbOf(colour));
}

bool TLColor::operator==(const TLColor &other) const
{
    return m_color == other.m_color && m_rgb == other.m_rgb && m_themeIndex == other.m_themeIndex
        && m_tint == other.m_tint;
}

// RGB values are ignored: two plain, untinted colours count as the same here whatever they look
// like.
bool TLColor::isSameInTheme(const TLColor &other) const
{
    return m_themeIndex == other.m_themeIndex && m_tint == other.m_tint;
}

void TLColor::saveTo(QDomElement &parent, const QString &name) const
{
    QDomElement e = parent.ownerDocument().createElement(name.isEmpty() ? QStringLiteral("Color") : name);
    parent.appendChild(e);
    e.setAttribute(QStringLiteral("V"), m_color.name(QColor::HexArgb));
    if (m_themeIndex != 0)
        e.setAttribute(QStringLiteral("ThemeColor"), QString::number(m_themeIndex));
    if (m_tint >= 1 && m_tint <= 100)
        e.setAttribute(QStringLiteral("Tint"), QString::number(m_tint));
    else if (m_tint >= 101 && m_tint <= 200)
        e.setAttribute(QStringLiteral("Shade"), QString::number(m_tint - 100));
    else if (m_tint == 0)
        return;
    // An untinted colour has returned by now; parse() then takes its reference from V.
    e.setAttribute(QStringLiteral("Ref"), refColor().name(QColor::HexRgb));
}

// Absent attributes leave their members as they were, so the starting value counts. The reference
// is the exception and is set anew for any non-null element.
void TLColor::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    const QString v = element.attribute(QStringLiteral("V"));
    if (!v.isEmpty())
        m_color.setNamedColor(v);
    const QString theme = element.attribute(QStringLiteral("ThemeColor"));
    if (!theme.isEmpty())
        m_themeIndex = static_cast<qint16>(theme.toInt());
    const QString tintText = element.attribute(QStringLiteral("Tint"));
    if (!tintText.isEmpty()) {
        m_tint = static_cast<qint16>(normalizeTint(tintText.toInt()));
    } else {
        // Shade counts only when Tint is absent or empty. It is negated to reach the upper half of
        // the code: 30 becomes 130.
        const QString shade = element.attribute(QStringLiteral("Shade"));
        if (!shade.isEmpty())
            m_tint = static_cast<qint16>(normalizeTint(-shade.toInt()));
    }
    const QString ref = element.attribute(QStringLiteral("Ref"));
    // Comes last because the fallbacks need m_color and m_tint. A Ref that is present but
    // unreadable gives black.
    if (element.hasAttribute(QStringLiteral("Ref"))) {
        const QColor r(ref);
        m_rgb = r.isValid() ? static_cast<qint32>(rgbOf(r)) : 0;
    } else if (m_tint >= 1 && m_tint <= 100) {
        // no reference written: compute it back from the shown colour in linear light
        m_rgb = static_cast<qint32>(rgbOf(ColorUtil::invertTint(m_color, m_tint * 0.01)));
    } else if (m_tint >= 101 && m_tint <= 200) {
        m_rgb = static_cast<qint32>(rgbOf(ColorUtil::invertShade(m_color, (m_tint - 100) * 0.01)));
    } else {
        m_rgb = static_cast<qint32>(rgbOf(m_color));
    }
}

// read() relies on this field order.
void TLColor::write(QDataStream &stream) const { stream << m_themeIndex << m_tint << m_color << m_rgb; }

void TLColor::read(QDataStream &stream)
{
    stream >> m_themeIndex >> m_tint;
    if (stream.version() < QDataStream::Qt_4_0) { // no colour model code in these
        stream >> m_color >> m_rgb;
        return;
    }
    // The toolkit takes the colour model code as it comes into its enumeration, where an
    // unknown one is no value at all and would be carried into every later copy and file.
    // The code is checked before the toolkit sees it.
    qint8 spec = 0;
    quint16 alpha = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    stream >> spec >> alpha >> c1 >> c2 >> c3 >> c4 >> m_rgb;
    if (spec < qint8(QColor::Invalid) || spec > qint8(QColor::ExtendedRgb)) {
        m_color = QColor();
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // The checked parts are packed again and read back as a QColor. Both temporary streams take
    // the source's version so that the layout matches.
    QByteArray known;
    {
        QDataStream out(&known, QIODevice::WriteOnly);
        out.setVersion(stream.version());
        out << spec << alpha << c1 << c2 << c3 << c4;
    }
    QDataStream in(known);
    in.setVersion(stream.version());
    in >> m_color;
}
