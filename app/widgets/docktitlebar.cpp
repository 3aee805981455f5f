/*
 * Draws a dock's title bar with one picture button at its far end and turns a press there into
 * showDockWd(). Horizontal and vertical bars share the arithmetic: verticalBar() asks the parent
 * dock for its features, and painting and pressing then measure along the bar's length. Both do
 * nothing unless the direct parent is a QDockWidget. Mouse events set m_hover, which the next
 * paint reads to pick the button's colour.
 */
#include "widgets/docktitlebar.h"

#include "widgets/kitbridge.h"

#include "format/unitutil.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

DockTitleBar::DockTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_buttonPixmap(QStringLiteral(":/dock/image32/dock/1_dockClose.png"))
{
    // Without tracking, move events come only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

bool DockTitleBar::verticalBar() const
{
    auto *dock = qobject_cast<QDockWidget *>(parentWidget());
    return dock && dock->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar);
}

void DockTitleBar::createDataEdit(bool) { }

void DockTitleBar::setDataContent(const QString &text)
{
    m_dataContent = text;
    if (m_dataEdit) {
        m_dataEdit->setFocus(text.isEmpty() ? Qt::NoFocusReason : Qt::OtherFocusReason);
        m_dataEdit->setText(text);
    }
}

void DockTitleBar::changeClosePix(bool pinned)
{
    const QString path = pinned ? QStringLiteral(":/dock/image32/dock/1_libfixed.png")
                                : QStringLiteral(":/dock/image32/dock/1_libfixed2.png");
    const double side = 12 * UnitUtil::dpiScale();
    const QPixmap picture(path);
    // A picture that fails to load stays null, since scaling a null pixmap only prints a warning.
    m_buttonPixmap = picture.isNull()
        ? picture
        : picture.scaled(int(side), int(side), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize DockTitleBar::minimumSizeHint() const
{
    const QSize hint(m_barLength, qRound(25 * UnitUtil::dpiScale96()));
    return verticalBar() ? hint.transposed() : hint;
}

void DockTitleBar::okReleased() { emit dataChanged(); }

void DockTitleBar::cancelReleased()
{
    if (m_dataEdit)
        m_dataEdit->setText(m_dataContent);
    emit dataNoChanged();
}

void DockTitleBar::paintEvent(QPaintEvent *)
{
    if (!qobject_cast<QDockWidget *>(parentWidget()))
        return;
    const double s = UnitUtil::dpiScale96();
    QPainter painter(this);
    int far = width() - 1;
    if (verticalBar()) {
        // The origin moves to the bottom left and the axes turn a quarter anticlockwise, so x runs
        // up the bar and the far end is its top.
        painter.translate(0, height());
        painter.rotate(-90);
        far = height() - 1;
    }
    const int length = far + 1;
    // At scale 1 a bar 300 long has its button at x 275 to 298, one pixel short of the end.
    const int x = int(length - 25 * s);
    const QRect button(x, 1, int(24 * s), int(23 * s));
    QColor fill;
    if (KitBridge::isOffice2013Dark())
        fill = QColor(m_hover ? QStringLiteral("#464646") : QStringLiteral("#434040"));
    else
        fill = QColor(m_hover ? QStringLiteral("#d8e1f2") : QStringLiteral("#ffffff"));
    painter.fillRect(button, fill);
    painter.drawPixmap(far - m_buttonPixmap.width() - 6, 7, m_buttonPixmap);
}

void DockTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (!qobject_cast<QDockWidget *>(parentWidget())) {
        event->ignore();
        return;
    }
    const double s = UnitUtil::dpiScale96();
    const QPoint pos = event->pos();
    int far = width() - 1;
    int along = pos.x();
    if (verticalBar()) {
        far = height() - 1;
        // Counted from the bottom up, to match the rotated painting.
        along = far - pos.y();
    }
    // Cells of 14 pixels, counted back from the far end after a margin of 10. Division truncates
    // towards zero, so the margin belongs to cell 0 too: at scale 1 with far 299, along 295 gives
    // -6 / 14 = 0, and along 270 gives 19 / 14 = 1.
    const int k = (far - along - int(10 * s)) / int(14 * s);
    if (k == 0) {
        event->accept();
        emit showDockWd(m_shown);
        changeClosePix(m_shown);
    } else if (k == 1 || k == 2) {
        event->accept();
    } else {
        // An ignored press goes on to the dock, which can start a drag with it.
        event->ignore();
    }
}

void DockTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    const double s = UnitUtil::dpiScale96();
    const QPoint p = event->pos();
    const int w = width();
    if (p.x() > w - 25 * s && p.x() < w && p.y() >= 2 && p.y() < 25 * s) {
        m_hover = true;
        const QString text = m_shown ? tr("Show Pannel") : tr("Hide Pannel");
        QToolTip::showText(event->globalPos(),
            QStringLiteral("<font color= %1> %2</font>").arg(QStringLiteral("#3c3c3c"), text.toHtmlEscaped()));
    } else {
        m_hover = false;
    }
    update();
}

void DockTitleBar::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

void DockTitleBar::showEvent(QShowEvent *event) { QWidget::showEvent(event); }

void DockTitleBar::hideEvent(QHideEvent *event) { QWidget::hideEvent(event); }
