#pragma once
// The column map of the spreadsheet export and import: tasks, resources and work
// assignments, over ExcelTitles' lists.
#include "backstage/columnmapdialog.h"

#include "exceltitles.h"

class ExcelDialog : public ColumnMapDialog
{
    Q_OBJECT
public:
    // The parent must be the window (an ExportHost); otherwise the dialog stays empty.
    ExcelDialog(ExcelTitles::ExportType type, QWidget *parent, bool isExport);
    // Deletes the sheet-side lists it leaves: run the writer or reader first.
    ~ExcelDialog() override;

protected:
    int currentPage() const override { return ExcelTitles::s_nType; }
    void setCurrentPage(int page) override { ExcelTitles::s_nType = page; }
    int lastPage() const override { return 2; }
    QString pageLabel(int page) const override;
    QList<Entry> projectList(int page) const override;
    QList<Entry> sheetList(int page) const override;
    void setSheetList(int page, const QList<Entry> &entries) override;
    void setProjectPos(int page, int index, int pos) override;
    void setSheetPos(int page, int index, int pos) override;
    void initExportMapList() override;
    QString mapTitle() const override;
    QString fileSideName() const override { return tr("excel"); }
};
