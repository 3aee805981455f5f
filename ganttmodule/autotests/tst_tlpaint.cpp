#include "format/tlpaint.h"

#include <QtTest>

Q_DECLARE_METATYPE(TLPaint)

namespace {

TLColor plain(const QColor &c)
{
    TLColor t = TLColor::defaultColor();
    t.setColor(c);
    return t;
}

TLColor themed(int index, int tint, const QColor &ref)
{
    TLColor t = TLColor::defaultColor();
    t.setTintColor(ref, tint, index);
    return t;
}

TLPaint::ColorStops twoStops(float a = 0.0f, float b = 1.0f)
{
    return { { a, plain(Qt::red) }, { b, themed(3, 40, QColor(0, 0, 200)) } };
}

TLPaint gradient(unsigned int type, const TLPaint::ColorStops &stops, short direction, short index)
{
    TLPaint p;
    p.setGradient(type, stops, direction, index);
    return p;
}

TLPaint hatch(int style)
{
    TLPaint p;
    p.setHatch(style, themed(4, -25, QColor(10, 200, 30)), plain(Qt::white));
    return p;
}

TLPaint solid(const QColor &c)
{
    TLPaint p;
    p.setSolidColor(plain(c));
    return p;
}

QDomElement saveToDoc(const TLPaint &p, QDomDocument &doc, const QString &name = QStringLiteral("Fill"))
{
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    p.saveTo(root, name);
    return root.firstChildElement();
}

QDomElement fromXml(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

QByteArray streamed(const TLPaint &p, QDataStream::FloatingPointPrecision precision)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setFloatingPointPrecision(precision);
    p.write(out);
    return bytes;
}

} // namespace

class TestTLPaint : public QObject
{
    Q_OBJECT
private slots:
    void defaultFill();
    void kindsAndAccessors();
    void setGradientPresets_data();
    void setGradientPresets();
    void stopEditing();
    void singleColorAndRefColors();
    void masksAndAssign();
    void updateRadOffsets();
    void equality_data();
    void equality();
    void shortStopListsCompareSafely();
    void convertHatchStyle_data();
    void convertHatchStyle();
    void roundTrip_data();
    void roundTrip();
    void hatchXml();
    void readingXml();
    void offsetsInFloat();
    void malformedStream_data();
    void malformedStream();
    void streamWithoutDevice();
    void sequentialStream();
};

void TestTLPaint::defaultFill()
{
    TLPaint p;
    QCOMPARE(p.m_type, quint16(0));
    QCOMPARE(p.m_focusX, qint16(50));
    QCOMPARE(p.m_focusY, qint16(50));
    QVERIFY(p.m_stops.isEmpty());
    QDomDocument doc;
    const QDomElement e = saveToDoc(p, doc);
    QVERIFY(e.attributes().isEmpty());
    QVERIFY(!e.hasChildNodes());
    TLPaint back = solid(Qt::red);
    back.m_focusX = 3;
    QVERIFY(back.parse(e));
    QVERIFY(back == TLPaint());
    QCOMPARE(back.m_focusX, qint16(50));
    QVERIFY(!back.parse(QDomElement()));
}

void TestTLPaint::kindsAndAccessors()
{
    TLPaint p = hatch(12);
    int style = 0;
    TLColor fore = TLColor::defaultColor(), back = TLColor::defaultColor();
    p.getHatch(style, fore, back);
    QCOMPARE(style, 12);
    QCOMPARE(fore.m_themeIndex, qint16(4));
    QCOMPARE(back.m_color, QColor(Qt::white));

    p.convertToSolid();
    QCOMPARE(p.m_type, quint16(TLPaint::SolidFill));
    QCOMPARE(p.m_stops.size(), 1);
    QCOMPARE(p.m_hatchStyle, qint16(0));
    TLColor c = TLColor::defaultColor();
    p.getSolidColor(c);
    QCOMPARE(c, fore);

    TLPaint empty;
    empty.m_type = TLPaint::SolidFill;
    empty.convertToSolid();
    QCOMPARE(empty.getColorAt(0), TLColor::defaultColor());
    TLColor untouched = plain(Qt::green);
    TLPaint().getSolidColor(untouched);
    QCOMPARE(untouched.m_color, QColor(Qt::green));

    TLPaint::ColorStops got = twoStops();
    short direction = 0, index = 0;
    gradient(2, twoStops(), 30, 0).getGradient(got, direction, index);
    QCOMPARE(got.size(), 4); // appended, not replaced
    QCOMPARE(direction, short(30));
    QCOMPARE(index, short(2));
    hatch(7).getGradient(got, direction, index);
    QCOMPARE(index, short(7));

    TLColor colours[3] = { plain(Qt::red), plain(Qt::green), plain(Qt::blue) };
    float offsets[3] = { 0.0f, 0.5f, 1.0f };
    TLPaint built;
    built.setGradient(4, colours, offsets, 3, 0, 1);
    QCOMPARE(built.m_stops.size(), 3);
    QCOMPARE(built.m_stops.at(1).first, 0.5f);
    QCOMPARE(built.radialIndex(), 1);
}

void TestTLPaint::setGradientPresets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("wantDirection");
    QTest::addColumn<int>("focusX");
    QTest::addColumn<int>("focusY");
    QTest::addColumn<int>("hatchStyle");
    QTest::newRow("radial top left") << 3 << 45 << 4 << 0 << 0 << 0 << 0;
    QTest::newRow("linear keeps direction") << 2 << 45 << 4 << 45 << 50 << 50 << 0;
    QTest::newRow("hatch style from index") << 6 << 0 << 12 << 0 << 50 << 50 << 12;
    QTest::newRow("rectangle bottom right") << 4 << 0 << 0 << 0 << 100 << 100 << 0;
    QTest::newRow("rectangle custom index") << 4 << 0 << 7 << 0 << 50 << 50 << 0;
    QTest::newRow("type from low bits") << 0x10003 << 0 << 3 << 0 << 100 << 0 << 0;
}

void TestTLPaint::setGradientPresets()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(int, index);
    QFETCH(int, wantDirection);
    QFETCH(int, focusX);
    QFETCH(int, focusY);
    QFETCH(int, hatchStyle);
    TLPaint p = hatch(3);
    p.m_direction = 99;
    p.setGradient(static_cast<unsigned int>(type), twoStops(), short(direction), short(index));
    QCOMPARE(int(p.m_type), type & 0xFFFF);
    QCOMPARE(int(p.m_direction), wantDirection);
    QCOMPARE(int(p.m_focusX), focusX);
    QCOMPARE(int(p.m_focusY), focusY);
    QCOMPARE(int(p.m_hatchStyle), hatchStyle);
    QCOMPARE(p.m_stops, twoStops());

    TLPaint self = gradient(2, twoStops(), 0, 0);
    self.setGradient(2, self.m_stops, 0, 0); // own stops passed back in
    QCOMPARE(self.m_stops.size(), 2);
}

void TestTLPaint::stopEditing()
{
    TLPaint p = gradient(2, twoStops(), 0, 0);
    QVERIFY(!p.removeColorAt(0));
    QCOMPARE(p.m_stops.size(), 2);
    QVERIFY(p.insertColorAt(-1, plain(Qt::green), 0.2));
    QCOMPARE(p.m_stops.size(), 3);
    QCOMPARE(p.m_stops.first().first, 0.2f);
    QCOMPARE(p.m_stops.first().second.m_color, QColor(Qt::green));
    QVERIFY(p.insertColorAt(3, plain(Qt::yellow), 0.9));
    QCOMPARE(p.m_stops.size(), 4);
    QCOMPARE(p.m_stops.last().second.m_color, QColor(Qt::yellow));
    QVERIFY(p.insertColorAt(1, plain(Qt::cyan), 0.5));
    QCOMPARE(p.m_stops.at(1).second.m_color, QColor(Qt::cyan));
    QVERIFY(!p.removeColorAt(5));
    QVERIFY(!p.removeColorAt(-1));
    QVERIFY(p.removeColorAt(1));
    QCOMPARE(p.m_stops.size(), 4);
    QCOMPARE(p.getColorAt(9), TLColor::defaultColor());
    QCOMPARE(p.refColor(-1), QColor(255, 255, 255));
    QCOMPARE(p.refColor(0), QColor(Qt::green));

    TLPaint q;
    q.assignColors(p);
    QCOMPARE(q.m_stops, p.m_stops);
    QCOMPARE(q.m_type, quint16(0));
}

void TestTLPaint::singleColorAndRefColors()
{
    TLPaint p;
    p.setGradient(2, { { 0.0f, themed(2, 40, QColor(1, 2, 3)) }, { 1.0f, themed(2, -50, QColor(1, 2, 3)) } }, 0, 0);
    QVERIFY(p.isSingleColor());
    QVERIFY(!solid(Qt::red).isSingleColor());
    TLColor ref = TLColor::defaultColor();
    ref.setColor(QColor(200, 100, 0));
    ref.m_themeIndex = 6;
    p.setSingleRefColor(ref);
    for (const auto &stop : p.m_stops) {
        QCOMPARE(stop.second.refColor(), QColor(200, 100, 0));
        QCOMPARE(stop.second.m_themeIndex, qint16(6));
    }
    QCOMPARE(p.m_stops.at(0).second.m_tint, qint16(40)); // each keeps its tint
    QCOMPARE(p.m_stops.at(1).second.m_tint, qint16(150));
    QVERIFY(p.isSingleColor());

    p.clearThemeDep();
    QCOMPARE(p.m_stops.at(0).second.m_themeIndex, qint16(0));
    QCOMPARE(p.m_stops.at(0).second.m_tint, qint16(40));

    TLPaint grey = solid(QColor(128, 128, 128));
    grey.toGray();
    QCOMPARE(grey.m_stops.at(0).second.m_color, QColor(127, 127, 127));
    QCOMPARE(grey.m_stops.at(0).second.m_rgb, qint32(0x808080));

    TLPaint broken; // a hatch read from damaged data with no stops
    broken.m_type = TLPaint::HatchFill;
    broken.setSingleRefColor(ref);
    QVERIFY(broken.m_stops.isEmpty());
}

void TestTLPaint::masksAndAssign()
{
    const TLPaint source = hatch(5);
    TLPaint a = solid(Qt::red);
    a.assignFillFromMask(source, 0x1);
    QVERIFY(a == solid(Qt::red));
    a.assignFillFromMask(source, 0x10);
    QVERIFY(a == source);
    TLPaint b = solid(Qt::red);
    b.assignLineFillFromMask(source, 0x10);
    QVERIFY(b == solid(Qt::red));
    b.assignLineFillFromMask(source, 0x1);
    QVERIFY(b == source);
    TLPaint c(source);
    QVERIFY(c == source);
    c = c;
    QVERIFY(c == source);
    c.setNone();
    QVERIFY(c == TLPaint());
}

void TestTLPaint::updateRadOffsets()
{
    const TLColor a = plain(Qt::red), b = plain(Qt::blue);
    TLPaint p;
    p.setGradient(3, { { 0.0f, a }, { 1.0f, b } }, 0, 2);
    p.updateRadOffsets(3, 4); // f = 4 / 5.5
    const float inner = static_cast<float>(1.0 - 4.0 / 5.5);
    QCOMPARE(p.m_stops.size(), 3);
    QCOMPARE(p.m_stops.at(0).first, 1.0f);
    QCOMPARE(p.m_stops.at(1).first, inner);
    QCOMPARE(p.m_stops.at(2).first, 0.0f);
    QCOMPARE(p.m_stops.at(0).second, b);
    QCOMPARE(p.m_stops.at(1).second, b);
    QCOMPARE(p.m_stops.at(2).second, a);

    TLPaint linear = gradient(2, twoStops(), 0, 0);
    linear.updateRadOffsets(3, 4);
    QCOMPARE(linear.m_stops, twoStops());
    TLPaint empty;
    empty.m_type = TLPaint::RadialFill;
    empty.updateRadOffsets(1, 1);
    QVERIFY(empty.m_stops.isEmpty());
}

void TestTLPaint::equality_data()
{
    QTest::addColumn<TLPaint>("a");
    QTest::addColumn<TLPaint>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("sameInTheme");
    QTest::newRow("offset within float") << gradient(2, twoStops(0.3f), 0, 0) << gradient(2, twoStops(0.3000001f), 0, 0)
                                         << false << true;
    QTest::newRow("direction differs") << gradient(2, twoStops(), 10, 0) << gradient(2, twoStops(), 20, 0) << false
                                       << false;
    QTest::newRow("direction ignored for radial")
        << gradient(3, twoStops(), 10, 1) << gradient(3, twoStops(), 20, 1) << true << true;
    QTest::newRow("focus differs") << gradient(4, twoStops(), 0, 1) << gradient(4, twoStops(), 0, 3) << false << false;
    QTest::newRow("stop count differs") << gradient(
        2, twoStops(), 0, 0) << gradient(2, twoStops() + TLPaint::ColorStops { { 1.0f, plain(Qt::red) } }, 0, 0)
                                        << false << false;
    QTest::newRow("type differs") << gradient(2, twoStops(), 0, 0) << gradient(3, twoStops(), 0, 0) << false << false;
    QTest::newRow("plain colours differ") << solid(Qt::red) << solid(Qt::blue) << false << true;
    QTest::newRow("offset zero fuzzy") << gradient(2, twoStops(0.0f), 0, 0) << gradient(2, twoStops(1e-11f), 0, 0)
                                       << true << false;
    QTest::newRow("hatch style differs") << hatch(3) << hatch(4) << false << false;
    QTest::newRow("hatch equal") << hatch(3) << hatch(3) << true << true;
    QTest::newRow("none") << TLPaint() << TLPaint() << true << true;
}

void TestTLPaint::equality()
{
    QFETCH(TLPaint, a);
    QFETCH(TLPaint, b);
    QFETCH(bool, equal);
    QFETCH(bool, sameInTheme);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(a.isSameInTheme(b), sameInTheme);
    QCOMPARE(b.isSameInTheme(a), sameInTheme);
}

void TestTLPaint::shortStopListsCompareSafely()
{
    // Damaged input can leave a solid fill without its stop or a hatch with one:
    // comparing must neither read past the list nor call them equal to a full one.
    TLPaint emptySolid;
    emptySolid.m_type = TLPaint::SolidFill;
    const TLPaint fullSolid = solid(Qt::red);
    QVERIFY(emptySolid != fullSolid);
    QVERIFY(fullSolid != emptySolid);
    QVERIFY(!emptySolid.isSameInTheme(fullSolid));
    TLPaint otherEmpty;
    otherEmpty.m_type = TLPaint::SolidFill;
    QVERIFY(emptySolid == otherEmpty);

    TLPaint oneStopHatch = hatch(9);
    oneStopHatch.m_stops.removeLast();
    QVERIFY(oneStopHatch != hatch(9));
    QVERIFY(hatch(9) != oneStopHatch);
    QVERIFY(!hatch(9).isSameInTheme(oneStopHatch));
    TLPaint copy = oneStopHatch;
    QVERIFY(copy == oneStopHatch);
}

void TestTLPaint::convertHatchStyle_data()
{
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<int>("brush");
    QTest::newRow("horizontal") << QList<int> { 0, 25, 27, 29, 32, 36, 37 } << 9;
    QTest::newRow("vertical") << QList<int> { 1, 24, 26, 28, 33 } << 10;
    QTest::newRow("forward diagonal") << QList<int> { 2, 18, 20, 22, 30 } << 13;
    QTest::newRow("backward diagonal") << QList<int> { 3, 19, 21, 23, 31, 38 } << 12;
    QTest::newRow("cross") << QList<int> { 4, 39, 41, 43, 48, 50 } << 11;
    QTest::newRow("diagonal cross") << QList<int> { 5, 40, 45, 47, 49, 51, 52 } << 14;
    QTest::newRow("dense 7") << QList<int> { 6, 7 } << 8;
    QTest::newRow("dense 6") << QList<int> { 8, 34, 42, 44 } << 7;
    QTest::newRow("dense 5") << QList<int> { 9, 10, 11 } << 6;
    QTest::newRow("dense 4") << QList<int> { 12 } << 5;
    QTest::newRow("dense 3") << QList<int> { 13, 35 } << 4;
    QTest::newRow("dense 2") << QList<int> { 14, 15 } << 3;
    QTest::newRow("dense 1") << QList<int> { 16, 17, 46 } << 2;
    QTest::newRow("outside") << QList<int> { -1, 53, 1000 } << 1;
}

void TestTLPaint::convertHatchStyle()
{
    QFETCH(QList<int>, styles);
    QFETCH(int, brush);
    for (int s : styles)
        QCOMPARE(TLPaint::convertHatchStyle(s), brush);
}

void TestTLPaint::roundTrip_data()
{
    QTest::addColumn<TLPaint>("fill");
    QTest::newRow("solid") << solid(QColor(1, 2, 3, 4));
    QTest::newRow("hatch") << hatch(14);
    QTest::newRow("linear") << gradient(2, twoStops(0.25f, 0.75f), -30, 0);
    QTest::newRow("radial") << gradient(3, twoStops(), 0, 3);
    TLPaint custom = gradient(4, twoStops(), 0, 0);
    custom.m_focusX = 30;
    custom.m_focusY = 70;
    QTest::newRow("rectangle custom focus") << custom;
    QTest::newRow("three stops") << gradient(2, twoStops() + TLPaint::ColorStops { { 0.5f, plain(Qt::green) } }, 90, 0);
    QTest::newRow("none") << TLPaint();
}

void TestTLPaint::roundTrip()
{
    QFETCH(TLPaint, fill);
    QDomDocument doc;
    TLPaint fromXml = hatch(3);
    QVERIFY(fromXml.parse(saveToDoc(fill, doc)));
    QVERIFY(fromXml == fill);
    QCOMPARE(fromXml.radialIndex(), fill.radialIndex());

    for (auto precision : { QDataStream::SinglePrecision, QDataStream::DoublePrecision }) {
        const QByteArray bytes = streamed(fill, precision);
        QDataStream in(bytes);
        in.setFloatingPointPrecision(precision);
        TLPaint back = hatch(3);
        back.read(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(back == fill);
        QCOMPARE(back.m_direction, fill.m_direction);
        QCOMPARE(back.m_hatchStyle, fill.m_hatchStyle);
    }
}

void TestTLPaint::hatchXml()
{
    TLPaint p;
    p.setHatch(12, plain(Qt::red), plain(Qt::white));
    QDomDocument doc;
    const QDomElement e = saveToDoc(p, doc);
    QCOMPARE(e.tagName(), QStringLiteral("Fill"));
    QCOMPARE(e.attribute(QStringLiteral("Type")), QStringLiteral("Hatch"));
    QCOMPARE(e.attribute(QStringLiteral("Style")), QStringLiteral("12"));
    QCOMPARE(
        e.firstChildElement(QStringLiteral("ForeColor")).attribute(QStringLiteral("V")), QStringLiteral("#ffff0000"));
    QCOMPARE(
        e.firstChildElement(QStringLiteral("BackColor")).attribute(QStringLiteral("V")), QStringLiteral("#ffffffff"));
    TLPaint back;
    back.parse(e);
    QVERIFY(back == p);

    // a themed fore colour does not leak into a plain back colour
    QDomDocument doc2;
    TLPaint mixed;
    mixed.parse(fromXml(doc2,
        QStringLiteral("<Fill Type=\"Hatch\" Style=\"9\">"
                       "<ForeColor V=\"#ff102030\" ThemeColor=\"3\" Tint=\"40\" Ref=\"#000000\"/>"
                       "<BackColor V=\"#ff00ff00\"/></Fill>")));
    QCOMPARE(mixed.m_stops.size(), 2);
    QCOMPARE(mixed.m_stops.at(0).second.m_themeIndex, qint16(3));
    QCOMPARE(mixed.m_stops.at(1).second.m_themeIndex, qint16(0));
    QCOMPARE(mixed.m_stops.at(1).second.m_tint, qint16(0));
    QCOMPARE(mixed.m_stops.at(1).second.m_rgb, qint32(0x00ff00));
    QCOMPARE(mixed.m_stops.at(1).first, 1.0f);
}

void TestTLPaint::readingXml()
{
    QDomDocument doc;
    TLPaint p;
    p.parse(fromXml(doc,
        QStringLiteral("<Fill Type=\"Linear\" Direction=\"135\">"
                       "<Stop Offset=\"35\"><Color V=\"#ff0000ff\"/></Stop>"
                       "<Other><Color V=\"#ff00ff00\"/></Other>"
                       "<Stop/></Fill>")));
    QCOMPARE(p.m_type, quint16(TLPaint::LinearFill));
    QCOMPARE(p.m_direction, qint16(135));
    QCOMPARE(p.m_stops.size(), 3);
    QCOMPARE(p.m_stops.at(0).first, 0.35f);
    QCOMPARE(p.m_stops.at(1).first, 0.0f); // no offset
    QCOMPARE(p.m_stops.at(1).second.m_color, QColor(0, 255, 0));
    QCOMPARE(p.m_stops.at(2).second, TLColor::defaultColor()); // no colour child

    TLPaint wins;
    wins.parse(
        fromXml(doc, QStringLiteral("<Fill GradientType=\"Radial\" Type=\"Solid\" FocusX=\"0\" FocusY=\"100\"/>")));
    QCOMPARE(wins.m_type, quint16(TLPaint::RadialFill));
    QCOMPARE(wins.radialIndex(), 1);

    TLPaint lower = solid(Qt::red);
    QVERIFY(lower.parse(fromXml(doc, QStringLiteral("<Fill Type=\"solid\"><Color V=\"#ffff0000\"/></Fill>"))));
    QVERIFY(lower == TLPaint());

    TLPaint unknown;
    unknown.parse(fromXml(doc, QStringLiteral("<Fill Type=\"Color\"/>"))); // a registered name, not a fill type
    QCOMPARE(unknown.m_type, quint16(0));

    TLPaint solidNoColour;
    solidNoColour.parse(fromXml(doc, QStringLiteral("<Fill Type=\"Solid\"/>")));
    QCOMPARE(solidNoColour.m_stops.size(), 1);
    QCOMPARE(solidNoColour.m_stops.at(0).second, TLColor::defaultColor());
}

void TestTLPaint::offsetsInFloat()
{
    TLPaint p = gradient(2, twoStops(0.355f, 1.0f), 0, 0);
    QDomDocument doc;
    const QDomElement e = saveToDoc(p, doc);
    const QDomElement first = e.firstChildElement(QStringLiteral("Stop"));
    QCOMPARE(first.attribute(QStringLiteral("Offset")), QStringLiteral("36"));
    QCOMPARE(first.nextSiblingElement().attribute(QStringLiteral("Offset")), QStringLiteral("100"));
    QCOMPARE(e.attribute(QStringLiteral("Direction")), QStringLiteral("0"));
}

void TestTLPaint::malformedStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const auto header = [](qint32 count) {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out << qint16(2) << qint16(45) << qint16(0) << qint16(50) << qint16(50) << count;
        return b;
    };
    QTest::newRow("huge count") << header(0x7fffffff) << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative count") << header(-1) << int(QDataStream::ReadCorruptData);
    QTest::newRow("count beyond bytes") << header(1000) + QByteArray(100, '\0') << int(QDataStream::ReadCorruptData);
    QByteArray shortList = streamed(gradient(2, twoStops(), 45, 0), QDataStream::DoublePrecision);
    shortList.chop(10); // the last stop is cut off
    QTest::newRow("short stop list") << shortList << int(QDataStream::ReadPastEnd);
    QTest::newRow("truncated header") << header(2).left(5) << int(QDataStream::ReadPastEnd);
}

void TestTLPaint::malformedStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QDataStream in(bytes);
    TLPaint p = hatch(4);
    p.read(in);
    QCOMPARE(int(in.status()), status);
    // a damaged fill reads as no fill
    QVERIFY(p == TLPaint());
    QVERIFY(p.m_stops.isEmpty());
    QCOMPARE(p.m_direction, qint16(0));
}

namespace {
// A pipe-like device: its size is unknown, so counts cannot be checked against it.
class SequentialBuffer : public QIODevice
{
public:
    explicit SequentialBuffer(const QByteArray *bytes)
        : m_bytes(*bytes)
    {
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_bytes.size() - m_offset);
        memcpy(data, m_bytes.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};
} // namespace

void TestTLPaint::sequentialStream()
{
    QByteArray good = streamed(gradient(4, twoStops(), 0, 1), QDataStream::DoublePrecision);
    SequentialBuffer buffer(&good);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    TLPaint p;
    p.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(p == gradient(4, twoStops(), 0, 1));

    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << qint16(2) << qint16(0) << qint16(0) << qint16(50) << qint16(50) << qint32(50000000);
    }
    SequentialBuffer hugeBuffer(&huge);
    hugeBuffer.open(QIODevice::ReadOnly);
    QDataStream hugeIn(&hugeBuffer);
    p.read(hugeIn);
    QCOMPARE(hugeIn.status(), QDataStream::ReadCorruptData);
    QVERIFY(p == TLPaint());
}

void TestTLPaint::streamWithoutDevice()
{
    QDataStream in;
    TLPaint p = hatch(4);
    p.read(in);
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(p == TLPaint());
}

QTEST_GUILESS_MAIN(TestTLPaint)
#include "tst_tlpaint.moc"
