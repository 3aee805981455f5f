#include "backstage/preview.h"

#include <QLabel>
#include <QPainter>

Preview::Preview(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(PreviewWidth + 24, PreviewHeight + 24);
    m_label->setGeometry(12, 12, PreviewWidth, PreviewHeight);
    m_label->setWordWrap(true);
}

void Preview::setTextPreview(const QString &text)
{
    m_label->setPixmap(QPixmap());
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setText(text);
}

void Preview::setImagePreview(const QPixmap &picture)
{
    m_label->setText(QString());
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setPixmap(picture.isNull()
            ? QPixmap()
            : picture.scaled(QSize(PreviewWidth, PreviewHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Preview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QColor(210, 210, 210));
    p.setBrush(Qt::white);
    p.drawRect(QRect(6, 6, PreviewWidth + 11, PreviewHeight + 11));
}
