#pragma once

#include <QHash>
#include <QWidget>

class QMenu;
class QToolButton;

namespace Ribbon {

class RibbonButton;

// The small bar of favourite commands above or below the ribbon. Actions are added with
// QWidget::addAction and shown only once marked visible; the customise button lists them all.
class RibbonQuickAccessBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessBar(QWidget *parent = nullptr);

    void setActionVisible(QAction *action, bool visible);
    bool isActionVisible(QAction *action) const;
    int visibleCount() const;
    RibbonButton *buttonForAction(QAction *action) const { return m_buttons.value(action); }

    QToolButton *customizeButton() const { return m_customizeButton; }
    void setCustomizeToolTip(const QString &text);
    // The caption above the list of commands in the customise menu.
    void setSeparatorText(const QString &text) { m_separatorText = text; }
    QString separatorText() const { return m_separatorText; }
    // The menu of the last customise click (rebuilt on each click).
    QMenu *customizeMenu() const { return m_customizeMenu; }

    void setBelowRibbon(bool below);

    QSize sizeHint() const override;

public slots:
    // Fills the customise menu, hands it out through showCustomizeMenu, then pops it up.
    void popupCustomizeMenu();

signals:
    void showCustomizeMenu(QMenu *menu);

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QList<QAction *> m_order;
    QHash<QAction *, RibbonButton *> m_buttons;
    QHash<QAction *, bool> m_visible;
    QToolButton *m_customizeButton;
    QMenu *m_customizeMenu;
    QString m_separatorText;
    bool m_below = false;
};

} // namespace Ribbon
