#ifndef TASKPAGE_H
#define TASKPAGE_H

#include <QDateTime>
#include <QHash>
#include <QWidget>

class CheckBox;
class PanelHost;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Resource;
class ResourceItem;
class TLDocument;
class TLTaskCollection;
class TLTaskInfo;
namespace Ribbon {
class Slider;
}

// The side panel's first page: edits the current task of the current document in a "Task" tab
// and an "Assign Resource" tab. It keeps no task data: every refresh reads the task afresh, and
// every edit is one undo step, applied when the editing of a control finishes.
class TaskPage : public QWidget
{
    Q_OBJECT
public:
    explicit TaskPage(QWidget *parent = nullptr);

    void updateTaskInfoPage();
    void updateTimeFormat();
    void updateResourceWidget();

    // Escape in a field of the Task tab: what was typed there since the page last showed its
    // task is thrown away, the field shows the task again and keeps the focus. Nothing is
    // committed and no step recorded. False when the focus is in no such field or nothing
    // was typed in it.
    bool discardTyping();

    // The main window's milestone command toggles this box.
    CheckBox *milestoneBox() const { return m_milestoneBox; }

    // The controls, for the main window's refreshes and for tests.
    QTabWidget *tabWidget() const { return m_tabWidget; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QComboBox *priorityBox() const { return m_priorityBox; }
    QSpinBox *progressSpin() const { return m_progressSpin; }
    Ribbon::Slider *progressSlider() const { return m_progressSlider; }
    QDateTimeEdit *startEdit() const { return m_startEdit; }
    QDateTimeEdit *finishEdit() const { return m_finishEdit; }
    QDoubleSpinBox *durationSpin() const { return m_durationSpin; }
    QComboBox *durationUnitBox() const { return m_durationUnitBox; }
    CheckBox *coexistBox() const { return m_coexistBox; }
    CheckBox *criticalBox() const { return m_criticalBox; }
    CheckBox *delayedBox() const { return m_delayedBox; }
    QTreeWidget *resourceTree() const { return m_resourceTree; }
    QPushButton *resourceButton() const { return m_resourceButton; }

public slots:
    void nameEidtSolt();
    void onPriorityComboBox(int index);
    void onProgressEditText(const QString &text);
    void onProgressEditText(int value);
    void startEditFinished();
    void startDateEditChanged(const QDate &date);
    void finishDateEditFinished();
    void finishDateEditChanged(const QDate &date);
    void onDurationEditText(const QString &text);
    void durationUnitChanged(int index);
    void milestone();
    void treeItemChanged(QTreeWidgetItem *item, int column);
    void treeItemDoubleClicked(QTreeWidgetItem *item, int column);
    void treeItemClicked(QTreeWidgetItem *item, int column);
    void showResourceDlg();
    void milestoneBarBox();
    void tabChanged(int index);
    void CriticalClicked();
    void DelayedClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createTaskPage();
    void createResourcePage();
    void updateStyleSheet();
    void updateTaskPage(TLTaskInfo *task);
    // Greys the page and shows no task; `doc` is the document shown, or null.
    void showNoTask(const TLDocument *doc);
    void btnBlockSignals(bool block);
    void dealStartDateTime(QDateTime dateTime);
    void dealFinishDateTime(QDateTime dateTime);
    // One percentage for every selected row under the predecessor rule; `fromSlider` decides
    // the row order and what follows a held-back row.
    void applyProgress(int value, bool fromSlider);
    bool hasOtherTaskNamed(TLDocument *doc, const QString &name) const;
    // The typed fields' texts as the last refresh showed them: a field that shows another
    // text holds typing not yet committed.
    void rememberShownTexts();
    QList<QWidget *> typedFields() const;
    // The field shows what the last refresh showed: leaving it is no edit, and it holds the
    // task's value again, to the second and to every decimal it does not show.
    bool leftAsShown(QWidget *field);
    void updateItemText(TLDocument *document, Resource *assignment, ResourceItem *item);

    PanelHost *m_host = nullptr;
    QPushButton *m_resourceButton = nullptr;
    QTreeWidget *m_resourceTree = nullptr;
    QWidget *m_resourcePage = nullptr;
    QWidget *m_taskInfoPage = nullptr;
    TLTaskCollection *m_taskCollection = nullptr;
    TLTaskInfo *m_taskInfo = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QComboBox *m_priorityBox = nullptr;
    QSpinBox *m_progressSpin = nullptr;
    Ribbon::Slider *m_progressSlider = nullptr;
    QDateTimeEdit *m_startEdit = nullptr;
    QDateTimeEdit *m_finishEdit = nullptr;
    QDoubleSpinBox *m_durationSpin = nullptr;
    QComboBox *m_durationUnitBox = nullptr;
    CheckBox *m_milestoneBox = nullptr;
    CheckBox *m_coexistBox = nullptr;
    CheckBox *m_criticalBox = nullptr;
    CheckBox *m_delayedBox = nullptr;
    QString m_oldItemText;
    bool m_itemDoubleClicked = false;
    // While the resource tree applies one of its own edits: the refresh that follows the
    // document's announcement leaves the tree, whose items the edit still holds, as it is.
    bool m_treeEditing = false;
    int m_treeItemCount = 0;
    // The progress box's value was changed by the user since its last commit.
    bool m_progressTyped = false;
    // The duration box's text was typed in since the page last showed its task.
    bool m_durationTyped = false;
    QHash<const QWidget *, QString> m_shownTexts;
};

#endif
