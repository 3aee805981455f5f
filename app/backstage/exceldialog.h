#pragma once
// The column map of the spreadsheet export and import: tasks, resources and work
// assignments, over ExcelTitles' lists.
#include "backstage/columnmapdialog.h"

#include "spreadsheet/exceltitles.h"

class ExcelDialog : public TitleListsDialog<ExcelData>
{
    Q_OBJECT
public:
    // The parent must be the window (an ExportHost); otherwise the dialog stays empty.
    ExcelDialog(ExcelTitles::ExportType type, QWidget *parent, bool isExport);

protected:
    QString mapTitle() const override;
    QString fileSideName() const override;
};
