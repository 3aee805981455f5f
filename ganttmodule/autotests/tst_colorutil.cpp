/*
 * Checks the ColorUtil helpers against fixed expected colours: conversion between sRGB and linear
 * values, hex text, tints and shades with their inverses, grey, and changes to single HSL, RGB or
 * alpha components. Some helpers return a new colour and others change the QColor passed in, so
 * many tests copy a colour first and then look at what happened to the copy, its alpha included.
 * Tests with a data table run once per row; the rest loop over channel values or work through a
 * few chosen colours. No state is shared between tests.
 */
#include "format/colorutil.h"

#include <QtTest>

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills the table
// for the test of the same name, and each QFETCH there must match a column's name and type.
class TestColorUtil : public QObject
{
    Q_OBJECT
private slots:
    void transferFunctions_data();
    void transferFunctions();
    void linearRoundTripEveryChannel();
    void texts();
    void tintAndShadeAlpha();
    void shadeInverse();
    void tintInverse();
    void knownTints_data();
    void knownTints();
    void gray_data();
    void gray();
    void hslTransforms();
    void channelTransforms_data();
    void channelTransforms();
    void alphaTransforms();
};

void TestColorUtil::transferFunctions_data()
{
    QTest::addColumn<bool>("toLinear");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // At 0.04045 the linear and power formulas differ by more than the 1e-12 tolerance, so this
    // row pins which branch owns the boundary.
    QTest::newRow("linear segment end") << true << 0.04045 << 0.04045 / 12.92;
    QTest::newRow("negative clamps") << true << -0.5 << 0.0;
    QTest::newRow("one") << true << 1.0 << 1.0;
    QTest::newRow("mid grey") << true << 0.5 << std::pow((0.5 + 0.055) / 1.055, 2.4);
    QTest::newRow("above one clamps") << false << 1.5 << 1.0;
    QTest::newRow("negative to srgb") << false << -0.1 << 0.0;
    QTest::newRow("linear segment to srgb") << false << 0.002 << 0.002 * 12.92;
}

void TestColorUtil::transferFunctions()
{
    QFETCH(bool, toLinear);
    QFETCH(double, in);
    QFETCH(double, out);
    const double got = toLinear ? ColorUtil::SRGB_To_SCRGB(in) : ColorUtil::SCRGB_To_SRGB(in);
    // Seventeen significant digits are enough to tell any two doubles apart in the failure
    // message.
    QVERIFY2(std::fabs(got - out) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
}

void TestColorUtil::linearRoundTripEveryChannel()
{
    for (int v = 0; v < 256; ++v) {
        // The channels move differently, so swapped channels would show up. The comparison covers
        // alpha 77 as well.
        const QColor c(v, 255 - v, v / 2, 77);
        QColor back(c);
        ColorUtil::SCRGB(c).toColor(back);
        QCOMPARE(back, c);
    }
}

void TestColorUtil::texts()
{
    QCOMPARE(ColorUtil::RGBToString(QColor(255, 128, 0)), QStringLiteral("#FF8000"));
    QCOMPARE(ColorUtil::RGBToStringPPT(QColor(255, 128, 0)), QStringLiteral("FF8000"));
    QCOMPARE(ColorUtil::RGBToString4(QColor(255, 0, 0)), QStringLiteral("#FFFF0000"));
    // Alpha comes first and each byte is padded to two digits: alpha 4 with 1, 2, 3 gives 04 01 02
    // 03.
    QCOMPARE(ColorUtil::RGBToString4(QColor(1, 2, 3, 4)), QStringLiteral("#04010203"));
}

void TestColorUtil::tintAndShadeAlpha()
{
    const QColor grey(128, 128, 128, 128);
    QCOMPARE(ColorUtil::tinted(grey, 0), grey); // unchanged, alpha kept
    QCOMPARE(ColorUtil::shaded(grey, 0), grey);
    QCOMPARE(ColorUtil::tinted(grey, 0.4).alpha(), 255); // a fresh colour is opaque
    QCOMPARE(ColorUtil::shaded(grey, 0.4).alpha(), 255);
    QColor inPlace = grey;
    ColorUtil::tint(inPlace, 0.4);
    QCOMPARE(inPlace.alpha(), 128);
    // Only the colour bytes are compared, because the in-place form keeps alpha 128 while tinted()
    // returns 255.
    QCOMPARE(inPlace.rgb() & 0xFFFFFF, ColorUtil::tinted(grey, 0.4).rgb() & 0xFFFFFF);
    QVERIFY(inPlace.red() > 128);
    QColor darker = grey;
    ColorUtil::shade(darker, 0.4);
    QCOMPARE(darker.alpha(), 128);
    QVERIFY(darker.red() < 128);
    // The inverse keeps the alpha of its argument, unlike tinted() and shaded().
    QCOMPARE(ColorUtil::invertTint(inPlace, 0.4).alpha(), 128);
}

void TestColorUtil::shadeInverse()
{
    for (int v = 0; v < 256; ++v) {
        // 7 shares no factor with 256, so blue also takes every value from 0 to 255 once, in a
        // different order from red and green.
        const QColor c(v, 255 - v, (v * 7) % 256);
        const QColor back = ColorUtil::invertShade(ColorUtil::shaded(c, 0.25), 0.25);
        QVERIFY2(std::abs(back.red() - c.red()) <= 1 && std::abs(back.green() - c.green()) <= 1
                && std::abs(back.blue() - c.blue()) <= 1,
            qPrintable(QStringLiteral("channel %1").arg(v)));
    }
}

void TestColorUtil::tintInverse()
{
    // Light channels come back within a step; tinting squeezes dark ones onto
    // few values, so they can miss by several.
    int worstDark = 0;
    for (int v = 0; v < 256; ++v) {
        const QColor c(v, v, v);
        const QColor back = ColorUtil::invertTint(ColorUtil::tinted(c, 0.4), 0.4);
        if (v >= 128)
            QVERIFY2(std::abs(back.red() - v) <= 1, qPrintable(QString::number(v)));
        else
            worstDark = std::max(worstDark, std::abs(back.red() - v));
    }
    // The lower bound records that the loss on dark channels is real; the next line caps it.
    QVERIFY(worstDark > 1);
    QVERIFY(worstDark <= 11);
    QCOMPARE(ColorUtil::invertTint(ColorUtil::tinted(QColor(255, 200, 160), 0.4), 0.4), QColor(255, 200, 160));
}

void TestColorUtil::knownTints_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("tint");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QColor>("result");
    // The fraction applies to linear light: black becomes 0.21, which encodes to about 0.496 in
    // sRGB, or 126 of 255. Mixing the 8-bit values directly would give about 54.
    QTest::newRow("black tinted 21%") << QColor(0, 0, 0) << true << 0.21 << QColor(126, 126, 126);
    QTest::newRow("black tinted 1%") << QColor(0, 0, 0) << true << 0.01 << QColor(25, 25, 25);
    QTest::newRow("white shaded 17%") << QColor(255, 255, 255) << false << 0.17 << QColor(235, 235, 235);
    QTest::newRow("white shaded 76%") << QColor(255, 255, 255) << false << 0.76 << QColor(134, 134, 134);
    QTest::newRow("blue tinted 80%") << QColor(0, 0, 255) << true << 0.8 << QColor(231, 231, 255);
    // Half the linear light encodes to about 0.7354, and 0.7354 * 255 = 187.5 rounds up to 188.
    QTest::newRow("blue shaded 50%") << QColor(0, 0, 255) << false << 0.5 << QColor(0, 0, 188);
}

void TestColorUtil::knownTints()
{
    QFETCH(QColor, base);
    QFETCH(bool, tint);
    QFETCH(double, fraction);
    QFETCH(QColor, result);
    QCOMPARE(tint ? ColorUtil::tinted(base, fraction) : ColorUtil::shaded(base, fraction), result);
}

void TestColorUtil::gray_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<int>("grey");
    QTest::newRow("mid grey truncates") << QColor(128, 128, 128) << 127;
    QTest::newRow("white stays") << QColor(255, 255, 255) << 255;
    // The results fit weights near 0.3 for red and 0.59 for green with the fraction dropped: 76.5
    // gives 76 and 150.45 gives 150.
    QTest::newRow("pure red") << QColor(255, 0, 0) << 76;
    QTest::newRow("pure green") << QColor(0, 255, 0) << 150;
}

void TestColorUtil::gray()
{
    QFETCH(QColor, in);
    QFETCH(int, grey);
    QColor c = in;
    c.setAlpha(40);
    const QColor g = ColorUtil::toGray(c);
    QCOMPARE(g, QColor(grey, grey, grey, 40));
    // The in-place form must give the same grey as toGray() and keep alpha 40; the 123 leaves no
    // trace in the result.
    ColorUtil::gray(c, 123.0);
    QCOMPARE(c, QColor(grey, grey, grey, 40));
}

void TestColorUtil::hslTransforms()
{
    QColor red(255, 0, 0, 128);
    ColorUtil::comp(red, 0);
    // QColor equality also compares the colour model, so an HSL result must be converted with
    // toRgb() before it can equal an RGB colour.
    QCOMPARE(red.toRgb(), QColor(0, 255, 255)); // cyan, opaque
    QColor grey(100, 100, 100);
    ColorUtil::comp(grey, 0);
    QCOMPARE(grey.toRgb(), QColor(100, 100, 100)); // no hue: unchanged

    QColor light = QColor::fromHslF(0.3, 0.5, 0.75);
    // Lightness 0.75 * 2 = 1.5 is clamped to 1, which is white whatever the hue.
    ColorUtil::lumMod(light, 2);
    QCOMPARE(light.toRgb(), QColor(255, 255, 255));

    // The same colour passes through all the calls below, so each check builds on the state left
    // by the previous ones.
    QColor c = QColor::fromHslF(0.3, 0.5, 0.5, 0.5);
    ColorUtil::hueOff(c, 0.9); // 1.2 is out of range: unchanged
    QCOMPARE(c.hslHueF(), 0.3);
    // QColor uses -1 as the hue of a colour without one, so -0.5 is invalid both ways.
    ColorUtil::hue(c, -0.5); // neither a hue nor "no hue": unchanged
    QCOMPARE(c.hslHueF(), 0.3);
    ColorUtil::satMod(c, 3); // clamped to 1
    QCOMPARE(c.hslSaturationF(), 1.0);
    QCOMPARE(c.alpha(), 128); // alpha kept
    ColorUtil::lumOff(c, -2); // clamped to 0
    QCOMPARE(c.lightnessF(), 0.0);
}

void TestColorUtil::channelTransforms_data()
{
    QTest::addColumn<int>("which"); // 0 set, 1 offset, 2 modulate
    QTest::addColumn<int>("red");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    // Offsets are fractions of 255: 200 + 127.5 passes 255 and is clamped.
    QTest::newRow("offset clamps") << 1 << 200 << 0.5 << 255;
    QTest::newRow("modulate truncates") << 2 << 201 << 0.5 << 100;
    // 0.999 * 255 = 254.745, and the fraction is dropped rather than rounded.
    QTest::newRow("set truncates") << 0 << 0 << 0.999 << 254;
    QTest::newRow("negative offset clamps") << 1 << 10 << -0.5 << 0;
}

void TestColorUtil::channelTransforms()
{
    QFETCH(int, which);
    QFETCH(int, red);
    QFETCH(double, value);
    QFETCH(int, result);
    QColor c(red, 20, 30, 40);
    if (which == 0)
        ColorUtil::red(c, value);
    else if (which == 1)
        ColorUtil::redOff(c, value);
    else
        ColorUtil::redMod(c, value);
    QCOMPARE(c, QColor(result, 20, 30, 40));
    // The same row is repeated on green, so both channels must follow the same arithmetic.
    QColor g(20, red, 30);
    if (which == 2)
        ColorUtil::greenMod(g, value);
    else if (which == 1)
        ColorUtil::greenOff(g, value);
    else
        ColorUtil::green(g, value);
    QCOMPARE(g.green(), result);
}

void TestColorUtil::alphaTransforms()
{
    QColor c(10, 20, 30, 100);
    ColorUtil::alphaOff(c, 0.5); // 100 + 127.5 rounds up to 128
    QCOMPARE(c.alpha(), 228);
    ColorUtil::alphaMod(c, 0.5);
    QCOMPARE(c.alpha(), 114);
    ColorUtil::alpha(c, 1.5); // refused
    QCOMPARE(c.alpha(), 114);
    ColorUtil::alpha(c, 0.0);
    QCOMPARE(c.alpha(), 0);
    // Each colour channel becomes 255 minus itself, as in 255 - 10 = 245, while alpha stays at 0.
    ColorUtil::inv(c, 0);
    QCOMPARE(c, QColor(245, 235, 225, 0));
}

// QColor needs no GUI application object, so the test can run without a display.
QTEST_GUILESS_MAIN(TestColorUtil)
#include "tst_colorutil.moc"
