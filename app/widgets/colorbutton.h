#pragma once
// The flat, full-width row button of the colour menus and galleries ("More
// Colors", "No Colors", watermark rows): the caption, then an optional picture.

#include <QPushButton>

class QLabel;

class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    ColorButton(QWidget *parent, const QString &text, const QString &iconPath, int leftMargin);

    QLabel *textLabel() const { return m_textLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }

private:
    QLabel *m_textLabel;
    QLabel *m_iconLabel;
};
