#pragma once
// Why a file could not be written, for the message of a failed save or export: what the
// writer saw when it knows (the system's error number of the write that failed, or a
// project too large for a package), else what the target shows when looked at afterwards
// (a folder in the way, a missing or read-only folder, a full disk).

#include <QCoreApplication>
#include <QString>

class TLDocument;

class SaveFailure
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailure)

public:
    // The system's text for what stops a write at `path`, empty when nothing is seen.
    static QString reason(const QString &path);
    // The first line as given, and the reason on a second line when there is one.
    static QString message(const QString &text, const QString &path);
    // The same, with the system's error number of the step that failed when the writer knows
    // it (0 when not): a reason a user can act on is told as it is, else the target is looked at.
    static QString message(const QString &text, const QString &path, int error);
    // The message for a failed save of `doc` to `path`: the reason in the program's words
    // on the first line (no permission, disk full, folder missing, too large ...), and the
    // system's own on the second when it gave one.
    static QString saveMessage(const TLDocument *doc, const QString &path);
    // The same for a write that failed as `written` says (the error number, or one of
    // TLDocument's Save... reasons), in `writtenFolder` when not at the target, with a
    // document part of `partSize` bytes.
    static QString saveMessage(
        const TLDocument *doc, const QString &path, int written, const QString &writtenFolder, qint64 partSize);
    // The first line for a write that failed with the system's error number `error`.
    static QString saveReason(int error, const QString &folder);
};
