// The time limits of tests that guard against walks growing faster than the work are set
// for the plain optimised build. Under AddressSanitizer and UndefinedBehaviorSanitizer
// (tools/dev.sh test) the same code runs about three times slower, so the limits stretch
// by that factor: a walk that grows quadratically still blows through them.
#ifndef TIMEBUDGET_H
#define TIMEBUDGET_H

#include <QtGlobal>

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
}

#endif
