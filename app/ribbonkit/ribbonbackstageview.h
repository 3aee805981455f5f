#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;

namespace Ribbon {

class RibbonBackstagePage;

// The File view: it covers its window, lists one entry per page on the left and shows the active
// page on the right. Choosing an entry makes its page active, then emits actionClicked.
class RibbonBackstageView : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBackstageView(QWidget *parent = nullptr);

    // Adds the page and its entry (captioned by the page's window title); returns the entry's action.
    QAction *addPage(RibbonBackstagePage *page);
    QAction *pageAction(QWidget *page) const;
    QList<QWidget *> pages() const { return m_pages; }

    void setActivePage(QWidget *page);
    QWidget *activePage() const { return m_active; }

    bool isOpen() const { return m_open; }

public slots:
    void open();
    void close();

signals:
    void aboutToShow();
    void aboutToHide();
    void actionClicked(QAction *action);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    void entryClicked(QAction *action);
    void coverWindow();
    void updateEntries();

    QList<QWidget *> m_pages;
    QHash<QAction *, QWidget *> m_pageOfAction;
    QHash<QAction *, QAbstractButton *> m_entries;
    QWidget *m_column;
    QVBoxLayout *m_entryLayout;
    QStackedWidget *m_stack;
    QWidget *m_empty;
    QPointer<QWidget> m_active;
    QPointer<QWidget> m_watchedWindow;
    QPointer<QWidget> m_focusBefore;
    bool m_open = false;
};

} // namespace Ribbon
