#ifndef TLBAREDITS_H
#define TLBAREDITS_H

#include "tlganttmodule_export.h"

#include <QList>

class TLDocument;
class TLTaskInfo;

// What a drag on the chart does to the dragged task, in scene coordinates: the bar follows
// the pointer while the button is held (the preview, inside the drag's undo step), and the
// release turns the bar's new place into dates. The chart decides which drag it is and
// commits the step with what TLTaskEdits::afterBarEdit reports.
class TLGANTTMODULE_EXPORT TLBarEdits
{
public:
    // ---- while the button is held
    // The press of a split: the gap opens at `secs`.
    static void startSplit(TLDocument *doc, TLTaskInfo *task, unsigned int secs);
    // The bar's end at `width` from its start, its completed part keeping its share.
    static void stretchTo(TLTaskInfo *task, double width);
    // The completed part up to `sceneX`, in the task's duration unit, rounded to a percent.
    static void progressTo(TLDocument *doc, TLTaskInfo *task, double sceneX);
    // The bar and its split points moved by `step` pixels.
    static void moveBy(TLDocument *doc, TLTaskInfo *task, double step);
    // The gap of a split dragged to `sceneX`, the part after it moved by `step` pixels; the
    // finish follows the bar's end.
    static void splitTo(TLDocument *doc, TLTaskInfo *task, double sceneX, double step);

    // ---- on release
    // The percent dragged, taken as every progress edit is (TLTaskEdits::applyProgress), the
    // task's percent at the press being `pressPercent`. None when the drag left it there.
    static unsigned int takeProgress(TLDocument *doc, TLTaskInfo *task, double pressPercent);
    // The finish taken from the bar's stretched end; false when it stays (a stretch of less
    // than half a minute is a slip of the hand).
    static bool takeStretch(TLDocument *doc, TLTaskInfo *task);
    // The dates taken from the moved bar, successors pushed behind it. Whether the move
    // changed the plan: a summary held where it was by its sub-tasks still moves those of
    // them that are free to go, and a split bar can keep its dates and move its gaps from
    // `pressGaps`, its split points at the press.
    static bool takeMove(TLDocument *doc, TLTaskInfo *task, const QList<unsigned int> &pressGaps);
    // The split taken from the bar: its points, gaps and finish, the task keeping the working
    // time it had. Whether the split changed the task, whose dates at the press were
    // `pressStart` and `pressFinish`: true when a gap stays or the dates moved, false when the
    // task is as it was before the press (a press without a drag, or a drag too short for a
    // gap), which is then no step to record.
    static bool takeSplit(TLDocument *doc, TLTaskInfo *task, unsigned int pressStart, unsigned int pressFinish);
};

#endif
