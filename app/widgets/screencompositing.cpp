/*
 * Answers whether translucent windows are blended and, where they are not, cuts a window to its
 * card with a mask. An override decides first, then the platform name, and on xcb the X server is
 * asked. An event filter asks again at each show and resize, so the mask follows both the window's
 * size and a compositor that comes or goes.
 */
#include "widgets/screencompositing.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#ifdef TAVLO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// Shared by setOverride(), available() and the filter; below 0 means that no override is set.
int &overridden()
{
    static int value = -1;
    return value;
}

#ifdef TAVLO_HAVE_XCB
// A connection of our own: one round trip, no private Qt headers, and the answer
// follows a compositor started or stopped while the program runs.
bool xScreenComposites()
{
    // Filled with the display's default screen: for screen 0 the name below becomes _NET_WM_CM_S0.
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        // xcb_connect() returns an object even when it fails, and that too has to be released.
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool owned = false;
    // The 1 asks for an existing atom without creating it; a name the server does not know gives
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner
            = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return owned;
}
#endif

// A child of its window, so the filter lives as long as the window does.
class CardCutter : public QObject
{
public:
    CardCutter(QWidget *window, const std::function<QRect()> &card, int radius)
        : QObject(window)
        , m_window(window)
        , m_card(card)
        , m_radius(radius)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            update();
        return false;
    }

private:
    void update()
    {
        const QRect card = m_card ? m_card().intersected(m_window->rect()) : QRect();
        // Offscreen nothing is seen and the platform takes no shapes: leave the window be.
        const bool shaped = overridden() >= 0 || QGuiApplication::platformName() == QLatin1String("xcb");
        // available() is tested last because on xcb it opens a connection, needless when an
        // earlier test already clears the mask.
        if (!shaped || card.isEmpty() || card == m_window->rect() || ScreenCompositing::available())
            m_window->clearMask();
        else
            m_window->setMask(ScreenCompositing::roundedCard(card, m_radius));
    }

    QWidget *m_window;
    std::function<QRect()> m_card;
    int m_radius;
};

} // namespace

namespace ScreenCompositing {

bool available()
{
    if (overridden() >= 0)
        return overridden() == 1;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
#ifdef TAVLO_HAVE_XCB
    if (platform == QLatin1String("xcb"))
        return xScreenComposites();
#endif
    return false;
}

void setOverride(int composited) { overridden() = composited; }

QRegion roundedCard(const QRect &card, int radius)
{
    // At most half the shorter side: a 100 x 30 card with radius 20 gets 15.
    const int r = qMin(radius, qMin(card.width(), card.height()) / 2);
    if (r <= 0)
        return QRegion(card);
    QRegion shape(card.adjusted(r, 0, -r, 0));
    shape += QRegion(card.adjusted(0, r, 0, -r));
    const QSize corner(2 * r, 2 * r);
    shape += QRegion(QRect(card.topLeft(), corner), QRegion::Ellipse);
    // right() is the last column inside, hence the + 1: for columns 0 to 99 and r = 10 the circle
    // starts at 80 and ends at 99.
    shape += QRegion(QRect(QPoint(card.right() - 2 * r + 1, card.top()), corner), QRegion::Ellipse);
    shape += QRegion(QRect(QPoint(card.left(), card.bottom() - 2 * r + 1), corner), QRegion::Ellipse);
    shape += QRegion(QRect(QPoint(card.right() - 2 * r + 1, card.bottom() - 2 * r + 1), corner), QRegion::Ellipse);
    return shape;
}

void cutToCard(QWidget *window, const std::function<QRect()> &card, int radius)
{
    if (window)
        new CardCutter(window, card, radius);
}

} // namespace ScreenCompositing
