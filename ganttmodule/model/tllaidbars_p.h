#ifndef TLLAIDBARS_P_H
#define TLLAIDBARS_P_H

#include <QPointF>
#include <QVector>

class TLTaskInfo;

// The bars as the collection last laid them, with what each was laid from, so that a
// layout after an edit can lay again only the bars whose task changed.
struct TLLaidBars
{
    struct Bar
    {
        const TLTaskInfo *task = nullptr;
        unsigned int start = 0;
        unsigned int finish = 0;
        double percent = 0.0;
        unsigned int unit = 0;
        unsigned int hideId = 0;
        double top = 0.0;
        QPointF begin;
        QPointF end;
        double countWidth = 0.0;
        double firstWidth = 0.0;
    };

    quint64 settings = 0;
    unsigned int spanStart = 0;
    unsigned int spanFinish = 0;
    unsigned int rangeStart = 0;
    unsigned int rangeFinish = 0;
    unsigned int totalWidth = 0;
    QVector<Bar> bars; // by list position
};

#endif
