#include "format/tllineformat.h"

#include <QtTest>

#include <cmath>

namespace {

QImage blank(int w = 200, int h = 200)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

bool inked(const QImage &img, int x, int y) { return qAlpha(img.pixel(x, y)) > 0; }

// A one-pixel stroke may fall on either row next to its exact position.
bool inkedNear(const QImage &img, int x, int y)
{
    return inked(img, x, y - 1) || inked(img, x, y) || inked(img, x, y + 1);
}

TLLineFormat lineWith(int headKind, int tailKind, double size, float width = 1.0f)
{
    TLLineFormat f;
    f.m_width = width;
    f.m_head.set(headKind, size);
    f.m_tail.set(tailKind, size);
    return f;
}

QImage drawn(const TLLineFormat &f, TLPath path, double scale = 1.0)
{
    QImage img = blank();
    QPainter p(&img);
    f.drawPath(path, p, QRectF(0, 0, 200, 200), scale, scale, nullptr, false);
    return img;
}

TLPath straight(QPointF a, QPointF b)
{
    TLPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

// The number of inked pixels in one column between two rows.
int inkInColumn(const QImage &img, int x, int top, int bottom)
{
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        n += inked(img, x, y) ? 1 : 0;
    return n;
}

TLColor plain(const QColor &c)
{
    TLColor t = TLColor::defaultColor();
    t.setColor(c);
    return t;
}

QDomElement saved(const TLLineFormat &f, QDomDocument &doc)
{
    QDomElement root = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(root);
    f.saveTo(root);
    return root.firstChildElement(QStringLiteral("LineFormat"));
}

} // namespace

class TestTLLineFormat : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void tailHeadAtEnd_data();
    void tailHeadAtEnd();
    void startHeadPointsAway();
    void wideLineCutBackUnderHead();
    void curvedEndFollowsCurve();
    void recordedTipIsUsed();
    void headsOnOpenSubpathsOnly();
    void endAfterClosedSubpath();
    void tooShortForHeads();
    void penWidths();
    void noFillDrawsNothing();
    void dashedLineHasSolidHead();
    void penWithoutHead();
    void addHeadPath();
    void overallWidth();
    void equality();
    void assignFromMask_data();
    void assignFromMask();
    void xmlRoundTrip();
    void xmlForms();
    void xmlLenientReading();
    void streamRoundTrip();
    void damagedStream();
};

void TestTLLineFormat::defaults()
{
    const TLLineFormat f;
    QCOMPARE(f.m_fill.m_type, quint16(TLPaint::SolidFill));
    QCOMPARE(f.m_fill.getColorAt(0).m_color, QColor(0, 0, 0));
    QCOMPARE(f.m_fill.getColorAt(0).m_themeIndex, qint16(0));
    QCOMPARE(f.m_width, 1.0f);
    QCOMPARE(f.m_cap, 0);
    QCOMPARE(f.m_dash.m_kind, 1u);
    QCOMPARE(f.m_head.m_kind, qint16(0));
    QCOMPARE(f.m_tail.m_size, 2.5);
}

// A solid triangle (kind 2, size 4: d 4, e 5) at the end of a line, aimed along it: inside the
// head just behind the tip, nothing past the tip, nothing where a head aimed elsewhere lies.
void TestTLLineFormat::tailHeadAtEnd_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("beyond");
    QTest::addColumn<QPoint>("aside");
    QTest::newRow("rightward") << QPointF(20, 50) << QPointF(180, 50) << QPoint(177, 52) << QPoint(184, 50)
                               << QPoint(177, 45);
    QTest::newRow("downward") << QPointF(100, 20) << QPointF(100, 180) << QPoint(102, 177) << QPoint(100, 184)
                              << QPoint(96, 181);
    QTest::newRow("leftward") << QPointF(180, 50) << QPointF(20, 50) << QPoint(23, 48) << QPoint(16, 50)
                              << QPoint(23, 56);
    QTest::newRow("up and left") << QPointF(150, 150) << QPointF(50, 50) << QPoint(53, 53) << QPoint(47, 47)
                                 << QPoint(46, 52);
}

void TestTLLineFormat::tailHeadAtEnd()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, beyond);
    QFETCH(QPoint, aside);
    const QImage img = drawn(lineWith(0, 2, 4), straight(from, to));
    QVERIFY(inked(img, inside.x(), inside.y()));
    QVERIFY(!inked(img, beyond.x(), beyond.y()));
    QVERIFY(!inked(img, aside.x(), aside.y()));
    // no head at the start
    const QPointF back = from - (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 3;
    QVERIFY(!inked(img, qRound(back.x()), qRound(back.y())));
}

void TestTLLineFormat::startHeadPointsAway()
{
    // the tip on the start point, the head's body over the line
    const QImage img = drawn(lineWith(2, 0, 4), straight(QPointF(20, 50), QPointF(180, 50)));
    QVERIFY(inked(img, 23, 52));
    QVERIFY(!inked(img, 17, 50)); // past its tip
    QVERIFY(!inked(img, 17, 52)); // where a head pointing into the line would be
    QVERIFY(!inked(img, 178, 52)); // the end has none
}

void TestTLLineFormat::wideLineCutBackUnderHead()
{
    // width 9, kind 2 size 1: d 3, e 4, so the head's back is 8 high and 4 long
    const QImage img = drawn(lineWith(0, 2, 1, 9), straight(QPointF(20, 50), QPointF(180, 50)));
    QVERIFY(inked(img, 178, 50)); // the head
    QVERIFY(!inked(img, 181, 50)); // the tip is the end point
    QVERIFY(inked(img, 170, 46)); // the wide line before the head
    // near the tip the line would be wider than the head: it stops where the head begins
    QVERIFY(!inked(img, 178, 46));
    QVERIFY(!inked(img, 178, 54));
}

void TestTLLineFormat::curvedEndFollowsCurve()
{
    // arrives at (180, 120) heading straight down; the chord would point down and to the right
    TLPath path;
    path.moveTo(QPointF(20, 20));
    path.cubicTo(QPointF(120, 20), QPointF(180, 40), QPointF(180, 120));
    const QImage img = drawn(lineWith(0, 2, 4), path);
    QVERIFY(inked(img, 182, 117));
    QVERIFY(inked(img, 178, 117));
    QVERIFY(!inked(img, 180, 124));
    QVERIFY(!inked(img, 176, 119)); // inside a head aimed along the chord
}

void TestTLLineFormat::recordedTipIsUsed()
{
    // a caller that cut the line back keeps the true end in the end element's tip
    TLPath path = straight(QPointF(20, 50), QPointF(150, 50));
    path.setElementTip(1, 170, 50);
    const QImage img = drawn(lineWith(0, 2, 4), path);
    QVERIFY(inked(img, 167, 52));
    QVERIFY(!inked(img, 173, 50));
    QVERIFY(!inked(img, 148, 53)); // nothing at the cut end
}

void TestTLLineFormat::headsOnOpenSubpathsOnly()
{
    TLPath path = straight(QPointF(30, 40), QPointF(170, 40));
    TLPath second = straight(QPointF(30, 90), QPointF(170, 90));
    path.addPath(second, false);
    TLPath box;
    box.addRect(QRectF(40, 130, 120, 40));
    path.addPath(box, false);
    // kind 3 on a thin line: an open arrow on the start point, pointing away
    const QImage img = drawn(lineWith(3, 0, 4), path);
    // the barbs run from the start point back over the line to (38, y - 4) and (38, y + 4)
    for (int y : { 40, 90 }) {
        QVERIFY(inkedNear(img, 34, y - 2));
        QVERIFY(inkedNear(img, 34, y + 2));
        QVERIFY(!inked(img, 26, y - 2)); // nothing before the start
    }
    const QImage plainBox = drawn(lineWith(0, 0, 4), box);
    const QImage headedBox = drawn(lineWith(3, 3, 4), box);
    QCOMPARE(headedBox, plainBox);
}

void TestTLLineFormat::endAfterClosedSubpath()
{
    // the end head of an open line that follows a closed box is aimed along that line
    TLPath path;
    path.addRect(QRectF(20, 20, 60, 40));
    TLPath line = straight(QPointF(150, 20), QPointF(150, 170));
    path.addPath(line, false);
    const QImage img = drawn(lineWith(0, 2, 4), path);
    QVERIFY(inked(img, 152, 167));
    QVERIFY(inked(img, 148, 167));
    QVERIFY(!inked(img, 150, 174));
    QVERIFY(!inked(img, 146, 171)); // inside a head aimed across
}

void TestTLLineFormat::tooShortForHeads()
{
    // the shape path drops a point within 1 of the last: a lone move has no direction and no head
    QImage img = blank();
    QPainter p(&img);
    lineWith(2, 2, 4, 3).drawLine(p, QPointF(50, 50), QPointF(50.5, 50.5), QRectF(), 1, nullptr);
    p.end();
    QCOMPARE(img, blank());
    TLPath moves;
    moves.moveTo(QPointF(10, 10));
    moves.moveTo(QPointF(40, 40));
    QCOMPARE(drawn(lineWith(2, 2, 4), moves), blank());
}

void TestTLLineFormat::penWidths()
{
    // width 1.5: the line's pen rounds to 2 pixels, a stroked head's pen truncates to 1
    TLLineFormat f = lineWith(0, 23, 4, 1.5f);
    const QImage img = drawn(f, straight(QPointF(20, 100), QPointF(180, 100)));
    QCOMPARE(inkInColumn(img, 100, 90, 110), 2);
    // kind 23 is a bar across the line at 4 pixels behind the end point (d = 4 x sqrt 1.5)
    int barColumns = 0;
    for (int x = 165; x < 185; ++x)
        barColumns += inked(img, x, 95) ? 1 : 0;
    QCOMPARE(barColumns, 1);
    const QImage wide = drawn(lineWith(0, 0, 0, 3), straight(QPointF(20, 100), QPointF(180, 100)), 2);
    QCOMPARE(inkInColumn(wide, 100, 80, 120), 6);
}

void TestTLLineFormat::noFillDrawsNothing()
{
    TLLineFormat f = lineWith(2, 2, 4, 3);
    f.m_fill.setNone();
    QCOMPARE(drawn(f, straight(QPointF(20, 50), QPointF(180, 50))), blank());
    QImage img = blank();
    QPainter p(&img);
    f.drawLine(p, QPointF(10, 10), QPointF(100, 100), QRectF(), 1, nullptr);
    f.drawRect(QRectF(10, 10, 50, 50), p, 1, nullptr);
    p.end();
    QCOMPARE(img, blank());
}

void TestTLLineFormat::dashedLineHasSolidHead()
{
    TLLineFormat f = lineWith(0, 3, 4, 2);
    f.m_dash.m_kind = 10; // 2.5 on, 2.5 off, in pen widths: 5 pixels each
    f.m_fill.setSolidColor(plain(Qt::blue));
    QImage img = blank();
    QPainter p(&img);
    p.setBrush(Qt::red); // a painter's brush must not fill the line
    f.drawLine(p, QPointF(20, 50), QPointF(180, 50), QRectF(), 1, nullptr);
    f.drawRect(QRectF(40, 100, 100, 60), p, 1, nullptr);
    p.end();
    QCOMPARE(QColor(img.pixel(22, 50)), QColor(Qt::blue));
    QVERIFY(!inked(img, 27, 50)); // the first gap
    // the open head's barbs (d = 4 x sqrt 2: 11.3 pixels back) are drawn whole, not dashed
    for (int i = 1; i <= 5; ++i) {
        QVERIFY2(inkedNear(img, 180 - 2 * i, 50 - i), qPrintable(QString::number(i)));
        QVERIFY2(inkedNear(img, 180 - 2 * i, 50 + i), qPrintable(QString::number(i)));
    }
    QVERIFY(!inked(img, 90, 130));
}

void TestTLLineFormat::penWithoutHead()
{
    TLLineFormat f = lineWith(2, 2, 4, 2.5f);
    f.m_dash.m_kind = 3;
    f.m_cap = 0x20;
    f.m_fill.setSolidColor(plain(QColor(10, 20, 30)));
    QPen pen;
    f.getPenNoHead(pen, QRectF(0, 0, 10, 10), nullptr);
    QCOMPARE(pen.style(), Qt::CustomDashLine);
    QCOMPARE(pen.dashPattern(), QVector<qreal>({ 2, 5 }));
    QCOMPARE(pen.color(), QColor(10, 20, 30));
    QCOMPARE(pen.widthF(), 2.5);
    QCOMPARE(pen.capStyle(), Qt::RoundCap);
    QCOMPARE(pen.joinStyle(), Qt::RoundJoin);

    f.m_fill.setNone();
    QPen none(Qt::red, 3);
    f.getPenNoHead(none, QRectF(), nullptr);
    QCOMPARE(none.style(), Qt::NoPen);
    QCOMPARE(none.widthF(), 3.0);

    TLLineFormat gradient;
    gradient.m_fill.setGradient(2, { { 0.0f, plain(Qt::red) }, { 1.0f, plain(Qt::blue) } }, 0, 0);
    QPen g;
    gradient.getPenNoHead(g, QRectF(0, 0, 100, 10), nullptr);
    QCOMPARE(g.brush().style(), Qt::LinearGradientPattern);
}

void TestTLLineFormat::addHeadPath()
{
    TLPath path = straight(QPointF(0, 0), QPointF(100, 0));
    TLPath closed;
    closed.addRect(QRectF(0, 50, 20, 20));
    path.addPath(closed, false);
    const int before = path.elementCount();
    TLLineFormat f = lineWith(0, 2, 2.5); // d 2.5, e 3.5
    f.addHeadPath(path, 1);
    QVERIFY(path.elementCount() > before);
    for (int i = 0; i < before; ++i)
        QCOMPARE(path.elementAt(i).type, i < 2 ? (i == 0 ? 0 : 1) : path.elementAt(i).type);
    // the head is a subpath of its own, its tip on the end point, its back behind it
    QCOMPARE(path.elementAt(before).type, int(TLPath::MoveToElement));
    QRectF box;
    for (int i = before; i < path.elementCount(); ++i)
        box |= QRectF(path.elementAt(i).x, path.elementAt(i).y, 0, 0).normalized().adjusted(0, 0, 1e-9, 1e-9);
    QVERIFY(std::fabs(box.right() - 100) < 1e-6);
    QVERIFY(std::fabs(box.left() - 96.5) < 1e-6);
    QVERIFY(std::fabs(box.top() + 3.5) < 1e-6);

    TLPath untouched = straight(QPointF(0, 0), QPointF(100, 0));
    lineWith(0, 0, 3).addHeadPath(untouched, 1);
    QCOMPARE(untouched.elementCount(), 2);
}

void TestTLLineFormat::overallWidth()
{
    QCOMPARE(TLLineFormat().lineFormatWidth(), 1.0);
    QCOMPARE(lineWith(0, 2, 2.5).lineFormatWidth(), 5.5);
    // the larger of the two heads counts
    TLLineFormat f = lineWith(16, 2, 2.5);
    f.m_head.m_size = 20; // 0.75 x 20 = 15 against 4.5
    QCOMPARE(f.lineFormatWidth(), 16.0);
}

void TestTLLineFormat::equality()
{
    TLLineFormat a, b;
    QVERIFY(a == b);
    b.m_width = 1.000001f;
    QVERIFY(a == b); // fuzzy width
    b.m_width = 1.01f;
    QVERIFY(a != b);
    b = a;
    b.m_tail.m_size = 2.5000001;
    QVERIFY(a != b); // head sizes compare exactly
    b = a;
    TLColor themed = plain(QColor(0, 0, 0));
    themed.m_themeIndex = 2;
    b.m_fill.setSolidColor(themed);
    QVERIFY(a != b);
    QCOMPARE(a.isSameInTheme(b), a.m_fill.isSameInTheme(b.m_fill));
}

void TestTLLineFormat::assignFromMask_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("cap");
    QTest::addColumn<bool>("rounding");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<bool>("heads");
    QTest::newRow("everything") << 0u << true << true << true << true << true;
    QTest::newRow("0x80 keeps heads") << 0x80u << true << true << true << true << false;
    QTest::newRow("0x10000 keeps heads") << 0x10000u << true << true << true << true << false;
    QTest::newRow("0x20 keeps width") << 0x20u << false << true << true << true << true;
    QTest::newRow("0x1000 keeps width") << 0x1000u << false << true << true << true << true;
    QTest::newRow("0x100 keeps cap") << 0x100u << true << false << true << true << true;
    QTest::newRow("0x200 keeps rounding") << 0x200u << true << true << false << true << true;
    QTest::newRow("0x40 keeps dash") << 0x40u << true << true << true << false << true;
    QTest::newRow("0x20000 keeps dash") << 0x20000u << true << true << true << false << true;
}

void TestTLLineFormat::assignFromMask()
{
    QFETCH(uint, mask);
    QFETCH(bool, width);
    QFETCH(bool, cap);
    QFETCH(bool, rounding);
    QFETCH(bool, dash);
    QFETCH(bool, heads);
    TLLineFormat other = lineWith(4, 7, 6, 3);
    other.m_cap = 0x10;
    other.m_rounding = 2;
    other.m_dash.m_kind = 9;
    other.m_fill.setSolidColor(plain(Qt::green));
    TLLineFormat f;
    f.assignLineFromMask(other, mask);
    QCOMPARE(f.m_width == other.m_width, width);
    QCOMPARE(f.m_cap == other.m_cap, cap);
    QCOMPARE(f.m_rounding == other.m_rounding, rounding);
    QCOMPARE(f.m_dash == other.m_dash, dash);
    QCOMPARE(f.m_head == other.m_head && f.m_tail == other.m_tail, heads);
    QCOMPARE(f.m_fill, TLLineFormat().m_fill); // never copied here
}

void TestTLLineFormat::xmlRoundTrip()
{
    TLLineFormat f = lineWith(5, 33, 6, 2.75f);
    f.m_tail.m_size = 0.25;
    f.m_cap = 0x20;
    f.m_rounding = 1.5f;
    f.m_dash.m_kind = 23;
    f.m_fill.setSolidColor(plain(QColor(1, 2, 3)));
    QDomDocument doc;
    const QDomElement e = saved(f, doc);
    TLLineFormat back = lineWith(0, 0, 1);
    QVERIFY(back.parse(e));
    QVERIFY(back == f);

    TLLineFormat gradient;
    gradient.m_fill.setGradient(2, { { 0.0f, plain(Qt::red) }, { 1.0f, plain(Qt::blue) } }, 45, 0);
    gradient.m_width = 0.3f;
    QDomDocument doc2;
    TLLineFormat back2;
    QVERIFY(back2.parse(saved(gradient, doc2)));
    QVERIFY(back2 == gradient);

    // checked by an outside reader as well: well-formed XML
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    QProcess lint;
    lint.start(xmllint, { QStringLiteral("--noout"), QStringLiteral("-") });
    lint.write(doc.toByteArray());
    lint.closeWriteChannel();
    QVERIFY(lint.waitForFinished(10000));
    QCOMPARE(lint.exitCode(), 0);
}

void TestTLLineFormat::xmlForms()
{
    QDomDocument doc;
    QDomElement e = saved(TLLineFormat(), doc);
    QStringList children;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children << c.tagName();
    QCOMPARE(children, QStringList({ "LineWeight", "LineFill" }));
    QCOMPARE(e.firstChildElement("LineWeight").attribute("V"), QStringLiteral("1"));

    TLLineFormat full = lineWith(3, 2, 4.5, 2);
    full.m_cap = 0x10;
    full.m_rounding = 2;
    full.m_dash.m_kind = 4;
    QDomDocument doc2;
    e = saved(full, doc2);
    children.clear();
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children << c.tagName();
    QCOMPARE(children,
        QStringList({ "LineWeight", "LineCap", "Rounding", "LinePattern", "BeginArrow", "EndArrow", "LineFill" }));
    QCOMPARE(e.firstChildElement("LineCap").attribute("V"), QStringLiteral("Square"));
    QCOMPARE(e.firstChildElement("LinePattern").attribute("ID"), QStringLiteral("4"));
    QCOMPARE(e.firstChildElement("BeginArrow").attribute("ID"), QStringLiteral("3"));
    QCOMPARE(e.firstChildElement("BeginArrow").attribute("Size").toDouble(), 4.5);

    TLLineFormat none;
    none.m_fill.setNone();
    QDomDocument doc3;
    e = saved(none, doc3);
    QVERIFY(e.firstChild().isNull());
    QVERIFY(e.attributes().isEmpty());
}

void TestTLLineFormat::xmlLenientReading()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<LineFormat><LineCap V=\"round\"/><BeginArrow ID=\"-3\" Size=\"-1\"/>"
                                          "<EndArrow ID=\"7\"/><LinePattern ID=\"x\"/></LineFormat>")));
    TLLineFormat f = lineWith(6, 6, 3, 2);
    f.m_cap = 0x10;
    QVERIFY(f.parse(doc.documentElement()));
    QCOMPARE(f.m_cap, 0x10); // lower case is no cap name
    QCOMPARE(f.m_head.m_kind, qint16(0));
    QCOMPARE(f.m_head.m_size, 3.0); // a negative size keeps the size
    QCOMPARE(f.m_tail.m_kind, qint16(7));
    QCOMPARE(f.m_tail.m_size, 0.0); // an absent size reads as 0
    QCOMPARE(f.m_dash.m_kind, 0u);
    QCOMPARE(f.m_width, 2.0f); // no weight: kept
    QCOMPARE(f.m_fill.m_type, quint16(TLPaint::NoFill)); // no fill child: none

    // a kind a 16-bit field cannot hold names no head instead of a wrapped one
    QVERIFY(doc.setContent(QStringLiteral("<LineFormat><BeginArrow ID=\"65537\" Size=\"inf\"/></LineFormat>")));
    QVERIFY(f.parse(doc.documentElement()));
    QCOMPARE(f.m_head.m_kind, qint16(0));
    QCOMPARE(f.m_head.m_size, 3.0);

    QVERIFY(!f.parse(QDomElement()));
}

void TestTLLineFormat::streamRoundTrip()
{
    const QVector<TLLineFormat> formats = { TLLineFormat(), lineWith(12, 47, 9, 4.25f) };
    for (TLLineFormat f : formats) {
        f.m_dash.m_kind = 11;
        f.m_cap = 0x10;
        f.m_rounding = 0.5f;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            f.write(out);
            QCOMPARE(out.status(), QDataStream::Ok);
        }
        QDataStream in(bytes);
        TLLineFormat back = lineWith(1, 1, 1, 7);
        back.read(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QVERIFY(back == f);
    }
}

void TestTLLineFormat::damagedStream()
{
    TLLineFormat f = lineWith(2, 3, 4, 5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        f.write(out);
    }
    bytes.chop(5);
    QDataStream in(bytes);
    TLLineFormat back = lineWith(9, 9, 9, 9);
    back.read(in);
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(back == TLLineFormat()); // defaults, not half a format
}

QTEST_MAIN(TestTLLineFormat)
#include "tst_tllineformat.moc"
