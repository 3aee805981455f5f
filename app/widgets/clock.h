#pragma once
// "Now" for the program. Everything that shows or stores the current date or time,
// or times itself against the wall clock, reads it here so tests can set it.

#include <QDateTime>

class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Milliseconds on a steady clock; advances only by advance() once a test set it.
    // Timers that must keep to it are ClockTimers.
    static qint64 elapsedMs();

    // --- for tests ---
    static void setNow(const QDateTime &now);
    // Also fires the ClockTimers that fall due, in order.
    static void advance(qint64 ms);
    static void reset();
    static bool isFixed();
};
