#ifndef TLTASKMOVES_H
#define TLTASKMOVES_H

#include "document/tltaskcopy.h"
#include "tlganttmodule_export.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class TLTaskInfo;

// The tasks an edit pushed, as an undo step keeps them: of each task only the values of its
// TLTaskPlace that the push changed, packed into one block. A push of a long chain moves
// every task after the edited one; a whole copy of each (over a kilobyte) in every step
// made sixty such steps hold several copies of a large plan, where these take a few bytes
// a task.
//
// The dates (and the duration) are kept as the distance from the task's present date, often the same for a
// run of tasks, which then costs nothing more: dates change only by steps, so when the step
// is undone or redone the task holds the very date it held when the distance was taken.
// The bar's two ends are kept as distances too, where the distance gives the very value back
// (else the record keeps them as they were): the bars lie on whole pixels and a push moves a
// chain's bars alike, so a distance takes a byte or two, or nothing when it is the same as
// the end's before. A zoom or a new axis lays every bar again without a step, as the window
// does after every undo and redo. The other bar values are kept as they were. A value the
// same as one of the record before (a chain's task begins where the one before it ends) is
// not written again.
class TLGANTTMODULE_EXPORT TLTaskMoves
{
public:
    // Keeps of task `id` the values of `was` that differ from `now`, its present place.
    void append(unsigned int id, const TLTaskPlace &was, const TLTaskPlace &now);
    // Gives each kept task the values kept of it and keeps its present ones instead, so
    // that the next exchange gives those back. A task `taskOf` does not find keeps its
    // record as it is.
    void exchange(const std::function<TLTaskInfo *(unsigned int)> &taskOf);

    bool isEmpty() const { return m_count == 0; }
    int count() const { return m_count; }
    // The bytes the records take, texts included.
    qsizetype bytes() const;
    QVector<unsigned int> ids() const;
    void clear();
    // Gives back what the block reserved beyond its records: once a step is settled.
    void squeeze();

private:
    struct Record;
    // Where the packing stands: the last id, mask, distance of each date and bar value, which
    // the next record is written against.
    struct Cursor
    {
        unsigned int lastId = 0;
        quint32 lastMask = 0;
        quint32 lastShift[7] = {};
        double lastValue[6] = {};
        double lastDistance = 0.0;
    };
    void put(const Record &record, Cursor &cursor, QByteArray &out);
    static bool get(const char *&at, const char *end, Cursor &cursor, Record &record);

    QByteArray m_bytes;
    QVector<QString> m_texts;
    int m_count = 0;
    Cursor m_end;
};

#endif
