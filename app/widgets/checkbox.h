#pragma once
// The program's check box, painted by itself: with a text, a flat 12-pixel box
// with a drawn check mark and an elided label; without one, a pill-shaped switch
// whose knob slides right when checked.

#include <QCheckBox>

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    CheckBox(const QString &text, QWidget *parent = nullptr);

    void setCheckText(const QString &text) { m_checkText = text; }
    void setUncheckText(const QString &text) { m_uncheckText = text; }
    void setCursorFlag(bool flag) { m_cursorFlag = flag; }
    void setElide(bool elide) { m_elide = elide; }
    bool isSwitch() const { return m_switchStyle; }
    bool isPressed() const { return m_pressed; }

    QRect getBorderRect() const;
    static void fillPath(QPainter &painter, const QRect &rect, const QColor &colour);
    // The knob of the switch form for the current state.
    QRect knobRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void paintBox(QPainter &painter);
    void paintSwitch(QPainter &painter);

    QColor m_offColor;
    QColor m_onColor;
    QColor m_markColor;
    QColor m_borderColor;
    bool m_pressed = false;
    bool m_switchStyle = false;
    bool m_cursorFlag = true;
    QString m_checkText;
    QString m_uncheckText;
    bool m_elide = true;
};
