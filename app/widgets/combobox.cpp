/*
 * Builds the list popup of the program's combo boxes from two windows: a translucent one that
 * paints a white panel with a soft shadow, and the toolkit's popup frame with the list, laid over
 * it. The combo box routes showPopup and hidePopup here. Each opening lets the toolkit show its
 * list first, then fits the width if needed, asks place for the two rectangles and moves both
 * windows there. Without a popup frame the list opens where the toolkit puts it.
 */
#include "widgets/combobox.h"

#include "widgets/kitbridge.h"
#include "widgets/listview.h"
#include "widgets/screencompositing.h"
#include "widgets/stylesheets.h"

#include "format/unitutil.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QScrollBar>

namespace {
// Hides a window when another one hides.
class HideFollower : public QObject
{
public:
    HideFollower(QWidget *follower, QObject *parent)
        : QObject(parent)
        , m_follower(follower)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_follower->hide();
        // Passed on, so the watched window still handles its own hiding.
        return false;
    }

private:
    // Not owned: the shadow window handed in below is a child of the combo box.
    QWidget *m_follower;
};
} // namespace

ComboPopup::ComboPopup(QComboBox *combo, bool slide)
    : m_combo(combo)
{
    const double s = UnitUtil::dpiScale96();
    combo->setFont(QFont());

    m_view = new ListView(combo);
    // Flags first: changing them re-parents the list, which the toolkit's popup frame must not see.
    m_view->setWindowFlags(m_view->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    combo->setView(m_view);
    m_view->setFont(QFont());
    m_view->verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    const QString listStyle = slide ? QStringLiteral("QListView{border:none; outline: 0px; border-radius: 4px;}"
                                                     "QListView::item{height: %1px;}"
                                                     "QListView::item:selected{background: #F3F3F3;}")
                                    : QStringLiteral("QListView{border: none; outline: 0px; border-radius: 4px;}"
                                                     "QListView::item{height: %1px;}"
                                                     "QListView::item:selected{background: #f3f3f3;}");
    // The row height follows the scale: with s at 1.25, 30 * s gives 37.5px.
    m_view->setStyleSheet(listStyle.arg(30 * s));

    combo->setStyleSheet(StyleSheets::comboBox());
    combo->setMaxVisibleItems(6);
    // The delegate is stored on the current view, so this has to come after setView.
    combo->setItemDelegate(new MyItemDelegate(combo));

    m_shadow = new QWidget(combo, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_shadow->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(m_shadow);
    layout->setSpacing(0);
    // Leaves room for the blur radius of 10. With the window sized as in show, the panel ends up
    // as wide as the list and reaches 5 pixels past it above and below.
    layout->setContentsMargins(10, 10, 10, 10);
    auto *panel = new QWidget(m_shadow);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The leading dot limits the rule to plain QWidget objects, leaving subclasses out.
    panel->setStyleSheet(slide ? QStringLiteral(".QWidget{ border-radius: 4px; background: #FFFFFF;}")
                               : QStringLiteral(".QWidget{ border-radius: 4px; background: #ffffff;}"));
    auto *shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setBlurRadius(10);
    panel->setGraphicsEffect(shadow);
    layout->addWidget(panel, 1);
    m_shadow->hide();
    // The panel has not been laid out yet, so a function is handed over instead of a rectangle.
    ScreenCompositing::cutToCard(
        m_shadow, [panel] { return panel->geometry(); }, 4);

    // The toolkit's popup frame is the list's parent once the list is set.
    m_container = qobject_cast<QFrame *>(m_view->parentWidget());
    if (m_container) {
        m_container->setWindowFlags(m_container->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        m_container->setAttribute(Qt::WA_TranslucentBackground);
        ScreenCompositing::cutToCard(
            m_container, [this] { return m_view->geometry(); }, 4);
        // A click outside closes the toolkit's popup without asking the combo box;
        // the shadow must not stay behind and swallow the next click.
        m_container->installEventFilter(new HideFollower(m_shadow, combo));
        if (slide) {
            // The name ties the margin to this one frame; a bare QFrame rule would also hit the
            // list, which is a QFrame itself.
            m_container->setObjectName(QStringLiteral("qComboBoxPrivateContainer"));
            m_container->setStyleSheet(QStringLiteral("QFrame#qComboBoxPrivateContainer{margin: 15px 0px;}"));
        }
    }
}

// The shadow window extends past the list by 10 pixels on each side and 15 above and below. For a
// combo box at (100, 100), 30 high, a 200 x 180 frame and a 1920 x 1080 screen at the origin, the
// shadow is at (90, 130) sized 220 x 210 and the list at (100, 145).
ComboPopup::Placement ComboPopup::place(
    const QPoint &comboTopLeft, int comboHeight, const QSize &container, const QRect &desktop)
{
    const int gx = comboTopLeft.x();
    const int gy = comboTopLeft.y();
    const int ch = comboHeight;
    const int dx = desktop.x();
    const int dy = desktop.y();
    const int dw = desktop.width();
    const int dh = desktop.height();
    const int cw = container.width();
    int chh = container.height();

    int x = qMax(gx - 10, dx);
    // Too far right: the shadow is pushed back inside the screen. With the combo box at x 1800 and
    // the numbers above, x becomes 1699 and the shadow ends just before 1919.
    if (gx + cw + 10 > dx + dw - 1)
        x = dx + dw - 1 - cw - 20;
    int y;
    if (gy + ch + chh - 1 + 30 <= dy + dh - 1) {
        y = gy + ch;
    } else if (gy - (chh - 1) - 30 >= dy) {
        // No room below, so it opens upwards. At y 1000 the shadow starts at 791 and the list
        // covers 806 to 985.
        y = gy - (chh - 1) - 30;
    } else {
        // Measured from the screen's own top, so a screen below or beside another
        // keeps the list on itself.
        const int below = dy + dh - gy - ch;
        const int above = gy - dy;
        int room;
        if (below > above) {
            y = gy + ch;
            room = below;
        } else {
            y = dy;
            room = above;
        }
        // Fits neither way, so the list is shortened to the larger side. On a screen 300 high with
        // the combo box at y 100, 170 pixels are left below and the list gets 140 of them; the
        // other 30 are the shadow's.
        chh = qMin(room - 30, chh - 1);
    }
    Placement p;
    p.container = QRect(x + 10, y + 15, cw, chh);
    p.shadow = QRect(x, y, cw + 20, chh + 30);
    return p;
}

// A text 60 wide with a 16 pixel icon needs 60 + 16 + 5 = 81, and 91 with the final 10. The scroll
// bar counts only while visible, so the result is right only once the list is open.
int ComboPopup::neededWidth() const
{
    const QFontMetrics metrics(m_view->font());
    int needed = 0;
    for (int i = 0; i < m_combo->count(); ++i) {
        int width = metrics.horizontalAdvance(m_combo->itemText(i));
        const QIcon icon = m_combo->itemIcon(i);
        if (!icon.isNull()) {
            QSize largest;
            for (const QSize &size : icon.availableSizes(QIcon::Normal, QIcon::Off))
                largest = largest.expandedTo(size);
            width += largest.isValid() ? largest.width() : 0;
            if (width != 0)
                width += 5;
        }
        needed = qMax(needed, width);
    }
    const QScrollBar *bar = m_view->verticalScrollBar();
    return needed + (bar && bar->isVisible() ? bar->width() + 10 : 10);
}

// The shadow is shown first so that the list opens on top of it. With no items the toolkit opens
// no list, and the shadow would stand alone. The call names QComboBox explicitly because the
// virtual showPopup leads back here.
void ComboPopup::show()
{
    if (m_combo->count() > 0)
        m_shadow->show();
    m_combo->QComboBox::showPopup();
    if (!m_container)
        return;
    // By default the width is fitted at the first opening and can only grow there. With
    // m_updatePopupWidth set it is fitted at each opening and is at least as wide as the combo
    // box.
    if ((m_firstPopup || m_updatePopupWidth) && m_view) {
        m_firstPopup = false;
        const int needed = neededWidth();
        if (!m_updatePopupWidth) {
            if (needed >= m_view->width()) {
                m_view->setFixedWidth(needed);
                m_container->setFixedWidth(needed);
            }
        } else {
            const int width = qMax(needed, m_combo->width());
            m_view->setFixedWidth(width);
            m_container->setFixedWidth(width);
        }
    }
    const Placement p = place(
        m_combo->mapToGlobal(QPoint(0, 0)), m_combo->height(), m_container->size(), KitBridge::screenGeometry(m_combo));
    // Differs when place had to shorten the list.
    if (p.container.height() != m_container->height())
        m_container->resize(p.container.size());
    m_container->move(p.container.topLeft());
    m_shadow->move(p.shadow.topLeft());
    m_shadow->setFixedSize(m_container->width() + 20, m_container->height() + 30);
}

// The view can refuse to close; then list and shadow both stay, so they do not come apart.
void ComboPopup::hide()
{
    if (!m_view || m_view->canHidePopup()) {
        m_combo->QComboBox::hidePopup();
        m_shadow->hide();
    }
}

ComboBox::ComboBox(QWidget *parent)
    : ComboBox(false, parent)
{
}

// m_popup is constructed after the QComboBox base, which its constructor already needs for setting
// the view, fonts and styles.
ComboBox::ComboBox(bool slide, QWidget *parent)
    : QComboBox(parent)
    , m_popup(this, slide)
{
}

void ComboBox::showPopup() { m_popup.show(); }

void ComboBox::hidePopup() { m_popup.hide(); }

SlideComboBox::SlideComboBox(QWidget *parent)
    : ComboBox(true, parent)
{
}

ControlCombo::ControlCombo(QWidget *parent)
    : QComboBox(parent)
{
    // ClickFocus also keeps the wheel and the Tab key from giving it the focus.
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
}

bool ControlCombo::event(QEvent *event)
{
    // The wheel belongs to the scrolling parent, never to the current item.
    if (event->type() == QEvent::Wheel)
        return false;
    return QComboBox::event(event);
}
