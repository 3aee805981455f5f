/*
 * Lays out and paints one captioned group of controls without using a QLayout. The add functions
 * append to m_items, whose order is the order on screen, and then call changed(), which places the
 * controls again. doLayout() does both the measuring and the placing, so that sizeHint() and
 * widthFor() agree with what is finally shown. A placing pass also records the separator lines in
 * m_separators, which paintEvent() draws later. Reducing a group switches its large buttons to the
 * small style, while their entries remember that they were large.
 */
#include "ribbonkit/ribbongroup.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbonpage.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>

namespace Ribbon {

namespace {
    const int kPadding = 4;
    // Added after each column or large button; doLayout() takes the last one off again.
    const int kGap = 2;
} // namespace

// A font line of 14 pixels gives the minimum of 22; a line of 20 gives 26.
int RibbonGroup::rowHeight(const QFontMetrics &fm) { return qMax(22, fm.height() + 6); }

int RibbonGroup::contentHeight(const QFontMetrics &fm)
{
    // The larger need wins: with a font line of 16 the picture over two lines needs 74 against 70
    // for three rows, while at 24 the rows need 94 against 90.
    return qMax(3 * rowHeight(fm) + 4, 32 + 8 + 2 * fm.height() + 2);
}

int RibbonGroup::titleHeight(const QFontMetrics &fm) { return fm.height() + 4; }

RibbonGroup::RibbonGroup(RibbonPage *page, const QIcon &icon, const QString &title)
    : QWidget(page)
    , m_page(page)
    , m_icon(icon)
    , m_title(title)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonGroup::setTitle(const QString &title)
{
    m_title = title;
    changed();
}

QAction *RibbonGroup::addAction(
    QAction *action, Qt::ToolButtonStyle style, QMenu *menu, QToolButton::ToolButtonPopupMode mode, const QString &)
{
    if (!action)
        return nullptr;
    auto *button = new RibbonButton(this);
    button->setToolButtonStyle(style);
    button->setDefaultAction(action);
    if (menu) {
        button->setMenu(menu);
        button->setPopupMode(mode);
    }
    button->show();
    const bool large = style == Qt::ToolButtonTextUnderIcon;
    // In a reduced group a large button starts out small, but the entry below still records it as
    // large, so setReduced(false) can restore it.
    if (large && m_reduced)
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The entry must be in the list before changed(), which lays out only what m_items holds.
    m_items.append({ Item::Button, button, 0, large });
    if (m_page)
        m_page->registerAction(action);
    changed();
    return action;
}

QAction *RibbonGroup::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu,
    QToolButton::ToolButtonPopupMode mode)
{
    // The group is the action's parent, so the action is destroyed with it.
    auto *action = new QAction(icon, text, this);
    return addAction(action, style, menu, mode);
}

void RibbonGroup::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    // setParent() hides a widget, so it has to be shown again explicitly.
    widget->show();
    m_items.append({ Item::Widget, widget, 0 });
    changed();
}

void RibbonGroup::addSeparator()
{
    m_items.append({ Item::Separator, nullptr, 0 });
    changed();
}

void RibbonGroup::addSpacing(int size, int)
{
    m_items.append({ Item::Spacing, nullptr, qMax(0, size) });
    changed();
}

void RibbonGroup::setControlsCentering(bool on)
{
    m_centering = on;
    changed();
}

void RibbonGroup::setControlsGrouping(bool on)
{
    m_grouping = on;
    changed();
}

RibbonButton *RibbonGroup::buttonForAction(QAction *action) const
{
    for (const Item &item : m_items) {
        if (item.kind == Item::Button) {
            // Only addAction() makes entries of kind Button, and with a RibbonButton, which is
            // what permits the cast here and in the functions below.
            auto *button = static_cast<RibbonButton *>(item.widget);
            if (button->defaultAction() == action)
                return button;
        }
    }
    return nullptr;
}

QList<QAction *> RibbonGroup::groupActions() const
{
    QList<QAction *> list;
    for (const Item &item : m_items) {
        if (item.kind == Item::Button)
            list << static_cast<RibbonButton *>(item.widget)->defaultAction();
    }
    return list;
}

void RibbonGroup::setShowAccessKeys(bool on)
{
    for (const Item &item : m_items) {
        if (item.kind == Item::Button)
            static_cast<RibbonButton *>(item.widget)->setShowAccessKeys(on);
    }
}

void RibbonGroup::setReduced(bool on)
{
    // The page calls this on each fitting. Without the early return, changed() would call
    // updateGeometry() each time and ask the page for yet another layout.
    if (m_reduced == on)
        return;
    m_reduced = on;
    for (const Item &item : qAsConst(m_items)) {
        // Only button entries can have large set, so this test also covers the cast.
        if (item.large)
            static_cast<RibbonButton *>(item.widget)
                ->setToolButtonStyle(on ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    }
    changed();
}

void RibbonGroup::changed()
{
    // Tells the parent that the size hint may have changed; the controls are placed at once,
    // without waiting for the parent's answer.
    updateGeometry();
    doLayout(true, m_reduced);
    update();
}

// A control's size: what it asks for, within the limits its owner set.
static QSize controlSize(const QWidget *w, const QSize &hint)
{
    // The maximum is applied last and so wins over both the hint and the minimum.
    return hint.expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

QSize RibbonGroup::itemSize(const Item &item, bool reduced) const
{
    // A large button is asked for its size in a given style, not its current one, so either state
    // can be measured without switching the button.
    if (item.large) {
        const auto *button = static_cast<const RibbonButton *>(item.widget);
        return controlSize(
            button, button->sizeHintFor(reduced ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon));
    }
    // Needs a widget, so callers must deal with separators and spacings first.
    return controlSize(item.widget, item.widget->sizeHint());
}

// One pass places the controls (apply) or only measures them, full or reduced; returns the
// group's width.
int RibbonGroup::doLayout(bool apply, bool reduced) const
{
    const int top = 3;
    const int height = contentHeight(fontMetrics());
    int x = kPadding;
    QList<QPair<QWidget *, QSize>> column;
    int columnWidth = 0;
    int columnHeight = 0;
    QList<QRect> separators;

    // Places the waiting column at x, moves x past it and starts a new one. An empty column
    // changes nothing, so it can be called before anything that must begin further right.
    auto flushColumn = [&]() {
        if (column.isEmpty())
            return;
        const int count = column.size();
        int y = top;
        int gap = 0;
        if (m_centering || count == 1) {
            y = top + (height - columnHeight) / 2;
        } else if (count > 1) {
            // Spare height is shared above, between and below the controls: three of 22 in a
            // height of 74 leave 8, so the gap is 2 and they start at 5, 29 and 53.
            gap = (height - columnHeight) / (count + 1);
            y = top + gap;
        }
        for (const auto &placed : qAsConst(column)) {
            const QSize s = placed.second;
            if (apply)
                placed.first->setGeometry(x, y, s.width(), s.height());
            y += s.height() + gap;
        }
        x += columnWidth + kGap;
        column.clear();
        columnWidth = 0;
        columnHeight = 0;
    };

    // Grouped controls run in one row, centred.
    if (m_grouping) {
        // The widths counted here must match the steps of rx in the loop below, such as 5 for a
        // separator, or the group's width would not fit its row.
        int rowWidth = 0;
        for (const Item &item : m_items) {
            if (item.kind == Item::Separator)
                rowWidth += 5;
            else if (item.kind == Item::Spacing)
                rowWidth += item.size;
            else
                rowWidth += itemSize(item, reduced).width();
        }
        int rx = kPadding;
        for (const Item &item : m_items) {
            if (item.kind == Item::Separator) {
                if (apply)
                    separators << QRect(rx + 2, top + height / 2 - 9, 1, 18);
                rx += 5;
            } else if (item.kind == Item::Spacing) {
                rx += item.size;
            } else {
                const QSize s = itemSize(item, reduced);
                if (apply)
                    item.widget->setGeometry(rx, top + (height - s.height()) / 2, s.width(), s.height());
                rx += s.width();
            }
        }
        // The gap is added only because the return value below subtracts one.
        x = kPadding + rowWidth + kGap;
    } else {
        for (const Item &item : m_items) {
            switch (item.kind) {
            case Item::Spacing:
                // The room kept between large buttons would part the columns of a reduced group.
                if (reduced)
                    break;
                flushColumn();
                x += item.size;
                break;
            case Item::Separator:
                flushColumn();
                if (apply)
                    separators << QRect(x + 2, top + 2, 1, height - 4);
                x += 6;
                break;
            case Item::Button:
            case Item::Widget: {
                const bool large = item.large && !reduced;
                const QSize s = itemSize(item, reduced);
                if (large) {
                    // A large button is a column of its own, so the small controls waiting before
                    // it must be placed first to keep the order.
                    flushColumn();
                    if (apply)
                        item.widget->setGeometry(x, top, s.width(), height);
                    x += s.width() + kGap;
                    break;
                }
                // A column ends at three controls or when the next would not fit: in a height of
                // 74, two of 30 leave no room for one of 22.
                if (!column.isEmpty() && (column.size() == 3 || columnHeight + s.height() > height))
                    flushColumn();
                column.append(qMakePair(item.widget, s));
                columnWidth = qMax(columnWidth, s.width());
                columnHeight += s.height();
                break;
            }
            }
        }
        // The last column has no successor to close it; without this it would be neither placed
        // nor counted.
        flushColumn();
    }
    // Measuring passes leave the recorded lines alone, since they may be for a state that is not
    // on screen.
    if (apply)
        m_separators = separators;
    const QFontMetrics fm(font());
    // The caption sets a lower limit: one column 80 wide ends at x = 86 and gives 88, but a
    // caption of 100 needs 116.
    return qMax(x - kGap + kPadding, fm.horizontalAdvance(m_title) + 2 * kPadding + 8);
}

QSize RibbonGroup::sizeHint() const
{
    // The extra pixel in the width is for the line at the right edge, as in widthFor(); the 3 in
    // the height is the top margin of doLayout().
    return QSize(doLayout(false, m_reduced) + 1, 3 + contentHeight(fontMetrics()) + titleHeight(fontMetrics()));
}

void RibbonGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    doLayout(true, m_reduced);
}

bool RibbonGroup::event(QEvent *event)
{
    // With no QLayout to react, a new font or a child's changed size hint has to start the layout
    // here and be passed on to the parent.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        doLayout(true, m_reduced);
    }
    return QWidget::event(event);
}

void RibbonGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    for (const QRect &r : qAsConst(m_separators))
        p.fillRect(r, c.separator);
    // The group's own frame: a line on its right and the caption at the foot.
    p.fillRect(QRect(width() - 1, 4, 1, height() - 8), c.separator);
    p.setPen(c.groupTitle);
    const int th = titleHeight(fontMetrics());
    // Stops short of the right edge, so the caption is centred beside the dividing line and not
    // over it.
    const QRect titleRect(0, height() - th, width() - 1, th - 2);
    p.drawText(titleRect, Qt::AlignCenter | Qt::TextHideMnemonic,
        fontMetrics().elidedText(m_title, Qt::ElideRight, titleRect.width() - 4));
}

} // namespace Ribbon
