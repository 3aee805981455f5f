#pragma once
// What the project dialogs (baselines, hyperlinks, resource sheet) need of the window
// that opens them: the current document, the grid's selection and the refreshes that
// follow an edit. The main window implements it; tests give a small stand-in. Without
// a host, or without a current document, a dialog builds nothing and changes nothing.
#include <QList>

class TLDocument;

class ProjectDialogHost
{
public:
    virtual ~ProjectDialogHost() = default;

    virtual TLDocument *currentDocument() const = 0;
    // Whether the task grid and the chart are there; the baseline commands need both.
    virtual bool hasTaskGrid() const { return true; }
    virtual bool hasChartView() const { return true; }
    // The grid's selected rows, in the order the grid keeps them.
    virtual QList<int> selectedRows() const { return {}; }
    virtual void updateViewPort(bool /*sizes*/) { }
    virtual void updateUndoOrRedoBtn() { }
    virtual void updateDockingPages() { }
    // The side panel's resource tab, rebuilt when the resource sheet closes.
    virtual void updateTaskResourceTab() { }
    // After the default currency changed: the resource views, and the Options page's
    // currency box, which shows entry `index`.
    virtual void updateResourceSplitter() { }
    virtual void setOptionsCurrency(int /*index*/) { }
    // The grid widens its scene for a column that was hidden and scrolls it into view,
    // keeping 5 pixels to spare on its right. `columnKey` is the column's title key.
    virtual void revealGridColumn(int /*columnKey*/) { }
};
