#pragma once
// Whether the screen blends translucent windows. The frameless dialogs and pop-ups
// paint a soft shadow in a margin around their card; without a compositing manager
// the X server shows that margin black, a thick frame round every dialog. There the
// window is cut to its card instead, and the shadow is simply not seen.

#include <QRect>
#include <QRegion>

#include <functional>

class QWidget;

namespace ScreenCompositing {

// True where translucent windows are blended: an X screen whose compositing
// manager holds _NET_WM_CM_S<n>, or Wayland. False on offscreen and other
// platforms without a desktop behind the window.
bool available();
// Tests decide: 1 composited, 0 not, -1 ask the screen again.
void setOverride(int composited);

// A card with rounded corners as a window shape.
QRegion roundedCard(const QRect &card, int radius);

// Keeps `window` cut to `card()` (its own coordinates) whenever it is shown or
// resized and an X screen does not composite; composited, the window stays whole.
// Offscreen windows are left whole (no one sees them) unless a test decides.
void cutToCard(QWidget *window, const std::function<QRect()> &card, int radius = 0);

} // namespace ScreenCompositing
