#pragma once
// What the project dialogs (baselines, hyperlinks, resource sheet) need of the window
// that opens them: the current document, the grid's selection and the notification that
// follows an edit. The main window implements it; tests give a small stand-in. Without
// a host, or without a current document, a dialog builds nothing and changes nothing.
#include "widgets/viewhost.h"
#include <QList>

class TLDocument;

// `edited` (ViewHost): what the room changed of what the views show.
class ProjectDialogHost : public virtual ViewHost
{
public:
    virtual ~ProjectDialogHost() = default;

    virtual TLDocument *currentDocument() const = 0;
    // Whether the task grid and the chart are there; the baseline commands need both.
    virtual bool hasTaskGrid() const { return true; }
    virtual bool hasChartView() const { return true; }
    // The grid's selected rows, in the order the grid keeps them.
    virtual QList<int> selectedRows() const { return {}; }
    // After the default currency changed: the Options page's currency box shows entry `index`.
    virtual void setOptionsCurrency(int /*index*/) { }
    // The grid widens its scene for a column that was hidden and scrolls it into view,
    // keeping 5 pixels to spare on its right. `columnKey` is the column's title key.
    virtual void revealGridColumn(int /*columnKey*/) { }
};
