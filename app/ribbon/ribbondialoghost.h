#pragma once
// What the find pane and the column dialog need of the main window: the current document, the
// grid and the resource table they work on, and the notification of a view's change. The main window
// implements it; tests give a small stand-in, so this room never depends on the shell. The
// dialogs take the main window as their parent widget and find this interface on it.
#include "widgets/viewhost.h"

class GtTreeView;
class QWidget;
class ResourceTableView;
class TLDocument;

// `edited` (ViewHost): what the room changed of what the views show.
class RibbonDialogHost : public virtual ViewHost
{
public:
    virtual ~RibbonDialogHost() = default;

    // Null while no document is open.
    virtual TLDocument *currentDocument() const = 0;
    // The task grid; null before it is built.
    virtual GtTreeView *taskGrid() const = 0;
    // The left table of the Resource Status view; null when there is none.
    virtual ResourceTableView *resourceTableView() const { return nullptr; }

    // The host of a widget that the main window parents: the widget itself when it implements
    // the interface, else null.
    static RibbonDialogHost *of(QWidget *widget);
};
