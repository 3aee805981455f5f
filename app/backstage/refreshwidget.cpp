/*
 * Stacks a red message over a button in a panel that starts at 160 by 80 pixels. A click on the
 * button is passed on as the panel's own clicked signal; nothing here retries, so that is left to
 * whoever connects to it.
 */
#include "backstage/refreshwidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RefreshWidget::RefreshWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(tr("Can not connect!"), this))
    , m_button(new QPushButton(tr("Refresh"), this))
{
    setFixedSize(160, 80);
    QFont font = m_label->font();
    font.setPointSize(15);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("color: rgb(230, 0, 0);"));
    m_button->setFixedSize(90, 36);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(1, 127, 255); color: white; "
                                           "border: none; border-radius: 4px; }"
                                           "QPushButton:hover { background-color: rgb(40, 150, 255); }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_label);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &RefreshWidget::clicked);
}

void RefreshWidget::setErrorDisplay(const QString &text)
{
    m_label->setText(text);
    // Measured with the label's font, not the panel's, because only the label was set to 15
    // points.
    const int textWidth = QFontMetrics(m_label->font()).horizontalAdvance(text);
    // Ten pixels are spare: a 200-pixel text makes the panel 210 wide, a 100-pixel one leaves it
    // at 160.
    setFixedWidth(qMax(160, textWidth + 10));
}

QString RefreshWidget::errorText() const { return m_label->text(); }
