/*
 * Computes the geometry of a shadowed, rounded dialog frame from its size and draws its parts with
 * the caller's painter. Positions derive from the card's edges, so painting and hit tests agree.
 * The caller paints from back to front: shadow, card, title bar, then the button square and title.
 * The object keeps only the measures given to its constructor, so a resized window needs a new
 * one.
 */
#include "widgets/framepainter.h"

#include "widgets/uiscale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
const int s_pictureSize = 16;
const int s_squareSize = 26; // the picture and 5 pixels round it
} // namespace

FramePainter::FramePainter(const QSize &size, int shadowWidth, int radius, int titleHeight)
    : m_size(size)
    , m_shadow(shadowWidth)
    , m_radius(radius)
    , m_titleHeight(titleHeight)
{
}

// At width 400, shadow 10, title height 36 and margin 30, the picture starts at x = 359, y = 19
// and the square at 354, 14.
QRect FramePainter::closeSquare(int closeRightMargin) const
{
    const int x0 = cardRight() - closeRightMargin;
    return QRect(x0 - 5, pictureTop() - 5, s_squareSize, s_squareSize);
}

QRect FramePainter::titleRect(bool showTitle) const
{
    const int right = m_size.width() - 1 - m_shadow;
    // With the title hidden the area ends 5 pixels above cardBottom().
    const int bottom = showTitle ? m_shadow + m_titleHeight - 1 : m_size.height() - 1 - m_shadow;
    return QRect(QPoint(m_shadow, m_shadow), QPoint(right, bottom));
}

// Ring 0 shares the card's left, right and bottom edges but starts 5 pixels below its top. The
// inner rings therefore cross the card's area, and the card has to be painted afterwards to cover
// them.
void FramePainter::paintShadow(QPainter &painter) const
{
    static const int alphas[10] = { 40, 34, 28, 22, 16, 10, 7, 4, 1, 0 };
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < 10; ++k) {
        painter.setPen(QPen(QColor(0, 0, 0, alphas[k]), 1));
        // Moving the corner by k and growing the size by 2k widens the ring by one pixel on every
        // side.
        const QRectF ring(m_shadow - 1 - k, m_shadow + 4 - k, m_size.width() - 2 * m_shadow + 2 * k,
            m_size.height() - 2 * m_shadow + 2 * k);
        painter.drawRoundedRect(ring, m_radius, m_radius);
    }
    painter.restore();
}

// Runs up the right side and on counter-clockwise, the direction in which arcTo counts positive
// angles from three o'clock. Each corner is a quarter of a circle in a box of side d, and l serves
// as the top as well as the left.
void FramePainter::paintCard(QPainter &painter, const QColor &color) const
{
    const int l = cardLeft(), r = cardRight(), b = cardBottom(), d = 2 * m_radius;
    QPainterPath path;
    path.moveTo(r, b - m_radius);
    path.lineTo(r, l + m_radius);
    path.arcTo(r - d, l, d, d, 0, 90);
    path.lineTo(l + m_radius, l);
    path.arcTo(l, l, d, d, 90, 90);
    path.lineTo(l, b - m_radius);
    path.arcTo(l, b - d, d, d, 180, 90);
    path.lineTo(r - m_radius, b);
    path.arcTo(r - d, b - d, d, d, 270, 90);
    path.closeSubpath();
    painter.fillPath(path, color);
}

// The upper corners repeat those of paintCard; change both together or the card's colour shows at
// the corners.
void FramePainter::paintTitleBar(QPainter &painter, const QColor &color, int bottom) const
{
    const int l = cardLeft(), r = cardRight(), d = 2 * m_radius;
    QPainterPath path;
    path.moveTo(r, bottom);
    path.lineTo(r, l + m_radius);
    path.arcTo(r - d, l, d, d, 0, 90);
    path.lineTo(l + m_radius, l);
    path.arcTo(l, l, d, d, 90, 90);
    path.lineTo(l, bottom);
    path.closeSubpath();
    painter.fillPath(path, color);
}

void FramePainter::paintButtonSquare(QPainter &painter, const QRect &square, const QColor &color, bool hovered)
{
    if (!hovered) {
        painter.fillRect(square, color);
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(square.left(), square.top(), square.width() - 1, square.height() - 1), 2, 2);
    painter.restore();
}

// Leaves the title font set on the painter. The text may run to the card's right edge, under the
// close square, so the window must be at least titleMinimumWidth() wide.
void FramePainter::paintLogoAndTitle(QPainter &painter, const QString &title) const
{
    const int l = cardLeft();
    const QPixmap logo
        = UiScale::scaledPicture(UiScale::picture(QStringLiteral(":/button/%1/button/dialogLogo.png")), s_pictureSize);
    painter.drawPixmap(l + 12, l + (m_titleHeight - s_pictureSize) / 2, logo);
    painter.setFont(titleFont());
    painter.drawText(QRect(QPoint(l + 12 + s_pictureSize + 5, l), QPoint(cardRight(), titleBottom())),
        Qt::AlignLeft | Qt::AlignVCenter, title);
}

QFont FramePainter::titleFont()
{
    QFont font;
    font.setWeight(75);
    font.setPointSizeF(13.0);
    return font;
}

int FramePainter::titleMinimumWidth(const QString &title, int shadowWidth, int closeRightMargin)
{
    const double text = QFontMetricsF(titleFont()).horizontalAdvance(title);
    // Logo and gaps on the left, the close square on the right and 10 to spare. A text of 200.6
    // with shadow 10 and margin 30 gives 298.6, cut to 298.
    return int(text + 2 * shadowWidth + 12 + s_pictureSize + 5 + 5 + closeRightMargin + 10);
}
