/*
 * Builds a row button from two child labels in a layout, as a button's own icon would stand before
 * its text. The children ignore the mouse and the style sheet draws the hover and pressed states.
 */
#include "widgets/colorbutton.h"

#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include <QBoxLayout>
#include <QLabel>

ColorButton::ColorButton(QWidget *parent, const QString &text, const QString &iconPath, int leftMargin)
    : QPushButton(parent)
    , m_textLabel(new QLabel(text, this))
    , m_iconLabel(new QLabel(this))
{
    // The pointer over the caption or picture is over the row: it hovers and
    // presses the whole row.
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(UiScale::px(25));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton{text-align: left; border: none; background: transparent;}"
                                 "QPushButton:hover{background: #EEEEEE;}QPushButton:pressed{background: #E0E0E0;}"));
    if (!iconPath.isEmpty()) {
        // Called before the path is read, since the picture may lie in the resources it registers.
        StyleSheets::initResources();
        m_iconLabel->setPixmap(UiScale::atScale(QPixmap(iconPath), QSize(24, 24)));
    }
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    // The margin is used as given, unlike the scaled sizes around it.
    row->setContentsMargins(leftMargin, 0, 0, 0);
    row->addWidget(m_textLabel);
    row->addSpacing(UiScale::px(5));
    row->addWidget(m_iconLabel);
    // Takes up the spare width, keeping caption and picture at the left.
    row->addStretch();
}
