/*
 * Paints a tool button in layers: the style draws the button itself, then draw() puts the
 * pictures, texts or colours of the current style type over it. Pictures are normally scaled when
 * they are set, so drawing takes their size as it is and works out positions from the button's
 * size and the screen scale. The two update functions choose between a plain colour and a paint
 * for the swatch. A switch between light and dark is noticed while painting, and the picture is
 * then loaded again from the path kept in the object name, before anything is drawn from it.
 */
#include "widgets/stylebutton.h"

#include "ribbonkit/baseeventargs.h"
#include "widgets/kitbridge.h"

#include "format/unitutil.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <cmath>

namespace {
const int s_nameSuffixLength = 12; // "-StyleButton"

// DelayedPopup is the mode that gives false; the other two make the drawing code leave more room
// at the right.
bool isPopupMode(const QToolButton *button)
{
    return button->popupMode() == QToolButton::MenuButtonPopup || button->popupMode() == QToolButton::InstantPopup;
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }
} // namespace

StyleButton::StyleButton(QWidget *parent)
    : QToolButton(parent)
    , m_colorBrush(QColor(160, 160, 240))
    , m_penColor(80, 80, 80)
{
    m_boldFont = QFont();
    m_boldFont.setWeight(75);
    m_normalFont = QFont();
    m_normalFont.setWeight(50);
    setFont(m_normalFont);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setText(QString());
}

void StyleButton::setStyleType(ButtonStyle style)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_styleType = style;
}

// Away from 1.0 and 2.0 the picture is taken as drawn for scale 2: 64 pixels at 1.5 become 64 *
// 0.5 * 1.5 = 48.
QPixmap StyleButton::scaledForScale(const QPixmap &pixmap, double s)
{
    if (pixmap.isNull() || s == 1.0 || s == 2.0)
        return pixmap;
    return pixmap.scaled(
        int(pixmap.width() * 0.5 * s), int(pixmap.height() * 0.5 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Asks for no repaint: paintEvent() calls this just before drawing, and updateSelectTLStyle()
// calls update() at its end.
void StyleButton::setIcon(const QPixmap &pixmap, bool scale)
{
    m_icon = scale ? scaledForScale(pixmap, UnitUtil::dpiScale96()) : pixmap;
}

void StyleButton::setTopIcon(const QPixmap &pixmap) { m_topIcon = scaledForScale(pixmap, UnitUtil::dpiScale96()); }

void StyleButton::updateColorSelect(QBrush brush)
{
    m_showPaint = false;
    // These three types show the colour in a form of their own and keep it; other types turn into
    // the plain swatch.
    if (m_styleType != PictureColorBar && m_styleType != PictureUnderBar && m_styleType != FramedSwatch) {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_styleType = ColorSwatch;
    }
    // Just the colour of the brush survives, made opaque: a pattern or gradient is dropped, and a
    // half-transparent red shows as full red.
    QColor colour = brush.color();
    colour.setAlpha(255);
    m_colorBrush = QBrush(colour);
    update();
}

void StyleButton::updateSelectTLStyle(TLPaint paint)
{
    // Makes drawColorSwatch() fill its popup form with the paint until updateColorSelect() clears
    // the flag.
    m_showPaint = true;
    m_paint = paint;
    const double s = UnitUtil::dpiScale96();
    if (m_paint.m_type == TLPaint::RectangleFill) {
        const int w = width();
        const int h = height();
        // At scale 1 a 100 x 30 button gives 100 - 11 - 10 = 79 by 30 - 12 - 1 = 17. A button too
        // small for a positive size keeps the picture it had.
        const QSize size(roundHalfUp(w - 11 * s - roundHalfUp(0.1 * w)), roundHalfUp(h - roundHalfUp(0.4 * h) - 1));
        if (size.width() > 0 && size.height() > 0) {
            QPixmap preview(size);
            preview.fill(QColor(255, 255, 255));
            QPainter painter(&preview);
            painter.setPen(Qt::NoPen);
            QPainterPath path;
            const QRectF box(0, 0, size.width(), size.height());
            path.addRect(box);
            m_paint.fillPath(path, painter, box);
            // Painting has to be finished before the pixmap is copied or scaled.
            painter.end();
            setIcon(preview, true);
        }
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_styleType = PictureOnly;
    }
    if (m_styleType != PictureColorBar && m_styleType != PictureUnderBar && m_styleType != FramedSwatch) {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_styleType = ColorSwatch;
    }
    update();
}

QPixmap StyleButton::pixToDisabled(QPixmap pixmap)
{
    if (isEnabled() || pixmap.isNull())
        return pixmap;
    QPixmap faded(pixmap.size());
    // size() counts device pixels, so the ratio has to be carried over; without it a picture of
    // ratio 2 would cover a quarter of the copy.
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    // A new pixmap has undefined content, which would show through the half-opaque picture.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.5);
    painter.drawPixmap(0, 0, pixmap);
    return faded;
}

// Cuts the suffix off by its length, without comparing its text, and picks the picture folder.
// ":/image32/cut.png-StyleButton" gives ":/image32/cut.png" at rate 1.0, with wimage32 when dark;
// at other rates the folder is image or wimage. A name that holds no such path gives an empty
// string, and the caller then keeps its picture.
QString StyleButton::reloadPath(const QString &objectName, bool dark, double dpiRate)
{
    // The lower bound matters: left() with a negative length would return the whole name.
    QString path = objectName.left(qMax(0, objectName.size() - s_nameSuffixLength));
    if (path.isEmpty() || !path.startsWith(QLatin1String(":/")) || !path.endsWith(QLatin1String(".png")))
        return QString();
    if (dpiRate == 1.0) {
        if (dark)
            path.replace(QLatin1String("image32"), QLatin1String("wimage32"));
    } else {
        path.replace(QLatin1String("image32"), dark ? QLatin1String("wimage") : QLatin1String("image"));
    }
    return path;
}

void StyleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    painter.restore();
    painter.setPen(m_penColor);

    const bool dark = KitBridge::isOffice2013Dark();
    // 8 goes with light and 10 with dark here. The number is changed together with the flag, so
    // one switch causes one reload; a button with another number does not follow the theme.
    if (dark && m_iconTheme == 8) {
        m_iconTheme = 10;
        m_reloadIcon = true;
    } else if (!dark && m_iconTheme == 10) {
        m_iconTheme = 8;
        m_reloadIcon = true;
    }
    // A plain swatch shows no picture, so its request stays pending until the type changes.
    if (m_reloadIcon && m_styleType != ColorSwatch) {
        const QString path = reloadPath(objectName(), dark, Ribbon::BaseEventArgs::s_dpiRate);
        if (!path.isEmpty()) {
            QPixmap picture(path);
            // No dark picture sets are shipped: the light picture stays rather than none.
            if (picture.isNull())
                picture = QPixmap(reloadPath(objectName(), false, Ribbon::BaseEventArgs::s_dpiRate));
            setIcon(picture, true);
        }
        // Cleared even when no path was found, or the lookup would run at every paint.
        m_reloadIcon = false;
    }
    draw(painter);
}

void StyleButton::draw(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    const int w = width();
    const int h = height();
    // A missing picture counts as 0 x 0, which lets text placed after it move to the left.
    const int pw = m_icon.isNull() ? 0 : m_icon.width();
    const int ph = m_icon.isNull() ? 0 : m_icon.height();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    switch (m_styleType) {
    case TextOnly:
        painter.setFont(m_normalFont);
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
        break;
    // Both boxes have the full height and are shifted down, so the shift sets each line's centre:
    // with h = 60 and s = 1 they lie at 36 and 49.
    case TwoLines:
        painter.drawText(QRectF(0, 0.1 * h, w, h), Qt::AlignCenter, m_caption);
        painter.drawText(QRectF(0, 4 * s + 0.25 * h, w, h), Qt::AlignCenter, m_subCaption);
        break;
    case PictureOnly:
        if (m_icon.isNull())
            break;
        // With w = 60 and pw = 20 the picture starts at 12 in a popup button, left of the middle
        // to make room for the arrow; otherwise at 25 for s = 1.
        if (isPopupMode(this))
            painter.drawPixmap(int((w - pw) * 0.3), int((h - ph) * 0.5), m_icon);
        else
            painter.drawPixmap(int(5 * s + (w - pw) * 0.5), int((h - ph) * 0.5 + 2), m_icon);
        break;
    case ColorSwatch:
        drawColorSwatch(painter);
        break;
    // With h = 50 and a picture 32 wide, the picture starts at 8 and ends at 40, and the text
    // begins at 13 + 32 = 45.
    case PictureText:
        if (!m_icon.isNull())
            painter.drawPixmap(int(0.16 * h), int((h - ph) * 0.5), m_icon);
        if (!m_text.isEmpty()) {
            painter.setFont(m_normalFont);
            painter.setPen(QColor(60, 60, 60));
            painter.drawText(QRectF(0.26 * h + pw, 0, w - pw - 0.26 * h, h), left, m_text);
        }
        break;
    case TitleDetail: {
        int ih = iconSize().height();
        // A picture taller than the icon size is centred by its own height as long as it fits: 48
        // in a button of 60 starts at 6.
        if (ph > ih && ph < h)
            ih = ph;
        if (!m_icon.isNull())
            painter.drawPixmap(int(0.16 * h), int(0.5 * (h - ih)), m_icon);
        // Title and detail appear together or not at all.
        if (m_title.isEmpty() || m_detail.isEmpty())
            break;
        painter.setFont(m_boldFont);
        painter.setPen(QColor(60, 60, 60));
        const QString title = painter.fontMetrics().elidedText(m_title, Qt::ElideRight, w - h - 36);
        painter.drawText(QRectF(0.26 * h + pw, 0.1 * h - 2 * s, w - pw - 0.26 * h, 0.5 * h), left, title);
        painter.setFont(m_normalFont);
        painter.setPen(QColor(140, 140, 140));
        const QString detail = painter.fontMetrics().elidedText(m_detail, Qt::ElideRight, int(w - pw - 0.26 * h - 36));
        painter.drawText(QRectF(0.26 * h + pw, 0.5 * h, w - pw - 0.26 * h, 0.5 * h), left, detail);
        break;
    }
    case PictureTwoLines:
        if (!m_icon.isNull())
            painter.drawPixmap(int((w - pw) * 0.5), int(6 * s), m_icon);
        if (!m_caption.isEmpty() || !m_subCaption.isEmpty()) {
            // No font is set on the painter in this case, so it uses the widget's font; measuring
            // with another one would cut the texts at the wrong width.
            const QFontMetrics metrics(font());
            painter.drawText(
                QRectF(0, 0.12 * h, w, h), Qt::AlignCenter, metrics.elidedText(m_caption, Qt::ElideRight, w - 10));
            painter.drawText(QRectF(0, 3 * s + 0.28 * h, w, h), Qt::AlignCenter,
                metrics.elidedText(m_subCaption, Qt::ElideRight, w - 10));
        }
        break;
    case PictureLabel:
    case PictureLowLabel:
        if (!m_icon.isNull())
            painter.drawPixmap(int((w - pw) * 0.5), int(0.14 * h), m_icon);
        if (!m_label.isEmpty()) {
            const QString label = QFontMetrics(font()).elidedText(m_label, Qt::ElideRight, w - 10);
            if (m_styleType == PictureLabel)
                painter.drawText(QRectF(0, 0.25 * h, w, h), Qt::AlignCenter, label);
            else
                painter.drawText(QRectF(0, 0.2 * h, w, h), Qt::AlignLeft | Qt::AlignBottom, label);
        }
        break;
    case PictureColorBar:
        if (!m_icon.isNull())
            painter.drawPixmap(int((w - pw) * 0.3), int((h - ph) * 0.1), m_icon);
        painter.fillRect(QRect(int((w - pw) * 0.35), int(0.7 * h), int(0.65 * w), int(0.2 * h)), m_colorBrush);
        break;
    case PictureUnderBar: {
        if (m_icon.isNull())
            break;
        // Keeps 7 * s free at the right: with w = 47, pw = 32 and s = 1 the picture starts at 4.
        // The bar, 18 wide, then starts at 7 + 4 = 11, centred under it.
        const int x = int((w - 7 * s - pw) * 0.5);
        painter.drawPixmap(x, int((h - ph) * 0.5), pixToDisabled(m_icon));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(m_colorBrush);
        painter.setPen(m_colorBrush.color());
        // A disabled button shows the faded picture without its colour bar.
        if (isEnabled())
            painter.fillRect(
                QRect(int((pw - 18 * s) * 0.5 + x), int(h - 5 * s - m_inset), int(18 * s), int(3 * s)), m_colorBrush);
        painter.restore();
        break;
    }
    case FramedSwatch:
        drawFramedSwatch(painter);
        break;
    case PictureTextArrow:
        drawTextArrow(painter);
        break;
    }
}

void StyleButton::drawColorSwatch(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    const int w = width();
    const int h = height();
    if (isPopupMode(this)) {
        // The popup form gives up more width at the right: with w = 60, s = 1 and m_inset 0 the
        // swatch is 43 wide, against 48 in the other form.
        const QRect swatch(int(6 * s), int(5 * s), int(w - (m_inset + 17) * s), int(h - 10 * s));
        if (m_showPaint) {
            QPainterPath path;
            path.addRect(swatch);
            m_paint.fillPath(path, painter, QRectF(swatch));
        } else {
            painter.fillRect(swatch, m_colorBrush);
        }
    } else {
        painter.fillRect(QRect(int(6 * s), int(5 * s), int(w - 12 * s), int(h - 10 * s)), m_colorBrush);
    }
}

void StyleButton::drawFramedSwatch(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    const int w = width();
    const int h = height();
    painter.save();
    // Covers what the style has drawn, so hover and pressed looks do not show behind the swatch.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    // Runs up the right side and on counter-clockwise. Each line ends where the next arc begins,
    // at 4 pixels from the corner, so arcTo() adds no joining line of its own.
    outline.moveTo(w, h - 4);
    outline.lineTo(w, 4);
    outline.arcTo(QRectF(w - 8, 0, 8, 8), 0, 90);
    outline.lineTo(4, 0);
    outline.arcTo(QRectF(0, 0, 8, 8), 90, 90);
    outline.lineTo(0, h - 4);
    outline.arcTo(QRectF(0, h - 8, 8, 8), 180, 90);
    outline.lineTo(w - 4, h);
    outline.arcTo(QRectF(w - 8, h - 8, 8, 8), 270, 90);
    painter.setPen(QPen(QColor(194, 194, 194), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    const QRect inner(int(4 * s), int(4 * s), int(w - 8 * s), int(h - 8 * s));
    painter.fillRect(inner, m_colorBrush);
    // Off again for the straight inner frame, which would blur with smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(229, 229, 229), 1));
    // The first corner is repeated because drawPolyline() does not close the shape.
    const QPoint corners[]
        = { inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft(), inner.topLeft() };
    painter.drawPolyline(corners, 5);
    painter.restore();
}

void StyleButton::drawTextArrow(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    const int w = width();
    const int W = w - 1;
    const int H = height() - 1;
    // Without a picture y and ph stay 0 and the text is centred in the full height.
    int y = 0;
    int ph = 0;
    int pw = 0;
    if (!m_icon.isNull()) {
        pw = m_icon.width();
        ph = m_icon.height();
        // For a height of 61 and a picture 32 high, y is 30 - 16 = 14, which leaves the text 60 -
        // 14 - 32 = 14 pixels below the picture.
        y = int(H / 2 - 0.5 * ph);
        painter.drawPixmap(int(W / 2 - 0.5 * pw), y, pixToDisabled(m_icon));
    }
    if (!m_text.isEmpty()) {
        painter.setFont(m_normalFont);
        painter.setPen(Qt::black);
        const QString text = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, w);
        painter.drawText(QRect(0, y + ph, w, H - y - ph), Qt::AlignCenter, text);
    }
    if (menu()) {
        QPixmap arrow = KitBridge::arrowPicture(QStringLiteral("button"), false, 16);
        arrow = pixToDisabled(arrow.scaled(int(8 * s), int(8 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Starts 3 * s to the right of the picture: with w = 61, pw = 32 and s = 1 at 30 + 16 + 3
        // = 49.
        painter.drawPixmap(int(W / 2 + 0.5 * pw + 3 * s), int(3 * s + 0.5 * ph - 0.5 * arrow.height()), arrow);
    }
}

void StyleButton::mousePressEvent(QMouseEvent *event)
{
    // Sent before the base class acts: in InstantPopup mode that call opens the menu, and
    // listeners have to run before it shows.
    emit mousePress();
    QToolButton::mousePressEvent(event);
}

void StyleButton::enterEvent(QEvent *event)
{
    emit enterButton();
    // Hovering changes the style's drawing, and the content on top has to be painted again with
    // it.
    update();
    QToolButton::enterEvent(event);
}

void StyleButton::leaveEvent(QEvent *event)
{
    update();
    QToolButton::leaveEvent(event);
}
