// Split bars on the chart: the gaps' times and their x values kept in step.
#include "model/tltaskcollection.h"

#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <cmath>

// Only the times move here; SplitAbscissaList keeps its old x values until moveSplitAbscissaPoint
// or assignmentsplitxpointlist brings it along.
void TLTaskCollection::moveSplitPoint(TLTaskInfo *task, double dx)
{
    if (!m_document || !task)
        return;
    for (unsigned int &t : task->SplitPointList) {
        // The shift is made on the axis, not in seconds. An x that would fall below zero loses its
        // sign: 10 moved by -30 is read back as 20.
        if (t != 0)
            t = secsFromPosition(std::fabs(positionFromSecs(t) + dx));
    }
}

void TLTaskCollection::ishalfmoveSplitPoint(TLDocumentBase *doc, TLTaskInfo *task, double dx)
{
    if (!m_document || !task)
        return;
    // Times lie in pairs, a gap's start at an even index and its end at the next odd one, so
    // skipped zeros must keep their place.
    for (int i = 0; i < task->SplitPointList.size(); ++i) {
        const unsigned int t = task->SplitPointList.at(i);
        if (t == 0)
            continue;
        unsigned int moved = secsFromPosition(std::fabs(positionFromSecs(t) + dx));
        // Gap starts snap to half days as a dragged bar does.
        if (i % 2 == 0)
            moved = task->onHalfOrOneDaySecs(doc, moved);
        task->SplitPointList[i] = moved;
    }
    task->initpreSplitpointlis();
}

void TLTaskCollection::moveSplitAbscissaPoint(TLTaskInfo *task, double dx)
{
    if (!m_document || !task)
        return;
    task->spltAbscissaAddOffset(dx);
}

void TLTaskCollection::assignmentsplitlist(TLTaskInfo *task)
{
    // Times and x values are matched by index, so lists of unequal length change nothing.
    if (!m_document || !task || task->SplitPointList.size() != task->SplitAbscissaList.size())
        return;
    for (int i = 0; i < task->SplitPointList.size(); ++i) {
        const double x = task->SplitAbscissaList.at(i);
        if (x != 0.0 && task->SplitPointList.at(i) != 0)
            task->SplitPointList[i] = secsFromPosition(x);
    }
}

void TLTaskCollection::assignmentsplitxpointlist(TLTaskInfo *task)
{
    if (!m_document || !task)
        return;
    // Rebuilt with one x per time, zeros included, which gives assignmentsplitlist the equal
    // lengths it requires.
    task->SplitAbscissaList.clear();
    for (unsigned int t : qAsConst(task->SplitPointList))
        task->SplitAbscissaList.append(positionFromSecs(t));
}
