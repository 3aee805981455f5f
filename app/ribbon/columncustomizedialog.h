#pragma once
// The modal "Manage Column" dialog: one row per column of a table with a check box (checked =
// shown), to show, hide, reorder and, for the custom text column, rename them. It serves the
// task grid, whose columns belong to the current document and change as one undo step, and the
// resource table of the Resource Status view, whose column heads change in the view only. All
// edits go to working copies; only OK writes them back.
#include "widgets/dialog.h"

#include "model/rowcolumndata.h"

#include <QList>

class CustomTable;
class CustomView;
class HeadItem;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class RibbonDialogHost;

enum eManageColumn
{
    ManageGridColumns = 0,
    ManageResourceColumns = 1
};

class ColumnCustomizeDialog : public Dialog
{
    Q_OBJECT
public:
    ColumnCustomizeDialog(eManageColumn kind, QWidget *parent);
    ~ColumnCustomizeDialog() override;

    void createColumnCustomizeDialog();
    // Resource kind: brings the table's column order and hidden flags in line with the working
    // heads from position `from` on.
    void updateMoveColumn(int from);

    QTableWidget *tableWidget() const { return m_tableWidget; }
    QPushButton *moveUpButton() const { return m_moveUpBtn; }
    QPushButton *moveDownButton() const { return m_moveDownBtn; }
    QPushButton *selectAllButton() const { return m_selectAllBtn; }
    QPushButton *deselectAllButton() const { return m_deselectAllBtn; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }

public slots:
    void onItemClicked(QTableWidgetItem *item);
    void onMoveUp();
    void onMoveDown();
    void onSelectAll();
    void onDeselectAll();
    void onOk();
    void onCancel();

private:
    // The working entry a list row stands for: grid kind row r is entry r + 1 (the first
    // column is never listed).
    void setRowHidden(int row, bool hidden);
    int listedCount() const;
    void selectRow(int row);
    // Grid kind: the custom column's new title when the user renamed it to a title it may take;
    // empty when unchanged or refused.
    QString newCustomTitle() const;
    void applyToGrid();
    void applyToResourceTable();

    RibbonDialogHost *m_mainWindow = nullptr;
    RowColumnData *m_rowColumnData = nullptr;
    QList<RowColumnData::ColumnData *> m_columns;
    // The working copy of the custom text column; null when there is none.
    RowColumnData::ColumnData *m_customColumn = nullptr;
    CustomView *m_resourceView = nullptr;
    CustomTable *m_table = nullptr;
    QList<HeadItem *> m_headItems;
    QTableWidget *m_tableWidget = nullptr;
    QPushButton *m_moveUpBtn = nullptr;
    QPushButton *m_moveDownBtn = nullptr;
    QPushButton *m_selectAllBtn = nullptr;
    QPushButton *m_deselectAllBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    int m_undoNameId = -1;
    eManageColumn m_manageColumn;
};
