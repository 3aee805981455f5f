#pragma once
// What the report and resource views need of the main window: the current document, the
// notification after the selection changed, the ribbon commands they switch and the loading
// indicator. The main window implements it;
// tests give a small stand-in, so the views never depend on the shell. A view without a
// host has no table and stays empty.
#include "widgets/viewhost.h"

class QString;
class TLDocument;

// `edited` (ViewHost): what the room changed of what the views show.
class ReportsHost : public virtual ViewHost
{
public:
    virtual ~ReportsHost() = default;

    // Null when no document is open.
    virtual TLDocument *currentDocument() const = 0;
    // The View tab's "Selected" command follows the resource table's active row.
    virtual void setSelectedEnabled(bool /*on*/) { }
    // The View tab's "In" and "Out" follow the usage view's time unit.
    virtual void setZoomEnabled(bool /*zoomIn*/, bool /*zoomOut*/) { }
    // The loading indicator shown around long rebuilds.
    virtual void showLoading(const QString & /*text*/) { }
    virtual void closeLoading() { }
    // True while printing or previewing: views paint in plain scene coordinates, uncropped.
    virtual bool isPreview() const { return false; }
    // "Manage Column" of the resource table: the column dialog for the resource table.
    virtual void manageResourceColumns() { }
};
