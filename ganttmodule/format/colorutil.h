/*
 * Declares a set of static colour functions and the linear-light struct they calculate with.
 * Functions taking a QColor reference change the caller's colour in place, while those returning a
 * QColor leave the argument untouched. The transforms share one signature, colour and value, even
 * where the value plays no part.
 */
#ifndef COLORUTIL_H
#define COLORUTIL_H

#include "tlganttmodule_export.h"

#include <QColor>
#include <QString>

// Colour arithmetic: sRGB <-> linear light, hexadecimal texts, tint and shade
// in linear light with their inverses, grey, and the DrawingML colour transforms.
class TLGANTTMODULE_EXPORT ColorUtil
{
public:
    // A colour in linear light (scRGB); components 0.0 to 1.0, no alpha.
    struct TLGANTTMODULE_EXPORT SCRGB
    {
        // Starts as black.
        SCRGB() = default;
        explicit SCRGB(const QColor &colour);
        // Writes red, green and blue into the colour and leaves a valid colour's alpha alone.
        void toSRGB(QColor &colour) const;
        void toColor(QColor &colour) const;

        double r = 0.0;
        double g = 0.0;
        double b = 0.0;
    };

    // Both conversions take and give 0.0 to 1.0 and pin anything beyond to the nearer end.
    static double SRGB_To_SCRGB(double x);
    static double SCRGB_To_SRGB(double x);

    // Gives #RRGGBB in capitals; alpha is dropped.
    static QString RGBToString(const QColor &colour);
    // The same six digits without the leading #.
    static QString RGBToStringPPT(const QColor &colour);
    // Puts alpha first: #AARRGGBB.
    static QString RGBToString4(const QColor &colour);

    static void tint(QColor &colour, double t);
    // For any t but 0 the result is opaque, whatever the alpha of the source.
    static QColor tinted(const QColor &colour, double t);
    static void shade(QColor &colour, double s);
    static QColor shaded(const QColor &colour, double s);
    static QColor invertTint(QColor colour, double t);
    static QColor invertShade(QColor colour, double s);
    static QColor toGray(QColor colour);

    // DrawingML transforms (ECMA-376 colour model), applied in place.
    static void comp(QColor &colour, double value);
    // The value is ignored here, as it is by comp and gray.
    static void inv(QColor &colour, double value);
    static void gray(QColor &colour, double value);
    static void alpha(QColor &colour, double value);
    static void alphaOff(QColor &colour, double value);
    static void alphaMod(QColor &colour, double value);
    // The plain name sets a component, Off adds to it and Mod multiplies it; this holds for the
    // colour channels below too.
    static void hue(QColor &colour, double value);
    static void hueOff(QColor &colour, double value);
    static void hueMod(QColor &colour, double value);
    static void sat(QColor &colour, double value);
    static void satOff(QColor &colour, double value);
    static void satMod(QColor &colour, double value);
    static void lum(QColor &colour, double value);
    static void lumOff(QColor &colour, double value);
    static void lumMod(QColor &colour, double value);
    static void red(QColor &colour, double value);
    static void redOff(QColor &colour, double value);
    static void redMod(QColor &colour, double value);
    static void green(QColor &colour, double value);
    static void greenOff(QColor &colour, double value);
    static void greenMod(QColor &colour, double value);
    static void blue(QColor &colour, double value);
    static void blueOff(QColor &colour, double value);
    static void blueMod(QColor &colour, double value);
    static void gamma(QColor &colour, double value);
    static void invGamma(QColor &colour, double value);
};

#endif
