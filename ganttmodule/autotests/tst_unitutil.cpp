/*
 * Checks the unit conversion, page size and screen setup helpers of UnitUtil. Most checks are
 * table driven: a function ending in _data fills rows, and Qt Test runs the slot of the same name
 * once per row. Conversions are tested in both directions against a base of 96 pixels per inch.
 * The screen values are static members shared by the whole process, so the tests that call
 * initScreen put them back to 96 dpi and ratio 1 as their last step, because later slots read the
 * same values.
 */
#include "format/unitutil.h"

#include <QtTest>

class TestUnitUtil : public QObject
{
    Q_OBJECT
private slots:
    void unitToPixelByCode_data();
    void unitToPixelByCode();
    void byName_data();
    void byName();
    void unitStr();
    void feetInches_data();
    void feetInches();
    void predefinedPages_data();
    void predefinedPages();
    void initScreen_data();
    void initScreen();
    void initScreenRejectsZeroRatio();
    void from7Val();
    void timeDelayProcessesEvents();
};

void TestUnitUtil::unitToPixelByCode_data()
{
    QTest::addColumn<uint>("unit");
    QTest::addColumn<double>("pixels");
    // An inch is 25.4 mm and 96 pixels, so 1 mm is about 3.78 pixels. The metric rows are
    // multiples of this.
    const double mm = 96 / 25.4;
    QTest::newRow("mm") << 1u << mm;
    QTest::newRow("cm") << 2u << mm * 10;
    QTest::newRow("m") << 3u << mm * 1000;
    QTest::newRow("km") << 4u << mm * 1000000;
    QTest::newRow("in") << 5u << 96.0;
    // Code 6 differs from code 7 only in how it is written out; both count feet, so 1.0 gives 12 *
    // 96 = 1152 pixels.
    QTest::newRow("ft in as feet") << 6u << 1152.0;
    QTest::newRow("ft") << 7u << 1152.0;
    QTest::newRow("yd") << 8u << 3456.0;
    QTest::newRow("mi") << 9u << 6082560.0;
    QTest::newRow("pt") << 10u << 96.0 / 72;
    QTest::newRow("pica") << 11u << 16.0;
    QTest::newRow("didot") << 12u << 1.4173228346456694;
    QTest::newRow("cicero") << 13u << 12 * 1.4173228346456694;
    QTest::newRow("px") << 14u << 1.0;
    QTest::newRow("deg") << 15u << 1.0;
    QTest::newRow("da") << 17u << 1.0;
    // A code without a unit converts with factor 1, so the value passes through unchanged instead
    // of becoming 0.
    QTest::newRow("unknown") << 99u << 1.0;
    QTest::newRow("zero") << 0u << 1.0;
}

void TestUnitUtil::unitToPixelByCode()
{
    QFETCH(uint, unit);
    QFETCH(double, pixels);
    QCOMPARE(UnitUtil::unitToPixel(1.0, unit), pixels);
    QCOMPARE(UnitUtil::pixelToUnit(pixels, unit), 1.0);
    // A second value shows that the conversion is a pure factor with no offset. QCOMPARE compares
    // doubles with a relative tolerance, so rounding in the last digits does not fail a row.
    QCOMPARE(UnitUtil::unitToPixel(3.0, unit), 3 * pixels);
}

void TestUnitUtil::byName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pixelsForThree");
    QTest::newRow("in") << "in" << 288.0;
    // Lookup ignores case: "IN" must give the same 3 * 96 = 288 as "in".
    QTest::newRow("IN") << "IN" << 288.0;
    QTest::newRow("Ft In") << "Ft In" << 3456.0;
    QTest::newRow("px") << "px" << 3.0;
    QTest::newRow("deg") << "deg" << 3.0;
    QTest::newRow("unregistered") << "parsec" << 3.0;
    // A name can be registered without being a unit. It must then fall back to factor 1, like an
    // unknown name.
    QTest::newRow("other registered name") << "Width" << 3.0;
    QTest::newRow("empty") << "" << 3.0;
}

void TestUnitUtil::byName()
{
    QFETCH(QString, name);
    QFETCH(double, pixelsForThree);
    QCOMPARE(UnitUtil::unitToPixel(3.0, name), pixelsForThree);
    QCOMPARE(UnitUtil::pixelToUnit(pixelsForThree, name), 3.0);
}

void TestUnitUtil::unitStr()
{
    QCOMPARE(UnitUtil::unitStr(1), QStringLiteral("mm"));
    QCOMPARE(UnitUtil::unitStr(6), QStringLiteral("ft in"));
    QCOMPARE(UnitUtil::unitStr(17), QStringLiteral("da"));
    QCOMPARE(UnitUtil::unitStr(0), QString());
    QCOMPARE(UnitUtil::unitStr(100000), QString());
    // The largest uint would turn into -1 if narrowed to int, so this guards the upper bound check
    // as well as the lower one. QCOMPARE treats null and empty strings as equal here.
    QCOMPARE(UnitUtil::unitStr(0xFFFFFFFFu), QString());
}

void TestUnitUtil::feetInches_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<QString>("text");
    QTest::newRow("thirty") << 30.0 << "2'6\"";
    QTest::newRow("two feet") << 24.0 << "2'";
    QTest::newRow("one foot") << 12.0 << "1'";
    QTest::newRow("five and a half") << 5.5 << "0'5.5\"";
    // The sign is taken off first and put before the whole text: -30 gives 2 feet and 6 inches,
    // not -3 feet and 6 inches as rounding down would.
    QTest::newRow("negative") << -30.0 << "-2'6\"";
    QTest::newRow("zero") << 0.0 << "0'";
    // A tiny remainder counts as zero, so rounding noise does not add an inch part.
    QTest::newRow("below a millionth") << 0.0000005 << "0'";
    // 13.1234567 leaves 1.1234567 inches after one foot, printed with six significant digits as
    // 1.12346.
    QTest::newRow("six significant digits") << 13.1234567 << "1'1.12346\"";
}

void TestUnitUtil::feetInches()
{
    QFETCH(double, inches);
    QFETCH(QString, text);
    QCOMPARE(UnitUtil::incheValtoFeetIncheStr(inches), text);
    QCOMPARE(UnitUtil::feetValtoFeetIncheStr(inches / 12), text);
}

void TestUnitUtil::predefinedPages_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("unit");
    QTest::newRow("letter") << 0 << QSizeF(8.5, 11) << 5;
    QTest::newRow("letter again") << 8 << QSizeF(8.5, 11) << 5;
    QTest::newRow("A3") << 12 << QSizeF(297, 420) << 1;
    // Ids without an entry of their own, negative ones and those past 60 all fall back to A4 in
    // millimetres.
    QTest::newRow("13 is A4") << 13 << QSizeF(210, 297) << 1;
    QTest::newRow("23 is A4") << 23 << QSizeF(210, 297) << 1;
    QTest::newRow("beyond table") << 61 << QSizeF(210, 297) << 1;
    QTest::newRow("negative") << -1 << QSizeF(210, 297) << 1;
    QTest::newRow("36 x 108") << 42 << QSizeF(36, 108) << 5;
    QTest::newRow("last") << 60 << QSizeF(1682, 2378) << 1;
    QTest::newRow("envelope") << 5 << QSizeF(4.125, 9.5) << 5;
}

void TestUnitUtil::predefinedPages()
{
    QFETCH(int, pageId);
    QFETCH(QSizeF, page);
    QFETCH(int, unit);
    QSizeF pixels;
    QSizeF size;
    // The return value is the unit code of the page (1 for mm, 5 for inches); the two reference
    // arguments receive the size in pixels and in that unit.
    QCOMPARE(UnitUtil::preDefinedPage(pageId, pixels, size), unit);
    QCOMPARE(size, page);
    const double scale = unit == 5 ? 96.0 : UnitUtil::s_pixPerMM;
    QCOMPARE(pixels, QSizeF(page.width() * scale, page.height() * scale));
    if (pageId == 13) {
        // Fixed numbers check the scale independently of s_pixPerMM: 210 * 96 / 25.4 is about
        // 793.70 and 297 * 96 / 25.4 about 1122.52.
        QVERIFY(qAbs(pixels.width() - 793.7) < 0.05);
        QVERIFY(qAbs(pixels.height() - 1122.5) < 0.05);
    }
    if (pageId == 0)
        QCOMPARE(pixels, QSizeF(816, 1056));
}

void TestUnitUtil::initScreen_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QSize>("cache");
    QTest::newRow("retina") << 2.0 << false << QSize(2400, 1600);
    QTest::newRow("plain") << 1.0 << true << QSize(4800, 3200);
    // The cache size is 4800 x 3200 divided by the ratio and cut to whole pixels: 4800 / 1.09 =
    // 4403.67 gives 4403, and 3200 / 1.09 = 2935.78 gives 2935.
    QTest::newRow("just below threshold") << 1.09 << true << QSize(4403, 2935);
}

void TestUnitUtil::initScreen()
{
    QFETCH(double, ratio);
    QFETCH(bool, small);
    QFETCH(QSize, cache);
    UnitUtil::initScreen(144, ratio, QSize(1920, 1080));
    QCOMPARE(UnitUtil::isSmallImgReal(), small);
    QCOMPARE(QSize(UnitUtil::s_cacheWidth, UnitUtil::s_cacheHeight), cache);
    QCOMPARE(UnitUtil::s_screenSize, QSize(1920, 1080));
    QCOMPARE(UnitUtil::s_logicalDpi, 96.0); // the screen's own dpi is not used
    QCOMPARE(UnitUtil::dpiScale96(), 1.0);
    QCOMPARE(UnitUtil::dpiScale(), 1.0);
    QCOMPARE(UnitUtil::s_pixPerMM, 96.0 / 25.4);
    QCOMPARE(UnitUtil::s_pixPerDidot, 1.4173228346456694);
    UnitUtil::initScreen(96, 1.0, QSize());
}

void TestUnitUtil::initScreenRejectsZeroRatio()
{
    // A ratio of 0 would be a divisor for the cache size, so it must be replaced by 1, which
    // leaves the full width of 4800.
    UnitUtil::initScreen(96, 0.0, QSize(800, 600));
    QCOMPARE(UnitUtil::s_pixelRatio, 1.0);
    QCOMPARE(UnitUtil::s_cacheWidth, 4800);
    UnitUtil::initScreen(96, 1.0, QSize());
}

// These codes are a different numbering from unitToPixel: 4 is the millimetre factor here, but a
// kilometre there.
void TestUnitUtil::from7Val() { QCOMPARE(UnitUtil::from7Val(4), UnitUtil::s_pixPerMM); }

void TestUnitUtil::timeDelayProcessesEvents()
{
    bool fired = false;
    // A zero timer fires only when the event loop runs, so the flag proves that timeDelay handles
    // events while it waits rather than blocking the thread.
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    UnitUtil::timeDelay(50);
    QVERIFY(fired);
    // The limit is 5 ms under the requested 50 because timers may fire slightly early.
    QVERIFY(clock.elapsed() >= 45);
    // No result to compare: the call only has to return for a zero delay.
    UnitUtil::timeDelay(0);
}

// Creates a QCoreApplication without a GUI, which is enough for the timers above and lets the test
// run without a display. The moc include after it is needed because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_GUILESS_MAIN(TestUnitUtil)
#include "tst_unitutil.moc"
