#pragma once
// The look shared by the frameless dialogs: a soft shadow heavier below, a
// rounded card, a title bar with a logo, the title and a close square. The
// dialog frame and the colour dialog paint and hit-test through it, so both
// stay the same to the pixel.

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;
class QPixmap;
class QString;

class FramePainter
{
public:
    // Geometry of a frame of the given window size, in widget coordinates.
    FramePainter(const QSize &size, int shadowWidth, int radius, int titleHeight);

    int cardLeft() const { return m_shadow - 1; } // also the card's top
    int cardRight() const { return m_size.width() - 1 - m_shadow; }
    // The card sits 5 pixels closer to the bottom than to the top.
    int cardBottom() const { return m_size.height() - 1 - m_shadow + 5; }
    QRect cardRect() const { return QRect(QPoint(cardLeft(), cardLeft()), QPoint(cardRight(), cardBottom())); }
    int titleBottom() const { return m_shadow - 2 + m_titleHeight; }
    int pictureTop() const { return int(m_titleHeight / 2.0 + cardLeft() - 8); }
    // The painted close square for a close picture closeRightMargin pixels left of
    // the card's right edge; hits take it one pixel lower.
    QRect closeSquare(int closeRightMargin) const;
    QRect closeHitSquare(int closeRightMargin) const { return closeSquare(closeRightMargin).translated(0, 1); }
    // Where the title bar takes the pointer (the whole card when the title is hidden).
    QRect titleRect(bool showTitle = true) const;

    // Ten one-pixel rings fading outwards, offset downwards.
    void paintShadow(QPainter &painter) const;
    void paintCard(QPainter &painter, const QColor &color) const;
    // Rounded at the top, square at `bottom`.
    void paintTitleBar(QPainter &painter, const QColor &color, int bottom) const;
    // A square behind a title button: rounded in the hover colour, else plain.
    static void paintButtonSquare(QPainter &painter, const QRect &square, const QColor &color, bool hovered);
    // Logo and bold title text, in the painter's current pen.
    void paintLogoAndTitle(QPainter &painter, const QString &title) const;

    static QFont titleFont();
    // The title text's width plus everything else the title bar needs beside it.
    static int titleMinimumWidth(const QString &title, int shadowWidth, int closeRightMargin);

private:
    QSize m_size;
    int m_shadow;
    int m_radius;
    int m_titleHeight;
};
