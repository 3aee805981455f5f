#pragma once
// What the views change that the document does not know of, and the one notification that
// carries it. The document announces its own changes itself (TLDocument::changed, with the
// TLChange bits of document/taskedits.h); the main window maps both onto grid, chart, side
// panel, ribbon commands and undo buttons.
#include "document/taskedits.h"

// Bits of the view's own changes, apart from the document's TLChange bits, so that one mask
// can carry both.
namespace ViewChange {
enum : unsigned int
{
    Shown = 0x400, // only what grid and chart draw (a highlight, a marked row): a repaint
    Spans = 0x800, // bars or rows may span other places: bars laid out again, scenes sized
    Selection = 0x1000, // the selection, the current row or what the commands depend on
    History = 0x2000, // the undo history or the modified mark: Undo, Redo and Save
    Current = 0x4000, // the current task's details: the side panel shows them again
    Scale = 0x8000, // the chart's time unit: lags and link lines are shown in it
    Formats = 0x20000, // the date format or the currency every view shows
    ResourceSheet = 0x40000, // the resource sheet closed: the side panel's resource lists
    Colors = 0x80000, // the recently used colours the colour galleries offer
    All = Shown | Spans | Selection | History | Current | Scale | Formats | ResourceSheet | Colors
};
static_assert((All & (TLChange::Document | TLChange::Axis | TLChange::HeldBack)) == 0,
    "a view's change is no change of the document");
} // namespace ViewChange

// The notification every room's host interface shares (GridHost, ChartHost, PanelHost …):
// a room tells the window what it changed of what the views show. A change of the document
// needs no call: the document announces it.
class ViewHost
{
public:
    virtual ~ViewHost() = default;
    virtual void edited(unsigned int /*changes*/) { }
};
