/*
 * Shows the current document's name, dates, duration and costs in a form and carries edits back
 * into the document. updateProjectPage fills the fields with their signals blocked; the edit
 * handlers go the other way and ask the host for the current document afresh on each call. Name
 * and duration unit are written directly and mark the document modified, the baseline cost goes
 * through an undo step, and a new start or finish date shifts the tasks through
 * TLTaskEdits::shiftAll. Without a PanelHost as parent the controls are not created.
 */
#include "panels/projectpage.h"

#include "panels/moneytext.h"
#include "panels/panelhost.h"
#include "widgets/doublespinbox.h"
#include "widgets/uiscale.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Position of "Workday" in the list that createProjectPage puts into the unit box; the two must
// change together.
const int s_dayUnit = 4;

QDateTime todayAt(int hour) { return QDateTime(QDate::currentDate(), QTime(hour, 0)); }

} // namespace

ProjectPage::ProjectPage(QWidget *parent)
    : QWidget(parent)
    , m_host(dynamic_cast<PanelHost *>(parent))
{
    // The controls stay null without a host, so methods that can be called from outside test the
    // host or the control first.
    if (!m_host)
        return;
    // The controls must exist before updateProjectPage writes to them.
    createProjectPage();
    updateProjectPage();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(255, 255, 255)));
}

void ProjectPage::createProjectPage()
{
    const int fieldHeight = UiScale::px(23);
    auto stretch = [](QWidget *w) { w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); };

    auto *title = new QLabel(tr("Information"), this);
    QFont titleFont;
    titleFont.setPointSize(10);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(UiScale::px(32));
    stretch(title);
    title->setStyleSheet(QStringLiteral("QLabel{background-color:#E0E0E0;}"));

    m_projectNameEdit = new QLineEdit(this);
    m_projectNameEdit->setFixedHeight(fieldHeight);
    stretch(m_projectNameEdit);
    // editingFinished comes on Return and also when focus leaves the field, even if nothing was
    // typed, so the handler compares before it writes.
    connect(m_projectNameEdit, &QLineEdit::editingFinished, this, &ProjectPage::projectNameEditFinished);

    const QString format = DataFormat::deftDateFormat() + QStringLiteral("         hh:mm");
    auto makeDateEdit = [&]() {
        // Today at 08:00 is just a starting value until a document fills the field.
        auto *edit = new QDateTimeEdit(todayAt(8), this);
        edit->setFixedHeight(fieldHeight);
        stretch(edit);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(format);
        return edit;
    };
    m_projectStartEdit = makeDateEdit();
    m_projectFinishEdit = makeDateEdit();
    connect(m_projectStartEdit, &QDateTimeEdit::editingFinished, this, &ProjectPage::startTimeEditFinish);
    connect(m_projectFinishEdit, &QDateTimeEdit::editingFinished, this, &ProjectPage::finishTimeEidtFinish);

    m_projectDurationEdit = new QLineEdit(QStringLiteral("0"), this);
    // The duration follows from the two dates, so the user can read it here but not edit it.
    m_projectDurationEdit->setReadOnly(true);
    m_projectDurationEdit->setEnabled(false);
    m_projectDurationEdit->setFixedHeight(fieldHeight);
    stretch(m_projectDurationEdit);

    m_projectUnitBox = new QComboBox(this);
    m_projectUnitBox->setFixedSize(UiScale::px(78), fieldHeight);
    m_projectUnitBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_projectUnitBox->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView{outline:0px; background-color:#ffffff;}"));
    // The order matters: the index is stored in the document as m_projectUnit and passed on as the
    // unit number, so moving an entry would change what existing values mean.
    m_projectUnitBox->addItems(
        { tr("Year"), tr("Quarter"), tr("Month"), tr("Week"), tr("Workday"), tr("Hour"), tr("Minute") });
    // As wide as the longest unit name of the language: "Workday" was cut at 78 pixels.
    m_projectUnitBox->setFixedWidth(qMax(UiScale::px(78), m_projectUnitBox->sizeHint().width()));
    connect(
        m_projectUnitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ProjectPage::durationUnitChanged);
    m_projectUnitBox->setCurrentIndex(s_dayUnit);

    m_baselineCostBox = new DoubleSpinBox(this);
    m_baselineCostBox->setDecimals(2);
    m_baselineCostBox->setValue(0);
    connect(m_baselineCostBox, &DoubleSpinBox::editChagedText, this, &ProjectPage::baseCostEditFinished);

    // Total and residual cost come from the document, so these fields are display only.
    auto makeCostEdit = [&]() {
        auto *edit = new QLineEdit(moneyText(0), this);
        edit->setReadOnly(true);
        edit->setEnabled(false);
        stretch(edit);
        return edit;
    };
    m_totalCostEdit = makeCostEdit();
    m_residualCostEdit = makeCostEdit();

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(UiScale::px(20), 0, UiScale::px(20), 0);
    rows->setSpacing(UiScale::px(15));
    // Builds one line of label and field; the optional extra widget puts the unit box beside the
    // duration.
    auto addRow = [&](const QString &label, QWidget *field, QWidget *extra = nullptr) {
        auto *line = new QHBoxLayout;
        line->setSpacing(UiScale::px(6));
        auto *text = new QLabel(label, this);
        text->setMinimumWidth(UiScale::px(82));
        line->addWidget(text);
        line->addWidget(field);
        if (extra)
            line->addWidget(extra);
        rows->addLayout(line);
    };
    addRow(tr("Name:"), m_projectNameEdit);
    addRow(tr("Start Date:"), m_projectStartEdit);
    addRow(tr("End Date:"), m_projectFinishEdit);
    addRow(tr("Duration:"), m_projectDurationEdit, m_projectUnitBox);
    addRow(tr("Baseline Cost:"), m_baselineCostBox);
    addRow(tr("Total Cost:"), m_totalCostEdit);
    addRow(tr("Residual Cost:"), m_residualCostEdit);
    // The stretch takes the spare height, which keeps the rows together at the top.
    rows->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(UiScale::px(15));
    column->addWidget(title);
    column->addSpacing(UiScale::px(10));
    column->addLayout(rows);
}

// Call this after the controls are created, since the pointers are not tested. While blocked,
// filling the fields does not run the edit handlers, which would write displayed values back into
// the document.
void ProjectPage::blockSignalsBtn(bool block)
{
    for (QObject *control : std::initializer_list<QObject *> { m_projectNameEdit, m_projectStartEdit,
             m_projectFinishEdit, m_projectDurationEdit, m_projectUnitBox, m_totalCostEdit, m_residualCostEdit })
        control->blockSignals(block);
    m_baselineCostBox->blockSignals(block);
}

// Format 'g' with 6 keeps at most six significant digits and drops trailing zeros: 2.50 gives
// "2.5", and 1234567 gives "1.23457e+06".
QString ProjectPage::durationText(TLDocument *doc, int unit) const
{
    return QString::number(
        doc->getDurationValue(doc->getMinStartSecs(), doc->getMaxFinishSecs(), unsigned(unit), true), 'g', 6);
}

void ProjectPage::updateProjectPage()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    // With no document the fields keep what they show; clearProjectPage is what resets them.
    if (!doc)
        return;
    blockSignalsBtn(true);
    if (!doc->m_projectName.isEmpty()) {
        m_projectNameEdit->setText(doc->m_projectName);
    } else if (!doc->m_fileName.isEmpty()) {
        // A document without a project name takes over its file name. The name is stored, not just
        // displayed, but the document is not marked modified for it.
        doc->m_projectName = doc->m_fileName;
        m_projectNameEdit->setText(doc->m_fileName);
    }
    unsigned int s = doc->getMinStartSecs();
    unsigned int f = doc->getMaxFinishSecs();
    // If either edge is 0, both become today at midnight, so the dates match and the duration is
    // measured between equal times.
    if (s == 0 || f == 0)
        s = f = unsigned(todayAt(0).toSecsSinceEpoch());
    m_projectStartEdit->setDateTime(TLTaskInfo::showDateTime(doc, s, true));
    m_projectFinishEdit->setDateTime(TLTaskInfo::showDateTime(doc, f, false));
    // Uses s and f rather than durationText, which would read the document's edges again and miss
    // the replacement above.
    m_projectDurationEdit->setText(
        QString::number(doc->getDurationValue(s, f, unsigned(doc->m_projectUnit), true), 'g', 6));
    m_projectUnitBox->setCurrentIndex(doc->m_projectUnit);
    m_baselineCostBox->setText(moneyText(doc->m_baselineCost));
    m_totalCostEdit->setText(moneyText(doc->getToltalCost()));
    m_residualCostEdit->setText(moneyText(doc->getCostToCompletion()));
    blockSignalsBtn(false);
}

// Puts the fields back to their starting values. Signals are not blocked here, so changing the
// unit box can run durationUnitChanged, which does nothing as long as the host has no current
// document.
void ProjectPage::clearProjectPage()
{
    if (!m_host)
        return;
    m_projectNameEdit->clear();
    m_projectStartEdit->setDateTime(todayAt(8));
    m_projectFinishEdit->setDateTime(todayAt(8));
    m_projectDurationEdit->setText(QStringLiteral("0"));
    m_projectUnitBox->setCurrentIndex(s_dayUnit);
    m_baselineCostBox->setValue(0);
    m_totalCostEdit->setText(moneyText(0));
    m_residualCostEdit->setText(moneyText(0));
}

// Shifts the tasks by a signed amount, negative for earlier, counted in the document's minor unit
// as moveProjectTo works it out.
void ProjectPage::updateTaskStart(double amount)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    const unsigned int changes = doc ? TLTaskEdits::shiftAll(doc, amount) : TLChange::None;
    // Also covers the case without a document, so doc is not null below.
    if (!changes)
        return;
    {
        const QSignalBlocker quietStart(m_projectStartEdit);
        const QSignalBlocker quietFinish(m_projectFinishEdit);
        // A shift can move both ends of the project, so both fields are read again whichever one
        // was edited.
        m_projectStartEdit->setDateTime(TLTaskInfo::showDateTime(doc, doc->getMinStartSecs(), true));
        m_projectFinishEdit->setDateTime(TLTaskInfo::showDateTime(doc, doc->getMaxFinishSecs(), false));
    }
}

// Turns an entered start or finish into a shift of the project: the entry is adjusted to the
// document's calendar, compared with the present edge, and the difference goes to updateTaskStart.
void ProjectPage::moveProjectTo(QDateTime t, bool isStart)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !doc->m_taskCollection || !t.isValid())
        return;
    const unsigned int entered = unsigned(t.toSecsSinceEpoch());
    // Start and finish are adjusted by different calls, and the finish is then put one day later,
    // so the isStart flag has to match the field the time came from.
    if (isStart) {
        t = QDateTime::fromSecsSinceEpoch(TLTaskCollection::moveForwarstartOnDayOff(doc, entered, false));
        t = TLTaskInfo::editTimeTransDayTime(doc, t, true);
    } else {
        t = QDateTime::fromSecsSinceEpoch(TLTaskCollection::addFinishOnDayOff(doc, entered, false));
        t = TLTaskInfo::editTimeTransDayTime(doc, t, false).addDays(1);
    }
    qint64 c = isStart ? doc->getMinStartSecs() : doc->getMaxFinishSecs();
    // Task times may sit a second off a whole minute; that is no move.
    const int second = QDateTime::fromSecsSinceEpoch(c).time().second();
    // An edge of 17:59:59 counts as 18:00:00 and one of 08:00:01 as 08:00:00.
    if (second == 59)
        ++c;
    else if (second == 1)
        --c;
    const qint64 target = t.toSecsSinceEpoch();
    // A difference of less than two seconds is treated as no move, so the tasks stay untouched.
    if (qAbs(target - c) >= 2) {
        // The distance is measured and converted in the same unit u; mixing units would shift by a
        // wrong amount.
        const int u = doc->getMinorUnit();
        // durationSecs gets the earlier time first in both branches, so the direction is carried
        // by the minus sign in the second.
        if (target > c)
            updateTaskStart(TLTaskInfo::getDurationValue(
                doc, TLTaskInfo::durationSecs(doc, unsigned(c), unsigned(target), unsigned(u)), u));
        else
            updateTaskStart(-TLTaskInfo::getDurationValue(
                doc, TLTaskInfo::durationSecs(doc, unsigned(target), unsigned(c), unsigned(u)), u));
    }
    // Runs even when nothing was shifted: the user may have typed a time that the adjustment
    // changed, and the field should show the adjusted one.
    QDateTimeEdit *edit = isStart ? m_projectStartEdit : m_projectFinishEdit;
    const QDateTime shown = TLTaskInfo::showDateTime(doc, unsigned(target), isStart);
    if (edit->dateTime() != shown) {
        const QSignalBlocker quiet(edit);
        edit->setDateTime(shown);
    }
}

// An untouched field comes through here too when it loses focus; the comparison in moveProjectTo
// decides whether anything moves.
void ProjectPage::startTimeEditFinish()
{
    if (m_projectStartEdit)
        moveProjectTo(m_projectStartEdit->dateTime(), true);
}

// A new finish does not stretch the project: it goes through the same shift as a new start.
void ProjectPage::finishTimeEidtFinish()
{
    if (m_projectFinishEdit)
        moveProjectTo(m_projectFinishEdit->dateTime(), false);
}

void ProjectPage::durationUnitChanged(int index)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    // The box reports -1 when it has no selection, which is not a unit.
    if (!doc || !m_projectDurationEdit || index < 0)
        return;
    if (doc->m_projectUnit != index) {
        // The unit is saved with the document: a change is a change to save.
        doc->m_projectUnit = index;
        doc->markModified();
    }
    const QSignalBlocker quiet(m_projectDurationEdit);
    // A new unit changes how the duration is expressed, not the dates, so this field alone is
    // refreshed.
    m_projectDurationEdit->setText(durationText(doc, index));
}

void ProjectPage::baseCostEditFinished(const QString &text)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_baselineCostBox)
        return;
    const double v = text.toDouble();
    // Done before the comparison, so the field returns to money format even when the amount is the
    // same as before.
    m_baselineCostBox->setText(moneyText(v));
    // Leaving here, before the step is created, keeps an unchanged amount out of the undo list.
    if (doc->m_baselineCost == v)
        return;
    // The step is opened before the assignment and committed after it, so the change lies between
    // the two; keep that order.
    TLUndoStep step(doc, UndoName::DocumentChange, UndoKind::BaselineCost);
    // The stored amount is read back from the box after formatting, not taken from the typed text.
    doc->m_baselineCost = m_baselineCostBox->value();
    step.commit(TLChange::Baseline);
}

void ProjectPage::projectNameEditFinished()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_projectNameEdit || m_projectNameEdit->text() == doc->m_projectName)
        return;
    // No undo step is made for the name. An emptied field stores an empty name, which the next
    // updateProjectPage replaces with the file name if there is one.
    doc->m_projectName = m_projectNameEdit->text();
    doc->markModified();
}
