#pragma once
// The window as the backstage pages and dialogs see it: a document, a printer, the last
// drawing size, the Gantt PDF command and a picture of the view, all set by the test.
#include "backstage/exporthost.h"
#include "backstage/printhost.h"

#include "tldocument.h"

#include <QPrinter>
#include <QWidget>

class StandInWindow : public QWidget, public PrintHost, public ExportHost
{
public:
    TLDocument *currentDocument() const override { return m_doc; }
    QPrinter *printer() const override { return m_printer; }
    QSizeF printDrawingSize() const override { return m_drawing; }
    void exportPDFGantt() override { ++m_pdfExports; }
    QImage renderDrawing() override { return m_picture; }

    TLDocument *m_doc = nullptr;
    QPrinter *m_printer = nullptr;
    QSizeF m_drawing;
    int m_pdfExports = 0;
    QImage m_picture;
};
