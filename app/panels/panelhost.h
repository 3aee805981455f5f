#ifndef PANELHOST_H
#define PANELHOST_H

// What the side panel's pages and the document tab strip need of the window that holds them:
// the current document, the task grid's selection, the notification of a view's change and the
// commands an edit asks for. The main window implements it; a page finds it by casting its parent, and stays empty
// when the parent is no host. Tests give a small stand-in, so the panels never depend on the
// shell, the grid or the chart.
#include "widgets/viewhost.h"
#include <QList>

class TLDocument;
class TLTaskInfo;

// `edited` (ViewHost): what the room changed of what the views show.
class PanelHost : public virtual ViewHost
{
public:
    virtual ~PanelHost() = default;

    // Null when no document is open.
    virtual TLDocument *currentDocument() const = 0;
    // The grid's selected rows (visible row numbers, in the grid's selection order).
    virtual QList<int> selectedRows() const = 0;

    // Repaints of one view, for what only it shows (a resource cell, a highlighted bar).
    virtual void repaintGrid() { }
    virtual void repaintGridRow(TLTaskInfo * /*task*/) { }
    virtual void repaintChart() { }
    // The grid closes its in-place cell editors.
    virtual void closeGridEditors() { }

    // Task commands that belong to the grid and the chart.
    // The grid's in-place duration editor, when it exists, shows the number.
    virtual void showGridDuration(double /*value*/) { }
    virtual void milestone() { }
    virtual void milestoneBar() { }
    // Keyboard focus to the chart, or to the splitter that holds grid and chart.
    virtual void focusChart() { }
    virtual void focusViews() { }
    // The resource sheet dialog.
    virtual void editResources() { }

    // Documents, for the tab strip.
    // Asks to save a modified document; false when the user cancels.
    virtual bool canClose(TLDocument * /*document*/) { return true; }
    // Removes the document from the open documents and deletes it.
    virtual void removeDocument(TLDocument * /*document*/) { }
};

#endif
