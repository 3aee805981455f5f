#pragma once
// The program's general-purpose tool button: the style draws the panel (hover,
// pressed, checked, menu indicator), then the button paints one of thirteen
// content layouts on top: pictures, one or two lines of text, colour swatches,
// a fill preview or a menu arrow.

#include "format/tlpaint.h"

#include <QBrush>
#include <QFont>
#include <QPixmap>
#include <QToolButton>

class StyleButton : public QToolButton
{
    Q_OBJECT
public:
    enum ButtonStyle
    {
        TextOnly = 0,
        TwoLines = 1,
        PictureOnly = 2,
        ColorSwatch = 3,
        PictureText = 4,
        TitleDetail = 5,
        PictureTwoLines = 6,
        PictureLabel = 7,
        PictureLowLabel = 8,
        PictureColorBar = 9,
        PictureUnderBar = 10,
        FramedSwatch = 11,
        PictureTextArrow = 12,
    };

    explicit StyleButton(QWidget *parent = nullptr);

    void setStyleType(ButtonStyle style);
    ButtonStyle styleType() const { return m_styleType; }
    void setIcon(const QPixmap &pixmap, bool scale);
    void setTopIcon(const QPixmap &pixmap);
    QPixmap icon() const { return m_icon; }
    QPixmap topIcon() const { return m_topIcon; }
    void updateColorSelect(QBrush brush);
    void updateSelectTLStyle(TLPaint paint);
    QBrush colorBrush() const { return m_colorBrush; }
    bool iconReloadPending() const { return m_reloadIcon; }
    int iconTheme() const { return m_iconTheme; }

    QPixmap pixToDisabled(QPixmap pixmap);
    void draw(QPainter &painter);

    // The picture a scale of s makes of pixmap: half its size times s unless s is 1 or 2.
    static QPixmap scaledForScale(const QPixmap &pixmap, double s);
    // Where a theme switch looks for the picture named by an object name
    // ("<path>-StyleButton"); empty when the name names no picture.
    static QString reloadPath(const QString &objectName, bool dark, double dpiRate);

    TLPaint m_paint;
    QString m_title;
    QString m_detail;
    QString m_text;
    QString m_caption;
    QString m_subCaption;
    QString m_label;
    bool m_showPaint = false;
    int m_inset = 0;

signals:
    void enterButton();
    void mousePress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drawColorSwatch(QPainter &painter);
    void drawFramedSwatch(QPainter &painter);
    void drawTextArrow(QPainter &painter);

    QBrush m_colorBrush;
    ButtonStyle m_styleType = PictureOnly;
    QPixmap m_icon;
    QPixmap m_topIcon;
    QColor m_penColor;
    QFont m_boldFont;
    QFont m_normalFont;
    bool m_reloadIcon = false;
    int m_iconTheme = 8;
};
