#pragma once
// The "Hyperlink" dialog: edits a working copy of the active task's hyperlinks (a
// task of this project, a file, an internet address or a folder) and writes the copy
// back on OK as one "Edit Hyperlink" undo step. The window keeps one instance and
// refills it with updateHyperPage before each use. Nothing is opened from here.
#include "widgets/flatdialog.h"

#include "model/tlhyperlink.h"

#include <QStringList>
#include <QVector>

class ProjectDialogHost;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class TableWidget;
class TLDocument;
class TLTaskInfo;

class HyperLinkPage : public FlatDialog
{
    Q_OBJECT
public:
    explicit HyperLinkPage(ProjectDialogHost *host, QWidget *parent = nullptr);
    ~HyperLinkPage() override;

    bool updateHyperPage();
    void updateTypeList();
    void updateCurrentHyperlink();
    void updateUI();
    void updateTaskList(TLDocument *doc);
    bool isHyperLinkEmpty();
    bool isSameHyperLink() const;
    void addActionAsNeed();

    const TLHyperlinkSheet &workingCopy() const { return m_hyperlinkSheet; }
    // How often a linked project file was read; a path is read once until it changes.
    int linkedProjectReads() const { return m_linkedReads; }

public slots:
    void typeChanged(int row);
    void addressChanged(const QString &text);
    void browsePath();
    void shapeChanged(int index);
    void savePathChanged();
    void descriptionChanged(QString text);
    void hyperListChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void newHyperLink();
    void deleteHyperLink();
    void currentTypeHyperLink(QTableWidgetItem *current, QTableWidgetItem *previous);
    void accepted();
    void rejected();

private:
    TLHyperlink *currentLink() const;
    void buildUi();
    void showKindControls(int type, bool projectFile);
    void fillLinkedProjectTasks(const QString &path);
    void addressEditingFinished();

    ProjectDialogHost *m_host = nullptr;
    QLineEdit *m_addressEdit = nullptr;
    QLineEdit *m_descriptionEdit = nullptr;
    QPushButton *m_browseButton = nullptr;
    QComboBox *m_taskBox = nullptr;
    QRadioButton *m_relativeButton = nullptr;
    QRadioButton *m_absoluteButton = nullptr;
    QWidget *m_taskRow = nullptr;
    QWidget *m_pathRow = nullptr;
    QTableWidget *m_linkTable = nullptr;
    TableWidget *m_typeTable = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QLabel *m_taskLabel = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    bool m_isUpdating = false;
    // While typing in the address field a linked project is not read; it is read
    // when the edit is finished, and each path only once.
    bool m_isTyping = false;
    QString m_taskSubAddress;
    QString m_fileAddress;
    QString m_webAddress;
    QString m_folderAddress;
    TLHyperlinkSheet m_hyperlinkSheet;
    int m_currentIndex = 0;
    QVector<int> m_taskTags;
    TLTaskInfo *m_taskInfo = nullptr;
    QString m_linkedPath;
    QStringList m_linkedEntries; // task entries of the project read from m_linkedPath
    int m_linkedReads = 0;
};
