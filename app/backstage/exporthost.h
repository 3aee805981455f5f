#pragma once
// What the export pages and the column-mapping dialogs ask of the main window: the
// current document, the Gantt PDF command and a picture of the shown view. The main
// window implements it; tests give a small stand-in.
#include <QImage>

class TLDocument;

class ExportHost
{
public:
    virtual ~ExportHost() = default;
    // Null when no document is open.
    virtual TLDocument *currentDocument() const = 0;
    // The File view's PDF export of the task table and chart.
    virtual void exportPDFGantt() = 0;
    // The shown view as printing draws it, margins included, at 96 dpi; null without a view.
    virtual QImage renderDrawing() = 0;
};
