/*
 * Paints a tile as an outlined picture box with a caption below, both over what the tool button
 * itself draws. Setting the caption lays it out in a text document, which is what paintEvent
 * draws, while m_text may be cut to two lines. Presses and double clicks are sent out as signals
 * besides the button's own handling.
 */
#include "backstage/templateitem.h"

#include "widgets/stylebutton.h"

#include "ribbonkit/officestyle.h"

#include "format/unitutil.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>

namespace {
const int kTextWidth = 170;
} // namespace

TemplateItem::TemplateItem(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setCheckable(true);
    setMinimumSize(200, 200);
    setMaximumSize(200, 200);
    setStyleSheet(QStringLiteral("border:none;"));
    setFont(QFont());
}

void TemplateItem::setItemIcon(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    m_icon = StyleButton::scaledForScale(pixmap, UnitUtil::dpiScale96());
    update();
}

void TemplateItem::setItemText(const QString &text)
{
    m_text = text;
    setTextDocument();
    update();
}

void TemplateItem::setTextDocument()
{
    m_textDocument.setPlainText(m_text);
    m_textDocument.setTextWidth(kTextWidth);
    QTextCursor cursor(&m_textDocument);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cursor.mergeBlockFormat(block);
    QTextCharFormat chars;
    chars.setFontFamily(font().family());
    cursor.mergeCharFormat(chars);
    // The height is known only after the wrap width and font are set above, so this test has to
    // follow them.
    if (m_textDocument.size().height() > 40)
        m_text = praseToTwoStr(m_text);
    // 15 centres the 170-pixel text in the 200-pixel tile; 160 puts it below the outline, which
    // ends at 200 - 56 = 144.
    m_textPos = QPoint(15, 160);
}

// The caption split at blanks into at most two lines narrower than the tile less 16
// pixels; words past the second line are dropped. The document keeps the whole caption,
// so the tile still shows it wrapped.
QString TemplateItem::praseToTwoStr(const QString &text) const
{
    if (!text.contains(QLatin1Char(' ')))
        return text;
    const QFontMetrics metrics(font());
    const int limit = width() - 16;
    QString first;
    QString second;
    // Once a word has gone to the second line, a later short word must not slip back into the
    // first, or the words would change order.
    bool onSecond = false;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString piece = word + QLatin1Char(' ');
        if (!onSecond && metrics.horizontalAdvance(first + piece) < limit) {
            first += piece;
            continue;
        }
        onSecond = true;
        if (metrics.horizontalAdvance(second + piece) >= limit)
            break;
        second += piece;
    }
    // Each piece ends in a blank, so the first line's last blank parts the two lines and only the
    // final one is cut off. With room for two words a line, "One Two Three Four Five" becomes "One
    // Two Three Four".
    QString joined = first + second;
    joined.chop(1);
    return joined;
}

void TemplateItem::mousePressEvent(QMouseEvent *event)
{
    // Sent before the base class handles the press, so a slot runs while the button is not yet
    // down.
    if (event->button() == Qt::LeftButton)
        emit buttonClicked();
    QToolButton::mousePressEvent(event);
}

void TemplateItem::mouseReleaseEvent(QMouseEvent *event) { QToolButton::mouseReleaseEvent(event); }

void TemplateItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    emit doubleClicked();
    // Handled as a second press, as the widget's default does: a connected command
    // runs once more.
    QWidget::mouseDoubleClickEvent(event);
}

void TemplateItem::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    outline.moveTo(1, 1);
    outline.lineTo(w - 1, 1);
    outline.lineTo(w - 1, h - 56);
    outline.lineTo(1, h - 56);
    outline.closeSubpath();
    painter.setPen(QPen(QColor(238, 238, 238), 1));
    painter.drawPath(outline);
    // Centred across the tile and within its height less 50: a 120 by 100 picture in a 200-pixel
    // tile goes to x 40, y 25.
    if (!m_icon.isNull())
        painter.drawPixmap((w - m_icon.width()) / 2, (h - 50 - m_icon.height()) / 2, m_icon);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The layout draws from the painter's origin, so the origin moves only now, after the outline
    // and picture.
    painter.translate(m_textPos);
    QAbstractTextDocumentLayout::PaintContext context;
    // The caption's own format sets no colour, so this one applies; it is chosen at each paint and
    // follows a change of style at the next repaint.
    context.palette.setColor(QPalette::Text,
        Ribbon::OfficeStyle::s_isOffice2013Dark ? QColor(QStringLiteral("#e4e4e4"))
                                                : QColor(QStringLiteral("#3c3c3c")));
    m_textDocument.documentLayout()->draw(&painter, context);
}
