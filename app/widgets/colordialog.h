#pragma once
// The chooser for colours beyond the palettes: the toolkit's widget colour
// dialog (never the platform's panel) in the program's frame: shadow, card and
// title bar as the dialog frame, moved by the title bar, closed by its close
// button, with restyled buttons, grids and fields. The toolkit's inner widgets
// are found by class name; when the ones the frame needs are missing the
// dialog keeps the toolkit's standard look and stays fully usable.

#include <QColorDialog>
#include <functional>

class QPushButton;

class ColorDialog : public QColorDialog
{
    Q_OBJECT
public:
    explicit ColorDialog(QWidget *parent = nullptr);
    explicit ColorDialog(const QColor &initial, QWidget *parent = nullptr);

    // Runs a dialog through DialogSeam and returns the chosen colour, or
    // `current` unchanged when it was cancelled, escaped or closed.
    static QColor chooseColor(const QColor &current, QWidget *parent = nullptr, bool *accepted = nullptr);

    void setDrawShadow(bool draw) { m_drawShadow = draw; }
    int getShadowWidth() const { return m_shadowWidth; }
    int getTitleHeight() const { return m_titleHeight; }
    // Applies the dialog-button style again to the restyled buttons.
    void changeStyle();

    // False when the expected inner widgets were absent and the standard look kept.
    bool hasOwnLook() const { return m_ownLook; }
    QList<QPushButton *> styledButtons() const { return m_styledButtons; }
    int operateZone() const { return m_operate; }

    // For tests: runs on the toolkit's widgets before the look is applied, so a
    // test can take some away.
    static void setInnerWidgetFilter(const std::function<void(QColorDialog *)> &filter);

signals:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyLook();
    void updateOperate(const QPoint &pos);
    QRect titleRect() const;
    QRect closeSquare() const;

    QList<QPushButton *> m_styledButtons;
    int m_shadowWidth;
    int m_radius;
    int m_titleHeight;
    QColor m_backgroundColor { 250, 250, 250 };
    QColor m_titleColor { 224, 224, 224 };
    QColor m_closeHoverColor { 200, 200, 200 };
    bool m_drawShadow = true;
    int m_operate = 0;
    bool m_pressed = false;
    QPoint m_pressPoint;
    bool m_ownLook = false;
};
