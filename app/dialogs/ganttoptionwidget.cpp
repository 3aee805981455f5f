/*
 * Builds and fills the modal working-hours dialog, with a General and a Calendar page. The
 * constructor creates the Calendar page, then the General page, then the tabs around them, and
 * initDialog loads the document last. Exceptions and working periods are edited as the dialog's
 * own copies, m_exceptions and m_dayTimes, which the table delegates also change. The title colour
 * and the specific-time option take effect at once instead. The check boxes and unit boxes use
 * signals that setChecked and setCurrentIndex do not emit, so loading values does not run their
 * slots.
 */
#include "dialogs/ganttoptionwidget.h"

#include "dialogs/calendarwidget.h"
#include "dialogs/daytimedelegate.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/exceptiondelegate.h"
#include "dialogs/ganttoptionhost.h"
#include "dialogs/timetable.h"
#include "widgets/clock.h"
#include "widgets/colordialog.h"
#include "widgets/combobox.h"
#include "widgets/dialogseam.h"
#include "widgets/line.h"
#include "widgets/msgbox.h"
#include "widgets/scrollarea.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A name's position is its unit code, from 0 for Year to 6 for Minute, so the order must not
// change. The macro only marks the texts for translation; the constructor translates them with
// tr().
const char *const kUnitNames[] = { QT_TRANSLATE_NOOP("GanttOptionWidget", "Year"),
    QT_TRANSLATE_NOOP("GanttOptionWidget", "Quarter"), QT_TRANSLATE_NOOP("GanttOptionWidget", "Month"),
    QT_TRANSLATE_NOOP("GanttOptionWidget", "Week"), QT_TRANSLATE_NOOP("GanttOptionWidget", "Day"),
    QT_TRANSLATE_NOOP("GanttOptionWidget", "Hour"), QT_TRANSLATE_NOOP("GanttOptionWidget", "Minute") };

// The returned layout has no parent, so the caller must add it to a layout that takes it over.
// With stretch the field goes to the right edge, away from its label.
QHBoxLayout *labelledRow(QWidget *parent, const QString &text, QWidget *field, bool stretch)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(text, parent));
    if (stretch)
        row->addStretch();
    row->addWidget(field);
    return row;
}

Line *separator(QWidget *parent)
{
    auto *line = new Line(parent);
    line->m_style = Line::HorizontalSolid;
    line->setMinimumSize(210, 1);
    line->m_color = QColor(224, 224, 224);
    return line;
}

} // namespace

GanttOptionWidget::GanttOptionWidget(GanttOptionHost *host, QWidget *parent)
    : Dialog(parent)
    , m_host(host)
{
    // The destructor still runs after this early return, and updateStyleSheet and initDialog test
    // their pointers before they use them.
    if (!m_host || !m_host->currentDocument())
        return;
    m_document = m_host->currentDocument();
    setModal(true);
    setFixedSize(534, 700);
    setWindowTitle(tr("Working Hours"));
    // createGenernalUI fills both unit boxes from these names, so they have to be ready before it
    // runs.
    for (const char *name : kUnitNames)
        m_minorUnitNames.append(tr(name));

    // The Calendar page comes first: the period tables' editors need the exception table.
    createCalendarUI();
    createGenernalUI();

    QDialogButtonBox *buttons = DialogButtons::okCancel(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GanttOptionWidget::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &GanttOptionWidget::rejected);

    auto *scroll = new ScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page was created without a parent; the scroll area takes it over here and scrolls it
    // when its fixed 620 pixels of height do not fit.
    scroll->setWidget(m_calendarPage);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setFont(TLVersion::s_font);
    m_tabWidget->tabBar()->setFont(TLVersion::s_font);
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->setMinimumHeight(570);
    m_tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabWidget->addTab(m_generalPage, tr("General"));
    m_tabWidget->addTab(scroll, tr("Calendar"));
    m_tabWidget->setStyleSheet(QStringLiteral(
        "QTabBar::tab{background:#e0e0e0; color:black;height:32px}QTabBar::tab:hover{background:rgb(108,108,108)}"
        "QTabBar::tab:selected{border-color:white; background:white; color:black}QTabBar::tab{min-width:90px; "
        "min-height:26px;}"));
    m_tabWidget->setCurrentIndex(0);
    // Connected after the tabs are added and the first is chosen, so that tabChanged does not run
    // while the dialog is being built.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &GanttOptionWidget::tabChanged);
    updateStyleSheet();

    auto *content = new QVBoxLayout;
    content->setSpacing(6);
    content->setContentsMargins(30, 30, 30, 30);
    content->addWidget(m_tabWidget);
    content->addStretch();
    content->addWidget(buttons);
    setLayout(content);

    initDialog();
}

GanttOptionWidget::~GanttOptionWidget()
{
    // The two lists hold plain pointers to copies the dialog allocated, which no Qt parent
    // deletes.
    clearCalendar();
    clearDayTimes();
}

void GanttOptionWidget::updateStyleSheet()
{
    if (!m_tabWidget)
        return;
    QTabBar *bar = m_tabWidget->tabBar();
    bar->setMinimumHeight(26);
    bar->setMaximumHeight(26);
    // A widget's own style sheet wins over one set on its parent, so these rules override the tab
    // rules the constructor put on the tab widget: the tab height is 26 pixels, not 32.
    bar->setStyleSheet(
        QStringLiteral("QTabBar::tab{height: %1px; border:none;}"
                       "QTabBar::tab:!selected{background:#DDDDDD;}QTabBar::tab:!selected:hover{background:#B4B4B4;}"
                       "QTabBar::tab:selected{background:transparent;font:bold;border-radius:0px;"
                       "border:1px solid #E0E0E0;}QTabBar::tab:hover{background:transparent;}"
                       "QTabBar QToolButton::left-arrow{background:transparent;}")
            .arg(26));
}

StyleButton *GanttOptionWidget::createRowButton(const QString &text)
{
    // The dialog is the parent for now; the button moves to its page when its row of buttons joins
    // that page's layout.
    auto *button = new StyleButton(this);
    button->setFixedSize(13, 13);
    button->setStyleType(StyleButton::TextOnly);
    button->setStyleSheet(QStringLiteral("color:#bdbdbd;"));
    button->setText(text);
    button->m_text = text;
    return button;
}

TimeTable *GanttOptionWidget::createTimeTable(int height, const QStringList &titles)
{
    auto *table = new TimeTable(this);
    table->setFixedHeight(height);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    // The columns must exist first, since header labels are set just for columns the table already
    // has.
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    table->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 8px;background-color:#FFFFFF;}QScrollBar::handle:vertical{"
                       "background-color:#BFBFBF;border-radius: 4px;}QScrollBar::add-line:vertical{height:0px;}"
                       "QScrollBar::sub-line:vertical{height:0px;}"));
    return table;
}

void GanttOptionWidget::createCalendarUI()
{
    m_calendarPage = new QWidget;
    m_calendarPage->setFixedSize(471, 620);
    auto *page = new QVBoxLayout(m_calendarPage);
    page->setContentsMargins(30, 10, 30, 10);
    page->setSpacing(6);

    // The exception table's delegate below takes this widget, both for the selected day and to
    // paint ranges, so it is created first.
    m_calendarWidget = new CalendarWidget(m_calendarPage);
    m_calendarWidget->setFixedSize(404, 160);
    auto *calendarRow = new QHBoxLayout;
    calendarRow->addWidget(m_calendarWidget);
    page->addLayout(calendarRow);

    m_nonWorkingBox = new QCheckBox(tr("Nonworking"), m_calendarPage);
    m_nonWorkingBox->setCheckable(true);
    m_nonWorkingBox->setChecked(false);
    m_nonWorkingBox->setEnabled(false);
    m_nonWorkingBox->setToolTip(tr("Please select an exception day you have set from the following list first."));
    // clicked is emitted for the user's action but not by setChecked, so code can show a state
    // without running nonWorkChecked.
    connect(m_nonWorkingBox, &QCheckBox::clicked, this, &GanttOptionWidget::nonWorkChecked);
    page->addWidget(m_nonWorkingBox);
    connect(m_calendarWidget, &QCalendarWidget::clicked, this, &GanttOptionWidget::calendarDayPicked);
    connect(m_calendarWidget, &QCalendarWidget::activated, this, &GanttOptionWidget::calendarDayPicked);

    m_exceptionTable = createTimeTable(124, { tr("Describe"), tr("Start"), tr("Finish") });
    m_exceptionTable->horizontalHeader()->setStretchLastSection(true);
    m_exceptionTable->verticalHeader()->setStretchLastSection(true);
    m_exceptionTable->setItemDelegate(new ExceptionDelegate(this, m_calendarWidget));
    updateTableWidth(m_exceptionTable, ExceptionTableType);

    m_exceptionTimeTable = createTimeTable(118, { tr("From"), tr("To") });
    // DayTimeDelegate tests this table for null before it commits anything, so the exception table
    // has to be created above. The General page's period table is given the same one.
    m_exceptionTimeTable->setItemDelegate(new DayTimeDelegate(this, m_exceptionTable));
    m_addExceptionTimeButton = createRowButton(QStringLiteral("+"));
    m_deleteExceptionTimeButton = createRowButton(QStringLiteral("-"));
    auto *periods = new QVBoxLayout;
    periods->setSpacing(6);
    periods->addWidget(new QLabel(tr("Day working time table:"), m_calendarPage));
    periods->addWidget(m_exceptionTimeTable);
    auto *periodButtons = new QHBoxLayout;
    periodButtons->setSpacing(0);
    periodButtons->addStretch();
    periodButtons->addWidget(m_addExceptionTimeButton);
    periodButtons->addSpacing(6);
    periodButtons->addWidget(m_deleteExceptionTimeButton);
    periods->addLayout(periodButtons);
    periods->addStretch();
    page->addLayout(periods);

    m_addExceptionButton = createRowButton(QStringLiteral("+"));
    m_deleteExceptionButton = createRowButton(QStringLiteral("-"));
    auto *exceptions = new QVBoxLayout;
    exceptions->addWidget(new QLabel(tr("Exception day table:"), m_calendarPage));
    exceptions->addWidget(m_exceptionTable);
    auto *exceptionButtons = new QHBoxLayout;
    exceptionButtons->setSpacing(6);
    exceptionButtons->addStretch();
    exceptionButtons->addWidget(m_addExceptionButton);
    exceptionButtons->addWidget(m_deleteExceptionButton);
    exceptions->addLayout(exceptionButtons);
    exceptions->addStretch();
    page->addLayout(exceptions);
    page->addStretch();

    connect(m_exceptionTable, &QTableWidget::currentItemChanged, this, &GanttOptionWidget::itemExceptChanged);
    connect(m_exceptionTable, &QTableWidget::cellClicked, this, &GanttOptionWidget::cellExceptClicked);
    // The table's own row signals and the + and - buttons lead to the same slots, so a row is
    // added or removed in one way.
    connect(m_exceptionTable, &TimeTable::addRow, this, &GanttOptionWidget::addExceptRow);
    connect(m_exceptionTable, &TimeTable::deleteRow, this, &GanttOptionWidget::deleteExceptRow);
    connect(m_addExceptionButton, &StyleButton::clicked, this, &GanttOptionWidget::addExceptRow);
    connect(m_deleteExceptionButton, &StyleButton::clicked, this, &GanttOptionWidget::deleteExceptRow);
    connect(m_exceptionTimeTable, &QTableWidget::currentItemChanged, this, &GanttOptionWidget::itemCdrTimeChanged);
    connect(m_exceptionTimeTable, &TimeTable::addRow, this, &GanttOptionWidget::cdrAddTimeRow);
    connect(m_exceptionTimeTable, &TimeTable::deleteRow, this, &GanttOptionWidget::cdrDeleteTimeRow);
    connect(m_addExceptionTimeButton, &StyleButton::clicked, this, &GanttOptionWidget::cdrAddTimeRow);
    connect(m_deleteExceptionTimeButton, &StyleButton::clicked, this, &GanttOptionWidget::cdrDeleteTimeRow);
}

// Box 0 is Monday and box 6 Sunday; initDialog relies on this order when it asks the document
// about day i + 1. The boxes belong to m_generalPage, which must exist by now.
QLayout *GanttOptionWidget::createWeekDays()
{
    m_weekDayBoxes.clear();
    const QStringList names
        = { tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday"), tr("Sunday") };
    auto *first = new QHBoxLayout;
    auto *second = new QHBoxLayout;
    for (QHBoxLayout *row : { first, second }) {
        row->setSpacing(6);
        row->setContentsMargins(0, 2, 0, 0);
    }
    for (int i = 0; i < names.size(); ++i) {
        auto *box = new QCheckBox(names.at(i), m_generalPage);
        box->setFixedWidth(94);
        m_weekDayBoxes.append(box);
        connect(box, &QCheckBox::clicked, this, &GanttOptionWidget::workCheckBox);
        // Monday to Thursday fill the first row and Friday to Sunday the second; boxes 0 and 4
        // begin a row and get no extra gap before them.
        QHBoxLayout *row = i < 4 ? first : second;
        if (i != 0 && i != 4)
            row->addSpacing(2);
        row->addWidget(box);
    }
    second->addStretch();
    auto *days = new QVBoxLayout;
    days->setContentsMargins(6, 6, 6, 6);
    days->setSpacing(6);
    days->addLayout(first);
    days->addLayout(second);
    return days;
}

void GanttOptionWidget::createGenernalUI()
{
    m_generalPage = new QWidget(this);
    m_generalPage->setFixedSize(471, 620);
    auto *page = new QVBoxLayout(m_generalPage);
    page->setContentsMargins(30, 10, 30, 0);
    page->setSpacing(6);

    m_titleColorButton = new StyleButton(m_generalPage);
    m_titleColorButton->setFixedSize(52, 23);
    m_titleColorButton->setStyleType(StyleButton::ColorSwatch);
    m_titleColorButton->setPopupMode(QToolButton::DelayedPopup);
    m_titleColorButton->updateColorSelect(QBrush(m_host->reportTitleColor(), Qt::SolidPattern));
    connect(m_titleColorButton, &StyleButton::clicked, this, &GanttOptionWidget::reportTitleColor);
    page->addLayout(labelledRow(m_generalPage, tr("Report Title Color:"), m_titleColorButton, true));

    m_autoProgressBox = new QCheckBox(m_generalPage);
    m_autoProgressBox->setFixedHeight(30);
    // initDialog sets this box with setChecked, which does not emit clicked, so the question is
    // asked when the user clicks and not on loading.
    connect(m_autoProgressBox, &QCheckBox::clicked, this, &GanttOptionWidget::autoProgreBox);
    page->addLayout(labelledRow(m_generalPage, tr("Auto Progress:"), m_autoProgressBox, true));

    m_dateFormatBox = new ComboBox(m_generalPage);
    m_dateFormatBox->setFixedSize(145, 24);
    auto *dateRow = new QHBoxLayout;
    auto *dateLabel = new QLabel(tr("Date Format:"), m_generalPage);
    dateLabel->setMinimumWidth(77);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_dateFormatBox);
    page->addLayout(dateRow);

    page->addSpacing(12);
    page->addWidget(separator(m_generalPage));
    page->addSpacing(12);

    m_majorUnitBox = new ComboBox(m_generalPage);
    m_majorUnitBox->setFixedHeight(23);
    // Minute is left out: the major unit stops at Hour, which leaves a finer unit for the minor
    // one.
    for (int unit = 0; unit <= TLTaskInfo::Hour; ++unit)
        m_majorUnitBox->addItem(m_minorUnitNames.at(unit));
    // activated is emitted when the user picks an entry, not by setCurrentIndex, so initDialog can
    // select the stored units without majorBox resetting the minor one. QOverload picks the int
    // form of the signal.
    connect(m_majorUnitBox, QOverload<int>::of(&QComboBox::activated), this, &GanttOptionWidget::majorBox);
    m_minorUnitBox = new ComboBox(m_generalPage);
    m_minorUnitBox->setFixedHeight(23);
    m_minorUnitBox->addItems(m_minorUnitNames);
    connect(m_minorUnitBox, QOverload<int>::of(&QComboBox::activated), this, &GanttOptionWidget::minorBox);
    for (const auto &unitRow :
        { qMakePair(tr("Major Unit:"), m_majorUnitBox), qMakePair(tr("Minor Unit:"), m_minorUnitBox) }) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(unitRow.first, m_generalPage);
        label->setFixedHeight(18);
        label->setMinimumWidth(67);
        row->addWidget(label);
        row->addWidget(unitRow.second);
        page->addLayout(row);
    }

    page->addSpacing(12);
    page->addWidget(separator(m_generalPage));
    page->addSpacing(12);

    m_dayTimeTable = createTimeTable(141, { tr("From"), tr("To") });
    m_dayTimeTable->setItemDelegate(new DayTimeDelegate(this, m_exceptionTable));
    updateTableWidth(m_dayTimeTable, DayTimeTableType);
    m_addTimeButton = createRowButton(QStringLiteral("+"));
    m_deleteTimeButton = createRowButton(QStringLiteral("-"));
    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(6);
    block->addLayout(createWeekDays());
    block->addSpacing(10);
    block->addWidget(new QLabel(tr("Day working time table:"), m_generalPage));
    block->addWidget(m_dayTimeTable);
    block->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_addTimeButton);
    buttons->addWidget(m_deleteTimeButton);
    block->addLayout(buttons);
    block->addStretch();
    page->addLayout(block);

    m_showSpecificTimeBox = new QCheckBox(m_generalPage);
    m_showSpecificTimeBox->setFixedHeight(30);
    m_showSpecificTimeBox->setChecked(TLDocument::s_config.m_isShowSpecificTime);
    connect(m_showSpecificTimeBox, &QCheckBox::clicked, this, &GanttOptionWidget::showSpecificTimeBox);
    auto *specific = new QHBoxLayout;
    specific->addWidget(m_showSpecificTimeBox);
    specific->addSpacing(5);
    specific->addWidget(new QLabel(tr("Show Specific Time"), m_generalPage));
    specific->addStretch();
    page->addLayout(specific);
    page->addStretch();

    connect(m_dayTimeTable, &QTableWidget::currentItemChanged, this, &GanttOptionWidget::itemTimeChanged);
    connect(m_dayTimeTable, &TimeTable::addRow, this, &GanttOptionWidget::addTimeRow);
    connect(m_dayTimeTable, &TimeTable::deleteRow, this, &GanttOptionWidget::deleteTimeRow);
    connect(m_addTimeButton, &StyleButton::clicked, this, &GanttOptionWidget::addTimeRow);
    connect(m_deleteTimeButton, &StyleButton::clicked, this, &GanttOptionWidget::deleteTimeRow);

    // Kept out of every layout: the project's start and finish are not edited here.
    m_startDateEdit = new QDateTimeEdit(Clock::now(), m_generalPage);
    m_finishDateEdit = new QDateTimeEdit(Clock::now(), m_generalPage);
    for (QDateTimeEdit *edit : { m_startDateEdit, m_finishDateEdit }) {
        edit->setFixedSize(145, 24);
        edit->setStyleSheet(StyleSheets::dateEdit());
        edit->setCalendarPopup(true);
        // Without a layout they would otherwise appear in the page's top left corner when it is
        // shown.
        edit->hide();
    }
}

// After this, entry k of the minor box is unit firstMinorUnit(majorUnit) + k, not unit k. If the
// first is Week (3), the box lists Week, Day, Hour and Minute. The refilled box shows its first
// entry.
void GanttOptionWidget::fillMinorUnits(int majorUnit)
{
    m_minorUnitBox->clear();
    m_minorUnitBox->addItems(m_minorUnitNames.mid(firstMinorUnit(majorUnit)));
}

void GanttOptionWidget::majorBox(int index)
{
    if (index < 0 || index > TLTaskInfo::Hour)
        return;
    fillMinorUnits(index);
    m_majorUnit = index;
    // Matches the entry the refilled box now shows; refilling does not emit activated, so minorBox
    // does not set it.
    m_minorUnit = firstMinorUnit(index);
}

void GanttOptionWidget::minorBox(int)
{
    // The index argument counts within the shortened list, so the unit is found by its name in the
    // full one: in a box that begins with Week, entry 0 gives 3. The translated names must differ
    // from each other for this.
    const int unit = m_minorUnitNames.indexOf(m_minorUnitBox->currentText());
    if (unit >= 0)
        m_minorUnit = unit;
}

void GanttOptionWidget::reportTitleColor()
{
    bool ok = false;
    // A cancelled colour dialog leaves ok false and changes nothing; a chosen colour goes to the
    // host at once, before this dialog is accepted.
    const QColor chosen = ColorDialog::chooseColor(m_host->reportTitleColor(), this, &ok);
    if (!ok)
        return;
    m_host->setReportTitleColor(chosen);
    m_titleColorButton->updateColorSelect(QBrush(chosen, Qt::SolidPattern));
}

void GanttOptionWidget::autoProgreBox(bool checked)
{
    // The box renders plain text, so the line break is a newline.
    const QString text = checked
        ? tr("The progress is automatically set to the current time, causing the progress you set to be invalid and "
             "cannot be saved. <br/>Are you sure to do this?")
        : tr("Progress is not automatically set, you can set the progress value according to the project progress. "
             "<br/>Are you sure to do this?");
    const int answer = MsgBox::question(this, tr("Tavloplan"),
        QString(text).replace(QStringLiteral(" <br/>"), QStringLiteral("\n")), tr("OK"), tr("Cancel"));
    // The box has already switched when this slot runs, so an answer other than 0, the first
    // button, switches it back. setChecked does not emit clicked, so the question does not come up
    // again.
    if (answer != 0)
        m_autoProgressBox->setChecked(!checked);
}

void GanttOptionWidget::showSpecificTimeBox(bool checked)
{
    // The option is in the shared static configuration, so it counts at once and this slot keeps
    // no earlier value.
    if (TLDocument::s_config.m_isShowSpecificTime != checked)
        TLDocument::s_config.m_isShowSpecificTime = checked;
}

void GanttOptionWidget::rejected() { reject(); }

void GanttOptionWidget::initDialog()
{
    // A document without working periods loads nothing, and the controls keep the state the
    // constructor gave them.
    if (!m_document || m_document->m_dayTimes.isEmpty())
        return;
    // Sorts the document's own list in place. The copies made below keep this order, and
    // DayTimeDelegate takes the last entry as the latest period when it suggests a time.
    std::sort(m_document->m_dayTimes.begin(), m_document->m_dayTimes.end(), sortByDayTime);
    m_autoProgressBox->setChecked(m_document->m_autoPercent);

    m_dateFormatBox->clear();
    // Each entry shows the same sample date in its own format, so an entry's position is the
    // format's index in s_dateFormats.
    for (const QString &format : qAsConst(DataFormat::s_dateFormats))
        m_dateFormatBox->addItem(DataFormat::daysToDateString(SampleDays, format));
    TLConfig &config = TLDocument::s_config;
    if (config.m_formatSetFlags & TLConfig::DateFormatSet) {
        // An unknown stored format gives -1 from indexOf, which qMax turns into the first entry.
        m_dateFormatBox->setCurrentIndex(qMax(0, DataFormat::s_dateFormats.indexOf(config.m_dateFormat)));
    } else {
        config.m_dateFormat = DataFormat::deftDateFormat();
        m_dateFormatBox->setCurrentIndex(DataFormat::s_deftDateFmt);
    }

    if (m_document->m_taskCollection) {
        // Empties the list first, so a second call would not add the exceptions twice.
        clearCalendar();
        for (const TLCalendar *calendar : qAsConst(m_document->m_calendars)) {
            auto *copy = new TLCalendar;
            oldToNewCalear(calendar, copy);
            m_exceptions.append(copy);
        }
        // The table lists the exceptions by date; the document keeps its own order, which
        // decides between overlapping exceptions, until an edit here is applied.
        std::sort(m_exceptions.begin(), m_exceptions.end(), sortByCalendarDate);
        updateExceptionTable(true);
        clearDayTimes();
        // New objects again: the delegate changes start and finish in place, which must not reach
        // the document's periods.
        for (const TLDayTime *period : qAsConst(m_document->m_dayTimes))
            m_dayTimes.append(new TLDayTime(period->start, period->finish));
        updateDayTimeTable(true);
        updateCdrDayTimeTable(true);
        for (int i = 0; i < m_weekDayBoxes.size(); ++i)
            m_weekDayBoxes.at(i)->setChecked(m_document->isWorkDayOfWeek(i + 1));
        updateWeekOffText();

        if (m_host->hasChartView()) {
            // The major box ends at Hour, so a stored Minute, 6, is brought down to Hour, 5.
            const int major = qBound(0, m_document->m_majorUnit, int(TLTaskInfo::Hour));
            // The minor box must be refilled before an entry is selected in it, since its
            // positions depend on the major unit.
            fillMinorUnits(major);
            m_majorUnit = major;
            m_minorUnit = m_document->getMinorUnit();
            m_majorUnitBox->setCurrentIndex(major);
            // The document's m_minorUnit is used as a position in the shortened box, while
            // getMinorUnit() above supplies the unit code kept in the dialog's m_minorUnit.
            m_minorUnitBox->setCurrentIndex(m_document->m_minorUnit);
            m_host->setChartUnits(m_majorUnit, m_minorUnit);
        }
    }
}
