#include "panels/taskpage.h"

#include "panels/pagestyle.h"
#include "panels/panelhost.h"
#include "pictures/pictures.h"
#include "ribbonkit/slider.h"
#include "widgets/checkbox.h"
#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"
#include "widgets/uiscale.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/durationtext.h"
#include "model/tlshowntime.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

const int s_highestPriority = 8;

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(UiScale::px(77));
    return label;
}

QHBoxLayout *row(QWidget *label, QWidget *field)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label);
    line->addWidget(field);
    return line;
}

// What a typed field shows, as its user reads it.
QString fieldText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->text();
    return QString();
}

// The duration box shows a duration as the grid does, to one decimal, but keeps the task's
// value whole and takes as many decimals as are typed: shown rounded, a 2-hour task (0.25 d)
// read back as 0.3 d, and a typed 0.375 d (3 hours) was cut to 0.3 d as it was typed.
class DurationSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    static constexpr int s_shownDecimals = 1;
    static constexpr int s_typedDecimals = 6;
    // The box's own line, whose textEdited says the user typed.
    QLineEdit *line() const { return lineEdit(); }

protected:
    QString textFromValue(double value) const override
    {
        QString text = locale().toString(value, 'f', s_shownDecimals);
        if (!isGroupSeparatorShown())
            text.remove(locale().groupSeparator());
        return text;
    }
};

// The page's white reaches a list's entries: drawn as menu entries, the highlighted one was
// white on white. Drawn as list items, it shows on the highlight's band.
void styleList(QComboBox *box)
{
    box->setItemDelegate(new QStyledItemDelegate(box));
    box->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView{outline:0px;}"));
}

// A date field's drop-down calendar is made when first opened, by a click or a key: asking
// for it up front made two calendars the panel's largest cost at start-up. The date picked in
// it reaches `picked` as before; the filter sees the press before the field opens the calendar.
class CalendarWhenOpened : public QObject
{
public:
    CalendarWhenOpened(QDateTimeEdit *edit, std::function<void(QCalendarWidget *)> picked)
        : QObject(edit)
        , m_edit(edit)
        , m_picked(std::move(picked))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            m_edit->removeEventFilter(this);
            QCalendarWidget *calendar = m_edit->calendarWidget();
            // The panel's white takes over the month's bar, where Qt writes the month and
            // year in white: set them dark on grey, or the bar shows only its arrows.
            calendar->setStyleSheet(
                QStringLiteral("QWidget#qt_calendar_navigationbar{background-color:#E0E0E0;}"
                               "QToolButton#qt_calendar_monthbutton,QToolButton#qt_calendar_yearbutton{color:#3c3c3c;}"
                               "QWidget#qt_calendar_navigationbar QToolButton{background:transparent;border:none;}"));
            m_picked(calendar);
            deleteLater();
        }
        return false;
    }

private:
    QDateTimeEdit *m_edit;
    std::function<void(QCalendarWidget *)> m_picked;
};

} // namespace

TaskPage::TaskPage(QWidget *parent)
    : QWidget(parent)
    , m_host(dynamic_cast<PanelHost *>(parent))
{
    if (!m_host)
        return;
    paintPageWhite(this);

    createTaskPage();
    createResourcePage();

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setFont(QFont());
    m_tabWidget->tabBar()->setFont(QFont());
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->setMinimumHeight(UiScale::px(370));
    m_tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabWidget->addTab(m_taskInfoPage, tr("Task"));
    m_tabWidget->addTab(m_resourcePage, tr("Assign Resource"));
    m_tabWidget->tabBar()->setFixedHeight(UiScale::px(32));
    m_tabWidget->setCurrentIndex(0);
    m_tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab{background:#e0e0e0; color:black;height:32px}QTabBar::tab:hover{background:rgb("
                       "108,108,108)}QTabBar::tab:selected{border-color:white; background:white; color:black}")
        + QStringLiteral("QTabBar::tab{width:%1px;}QTabBar::tab{height:%2px;border:none;}")
              .arg(UiScale::px(168))
              .arg(UiScale::px(32)));
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TaskPage::tabChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);
    updateStyleSheet();
    setFocusPolicy(Qt::NoFocus);
}

void TaskPage::createTaskPage()
{
    m_taskInfoPage = new QWidget;
    const int fieldHeight = UiScale::px(23);
    auto stretchFixed = [fieldHeight](QWidget *w) {
        w->setFixedHeight(fieldHeight);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    };

    m_nameEdit = new QLineEdit(m_taskInfoPage);
    stretchFixed(m_nameEdit);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &TaskPage::nameEidtSolt);

    m_priorityBox = new QComboBox(m_taskInfoPage);
    stretchFixed(m_priorityBox);
    m_priorityBox->addItem(TranslateText::s_translateText.value(0));
    for (int p = 1; p <= s_highestPriority; ++p)
        m_priorityBox->addItem(pictureIcon(UiScale::picture(QStringLiteral(":/priority/%1/priority/")
                                   + QString::number(p) + QLatin1String(".png"))),
            tr("Priority %1").arg(p));
    styleList(m_priorityBox);
    connect(m_priorityBox, QOverload<int>::of(&QComboBox::activated), this, &TaskPage::onPriorityComboBox);

    m_progressSlider = new Ribbon::Slider(Qt::Horizontal, m_taskInfoPage);
    m_progressSlider->setObjectName(QStringLiteral("Slider"));
    m_progressSlider->setRange(0, 100);
    m_progressSlider->setPageStep(5);
    m_progressSlider->setValue(0);
    m_progressSlider->setTracking(false);
    m_progressSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_progressSlider, &QSlider::valueChanged, this, QOverload<int>::of(&TaskPage::onProgressEditText));

    m_progressSpin = new QSpinBox(m_taskInfoPage);
    m_progressSpin->setSuffix(QStringLiteral(" %"));
    m_progressSpin->setRange(0, 100);
    m_progressSpin->setValue(0);
    m_progressSpin->setFixedSize(UiScale::px(60), UiScale::px(24));
    // Applied when the editing finishes, not on every keystroke: a typed "50" is one edit.
    // Leaving the box without typing is no edit (0 % would otherwise record a step each time).
    connect(m_progressSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { m_progressTyped = true; });
    connect(m_progressSpin, &QSpinBox::editingFinished, this, [this] {
        // Return confirms the value shown, which the box reports as a change even when nothing
        // was typed: a box left showing what it showed is no edit (33 % shown for 33.3 %).
        if (!m_progressTyped || leftAsShown(m_progressSpin)) {
            m_progressTyped = false;
            return;
        }
        m_progressTyped = false;
        onProgressEditText(QString::number(m_progressSpin->value()));
    });

    m_milestoneBox = new CheckBox(tr("Milestone"), m_taskInfoPage);
    connect(m_milestoneBox, &QCheckBox::clicked, this, &TaskPage::milestone);
    m_coexistBox = new CheckBox(tr("Coexist with a bar chart"), m_taskInfoPage);
    m_coexistBox->setEnabled(false);
    connect(m_coexistBox, &QCheckBox::clicked, this, &TaskPage::milestoneBarBox);
    m_criticalBox = new CheckBox(tr("Display Critical Path"), m_taskInfoPage);
    connect(m_criticalBox, &QCheckBox::clicked, this, &TaskPage::CriticalClicked);
    m_delayedBox = new CheckBox(tr("Display Delay Tasks"), m_taskInfoPage);
    connect(m_delayedBox, &QCheckBox::clicked, this, &TaskPage::DelayedClicked);

    auto makeDateEdit = [&]() {
        auto *edit = new QDateTimeEdit(QDate::currentDate(), m_taskInfoPage);
        stretchFixed(edit);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setCalendarPopup(true);
        edit->setKeyboardTracking(true);
        // The earliest date a field holds is never a task's (task times start in 1970): it
        // stands for "no task" and shows blank.
        edit->setSpecialValueText(QStringLiteral(" "));
        return edit;
    };
    m_startEdit = makeDateEdit();
    m_finishEdit = makeDateEdit();
    new CalendarWhenOpened(m_startEdit, [this](QCalendarWidget *calendar) {
        connect(calendar, &QCalendarWidget::clicked, this, &TaskPage::startDateEditChanged);
    });
    connect(m_startEdit, &QDateTimeEdit::editingFinished, this, &TaskPage::startEditFinished);
    new CalendarWhenOpened(m_finishEdit, [this](QCalendarWidget *calendar) {
        connect(calendar, &QCalendarWidget::clicked, this, &TaskPage::finishDateEditChanged);
    });
    connect(m_finishEdit, &QDateTimeEdit::editingFinished, this, &TaskPage::finishDateEditFinished);
    updateTimeFormat();

    m_durationSpin = new DurationSpinBox(m_taskInfoPage);
    m_durationSpin->setFixedHeight(fieldHeight);
    m_durationSpin->setDecimals(DurationSpinBox::s_typedDecimals);
    m_durationSpin->setRange(0, 100000);
    m_durationSpin->setValue(1.0);
    // Typed digits beyond the one shown ("0.26" over a shown "0.3") read back as the shown
    // text by the time the box says its editing finished: the typing itself is the edit.
    connect(static_cast<DurationSpinBox *>(m_durationSpin)->line(), &QLineEdit::textEdited, this,
        [this] { m_durationTyped = true; });
    connect(m_durationSpin, &QDoubleSpinBox::editingFinished, this, [this] {
        if (leftAsShown(m_durationSpin))
            return;
        m_durationTyped = false;
        onDurationEditText(QString::number(m_durationSpin->value(), 'f', DurationSpinBox::s_typedDecimals));
    });

    m_durationUnitBox = new QComboBox(m_taskInfoPage);
    m_durationUnitBox->setFixedSize(UiScale::px(78), fieldHeight);
    m_durationUnitBox->addItems(
        { tr("Year"), tr("Quarter"), tr("Month"), tr("Week"), tr("Workday"), tr("Hour"), tr("Minute") });
    styleList(m_durationUnitBox);
    // As wide as the longest unit name of the language: "Workday" was cut at 78 pixels.
    m_durationUnitBox->setFixedWidth(qMax(UiScale::px(78), m_durationUnitBox->sizeHint().width()));
    connect(
        m_durationUnitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TaskPage::durationUnitChanged);

    auto *column = new QVBoxLayout(m_taskInfoPage);
    column->setContentsMargins(UiScale::px(15), UiScale::px(25), UiScale::px(20), 0);
    column->setSpacing(UiScale::px(10));
    column->addLayout(row(fieldLabel(tr("Name:"), m_taskInfoPage), m_nameEdit));
    column->addLayout(row(fieldLabel(tr("Priority:"), m_taskInfoPage), m_priorityBox));
    auto *progressLabel = fieldLabel(tr("Progress:"), m_taskInfoPage);
    progressLabel->setContentsMargins(0, UiScale::px(10), 0, UiScale::px(5));
    column->addWidget(progressLabel);
    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(0);
    progressRow->addWidget(m_progressSlider);
    progressRow->addSpacing(UiScale::px(40));
    progressRow->addWidget(m_progressSpin);
    column->addLayout(progressRow);
    column->addWidget(m_milestoneBox);
    column->addSpacing(UiScale::px(6));
    auto *coexistRow = new QHBoxLayout;
    coexistRow->addWidget(m_coexistBox);
    coexistRow->addStretch();
    column->addLayout(coexistRow);
    column->addSpacing(UiScale::px(6));
    column->addWidget(m_criticalBox);
    column->addSpacing(UiScale::px(6));
    column->addWidget(m_delayedBox);
    column->addSpacing(UiScale::px(6));
    column->addLayout(row(fieldLabel(tr("Start Date:"), m_taskInfoPage), m_startEdit));
    column->addLayout(row(fieldLabel(tr("End Date:"), m_taskInfoPage), m_finishEdit));
    auto *durationRow = row(fieldLabel(tr("Duration:"), m_taskInfoPage), m_durationSpin);
    durationRow->addSpacing(UiScale::px(20));
    durationRow->addWidget(m_durationUnitBox);
    column->addLayout(durationRow);
    column->addStretch();
}

void TaskPage::updateStyleSheet()
{
    if (!m_tabWidget)
        return;
    QTabBar *bar = m_tabWidget->tabBar();
    bar->setFixedHeight(UiScale::px(32));
    QString sheet = QStringLiteral(
        "QTabBar::tab{height:%1px;border:none;}QTabBar::tab:!selected{background:#DDDDDD;}"
        "QTabBar::tab:!selected:hover{background:#B4B4B4;}QTabBar::tab:selected{background:transparent;"
        "font-weight:bold;border-radius:0px;}QTabBar::tab:hover{background:transparent;}"
        "QTabBar QToolButton::left-arrow{background-color:transparent;}")
                        .arg(UiScale::px(32));
    if (m_tabWidget->currentIndex() == 0)
        sheet += QStringLiteral("QTabBar::tab:last{border-bottom-left-radius: 5px;}");
    else if (m_tabWidget->currentIndex() == 1)
        sheet += QStringLiteral("QTabBar::tab:first{border-bottom-right-radius: 5px;}");
    bar->setStyleSheet(sheet);
}

void TaskPage::tabChanged(int) { updateStyleSheet(); }

void TaskPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_tabWidget)
        return;
    elideTabTitles(m_tabWidget, tr("Task"), tr("Assign Resource"));
}

void TaskPage::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && m_host)
        m_host->focusChart();
    event->accept();
}

void TaskPage::updateTimeFormat()
{
    const QString format = DataFormat::deftDateFormat() + QStringLiteral("      hh:mm");
    if (m_startEdit)
        m_startEdit->setDisplayFormat(format);
    if (m_finishEdit)
        m_finishEdit->setDisplayFormat(format);
}

void TaskPage::btnBlockSignals(bool block)
{
    for (QObject *control : std::initializer_list<QObject *> { m_nameEdit, m_priorityBox, m_progressSpin,
             m_progressSlider, m_startEdit, m_finishEdit, m_durationSpin, m_durationUnitBox, m_milestoneBox })
        control->blockSignals(block);
}

void TaskPage::updateTaskPage(TLTaskInfo *task)
{
    if (!task)
        return;
    const bool open = !task->isParent();
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_progressSpin, m_progressSlider, m_finishEdit, m_durationSpin, m_milestoneBox })
        w->setEnabled(open);
    m_startEdit->setEnabled(true);
    m_durationUnitBox->setEnabled(true);
}

void TaskPage::showNoTask(const TLDocument *doc)
{
    // A disabled page still shows its values: those of the last task would read as belonging
    // to the document now shown, which may be another one.
    btnBlockSignals(true);
    m_nameEdit->clear();
    m_priorityBox->setCurrentIndex(-1);
    m_progressSpin->setValue(0);
    m_progressSlider->setValue(0);
    m_durationSpin->setValue(0);
    m_milestoneBox->setChecked(false);
    m_startEdit->setDateTime(m_startEdit->minimumDateTime());
    m_finishEdit->setDateTime(m_finishEdit->minimumDateTime());
    m_durationUnitBox->setCurrentIndex(-1);
    // The display switches are the shown document's own.
    m_criticalBox->setChecked(doc && doc->m_showCritical);
    m_delayedBox->setChecked(doc && doc->m_showDelayed);
    btnBlockSignals(false);
    rememberShownTexts();
    {
        const QSignalBlocker quiet(m_resourceTree);
        m_resourceTree->clear();
        m_oldItemText.clear();
    }
    setEnabled(false);
}

void TaskPage::updateTaskInfoPage()
{
    if (!m_host)
        return;
    m_coexistBox->setEnabled(false);
    m_coexistBox->setChecked(false);
    TLDocument *doc = m_host->currentDocument();
    if (!doc || !doc->m_taskCollection) {
        // No document shown: the page lets go of the last one's task, which may be gone.
        m_taskCollection = nullptr;
        m_taskInfo = nullptr;
        showNoTask(nullptr);
        return;
    }
    m_taskCollection = doc->m_taskCollection;
    m_taskInfo = m_taskCollection->activeTask;
    if (!m_taskInfo) {
        showNoTask(doc);
        return;
    }
    setEnabled(true);
    TLTaskInfo *task = m_taskInfo;
    updateTaskPage(task);
    if (m_host->selectedRows().size() >= 2) {
        for (QWidget *w : std::initializer_list<QWidget *> {
                 m_nameEdit, m_startEdit, m_finishEdit, m_durationUnitBox, m_durationSpin })
            w->setEnabled(false);
    } else {
        m_nameEdit->setEnabled(true);
    }

    btnBlockSignals(true);
    m_nameEdit->setText(task->Name);
    m_priorityBox->setCurrentIndex(qBound(0, task->Priority, s_highestPriority));
    const int percent = int(task->Percent * 100);
    m_progressSpin->setValue(percent);
    m_progressSlider->setValue(percent);

    // A refresh only shows the task: it writes nothing to it. A task without dates (as some
    // imports leave it) is shown starting today, on a working day.
    unsigned int start = task->Start;
    unsigned int finish = TLShownTime::finish(doc, task);
    if (start == 0) {
        start = unsigned(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
        if (!TLTaskInfo::isWorkday(doc, QDateTime::fromSecsSinceEpoch(start)))
            start = TLTaskCollection::moveForwarstartOnDayOff(doc, start, true);
        if (task->Finish == 0)
            finish = start + 86400;
    }
    m_startEdit->setDateTime(TLTaskInfo::showDateTime(doc, start, true));
    m_finishEdit->setDateTime(TLTaskInfo::showDateTime(doc, finish, false));

    if (task->Milestone && !task->MilestoneBar && task->DurationSecs == 0)
        m_durationSpin->setValue(0);
    else
        m_durationSpin->setValue(TLTaskInfo::getDurValueByTaskInfo(doc, task));
    m_durationUnitBox->setCurrentIndex(int(task->DurationUnits));
    m_milestoneBox->setChecked(task->Milestone);
    if (task->Milestone) {
        m_coexistBox->setEnabled(true);
        m_coexistBox->setChecked(task->MilestoneBar);
    }
    m_criticalBox->setChecked(doc->m_showCritical);
    m_delayedBox->setChecked(doc->m_showDelayed);
    btnBlockSignals(false);
    rememberShownTexts();
    updateResourceWidget();
}

QList<QWidget *> TaskPage::typedFields() const
{
    return { m_nameEdit, m_progressSpin, m_startEdit, m_finishEdit, m_durationSpin };
}

void TaskPage::rememberShownTexts()
{
    m_durationTyped = false;
    m_shownTexts.clear();
    for (const QWidget *field : typedFields())
        m_shownTexts.insert(field, fieldText(field));
}

bool TaskPage::discardTyping()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_taskInfo)
        return false;
    for (QWidget *field : typedFields()) {
        if (field != focus && !field->isAncestorOf(focus))
            continue;
        if (fieldText(field) == m_shownTexts.value(field))
            return false;
        // The task as it stands, shown again: the focus stays, so nothing leaves the field
        // to commit what it held.
        m_progressTyped = false;
        updateTaskInfoPage();
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->selectAll();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
            spin->selectAll();
        return true;
    }
    return false;
}

bool TaskPage::hasOtherTaskNamed(TLDocument *doc, const QString &name) const
{
    for (const TLTaskInfo *other : doc->taskList()) {
        if (other != m_taskInfo && other->Name == name)
            return true;
    }
    return false;
}

void TaskPage::nameEidtSolt()
{
    if (!m_host || !m_taskInfo || !m_nameEdit)
        return;
    TLDocument *doc = m_host->currentDocument();
    const QString text = m_nameEdit->text();
    // The field holds no more than its maximum length of a name: one longer, left as shown, is
    // no edit, or the end of the name would be lost.
    const QString &name = m_taskInfo->Name;
    if (!doc || text == name || (name.size() > m_nameEdit->maxLength() && text == name.left(m_nameEdit->maxLength())))
        return;
    if (hasOtherTaskNamed(doc, text)) {
        const int answer = MsgBox::question(this, QStringLiteral("Tavloplan"),
            tr("Duplicate task name! <br/>Do you want to continue using duplicate task name?"), tr("OK"), tr("Cancel"));
        if (answer != 0) {
            const QSignalBlocker quiet(m_nameEdit);
            m_nameEdit->setText(m_taskInfo->Name);
            return;
        }
    }
    TLTaskEdits::rename(doc, m_taskInfo, text);
}

void TaskPage::onPriorityComboBox(int index)
{
    if (index < 0 || !m_host)
        return;
    TLDocument *doc = m_host->currentDocument();
    if (!doc)
        return;
    m_host->closeGridEditors();
    const QList<int> rows = m_host->selectedRows();
    if (rows.isEmpty())
        return;
    QList<TLTaskInfo *> tasks;
    for (int i = rows.size() - 1; i >= 0; --i)
        tasks.append(doc->getTaskInfoByRow(rows.at(i)));
    TLTaskEdits::setPriority(doc, tasks, index);
}

void TaskPage::onProgressEditText(const QString &text)
{
    if (!m_host || !m_taskInfo || !m_progressSpin)
        return;
    double v = DataFormat::numberStringFromString(text, 10).toDouble();
    if (v > 100) {
        v = 100;
        const QSignalBlocker quiet(m_progressSpin);
        m_progressSpin->setValue(100);
    }
    applyProgress(int(v), false);
}

void TaskPage::onProgressEditText(int value)
{
    if (!m_host || !m_taskInfo || !m_progressSlider || !m_progressSpin)
        return;
    if (value > 100) {
        value = 100;
        const QSignalBlocker quietSlider(m_progressSlider);
        const QSignalBlocker quietSpin(m_progressSpin);
        m_progressSlider->setValue(100);
        m_progressSpin->setValue(100);
    }
    applyProgress(value, true);
}

void TaskPage::applyProgress(int value, bool fromSlider)
{
    TLDocument *doc = m_host->currentDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    const QList<int> rows = m_host->selectedRows();
    QList<TLTaskInfo *> tasks;
    for (int row : rows)
        tasks.append(doc->getTaskInfoByRow(row));
    // The slider goes through the rows in selection order, the box in the reverse order.
    if (!fromSlider)
        std::reverse(tasks.begin(), tasks.end());
    const unsigned int changes = TLTaskEdits::setProgress(doc, tasks, value / 100.0);
    {
        const QSignalBlocker quietSlider(m_progressSlider);
        const QSignalBlocker quietSpin(m_progressSpin);
        if (fromSlider)
            m_progressSpin->setValue(value);
        else
            m_progressSlider->setValue(value);
    }
    if (changes & TLChange::HeldBack) {
        MsgBox::information(
            this, tr("Set Reminders"), tr("Make sure the front task is complete."), tr("Ok"), tr("Close"));
        if (fromSlider && rows.size() == 1) {
            const QSignalBlocker quietSlider(m_progressSlider);
            const QSignalBlocker quietSpin(m_progressSpin);
            m_progressSlider->setValue(0);
            m_progressSpin->setValue(0);
        }
    }
}

bool TaskPage::leftAsShown(QWidget *field)
{
    if (!m_taskInfo || fieldText(field) != m_shownTexts.value(field) || (field == m_durationSpin && m_durationTyped))
        return false;
    // Return makes a box read its text again: the start's seconds and the duration's
    // decimals, which the box does not show, are the task's once more.
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc)
        return true;
    const QSignalBlocker quiet(field);
    if (field == m_durationSpin && m_durationSpin->isEnabled()
        && !(m_taskInfo->Milestone && !m_taskInfo->MilestoneBar && m_taskInfo->DurationSecs == 0))
        m_durationSpin->setValue(TLTaskInfo::getDurValueByTaskInfo(doc, m_taskInfo));
    else if (field == m_startEdit && m_taskInfo->Start != 0)
        m_startEdit->setDateTime(TLTaskInfo::showDateTime(doc, m_taskInfo->Start, true));
    else if (field == m_finishEdit && m_taskInfo->Finish != 0)
        m_finishEdit->setDateTime(TLTaskInfo::showDateTime(doc, TLShownTime::finish(doc, m_taskInfo), false));
    return true;
}

void TaskPage::startEditFinished()
{
    if (m_startEdit && !leftAsShown(m_startEdit))
        dealStartDateTime(m_startEdit->dateTime());
}

void TaskPage::startDateEditChanged(const QDate &date)
{
    if (m_startEdit)
        dealStartDateTime(QDateTime(date, m_startEdit->time()));
}

void TaskPage::finishDateEditFinished()
{
    // Leaving the field as it was shown is no edit (a milestone's finish is shown as its start).
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (doc && m_taskInfo
        && (leftAsShown(m_finishEdit)
            || m_finishEdit->dateTime() == TLTaskInfo::showDateTime(doc, TLShownTime::finish(doc, m_taskInfo), false)))
        return;
    if (m_finishEdit)
        dealFinishDateTime(m_finishEdit->dateTime());
}

void TaskPage::finishDateEditChanged(const QDate &date)
{
    if (m_finishEdit)
        dealFinishDateTime(QDateTime(date, m_finishEdit->time()));
}

void TaskPage::dealStartDateTime(QDateTime t)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_taskCollection || !m_taskInfo || !doc->m_rowColumn || !t.isValid())
        return;
    const unsigned int secs = TLTaskEdits::startFromClock(doc, t);
    auto showStart = [&] {
        const QDateTime shown = TLTaskInfo::showDateTime(doc, secs, true);
        if (m_startEdit->dateTime() != shown) {
            const QSignalBlocker quiet(m_startEdit);
            m_startEdit->setDateTime(shown);
        }
        m_shownTexts.insert(m_startEdit, fieldText(m_startEdit));
    };
    // The date applies whether or not the grid shows its column.
    TLTaskEdits::setStart(doc, m_taskInfo, t);
    showStart();
}

void TaskPage::dealFinishDateTime(QDateTime t)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_taskCollection || !m_taskInfo || !doc->m_rowColumn || !t.isValid())
        return;
    if (!TLTaskEdits::setFinish(doc, m_taskInfo, t)) {
        const QSignalBlocker quiet(m_finishEdit);
        m_finishEdit->setDateTime(TLTaskInfo::showDateTime(doc, m_taskInfo->Finish, false));
    }
}

void TaskPage::onDurationEditText(const QString &text)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_taskInfo)
        return;
    // The panel's own task, by the rule every route shares: a refused value is shown again
    // as it was before the box says why.
    QString refusal;
    const unsigned int changes = TLTaskEdits::setDurationText(doc, m_taskInfo, text, &refusal);
    if (!refusal.isEmpty()) {
        {
            const QSignalBlocker block(m_durationSpin);
            m_durationSpin->setValue(TLTaskInfo::getDurValueByTaskInfo(doc, m_taskInfo));
        }
        QMessageBox box(QMessageBox::Warning, tr("Tavloplan"), refusal, QMessageBox::Ok, this);
        DialogSeam::execMessageBox(&box);
        return;
    }
    if (changes)
        m_host->showGridDuration(TLTaskInfo::getDurValueByTaskInfo(doc, m_taskInfo));
}

void TaskPage::durationUnitChanged(int index)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_taskInfo || index < 0 || unsigned(index) == m_taskInfo->DurationUnits)
        return;
    // Work, unit and the duration counted in the new unit change together: one step.
    const double v = m_durationSpin->value();
    m_host->showGridDuration(v);
    TLTaskEdits::setDurationUnit(doc, m_taskInfo, unsigned(index), v);
}

void TaskPage::milestone()
{
    if (m_host)
        m_host->milestone();
}

void TaskPage::milestoneBarBox()
{
    if (m_host)
        m_host->milestoneBar();
}

// The display switches are views of the document, not edits: no step, nothing to save.
void TaskPage::CriticalClicked()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc)
        return;
    doc->m_showCritical = m_criticalBox->isChecked();
    m_host->repaintChart();
}

void TaskPage::DelayedClicked()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc)
        return;
    doc->m_showDelayed = m_delayedBox->isChecked();
    m_host->repaintChart();
}
