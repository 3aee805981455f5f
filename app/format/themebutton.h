#pragma once
// A tile of the theme-style page, a page that nothing shows: a checkable picture with a theme
// id and, for custom tiles under the main window, an ellipsis that opens "Delete" and
// "Rename".
#include <QPixmap>
#include <QToolButton>

namespace Ribbon {
class ActionMenu;
}

class ThemeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ThemeButton(QWidget *parent = nullptr);
    ~ThemeButton() override;

    void setThemeID(int id) { m_themeId = id; }
    int getThemeID() const { return m_themeId; }
    void setIcon(const QPixmap &pixmap) { m_pixmap = pixmap; }
    QPixmap icon() const { return m_pixmap; }
    void setCustom(bool custom) { m_custom = custom; }
    bool isCustom() const { return m_custom; }
    QRect ellipsisRect() const { return m_ellipsisRect; }
    Ribbon::ActionMenu *menu() const { return m_menu; }

signals:
    void deleteTheme();
    void renameTheme();
    void enterTheme();
    void leaveTheme();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void leaveMenu();

private:
    int m_themeId = 0;
    QPixmap m_pixmap;
    bool m_custom = false;
    bool m_hovered = false;
    bool m_overEllipsis = false;
    QPixmap m_ellipsis;
    QRect m_ellipsisRect;
    Ribbon::ActionMenu *m_menu = nullptr;
};
