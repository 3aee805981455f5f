#pragma once

#include <QIcon>
#include <QWidget>

class QMenu;
class QShortcut;

namespace Ribbon {

class RibbonButton;
class RibbonPage;
class RibbonQuickAccessBar;
class RibbonSystemButton;

// The ribbon: quick access bar, the File button, the tabs with their pages and a few buttons on the
// right of the tab row. It can be minimised to its tab row (Ctrl+F1 or a double click on a tab); Alt
// shows the access keys of "&" captions.
class RibbonBar : public QWidget
{
    Q_OBJECT
public:
    enum QuickAccessBarPosition
    {
        QATopPosition = 0,
        QABottomPosition = 1
    };
    Q_ENUM(QuickAccessBarPosition)

    explicit RibbonBar(QWidget *parent = nullptr);
    ~RibbonBar() override;

    RibbonPage *addPage(const QString &title);
    RibbonPage *addPage(RibbonPage *page);
    RibbonPage *insertPage(int index, const QString &title);
    // Takes the page off the bar; it stays alive, hidden, with its groups and galleries, and its
    // actions no longer fire through shortcuts.
    void removePage(RibbonPage *page);
    void removePage(int index);
    int pageCount() const { return m_pages.size(); }
    RibbonPage *page(int index) const { return m_pages.value(index); }
    int currentPageIndex() const { return m_current; }
    RibbonPage *currentPage() const { return m_pages.value(m_current); }
    void setCurrentPageIndex(int index);
    // The rectangle of a tab in bar coordinates (empty for an index out of range).
    QRect tabRect(int index) const;

    // A button at the right end of the tab row.
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr);
    // A menu button at the right end of the tab row; the button is then lastWidget().
    QMenu *addMenu(const QString &text, const QIcon &icon = QIcon(), bool textVisible = false,
        const QString &iconPath = QString());
    QWidget *lastWidget() const;
    RibbonButton *buttonForAction(QAction *action) const;

    RibbonSystemButton *addSystemButton(const QString &text);
    RibbonSystemButton *addSystemButton(const QIcon &icon, const QString &text);
    RibbonSystemButton *systemButton() const { return m_systemButton; }

    RibbonQuickAccessBar *quickAccessBar() const { return m_quickAccessBar; }
    void showQuickAccessBar(bool show = true);
    bool isQuickAccessBarVisible() const { return m_quickAccessVisible; }
    void setQuickAccessBarPosition(QuickAccessBarPosition position);
    QuickAccessBarPosition quickAccessBarPosition() const { return m_quickAccessPosition; }

    void setMinimized(bool on);
    bool isMinimized() const { return m_minimized; }
    bool isMaximized() const { return !m_minimized; }

    bool accessKeysVisible() const { return m_accessKeys; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void minimizationChanged(bool minimized);
    void currentPageChanged(int index);
    // After a click on the ribbon, so the window can give the focus back to its view.
    void ribbonFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tabAt(const QPoint &pos) const;
    void relayout();
    void setShowAccessKeys(bool on);
    bool pageShown() const { return !m_minimized || m_popupPage; }
    int tabRowTop() const;
    int tabRowHeight() const;
    void updateMnemonics();

    QList<RibbonPage *> m_pages;
    QList<QRect> m_tabRects;
    QList<QWidget *> m_rightWidgets;
    RibbonSystemButton *m_systemButton = nullptr;
    RibbonQuickAccessBar *m_quickAccessBar;
    QuickAccessBarPosition m_quickAccessPosition = QATopPosition;
    QList<QShortcut *> m_mnemonics;
    int m_current = -1;
    int m_hoverTab = -1;
    bool m_quickAccessVisible = false;
    bool m_minimized = false;
    bool m_popupPage = false;
    bool m_accessKeys = false;
};

} // namespace Ribbon
