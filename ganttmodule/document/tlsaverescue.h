#ifndef TLSAVERESCUE_H
#define TLSAVERESCUE_H

#include "tlganttmodule_export.h"

#include <QByteArray>
#include <QString>

// A save written aside lays its plan out in a work folder, whole, before it packs the archive:
// most of the write. A program killed while it packs leaves that folder in the private
// temporary area. The save marks the folder, once its parts are whole, with the recovery copy
// its document has in the autosave folder; the next start packs each marked folder there, so
// that the edits the save was writing are offered for recovery, before it clears the area.
class TLGANTTMODULE_EXPORT TLSaveRescue
{
public:
    // Marks the work folder `folder` (in the temporary area) as holding a whole plan, taken at
    // `takenMs` (the system's time, as files are stamped), for the copy at `copyPath`. False
    // when it cannot: the save goes on unmarked.
    static bool mark(const QString &folder, const QString &copyPath, qint64 takenMs);
    // The same in two steps, for a process that must not read the environment (a save's
    // guard, forked while another thread may hold the lock on it): the mark's text, empty
    // when the folder or the copy may not be marked; and its writing.
    static QByteArray markText(const QString &folder, const QString &copyPath, qint64 takenMs);
    static bool writeMark(const QString &folder, const QByteArray &text);
    // The save ended (written or failed): its folder holds nothing to rescue.
    static void unmark(const QString &folder);

    // Packs every marked folder of the temporary area as the recovery copy it names and
    // removes its mark; the folders go with the rest of the area. A copy written after the
    // plan was taken may hold later edits: it stays, and the plan goes beside it, as
    // "<name>_saved.tlpx". A mark that names a place outside the autosave folder, or a
    // folder without its parts, packs nothing. Only the one running instance calls it, before
    // it clears the area and once no save's guard works there (TLSaveGuard::waitForGuards).
    // Returns how many copies it wrote.
    static int rescueAbandoned();

    // The mark's file beside `folder`.
    static QString markOf(const QString &folder);
};

#endif
