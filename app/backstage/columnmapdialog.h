#pragma once
// The column-mapping wizard before a spreadsheet or Word export and after a spreadsheet's
// title row was read: one page per table, one row per column, the project's title on one
// side and the file's on the other. The result stays in the static title lists the
// writers and readers read next, so the caller runs them before destroying the dialog.
// ExcelDialog and WordDialog give the lists; everything else is shared here.
#include "widgets/flatdialog.h"

#include <QList>
#include <QString>

class ExportHost;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class ColumnMapDialog : public FlatDialog
{
    Q_OBJECT
public:
    // One column of a title list, whichever list kind holds it.
    struct Entry
    {
        bool hide = false;
        int pos = -1;
        QString title;
    };

    ~ColumnMapDialog() override;

    bool isExport() const { return m_isExport; }
    QTableWidget *table() const { return m_table; }
    QLabel *sheetLabel() const { return m_sheetLabel; }
    QComboBox *importComboBox() const { return m_importComboBox; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    QPushButton *previousButton() const { return m_previousButton; }

public slots:
    void onCellChanged(int row, int column);
    void onDoubleClicked(QTableWidgetItem *item);
    void onItemClicked(QTableWidgetItem *item);
    void onSliderPressed();
    void importCoBox(const QString &title);
    void importEditFinished();
    void onOk();
    void onCancel();
    void onPrevious();
    void onNext();
    // Declared for the toolbar the dialog never got; they do nothing.
    void onMoveUp() { }
    void onMoveDown() { }
    void onSelectAll() { }
    void onDeselectAll() { }
    void onRefresh() { }

protected:
    ColumnMapDialog(QWidget *parent, bool isExport);
    // Builds the widgets and fills the first page; derived constructors call it last.
    void build(int firstPage);

    // The lists of the derived kind, by page (0 tasks, 1 resources, 2 work assignments).
    virtual int currentPage() const = 0;
    virtual void setCurrentPage(int page) = 0;
    virtual int lastPage() const = 0;
    virtual QString pageLabel(int page) const = 0;
    virtual QList<Entry> projectList(int page) const = 0;
    virtual QList<Entry> sheetList(int page) const = 0;
    virtual void setSheetList(int page, const QList<Entry> &entries) = 0;
    virtual void setProjectPos(int page, int index, int pos) = 0;
    virtual void setSheetPos(int page, int index, int pos) = 0;
    // Fills the export lists from the current document's grid columns.
    virtual void initExportMapList() = 0;
    virtual QString mapTitle() const = 0;
    virtual QString fileSideName() const = 0; // "excel", "Word"

    void mousePressEvent(QMouseEvent *event) override;

    ExportHost *m_host = nullptr;
    bool m_isExport = true;

    // The project column titles every export writes: ID, Task, Start, Finish, Outline
    // Level and Predecessors.
    static bool isFixedTitle(const QString &title);
    // Export lists from the document's columns, hidden ones flagged, Predecessors last.
    static void exportEntries(ExportHost *host, QList<Entry> *project, QList<Entry> *sheet);

private:
    void updateTable();
    void rebuildTitleIndex();
    void initImportCoBox(const QString &current);
    int titleIndex(const QString &title) const;
    void hideCombo();

    QLabel *m_sheetLabel = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QComboBox *m_importComboBox = nullptr;
};

// Lists of one title-list kind (ExcelData or WordData) seen as dialog entries.
template <class Data> QList<ColumnMapDialog::Entry> mapEntries(const QList<Data *> &list)
{
    QList<ColumnMapDialog::Entry> entries;
    for (const Data *d : list)
        entries.append(d ? ColumnMapDialog::Entry { d->m_bHide, d->m_nPos, d->m_strTitle } : ColumnMapDialog::Entry());
    return entries;
}

template <class Data> void setMapEntries(QList<Data *> &list, const QList<ColumnMapDialog::Entry> &entries)
{
    qDeleteAll(list);
    list.clear();
    for (const ColumnMapDialog::Entry &e : entries) {
        auto *d = new Data;
        d->m_bHide = e.hide;
        d->m_nPos = e.pos;
        d->m_strTitle = e.title;
        list.append(d);
    }
}

template <class Data> void setMapPos(QList<Data *> &list, int index, int pos)
{
    if (index >= 0 && index < list.size() && list.at(index))
        list.at(index)->m_nPos = pos;
}
