#include "grid/grideditors.h"

#include "grid/gridpictures.h"
#include "pictures/pictures.h"
#include "widgets/doublespinbox.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

DateTimeEdit::DateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The calendar itself is made when first needed: asking for it makes it, and the grid
    // is built with the window while no editor shows.
    setCalendarPopup(true);
}

void DateTimeEdit::prepareCalendar()
{
    if (m_calendarPrepared)
        return;
    m_calendarPrepared = true;
    if (QCalendarWidget *calendar = calendarWidget())
        calendar->setGridVisible(true);
}

void DateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    prepareCalendar();
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool separator = plain && text.size() == 1 && text.at(0).isPrint() && !text.at(0).isLetterOrNumber();
    // A field typed in full moves on by itself; the separator typed after it, as the date is
    // read, is that same step, not one more: it would skip the next field and the rest of
    // the date would land in the wrong one (01/25/2027 gave 01/18/2520).
    if (separator && m_advancedByTyping) {
        m_advancedByTyping = false;
        event->accept();
        return;
    }
    const int field = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    m_advancedByTyping = plain && text.size() == 1 && text.at(0).isLetterOrNumber() && currentSectionIndex() != field;
}

void DateTimeEdit::setLineEditFocus()
{
    QLineEdit *edit = lineEdit();
    edit->show();
    edit->raise();
    edit->setFocus();
}

void DateTimeEdit::mousePressEvent(QMouseEvent *event)
{
    // The press may open the calendar, which takes the focus: that is no end of the edit.
    m_isMousePressed = true;
    prepareCalendar();
    QDateTimeEdit::mousePressEvent(event);
}

void DateTimeEdit::focusOutEvent(QFocusEvent *event)
{
    if (m_isMousePressed) {
        m_isMousePressed = false;
        QDateTimeEdit::focusOutEvent(event);
        return;
    }
    // The usual handling first: it reports the finished edit while the editor still shows,
    // which is when the grid takes its value.
    QDateTimeEdit::focusOutEvent(event);
    hide();
}

namespace GridEditors {

DoubleSpinBox *makeValueSpinBox(QWidget *parent)
{
    auto *box = new DoubleSpinBox(parent);
    box->setStyleSheet(QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
    box->setDecimals(1);
    return box;
}

QComboBox *makePriorityBox(QWidget *parent, const QString &noneText, const QString &priorityTitle)
{
    auto *box = new QComboBox(parent);
    auto *list = new QTableView(box);
    list->horizontalHeader()->setDefaultSectionSize(100);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setShowGrid(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setFixedWidth(100);
    box->setView(list);
    box->addItem(noneText);
    for (int n = 1; n <= 8; ++n)
        box->addItem(drawnIcon([n] { return GridPictures::priority(n); }),
            QStringLiteral("%1%2").arg(priorityTitle + QLatin1Char(' ')).arg(n));
    return box;
}

QLineEdit *makeTextEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setStyleSheet(QStringLiteral("border-width:1; border-style: solid; border-color: rgb(220, 220, 220);"));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return edit;
}

QLineEdit *makeDropDownField(QWidget *parent, QToolButton **button, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setFixedHeight(23);
    edit->setReadOnly(readOnly);
    auto *btn = new QToolButton(edit);
    btn->setFixedWidth(14);
    btn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    btn->setArrowType(Qt::DownArrow);
    btn->setAutoRaise(true);
    btn->setCheckable(true);
    btn->setChecked(true);
    btn->setCursor(Qt::ArrowCursor);
    auto *layout = new QHBoxLayout(edit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch();
    layout->addWidget(btn);
    if (button)
        *button = btn;
    return edit;
}

QMenu *makeMenu(QWidget *parent) { return new QMenu(parent); }

QCalendarWidget *makeCalendar(QWidget *parent)
{
    auto *calendar = new QCalendarWidget(parent);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setNavigationBarVisible(true);
    calendar->setGridVisible(true);
    calendar->setFixedSize(217, 175);
    return calendar;
}

} // namespace GridEditors
