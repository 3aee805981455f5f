// Time limits of tests that guard against walks growing faster than the work. They count the
// process's CPU time, not the clock on the wall: on a machine shared with other builds a test
// may wait for a core several times as long as it runs, and that is no fault of the code.
// The limits are set for the plain optimised build; under AddressSanitizer and
// UndefinedBehaviorSanitizer (tools/dev.sh test) the same code runs about three times slower,
// so they stretch by that factor. A walk that grows quadratically still blows through them.
#ifndef TIMEBUDGET_H
#define TIMEBUDGET_H

#include <QtGlobal>
#include <ctime>

#if defined(__SANITIZE_ADDRESS__)
#define TAVLO_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVLO_SANITIZED_BUILD 1
#endif
#endif

namespace TimeBudget {
#ifdef TAVLO_SANITIZED_BUILD
constexpr qint64 scale = 3;
#else
constexpr qint64 scale = 1;
#endif
// A limit of the plain build, in milliseconds, for this build.
constexpr qint64 ms(qint64 plainMs) { return plainMs * scale; }

// QElapsedTimer's start() and elapsed(), in milliseconds of CPU time of the whole process.
class CpuTimer
{
public:
    void start() { m_start = now(); }
    qint64 elapsed() const { return now() - m_start; }

private:
    static qint64 now()
    {
        timespec t {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    qint64 m_start = now();
};
}

#endif
