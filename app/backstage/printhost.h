#pragma once
// What the print setup dialog asks of the main window: the current document, the one
// printer of the Print page and the size of the drawing as last printed. The main window
// implements it; tests give a small stand-in.
#include <QSizeF>

class QPrinter;
class TLDocument;

class PrintHost
{
public:
    virtual ~PrintHost() = default;
    // Null when no document is open.
    virtual TLDocument *currentDocument() const = 0;
    // Null before the Print page was built.
    virtual QPrinter *printer() const = 0;
    // The shown view's drawing, margins not included, as the last preview or print measured it.
    virtual QSizeF printDrawingSize() const = 0;
};
