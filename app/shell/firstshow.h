#pragma once
// Calls a function the first time a widget is about to show: the File view's pages are
// filled then, as a start that never opens them should not pay for their widgets.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

class FirstShow : public QObject
{
public:
    FirstShow(QWidget *page, std::function<void()> fill)
        : QObject(page)
        , m_fill(std::move(fill))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_fill();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_fill;
};
