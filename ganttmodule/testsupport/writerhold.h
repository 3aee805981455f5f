// A package write held on its own thread just before its archive replaces the file, until
// released: what a slow disk or a large plan does for seconds. The save tests of the library
// and of the window hold their writes with it.
#ifndef WRITERHOLD_H
#define WRITERHOLD_H

#include "document/savepacking.h"

#include <QSemaphore>
#include <QString>

#include <atomic>

class WriterHold
{
public:
    // Holds the first write of `target` only.
    explicit WriterHold(const QString &target)
    {
        SavePacking::setBeforeReplace([this, target](const QString &path) {
            if (path != target || m_used.exchange(true))
                return;
            m_held.release();
            m_release.acquire();
        });
    }
    ~WriterHold()
    {
        release();
        SavePacking::setBeforeReplace(nullptr);
    }
    // Whether the writer reached the hold within a while.
    bool reached() { return m_held.tryAcquire(1, 30000); }
    void release()
    {
        if (!m_released.exchange(true))
            m_release.release();
    }

private:
    std::atomic<bool> m_used { false };
    std::atomic<bool> m_released { false };
    QSemaphore m_held;
    QSemaphore m_release;
};

#endif
