#pragma once
// A category button of the File view's pages: a checkable flat button with a picture at
// the left and a one-line caption, painted with its own colours for the checked and the
// hovered state. The pages keep them in an exclusive button group.

#include "ribbonkit/officestyle.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPushButton>

class ClassifyButton : public QPushButton
{
    Q_OBJECT
public:
    ClassifyButton(QWidget *parent, bool isGalleryButton);
    ~ClassifyButton() override;

    void setDefaultIcon(const QString &path);
    void setSelectIcon(const QString &path);
    void setSelect(bool select) { m_select = select; }
    bool getSelect() const { return m_select; }
    void setMargin(int margin) { m_margin = margin; }
    void setTextColor(const QColor &colour) { m_textColor = colour; }
    void setTextCheckColor(const QColor &colour) { m_textCheckColor = colour; }
    void setCheckColor(const QColor &colour) { m_checkColor = colour; }
    void setHoverColor(const QColor &colour) { m_hoverColor = colour; }
    void setElideText(bool elide) { m_elideText = elide; }
    void changeStyle(Ribbon::OfficeStyle::Theme theme);

    QPixmap defaultIcon() const { return m_defaultIcon; }
    QColor textColor() const { return m_textColor; }
    QColor textCheckColor() const { return m_textCheckColor; }
    QColor checkColor() const { return m_checkColor; }
    QColor hoverColor() const { return m_hoverColor; }
    bool isHovered() const { return m_hover; }
    // The caption as painted: elided to the room right of the picture.
    QString shownText() const;

    // Every button built with the gallery flag; nothing reads it.
    static QList<ClassifyButton *> s_galleryButtonList;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_defaultIcon;
    QPixmap m_selectIcon;
    bool m_hover = false;
    bool m_select = false;
    int m_margin = 60;
    QColor m_textColor { 66, 66, 66 };
    QColor m_textCheckColor { 1, 127, 255 };
    QColor m_checkColor { 235, 245, 255 };
    QColor m_hoverColor { 235, 245, 255 };
    int m_theme = Ribbon::OfficeStyle::Office2013Dark;
    bool m_isGalleryButton = false;
    bool m_elideText = true;
};
