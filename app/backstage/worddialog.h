#pragma once
// The column map of the Word export: tasks and resources, over WordTitles' lists.
#include "backstage/columnmapdialog.h"

#include "wordtitles.h"

class WordDialog : public ColumnMapDialog
{
    Q_OBJECT
public:
    WordDialog(WordTitles::ExportType type, QWidget *parent, bool isExport);
    ~WordDialog() override;

protected:
    int currentPage() const override { return WordTitles::s_nType; }
    void setCurrentPage(int page) override { WordTitles::s_nType = page; }
    int lastPage() const override { return 1; }
    QString pageLabel(int page) const override;
    QList<Entry> projectList(int page) const override;
    QList<Entry> sheetList(int page) const override;
    void setSheetList(int page, const QList<Entry> &entries) override;
    void setProjectPos(int page, int index, int pos) override;
    void setSheetPos(int page, int index, int pos) override;
    void initExportMapList() override;
    QString mapTitle() const override;
    QString fileSideName() const override { return tr("Word"); }
};
