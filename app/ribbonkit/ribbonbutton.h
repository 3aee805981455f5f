#pragma once

#include <QFont>
#include <QToolButton>

namespace Ribbon {

// The one button of the kit: large (picture over text), small (picture, text beside or none), with
// a drop-down arrow for a menu. Menus pop up without a nested event loop.
class RibbonButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonButton(QWidget *parent = nullptr);

    bool isLarge() const { return toolButtonStyle() == Qt::ToolButtonTextUnderIcon; }
    // Shows access-key underlines of the caption (while Alt is held).
    void setShowAccessKeys(bool on);
    // Region of the button that opens the menu in the menu-button pop-up mode.
    QRect menuArea() const;
    bool isMenuOpen() const { return m_menuOpen; }
    void popupMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The size the button would ask for in another style: a group short of room measures
    // its large buttons laid out small before it lays them out so.
    QSize sizeHintFor(Qt::ToolButtonStyle style) const;

    // Splits a caption into at most two lines of similar width.
    static QStringList splitCaption(const QString &text, const QFontMetrics &fm);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;

    // The button's own menu, else the menu of its action (the undo history drops down that way).
    QMenu *dropDownMenu() const;

private:
    bool hasArrow() const;
    QString caption() const;

    QSize measureHint(Qt::ToolButtonStyle style) const;

    bool m_hover = false;
    bool m_menuOpen = false;
    bool m_accessKeys = false;
    // Every layout of the ribbon asks each button for its size, and measuring a caption
    // shapes its text: the size is kept for the caption, font, style and arrow it was
    // measured with.
    struct HintMemo
    {
        QString caption;
        QFont font;
        int style = -1;
        bool arrow = false;
        QSize size;
    };
    mutable HintMemo m_hint;
};

} // namespace Ribbon
