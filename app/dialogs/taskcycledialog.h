#pragma once
// "Task Cycle": the settings of a recurring task (name, duration, pattern, interval,
// week days, date range, calendar). The settings are offered but not applied: OK and
// Cancel only close the dialog, so each opening shows the defaults again.
#include "widgets/dialog.h"

#include <QList>
#include <QStringList>

class ProjectDialogHost;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TaskCycleDialog : public Dialog
{
    Q_OBJECT
public:
    explicit TaskCycleDialog(ProjectDialogHost *host, QWidget *parent = nullptr);
    ~TaskCycleDialog() override;

    void setCalCategoriesList();
    void createTaskCycleDialogUI();

    QLineEdit *taskNameEdit() const { return m_taskNameEdit; }
    QSpinBox *durationSpin() const { return m_durationSpin; }
    QSpinBox *intervalSpin() const { return m_intervalSpin; }
    QDateTimeEdit *startEdit() const { return m_startEdit; }
    QDateTimeEdit *finishEdit() const { return m_finishEdit; }
    QComboBox *calendarBox() const { return m_calendarBox; }
    const QList<QRadioButton *> &patternButtons() const { return m_patternButtons; }
    const QList<QCheckBox *> &weekDayBoxes() const { return m_weekDayBoxes; }
    int calendarIndex() const { return m_calendarIndex; }

private slots:
    void accepted();
    void rejected();
    void calCategoriesComb(int index);
    QLayout *createCycleperiod();
    QLayout *createWeekDays();

private:
    ProjectDialogHost *m_host = nullptr;
    QLineEdit *m_taskNameEdit = nullptr;
    QSpinBox *m_durationSpin = nullptr;
    QSpinBox *m_intervalSpin = nullptr;
    QDateTimeEdit *m_startEdit = nullptr;
    QDateTimeEdit *m_finishEdit = nullptr;
    QComboBox *m_calendarBox = nullptr;
    QList<QRadioButton *> m_patternButtons;
    QList<QCheckBox *> m_weekDayBoxes;
    QStringList m_calendarNames;
    int m_calendarIndex = -1; // no entry chosen yet
};
