/*
 * Arranges ribbon groups in a row, reducing or scrolling them when the page is too narrow.
 * Resizing, showing, added groups and layout requests from children all lead to layoutGroups(),
 * which first lets fitGroups() choose the reduced groups and then positions everything from the
 * resulting size hints. What still does not fit is reached by the arrow buttons through m_offset.
 * The page also passes its groups' actions to the bar it is attached to and takes them back on
 * detaching.
 */
#include "ribbonkit/ribbonpage.h"

#include "ribbonkit/officestyle.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbongroup.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

namespace Ribbon {

RibbonPage::RibbonPage(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_scrollLeft(new QToolButton(this))
    , m_scrollRight(new QToolButton(this))
{
    m_scrollLeft->setArrowType(Qt::LeftArrow);
    m_scrollRight->setArrowType(Qt::RightArrow);
    for (QToolButton *b : { m_scrollLeft, m_scrollRight }) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    connect(m_scrollLeft, &QToolButton::clicked, this, [this]() { scrollBy(-1); });
    connect(m_scrollRight, &QToolButton::clicked, this, [this]() { scrollBy(1); });
}

void RibbonPage::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

RibbonGroup *RibbonPage::addGroup(const QIcon &icon, const QString &title)
{
    auto *group = new RibbonGroup(this, icon, title);
    // A new child widget counts as hidden until shown, and layoutGroups() skips hidden groups, so
    // this comes first.
    group->show();
    m_groups.append(group);
    layoutGroups();
    return group;
}

RibbonGroup *RibbonPage::addGroup(const QString &title) { return addGroup(QIcon(), title); }

QSize RibbonPage::sizeHint() const
{
    const QFontMetrics fm(font());
    // Margins of 4 on both sides plus 2 after each group: groups of 100 and 50 give 162.
    // fitGroups() and layoutGroups() use the same figures.
    int width = 8;
    // A group its owner hid takes no room: the groups after it close up.
    for (RibbonGroup *group : m_groups) {
        if (!group->isHidden())
            width += group->sizeHint().width() + 2;
    }
    return QSize(width, 3 + RibbonGroup::contentHeight(fm) + RibbonGroup::titleHeight(fm) + 3);
}

// Which groups are reduced is decided from their measured widths alone, so that a layout
// asks for no other: the same width always gives the same groups.
void RibbonPage::fitGroups()
{
    QList<RibbonGroup *> shown;
    QVector<int> saved;
    int total = 8;
    for (RibbonGroup *group : qAsConst(m_groups)) {
        if (group->isHidden())
            continue;
        const int full = group->widthFor(false);
        shown.append(group);
        // A group whose caption sets its width may save nothing; it is then passed over and stays
        // full.
        saved.append(qMax(0, full - group->widthFor(true)));
        total += full + 2;
    }
    QVector<bool> reduce(shown.size(), false);
    // Groups are reduced from the right until the row fits. At width 400, full widths of 200, 150
    // and 120 total 484; savings of 40 and then 50 bring that to 394, and the first group stays
    // full.
    for (int i = shown.size() - 1; i >= 0 && total > width(); --i) {
        if (saved.at(i) > 0) {
            reduce[i] = true;
            total -= saved.at(i);
        }
    }
    for (int i = 0; i < shown.size(); ++i)
        shown.at(i)->setReduced(reduce.at(i));
}

void RibbonPage::layoutGroups()
{
    // A page off screen has no width of its own yet: it is fitted when shown.
    if (isVisible())
        fitGroups();
    // Read after the fitting, because reduced groups report smaller hints.
    const int total = sizeHint().width();
    const int overflow = qMax(0, total - width());
    // Keeps the row from scrolling past either end, and pulls it back when the page grows: a total
    // of 500 in a width of 400 limits the offset to 100.
    m_offset = qBound(0, m_offset, overflow);
    int x = 4 - m_offset;
    for (RibbonGroup *group : qAsConst(m_groups)) {
        if (group->isHidden())
            continue;
        const QSize s = group->sizeHint();
        group->setGeometry(x, 1, s.width(), height() - 3);
        x += s.width() + 2;
    }
    const int h = height() - 4;
    m_scrollLeft->setGeometry(0, 2, 14, h);
    m_scrollRight->setGeometry(width() - 14, 2, 14, h);
    m_scrollLeft->setVisible(m_offset > 0);
    m_scrollRight->setVisible(m_offset < overflow);
    // Groups are created after the arrows and would otherwise cover them.
    m_scrollLeft->raise();
    m_scrollRight->raise();
}

void RibbonPage::scrollBy(int direction)
{
    // The offset may overshoot here; layoutGroups() brings it back into range.
    m_offset += direction * qMax(40, width() / 3);
    layoutGroups();
}

void RibbonPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutGroups();
}

void RibbonPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutGroups();
}

bool RibbonPage::event(QEvent *event)
{
    // Arrives when a group calls updateGeometry(), for example after a control was added to it.
    if (event->type() == QEvent::LayoutRequest)
        layoutGroups();
    return QWidget::event(event);
}

// Before attach() there is no bar and nothing happens; attach() later collects such actions
// through allActions().
void RibbonPage::registerAction(QAction *action)
{
    // Shortcuts of every page on the bar work whichever tab is shown; the bar carries them.
    if (m_bar)
        m_bar->QWidget::addAction(action);
}

QList<QAction *> RibbonPage::allActions() const
{
    QList<QAction *> list;
    for (RibbonGroup *group : m_groups)
        list += group->groupActions();
    return list;
}

// The bar must not be null if the page has actions. Actions added to a group later reach it
// through registerAction().
void RibbonPage::attach(RibbonBar *bar)
{
    m_bar = bar;
    const auto list = allActions();
    for (QAction *action : list)
        bar->QWidget::addAction(action);
}

void RibbonPage::detach()
{
    // The actions must come off while m_bar is still known; a page that was not attached is only
    // hidden.
    if (m_bar) {
        const auto list = allActions();
        for (QAction *action : list)
            m_bar->QWidget::removeAction(action);
    }
    m_bar = nullptr;
    hide();
}

void RibbonPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    p.fillRect(rect(), c.page);
    p.setPen(c.border);
    p.drawLine(0, 0, width(), 0);
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace Ribbon
