/*
 * Keeps a fill as a type number, a few small parameters and a list of colour stops, and edits,
 * compares, saves and loads it. The type decides which of the other fields count, so the setters
 * first reset everything and then fill in what their type needs. Stops stay in the order given;
 * nothing here sorts them by offset. XML goes through saveTo() and parse(), binary data through
 * write() and read(), and both loaders start from an empty fill.
 */
#include "format/tlpaint.h"

#include "format/colorutil.h"
#include "quarkmanager.h"

#include <QDataStream>
#include <QDomElement>
#include <QIODevice>

#include <cmath>

QList<TLPaint::Pattern> TLPaint::s_patterns;

namespace {

struct FocusPreset
{
    qint16 x;
    qint16 y;
};

// Radial index: the corner (or the centre) the focus sits on.
const FocusPreset kFocusPresets[5] = { { 100, 100 }, { 0, 100 }, { 50, 50 }, { 100, 0 }, { 0, 0 } };

// The smallest a stop can take on a stream: a single-precision offset, two
// 16-bit codes, the shortest colour form and the 32-bit reference.
const qint64 kMinStreamStopBytes = 4 + 2 + 2 + 4 + 4;
// Without a known size (a pipe) stops are still read one by one, to this many.
const qint32 kMaxSequentialStops = 1 << 16;

// An absolute tolerance this small amounts to exact equality for ordinary offsets: neighbouring
// floats near 0.5 already differ by about 6e-8. The theme comparison uses qFuzzyCompare instead,
// which allows about one part in 100000.
bool offsetsEqual(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= 1e-10; }

bool stopsEqual(const TLPaint::ColorStop &a, const TLPaint::ColorStop &b, bool inTheme, bool compareOffsets)
{
    if (compareOffsets) {
        const bool same = inTheme ? qFuzzyCompare(a.first, b.first) : offsetsEqual(a.first, b.first);
        if (!same)
            return false;
    }
    return inTheme ? a.second.isSameInTheme(b.second) : a.second == b.second;
}

// Compares the first `limit` stops of both fills; a fill holding fewer stops
// than the other in that range differs from it.
bool leadingStopsEqual(
    const TLPaint::ColorStops &a, const TLPaint::ColorStops &b, int limit, bool inTheme, bool compareOffsets)
{
    const int na = std::min(a.size(), limit);
    const int nb = std::min(b.size(), limit);
    if (na != nb)
        return false;
    for (int i = 0; i < na; ++i) {
        if (!stopsEqual(a.at(i), b.at(i), inTheme, compareOffsets))
            return false;
    }
    return true;
}

// Halves go up, so 35.5 gives 36 and -2.5 gives -2. The negated range test also catches NaN,
// because converting NaN or an out-of-range value to int is undefined.
int roundHalfUp(float v)
{
    const double r = std::floor(static_cast<double>(v) + 0.5);
    if (!(r > -2.0e9 && r < 2.0e9))
        return 0;
    return static_cast<int>(r);
}

} // namespace

TLPaint::TLPaint() = default;

TLPaint::TLPaint(const TLPaint &other) { assign(other); }

TLPaint &TLPaint::operator=(const TLPaint &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

// The self test matters because clear() would empty the very stops that are to be copied.
void TLPaint::assign(const TLPaint &other)
{
    if (this == &other)
        return;
    clear();
    m_type = other.m_type;
    m_direction = other.m_direction;
    m_focusX = other.m_focusX;
    m_focusY = other.m_focusY;
    m_hatchStyle = other.m_hatchStyle;
    m_stops = other.m_stops;
}

// A set bit means that this fill keeps its own value; a clear bit takes over the whole of the
// other fill. The line variant below works the same way with its own bit.
void TLPaint::assignFillFromMask(const TLPaint &other, unsigned int mask)
{
    if (!(mask & 0x1u))
        assign(other);
}

void TLPaint::assignLineFillFromMask(const TLPaint &other, unsigned int mask)
{
    if (!(mask & 0x10u))
        assign(other);
}

void TLPaint::clear()
{
    m_type = NoFill;
    m_direction = 0;
    m_focusX = 50;
    m_focusY = 50;
    m_hatchStyle = 0;
    m_stops.clear();
}

void TLPaint::setNone() { clear(); }

// The colour must not be a reference into this fill's own stops, as clear() drops them before the
// colour is stored.
void TLPaint::setSolidColor(const TLColor &colour)
{
    clear();
    m_type = SolidFill;
    m_stops.append(ColorStop(0.0f, colour));
}

void TLPaint::convertToSolid()
{
    // Taken by value, since setSolidColor() empties the list this colour comes from. A fill
    // without stops turns into the default colour.
    const TLColor colour = m_stops.isEmpty() ? TLColor::defaultColor() : m_stops.first().second;
    setSolidColor(colour);
}

// Without stops the caller's colour is left as it was, so it should hold a usable value
// beforehand.
void TLPaint::getSolidColor(TLColor &colour) const
{
    if (!m_stops.isEmpty())
        colour = m_stops.first().second;
}

// The stop order carries the meaning: the first is the foreground, the second the background.
// getHatch(), saveTo() and compare() rely on these two positions.
void TLPaint::setHatch(int style, const TLColor &fore, const TLColor &back)
{
    clear();
    m_type = HatchFill;
    m_stops.append(ColorStop(0.0f, fore));
    m_stops.append(ColorStop(1.0f, back));
    m_hatchStyle = static_cast<qint16>(style);
}

// The style is returned for any type, but the colours are set together or not at all, depending on
// whether two stops exist.
void TLPaint::getHatch(int &style, TLColor &fore, TLColor &back) const
{
    style = m_hatchStyle;
    if (m_stops.size() >= 2) {
        fore = m_stops.at(0).second;
        back = m_stops.at(1).second;
    }
}

void TLPaint::setGradient(unsigned int type, const ColorStops &stops, short direction, short index)
{
    const ColorStops copy = stops; // the caller may pass our own list
    m_stops.clear();
    m_direction = 0;
    m_focusX = 50;
    m_focusY = 50;
    m_hatchStyle = 0;
    m_type = static_cast<quint16>(type & 0xFFFFu);
    // The index has two meanings: the hatch style for a hatch, a focus preset for the types in the
    // last branch. There an index outside 0 to 4 is ignored and the focus stays at the centre set
    // above. A linear fill uses the direction alone.
    if (m_type == HatchFill)
        m_hatchStyle = index;
    else if (m_type == LinearFill)
        m_direction = direction;
    else
        setRadialIndex(index);
    m_stops += copy;
}

// A null array or a count below 1 still sets the type and its parameters, but leaves the fill
// without stops.
void TLPaint::setGradient(
    unsigned int type, const TLColor *colours, const float *offsets, int count, short direction, short index)
{
    ColorStops stops;
    if (colours && offsets && count > 0) {
        stops.reserve(count);
        for (int i = 0; i < count; ++i)
            stops.append(ColorStop(offsets[i], colours[i]));
    }
    setGradient(type, stops, direction, index);
}

// Appends to the caller's list instead of replacing it, so pass an empty one to get just this
// fill's stops. A focus off the presets comes out as index 5, which setGradient() ignores: a focus
// of (30, 70) returns as (50, 50) after such a round trip.
void TLPaint::getGradient(ColorStops &stops, short &direction, short &index) const
{
    stops += m_stops;
    direction = m_direction;
    index = static_cast<short>(m_type == HatchFill ? m_hatchStyle : radialIndex());
}

void TLPaint::setRadialIndex(int index)
{
    if (index < 0 || index > 4)
        return;
    m_focusX = kFocusPresets[index].x;
    m_focusY = kFocusPresets[index].y;
}

// Presets are matched exactly on both coordinates; 5 means that the focus is none of them.
int TLPaint::radialIndex() const
{
    for (int i = 0; i < 5; ++i) {
        if (kFocusPresets[i].x == m_focusX && kFocusPresets[i].y == m_focusY)
            return i;
    }
    return 5;
}

int TLPaint::convertHatchStyle(int style)
{
    // GDI+ HatchStyle 0..52 to the toolkit's brush styles
    static const int kMap[53] = {
        9, 10, 13, 12, 11, 14, 8, 8, 7, 6, //  0.. 9
        6, 6, 5, 4, 3, 3, 2, 2, 13, 12, // 10..19
        13, 12, 13, 12, 10, 9, 10, 9, 10, 9, // 20..29
        13, 12, 9, 10, 7, 4, 9, 9, 12, 11, // 30..39
        14, 11, 7, 11, 7, 14, 2, 14, 11, 14, // 40..49
        11, 14, 14, // 50..52
    };
    // Styles outside the table, custom ones from 101 included, give 1, which is Qt's solid
    // pattern.
    if (style < 0 || style > 52)
        return 1;
    return kMap[style];
}

void TLPaint::setColors(const ColorStops &stops) { m_stops = stops; }

void TLPaint::assignColors(const TLPaint &other) { m_stops = other.m_stops; }

// Refuses to go below two stops, so a gradient keeps a start and an end.
bool TLPaint::removeColorAt(int i)
{
    if (i < 0 || i >= m_stops.size() || m_stops.size() < 3)
        return false;
    m_stops.remove(i);
    return true;
}

// The position comes from i alone: an index outside the list goes to the nearer end, and the
// offset is stored without being checked against its neighbours. The caller has to keep the
// offsets in order.
bool TLPaint::insertColorAt(int i, const TLColor &colour, const double &offset)
{
    const ColorStop stop(static_cast<float>(offset), colour);
    if (i < 0)
        m_stops.prepend(stop);
    else if (i >= m_stops.size())
        m_stops.append(stop);
    else
        m_stops.insert(i, stop);
    return true;
}

TLColor TLPaint::getColorAt(int i) const
{
    if (i < 0 || i >= m_stops.size())
        return TLColor::defaultColor();
    return m_stops.at(i).second;
}

// Falls back to white for a bad index, unlike getColorAt(), which falls back to the default
// colour.
QColor TLPaint::refColor(int i) const
{
    if (i < 0 || i >= m_stops.size())
        return QColor(255, 255, 255);
    return m_stops.at(i).second.refColor();
}

// Answers for gradients with two stops or more; solid and hatch fills return false even when their
// colours agree. The resolved colours are compared, so stops with different theme indexes can
// still count as one colour.
bool TLPaint::isSingleColor() const
{
    if (m_stops.size() < 2 || m_type < LinearFill || m_type > 5)
        return false;
    const QColor first = m_stops.first().second.refColor();
    for (const ColorStop &stop : m_stops) {
        if (stop.second.refColor() != first)
            return false;
    }
    return true;
}

void TLPaint::setSingleRefColor(const TLColor &colour)
{
    // Recolours just the stops its type uses, two for a hatch and one for a solid fill, and leaves
    // the offsets alone. Extra stops beyond those keep their colours.
    int count = m_stops.size();
    if (m_type == HatchFill)
        count = std::min(count, 2);
    else if (m_type == SolidFill)
        count = std::min(count, 1);
    for (int i = 0; i < count; ++i)
        m_stops[i].second.setRefColor(colour.m_color, colour.m_themeIndex);
}

void TLPaint::clearThemeDep()
{
    for (ColorStop &stop : m_stops)
        stop.second.m_themeIndex = 0;
}

// Changes the stored colour alone; the theme index of each stop stays as it was.
void TLPaint::toGray()
{
    for (ColorStop &stop : m_stops)
        stop.second.m_color = ColorUtil::toGray(stop.second.m_color);
}

// Rebuilds the stops in place and adds one, so a second call would squeeze them again. With a =
// 30, b = 40, f is 40 / 50.5, about 0.792. Stops (0, A), (1, B) become (0, B), (1, A), (1, A),
// then (0.208, B), (1, A), (1, A), then (0, B), (0.208, B), (1, A), and finally (1, B), (0.208,
// B), (0, A). The 0.5 in the divisor keeps it from being zero when a and b are.
void TLPaint::updateRadOffsets(double a, double b)
{
    if (m_type != RadialFill || m_stops.isEmpty())
        return;
    const int n = m_stops.size();
    // 1. colours in reverse order, offsets in place
    for (int i = 0; i < n / 2; ++i)
        std::swap(m_stops[i].second, m_stops[n - 1 - i].second);
    // 2. the outermost colour once more
    m_stops.append(m_stops.last());
    // 3.-4. squeeze the offsets toward the outer edge
    const double f = std::max(a, b) / (std::sqrt(a * a + b * b) + 0.5);
    for (ColorStop &stop : m_stops)
        stop.first = static_cast<float>(1.0 - f * (1.0 - stop.first));
    // 5. the centre keeps the colour of the first stop
    if (m_stops.first().first != 0.0f) {
        // Shifting from the end makes room at the front and overwrites the last stop, which is the
        // copy appended in step 2. Without that copy a real colour would be lost.
        for (int i = m_stops.size() - 1; i > 0; --i)
            m_stops[i] = m_stops[i - 1];
        m_stops[0] = ColorStop(0.0f, m_stops.at(1).second);
    }
    // 6. offsets in reverse order, colours in place
    const int m = m_stops.size();
    for (int i = 0; i < m / 2; ++i)
        std::swap(m_stops[i].first, m_stops[m - 1 - i].first);
}

// Looks just at the fields the type uses, so values left over from another type do not make two
// fills differ.
bool TLPaint::compare(const TLPaint &other, bool inTheme) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case LinearFill:
    case RadialFill:
    case RectangleFill:
        // Needed before the call below, which cuts both lists to this fill's length: two stops
        // would otherwise equal a list of three that starts with the same two.
        if (m_stops.size() != other.m_stops.size())
            return false;
        if (!leadingStopsEqual(m_stops, other.m_stops, m_stops.size(), inTheme, true))
            return false;
        if (m_type == LinearFill)
            return m_direction == other.m_direction;
        return m_focusX == other.m_focusX && m_focusY == other.m_focusY;
    case SolidFill:
        // a fill read from damaged data may lack its stop: equal only to another without
        return leadingStopsEqual(m_stops, other.m_stops, 1, inTheme, true);
    case HatchFill:
        // a hatch's offsets are fixed (0 and 1); the theme comparison ignores them
        return m_hatchStyle == other.m_hatchStyle && leadingStopsEqual(m_stops, other.m_stops, 2, inTheme, !inTheme);
    // With equal types and no parameters to check, two empty fills are equal whatever their other
    // fields hold.
    default:
        return true;
    }
}

bool TLPaint::operator==(const TLPaint &other) const { return compare(other, false); }

bool TLPaint::isSameInTheme(const TLPaint &other) const { return compare(other, true); }

// The child element is appended for every type; a type without a case below leaves it with no
// attributes.
void TLPaint::saveTo(QDomElement &parent, const QString &name) const
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    const auto saveStops = [&]() {
        for (const ColorStop &stop : m_stops) {
            QDomElement s = doc.createElement(QStringLiteral("Stop"));
            e.appendChild(s);
            // the offset is a float: 0.355 is written as 36
            const float percent = stop.first * 100.0f;
            // Offsets are kept to whole percents, so 0.355 comes back from parse() as 0.36.
            s.setAttribute(QStringLiteral("Offset"), QString::number(roundHalfUp(percent)));
            stop.second.saveTo(s, QString());
        }
    };
    switch (m_type) {
    case SolidFill:
        e.setAttribute(QStringLiteral("Type"), QStringLiteral("Solid"));
        if (!m_stops.isEmpty())
            m_stops.first().second.saveTo(e, QString());
        break;
    case LinearFill:
        e.setAttribute(QStringLiteral("Type"), QStringLiteral("Linear"));
        e.setAttribute(QStringLiteral("Direction"), QString::number(m_direction));
        saveStops();
        break;
    case RadialFill:
    case RectangleFill:
        e.setAttribute(
            QStringLiteral("Type"), m_type == RadialFill ? QStringLiteral("Radial") : QStringLiteral("Rectangle"));
        e.setAttribute(QStringLiteral("FocusX"), QString::number(m_focusX));
        e.setAttribute(QStringLiteral("FocusY"), QString::number(m_focusY));
        saveStops();
        break;
    case HatchFill:
        e.setAttribute(QStringLiteral("Type"), QStringLiteral("Hatch"));
        if (m_stops.size() >= 2) {
            m_stops.at(0).second.saveTo(e, QStringLiteral("ForeColor"));
            m_stops.at(1).second.saveTo(e, QStringLiteral("BackColor"));
        }
        e.setAttribute(QStringLiteral("Style"), QString::number(m_hatchStyle));
        break;
    default:
        break;
    }
}

// A null element returns false and leaves the fill untouched. Any other element replaces the fill,
// and an unknown type yields no fill but still returns true, so true does not mean that a fill was
// found.
bool TLPaint::parse(const QDomElement &element)
{
    if (element.isNull())
        return false;
    clear();
    // GradientType wins over Type when both are present.
    QString typeText = element.attribute(QStringLiteral("GradientType"));
    if (typeText.isEmpty())
        typeText = element.attribute(QStringLiteral("Type"));
    const int typeId = QuarkManager::quarkFromString(typeText);
    if (typeId == 0)
        return true;

    const auto readColor = [](const QDomElement &parent, const QString &name) {
        TLColor c = TLColor::defaultColor();
        c.parse(parent.firstChildElement(name));
        return c;
    };

    if (typeId == QuarkManager::quarkFromString(QStringLiteral("Solid"))) {
        m_type = SolidFill;
        m_stops.append(ColorStop(0.0f, readColor(element, QStringLiteral("Color"))));
    } else if (typeId == QuarkManager::quarkFromString(QStringLiteral("Hatch"))) {
        m_type = HatchFill;
        m_stops.append(ColorStop(0.0f, readColor(element, QStringLiteral("ForeColor"))));
        m_stops.append(ColorStop(1.0f, readColor(element, QStringLiteral("BackColor"))));
        const QString style = element.attribute(QStringLiteral("Style"));
        if (!style.isEmpty())
            m_hatchStyle = static_cast<qint16>(style.toInt());
    } else {
        if (typeId == QuarkManager::quarkFromString(QStringLiteral("Linear")))
            m_type = LinearFill;
        else if (typeId == QuarkManager::quarkFromString(QStringLiteral("Radial")))
            m_type = RadialFill;
        else if (typeId == QuarkManager::quarkFromString(QStringLiteral("Rectangle")))
            m_type = RectangleFill;
        else
            return true;
        // Each child element counts as a stop whatever its tag name, in document order. A missing
        // offset reads as 0.
        for (QDomElement s = element.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            const QString offset = s.attribute(QStringLiteral("Offset"));
            const float value = offset.isEmpty() ? 0.0f : static_cast<float>(offset.toInt() * 0.01);
            m_stops.append(ColorStop(value, readColor(s, QStringLiteral("Color"))));
        }
        if (m_type == LinearFill) {
            const QString dir = element.attribute(QStringLiteral("Direction"));
            if (!dir.isEmpty())
                m_direction = static_cast<qint16>(dir.toInt());
        } else {
            const QString fx = element.attribute(QStringLiteral("FocusX"));
            if (!fx.isEmpty())
                m_focusX = static_cast<qint16>(fx.toInt());
            const QString fy = element.attribute(QStringLiteral("FocusY"));
            if (!fy.isEmpty())
                m_focusY = static_cast<qint16>(fy.toInt());
        }
    }
    return true;
}

// The order and widths of these fields must match read() exactly, as the data carries no tags or
// version of its own.
void TLPaint::write(QDataStream &stream) const
{
    stream << static_cast<qint16>(m_type) << m_direction << m_hatchStyle << m_focusX << m_focusY;
    stream << static_cast<qint32>(m_stops.size());
    for (const ColorStop &stop : m_stops) {
        stream << stop.first;
        stop.second.write(stream);
    }
}

// Reads into local variables and sets the members at the very end, so a failure at any point
// leaves the cleared fill rather than a half-read one. The stream status tells the caller about
// the failure.
void TLPaint::read(QDataStream &stream)
{
    clear();
    qint16 type = 0, direction = 0, hatch = 0, fx = 50, fy = 50;
    qint32 count = 0;
    QIODevice *device = stream.device();
    if (!device) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    stream >> type >> direction >> hatch >> fx >> fy >> count;
    if (stream.status() != QDataStream::Ok)
        return;

    // The count comes from outside: it may not ask for more stops than the
    // remaining bytes can hold.
    const qint32 limit = device->isSequential()
        ? kMaxSequentialStops
        : static_cast<qint32>(std::min<qint64>(device->bytesAvailable() / kMinStreamStopBytes, INT_MAX));
    // With 16 bytes as the least size of a stop, 160 remaining bytes allow a count of 10 at most;
    // 11 is rejected before any memory is reserved.
    if (count < 0 || count > limit) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }

    ColorStops stops;
    // A sequential device cannot back the count with known bytes, so there the list grows as stops
    // arrive.
    if (!device->isSequential())
        stops.reserve(count); // bounded by the bytes that are there
    for (qint32 i = 0; i < count; ++i) {
        ColorStop stop(0.0f, TLColor::defaultColor());
        stream >> stop.first;
        stop.second.read(stream);
        if (stream.status() != QDataStream::Ok)
            return; // a damaged fill reads as no fill
        stops.append(stop);
    }
    m_type = static_cast<quint16>(type);
    m_direction = direction;
    m_hatchStyle = hatch;
    m_focusX = fx;
    m_focusY = fy;
    m_stops = stops;
}
