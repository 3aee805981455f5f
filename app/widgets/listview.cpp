/*
 * Tracks the mouse over a list and paints combo box rows to match. ListView records the hovered
 * row in its mouse and show handlers; MyItemDelegate reaches that list through its parent combo
 * box and reads the row and the text colours on each paint. Row -1 stands for no row throughout.
 */
#include "widgets/listview.h"

#include <QComboBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

ListView::ListView(QWidget *parent)
    : QListView(parent)
    , m_selectTextColor(QStringLiteral("#FFAA01"))
    , m_textColor(QStringLiteral("#515A6E"))
{
    setAttribute(Qt::WA_MouseTracking);
}

void ListView::showEvent(QShowEvent *event)
{
    // Forgets the row hovered when the list was last open, so that it does not come up
    // highlighted.
    m_hoverIndex = -1;
    QWidget::showEvent(event);
}

void ListView::leaveEvent(QEvent *event)
{
    if (m_hoverIndex != -1) {
        m_hoverIndex = -1;
        viewport()->update();
    }
    emit leaveView();
    QWidget::leaveEvent(event);
}

void ListView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // Off the items indexAt() gives an invalid index, whose row is already -1.
    m_hoverIndex = index.row();
    m_canHidePopup = true;
    QListView::mouseMoveEvent(event);
    emit itemHovered(index);
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    m_pressIndex = indexAt(event->pos()).row();
    QAbstractItemView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    // Cleared after the base handler, so slots it triggers can still read pressIndex().
    m_pressIndex = -1;
}

MyItemDelegate::MyItemDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
{
}

// Without a combo box as parent the text is simply black, inset by 5 on both sides.
void MyItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QColor currentColour(Qt::black);
    QColor normalColour(Qt::black);
    QRect r = option.rect.adjusted(5, 0, -5, 0);
    QColor pen(Qt::black);
    if (auto *combo = qobject_cast<QComboBox *>(parent())) {
        int hoverRow = -1;
        if (auto *list = qobject_cast<ListView *>(combo->view())) {
            currentColour = list->getSelectTextColor();
            normalColour = list->getTextColor();
            hoverRow = list->hoverIndex();
        }
        r = option.rect;
        // A hoverRow of -1 matches no painted row, so nothing is filled.
        if (combo->view() && hoverRow == index.row()) {
            const QPalette::ColorGroup group
                = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            painter->fillRect(r, option.palette.brush(group, QPalette::Window).color());
        }
        r.adjust(5, 0, -5, 0);
        const QIcon icon = combo->itemIcon(index.row());
        if (!icon.isNull()) {
            QSize largest;
            // Width and height grow separately: 16x32 and 24x24 give 24x32. An icon that lists no
            // sizes leaves the size invalid, and 16x16 is asked for instead.
            for (const QSize &size : icon.availableSizes(QIcon::Normal, QIcon::Off))
                largest = largest.expandedTo(size);
            const QSize size = icon.actualSize(largest.isValid() ? largest : QSize(16, 16));
            painter->drawPixmap(r.left(), int(r.top() + (r.height() - size.height()) * 0.5), icon.pixmap(size));
            // Text starts 5 pixels after the icon: with the row at 0 and a 16-pixel icon, at 5 +
            // 16 + 5 = 26.
            r.setLeft(r.left() + size.width() + 5);
        }
        pen = index.row() == combo->currentIndex() ? currentColour : normalColour;
    }
    painter->save();
    painter->setPen(pen);
    painter->setFont(option.font);
    painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
