#pragma once
// Synthetic pointer events for the frame tests, by global position as a real
// pointer gives them: the local position follows the window as it moves.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace FrameMouse {
inline void send(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline QPoint global(QWidget *w, const QPoint &local) { return w->mapToGlobal(local); }

inline void press(QWidget *w, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, global, button, button);
}

inline void move(QWidget *w, const QPoint &global, Qt::MouseButtons held = Qt::LeftButton)
{
    send(w, QEvent::MouseMove, global, Qt::NoButton, held);
}

inline void release(QWidget *w, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

// Shows a window and places it on the (offscreen) screen.
inline bool showAt(QWidget *w, const QRect &geometry)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    w->setGeometry(geometry);
    return w->geometry() == geometry;
}

// Press at a local point, drag by `delta` in equal steps, release.
inline void drag(QWidget *w, const QPoint &local, const QPoint &delta, int steps = 1)
{
    const QPoint start = global(w, local);
    press(w, start);
    for (int i = 1; i <= steps; ++i)
        move(w, start + delta * i / steps);
    release(w, start + delta);
}
} // namespace FrameMouse
