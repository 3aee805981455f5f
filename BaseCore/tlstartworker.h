#ifndef TLSTARTWORKER_H
#define TLSTARTWORKER_H

#include "tlbasecore_export.h"

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

// The file named on the command line is read on a second thread while the window is
// built. Both threads drawing on one heap slowed the window's build by half again: every
// allocation of either waited for the other's, and every page the reading touched first
// held up the window as well. The start worker is made before any other thread, takes
// a heap of its own, and has that heap mapped ahead on large pages.
class TLBASECORE_EXPORT TLStartWorker
{
public:
    // From main, before anything else starts a thread, and with the C library allowing
    // a second heap: the worker takes a heap of its own with reserve bytes made ready,
    // runs first (when given), and waits for its one job. Without a second heap it still
    // runs both.
    static void begin(std::size_t reserve, std::function<void()> first = {});

    // Runs job on the start worker when it has not had one yet, else on a thread of its
    // own (std::async). The worker's future does not wait when dropped; the worker ends
    // its job before the program does.
    template <class F> static std::future<std::invoke_result_t<F>> run(F job)
    {
        using Result = std::invoke_result_t<F>;
        if (!claim())
            return std::async(std::launch::async, std::move(job));
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        hand([task] { (*task)(); });
        return result;
    }

    // Whether the worker took a heap of its own (for tests).
    static bool hasOwnHeap();

private:
    static bool claim();
    static void hand(std::function<void()> job);
};

#endif
