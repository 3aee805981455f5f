#ifndef UNDOITEMDATA_H
#define UNDOITEMDATA_H

#include "tlganttmodule_export.h"
#include "tlhyperlink.h"

#include <QString>
#include <QVector>

// The snapshot of one task kept by an undo step: plain lists of values.
class TLGANTTMODULE_EXPORT UndoItemData
{
public:
    UndoItemData() = default;

    unsigned int m_taskID = 0;
    QVector<int> m_intList;
    QVector<double> m_doubleList;
    QVector<QString> m_stringList;
    TLHyperlinkSheet m_hyperlinks;
};

// The snapshot of one grid column kept by an undo step.
class TLGANTTMODULE_EXPORT UndoColData
{
public:
    UndoColData() = default;

    QVector<int> m_intList;
    QVector<double> m_doubleList;
    QVector<QString> m_stringList;
};

#endif
