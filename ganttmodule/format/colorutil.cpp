/*
 * Converts colours between 8-bit sRGB and linear light and applies tints, shades and component
 * transforms to them. Tint, shade and their inverses load a colour into SCRGB, do the arithmetic
 * there and write it back through toSRGB, which rounds and clamps. The hue, saturation and
 * luminance transforms go through changeHsl, and the red, green and blue ones through the channel
 * helpers. Out-of-range results are either clamped or leave the colour as it was, depending on the
 * transform.
 */
#include "format/colorutil.h"

#include <cmath>

namespace {

// Halves go toward positive infinity, as the colour files expect.
int roundHalfUp(double v)
{
    if (std::isnan(v))
        return 0;
    // Takes 2.5 to 3 and -2.5 to -2.
    const double r = std::floor(v + 0.5);
    // The limits come before the cast, because converting a double beyond the range of int is
    // undefined.
    if (r > 1.0e9)
        return 1000000000;
    if (r < -1.0e9)
        return -1000000000;
    return static_cast<int>(r);
}

// Drops the fraction toward zero: 127.5 gives 127, where roundHalfUp gives 128.
int truncated(double v)
{
    if (std::isnan(v))
        return 0;
    if (v > 1.0e9)
        return 1000000000;
    if (v < -1.0e9)
        return -1000000000;
    return static_cast<int>(v);
}

int clamp255(int v) { return qBound(0, v, 255); }

double clampUnit(double v)
{
    if (std::isnan(v))
        return 0.0;
    return qBound(0.0, v, 1.0);
}

enum class Channel
{
    Red,
    Green,
    Blue
};

int channelOf(const QColor &c, Channel ch)
{
    switch (ch) {
    case Channel::Red:
        return c.red();
    case Channel::Green:
        return c.green();
    default:
        return c.blue();
    }
}

void setChannel(QColor &c, Channel ch, int v)
{
    v = clamp255(v);
    switch (ch) {
    case Channel::Red:
        c.setRed(v);
        break;
    case Channel::Green:
        c.setGreen(v);
        break;
    default:
        c.setBlue(v);
        break;
    }
}

// The toolkit refuses HSL components out of range (with a warning per call);
// checking first keeps the colour unchanged without the noise.
bool hslInRange(double h, double s, double l, double a)
{
    const auto unit = [](double v) { return v >= 0.0 && v <= 1.0; };
    // Qt reports a hue of -1.0 for a colour without one, such as a grey, so that value has to pass
    // as well.
    return (unit(h) || h == -1.0) && unit(s) && unit(l) && unit(a);
}

void setHsl(QColor &colour, double h, double s, double l, double a)
{
    if (hslInRange(h, s, l, a))
        colour.setHslF(h, s, l, a);
}

enum class Hsl
{
    Hue,
    Sat,
    Lum
};

// Reads all four components, alters one and writes them back together, so the other two and alpha
// carry over.
void changeHsl(QColor &colour, Hsl which, double value, int mode)
{
    qreal h, s, l, a;
    colour.getHslF(&h, &s, &l, &a);
    double *target = nullptr;
    double hd = h, sd = s, ld = l;
    switch (which) {
    case Hsl::Hue:
        target = &hd;
        break;
    case Hsl::Sat:
        target = &sd;
        break;
    default:
        target = &ld;
        break;
    }
    // mode 0 sets, 1 offsets, 2 modulates
    double v = mode == 0 ? value : (mode == 1 ? *target + value : *target * value);
    // A set or offset hue is only held at -1.0 from below; one that ends outside 0 to 1, other
    // than -1.0 itself, is turned away by setHsl and the colour stays. A modulated hue is clamped
    // like saturation and luminance, so the -1.0 of a grey becomes 0.
    if (which == Hsl::Hue && mode != 2)
        v = std::max(v, -1.0);
    else
        v = clampUnit(v);
    *target = v;
    setHsl(colour, hd, sd, ld, a);
}

} // namespace

double ColorUtil::SRGB_To_SCRGB(double x)
{
    // Negated so that NaN, which fails every comparison, ends here too.
    if (!(x >= 0.0))
        return 0.0;
    // The sRGB curve is a straight line near black and a power curve above it.
    if (x <= 0.04045)
        return x / 12.92;
    if (x < 1.0)
        return std::pow((x + 0.055) / 1.055, 2.4);
    return 1.0;
}

double ColorUtil::SCRGB_To_SRGB(double x)
{
    if (x < 0.0)
        return 0.0;
    if (x <= 0.0031308)
        return x * 12.92;
    // The exponent is 1 / 2.4, which undoes the power in SRGB_To_SCRGB.
    if (x < 1.0)
        return 1.055 * std::pow(x, 0.4166666666666667) - 0.055;
    return 1.0; // also for NaN, which only a division by zero can make
}

ColorUtil::SCRGB::SCRGB(const QColor &colour)
    : r(SRGB_To_SCRGB(colour.red() / 255.0))
    , g(SRGB_To_SCRGB(colour.green() / 255.0))
    , b(SRGB_To_SCRGB(colour.blue() / 255.0))
{
}

void ColorUtil::SCRGB::toSRGB(QColor &colour) const
{
    const auto conv = [](double c) { return clamp255(roundHalfUp(SCRGB_To_SRGB(c) * 255.0)); };
    // SCRGB holds no alpha, so the target keeps its own; a target that is not valid becomes
    // opaque.
    colour.setRgb(conv(r), conv(g), conv(b), colour.isValid() ? colour.alpha() : 255);
}

void ColorUtil::SCRGB::toColor(QColor &colour) const { toSRGB(colour); }

QString ColorUtil::RGBToString(const QColor &colour)
{
    return QString::asprintf("#%02X%02X%02X", colour.red(), colour.green(), colour.blue());
}

QString ColorUtil::RGBToStringPPT(const QColor &colour)
{
    return QString::asprintf("%02X%02X%02X", colour.red(), colour.green(), colour.blue());
}

QString ColorUtil::RGBToString4(const QColor &colour)
{
    return QString::asprintf("#%02X%02X%02X%02X", colour.alpha(), colour.red(), colour.green(), colour.blue());
}

// Moves each linear component toward 1.0 by the share t. Black with t 0.5 becomes 0.5 in linear
// light, which is 188 in sRGB and not 128.
void ColorUtil::tint(QColor &colour, double t)
{
    if (t == 0.0)
        return;
    SCRGB c(colour);
    c.r = t + (1.0 - t) * c.r;
    c.g = t + (1.0 - t) * c.g;
    c.b = t + (1.0 - t) * c.b;
    c.toColor(colour);
}

QColor ColorUtil::tinted(const QColor &colour, double t)
{
    // Without a tint the colour comes back as it is, alpha included.
    if (t == 0.0)
        return colour;
    QColor result(Qt::black); // a fresh colour: the result is opaque
    result.setRgb(colour.red(), colour.green(), colour.blue());
    tint(result, t);
    return result;
}

// Scales each linear component toward 0: white with s 0.5 also lands on 188.
void ColorUtil::shade(QColor &colour, double s)
{
    if (s == 0.0)
        return;
    SCRGB c(colour);
    c.r *= 1.0 - s;
    c.g *= 1.0 - s;
    c.b *= 1.0 - s;
    c.toColor(colour);
}

QColor ColorUtil::shaded(const QColor &colour, double s)
{
    if (s == 0.0)
        return colour;
    QColor result(Qt::black);
    result.setRgb(colour.red(), colour.green(), colour.blue());
    shade(result, s);
    return result;
}

// Solves c = t + (1 - t) * x for x. Components darker than the tint could have produced go
// negative and end at 0. With t 1.0 the division gives minus infinity or NaN, which SCRGB_To_SRGB
// turns into 0 and 1.
QColor ColorUtil::invertTint(QColor colour, double t)
{
    if (t == 0.0)
        return colour;
    SCRGB c(colour);
    c.r = (c.r - t) / (1.0 - t);
    c.g = (c.g - t) / (1.0 - t);
    c.b = (c.b - t) / (1.0 - t);
    c.toColor(colour);
    return colour;
}

// Divides out the factor shade applied; results above 1.0 end at full brightness. With s 1.0 every
// component does, zero ones through NaN.
QColor ColorUtil::invertShade(QColor colour, double s)
{
    if (s == 0.0)
        return colour;
    SCRGB c(colour);
    c.r /= 1.0 - s;
    c.g /= 1.0 - s;
    c.b /= 1.0 - s;
    c.toColor(colour);
    return colour;
}

QColor ColorUtil::toGray(QColor colour)
{
    // The weights add up to 1.0, so white stays 255; pure red gives 76.5, cut to 76.
    const double sum = (colour.red() * 0.3 + colour.green() * 0.59) + colour.blue() * 0.11;
    const int g = clamp255(truncated(sum));
    colour.setRgb(g, g, g, colour.alpha());
    return colour;
}

void ColorUtil::comp(QColor &colour, double)
{
    qreal h, s, l, a;
    colour.getHslF(&h, &s, &l, &a);
    // A grey has no hue to turn.
    if (h == -1.0)
        return;
    // Half a turn round the colour circle, wrapped: 0.75 goes to 1.25 and then 0.25.
    double nh = h + 0.5;
    if (nh > 1.0)
        nh -= 1.0;
    setHsl(colour, nh, s, l, 1.0);
}

void ColorUtil::inv(QColor &colour, double)
{
    colour.setRgb(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), colour.alpha());
}

void ColorUtil::gray(QColor &colour, double) { colour = toGray(colour); }

void ColorUtil::alpha(QColor &colour, double value)
{
    // Values outside 0 to 1, and NaN, leave the alpha alone.
    if (value >= 0.0 && value <= 1.0)
        colour.setAlphaF(value);
}

void ColorUtil::alphaOff(QColor &colour, double value)
{
    // The offset is a share of full alpha: 255 with -0.5 adds -127 and gives 128.
    colour.setAlpha(clamp255(colour.alpha() + roundHalfUp(value * 255.0)));
}

void ColorUtil::alphaMod(QColor &colour, double value)
{
    colour.setAlpha(clamp255(roundHalfUp(colour.alpha() * value)));
}

// Hue is a fraction of the circle, so 0.5 means 180 degrees.
void ColorUtil::hue(QColor &colour, double value) { changeHsl(colour, Hsl::Hue, value, 0); }

void ColorUtil::hueOff(QColor &colour, double value) { changeHsl(colour, Hsl::Hue, value, 1); }

void ColorUtil::hueMod(QColor &colour, double value) { changeHsl(colour, Hsl::Hue, value, 2); }

void ColorUtil::sat(QColor &colour, double value) { changeHsl(colour, Hsl::Sat, value, 0); }

void ColorUtil::satOff(QColor &colour, double value) { changeHsl(colour, Hsl::Sat, value, 1); }

void ColorUtil::satMod(QColor &colour, double value) { changeHsl(colour, Hsl::Sat, value, 2); }

void ColorUtil::lum(QColor &colour, double value) { changeHsl(colour, Hsl::Lum, value, 0); }

void ColorUtil::lumOff(QColor &colour, double value) { changeHsl(colour, Hsl::Lum, value, 1); }

void ColorUtil::lumMod(QColor &colour, double value) { changeHsl(colour, Hsl::Lum, value, 2); }

// The colour channels truncate where alpha rounds: 0.5 sets 127.
static void channelSet(QColor &c, Channel ch, double value) { setChannel(c, ch, truncated(value * 255.0)); }

static void channelOff(QColor &c, Channel ch, double value)
{
    // The sum is cut, not the offset: 100 with 0.1 makes 125.5 and ends at 125.
    setChannel(c, ch, truncated(channelOf(c, ch) + value * 255.0));
}

static void channelMod(QColor &c, Channel ch, double value) { setChannel(c, ch, truncated(channelOf(c, ch) * value)); }

void ColorUtil::red(QColor &colour, double value) { channelSet(colour, Channel::Red, value); }

void ColorUtil::redOff(QColor &colour, double value) { channelOff(colour, Channel::Red, value); }

void ColorUtil::redMod(QColor &colour, double value) { channelMod(colour, Channel::Red, value); }

void ColorUtil::green(QColor &colour, double value) { channelSet(colour, Channel::Green, value); }

void ColorUtil::greenOff(QColor &colour, double value) { channelOff(colour, Channel::Green, value); }

void ColorUtil::greenMod(QColor &colour, double value) { channelMod(colour, Channel::Green, value); }

void ColorUtil::blue(QColor &colour, double value) { channelSet(colour, Channel::Blue, value); }

void ColorUtil::blueOff(QColor &colour, double value) { channelOff(colour, Channel::Blue, value); }

void ColorUtil::blueMod(QColor &colour, double value) { channelMod(colour, Channel::Blue, value); }

// Nothing in the program asks for gamma; the transforms are kept as no-ops.
void ColorUtil::gamma(QColor &, double) { }

void ColorUtil::invGamma(QColor &, double) { }
