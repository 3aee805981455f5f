#pragma once
// The program's combo boxes. ComboBox opens a floating list with rounded corners
// and a soft shadow, fits its width to the items once and places it so that it
// stays on the screen; SlideComboBox is the same with a vertical margin inside the
// popup frame; ControlCombo is a frameless combo box that ignores the wheel.

#include <QComboBox>
#include <QRect>

class ListView;
class QFrame;

// The popup of ComboBox and SlideComboBox: the shadow window behind the toolkit's
// popup frame, the list, and where both go when the list opens.
class ComboPopup
{
public:
    struct Placement
    {
        QRect container; // the toolkit's popup frame
        QRect shadow; // the translucent window drawing the panel and its shadow
    };

    ComboPopup(QComboBox *combo, bool slide);

    // Where the list of a combo box at global (gx, gy) with height comboHeight goes
    // on a desktop, for a popup frame of the given size.
    static Placement place(const QPoint &comboTopLeft, int comboHeight, const QSize &container, const QRect &desktop);
    // The width the items need: widest text plus icon, plus the scroll bar and 10.
    int neededWidth() const;

    void show();
    void hide();

    QComboBox *m_combo;
    QFrame *m_container = nullptr;
    QWidget *m_shadow = nullptr;
    ListView *m_view = nullptr;
    bool m_firstPopup = true;
    bool m_updatePopupWidth = false;
};

class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;
    ListView *view() const { return m_popup.m_view; }
    void setUpdatePopupWidth(bool update) { m_popup.m_updatePopupWidth = update; }
    QWidget *shadowWindow() const { return m_popup.m_shadow; }
    QFrame *container() const { return m_popup.m_container; }

protected:
    ComboBox(bool slide, QWidget *parent);

private:
    ComboPopup m_popup;
};

// The same popup with a 15-pixel margin above and below the list inside its frame.
class SlideComboBox : public ComboBox
{
    Q_OBJECT
public:
    explicit SlideComboBox(QWidget *parent = nullptr);
};

class ControlCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit ControlCombo(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
