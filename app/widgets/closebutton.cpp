/*
 * Sets up a flat close button with a scaled picture and a grey hover background, and defines a
 * dock button that ignores its settings and paints nothing.
 */
#include "widgets/closebutton.h"

#include "widgets/kitbridge.h"

#include "format/unitutil.h"

#include <QIcon>

CloseButton::CloseButton(QWidget *parent)
    : QPushButton(parent)
{
    const double s = UnitUtil::dpiScale96();
    const QString set = UnitUtil::isSmallImgReal() ? QStringLiteral("image32") : QStringLiteral("image");
    const QPixmap picture(QStringLiteral(":/backstage/%1/backstage/1_close.png").arg(set));
    // The picture comes from one of two sets, so it is rescaled before it becomes the icon.
    setIcon(QIcon(KitBridge::rescaled(picture)));
    setIconSize(QSize(int(16 * s), int(16 * s)));
    setFixedSize(int(26 * s), int(26 * s));
    setStyleSheet(QStringLiteral("QPushButton{border: none; background: transparent;}"
                                 "QPushButton:hover{background: #C8C8C8; border-radius: 3px;}"));
}

void CloseButton::enterEvent(QEvent *event) { QWidget::enterEvent(event); }

void CloseButton::leaveEvent(QEvent *event) { QWidget::leaveEvent(event); }

RightDockButton::RightDockButton(QWidget *)
    : QToolButton(nullptr)
{
}

void RightDockButton::setIconPath(const QString &, const QString &) { }

void RightDockButton::setBackgroundColor(const QColor &) { }

// Hides the base class's non-virtual setChecked(), so a call through a QAbstractButton pointer
// still changes the state.
void RightDockButton::setChecked(bool) { }

void RightDockButton::paintEvent(QPaintEvent *) { }
