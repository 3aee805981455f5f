// The start worker: its one job runs on it, later ones on threads of their own, and
// either way the caller gets the job's result; the heap it reads into is its own.
#include "tlstartworker.h"

#include <QtTest>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVLO_UNDER_ASAN
#endif
#endif

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

class TestTLStartWorker : public QObject
{
    Q_OBJECT
private slots:
    void runsWithoutBeginning();
    void firstJobRunsOnTheWorkerLaterOnesApart();
};

void TestTLStartWorker::runsWithoutBeginning()
{
    // Before begin, as in every process but the program's own start.
    auto result = TLStartWorker::run([] { return std::this_thread::get_id(); });
    QVERIFY(result.get() != std::this_thread::get_id());
}

void TestTLStartWorker::firstJobRunsOnTheWorkerLaterOnesApart()
{
    // What the worker does first (the program reads the font configuration there) runs on
    // it before the job.
    std::atomic<bool> warmedUp { false };
    std::thread::id warmUpThread;
    TLStartWorker::begin(size_t(16) << 20, [&warmedUp, &warmUpThread] {
        warmUpThread = std::this_thread::get_id();
        warmedUp = true;
    });
    TLStartWorker::begin(size_t(16) << 20, [] { QFAIL("a second call changes nothing"); });

    // The job fills and empties more than the heap made ready: the heap grows on.
    auto first = TLStartWorker::run([&warmedUp] {
        const bool afterWarmUp = warmedUp;
        std::vector<void *> blocks;
        for (int i = 0; i < 4000; ++i) {
            auto *block = static_cast<char *>(std::malloc(8 << 10));
            block[0] = char(i);
            block[(8 << 10) - 1] = char(i);
            blocks.push_back(block);
        }
        bool kept = true;
        for (int i = 0; i < int(blocks.size()); ++i)
            kept = kept && static_cast<char *>(blocks[size_t(i)])[(8 << 10) - 1] == char(i);
        for (void *block : blocks)
            std::free(block);
        return std::make_pair(std::this_thread::get_id(), kept && afterWarmUp);
    });
    auto second = TLStartWorker::run([] { return std::make_pair(std::this_thread::get_id(), true); });
    const auto onWorker = first.get();
    const auto apart = second.get();
    QVERIFY(onWorker.second);
    QVERIFY(onWorker.first != std::this_thread::get_id());
    QVERIFY(onWorker.first == warmUpThread);
    QVERIFY(apart.first != std::this_thread::get_id());
    QVERIFY(apart.first != onWorker.first);
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(TAVLO_UNDER_ASAN)
    // glibc's own allocator (not a sanitizer's) gives the worker a heap of its own.
    QVERIFY(TLStartWorker::hasOwnHeap());
#endif
}

QTEST_GUILESS_MAIN(TestTLStartWorker)
#include "tst_tlstartworker.moc"
