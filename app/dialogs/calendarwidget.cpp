/*
 * Puts a custom title bar on Qt's month calendar and colours ranges of days for its callers. The
 * arrow buttons turn the page through QCalendarWidget, whose currentPageChanged signal then
 * rewrites the title, so the label follows the page by whatever route it changes. Paging leaves
 * the selected date alone.
 */
#include "dialogs/calendarwidget.h"

#include "widgets/clock.h"

#include "tlversion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTextCharFormat>
#include <QVBoxLayout>

CalendarWidget::CalendarWidget(QWidget *parent)
    : QCalendarWidget(parent)
{
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Day and month names follow the program's language, not the system's.
    setLocale(TLVersion::s_langID != 0 ? QLocale(QLocale::English) : QLocale(QLocale::Chinese, QLocale::China));
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFirstDayOfWeek(Qt::Sunday);
    setStyleSheet(QStringLiteral("border:1px solid #bdbdbd"));

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("CalendarTopWidget"));
    top->setFixedHeight(30);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(4);
    const QString buttonStyle = QStringLiteral("QPushButton{border:none;} QPushButton::hover{color:#ff0000;}");
    m_previous = new QPushButton(top);
    m_previous->setFixedSize(16, 16);
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_previous->setStyleSheet(buttonStyle);
    m_next = new QPushButton(top);
    m_next->setFixedSize(16, 16);
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_next->setStyleSheet(buttonStyle);
    m_monthLabel = new QLabel(top);
    // The calendar's border rule has no selector and so reaches its children too; the label has to
    // switch it off for itself.
    m_monthLabel->setStyleSheet(QStringLiteral("border:none"));
    m_monthLabel->setBaseSize(25, 25);
    QFont font(QStringLiteral("微软雅黑"), 12, 45, false);
    m_monthLabel->setFont(font);
    row->addWidget(m_previous);
    row->addStretch();
    row->addWidget(m_monthLabel);
    row->addStretch();
    row->addWidget(m_next);
    connect(m_previous, &QPushButton::clicked, this, &CalendarWidget::onBtnclicked);
    connect(m_next, &QPushButton::clicked, this, &CalendarWidget::onBtnclicked);

    if (auto *own = qobject_cast<QVBoxLayout *>(layout()))
        own->insertWidget(0, top);
    // Today as the program's clock has it, so that tests can set the day.
    setSelectedDate(Clock::today());
    // Written by hand because the page signal is connected on the next line, after the first date
    // has been set.
    setDateLabelTimeText(selectedDate().year(), selectedDate().month());
    connect(this, &QCalendarWidget::currentPageChanged, this, &CalendarWidget::setDateLabelTimeText);
}

CalendarWidget::~CalendarWidget() = default;

// The month's name and the year: a bare "12" says neither which month of which year the
// page shows nor that it is a month at all.
void CalendarWidget::setDateLabelTimeText(int year, int month)
{
    if (!m_monthLabel)
        return;
    // Used for the tooltip only: a month outside 1 to 12 gives an invalid date and an empty
    // tooltip.
    const QDate first(year, month, 1);
    if (locale().language() == QLocale::Chinese)
        m_monthLabel->setText(QStringLiteral("%1\u5e74%2\u6708").arg(year).arg(month));
    else
        m_monthLabel->setText(locale().standaloneMonthName(month) + QLatin1Char(' ') + QString::number(year));
    m_monthLabel->setToolTip(first.isValid() ? locale().toString(first, QStringLiteral("MMMM yyyy")) : QString());
}

QString CalendarWidget::monthLabelText() const { return m_monthLabel ? m_monthLabel->text() : QString(); }

void CalendarWidget::onBtnclicked()
{
    // sender() is set while a signal is being delivered, so a direct call matches neither button
    // and turns no page. The label needs no update here, since the page change signal brings it.
    if (sender() == m_previous)
        showPreviousMonth();
    else if (sender() == m_next)
        showNextMonth();
}

void CalendarWidget::updateDateBack(const QDate &first, const QDate &last, const QColor &colour)
{
    // An invalid first date must stop here: addDays would give a null date, and setDateTextFormat
    // with a null date clears the formats of every day.
    if (!first.isValid() || !last.isValid())
        return;
    QTextCharFormat format;
    format.setBackground(QBrush(colour, Qt::SolidPattern));
    // Both ends count: 3 to 5 March is 2 + 1 = 3 days. A last date before the first gives 0 or
    // less, and the loop does not run.
    const qint64 days = first.daysTo(last) + 1;
    for (qint64 i = 0; i < days; ++i)
        setDateTextFormat(first.addDays(i), format);
}
