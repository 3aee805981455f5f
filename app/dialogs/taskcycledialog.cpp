/*
 * Builds the form for a recurring task and keeps its input widgets for the accessors. The
 * constructor first fills the calendar names and then lays out the rows, since the calendar box is
 * filled from that list. Of the user's input only the calendar choice is copied to a member, by a
 * slot; the rest stays in the widgets. Both buttons end in QDialog's own accept and reject.
 */
#include "dialogs/taskcycledialog.h"

#include "dialogs/calendarwidget.h"
#include "dialogs/dialogbuttons.h"
#include "widgets/clock.h"
#include "widgets/line.h"

#include "format/dataformat.h"
#include "format/unitutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Scales a size given for 96 dpi to the current screen and rounds it: at a scale of 1.5, 24
// becomes 36 and 175 becomes 263.
int px(int size) { return qRound(size * UnitUtil::dpiScale96()); }

QHBoxLayout *indentedRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(px(30), 0, px(20), 0);
    return row;
}

// A whole count from 1 to 999, starting at 1, so neither the duration nor the interval can be
// zero.
QSpinBox *countSpin()
{
    auto *spin = new QSpinBox;
    spin->setRange(1, 999);
    spin->setValue(1);
    return spin;
}

// A date field of fixed size that opens the program's own calendar.
QDateTimeEdit *rangeEdit(const QDateTime &now)
{
    auto *edit = new QDateTimeEdit(now);
    edit->setFixedSize(px(175), px(24));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setDisplayFormat(DataFormat::deftDateFormat());
    // The popup must be switched on before the calendar is set: QDateTimeEdit refuses a calendar
    // widget while calendarPopup is false.
    edit->setCalendarPopup(true);
    edit->setCalendarWidget(new CalendarWidget(edit));
    return edit;
}

} // namespace

TaskCycleDialog::TaskCycleDialog(ProjectDialogHost *host, QWidget *parent)
    : Dialog(parent)
    , m_host(host)
{
    setWindowTitle(tr("Task Cycle"));
    // No window type of its own: the frame is all the dialog's painting.
    setWindowFlags(Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes keep the dialog from being resized.
    setMinimumSize(px(665), px(435));
    setMaximumSize(px(665), px(435));
    // Without a host the dialog stays empty and the widget accessors return null.
    if (!m_host)
        return;
    setCalCategoriesList();
    createTaskCycleDialogUI();
}

TaskCycleDialog::~TaskCycleDialog() = default;

// The position in this list is what calendarIndex() reports, so the order matters. The names are
// appended, so a second call would list them twice.
void TaskCycleDialog::setCalCategoriesList()
{
    m_calendarNames << tr("None") << tr("Standard") << tr("Night Shift") << tr("24 hours");
}

// Builds the pattern buttons in the order daily, weekly, monthly, yearly, which is also their
// order in patternButtons(). None is checked at the start. They exclude one another without a
// button group because they end up with the same parent, the dialog.
QLayout *TaskCycleDialog::createCycleperiod()
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, px(10), 0, px(10));
    column->setSpacing(px(12));
    // QT_TR_NOOP only marks the names for translation; tr() looks them up when the button is made.
    for (const char *name :
        { QT_TR_NOOP("Daily"), QT_TR_NOOP("Weekly"), QT_TR_NOOP("Monthly"), QT_TR_NOOP("Yearly") }) {
        auto *button = new QRadioButton(tr(name));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumSize(px(48), px(16));
        button->setMaximumSize(px(48), px(16));
        column->addWidget(button);
        m_patternButtons.append(button);
    }
    column->addStretch();
    return column;
}

// Builds the seven day boxes, index 0 being Monday and 6 Sunday. The list is cleared first so that
// it holds only the boxes made by this call.
QLayout *TaskCycleDialog::createWeekDays()
{
    m_weekDayBoxes.clear();
    static const char *const days[] = { QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"), QT_TR_NOOP("Wednesday"),
        QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday"), QT_TR_NOOP("Sunday") };
    QHBoxLayout *rows[2] = { new QHBoxLayout, new QHBoxLayout };
    for (QHBoxLayout *row : rows) {
        row->setSpacing(px(6));
        row->setContentsMargins(0, px(2), 0, 0);
    }
    for (int i = 0; i < 7; ++i) {
        auto *box = new QCheckBox(tr(days[i]));
        box->setFixedWidth(px(86));
        box->setMinimumHeight(px(16));
        // Monday to Friday (0 to 4) fill the first row, Saturday and Sunday the second, whose
        // closing stretch keeps the two boxes at the left.
        QHBoxLayout *row = rows[i < 5 ? 0 : 1];
        if (row->count() > 0)
            row->addSpacing(px(2));
        row->addWidget(box);
        m_weekDayBoxes.append(box);
    }
    rows[1]->addStretch();
    auto *block = new QVBoxLayout;
    block->setContentsMargins(px(6), px(6), px(6), px(6));
    block->setSpacing(px(6));
    block->addLayout(rows[0]);
    block->addSpacing(px(6));
    block->addLayout(rows[1]);
    return block;
}

// Creates the widgets without parents and collects them in nested layouts; setLayout at the end
// makes the dialog the parent of them all, and so their owner.
void TaskCycleDialog::createTaskCycleDialogUI()
{
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(px(6));
    nameRow->addWidget(new QLabel(tr("Task Cycle:")));
    m_taskNameEdit = new QLineEdit;
    m_taskNameEdit->setFixedSize(px(340), px(24));
    nameRow->addWidget(m_taskNameEdit);
    nameRow->addSpacing(px(20));
    nameRow->addWidget(new QLabel(tr("Duration:")));
    m_durationSpin = countSpin();
    nameRow->addWidget(m_durationSpin);
    nameRow->addWidget(new QLabel(tr("Workday")));
    nameRow->addStretch();

    auto *intervalRow = new QHBoxLayout;
    intervalRow->setContentsMargins(px(10), px(10), px(10), px(10));
    intervalRow->addWidget(new QLabel(tr("Recurrence Interval is")));
    m_intervalSpin = countSpin();
    intervalRow->addWidget(m_intervalSpin);
    intervalRow->addStretch();
    auto *intervalColumn = new QVBoxLayout;
    intervalColumn->addLayout(intervalRow);
    intervalColumn->addLayout(createWeekDays());

    QHBoxLayout *patternRow = indentedRow();
    patternRow->setSpacing(px(6));
    patternRow->addLayout(createCycleperiod());
    patternRow->addStretch();
    auto *separator = new Line;
    separator->m_style = Line::VerticalSolid;
    separator->setMinimumSize(1, px(90));
    patternRow->addWidget(separator);
    patternRow->addSpacing(px(10));
    patternRow->addLayout(intervalColumn);
    patternRow->addStretch();

    // The time is read once, so start and finish open on exactly the same moment.
    const QDateTime now = Clock::now();
    QHBoxLayout *rangeRow = indentedRow();
    rangeRow->addWidget(new QLabel(tr("Start Time:")));
    m_startEdit = rangeEdit(now);
    rangeRow->addWidget(m_startEdit);
    rangeRow->addSpacing(px(20));
    rangeRow->addWidget(new QLabel(tr("To")));
    rangeRow->addSpacing(px(20));
    m_finishEdit = rangeEdit(now);
    rangeRow->addWidget(m_finishEdit);
    rangeRow->addStretch();

    QHBoxLayout *calendarRow = indentedRow();
    calendarRow->addWidget(new QLabel(tr("Calendar:")));
    calendarRow->addSpacing(px(6));
    m_calendarBox = new QComboBox;
    m_calendarBox->addItems(m_calendarNames);
    // `activated` is sent only when the user picks an entry. Filling the box shows its first name,
    // yet calendarIndex() stays -1 until a choice is made.
    connect(m_calendarBox, QOverload<int>::of(&QComboBox::activated), this, &TaskCycleDialog::calCategoriesComb);
    calendarRow->addWidget(m_calendarBox);
    calendarRow->addWidget(new QCheckBox(tr("The resource schedule is ignored when scheduling this schedule")));
    calendarRow->addStretch();

    QDialogButtonBox *buttons = DialogButtons::okCancel(this);
    // These are the dialog's own slots, which hide the QDialog signals of the same names.
    connect(buttons, &QDialogButtonBox::accepted, this, &TaskCycleDialog::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &TaskCycleDialog::rejected);

    auto *layout = new QVBoxLayout;
    layout->setSpacing(px(10));
    layout->setContentsMargins(px(20), px(50), px(30), px(20));
    layout->addLayout(nameRow);
    layout->addWidget(new QLabel(tr("Recurrence Pattern")));
    layout->addLayout(patternRow);
    layout->addSpacing(px(10));
    layout->addWidget(new QLabel(tr("Recurrence Range")));
    layout->addLayout(rangeRow);
    layout->addSpacing(px(10));
    layout->addWidget(new QLabel(tr("Schedule this task to all calendars")));
    layout->addLayout(calendarRow);
    layout->addStretch();
    layout->addWidget(buttons);
    setLayout(layout);
}

// Closes the dialog with the accepted result, provided there is a host; the entered values are not
// read here.
void TaskCycleDialog::accepted()
{
    if (m_host)
        accept();
}

void TaskCycleDialog::rejected() { reject(); }

void TaskCycleDialog::calCategoriesComb(int /*index*/)
{
    // The entry is looked up by its text, so "Night Shift" in the list gives 2. A text not in the
    // list leaves the earlier choice in place.
    const int found = m_calendarNames.indexOf(m_calendarBox->currentText());
    if (found >= 0)
        m_calendarIndex = found;
}
