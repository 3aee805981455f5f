/*
 * Lets labels take part in mouse handling: LinkLabel turns a left release into a signal and
 * matches its cursor to m_activeClicked.
 */
#include "widgets/linklabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_activeClicked)
        emit released();
}

void LinkLabel::enterEvent(QEvent *event)
{
    if (m_activeClicked)
        setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

SoftStartLabel::SoftStartLabel(QWidget *parent)
    : QLabel(parent)
{
    setText(QString());
}

// The base class is not called and the event stays accepted, so the press stops here.
void SoftStartLabel::mousePressEvent(QMouseEvent *) { }
