#pragma once
// "Set Baseline" and "Remove Baseline": record every task's current span as its
// baseline under a number from 0 to 10, or clear the tasks that carry a number, for
// the whole project or the grid's selection. Each run is one "SetBaseLine" undo step.
// A task holds one baseline at a time; the number only says which setting wrote it.
#include "widgets/dialog.h"

#include <QStringList>

class ComboBox;
class ProjectDialogHost;
class TLDocument;
class TLTaskInfo;

namespace BaselineText {
// The entry of number n: "Baseline", then " n" from 1 on, and the last save date when a task
// carries n (the first such task in list order).
QStringList entryTexts(const TLDocument *doc, QStringList *saveDates = nullptr);
} // namespace BaselineText

class SetBaselineDialog : public Dialog
{
    Q_OBJECT
public:
    enum Range
    {
        CompleteProject = -2,
        SelectedTask = -3
    };

    explicit SetBaselineDialog(ProjectDialogHost *host, QWidget *parent = nullptr);
    ~SetBaselineDialog() override;

    ComboBox *baselineList() const { return m_baselineList; }
    int takenNumber() const { return m_number; }

public slots:
    void accepted();
    void rejected();
    void sBaselineComb(int number);
    void getSelectOrAll(int range) { m_range = range; }

private:
    bool baseLineWasUsed(const QString &entry);

    ProjectDialogHost *m_host = nullptr;
    TLDocument *m_document = nullptr;
    int m_number = -1;
    bool m_taken = false;
    int m_range = CompleteProject;
    QStringList m_entries;
    QStringList m_saveDates;
    ComboBox *m_baselineList = nullptr;
};

class RemoveBaselineDialog : public Dialog
{
    Q_OBJECT
public:
    explicit RemoveBaselineDialog(ProjectDialogHost *host, QWidget *parent = nullptr);
    ~RemoveBaselineDialog() override;

    ComboBox *baselineList() const { return m_baselineList; }

public slots:
    void accepted();
    void rejected();
    void rBaselineComb(int number) { m_number = number; }
    void getSelectOrAll(int range) { m_range = range; }

private:
    void removeFromAll(int number);
    void removeFromSelected(int number);

    ProjectDialogHost *m_host = nullptr;
    TLDocument *m_document = nullptr;
    int m_number = 0;
    int m_range = SetBaselineDialog::CompleteProject;
    QStringList m_entries;
    ComboBox *m_baselineList = nullptr;
};
