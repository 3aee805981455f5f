#pragma once

#include <QIcon>
#include <QToolButton>
#include <QWidget>

class QMenu;

namespace Ribbon {

class RibbonButton;
class RibbonPage;

// One captioned group of a ribbon page. Large buttons take the full height; small buttons and
// widgets stack in columns of up to three rows (or run in one row when the controls are grouped).
class RibbonGroup : public QWidget
{
    Q_OBJECT
public:
    RibbonGroup(RibbonPage *page, const QIcon &icon, const QString &title);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QIcon icon() const { return m_icon; }
    RibbonPage *page() const { return m_page; }

    // Places the action as a button; the text argument is not used (the caption is the action's).
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
        QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup, const QString &text = QString());
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
        QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    void addWidget(QWidget *widget);
    void addSeparator();
    // Fixed space between controls; the second argument is kept for callers and has no effect.
    void addSpacing(int size, int unused = 0);

    void setControlsCentering(bool on);
    bool isControlsCentering() const { return m_centering; }
    void setControlsGrouping(bool on);
    bool isControlsGrouping() const { return m_grouping; }

    // The button that shows an action of this group, or null.
    RibbonButton *buttonForAction(QAction *action) const;
    QList<QAction *> groupActions() const;

    void setShowAccessKeys(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Heights follow the font: three rows of small controls, or a picture over two text lines.
    static int rowHeight(const QFontMetrics &fm);
    static int contentHeight(const QFontMetrics &fm);
    static int titleHeight(const QFontMetrics &fm);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Item
    {
        enum Kind
        {
            Button,
            Widget,
            Separator,
            Spacing
        } kind;
        QWidget *widget = nullptr;
        int size = 0;
    };
    int doLayout(bool apply) const;
    void changed();

    RibbonPage *m_page;
    QIcon m_icon;
    QString m_title;
    QList<Item> m_items;
    bool m_centering = false;
    bool m_grouping = false;
    mutable QList<QRect> m_separators; // lines drawn between controls, set by the last layout
};

} // namespace Ribbon
