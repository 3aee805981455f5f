/*
 * Two dialogs gather a baseline number and a range from the user, then apply them to the
 * document's tasks. Each constructor fetches the current document from the host, fills the combo
 * box with one entry per baseline number and wires the combo box and the radio buttons to slots
 * that only store the choice. The work happens in the accepted() slots, which check the host and
 * document again, collect the tasks and hand them to TLTaskEdits. Both dialogs share the helpers
 * for sizes, range buttons and messages, and both read the range as a button id.
 */
#include "dialogs/baselinedialogs.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/projectdialoghost.h"
#include "widgets/clock.h"
#include "widgets/combobox.h"
#include "widgets/msgbox.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "format/unitutil.h"
#include "model/tltaskinfo.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Valid numbers run from 0 to 10. An entry's index in the combo box is the baseline number itself,
// so the entries must stay complete and in ascending order.
const int BaselineCount = 11;

// Scales a layout size and rounds it to whole pixels: at a scale of 1.5, 35 gives 52.5 and becomes
// 53.
int px(int size) { return qRound(size * UnitUtil::dpiScale96()); }

// The width is passed unscaled; scaling happens here, so a caller must not apply px() first.
ComboBox *baselineBox(const QStringList &entries, int width, QWidget *parent)
{
    auto *box = new ComboBox(parent);
    box->setFixedSize(px(width), px(24));
    box->addItems(entries);
    return box;
}

QButtonGroup *rangeButtons(QWidget *parent, QRadioButton **complete, QRadioButton **selected)
{
    *complete = new QRadioButton(QCoreApplication::translate("Baseline", "Complete project"), parent);
    *selected = new QRadioButton(QCoreApplication::translate("Baseline", "Selected task"), parent);
    (*complete)->setChecked(true);
    // The group's ids are stored directly as the range, so the order of the two addButton calls
    // has to match SetBaselineDialog::Range: -2 for the complete project, -3 for the selection.
    // Swapping the calls would swap the meaning of the buttons. The initial check is made before
    // any slot is connected, which is why m_range starts out as CompleteProject in both dialogs.
    auto *group = new QButtonGroup(parent);
    group->setExclusive(true);
    group->addButton(*complete); // automatic ids: -2, then -3
    group->addButton(*selected);
    return group;
}

QLabel *rangeLabel(QWidget *parent)
{
    auto *label = new QLabel(QCoreApplication::translate("Baseline", "Range:"), parent);
    label->setFixedHeight(px(16));
    return label;
}

int information(QWidget *parent, const QString &title, const QString &text)
{
    return MsgBox::information(parent, title, text, QCoreApplication::translate("Baseline", "Ok"),
        QCoreApplication::translate("Baseline", "Close"));
}

// Precondition for building the Set dialog and for changing tasks in either accepted() slot.
bool canChangeTasks(ProjectDialogHost *host, TLDocument *doc)
{
    return host && doc && doc->m_taskCollection && host->hasTaskGrid() && host->hasChartView();
}

} // namespace

QStringList BaselineText::entryTexts(const TLDocument *doc, QStringList *saveDates)
{
    // Always ends up with one element per number, empty where no date is known, so both loops and
    // the callers can index it by baseline number. A null document gives plain entries without
    // dates.
    QStringList dates;
    for (int n = 0; n < BaselineCount; ++n) {
        QString date;
        if (doc) {
            for (const TLTaskInfo *task : doc->taskList()) {
                if (task->BaseLineNumber == n) {
                    date = task->LastSaveDate;
                    // The search stops at the first task with this number even if its date is
                    // empty; a later task's date is not consulted.
                    break;
                }
            }
        }
        dates.append(date);
    }
    QStringList entries;
    for (int n = 0; n < BaselineCount; ++n) {
        QString text = QCoreApplication::translate("Baseline", "Baseline");
        if (n > 0)
            text += QLatin1Char(' ') + QString::number(n);
        if (!dates.at(n).isEmpty())
            text += QCoreApplication::translate("Baseline", " (Last saved ") + dates.at(n)
                + QCoreApplication::translate("Baseline", ")");
        entries.append(text);
    }
    if (saveDates)
        *saveDates = dates;
    return entries;
}

// --- Set ---------------------------------------------------------------------

SetBaselineDialog::SetBaselineDialog(ProjectDialogHost *host, QWidget *parent)
    : Dialog(parent)
    , m_host(host)
{
    m_document = host ? host->currentDocument() : nullptr;
    // Leaves the dialog without widgets, so baselineList() stays null; accepted() makes the same
    // check before it does anything.
    if (!canChangeTasks(m_host, m_document))
        return;
    setWindowTitle(tr("Set Baseline"));
    setFixedSize(px(350), px(280));
    m_entries = BaselineText::entryTexts(m_document, &m_saveDates);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(px(20), px(20), px(20), px(20));
    layout->setSpacing(px(6));
    layout->addWidget(new QLabel(tr("Set Baseline"), this));
    m_baselineList = baselineBox(m_entries, 250, this);
    // activated fires on a user's pick, even of the entry already shown, but not when the box is
    // filled. The first entry is therefore displayed without having been taken.
    connect(m_baselineList, QOverload<int>::of(&QComboBox::activated), this, &SetBaselineDialog::sBaselineComb);
    layout->addWidget(m_baselineList, 0, Qt::AlignRight);
    layout->addSpacing(px(20));

    QRadioButton *complete = nullptr;
    QRadioButton *selected = nullptr;
    QButtonGroup *group = rangeButtons(this, &complete, &selected);
    connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &SetBaselineDialog::getSelectOrAll);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rangeLabel(this), 0, Qt::AlignTop);
    auto *choices = new QVBoxLayout;
    choices->addWidget(complete);
    choices->addWidget(selected);
    rangeRow->addLayout(choices);
    rangeRow->addStretch();
    layout->addLayout(rangeRow);

    layout->addSpacing(px(20));
    layout->addStretch();
    QDialogButtonBox *buttons = DialogButtons::okCancel(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetBaselineDialog::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetBaselineDialog::rejected);
    layout->addWidget(buttons);
    setLayout(layout);
}

SetBaselineDialog::~SetBaselineDialog() = default;

// Returns true only when the message box yields 0, the index of the first button, Ok.
bool SetBaselineDialog::baseLineWasUsed(const QString &entry)
{
    const QString text
        = tr("The baseline has been set at %1.<br/> Are you sure you want to overwrite the data in this baseline?")
              .arg(entry);
    return MsgBox::information(this, tr("Quillfern Tavloplan"), text, tr("Ok"), tr("Cancel"), QString()) == 0;
}

void SetBaselineDialog::sBaselineComb(int number)
{
    // The range check also protects the at(number) lookups below.
    if (!m_document || number < 0 || number >= BaselineCount)
        return;
    bool inUse = false;
    for (const TLTaskInfo *task : m_document->taskList())
        inUse = inUse || task->BaseLineNumber == number;
    // The question comes last in the condition, so it appears only for a number that a task
    // carries and whose save date is known. Declining returns before m_taken is set.
    if (inUse && !m_saveDates.at(number).isEmpty() && !baseLineWasUsed(m_entries.at(number)))
        return;
    m_number = number;
    m_taken = true;
}

void SetBaselineDialog::accepted()
{
    if (!canChangeTasks(m_host, m_document))
        return;
    // Nothing was picked, so the displayed entry 0 is taken now, with the same overwrite question
    // as a manual pick.
    if (!m_taken)
        sBaselineComb(0);
    // The dialog is accepted before m_taken is tested: declining the question just above still
    // closes it, but no task is changed.
    accept();
    if (!m_taken)
        return;
    if (m_range == SelectedTask && m_host->selectedRows().isEmpty()) {
        information(this, tr("Set Baseline"), tr("Unselected task."));
        return;
    }
    // Any range other than SelectedTask counts as the whole project.
    const bool whole = m_range != SelectedTask;
    QList<TLTaskInfo *> tasks;
    if (whole) {
        tasks = m_document->taskList();
    } else {
        for (int row : m_host->selectedRows())
            tasks.append(m_document->getTaskInfoByRow(row));
    }
    // The document announces the step to the views.
    TLTaskEdits::setBaseline(m_document, tasks, whole, m_number, Clock::now().date());
}

void SetBaselineDialog::rejected() { reject(); }

// --- Remove ------------------------------------------------------------------

RemoveBaselineDialog::RemoveBaselineDialog(ProjectDialogHost *host, QWidget *parent)
    : Dialog(parent)
    , m_host(host)
{
    m_document = host ? host->currentDocument() : nullptr;
    // A document is enough to show this dialog; the grid and chart are required only once
    // accepted() runs.
    if (!m_document)
        return;
    setWindowTitle(tr("Remove Baseline"));
    setFixedSize(px(538), px(200));
    m_entries = BaselineText::entryTexts(m_document);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(px(30), px(30), px(30), px(30));
    layout->setSpacing(px(6));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Remove Baseline"), this));
    top->addStretch();
    m_baselineList = baselineBox(m_entries, 300, this);
    // No entry needs to be picked first: m_number starts at 0, which matches the entry shown
    // initially.
    connect(m_baselineList, QOverload<int>::of(&QComboBox::activated), this, &RemoveBaselineDialog::rBaselineComb);
    top->addWidget(m_baselineList);
    layout->addLayout(top);
    layout->addSpacing(px(30));

    QRadioButton *complete = nullptr;
    QRadioButton *selected = nullptr;
    QButtonGroup *group = rangeButtons(this, &complete, &selected);
    connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &RemoveBaselineDialog::getSelectOrAll);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(px(10));
    rangeRow->addWidget(rangeLabel(this));
    rangeRow->addWidget(complete);
    rangeRow->addSpacing(px(30));
    rangeRow->addWidget(selected);
    rangeRow->addStretch();
    layout->addLayout(rangeRow);

    layout->addStretch();
    QDialogButtonBox *buttons = DialogButtons::okCancel(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RemoveBaselineDialog::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &RemoveBaselineDialog::rejected);
    layout->addWidget(buttons);
    setLayout(layout);
}

RemoveBaselineDialog::~RemoveBaselineDialog() = default;

void RemoveBaselineDialog::removeFromAll(int number)
{
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    // Determined before the clear, because afterwards the tasks may no longer carry the number.
    const bool found = std::any_of(
        tasks.begin(), tasks.end(), [number](const TLTaskInfo *task) { return task->BaseLineNumber == number; });
    TLTaskEdits::clearBaseline(m_document, tasks, number);
    if (!found)
        information(this, tr("Remove Baseline"), tr("No baseline is set for the current project."));
}

void RemoveBaselineDialog::removeFromSelected(int number)
{
    bool someHadNone = false;
    QList<TLTaskInfo *> tasks;
    for (int row : m_host->selectedRows()) {
        TLTaskInfo *task = m_document->getTaskInfoByRow(row);
        if (!task)
            continue;
        // Only -1, no baseline at all, triggers the message. When removing number 2 from tasks
        // carrying 2, 3 and -1, all three are passed on and the message appears once, because of
        // the last; the 3 alone would not cause it.
        someHadNone = someHadNone || task->BaseLineNumber == -1;
        tasks.append(task);
    }
    TLTaskEdits::clearBaseline(m_document, tasks, number);
    if (someHadNone)
        information(this, tr("Remove Baseline"), tr("No baseline is set for the current task."));
}

void RemoveBaselineDialog::accepted()
{
    if (!m_host || !m_document)
        return;
    accept();
    if (!canChangeTasks(m_host, m_document))
        return;
    // The range values are those of SetBaselineDialog, since both dialogs build their buttons with
    // rangeButtons().
    if (m_range == SetBaselineDialog::SelectedTask && m_host->selectedRows().isEmpty()) {
        information(this, tr("Remove Baseline"), tr("Unselected task."));
        return;
    }
    if (m_range == SetBaselineDialog::SelectedTask)
        removeFromSelected(m_number);
    else
        removeFromAll(m_number);
}

void RemoveBaselineDialog::rejected() { reject(); }
