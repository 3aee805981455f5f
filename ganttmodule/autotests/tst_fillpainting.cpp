/*
 * Checks how TLPaint turns its fill settings into Qt brushes and pixels. Two kinds of check
 * complement each other: some tests ask getBrush or toGradientStops for a result and compare
 * geometry, stops and style, while others paint into a small transparent image and read pixels
 * back. The helpers in the unnamed namespace build the paints and images and compare within a
 * tolerance. The custom hatch patterns live in a static list on TLPaint, so the tests share it,
 * and the hatch tests depend on what it holds when they run.
 */
#include "format/tlpaint.h"

#include <QtTest>

namespace {

TLColor plain(const QColor &c)
{
    TLColor t = TLColor::defaultColor();
    t.setColor(c);
    return t;
}

// Builds a two-stop paint, red at offset a and blue at offset b. As used below, type 2 gives a
// linear gradient, 3 a radial one and 4 a rectangular one. The direction matters to the linear
// tests, and the index picks the focus in the rectangular ones.
TLPaint gradient(unsigned int type, short direction, short index, float a = 0.0f, float b = 1.0f)
{
    TLPaint p;
    p.setGradient(type, { { a, plain(Qt::red) }, { b, plain(Qt::blue) } }, direction, index);
    return p;
}

// A new QImage has uninitialised pixels, so the fill is needed before a test can take alpha 0 to
// mean that nothing was painted.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// Compares channel by channel, alpha included, so an unpainted pixel never passes for an opaque
// colour at the small tolerances used here.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Uses an absolute tolerance, which also works where the expected coordinate is 0.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) < 1e-6 && std::fabs(a.y() - b.y()) < 1e-6;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and its namesake
// runs once for each row, fetching the columns by name.
class TestFillPainting : public QObject
{
    Q_OBJECT
private slots:
    void linearEnds_data();
    void linearEnds();
    void linearPixels();
    void gradientStops_data();
    void gradientStops();
    void radial_data();
    void radial();
    void radialNeedsTwoStops();
    void gradientsWithoutStops();
    void solidAndNone();
    void hatchPixels();
    void customPattern();
    void rectangleGradient();
    void rectangleCorners_data();
    void rectangleCorners();
    void rectangleCentre();
    void transformGoesToBrush();
};

void TestFillPainting::linearEnds_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("left to right") << 0 << QRectF(0, 0, 100, 50) << QPointF(0, 25) << QPointF(100, 25);
    QTest::newRow("top to bottom") << 90 << QRectF(0, 0, 100, 50) << QPointF(50, 0) << QPointF(50, 50);
    QTest::newRow("right to left") << 180 << QRectF(0, 0, 100, 50) << QPointF(100, 25) << QPointF(0, 25);
    QTest::newRow("bottom to top") << 270 << QRectF(0, 0, 100, 50) << QPointF(50, 50) << QPointF(50, 0);
    QTest::newRow("diagonal square") << 45 << QRectF(0, 0, 100, 100) << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("anti-diagonal square") << 135 << QRectF(0, 0, 100, 100) << QPointF(100, 0) << QPointF(0, 100);
    QTest::newRow("offset rectangle") << 0 << QRectF(10, 20, 40, 10) << QPointF(10, 25) << QPointF(50, 25);
    // An empty width is treated as 1, so the line runs from x 10 to 11 and keeps a direction. The
    // y stays at the middle, 10 + 50 / 2 = 35.
    QTest::newRow("zero width is one") << 0 << QRectF(10, 10, 0, 50) << QPointF(10, 35) << QPointF(11, 35);
    // Expects the line from bottom left to top right, which continues the clockwise series of 45
    // and 135 degrees as 315 would.
    QTest::newRow("negative is unsigned") << -45 << QRectF(0, 0, 100, 100) << QPointF(0, 100) << QPointF(100, 0);
}

void TestFillPainting::linearEnds()
{
    QFETCH(int, direction);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QBrush brush;
    gradient(2, short(direction), 0).getBrush(brush, rect, nullptr, 0);
    QVERIFY(brush.gradient());
    // A failed QCOMPARE returns from the test, so the cast below is reached only with a linear
    // gradient.
    QCOMPARE(brush.gradient()->type(), QGradient::LinearGradient);
    const auto *g = static_cast<const QLinearGradient *>(brush.gradient());
    QVERIFY2(samePoint(g->start(), start), qPrintable(QStringLiteral("%1,%2").arg(g->start().x()).arg(g->start().y())));
    QVERIFY2(samePoint(g->finalStop(), end),
        qPrintable(QStringLiteral("%1,%2").arg(g->finalStop().x()).arg(g->finalStop().y())));
}

void TestFillPainting::linearPixels()
{
    QImage img = blank(100, 50);
    QPainter painter(&img);
    gradient(2, 0, 0).fillRect(QRectF(0, 0, 100, 50), painter);
    painter.end();
    // Colours are sampled at pixel centres, so x 0 lies about 0.5 / 100 along the line and is a
    // step or so away from pure red. The tolerance of 4 covers that.
    QVERIFY(near(img.pixelColor(0, 25), Qt::red, 4));
    QVERIFY(near(img.pixelColor(99, 25), Qt::blue, 4));
    const QColor mid = img.pixelColor(50, 10);
    QVERIFY(mid.red() > 100 && mid.blue() > 100);
    QCOMPARE(img.pixelColor(50, 0), img.pixelColor(50, 49)); // constant across the axis
}

// Each row gives the input offsets, the offsets expected out, and for every output stop the index
// of its input colour.
void TestFillPainting::gradientStops_data()
{
    QTest::addColumn<QVector<float>>("offsets");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<QVector<int>>("colourIndexes");
    // A first stop at 0 is moved to 0.001 and no extra stop is put in front of it.
    QTest::newRow("ends") << QVector<float> { 0.0f, 1.0f } << QVector<double> { 0.001, 1.0 } << QVector<int> { 0, 1 };
    // When the stops do not reach the ends, stops at 0 and 1 are added with the nearest colour, so
    // two stops become four.
    QTest::newRow("inner stops repeat end colours")
        << QVector<float> { 0.3f, 0.8f } << QVector<double> { 0.0, 0.3, 0.8, 1.0 } << QVector<int> { 0, 0, 1, 1 };
    // The second of two equal offsets moves up by 0.001, which keeps a hard colour change in a
    // defined order.
    QTest::newRow("equal offsets spread")
        << QVector<float> { 0.5f, 0.5f } << QVector<double> { 0.0, 0.5, 0.501, 1.0 } << QVector<int> { 0, 0, 1, 1 };
    // Spreading must not go past 1: the third stop would land on 1.001, so it stays at 1.0 beside
    // the second.
    QTest::newRow("kept in range") << QVector<float> { 0.0f, 1.0f, 1.0f } << QVector<double> { 0.001, 1.0, 1.0 }
                                   << QVector<int> { 0, 1, 2 };
}

void TestFillPainting::gradientStops()
{
    QFETCH(QVector<float>, offsets);
    QFETCH(QVector<double>, expected);
    QFETCH(QVector<int>, colourIndexes);
    // A data row can hold at most three offsets, since each one takes its colour from this array
    // by position.
    const QColor colours[3] = { Qt::red, Qt::blue, Qt::green };
    TLPaint::ColorStops stops;
    for (int i = 0; i < offsets.size(); ++i)
        stops.append({ offsets.at(i), plain(colours[i]) });
    QGradientStops out;
    TLPaint::toGradientStops(stops, out);
    QCOMPARE(out.size(), expected.size());
    for (int i = 0; i < out.size(); ++i) {
        QVERIFY2(std::fabs(out.at(i).first - expected.at(i)) < 1e-6, qPrintable(QString::number(out.at(i).first)));
        QCOMPARE(out.at(i).second, colours[colourIndexes.at(i)]);
    }
    // An empty list must stay empty, with no end stops made up for it.
    QGradientStops none;
    TLPaint::toGradientStops({}, none);
    QVERIFY(none.isEmpty());
}

// The focus is a percentage of the 300 by 400 rectangle used in the test. The expected radii equal
// half the diagonal plus the distance from the rectangle's centre to the focus: 250 + 0 in the
// middle, 250 + 250 at a corner, and 250 + 75 for the focus at (75, 200).
void TestFillPainting::radial_data()
{
    QTest::addColumn<int>("focusX");
    QTest::addColumn<int>("focusY");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("centre") << 50 << 50 << 250.0 << QPointF(150, 200);
    QTest::newRow("top left corner") << 0 << 0 << 500.0 << QPointF(0, 0);
    QTest::newRow("bottom right corner") << 100 << 100 << 500.0 << QPointF(300, 400);
    QTest::newRow("custom") << 25 << 50 << 325.0 << QPointF(75, 200);
}

void TestFillPainting::radial()
{
    QFETCH(int, focusX);
    QFETCH(int, focusY);
    QFETCH(double, radius);
    QFETCH(QPointF, centre);
    // getBrush answers with a radial gradient for the rectangular type 4 as well. Its square bands
    // appear only when painting through fillRect or fillPath.
    for (unsigned int type : { 3u, 4u }) {
        TLPaint p = gradient(type, 0, 0);
        // The focus is set after setGradient so that the row's values are the ones in force,
        // whatever the index selects.
        p.m_focusX = qint16(focusX);
        p.m_focusY = qint16(focusY);
        QBrush brush;
        p.getBrush(brush, QRectF(0, 0, 300, 400));
        QVERIFY(brush.gradient());
        QCOMPARE(brush.gradient()->type(), QGradient::RadialGradient);
        const auto *g = static_cast<const QRadialGradient *>(brush.gradient());
        QVERIFY(std::fabs(g->radius() - radius) < 1e-9);
        QCOMPARE(g->center(), centre);
        QCOMPARE(g->focalPoint(), centre);
        QCOMPARE(g->focalRadius(), 0.0);
    }

    QImage img = blank(300, 400);
    QPainter painter(&img);
    TLPaint p = gradient(3, 0, 0);
    p.m_focusX = qint16(focusX);
    p.m_focusY = qint16(focusY);
    p.fillRect(QRectF(0, 0, 300, 400), painter);
    painter.end();
    // A focus on the right or bottom edge lies just outside the image, so (300, 400) is clamped to
    // pixel (299, 399).
    const QPoint probe(qBound(0, int(centre.x()), 299), qBound(0, int(centre.y()), 399));
    QVERIFY(near(img.pixelColor(probe), Qt::red, 12)); // the first stop sits at the focus
}

void TestFillPainting::radialNeedsTwoStops()
{
    TLPaint p;
    p.setGradient(3, { { 0.0f, plain(Qt::red) } }, 0, 2);
    // The brush starts out green so that an untouched brush can be told from one that was reset.
    QBrush brush(Qt::green);
    p.getRadialGradientBrush(brush, QRectF(0, 0, 10, 10), nullptr);
    QCOMPARE(brush.color(), QColor(Qt::green)); // left as it was
    QImage img = blank(10, 10);
    QPainter painter(&img);
    p.fillRect(QRectF(0, 0, 10, 10), painter);
    painter.end();
    QCOMPARE(img.pixelColor(5, 5).alpha(), 0);
}

void TestFillPainting::gradientsWithoutStops()
{
    // A damaged file can hold a gradient without stops: it paints nothing
    // rather than the toolkit's black-to-white default.
    for (unsigned int type : { 2u, 3u, 4u }) {
        TLPaint p;
        p.setGradient(type, {}, 0, 2);
        QImage img = blank(10, 10);
        QPainter painter(&img);
        p.fillRect(QRectF(0, 0, 10, 10), painter);
        painter.end();
        QCOMPARE(img.pixelColor(5, 5).alpha(), 0);
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
    }
}

void TestFillPainting::solidAndNone()
{
    QImage img = blank(20, 20);
    // One painter and image serve both halves: the empty paint has to be checked first, because
    // the solid fill then covers the same pixels.
    QPainter painter(&img);
    TLPaint none;
    none.fillRect(QRectF(0, 0, 20, 20), painter);
    TLPaintOutline outline;
    QPainterPath square;
    square.addRect(0, 0, 20, 20);
    outline.fromPainterPath(square);
    none.fillPath(outline, painter, QRectF(0, 0, 20, 20));
    QCOMPARE(img.pixelColor(10, 10).alpha(), 0);

    TLPaint solid;
    solid.setSolidColor(plain(QColor(10, 200, 30)));
    solid.fillPath(outline, painter, QRectF(0, 0, 20, 20));
    painter.end();
    QCOMPARE(img.pixelColor(10, 10), QColor(10, 200, 30));

    // Starting from red shows that an empty paint actively resets the brush to NoBrush, unlike the
    // radial case with too few stops, which leaves it alone.
    QBrush brush(Qt::red);
    none.getBrush(brush, QRectF(0, 0, 1, 1));
    QCOMPARE(brush.style(), Qt::NoBrush);
    QBrush solidBrush;
    solid.getBrush(solidBrush, QRectF(0, 0, 1, 1));
    QCOMPARE(solidBrush.style(), Qt::SolidPattern);
    QCOMPARE(solidBrush.color(), QColor(10, 200, 30));
}

void TestFillPainting::hatchPixels()
{
    const auto paint = [](int style) {
        TLPaint p;
        p.setHatch(style, plain(Qt::black), plain(Qt::white));
        QImage img = blank(40, 40);
        QPainter painter(&img);
        p.fillRect(QRectF(0, 0, 40, 40), painter);
        return img;
    };
    // Counts exact matches, so a blended pixel counts for neither colour.
    const auto countColour = [](const QImage &img, const QColor &c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == c;
        return n;
    };

    const QImage lines = paint(9); // horizontal lines over the back colour
    const int black = countColour(lines, Qt::black);
    const int white = countColour(lines, Qt::white);
    QVERIFY(black > 0 && white > 0);
    // All 40 * 40 = 1600 pixels must be pure line or pure back colour, which rules out both gaps
    // and blending.
    QCOMPARE(black + white, 1600);
    for (int x = 0; x < 40; ++x) // every row is one colour
        QCOMPARE(lines.pixelColor(x, 3), lines.pixelColor(0, 3));

    // Style 0 draws no lines, but the back colour still fills the whole area.
    const QImage backOnly = paint(0);
    QCOMPARE(countColour(backOnly, Qt::white), 1600);

    // Style 101 refers to the first entry of TLPaint::s_patterns, so this check needs that list to
    // be empty.
    const QImage nothing = paint(101); // no custom pattern: neither pass paints
    QCOMPARE(countColour(nothing, Qt::transparent), 1600);

    // A single brush carries just the line colour. The back colour, white here, does not show up
    // in it.
    QBrush brush;
    TLPaint p;
    p.setHatch(11, plain(Qt::red), plain(Qt::white));
    p.getBrush(brush, QRectF(0, 0, 5, 5));
    QCOMPARE(brush.style(), Qt::CrossPattern);
    QCOMPARE(brush.color(), QColor(Qt::red));
}

void TestFillPainting::customPattern()
{
    TLPaint::Pattern pattern;
    pattern.m_width = 8;
    pattern.m_height = 8;
    pattern.m_mode = 1;
    // The dot covers the top left quarter of the 8 by 8 tile, leaving the rest to the back colour.
    QPainterPath dot;
    dot.addRect(0, 0, 4, 4);
    pattern.m_path.fromPainterPath(dot);
    // Position in the list decides the style number: this first entry becomes 101 and the
    // oversized one below becomes 102.
    TLPaint::s_patterns.append(pattern);
    TLPaint::Pattern huge = pattern;
    huge.m_width = 100000;
    TLPaint::s_patterns.append(huge);

    TLPaint p;
    p.setHatch(101, plain(Qt::black), plain(Qt::white));
    QImage img = blank(16, 16);
    QPainter painter(&img);
    p.fillRect(QRectF(0, 0, 16, 16), painter);
    painter.end();
    QCOMPARE(img.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(img.pixelColor(6, 6), QColor(Qt::white));
    // Pixel 9 is 9 - 8 = 1 within the second tile, so it repeats the black of (1, 1).
    QCOMPARE(img.pixelColor(9, 9), QColor(Qt::black)); // tiled

    QBrush brush(Qt::green);
    p.m_hatchStyle = 102; // a tile too large to make is refused
    p.getBrush(brush, QRectF(0, 0, 16, 16));
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QCOMPARE(brush.color(), QColor(Qt::green));
    // The list is static and outlives this test, so it is emptied to leave style 101 without a
    // pattern again.
    TLPaint::s_patterns.clear();
}

void TestFillPainting::rectangleGradient()
{
    // focus at the bottom right: the first colour there, the last along the top and left edges
    QImage img = blank(100, 100);
    QPainter painter(&img);
    // With antialiasing on, edges that are only partly covered would show as alpha below 255,
    // which the seam check at the end looks for.
    painter.setRenderHint(QPainter::Antialiasing);
    gradient(4, 0, 0).fillRect(QRectF(0, 0, 100, 100), painter);
    painter.end();
    QVERIFY(near(img.pixelColor(99, 99), Qt::red, 8));
    QVERIFY(near(img.pixelColor(50, 0), Qt::blue, 8));
    QVERIFY(near(img.pixelColor(0, 50), Qt::blue, 8));
    // bands are squares around the corner: mirrored points share a colour
    QVERIFY(near(img.pixelColor(90, 20), img.pixelColor(20, 90), 3));
    // The colour follows the larger of the two distances to the corner. It is about 80 for both
    // (90, 20) and (20, 90), but about 10 for (90, 90), so that last point must look clearly
    // different.
    QVERIFY(!near(img.pixelColor(90, 20), img.pixelColor(90, 90), 30));
    for (int y = 0; y < 100; y += 7) // painted everywhere, no gaps at the seams
        for (int x = 0; x < 100; x += 7)
            QCOMPARE(img.pixelColor(x, y).alpha(), 255);
}

// Index 2 has no row because it puts the focus in the centre, which rectangleCentre covers.
void TestFillPainting::rectangleCorners_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("focus");
    QTest::addColumn<QPoint>("opposite");
    QTest::newRow("bottom right") << 0 << QPoint(99, 99) << QPoint(0, 0);
    QTest::newRow("bottom left") << 1 << QPoint(0, 99) << QPoint(99, 0);
    QTest::newRow("top right") << 3 << QPoint(99, 0) << QPoint(0, 99);
    QTest::newRow("top left") << 4 << QPoint(0, 0) << QPoint(99, 99);
}

void TestFillPainting::rectangleCorners()
{
    QFETCH(int, index);
    QFETCH(QPoint, focus);
    QFETCH(QPoint, opposite);
    QImage img = blank(100, 100);
    QPainter painter(&img);
    gradient(4, 0, short(index)).fillRect(QRectF(0, 0, 100, 100), painter);
    painter.end();
    QVERIFY2(near(img.pixelColor(focus), Qt::red, 8), qPrintable(img.pixelColor(focus).name()));
    QVERIFY2(near(img.pixelColor(opposite), Qt::blue, 8), qPrintable(img.pixelColor(opposite).name()));
    // half way along the edges leaving the focus corner the colour is the same
    const QPoint alongX((focus.x() + opposite.x()) / 2, focus.y());
    // The halves are rounded down, so the two points can differ by a pixel in distance. For the
    // bottom left focus they are (49, 99) and (0, 49), at 49.5 and 50.5 from the corner, or under
    // 3 colour steps, within the tolerance of 4.
    const QPoint alongY(focus.x(), (focus.y() + opposite.y()) / 2);
    QVERIFY(near(img.pixelColor(alongX), img.pixelColor(alongY), 4));
}

void TestFillPainting::rectangleCentre()
{
    QImage img = blank(100, 60);
    QPainter painter(&img);
    gradient(4, 0, 2).fillRect(QRectF(0, 0, 100, 60), painter);
    // clipped to the path: a smaller path leaves the rest untouched
    QPainterPath small;
    small.addRect(0, 0, 10, 10);
    QImage clipped = blank(100, 60);
    QPainter p2(&clipped);
    // The rectangle lays out the gradient and the path decides which pixels receive it, so the
    // small path shows a corner of the full 100 by 60 gradient, not a shrunken copy.
    gradient(4, 0, 2).fillPath(small, p2, QRectF(0, 0, 100, 60));
    p2.end();
    painter.end();
    QVERIFY(near(img.pixelColor(50, 30), Qt::red, 12));
    // All four edge middles must reach the last colour although they lie 50 away sideways and 30
    // vertically, so the bands follow the proportions of the rectangle.
    for (const QPoint &edge : { QPoint(50, 0), QPoint(99, 30), QPoint(50, 59), QPoint(0, 30) })
        QVERIFY2(near(img.pixelColor(edge), Qt::blue, 12), qPrintable(img.pixelColor(edge).name()));
    QCOMPARE(clipped.pixelColor(50, 30).alpha(), 0);
    QCOMPARE(clipped.pixelColor(2, 2).alpha(), 255);
    QVERIFY(!painter.isActive());
}

void TestFillPainting::transformGoesToBrush()
{
    // The shift has to end up in the brush transform, while the gradient itself stays laid out on
    // the untransformed rectangle.
    const QTransform shift = QTransform::fromTranslate(100, 0);
    QBrush brush;
    gradient(2, 0, 0).getBrush(brush, QRectF(0, 0, 50, 50), &shift);
    QCOMPARE(brush.transform(), shift);
    QBrush radial;
    gradient(3, 0, 2).getBrush(radial, QRectF(0, 0, 50, 50), &shift);
    QCOMPARE(radial.transform(), shift);

    // a gradient laid out on (0,0,50,50) and shifted paints at x 100..150
    QImage img = blank(200, 50);
    QPainter painter(&img);
    QPainterPath target;
    target.addRect(100, 0, 50, 50);
    QTransform t = shift;
    gradient(2, 0, 0).fillPath(target, painter, QRectF(0, 0, 50, 50), &t);
    painter.end();
    // Without the shift the target would lie wholly beyond the gradient's end at x 50 and be blue
    // throughout, so red at x 100 proves the transform was applied.
    QVERIFY(near(img.pixelColor(100, 25), Qt::red, 8));
    QVERIFY(near(img.pixelColor(149, 25), Qt::blue, 8));
}

// The class uses Q_OBJECT inside a .cpp, so the generated moc code is included after its
// definition.
QTEST_MAIN(TestFillPainting)
#include "tst_fillpainting.moc"
