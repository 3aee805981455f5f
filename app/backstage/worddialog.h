#pragma once
// The column map of the Word export: tasks and resources, over WordTitles' lists.
#include "backstage/columnmapdialog.h"

#include "wordpdf/wordtitles.h"

class WordDialog : public TitleListsDialog<WordData>
{
    Q_OBJECT
public:
    // The parent must be the window (an ExportHost); otherwise the dialog stays empty.
    WordDialog(WordTitles::ExportType type, QWidget *parent, bool isExport);

protected:
    QString mapTitle() const override;
    QString fileSideName() const override;
};
