/*
 * Paints icons, theme previews, a banner, cards and spinner frames with QPainter. drawPicture
 * takes the first folder and the base name from a path, and these choose between the whole-picture
 * painters and drawIcon, which works on a 32 by 32 grid that drawPicture scales to the wanted
 * pixels. drawIcon is a chain of name tests whose branches combine small shape helpers such as
 * page, bar and arrow. The helpers share no state but the painter, and many leave their pen and
 * brush set, so a branch sets its own before it draws directly. spinnerPalette and spinnerFrames
 * work apart from that path and share one colour ramp.
 */
#include "glyphs.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Shared by icons, banner, cards and spinner alike: changing kBlue also shifts the banner and card
// gradients and the spinner palette.
const QColor kBlue(0x2b, 0x57, 0x9a);
const QColor kBar(0x4a, 0x90, 0xd9);
const QColor kLight(0xdc, 0xe9, 0xf7);
const QColor kGreen(0x2e, 0x8b, 0x3e);
const QColor kRed(0xd1, 0x34, 0x38);
const QColor kOrange(0xe8, 0x91, 0x2d);
const QColor kGrey(0x6b, 0x6b, 0x6b);
const QColor kDark(0x40, 0x40, 0x40);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kGold(0xf2, 0xb7, 0x05);

// Round caps reach half the pen width past both end points, so a line of width 2 from x 5 to x 10
// covers 4 to 11. Coordinates near the edge of the grid have to leave room for that.
QPen pen(const QColor &c, qreal w = 2.0) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Cuts the top right corner by 30 percent of the width and then draws the two inner edges of the
// fold with the same pen. A page at (5, 2) that is 20 wide has a fold of 6, so the cut runs from
// (19, 2) to (25, 8). The pen and brush stay set to stroke and fill.
void page(QPainter &p, const QRectF &r, const QColor &fill = kPaper, const QColor &stroke = kGrey)
{
    const qreal fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(stroke, 1.4));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Splits the height into n equal slots and centres one line in each: top 10, height 12 and n 3
// give lines at y 12, 16 and 20. The last line is 30 percent shorter, like the end of a paragraph,
// which also holds for a single line. Lines with an odd index start further right by indent.
void textLines(QPainter &p, const QRectF &r, int n, const QColor &c = kGrey, qreal indent = 0)
{
    p.setPen(pen(c, 1.6));
    const qreal step = r.height() / n;
    for (int i = 0; i < n; ++i) {
        const qreal y = r.top() + step * (i + 0.5);
        const qreal x0 = r.left() + (i % 2 ? indent : 0);
        p.drawLine(QPointF(x0, y), QPointF(r.right() - (i == n - 1 ? r.width() * 0.3 : 0), y));
    }
}

// Draws a shaft and a filled triangular head whose point lies exactly on to. The head is 2.2 pen
// widths long but at least 5, so widths up to about 2.27 share the same head. When the points are
// closer together than that, the head reaches back past from: a distance of 4 with width 1.6 puts
// its base 1 unit behind the start.
void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &c, qreal w = 3.0)
{
    const QLineF line(from, to);
    const qreal head = qMax<qreal>(5.0, w * 2.2);
    const qreal angle = qDegreesToRadians(line.angle());
    // QLineF measures angles counter-clockwise while y grows downwards, hence the minus for x and
    // the plus for y. The shaft ends at this base point, because its round cap would stick out
    // beyond the sharp tip if it ran on to it.
    const QPointF back(to.x() - head * qCos(angle), to.y() + head * qSin(angle));
    p.setPen(pen(c, w));
    p.drawLine(from, back);
    QPainterPath tip;
    // At right angles to the shaft: the direction on screen is (cos, -sin), and its product with
    // (sin, cos) is zero. The head becomes 1.4 times as wide as it is long.
    const QPointF normal(head * 0.7 * qSin(angle), head * 0.7 * qCos(angle));
    tip.moveTo(to);
    tip.lineTo(back + normal);
    tip.lineTo(back - normal);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(tip);
}

// Draws a white-rimmed disc with a white sign whose size follows r: a radius of 7 gives strokes
// 2.66 wide that reach 3.85 from the centre. A plus is the minus stroke with an upright one added.
// A sign other than plus, minus or x leaves the disc plain.
void badge(QPainter &p, const QPointF &c, qreal r, const QColor &fill, QChar sign)
{
    p.setPen(pen(Qt::white, 1.2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    p.setPen(pen(Qt::white, r * 0.38));
    const qreal a = r * 0.55;
    if (sign == QLatin1Char('+') || sign == QLatin1Char('-'))
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
    if (sign == QLatin1Char('+'))
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    if (sign == QLatin1Char('x')) {
        p.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
        p.drawLine(QPointF(c.x() + a, c.y() - a), QPointF(c.x() - a, c.y() + a));
    }
}

// Here a is half the side of the square that the strokes cross, so 9 around (16, 16) runs from 7
// to 25 before the round caps.
void cross(QPainter &p, const QPointF &c, qreal a, const QColor &color, qreal w = 3)
{
    p.setPen(pen(color, w));
    p.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
    p.drawLine(QPointF(c.x() + a, c.y() - a), QPointF(c.x() - a, c.y() + a));
}

void bar(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c.darker(130), 1));
    p.setBrush(c);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Gives each bar a third of the height and fills the middle 70 percent of it, which leaves gaps
// between the rows. The bars step to the right and overlap in time: for a left edge of 5 and a
// width of 24 they cover x 5 to 17, 12.2 to 23 and 18.2 to 29, so the last one ends on the right
// edge.
void ganttBars(
    QPainter &p, const QRectF &r, const QColor &a = kBar, const QColor &b = kGreen, const QColor &c = kOrange)
{
    const qreal h = r.height() / 3;
    bar(p, QRectF(r.left(), r.top() + h * 0.15, r.width() * 0.5, h * 0.7), a);
    bar(p, QRectF(r.left() + r.width() * 0.3, r.top() + h * 1.15, r.width() * 0.45, h * 0.7), b);
    bar(p, QRectF(r.left() + r.width() * 0.55, r.top() + h * 2.15, r.width() * 0.45, h * 0.7), c);
}

// The link is drawn around the origin after moving there and then turning, so it spins in place
// instead of swinging around the corner of the grid. Save and restore give the caller back its
// transform, pen and brush.
void chainLink(QPainter &p, const QPointF &c, qreal angle, const QColor &color)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(pen(color, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-7, -4, 14, 8), 4, 4);
    p.restore();
}

// Uses fixed grid coordinates. At -45 degrees the links run from bottom left to top right. In the
// whole chain the centres lie about 12.7 apart along that line, less than the link length of 14,
// so the links overlap. In the broken one they lie about 21 apart, and the red strokes fill the
// gap.
void chain(QPainter &p, bool broken)
{
    if (!broken) {
        chainLink(p, QPointF(11, 20), -45, kGrey);
        chainLink(p, QPointF(21, 12), -45, kBlue);
        return;
    }
    chainLink(p, QPointF(8, 23), -45, kGrey);
    chainLink(p, QPointF(24, 9), -45, kBlue);
    p.setPen(pen(kRed, 2.2));
    p.drawLine(QPointF(13, 12), QPointF(16, 15));
    p.drawLine(QPointF(16, 17), QPointF(20, 19));
    p.drawLine(QPointF(12, 16), QPointF(13, 20));
}

// The point c lies between head and body, and s scales both: the figure reaches from 0.73 s above
// c to 0.6 s below it. With s 16 at y 17 that is about 5.3 to 26.6, which fits the grid.
void person(QPainter &p, const QPointF &c, qreal s, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.45), s * 0.28, s * 0.28);
    QPainterPath body;
    body.moveTo(c.x() - s * 0.5, c.y() + s * 0.6);
    // Both control points have the same height, so the shoulders are symmetrical. The curve peaks
    // at a quarter of 0.6 s minus three quarters of 0.05 s, which is about 0.11 s below c. The
    // head ends 0.17 s above c, so a gap stays between the two.
    body.cubicTo(
        c.x() - s * 0.5, c.y() - s * 0.05, c.x() + s * 0.5, c.y() - s * 0.05, c.x() + s * 0.5, c.y() + s * 0.6);
    body.closeSubpath();
    p.drawPath(body);
}

// Walks 16 points in steps of 22.5 degrees that alternate between r and 0.78 r, which makes eight
// pointed teeth. The odd-even rule counts the inner circle as outside, so it stays a hole and
// shows whatever lies behind the gear.
void gear(QPainter &p, const QPointF &c, qreal r, const QColor &color)
{
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal rr = (i % 2) ? r * 0.78 : r;
        const QPointF pt(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        // The first point has to start the outline with moveTo; a lineTo there would pull an extra
        // edge in from the origin.
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, r * 0.35, r * 0.35);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// The tab and the front panel use fixed steps of 3, 6 and 9 units, while the tab's width is a
// share of r, so r has to be more than 9 units high. The front panel is drawn second in a lighter
// tone, covers the back from 9 units down and keeps the same outline pen.
void folder(QPainter &p, const QRectF &r, const QColor &color = kGold)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.35, r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.45, r.top() + 6);
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(color.darker(140), 1.2));
    p.setBrush(color);
    p.drawPath(path);
    p.setBrush(color.lighter(125));
    p.drawRect(QRectF(r.left(), r.top() + 9, r.width(), r.height() - 9));
}

// The hands grow with r but the pen width does not, so small faces look bolder. The white disc
// hides what was drawn before it, which lets callers lay a clock over the corner of another shape.
void clockFace(QPainter &p, const QPointF &c, qreal r, const QColor &color = kBlue)
{
    p.setPen(pen(color, 2.2));
    p.setBrush(kPaper);
    p.drawEllipse(c, r, r);
    p.drawLine(c, QPointF(c.x(), c.y() - r * 0.6));
    p.drawLine(c, QPointF(c.x() + r * 0.45, c.y() + r * 0.2));
}

// The handle starts 0.72 r out on both axes, which is about 1.02 r from the centre, just at the
// rim. With centre 13 and r 9 it ends at 28.3, and half its width of 4 takes it to 30.3, still
// inside the grid. A null sign leaves the lens empty.
void magnifier(QPainter &p, const QPointF &c, qreal r, QChar sign = QChar())
{
    p.setPen(pen(kDark, 2.6));
    p.setBrush(kLight);
    p.drawEllipse(c, r, r);
    p.setPen(pen(kDark, 4));
    p.drawLine(QPointF(c.x() + r * 0.72, c.y() + r * 0.72), QPointF(c.x() + r * 1.7, c.y() + r * 1.7));
    if (!sign.isNull()) {
        p.setPen(pen(kBlue, 2.4));
        const qreal a = r * 0.5;
        // This stroke is drawn for any sign that is not null. It is the whole minus and half of
        // the plus, so the minus needs no test of its own.
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        if (sign == QLatin1Char('+'))
            p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
        if (sign == QLatin1Char('A')) {
            p.setPen(kBlue);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(int(r * 1.3));
            f.setBold(true);
            p.setFont(f);
            // Paints over the horizontal stroke drawn above, which would otherwise run through the
            // letter.
            p.fillRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), kLight);
            p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("A"));
        }
    }
}

// Centres text in r. Several upright characters use the sans font, while a single character or
// italic text uses the serif one. A size of 0 means 80 percent of the height, cut to whole pixels:
// a height of 32 gives 25. Without a size, r must be at least 1.25 high, because a pixel size has
// to be positive. Empty text draws nothing.
void letter(QPainter &p, const QRectF &r, const QString &text, const QColor &c, bool bold = true, bool italic = false,
    qreal size = 0)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    if (!italic && text.size() > 1)
        f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(size > 0 ? size : r.height() * 0.8));
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// Depends on painting order: the body starts at 35 percent of the height and hides the lower end
// of the paper going in, which reaches 45 percent. The sheet coming out starts at 60 percent and
// is painted over the body, which ends at 75 percent.
void printer(QPainter &p, const QRectF &r)
{
    page(p, QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.45));
    p.setPen(pen(kDark, 1.4));
    p.setBrush(QColor(0x88, 0x88, 0x88));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4), 2, 2);
    page(p, QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.6, r.width() * 0.56, r.height() * 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(r.right() - 3, r.top() + r.height() * 0.45), 1.3, 1.3);
}

// The red head takes a quarter of the height, and the rest is split into four columns and three
// rows, each row a quarter high as well. The marked day is the second column of the second row:
// for a 26 by 24 calendar at (3, 4) the cell starts at (9.5, 16) and measures 6.5 by 6.
void calendar(QPainter &p, const QRectF &r, bool today = false)
{
    p.setPen(pen(kGrey, 1.4));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.25), kRed);
    p.setPen(pen(kGrey, 1));
    for (int i = 1; i < 4; ++i) {
        const qreal x = r.left() + r.width() * i / 4;
        p.drawLine(QPointF(x, r.top() + r.height() * 0.25), QPointF(x, r.bottom()));
    }
    for (int j = 1; j < 3; ++j) {
        const qreal y = r.top() + r.height() * 0.25 + r.height() * 0.75 * j / 3;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    if (today) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(r.left() + r.width() / 4, r.top() + r.height() * 0.5, r.width() / 4, r.height() * 0.25));
    }
}

// The count in rows includes the coloured head, so 4 means a head and three body rows. The grid is
// drawn after the head fill, and so the column lines run through the head too.
void table(QPainter &p, const QRectF &r, int cols, int rows, const QColor &head = kBlue)
{
    p.setPen(pen(kGrey, 1.2));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / rows), head);
    for (int i = 1; i < cols; ++i) {
        const qreal x = r.left() + r.width() * i / cols;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int j = 1; j < rows; ++j) {
        const qreal y = r.top() + r.height() * j / rows;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void globe(QPainter &p, const QPointF &c, qreal r)
{
    p.setPen(pen(kBlue, 1.8));
    p.setBrush(kLight);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void monitor(QPainter &p, const QRectF &r)
{
    p.setPen(pen(kDark, 1.6));
    p.setBrush(kLight);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.7), 2, 2);
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.7), QPointF(r.center().x(), r.bottom() - 1));
    p.drawLine(
        QPointF(r.center().x() - r.width() * 0.25, r.bottom()), QPointF(r.center().x() + r.width() * 0.25, r.bottom()));
}

// Here r is half the diagonal, not half a side: 12 around (16, 16) spans 4 to 28 both ways.
void diamond(QPainter &p, const QPointF &c, qreal r, const QColor &color)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.lineTo(c.x() + r, c.y());
    path.lineTo(c.x(), c.y() + r);
    path.lineTo(c.x() - r, c.y());
    path.closeSubpath();
    p.setPen(pen(color.darker(140), 1.4));
    p.setBrush(color);
    p.drawPath(path);
}

// Angles follow Qt's arcs: 0 is at three o'clock, positive spans run counter-clockwise, and
// drawArc wants sixteenths of a degree. Start 90 and span 260 end at 350 degrees, which for centre
// 16 and r 10 is about (25.8, 17.7). The y terms are negated because y grows downwards.
void roundArrow(QPainter &p, const QPointF &c, qreal r, qreal startDeg, qreal spanDeg, const QColor &color)
{
    p.setPen(pen(color, 2.8));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(box, int(startDeg * 16), int(spanDeg * 16));
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    const QPointF tip(c.x() + r * qCos(end), c.y() - r * qSin(end));
    const qreal dir = spanDeg > 0 ? 1 : -1;
    // The direction of travel at the end of the arc, reversed for a clockwise span. At 350 degrees
    // it is about (0.17, -0.98), nearly straight up. The arrow then runs from 3 units behind the
    // end to 4 ahead, and those 7 units just exceed the head length of 6.16.
    const QPointF tangent(-qSin(end) * dir, -qCos(end) * dir);
    arrow(p, tip - tangent * 3, tip + tangent * 4, color, 2.8);
}

// The origin is where the grip meets the collar, and the needle points 8 units down from it.
// Positive angles turn clockwise, so 45 degrees sends the needle to the lower left. The transform
// is restored, since a leftover rotation would tilt whatever the caller draws next.
void pin(QPainter &p, const QPointF &c, qreal angle, const QColor &color)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(pen(color.darker(140), 1.2));
    p.setBrush(color);
    p.drawRect(QRectF(-3, -7, 6, 7));
    p.drawRect(QRectF(-5, 0, 10, 2));
    p.setPen(pen(kDark, 1.4));
    p.drawLine(QPointF(0, 2), QPointF(0, 8));
    p.restore();
}

// The roof takes the upper 45 percent and overhangs the walls by 15 percent of the width on either
// side. The door is painted last because it lies on the filled wall and stands on its bottom edge.
void house(QPainter &p, const QRectF &r, const QColor &color)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.45);
    path.lineTo(r.right() - r.width() * 0.15, r.top() + r.height() * 0.45);
    path.lineTo(r.right() - r.width() * 0.15, r.bottom());
    path.lineTo(r.left() + r.width() * 0.15, r.bottom());
    path.lineTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45);
    path.lineTo(r.left(), r.top() + r.height() * 0.45);
    path.closeSubpath();
    p.setPen(pen(color.darker(130), 1.4));
    p.setBrush(color);
    p.drawPath(path);
    p.fillRect(
        QRectF(r.center().x() - r.width() * 0.1, r.bottom() - r.height() * 0.35, r.width() * 0.2, r.height() * 0.35),
        kPaper);
}

// The label's box starts 4 units lower than the page, which moves the text 2 units down and away
// from the fold. An empty label leaves the sheet blank, and the portrait and landscape icons use
// that to add their own text lines.
void paperSize(QPainter &p, const QString &label, bool landscape = false)
{
    const QRectF r = landscape ? QRectF(3, 8, 26, 18) : QRectF(7, 3, 18, 26);
    page(p, r);
    letter(p, r.adjusted(0, 4, 0, 0), label, kBlue, true, false, 9);
}

// Paints from the last sheet to the first, so that sheet 1 ends up in front at the top left. Each
// sheet sits 5 units right and 3 down from the one before: three sheets end exactly at 30, while a
// fourth would reach 35 and leave the grid. With numbers on, collated sheets show 1, 2, 3 and the
// others all show 1.
void pages(QPainter &p, int count, bool numbers, bool collated)
{
    for (int i = count - 1; i >= 0; --i) {
        const QRectF r(4 + i * 5, 3 + i * 3, 16, 21);
        page(p, r);
        if (numbers)
            letter(p, r.adjusted(0, 3, -3, 0), QString::number(collated ? i + 1 : 1), kBlue, true, false, 9);
    }
}

// Expects a level from 1 to 8. The hue falls from 0.33, green, to 0, red: level 4 gives t = 3/7
// and a hue of about 0.19. A level above 8 would make the hue negative, which fromHsvF does not
// accept, so drawIcon clamps the number first.
void priority(QPainter &p, int level)
{
    const qreal t = (level - 1) / 7.0;
    const QColor c = QColor::fromHsvF((1.0 - t) * 0.33, 0.85, 0.85);
    p.setPen(pen(c.darker(140), 1.2));
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    letter(p, QRectF(0, 1, 32, 32), QString::number(level), Qt::white, true, false, 20);
}

void officeFile(QPainter &p, const QString &letterText, const QColor &color)
{
    page(p, QRectF(10, 3, 19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(2, 9, 17, 15), 2, 2);
    // The label is 17 units wide, so a text such as PDF drops to 7 pixels while a single letter
    // can use 12.
    letter(p, QRectF(2, 9, 17, 15), letterText, Qt::white, true, false, letterText.size() > 1 ? 7 : 12);
}

void picture(QPainter &p, const QColor &sky)
{
    p.setPen(pen(kGrey, 1.4));
    p.setBrush(sky);
    p.drawRect(QRectF(3, 6, 26, 20));
    QPainterPath hill;
    hill.moveTo(3, 26);
    hill.lineTo(12, 14);
    hill.lineTo(18, 21);
    hill.lineTo(22, 17);
    hill.lineTo(29, 26);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(hill);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(23, 11), 2.5, 2.5);
}

// Covers y 25 to 30, and the icons that use it keep their main shape above 25.
void colorBar(QPainter &p, const QColor &c) { p.fillRect(QRectF(4, 25, 24, 5), c); }

void logo(QPainter &p, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1, 1, 30, 30).adjusted(0, 0, 0, 0), 6, 6);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 8, 12, 4), 1, 1);
    p.drawRoundedRect(QRectF(11, 14, 14, 4), 1, 1);
    diamond(p, QPointF(23, 24), 3.5, kGold);
    Q_UNUSED(s)
}

// Draws an icon on the 32-unit grid. Returns false for a name it does not know.
bool drawIcon(QPainter &p, const QString &area, const QString &name)
{
    // Just the name is lowered, so the literals passed to is and has must be lower case or they
    // can never match, and area is compared as given. The first branch that matches wins, which
    // matters when a name is listed in more than one place or a prefix test follows exact ones.
    const QString n = name.toLower();
    auto is = [&](const char *s) { return n == QLatin1String(s); };
    auto has = [&](const char *s) { return n.contains(QLatin1String(s)); };

    // Priorities and marks: a coloured disc with the number, green to red.
    if (area == QLatin1String("priority") || area == QLatin1String("marks")) {
        // A name that is not a number converts to 0 and is drawn as 1, and 12 is drawn as 8. These
        // two areas therefore accept any name.
        priority(p, qBound(1, n.toInt(), 8));
        return true;
    }
    if (area == QLatin1String("stylepage")) {
        // Names in this area are judged by the words they contain, and one without delete or
        // unlock gets the closed lock. The area never falls through to the general names below.
        if (has("delete")) {
            badge(p, QPointF(16, 16), 13, has("hover") ? kRed : kGrey, QLatin1Char('x'));
        } else {
            const bool open = has("unlock");
            p.setPen(pen(open ? kBlue : kDark, 3.5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(9, 3, 14, 16), open ? 0 : 0, 180 * 16);
            // The arc ends at (9, 11) and (23, 11), half way down its box. A closed lock gets a
            // leg on both sides, while an open one lacks the left leg. The legs run to 15 and the
            // body, painted afterwards from 14 down, hides their ends.
            if (!open)
                p.drawLine(QPointF(9, 11), QPointF(9, 15));
            p.drawLine(QPointF(23, 11), QPointF(23, 15));
            p.setPen(Qt::NoPen);
            p.setBrush(open ? kBlue : kDark);
            p.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
        }
        return true;
    }

    if (is("add-task") || is("newadd") || is("new") || is("insert-task")) {
        page(p, QRectF(5, 2, 20, 26));
        textLines(p, QRectF(9, 10, 12, 12), 3);
        badge(p, QPointF(24, 24), 7, kGreen, QLatin1Char('+'));
        if (is("insert-task"))
            arrow(p, QPointF(1, 16), QPointF(9, 16), kBlue, 2.4);
        return true;
    }
    if (is("add-subtask")) {
        textLines(p, QRectF(3, 4, 18, 6), 1, kDark);
        textLines(p, QRectF(10, 12, 14, 6), 1, kDark);
        p.setPen(pen(kGrey, 1.4));
        // The elbow starts below the parent line, which lies at y 7, and ends at y 15, where
        // textLines centres the child line: 12 plus half of 6. Moving the second box means moving
        // the elbow too.
        p.drawLine(QPointF(5, 9), QPointF(5, 15));
        p.drawLine(QPointF(5, 15), QPointF(9, 15));
        badge(p, QPointF(23, 24), 7, kGreen, QLatin1Char('+'));
        return true;
    }
    if (is("remove-task")) {
        page(p, QRectF(5, 2, 20, 26));
        textLines(p, QRectF(9, 10, 12, 12), 3);
        badge(p, QPointF(24, 24), 7, kRed, QLatin1Char('x'));
        return true;
    }
    if (is("indent-task") || is("outdent-task")) {
        const bool indent = is("indent-task");
        p.setPen(pen(kDark, 2.2));
        p.drawLine(QPointF(4, 5), QPointF(28, 5));
        // The two middle lines start at 16 instead of 4 when indenting, which clears room for the
        // arrow on the left. The arrow's y of 16.5 is half way between these lines.
        p.drawLine(QPointF(indent ? 16 : 4, 13), QPointF(28, 13));
        p.drawLine(QPointF(indent ? 16 : 4, 20), QPointF(28, 20));
        p.drawLine(QPointF(4, 27), QPointF(28, 27));
        if (indent)
            arrow(p, QPointF(3, 16.5), QPointF(13, 16.5), kBlue, 3);
        else
            arrow(p, QPointF(28, 16.5), QPointF(17, 16.5), kBlue, 3);
        return true;
    }
    if (is("move-up") || is("move-down")) {
        const bool up = is("move-up");
        textLines(p, QRectF(12, 4, 17, 24), 4, kGrey);
        arrow(p, QPointF(7, up ? 27 : 5), QPointF(7, up ? 5 : 27), kBlue, 3.2);
        return true;
    }
    if (is("move-task")) {
        bar(p, QRectF(9, 12, 14, 8), kBar);
        arrow(p, QPointF(8, 16), QPointF(1, 16), kGreen, 2.6);
        arrow(p, QPointF(24, 16), QPointF(31, 16), kGreen, 2.6);
        return true;
    }
    if (is("link") || is("1_link") || is("insert-hyperlink") || is("dlg_hyperlink")) {
        chain(p, false);
        return true;
    }
    if (is("unlink")) {
        chain(p, true);
        return true;
    }
    if (is("milestone")) {
        diamond(p, QPointF(16, 16), 12, kDark);
        return true;
    }
    if (is("split-task")) {
        bar(p, QRectF(2, 11, 11, 10), kBar);
        bar(p, QRectF(19, 11, 11, 10), kBar);
        // Built directly because pen() gives solid lines, and the gap between the two parts has to
        // show as dots.
        p.setPen(QPen(kGrey, 1.6, Qt::DotLine));
        p.drawLine(QPointF(13, 16), QPointF(19, 16));
        return true;
    }
    if (is("gantt-chart") || is("5_gantt")) {
        p.setPen(pen(kGrey, 1.2));
        p.drawLine(QPointF(3, 3), QPointF(3, 29));
        p.drawLine(QPointF(3, 29), QPointF(29, 29));
        ganttBars(p, QRectF(5, 4, 24, 23));
        return true;
    }
    if (is("setbaseline")) {
        bar(p, QRectF(4, 7, 20, 7), kBar);
        bar(p, QRectF(4, 17, 24, 5), QColor(0x9a, 0x9a, 0x9a));
        arrow(p, QPointF(28, 4), QPointF(28, 13), kGreen, 2);
        return true;
    }
    if (is("resources")) {
        // The grey figure comes first so that the larger blue one overlaps it and looks nearer.
        person(p, QPointF(11, 15), 14, kGrey);
        person(p, QPointF(20, 17), 16, kBlue);
        return true;
    }
    if (is("working-time")) {
        calendar(p, QRectF(2, 3, 21, 20));
        clockFace(p, QPointF(22, 22), 8);
        return true;
    }
    if (is("calendar")) {
        calendar(p, QRectF(3, 4, 26, 24));
        return true;
    }
    if (is("today")) {
        calendar(p, QRectF(3, 4, 26, 24), true);
        return true;
    }
    if (is("selected") || is("scrolltotask")) {
        bar(p, QRectF(14, 12, 16, 8), kBar);
        arrow(p, QPointF(2, 16), QPointF(12, 16), kGreen, 3);
        if (is("selected")) {
            p.setPen(pen(kBlue, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(12, 9, 19, 14));
        }
        return true;
    }
    if (is("periodicity-task")) {
        // Starts at the top and runs 260 degrees counter-clockwise, leaving a gap of 100 degrees
        // that tells the arrow from a closed ring.
        roundArrow(p, QPointF(16, 16), 10, 90, 260, kGreen);
        bar(p, QRectF(10, 13, 12, 6), kBar);
        return true;
    }
    if (is("1_cut")) {
        p.setPen(pen(kDark, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
        p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
        p.drawLine(QPointF(12, 20), QPointF(22, 3));
        p.drawLine(QPointF(20, 20), QPointF(10, 3));
        return true;
    }
    if (is("1_copy")) {
        page(p, QRectF(3, 3, 16, 20));
        page(p, QRectF(12, 9, 16, 20), kLight, kBlue);
        return true;
    }
    if (is("1_paste")) {
        p.setPen(pen(QColor(0x8a, 0x5a, 0x2b), 1.4));
        p.setBrush(QColor(0xc8, 0x8e, 0x4f));
        p.drawRoundedRect(QRectF(3, 5, 20, 24), 2, 2);
        // Changing the brush alone keeps the brown outline of the board for the clip as well.
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(8, 2, 10, 6), 1, 1);
        page(p, QRectF(14, 11, 15, 19), kPaper, kBlue);
        return true;
    }
    if (is("1_brush") || is("style") || is("themestyle")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawRoundedRect(QRectF(6, 3, 20, 9), 2, 2);
        p.setBrush(kGrey);
        p.drawRect(QRectF(14, 12, 4, 6));
        p.setBrush(QColor(0x8a, 0x5a, 0x2b));
        p.drawRoundedRect(QRectF(13, 17, 6, 13), 2, 2);
        return true;
    }
    if (is("1_textbold")) {
        letter(p, QRectF(0, 0, 32, 32), QStringLiteral("B"), kDark, true);
        return true;
    }
    if (is("1_textitalic")) {
        letter(p, QRectF(0, 0, 32, 32), QStringLiteral("I"), kDark, false, true);
        return true;
    }
    if (is("1_textunderline")) {
        // The box is raised by 3 units to keep the letter clear of the line at y 29.
        letter(p, QRectF(0, -3, 32, 32), QStringLiteral("U"), kDark, false);
        p.setPen(pen(kDark, 2));
        p.drawLine(QPointF(8, 29), QPointF(24, 29));
        return true;
    }
    if (is("1_strikethrough")) {
        letter(p, QRectF(0, 0, 32, 32), QStringLiteral("S"), kDark, false);
        p.setPen(pen(kRed, 2.2));
        p.drawLine(QPointF(4, 17), QPointF(28, 17));
        return true;
    }
    if (is("1_plussize") || is("1_minussize")) {
        letter(p, QRectF(0, 4, 24, 28), QStringLiteral("A"), kDark, true);
        // The smaller sign uses the real minus character U+2212, which normally matches the plus
        // in width and height, where a hyphen would be shorter.
        letter(
            p, QRectF(18, 0, 14, 14), is("1_plussize") ? QStringLiteral("+") : QStringLiteral("\u2212"), kBlue, true);
        return true;
    }
    if (is("fillcolor")) {
        QPainterPath bucket;
        bucket.moveTo(6, 12);
        bucket.lineTo(16, 3);
        bucket.lineTo(26, 13);
        bucket.lineTo(16, 22);
        bucket.closeSubpath();
        p.setPen(pen(kDark, 1.6));
        p.setBrush(kPaper);
        p.drawPath(bucket);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // The drop ends at 21.5 and the bucket at 22, so both stay clear of the colour strip,
        // which begins at 25.
        p.drawEllipse(QPointF(26, 18), 2.5, 3.5);
        colorBar(p, kGold);
        return true;
    }
    if (is("fontcolor")) {
        // A box 28 high that starts at -3 centres the letter at y 11 and, at 80 percent, makes it
        // 22 pixels, which leaves the strip at the bottom free.
        letter(p, QRectF(0, -3, 32, 28), QStringLiteral("A"), kDark, true);
        colorBar(p, kRed);
        return true;
    }
    if (is("nofill")) {
        p.setPen(pen(kGrey, 1.4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 4, 24, 24));
        p.setPen(pen(kRed, 2.4));
        p.drawLine(QPointF(5, 27), QPointF(27, 5));
        return true;
    }
    if (is("morecolor") || is("themecolor")) {
        const QColor colors[] = { kRed, kGold, kGreen, kBlue };
        for (int i = 0; i < 4; ++i) {
            p.setPen(pen(Qt::white, 1));
            p.setBrush(colors[i]);
            // The remainder picks the column and the quotient the row: index 2 gives column 0, row
            // 1, so the green square starts at (3, 16). Squares of 12 in steps of 13 leave a gap
            // of one unit.
            p.drawRect(QRectF(3 + (i % 2) * 13, 3 + (i / 2) * 13, 12, 12));
        }
        return true;
    }
    if (is("find")) {
        magnifier(p, QPointF(13, 13), 8);
        return true;
    }
    if (is("spelling")) {
        letter(p, QRectF(0, 0, 32, 18), QStringLiteral("ABC"), kDark, true, false, 10);
        p.setPen(pen(kGreen, 3));
        p.drawLine(QPointF(8, 23), QPointF(13, 28));
        p.drawLine(QPointF(13, 28), QPointF(25, 17));
        return true;
    }
    if (is("3_progress") || is("underway")) {
        p.setPen(pen(kGrey, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 10, 26, 12));
        // A fixed amount, 15 of the 24 units between the borders, and no measure of real progress.
        p.fillRect(QRectF(4, 11, 15, 10), kGreen);
        letter(p, QRectF(0, 22, 32, 10), QStringLiteral("%"), kDark, true, false, 9);
        return true;
    }
    if (is("undo") || is("redo")) {
        const bool undo = is("undo");
        p.setPen(pen(kBlue, 3));
        // Without this the open curve below would be filled too, since drawPath closes a path when
        // it fills it.
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        // Redo is undo mirrored at the middle of the grid: each x becomes 32 minus x, so 26 turns
        // into 6, 9 into 23 and the arrow's 5 into 27. A change to one curve needs the same change
        // in the other.
        if (undo) {
            path.moveTo(26, 26);
            path.cubicTo(28, 10, 16, 6, 9, 12);
            p.drawPath(path);
            arrow(p, QPointF(12, 10), QPointF(5, 16), kBlue, 3);
        } else {
            path.moveTo(6, 26);
            path.cubicTo(4, 10, 16, 6, 23, 12);
            p.drawPath(path);
            arrow(p, QPointF(20, 10), QPointF(27, 16), kBlue, 3);
        }
        return true;
    }
    if (is("save")) {
        p.setPen(pen(kBlue.darker(120), 1.4));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 2, 2);
        p.fillRect(QRectF(8, 4, 16, 9), kPaper);
        p.fillRect(QRectF(8, 18, 16, 10), kLight);
        p.fillRect(QRectF(18, 5, 3, 6), kBlue);
        return true;
    }
    if (is("open") || is("1_folder") || is("folder")) {
        folder(p, QRectF(2, 5, 28, 22));
        if (is("open"))
            arrow(p, QPointF(16, 24), QPointF(16, 12), kGreen, 2.6);
        return true;
    }
    if (is("print") || is("2_print2")) {
        printer(p, QRectF(3, 3, 26, 26));
        return true;
    }
    if (is("minimize") || is("up") || is("top")) {
        p.setPen(pen(kDark, 2.6));
        p.drawLine(QPointF(8, 20), QPointF(16, 11));
        p.drawLine(QPointF(16, 11), QPointF(24, 20));
        return true;
    }
    if (is("maximum") || is("down")) {
        p.setPen(pen(kDark, 2.6));
        p.drawLine(QPointF(8, 12), QPointF(16, 21));
        p.drawLine(QPointF(16, 21), QPointF(24, 12));
        return true;
    }
    if (is("option") || is("1_general")) {
        gear(p, QPointF(16, 16), 13, kGrey);
        return true;
    }
    if (is("in") || is("out") || is("auto-zoom")) {
        magnifier(p, QPointF(13, 13), 9, is("in") ? QLatin1Char('+') : is("out") ? QLatin1Char('-') : QLatin1Char('A'));
        return true;
    }
    if (is("expand") || is("collapse") || is("expand-all") || is("collapse-all")) {
        // The four names differ in two ways, read from the start and the end of the name:
        // collapse-all gives expand false and all true, and so draws two boxes holding a minus.
        const bool expand = n.startsWith(QLatin1String("expand"));
        const bool all = n.endsWith(QLatin1String("all"));
        auto box = [&](const QPointF &c) {
            p.setPen(pen(kGrey, 1.4));
            p.setBrush(kPaper);
            p.drawRect(QRectF(c.x() - 6, c.y() - 6, 12, 12));
            p.setPen(pen(kBlue, 2.2));
            p.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
            if (expand)
                p.drawLine(QPointF(c.x(), c.y() - 3.5), QPointF(c.x(), c.y() + 3.5));
        };
        box(QPointF(9, 9));
        textLines(p, QRectF(17, 5, 12, 8), 1, kDark);
        if (all) {
            box(QPointF(9, 23));
            textLines(p, QRectF(17, 19, 12, 8), 1, kDark);
        } else {
            textLines(p, QRectF(14, 16, 15, 12), 2, kGrey);
        }
        return true;
    }
    if (is("columns") || is("task-visible-columns")) {
        table(p, QRectF(3, 5, 26, 22), 3, 4);
        // Three columns across 26 units put the middle one at about 11.7 to 20.3, and the head
        // ends at 10.5, so this tints the body of the middle column. The colour is partly
        // transparent to let the grid show through.
        if (is("task-visible-columns"))
            p.fillRect(QRectF(12, 12, 8, 15), QColor(0x2e, 0x8b, 0x3e, 120));
        return true;
    }
    if (is("sort")) {
        letter(p, QRectF(1, 0, 16, 16), QStringLiteral("A"), kBlue, true, false, 12);
        letter(p, QRectF(1, 16, 16, 16), QStringLiteral("Z"), kDark, true, false, 12);
        arrow(p, QPointF(24, 4), QPointF(24, 28), kGreen, 2.6);
        return true;
    }
    if (is("cost-table") || is("resources-cost") || is("top-level-cost")) {
        if (is("cost-table"))
            table(p, QRectF(2, 2, 22, 20), 2, 4);
        if (is("resources-cost"))
            person(p, QPointF(10, 14), 14, kGrey);
        if (is("top-level-cost"))
            ganttBars(p, QRectF(2, 2, 22, 20), kBlue, kBar, kBar);
        // The coin is shared by the three names and painted last, over the lower right corner of
        // whichever background was chosen above.
        p.setPen(pen(QColor(0xb8, 0x86, 0x0b), 1.2));
        p.setBrush(kGold);
        p.drawEllipse(QPointF(23, 23), 8, 8);
        letter(p, QRectF(15, 15, 16, 16), QStringLiteral("$"), QColor(0x6b, 0x4a, 0x00), true, false, 11);
        return true;
    }
    if (is("export")) {
        page(p, QRectF(3, 3, 18, 25));
        arrow(p, QPointF(14, 16), QPointF(30, 16), kGreen, 3);
        return true;
    }
    if (is("recent") || is("1_recent") || is("recentfile")) {
        if (is("recentfile")) {
            // The small clock goes on last and covers the page's lower right corner, which sets
            // this apart from the plain clock of the other two names.
            page(p, QRectF(4, 2, 20, 27));
            ganttBars(p, QRectF(7, 9, 13, 10));
            clockFace(p, QPointF(23, 23), 6);
        } else {
            clockFace(p, QPointF(16, 16), 12);
        }
        return true;
    }
    if (is("outline-level")) {
        p.setPen(pen(kDark, 2));
        p.drawLine(QPointF(3, 5), QPointF(20, 5));
        p.drawLine(QPointF(9, 13), QPointF(26, 13));
        p.drawLine(QPointF(15, 21), QPointF(29, 21));
        p.drawLine(QPointF(9, 28), QPointF(26, 28));
        letter(p, QRectF(0, 13, 10, 14), QStringLiteral("1"), kBlue, true, false, 10);
        return true;
    }
    if (is("resource-status")) {
        person(p, QPointF(9, 15), 14, kBlue);
        bar(p, QRectF(18, 6, 11, 5), kBar);
        bar(p, QRectF(18, 14, 8, 5), kRed);
        bar(p, QRectF(18, 22, 11, 5), kBar);
        return true;
    }
    if (is("resources-table")) {
        table(p, QRectF(2, 6, 22, 22), 2, 4);
        person(p, QPointF(24, 10), 12, kBlue);
        return true;
    }
    if (is("wetermark")) {
        page(p, QRectF(5, 2, 22, 28));
        p.save();
        // Moving to the centre first lets the text box, itself centred on the origin, turn in
        // place. At -45 degrees the word climbs from bottom left to top right.
        p.translate(16, 16);
        p.rotate(-45);
        letter(p, QRectF(-14, -6, 28, 12), QStringLiteral("DRAFT"), QColor(0xa8, 0xa8, 0xa8), true, false, 7);
        p.restore();
        return true;
    }
    if (is("2_recovery") || is("refresh")) {
        // Starts at 100 degrees and ends at 380, the same as 20, so the open part is 80 degrees
        // wide at the upper right and the head points up into it.
        roundArrow(p, QPointF(16, 16), 10, 100, 280, kGreen);
        return true;
    }
    if (is("behind-tasks") || is("delay-tasks") || is("critical-taskes")) {
        if (is("critical-taskes")) {
            bar(p, QRectF(2, 5, 18, 7), kRed);
            bar(p, QRectF(10, 19, 20, 7), kRed);
            p.setPen(pen(kRed, 1.6));
            p.drawLine(QPointF(20, 8), QPointF(24, 8));
            p.drawLine(QPointF(24, 8), QPointF(24, 19));
        } else if (is("delay-tasks")) {
            bar(p, QRectF(2, 8, 18, 8), kOrange);
            clockFace(p, QPointF(23, 22), 7);
        } else {
            // Reached for behind-tasks alone, as the outer test admits three names and two are
            // handled above. The red bar starts 6 units to the right of the grey one.
            bar(p, QRectF(2, 6, 20, 6), QColor(0x9a, 0x9a, 0x9a));
            bar(p, QRectF(8, 16, 22, 8), kRed);
            arrow(p, QPointF(4, 27), QPointF(14, 27), kRed, 1.8);
        }
        return true;
    }
    if (is("resources-work") || is("tasks-work") || is("task-allocation")) {
        // Two choices are made one after the other: tasks-work gets bars and the other two a
        // person, then task-allocation gets a bar and an arrow and the other two a clock. A
        // further name added to the outer test would get the blue person and the clock.
        if (is("tasks-work"))
            ganttBars(p, QRectF(2, 2, 22, 22));
        else
            person(p, QPointF(11, 13), 16, is("task-allocation") ? kGreen : kBlue);
        if (is("task-allocation")) {
            bar(p, QRectF(18, 20, 12, 8), kBar);
            arrow(p, QPointF(14, 24), QPointF(18, 24), kDark, 1.6);
        } else {
            clockFace(p, QPointF(23, 23), 7, kDark);
        }
        return true;
    }
    if (is("5_faq") || is("question")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(16, 16), 14, 14);
        letter(p, QRectF(0, 0, 32, 32), QStringLiteral("?"), Qt::white, true, false, 22);
        return true;
    }
    if (is("5_about")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(16, 16), 14, 14);
        letter(p, QRectF(0, 0, 32, 32), QStringLiteral("i"), Qt::white, true, false, 22);
        return true;
    }
    if (is("5_contact")) {
        p.setPen(pen(kBlue, 1.6));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 7, 26, 18));
        p.drawLine(QPointF(3, 7), QPointF(16, 18));
        p.drawLine(QPointF(16, 18), QPointF(29, 7));
        return true;
    }
    if (is("5_home") || is("home")) {
        house(p, QRectF(3, 3, 26, 26), kBlue);
        return true;
    }
    if (is("5_shortcut")) {
        p.setPen(pen(kDark, 1.4));
        p.setBrush(kLight);
        p.drawRoundedRect(QRectF(2, 8, 28, 17), 2, 2);
        p.setBrush(kPaper);
        // Five keys in steps of 5 end at 4.5 + 20 + 3.5 = 28, just inside the case, which ends at
        // 30. The wide key below starts at 20.5, clear of the second row, which ends at 19.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 5; ++i)
                p.drawRect(QRectF(4.5 + i * 5, 10.5 + row * 5, 3.5, 3.5));
        }
        p.drawRect(QRectF(8, 20.5, 16, 3));
        return true;
    }
    if (is("5_tutorial")) {
        p.setPen(pen(kBlue.darker(120), 1.4));
        p.setBrush(kBlue);
        p.drawRect(QRectF(5, 4, 20, 25));
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 6, 19, 21));
        textLines(p, QRectF(11, 9, 13, 12), 3);
        return true;
    }
    if (is("delete") || is("1_close") || is("close") || is("1_libclose") || is("1_dockclose")) {
        cross(p, QPointF(16, 16), 9, is("delete") ? kGrey : kDark, 3.2);
        return true;
    }
    if (is("1_task")) {
        p.setPen(pen(kGrey, 1.4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 4, 26, 24));
        p.setPen(pen(kGreen, 3));
        p.drawLine(QPointF(7, 16), QPointF(13, 22));
        p.drawLine(QPointF(13, 22), QPointF(25, 9));
        return true;
    }
    if (is("1_project")) {
        p.setPen(pen(QColor(0x8a, 0x5a, 0x2b), 1.4));
        p.setBrush(QColor(0xc8, 0x8e, 0x4f));
        p.drawRoundedRect(QRectF(3, 9, 26, 19), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(11, 4, 10, 6), 1, 1);
        // The outline of a bar is derived from its fill, so white bars still get a light grey
        // edge.
        ganttBars(p, QRectF(7, 13, 18, 12), kPaper, kPaper, kPaper);
        return true;
    }
    if (is("fold") || is("unfold") || is("forward") || is("2_forward") || is("next") || is("2_next")) {
        // Names containing forward point left here, as fold does, while unfold and the next names
        // point right.
        const bool left = is("fold") || n.contains(QLatin1String("forward"));
        p.setPen(pen(kDark, 2.8));
        const qreal x0 = left ? 20 : 12;
        const qreal x1 = left ? 11 : 21;
        p.drawLine(QPointF(x0, 7), QPointF(x1, 16));
        p.drawLine(QPointF(x1, 16), QPointF(x0, 25));
        if (is("fold") || is("unfold")) {
            // The second chevron trails the first by 7 units: pointing left, the tips are at 11
            // and 18; pointing right, at 21 and 14.
            p.drawLine(QPointF(x0 + (left ? 7 : -7), 7), QPointF(x1 + (left ? 7 : -7), 16));
            p.drawLine(QPointF(x1 + (left ? 7 : -7), 16), QPointF(x0 + (left ? 7 : -7), 25));
        }
        return true;
    }
    if (is("linkline")) {
        bar(p, QRectF(2, 4, 14, 7), kBar);
        bar(p, QRectF(16, 21, 14, 7), kBar);
        p.setPen(pen(kDark, 1.8));
        // Leaves the first bar at its middle, x 9, and drops to 24.5, the middle of the second
        // bar, whose left edge at 16 is where the arrow ends.
        p.drawLine(QPointF(9, 11), QPointF(9, 24.5));
        arrow(p, QPointF(9, 24.5), QPointF(16, 24.5), kDark, 1.8);
        return true;
    }
    if (is("1_libfixed") || is("1_libfixed2") || is("1_top")) {
        pin(p, QPointF(16, 14), is("1_libfixed2") ? 45 : 0, kBlue);
        return true;
    }
    if (is("6_doc") || is("6_doc_gray")) {
        const bool grey = is("6_doc_gray");
        page(p, QRectF(5, 2, 22, 28), kPaper, grey ? QColor(0xa0, 0xa0, 0xa0) : kBlue);
        ganttBars(p, QRectF(9, 10, 14, 14), grey ? QColor(0xb0, 0xb0, 0xb0) : kBar,
            grey ? QColor(0xc0, 0xc0, 0xc0) : kGreen, grey ? QColor(0xb0, 0xb0, 0xb0) : kOrange);
        return true;
    }
    if (is("1_browser") || is("1_internet-address")) {
        globe(p, QPointF(16, 16), 13);
        return true;
    }
    if (is("1_language")) {
        globe(p, QPointF(13, 13), 10);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        p.drawRoundedRect(QRectF(15, 15, 16, 15), 2, 2);
        letter(p, QRectF(15, 15, 16, 15), QStringLiteral("A"), Qt::white, true, false, 12);
        return true;
    }
    if (is("1_local") || is("computer")) {
        monitor(p, QRectF(2, 4, 28, 25));
        return true;
    }
    if (is("1_portrait") || is("portrait")) {
        paperSize(p, QString());
        textLines(p, QRectF(10, 10, 11, 14), 4);
        return true;
    }
    if (is("landscape_menu")) {
        paperSize(p, QString(), true);
        textLines(p, QRectF(6, 12, 18, 10), 3);
        return true;
    }
    if (is("2_a3") || is("a3")) {
        paperSize(p, QStringLiteral("A3"));
        return true;
    }
    if (is("a4")) {
        paperSize(p, QStringLiteral("A4"));
        return true;
    }
    if (is("2_a5") || is("a5")) {
        paperSize(p, QStringLiteral("A5"));
        return true;
    }
    if (is("4_excel") || is("new_by_excel")) {
        officeFile(p, QStringLiteral("X"), QColor(0x21, 0x73, 0x46));
        if (is("new_by_excel"))
            badge(p, QPointF(24, 24), 7, kGreen, QLatin1Char('+'));
        return true;
    }
    if (is("4_word")) {
        officeFile(p, QStringLiteral("W"), kBlue);
        return true;
    }
    if (is("4_pdf")) {
        officeFile(p, QStringLiteral("PDF"), kRed);
        return true;
    }
    if (is("importmpp")) {
        officeFile(p, QStringLiteral("P"), QColor(0x31, 0x75, 0x2f));
        arrow(p, QPointF(30, 4), QPointF(21, 13), kOrange, 2.4);
        return true;
    }
    if (is("4_jpg")) {
        picture(p, kLight);
        return true;
    }
    if (is("4_tiff")) {
        picture(p, QColor(0xf5, 0xe6, 0xc8));
        letter(p, QRectF(3, 6, 12, 8), QStringLiteral("TIF"), kDark, true, false, 5);
        return true;
    }
    if (is("dele") || is("add+")) {
        badge(p, QPointF(16, 16), 13, kGrey, is("dele") ? QLatin1Char('-') : QLatin1Char('+'));
        return true;
    }
    if (is("printadujted1-2-3") || is("printadujted1-2-3_2x")) {
        pages(p, 3, true, true);
        return true;
    }
    if (is("printcanceladujted") || is("printcanceladjut_2x") || is("printcanceladjut") || is("unclo")) {
        pages(p, 3, true, false);
        return true;
    }
    // Accepts any ending after this stem, so it has to draw the same picture as the exact names
    // above.
    if (n.startsWith(QLatin1String("printcanceladujt"))) {
        pages(p, 3, true, false);
        return true;
    }
    if (is("printallpage") || is("printallpage_2x") || is("allpage")) {
        pages(p, 3, false, false);
        return true;
    }
    if (is("printcupage") || is("printcupage_2x") || is("singlepage")) {
        page(p, QRectF(7, 3, 18, 26));
        textLines(p, QRectF(10, 10, 12, 14), 4);
        return true;
    }
    if (is("printdefine") || is("printdefine_2x")) {
        page(p, QRectF(4, 3, 18, 26));
        p.setPen(pen(kOrange, 3.2));
        p.drawLine(QPointF(13, 24), QPointF(27, 10));
        p.setPen(pen(kDark, 1.4));
        p.drawLine(QPointF(11, 27), QPointF(13, 24));
        return true;
    }
    if (is("fitview") || is("fitwidth")) {
        page(p, QRectF(8, 5, 16, 22));
        if (is("fitwidth")) {
            // Both arrows start inside the page and end beyond its edges at 8 and 24, and they are
            // drawn after it so that the shafts stay visible.
            arrow(p, QPointF(12, 16), QPointF(2, 16), kBlue, 2);
            arrow(p, QPointF(20, 16), QPointF(30, 16), kBlue, 2);
        } else {
            p.setPen(pen(kBlue, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(3, 2, 26, 28));
        }
        return true;
    }
    if (is("ellipsis")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDark);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(8 + i * 8, 16), 2.6, 2.6);
        return true;
    }
    if (is("warning")) {
        QPainterPath tri;
        tri.moveTo(16, 2);
        tri.lineTo(30, 28);
        tri.lineTo(2, 28);
        tri.closeSubpath();
        p.setPen(pen(kOrange.darker(130), 1.4));
        p.setBrush(kGold);
        p.drawPath(tri);
        // The box is centred at y 18, below the middle of the grid, where the triangle is wide
        // enough for the mark.
        letter(p, QRectF(0, 7, 32, 22), QStringLiteral("!"), kDark, true, false, 18);
        return true;
    }
    if (is("desktop") || is("logo") || is("app") || is("dialoglogo")) {
        logo(p, 1);
        return true;
    }
    // No branch matched. drawPicture turns this into a null image, so a new icon name needs a
    // branch of its own above.
    return false;
}

// Draws a pale head band and four bars stepping to the right, all in shades of one theme colour.
// Each bar is 5 pixels lower than its row, so the picture must be more than 36 pixels high for the
// bars to have any height. The last bar ends at 6 plus 90 percent of the width, which stays inside
// from 60 pixels up.
QImage themePreview(const QSize &size, int theme)
{
    // Eight Gantt themes: bar, progress and summary colours.
    static const QColor bars[8]
        = { QColor(0x4a, 0x90, 0xd9), QColor(0x2e, 0x8b, 0x57), QColor(0xe0, 0x7b, 0x39), QColor(0x8e, 0x44, 0xad),
              QColor(0xc0, 0x39, 0x2b), QColor(0x16, 0xa0, 0x85), QColor(0x7f, 0x8c, 0x8d), QColor(0xd4, 0xac, 0x0d) };
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The clamp keeps the index inside the table whatever number the file name held: 12 shows the
    // last theme.
    const QColor c = bars[qBound(0, theme, 7)];
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    // The half-pixel inset puts the thin border on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.fillRect(QRectF(1, 1, size.width() - 2, 10), c.lighter(160));
    const qreal w = size.width();
    const qreal rowH = (size.height() - 16) / 4.0;
    for (int i = 0; i < 4; ++i) {
        const qreal y = 14 + i * rowH;
        const qreal x = 6 + i * w * 0.15;
        const QRectF r(x, y + 2, w * 0.45, rowH - 5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, 2, 2);
        p.setBrush(c.darker(150));
        // A darker bar over the left half stands for the finished part, so each task looks half
        // done.
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width() * 0.5, r.height()), 2, 2);
    }
    return img;
}

// `left`: the texts' left edge at the 280-pixel height; the start picture lines them up with
// the version and copyright lines the splash puts below them.
QImage banner(const QSize &size, const QString &title, const QString &subtitle, qreal left = 30)
{
    // The memory of a new QImage is not cleared. That does no harm here, because the opaque
    // gradient covers the whole rectangle first.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, kBlue);
    g.setColorAt(1, kBlue.lighter(150));
    p.fillRect(img.rect(), g);
    // Text sizes and offsets are given for a height of 280 and follow the height alone: at 560 the
    // title is 80 pixels high and a left of 30 becomes 60. A narrow picture does not shrink the
    // text.
    const qreal s = size.height() / 280.0;
    // A few faint Gantt bars behind the name.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // Opacity rises from 40 to 88 of 255, so the lower bars stand out more. The last bar
        // reaches 1.03 times the width and is cut off by the picture's edge.
        p.setBrush(QColor(255, 255, 255, 40 + i * 12));
        p.drawRoundedRect(
            QRectF(size.width() * (0.45 + i * 0.07), size.height() * (0.12 + i * 0.15), size.width() * 0.3, 14 * s),
            3 * s, 3 * s);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(40 * s));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(left * s, size.height() * 0.5, size.width(), 50 * s), Qt::AlignLeft | Qt::AlignVCenter, title);
    f.setPixelSize(int(15 * s));
    f.setBold(false);
    p.setFont(f);
    // Starts where the title's box of 50 units ends, so changing that height means changing this
    // offset as well.
    p.drawText(QRectF((left + 2) * s, size.height() * 0.5 + 50 * s, size.width(), 24 * s),
        Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    return img;
}

// A window picture with text laid over it: a blue band with the name over a white card,
// the band taking bandShare of the height; the text area stays plain.
QImage card(const QSize &size, const QString &title, qreal bandTop, qreal bandShare)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // Needed because a new image holds arbitrary memory, and the corners outside the rounded card
    // are never painted and must stay see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const qreal radius = size.height() / 60.0;
    p.setPen(QColor(200, 205, 215));
    p.setBrush(Qt::white);
    p.drawRoundedRect(whole, radius, radius);
    const QRectF band(0, size.height() * bandTop, size.width(), size.height() * bandShare);
    QLinearGradient g(band.topLeft(), band.topRight());
    g.setColorAt(0, kBlue);
    g.setColorAt(1, kBlue.lighter(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A band that starts at the top would square off the two rounded corners, so it is clipped to
    // the card's outline. The exact comparison works because drawPicture passes a literal 0; a
    // band starting lower needs no clip as long as it ends above the bottom corners.
    if (bandTop == 0) {
        QPainterPath clip;
        clip.addRoundedRect(whole, radius, radius);
        p.setClipPath(clip);
    }
    p.drawRect(band);
    p.setClipping(false);
    // Text and bars follow the height of the band, not of the card: a card 400 high with a share
    // of 0.25 has a band of 100 and a title of 34 pixels. An empty title leaves the band with its
    // bars alone.
    const qreal s = band.height() / 100.0;
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(255, 255, 255, 50 + i * 15));
        p.drawRoundedRect(QRectF(band.left() + band.width() * (0.55 + i * 0.08),
                              band.top() + band.height() * (0.18 + i * 0.18), band.width() * 0.25, 10 * s),
            3 * s, 3 * s);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(34 * s));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(
        QRectF(band.left() + 40 * s, band.top(), band.width(), band.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    return img;
}

} // namespace

// Tests the special pictures first and hands the rest to drawIcon. The order matters: themestyle
// has an icon, but under view it starts with theme and becomes a preview. The result is a null
// image if the name is unknown, so callers have to check for that.
QImage drawPicture(const QString &path, const QSize &size)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString area = parts.value(0);
    // Drops the last suffix only, so a name such as a.b.png keeps a.b. Folders between the first
    // and the file name have no influence.
    const QString name = QFileInfo(path).completeBaseName();
    const QString lower = name.toLower();
    // The number follows the five letters of theme, so theme3 selects colour 3. No number, as in
    // plain theme, selects 0, the same as default-theme.
    if (area == QLatin1String("view")
        && (lower == QLatin1String("default-theme") || lower.startsWith(QLatin1String("theme"))))
        return themePreview(size, lower == QLatin1String("default-theme") ? 0 : lower.mid(5).toInt());
    if (lower.startsWith(QLatin1String("start_")))
        return banner(size, QStringLiteral("Tavloplan"), QStringLiteral("Project planning"), 72);
    // The About box writes its text from 137 px down, the notice its message from 175 px.
    if (lower.startsWith(QLatin1String("about_")))
        return card(size, QStringLiteral("Tavloplan"), 0, 0.25);
    // Needs the area as well, because background alone is a common name, while the start_ and
    // about_ prefixes count in any folder.
    if (lower == QLatin1String("background") && area == QLatin1String("help"))
        return card(size, QString(), 0.2, 0.22);

    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // Icons do not cover the whole square, so without this the unpainted parts would show leftover
    // memory.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Lets drawIcon use grid units at any size; pen widths and fonts grow along with the shapes.
    // At 48 pixels the factor is 1.5, and a size that is not square stretches the icon.
    p.scale(size.width() / 32.0, size.height() / 32.0);
    if (!drawIcon(p, area, name)) {
        p.end();
        return QImage();
    }
    return img;
}

// Blends in 16 equal steps from white at index 0 to kBlue at index 15. Entry 5 has t = 1/3 and a
// red of 255 - 212/3, cut to 184. spinnerFrames picks its dots from this same ramp, so the frames
// match the palette when both go to a 16-colour writer.
QVector<QRgb> spinnerPalette()
{
    QVector<QRgb> palette;
    for (int i = 0; i < 16; ++i) {
        const qreal t = i / 15.0;
        palette << qRgb(int(255 + (kBlue.red() - 255) * t), int(255 + (kBlue.green() - 255) * t),
            int(255 + (kBlue.blue() - 255) * t));
    }
    return palette;
}

// The number count sets both the dots on the ring and the frames. From one frame to the next the
// darkest dot moves on by one place, so after the last frame the first follows without a jump. A
// count of 0 gives an empty list.
QList<QImage> spinnerFrames(const QSize &size, int count)
{
    QList<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage img(size, QImage::Format_RGB32);
        // White is entry 0 of the palette, so the background survives the reduction to 16 colours
        // unchanged.
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(size.width() / 2.0, size.height() / 2.0);
        const qreal r = size.width() * 0.35;
        for (int i = 0; i < count; ++i) {
            // Counts how many frames ago the dark head passed dot i. Adding count keeps the
            // remainder from going negative: with 8 dots, frame 0 and dot 7 give (0 - 7 + 8) % 8 =
            // 1, the dot just behind the head.
            const int age = (f - i + count) % count;
            const qreal a = 2 * M_PI * i / count;
            p.setPen(Qt::NoPen);
            // The head uses entry 15 and each step back is two entries paler. From age 7 on the
            // index stays at 2, so the oldest dots remain faintly visible on white and the index
            // cannot drop below the palette.
            p.setBrush(QColor(spinnerPalette().at(qMax(2, 15 - age * 2))));
            // Sine for x and negative cosine for y put dot 0 at the top and number the dots
            // clockwise. Ring and dot radius add up to 0.42 of the width, which keeps the dots
            // inside a square picture.
            p.drawEllipse(QPointF(r * qSin(a), -r * qCos(a)), size.width() * 0.07, size.width() * 0.07);
        }
        frames << img;
    }
    return frames;
}
