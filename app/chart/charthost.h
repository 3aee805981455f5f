#pragma once
// What the chart's drags and menus need of the grid beside it and of the main window:
// the grid's split mode and selection, and the notification of a view's change. The main window
// implements it by forwarding to the grid and to itself; tests give a small stand-in, so
// the chart never sees the grid or the shell. Without a host the chart still edits the
// document and only skips these.
#include "widgets/viewhost.h"

class QPoint;

// `edited` (ViewHost): what the room changed of what the views show.
class ChartHost : public virtual ViewHost
{
public:
    virtual ~ChartHost() = default;

    // The grid's split mode: the next bar press in the chart splits the bar.
    virtual bool isSplitMode() const { return false; }
    virtual void setSplitMode(bool /*on*/) { }
    // True once after a cell commit showed a message box: the next press in the chart only
    // closes the grid's editors. Reading it clears it.
    virtual bool takeSkipNextPress() { return false; }
    virtual void hideEditors() { }
    // The keyboard focus goes to the grid, which owns the selection.
    virtual void focusGrid() { }
    // A press on a row of the chart: the grid makes it current; with `ctrl` it is added to
    // or taken from the selected rows (`left` tells the button), else the selection is that
    // row alone. The grid then marks the selected tasks active.
    virtual void pressRow(int /*row*/, bool /*ctrl*/, bool /*left*/) { }
    // A rubber band between two points of the chart (x viewport, y scene): the rows between.
    virtual void selectRows(const QPoint & /*from*/, const QPoint & /*to*/) { }
    // The grid's viewport, repainted after the chart changed what it shows.
    virtual void repaintGrid() { }
    // "Roll To Selected".
    virtual void rollToSelected() { }
    // The ribbon's zoom commands follow the chart's zoom range.
    virtual void setZoomEnabled(bool /*zoomIn*/, bool /*zoomOut*/) { }
};
