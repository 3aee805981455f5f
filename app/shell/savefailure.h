#pragma once
// Why a file could not be written, in the system's words, for the second line of a save
// or export failure: the writers report only that they failed, so the target is looked
// at afterwards (a folder in the way, a missing or read-only folder, a full disk).

#include <QString>

class SaveFailure
{
public:
    // The system's text for what stops a write at `path`, empty when nothing is seen.
    static QString reason(const QString &path);
    // The first line as given, and the reason on a second line when there is one.
    static QString message(const QString &text, const QString &path);
};
