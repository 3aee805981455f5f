#ifndef VIEWDRIVER_H
#define VIEWDRIVER_H

// Synthetic input for the view tests: presses, drags with the buttons held, keys, wheel turns
// and tooltip requests, sent straight to a widget (usually a view's viewport) so that nothing
// depends on a window system. Positions are the widget's own pixels.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

namespace ViewDriver {

inline void mouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

inline void press(QWidget *target, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(target, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

inline void release(QWidget *target, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

inline void click(QWidget *target, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(target, pos, button, modifiers);
    release(target, pos, button, modifiers);
}

inline void doubleClick(QWidget *target, const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    click(target, pos, Qt::LeftButton, modifiers);
    mouse(target, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
    release(target, pos, Qt::LeftButton, modifiers);
}

// A move with no button held (hover) or with `held` down (a drag step).
inline void move(QWidget *target, const QPoint &pos, Qt::MouseButtons held = Qt::NoButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(target, QEvent::MouseMove, pos, Qt::NoButton, held, modifiers);
}

// Press at `from`, move in `steps` even steps to `to` with the button held, release there.
inline void drag(QWidget *target, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 4)
{
    press(target, from, button, modifiers);
    for (int i = 1; i <= steps; ++i)
        move(target, from + (to - from) * i / steps, button, modifiers);
    release(target, to, button, modifiers);
}

inline void key(
    QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// One wheel turn; 120 is one notch away from the user (scrolls up).
inline void wheel(QWidget *target, const QPoint &pos, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    Qt::Orientation orientation = Qt::Vertical)
{
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), angle, Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Asks for the tooltip at a position; the text shown, empty when none.
inline QString tooltip(QWidget *target, const QPoint &pos)
{
    // QToolTip hides on a timer; the label itself is hidden at once so that a request that
    // shows nothing reads as nothing.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label"))
            top->hide();
    }
    QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The widget as painted now, for pixel probes (and a PNG to look at when `path` is given).
inline QImage grab(QWidget *target, const QString &path = QString())
{
    const QImage image = target->grab().toImage();
    if (!path.isEmpty())
        image.save(path);
    return image;
}

} // namespace ViewDriver

#endif
