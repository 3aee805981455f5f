/*
 * Gives Qt's colour dialog a frameless window with its own shadow, title bar and close button.
 * Both constructors end in applyLook(), which restyles the toolkit's child widgets and sets
 * m_ownLook if it finds what it needs; otherwise the painting and mouse handlers fall back to
 * QColorDialog. From then on the mouse handlers keep the zone under the pointer in m_operate,
 * which decides how the close square is painted and whether a press drags or closes the window.
 */
#include "widgets/colordialog.h"

#include "widgets/dialogseam.h"
#include "widgets/framepainter.h"
#include "widgets/screencompositing.h"
#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
enum Zone
{
    NoZone = 0,
    TitleZone = 1,
    CloseZone = 2
};

// One filter shared by all dialogs. It is read during construction, so setting it does not affect
// dialogs that already exist.
std::function<void(QColorDialog *)> &innerWidgetFilter()
{
    static std::function<void(QColorDialog *)> filter;
    return filter;
}
} // namespace

ColorDialog::ColorDialog(QWidget *parent)
    : QColorDialog(parent)
    , m_shadowWidth(UiScale::px(10))
    , m_radius(UiScale::px(6))
    , m_titleHeight(UiScale::px(42))
{
    applyLook();
}

ColorDialog::ColorDialog(const QColor &initial, QWidget *parent)
    : QColorDialog(initial, parent)
    , m_shadowWidth(UiScale::px(10))
    , m_radius(UiScale::px(6))
    , m_titleHeight(UiScale::px(42))
{
    applyLook();
}

void ColorDialog::setInnerWidgetFilter(const std::function<void(QColorDialog *)> &filter)
{
    innerWidgetFilter() = filter;
}

// Runs the dialog to its end and returns the picked colour, or the given one unchanged on
// rejection. The accepted pointer may be null; it tells a rejection from picking the same colour
// again.
QColor ColorDialog::chooseColor(const QColor &current, QWidget *parent, bool *accepted)
{
    ColorDialog dialog(current, parent);
    dialog.setCurrentColor(current);
    const bool ok = DialogSeam::exec(&dialog) == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    return ok ? dialog.currentColor() : current;
}

void ColorDialog::applyLook()
{
    // Built by the toolkit only when its own widgets are in use; asking for them
    // builds them when a platform panel had been chosen.
    setOption(QColorDialog::DontUseNativeDialog, true);
    // Runs after the child widgets exist and before they are looked up, so what the filter changes
    // is seen by the search below.
    if (innerWidgetFilter())
        innerWidgetFilter()(this);

    QDialogButtonBox *buttonBox = findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    QPushButton *ok = buttonBox ? buttonBox->button(QDialogButtonBox::Ok) : nullptr;
    QPushButton *cancel = buttonBox ? buttonBox->button(QDialogButtonBox::Cancel) : nullptr;
    if (!layout() || !ok || !cancel)
        return; // no room can be made for the frame: the standard look stays
    m_ownLook = true;

    const QString dialogButton = StyleSheets::dialogButton();
    // Makes room for the shadow, the title bar and some padding: at scale 1 that is 25 at the left
    // and right, 67 at the top and 20 at the bottom.
    layout()->setContentsMargins(m_shadowWidth + UiScale::px(15), m_titleHeight + UiScale::px(15) + m_shadowWidth,
        m_shadowWidth + UiScale::px(15), m_shadowWidth + UiScale::px(10));
    // Looked up in QColorDialog's own translation context, so it matches the button's label in the
    // language in use.
    const QString pickText = QColorDialog::tr("&Pick Screen Color");
    // Covers direct children. Ok and Cancel sit inside the button box and are styled after the
    // loop.
    for (QObject *child : children()) {
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            button->setFixedHeight(UiScale::px(25));
            button->setStyleSheet(dialogButton);
            if (button->text() == pickText) {
                button->setObjectName(QStringLiteral("pickScreenColor"));
                button->setText(tr("Pick Screen Color"));
            }
            m_styledButtons << button;
        } else if (child->inherits("QColorShower")) {
            // The toolkit's helper classes are private to it, so they are recognised by class name
            // instead of by a cast.
            const QList<QFrame *> frames = child->findChildren<QFrame *>();
            for (QFrame *frame : frames) {
                if (frame->inherits("QColorShowLabel")) {
                    frame->setStyleSheet(QStringLiteral("QFrame{border: 1px solid #E0E0E0;}"));
                    break;
                }
            }
        } else if (child->inherits("QWellArray")) {
            static_cast<QWidget *>(child)->setStyleSheet(QStringLiteral("QWidget{border: 1px solid #787878;}"));
        }
    }
    buttonBox->setCenterButtons(false);
    if (buttonBox->layout()) {
        buttonBox->layout()->setContentsMargins(0, 0, 0, 0);
        buttonBox->layout()->setSpacing(UiScale::px(15));
    }
    ok->setText(tr("Ok"));
    ok->setStyleSheet(dialogButton);
    cancel->setText(tr("Cancel"));
    cancel->setStyleSheet(QStringLiteral("QPushButton{background-color: #D5D7DB; color: #000000; border-radius: 3px;}"
                                         "QPushButton:hover{background-color: #C5C6C9;}"));
    // Cancel is left out of the list, so changeStyle() does not replace its grey look.
    m_styledButtons << ok;

    setSizeGripEnabled(false);
    // Without tracking, moves arrive just while a button is held and the close square would not
    // react to hovering.
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Lets the desktop show through around the rounded card and under the shadow.
    setAttribute(Qt::WA_TranslucentBackground);
    // The card is passed as a function, so each call works with the size and shadow setting of
    // that moment.
    ScreenCompositing::cutToCard(
        this,
        [this] {
            return m_drawShadow ? FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).cardRect() : rect();
        },
        m_radius);
    setStyleSheet(StyleSheets::lineEdit() + StyleSheets::scrollBar() + StyleSheets::spinBox());
    setMinimumSize(UiScale::px(550), UiScale::px(550));
}

// Fetches the button text again, so the buttons take over a style that was rebuilt since
// applyLook().
void ColorDialog::changeStyle()
{
    const QString dialogButton = StyleSheets::dialogButton();
    for (QPushButton *button : qAsConst(m_styledButtons))
        button->setStyleSheet(dialogButton);
}

QRect ColorDialog::titleRect() const
{
    return FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).titleRect();
}

// Built from the same measures as the painted frame, so the area that reacts to the mouse follows
// the drawn square.
QRect ColorDialog::closeSquare() const
{
    return FramePainter(size(), m_shadowWidth, m_radius, m_titleHeight).closeSquare(UiScale::px(31));
}

void ColorDialog::paintEvent(QPaintEvent *event)
{
    if (!m_ownLook) {
        QColorDialog::paintEvent(event);
        return;
    }
    if (!m_drawShadow)
        return;
    const FramePainter frame(size(), m_shadowWidth, m_radius, m_titleHeight);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen oldPen = painter.pen();
    // The shapes are filled without an outline; the former pen comes back for the title text.
    painter.setPen(Qt::transparent);
    // Painted from back to front: a later step covers what lies under it.
    frame.paintShadow(painter);
    frame.paintCard(painter, m_backgroundColor);
    frame.paintTitleBar(painter, m_titleColor, frame.titleBottom());
    const QRect close = closeSquare();
    if (m_operate == CloseZone)
        FramePainter::paintButtonSquare(painter, close, m_closeHoverColor, true);
    else
        FramePainter::paintButtonSquare(painter, close, m_titleColor, false);
    const QPixmap picture
        = UiScale::scaledPicture(UiScale::picture(QStringLiteral(":/dock/%1/dock/1_dockClose.png")), UiScale::px(16));
    painter.drawPixmap(close.left() + 5, frame.pictureTop(), picture);
    painter.setPen(oldPen);
    frame.paintLogoAndTitle(painter, windowTitle());
}

void ColorDialog::updateOperate(const QPoint &pos)
{
    const QRect title = titleRect();
    // Tested before the title bar, so the close square wins where the two overlap.
    if (closeSquare().translated(0, 1).contains(pos)) {
        m_operate = CloseZone;
    } else {
        m_operate = title.contains(pos) ? TitleZone : NoZone;
        setCursor(Qt::ArrowCursor);
    }
    update(title);
}

void ColorDialog::mousePressEvent(QMouseEvent *event)
{
    // Presses elsewhere go to the base class. Here the zone is fixed at the press and holds until
    // release, because moves do not update it in between.
    if (m_ownLook && event->button() == Qt::LeftButton && !m_pressed && titleRect().contains(event->pos())) {
        m_pressed = true;
        m_pressPoint = event->pos();
        updateOperate(event->pos());
        return;
    }
    QColorDialog::mousePressEvent(event);
}

void ColorDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_ownLook) {
        // Positions are relative to the window, so the difference is how far the pointer has left
        // the grabbed point. Pressed at (100, 20) and now at (130, 25), the window moves by (30,
        // 5), which puts the pointer back over (100, 20).
        if (!m_pressed)
            updateOperate(event->pos());
        else if (m_operate == TitleZone)
            move(pos() + (event->pos() - m_pressPoint));
    }
    QColorDialog::mouseMoveEvent(event);
}

void ColorDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_ownLook && event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (m_operate == CloseZone && m_drawShadow) {
            // Emitted first, so listeners hear of it while the dialog is still open.
            emit closeClicked();
            close(); // a rejection: the caller keeps its colour
        }
        return;
    }
    QColorDialog::mouseReleaseEvent(event);
}
