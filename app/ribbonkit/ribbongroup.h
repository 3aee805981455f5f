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

    // A group short of room lays its large buttons out small, beside their captions and three
    // to a column, as a ribbon does when its window narrows; the page chooses which groups.
    void setReduced(bool on);
    bool isReduced() const { return m_reduced; }
    // The group's width laid out full or reduced, whichever it is now.
    int widthFor(bool reduced) const { return doLayout(false, reduced) + 1; }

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
        // Placed as a large button: laid out small while the group is reduced.
        bool large = false;
    };
    int doLayout(bool apply, bool reduced) const;
    QSize itemSize(const Item &item, bool reduced) const;
    void changed();

    RibbonPage *m_page;
    QIcon m_icon;
    QString m_title;
    QList<Item> m_items;
    bool m_centering = false;
    bool m_grouping = false;
    bool m_reduced = false;
    mutable QList<QRect> m_separators; // lines drawn between controls, set by the last layout
};

} // namespace Ribbon
