#include "document/tltaskcopy.h"

#include "model/tltaskinfo.h"

void TLTaskCopy::copyAll(const TLTaskInfo &from, TLTaskInfo &to)
{
    if (&from == &to)
        return;
    to = from;
    // What the task's own assignment leaves to its callers.
    to.Font = from.Font;
    to.FontColor = from.FontColor;
    to.BackGroundColor = from.BackGroundColor;
    to.PreSplitPointList = from.PreSplitPointList;
    to.BaseLinePointxBegin = from.BaseLinePointxBegin;
    to.BaseLinePointxEnd = from.BaseLinePointxEnd;
    to.BaseLineNumber = from.BaseLineNumber;
    to.LastSaveDate = from.LastSaveDate;
    to.LinkMarkFinish = from.LinkMarkFinish;
    to.LinkMarkStart = from.LinkMarkStart;
    to.m_Istyletextsize = from.m_Istyletextsize;
    to.m_Ifontdesign = from.m_Ifontdesign;
    to.m_Istyletext = from.m_Istyletext;
    to.m_Istylefontname = from.m_Istylefontname;
    to.m_IstyletextCol = from.m_IstyletextCol;
    to.m_Bestyletextsize = from.m_Bestyletextsize;
    to.m_Befontdesign = from.m_Befontdesign;
    to.m_Bestyletext = from.m_Bestyletext;
    to.m_Bestylefontname = from.m_Bestylefontname;
    to.m_BestyletextCol = from.m_BestyletextCol;
}

TLTaskInfo *TLTaskCopy::clone(const TLTaskInfo &from)
{
    auto *task = new TLTaskInfo;
    copyAll(from, *task);
    return task;
}
