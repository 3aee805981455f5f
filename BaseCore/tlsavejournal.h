#ifndef TLSAVEJOURNAL_H
#define TLSAVEJOURNAL_H

#include "tlbasecore_export.h"

#include <QByteArray>
#include <QString>

// Remembers, in the program's private temporary area, the partial file a save is writing
// beside its target, for as long as the save runs. A save killed half-way leaves its record
// behind, and the next start removes the partial file it names.
class TLBASECORE_EXPORT TLSaveJournal
{
public:
    explicit TLSaveJournal(const QString &partialPath);
    ~TLSaveJournal();
    TLSaveJournal(const TLSaveJournal &) = delete;
    TLSaveJournal &operator=(const TLSaveJournal &) = delete;

    // Removes the partial files of saves that never finished, and their records. Only the
    // running instance may call it, before it clears the temporary area. Returns how many
    // partial files went.
    static int removeAbandoned();

    // The partial file a record names, when it is a name a save could have made (an
    // absolute, clean path to a hidden file with a random ending); else empty.
    static QString recordedPartial(const QByteArray &record);

    // The longest name one entry of a folder may have, in bytes (the system's NAME_MAX).
    static constexpr int MaxNameBytes = 255;

    // The name a save's partial file has beside "target": hidden, with a random ending. A long
    // target name is cut (in whole characters) so that the partial's name fits the system's
    // limit as well as the target's does.
    static QString partialTemplate(const QString &targetFolder, const QString &targetName);

    // "name" cut at its end, in whole characters, to at most maxBytes bytes as the system
    // stores it.
    static QString fitName(const QString &name, int maxBytes);

    // The permission bits a file written in place of "targetPath" gets: those of the regular
    // file it replaces, else what the user's umask leaves of 0666.
    static uint modeFor(const QString &targetPath);

    // Gives a finished partial file its target's name: with modeFor()'s permissions and made
    // durable first, the folder made durable after. False, the target untouched and the
    // system's error number in "error", when any step before the rename fails.
    static bool commitPartial(const QString &partialPath, const QString &targetPath, int *error = nullptr);

private:
    QString m_record;
};

#endif
