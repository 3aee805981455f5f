#ifndef PAGESTYLE_H
#define PAGESTYLE_H

// Looks the side-panel pages share.
#include <QFontMetrics>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

// The pages sit on plain white, whatever the window's palette.
inline void paintPageWhite(QWidget *page)
{
    page->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Window);
    page->setPalette(QPalette(QColor(255, 255, 255)));
}

// Two tabs share the page's width: each title is elided to half of it, the current one
// measured in bold as it is drawn.
inline void elideTabTitles(QTabWidget *tabs, const QString &first, const QString &second)
{
    tabs->tabBar()->setMinimumWidth(tabs->width());
    const int room = tabs->width() / 2 - 5;
    const QString titles[2] = { first, second };
    for (int i = 0; i < 2; ++i) {
        QFont font;
        font.setBold(i == tabs->currentIndex());
        tabs->setTabText(i, QFontMetrics(font).elidedText(titles[i], Qt::ElideRight, room));
    }
}

#endif
