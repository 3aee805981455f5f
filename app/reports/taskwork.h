#pragma once
// The work of a task as the task reports count it: the hours of its assignments, as the
// grid's Work column and the resource reports count them, never the length of its bar.
#include <QString>

class TLDocument;
class TLTaskInfo;

namespace TaskWork {

// The task's work in hours: its assignments' for a task without sub-tasks (none without
// resources), the hours summed from its sub-tasks for a summary.
double hours(TLDocument *doc, const TLTaskInfo *task);
// The part of that work not yet done: each task without sub-tasks leaves its work times
// what it has still to do; a summary leaves what its sub-tasks leave, as the resource
// reports count it, not its own progress applied to its sum.
double remainingHours(TLDocument *doc, const TLTaskInfo *task);
// What the tasks below a summary give the resource of that name together: hours of work for
// a work resource, units for any other.
double assignedBelow(TLDocument *doc, const TLTaskInfo *summary, const QString &name);

} // namespace TaskWork
