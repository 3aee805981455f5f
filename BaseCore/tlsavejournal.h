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

    // The name a save's partial file has beside "target": hidden, with a random ending.
    static QString partialTemplate(const QString &targetFolder, const QString &targetName);

    // Gives a finished partial file its target's name: made durable first, with the
    // permissions of the file it replaces (a new one's default ones). False, the target
    // untouched, when any step fails.
    static bool commitPartial(const QString &partialPath, const QString &targetPath);

private:
    QString m_record;
};

#endif
