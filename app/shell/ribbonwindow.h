#pragma once
// The base of the program's ribbon windows: what every such window has besides its own
// commands. The ribbon's minimise button (Ctrl+F1), the "Options" menu at the right of the tab
// row (colour theme, animation, ribbon font size, DPI awareness), the quick access bar's place
// above or below the ribbon through its customise menu, and the names of the kit's themes.
// None of these choices outlives the run.

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonmainwindow.h"

#include <QEvent>

class QAction;
class QActionGroup;
class QMenu;

namespace Ribbon {
class RibbonStyle;
}

// Posted by the window to itself so the File button takes the theme's look once the event
// loop runs (the button is made after the window's base).
class SetupStyleEvent : public QEvent
{
public:
    // -1 when the window has no ribbon style: no theme's value.
    explicit SetupStyleEvent(int theme);
    ~SetupStyleEvent() override;

    int theme() const { return m_theme; }
    // The event type, registered with the toolkit on first use.
    static QEvent::Type eventNumber();

private:
    int m_theme;
    static int s_eventType;
};

class RibbonWindow : public Ribbon::RibbonMainWindow
{
    Q_OBJECT
public:
    explicit RibbonWindow(QWidget *parent = nullptr);

    // The style's theme; -1 when the application style is no ribbon style.
    int theme() const;
    void setOptions(Ribbon::OfficeStyle::Theme theme);
    void setButtonStyleTheme(Ribbon::OfficeStyle::Theme theme);
    void updateActionsTheme();

    // The theme of a name of the table ("Office2013White" is 8); 0 for an unknown name.
    static Ribbon::OfficeStyle::Theme themeByName(const QString &name);
    // The table's name of a theme; "Office2007Blue" for 0 and numbers outside the table.
    static QString themeName(int theme);

    QMenu *optionsMenu() const { return m_optionsMenu; }
    QWidget *optionsButton() const { return m_optionsButton; }
    QAction *ribbonMinimizeAction() const { return m_actionRibbonMinimize; }
    QAction *minimizeEntry() const { return m_actionDefault; }
    QActionGroup *themeGroup() const { return m_styleActions; }
    QActionGroup *fontGroup() const { return m_fontActions; }
    QAction *belowRibbonEntry() const { return m_actionBelow; }
    QAction *aboveRibbonEntry() const { return m_actionAbove; }
    QAction *dpiEntry() const { return m_actionDpi; }
    QAction *animationEntry() const { return m_actionAnimation; }

signals:
    void themeChanged(Ribbon::OfficeStyle::Theme theme);

protected:
    void createOptions();
    bool event(QEvent *event) override;

protected slots:
    virtual void options(QAction *action);
    // Hooks a derived window may fill.
    virtual void ribbonFontChanged(QAction *) { }
    virtual void userSignIn() { }
    virtual void displayUserInfo() { }
    virtual void changeUserPassword() { }
    virtual void switchUserAccount() { }
    virtual void userSignOut() { }
    virtual void userShareManage() { }
    virtual void userShareDocument() { }

    void includingAnimation(bool on);
    void maximizeToggle();
    void minimizationChanged(bool minimized);
    void optionsFont(QAction *action);
    void setDPIToggled(bool on);
    void showQuickAccessCustomizeMenu(QMenu *menu);
    void switchQuickAccessBarPosition();

private:
    void applyFileButtonLook(int theme);

    QMenu *m_optionsMenu = nullptr;
    QWidget *m_optionsButton = nullptr;
    QActionGroup *m_styleActions = nullptr;
    QActionGroup *m_fontActions = nullptr;
    QAction *m_actionRibbonMinimize = nullptr;
    QAction *m_actionDefault = nullptr;
    QAction *m_actionFontSystem = nullptr;
    QAction *m_actionFontNormal = nullptr;
    QAction *m_actionFontLarge = nullptr;
    QAction *m_actionFontExLarge = nullptr;
    QAction *m_actionBelow = nullptr;
    QAction *m_actionAbove = nullptr;
    QAction *m_actionDpi = nullptr;
    QAction *m_actionAnimation = nullptr;
    int m_defaultFontSize = 12;
    Ribbon::RibbonStyle *m_ribbonStyle = nullptr;
};
