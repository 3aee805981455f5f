#pragma once
// Menus of the program: CustomMenu reports the mouse leaving it; Menu lets items be
// clicked without closing and reports the clicked item by position; MenuButton is
// a push button that opens its own menu below itself.

#include <QMenu>
#include <QPushButton>

class CustomMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CustomMenu(QWidget *parent = nullptr);
    CustomMenu(const QString &title, QWidget *parent = nullptr);

signals:
    void leavePupop();

protected:
    void leaveEvent(QEvent *event) override;
};

class Menu : public QMenu
{
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);
    Menu(const QString &title, QWidget *parent = nullptr);

signals:
    // index among all actions; visibleIndex among the actions that are not
    // separators (for a separator: that of the last item before it).
    void triggered(int index, int visibleIndex);
    void leavePupop();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_passRelease = false;
};

class MenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);

    CustomMenu *menu() const { return m_menu; }
    void setOffset(int offset) { m_offset = offset; }
    // Where the menu opens: m_offset left of the button, 2 px below it.
    QPoint popupPosition() const;

public slots:
    void popupmenu();

private:
    CustomMenu *m_menu;
    int m_offset = 0;
};
