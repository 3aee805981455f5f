#ifndef TLTASKCOPY_H
#define TLTASKCOPY_H

#include "tlganttmodule_export.h"

#include <QPointF>
#include <QString>

#include <memory>

class TLTaskInfo;

// Where a task's bar lies on the chart: laid from its dates for the axis of the moment,
// so that a change of the axis (the automatic zoom after the plan's finish moved) moves
// every bar and nothing else. The undo steps keep these four values apart from the
// task's own, as an exchange of a few bytes instead of a copy of the whole task.
struct TLGANTTMODULE_EXPORT TLTaskBars
{
    QPointF begin;
    QPointF end;
    double countWidth = 0.0;
    double firstWidth = 0.0;

    static TLTaskBars of(const TLTaskInfo &task);
    void writeTo(TLTaskInfo &task) const;
    // Gives the task these values and keeps the task's in their place.
    void exchange(TLTaskInfo &task);
};

// What a push of a task changes: its dates (and its duration, which counts the task time
// between them: pushed across a holiday, it changes), its late dates and slack, its critical
// mark and its bar. A step that pushed a long chain keeps these of each pushed task (see
// TLTaskMoves) instead of a whole copy of it.
struct TLGANTTMODULE_EXPORT TLTaskPlace
{
    TLTaskBars bars;
    unsigned int start = 0;
    unsigned int finish = 0;
    unsigned int lateStart = 0;
    unsigned int lateFinish = 0;
    unsigned int linkMarkFinish = 0;
    unsigned int linkMarkStart = 0;
    unsigned int durationSecs = 0;
    QString earlySlack;
    QString lateSlack;
    bool critical = false;

    static TLTaskPlace of(const TLTaskInfo &task);
    void writeTo(TLTaskInfo &task) const;
};

// A whole copy of a task's values, for the undo snapshots: the task's own assignment
// copies only what a pasted or edited task takes over, this takes everything.
class TLGANTTMODULE_EXPORT TLTaskCopy
{
public:
    static void copyAll(const TLTaskInfo &from, TLTaskInfo &to);
    static TLTaskInfo *clone(const TLTaskInfo &from);
    // The same copy, held by the undo history: taken from a store of its own.
    static std::shared_ptr<const TLTaskInfo> snapshot(const TLTaskInfo &from);
    // Exchanges every value copyAll copies between two tasks, without copying any: the
    // texts and lists change hands, their contents are not touched.
    static void swapAll(TLTaskInfo &a, TLTaskInfo &b);
    // True when copyAll from one to the other would change nothing.
    static bool sameAll(const TLTaskInfo &a, const TLTaskInfo &b);
    // The two halves of sameAll: the bar's place alone (TLTaskBars), and every other value.
    static bool sameBars(const TLTaskInfo &a, const TLTaskInfo &b);
    static bool sameButBars(const TLTaskInfo &a, const TLTaskInfo &b);
    // True when the tasks differ at most in what TLTaskPlace holds.
    static bool sameButPlace(const TLTaskInfo &a, const TLTaskInfo &b);
};

#endif
