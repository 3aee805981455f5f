#pragma once
// The frameless base of most dialogs: a translucent window on which the dialog
// paints its own shadow, rounded card and title bar (logo, title, close button),
// moves by the title bar and resizes by the card's edges and corners. Derived
// dialogs install their content with setLayout, set a title and run through
// DialogSeam::exec. The close button emits closeClicked() and rejects.

#include <QColor>
#include <QDialog>
#include <QPixmap>

class Dialog : public QDialog
{
    Q_OBJECT
public:
    // What the pointer is over, or what the current press took.
    enum Zone
    {
        NoZone = 0,
        TitleZone = 1,
        CloseZone = 2,
        TopEdge = 3,
        BottomEdge = 4,
        LeftEdge = 5,
        RightEdge = 6,
        TopLeftCorner = 7,
        TopRightCorner = 8,
        BottomLeftCorner = 9,
        BottomRightCorner = 10,
        HomeZone = 11,
        RefreshZone = 12
    };

    explicit Dialog(QWidget *parent = nullptr);

    // Hides QWidget::setLayout: makes room for the title bar in the top margin.
    // The shadow is not added; a derived dialog keeps it in its own margins.
    void setLayout(QLayout *layout);

    void setShowTitle(bool show) { m_showTitle = show; }
    void setTitleHeight(int height) { m_titleHeight = height; }
    void setRadius(int radius) { m_radius = radius; }
    void setCanScale(bool canScale) { m_canScale = canScale; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void setTitleColor(const QColor &color) { m_titleColor = color; }
    void setCloseHoverColor(const QColor &color) { m_closeHoverColor = color; }
    void setLineColor(const QColor &color) { m_lineColor = color; }
    void setIsAbout(bool about) { m_isAbout = about; }
    void setAboutHeight(int height) { m_aboutHeight = height; }
    void setDrawShadow(bool draw) { m_drawShadow = draw; }
    void setIsWeb(bool web) { m_isWeb = web; }
    int getShaDowWidth() const { return m_shadowWidth; }
    int getTitleHeight() const { return m_titleHeight; }

    int operateZone() const { return m_operate; }

signals:
    void closeClicked();
    void homeClicked();
    void refreshClicked();

protected slots:
    void titleChanged(const QString &title);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void updateOperate(const QPoint &pos);
    QRect titleRect() const;
    QRect closeSquare() const;
    QRect refreshSquare() const { return closeSquare().translated(-31, 0); }
    QRect homeSquare() const { return closeSquare().translated(-62, 0); }

    bool m_showTitle = true;
    int m_operate = NoZone;
    bool m_pressed = false;
    QPoint m_pressPoint;
    int m_radius;
    int m_shadowWidth;
    int m_titleHeight;
    bool m_canScale = true;
    int m_edgeMargin;
    int m_cornerLength;
    QColor m_backgroundColor { 250, 250, 250 };
    QColor m_titleColor { 224, 224, 224 };
    QColor m_closeHoverColor { 200, 200, 200 };
    QColor m_lineColor { 0, 0, 0, 0 };
    bool m_isAbout = false;
    int m_aboutHeight;
    bool m_drawShadow = true;
    int m_closeRightMargin;
    bool m_isWeb = false;
    QPixmap m_closePixmap;
    QPixmap m_homePixmap;
    QPixmap m_refreshPixmap;

private:
    int edgeZone(const QPoint &pos) const;
    void resizeFromZone(const QPoint &globalPos);
};
