#pragma once
// The "Resource" dialog: the project's resource sheet as a table with a detail panel.
// There is no working copy: every commit writes the sheet at once as one "Document
// Resource" undo step and passes copied fields on to the tasks' assignments.
#include "widgets/dialog.h"

#include <functional>

class DoubleSpinBox;
class ProjectDialogHost;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class ResourceInfo;
class ResourceInfoData;
class ResourceTableWidget;
class TLDocument;

class ResourceDialog : public Dialog
{
    Q_OBJECT
public:
    enum Column
    {
        IdColumn = 0,
        NameColumn = 1,
        UnitsColumn = 2,
        TypeColumn = 3,
        RateColumn = 4,
        OvertimeColumn = 5,
        CostPerColumn = 6,
        GroupColumn = 7,
        EmailColumn = 8,
        NotesColumn = 9,
        OverWorkColumn = 10,
        ColumnCount = 11
    };

    explicit ResourceDialog(ProjectDialogHost *host, QWidget *parent = nullptr);
    ~ResourceDialog() override;

    static QString getCostUintText(int index);
    // The first number of a typed amount ("$1,250.50/h" gives 1250.5), "0" for none.
    static QString numberStringFromString(QString text);
    static QString sign();
    static QString amountText(double value) { return sign() + formatAmount(value); }
    static QString formatAmount(double value);

    ResourceTableWidget *table() const { return m_table; }
    TLDocument *document() const { return m_document; }
    ResourceInfoData *resourceData() const { return m_resourceData; }
    ProjectDialogHost *host() const { return m_host; }
    QLineEdit *cellEdit() const { return m_cellEdit; }
    QDoubleSpinBox *cellUnitSpin() const { return m_cellUnitSpin; }
    QComboBox *cellTypeBox() const { return m_cellTypeBox; }
    QComboBox *cellCostBox() const { return m_cellCostBox; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLineEdit *costEdit() const { return m_costEdit; }
    QComboBox *typeBox() const { return m_typeBox; }
    QComboBox *groupBox() const { return m_groupBox; }
    QLineEdit *emailEdit() const { return m_emailEdit; }
    QLineEdit *notesEdit() const { return m_notesEdit; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QComboBox *currencyBox() const { return m_currencyBox; }

    // The texts of a resource's cells.
    static QString cellText(const ResourceInfoData *sheet, const ResourceInfo *resource, int column, int row);
    bool isWorkRow(int row) const;
    void hideCellEditors();
    void updateGroupComBox(const QString &current);
    void setBtnEnble(bool enable);
    void setChangeTypeEnble(bool enable);

public slots:
    void onTableItemClicked(QTableWidgetItem *item);
    void onTableItemDoubleClicked(QTableWidgetItem *item);
    void onTableUnitFinished();
    void onTableTypeActivated(const QString &type);
    void onTableCostBoxActivated(const QString &text);
    void onTableCostBoxFinished();
    void onTableLineEditFinished();
    void onNameReturn();
    void onTypeActivated(const QString &type) { onTableTypeActivated(type); }
    void onCostReturn();
    void onOvertime();
    void onCostPer();
    void onUnit(const QString &text);
    void onGroupActivated(const QString &text);
    void onCostBoxActivated(int index);
    void onOvertimeUnit(int index);
    void onGroupReturn();
    void onEmailReturn();
    void onNotesReturn();
    void onAdd();
    void onDelete();
    void onOk();
    void generalDefUnitChanged(int index);

protected:
    // The type and rate cell editors: Return or Enter commits and closes them, and
    // the type editor takes no other key (the type is picked with the mouse).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createResourceDialog();
    void closeCellEditor(QWidget *editor);
    QWidget *createCurrencyRow(QWidget *parent);
    void updateTableWidget();
    ResourceInfo *currentResource() const;
    void setCell(int row, int column, const QString &text);
    // One "Document Resource" step around `change`, which returns false when the value
    // was already there: then no step is recorded.
    bool resourceStep(ResourceInfo *resource, const std::function<bool()> &change);
    bool nameRefused(const QString &name, int row);
    void commitRate(QLineEdit *field, int column);
    void commitRateUnit(int index, int column);
    void commitText(QLineEdit *field, int column);

    ProjectDialogHost *m_host = nullptr;
    ResourceInfoData *m_resourceData = nullptr;
    TLDocument *m_document = nullptr;
    ResourceTableWidget *m_table = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    DoubleSpinBox *m_unitSpin = nullptr;
    QComboBox *m_typeBox = nullptr;
    QLineEdit *m_costEdit = nullptr;
    QComboBox *m_costUnitBox = nullptr;
    QLineEdit *m_overtimeEdit = nullptr;
    QComboBox *m_overtimeUnitBox = nullptr;
    QLineEdit *m_costPerEdit = nullptr;
    QComboBox *m_groupBox = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QLineEdit *m_notesEdit = nullptr;
    QList<QLabel *> m_labels; // name, units, type, rate, overtime, cost per use, group, e-mail, notes
    QPushButton *m_deleteButton = nullptr;
    QComboBox *m_currencyBox = nullptr;
    QDoubleSpinBox *m_cellUnitSpin = nullptr;
    QComboBox *m_cellTypeBox = nullptr;
    QComboBox *m_cellCostBox = nullptr;
    QLineEdit *m_cellEdit = nullptr;
};
