#pragma once
// A stand-in for the grid and main window behind the chart: it keeps the split mode, makes
// a pressed row the active task as the grid does, and records what the chart asked for.

#include "chart/charthost.h"

#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QPoint>

class ChartTestHost : public ChartHost
{
public:
    explicit ChartTestHost(TLDocument *doc)
        : m_doc(doc)
    {
    }
    bool isSplitMode() const override { return m_split; }
    void setSplitMode(bool on) override { m_split = on; }
    void pressRow(int row, bool, bool) override
    {
        for (TLTaskInfo *t : m_doc->taskList())
            t->Highlighted = false;
        TLTaskInfo *task = m_doc->getTaskInfoByRow(row);
        if (task)
            task->Highlighted = true;
        m_doc->m_taskCollection->setTaskInfoActive(task);
    }
    void selectRows(const QPoint &from, const QPoint &to) override
    {
        m_bandFrom = from;
        m_bandTo = to;
        ++m_bands;
    }
    void rollToSelected() override { ++m_rolls; }
    void setZoomEnabled(bool in, bool out) override
    {
        m_zoomIn = in;
        m_zoomOut = out;
    }

    TLDocument *m_doc;
    bool m_split = false;
    QPoint m_bandFrom;
    QPoint m_bandTo;
    int m_bands = 0;
    int m_rolls = 0;
    bool m_zoomIn = true;
    bool m_zoomOut = true;
};
