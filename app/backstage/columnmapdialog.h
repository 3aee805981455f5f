#pragma once
// The column-mapping wizard before a spreadsheet or Word export and after a spreadsheet's
// title row was read: one page per table, one row per column, the project's title on one
// side and the file's on the other. The result stays in the static title lists the
// writers and readers read next, so the caller runs them before destroying the dialog.
// ExcelDialog and WordDialog give the lists; everything else is shared here.
#include "widgets/flatdialog.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// The list access of a dialog over one title-list kind: three project-side and three
// file-side lists by page, the shared page number and the page labels.
template <class Data> class TitleListsDialog : public ColumnMapDialog
{
public:
    struct Lists
    {
        int *page;
        int lastPage;
        QList<Data *> *project[3];
        QList<Data *> *sheet[3];
        const QStringList *labels;
    };

protected:
    TitleListsDialog(QWidget *parent, bool isExport, const Lists &lists)
        : ColumnMapDialog(parent, isExport)
        , m_lists(lists)
    {
    }
    // Deletes the file-side lists it leaves: the caller runs the writer or reader first.
    ~TitleListsDialog() override
    {
        for (QList<Data *> *list : m_lists.sheet)
            setMapEntries(*list, {});
    }

    int currentPage() const override { return *m_lists.page; }
    void setCurrentPage(int page) override { *m_lists.page = page; }
    int lastPage() const override { return m_lists.lastPage; }
    QString pageLabel(int page) const override { return m_lists.labels->value(page); }
    QList<Entry> projectList(int page) const override { return mapEntries(*m_lists.project[bounded(page)]); }
    QList<Entry> sheetList(int page) const override { return mapEntries(*m_lists.sheet[bounded(page)]); }
    void setSheetList(int page, const QList<Entry> &entries) override
    {
        setMapEntries(*m_lists.sheet[bounded(page)], entries);
    }
    void setProjectPos(int page, int index, int pos) override
    {
        setMapPos(*m_lists.project[bounded(page)], index, pos);
    }
    void setSheetPos(int page, int index, int pos) override { setMapPos(*m_lists.sheet[bounded(page)], index, pos); }

    // The task lists from the grid's columns; the resource and assignment lists name every
    // column of their tables.
    void initExportMapList() override
    {
        QList<Entry> project, sheet;
        exportEntries(m_host, &project, &sheet);
        if (project.isEmpty())
            return;
        setMapEntries(*m_lists.project[0], project);
        setMapEntries(*m_lists.sheet[0], sheet);
        for (int page = 1; page <= 2; ++page) {
            QList<Entry> entries = projectList(page);
            for (int k = 0; k < entries.size(); ++k)
                entries[k].pos = k;
            setSheetList(page, entries);
        }
    }

private:
    static int bounded(int page) { return qBound(0, page, 2); }

    Lists m_lists;
};
