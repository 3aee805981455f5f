#ifndef TLPACKAGESAVE_H
#define TLPACKAGESAVE_H

#include "tlganttmodule_export.h"

#include <QObject>
#include <QString>

#include <memory>

class TLDocument;

// A package (.tlpx) written on a thread of its own while its document goes on being edited.
// The plan is taken when the write begins, the tasks as the undo history's copies of them
// (compared with the tasks first) rather than new copies, so that input waits for no copying.
// The document's modified mark stays until the file is whole at its name, and stays after it
// when the document was edited meanwhile (that edit goes into the next save) or the write
// failed. A write whose thread the system refuses is made at once, the window waiting. A write
// is a child of its document, which waits for it before it goes.
class TLGANTTMODULE_EXPORT TLPackageSave : public QObject
{
    Q_OBJECT
public:
    // Why a write failed: the system's error number of the step that failed, or one of
    // TLDocument's Save... reasons, 0 when it did not; the private work area when it failed
    // there rather than at the target; the size of the document part written.
    struct Outcome
    {
        int error = 0;
        QString folder;
        qint64 partSize = 0;
    };

    // The write of `doc` to its own file under way, or null.
    static TLPackageSave *running(const TLDocument *doc);
    // Begins writing `doc` to `path`. Null, with *failure saying why, when the plan could
    // not be taken: nothing is written then, and the document is as it was. With a
    // `recovery` path (the document's autosave copy), a program killed once the plan was
    // taken leaves it for the next start to write there: a guard (TLSaveGuard) lays it out,
    // and TLSaveRescue packs it.
    static TLPackageSave *begin(
        TLDocument *doc, const QString &path, Outcome *failure, const QString &recovery = QString());
    // The same for a copy (the autosave's): the document's mark and path stay as they are.
    static TLPackageSave *beginCopy(TLDocument *doc, const QString &path, Outcome *failure);
    // The copy of `doc` being written, or null.
    static TLPackageSave *copying(const TLDocument *doc);
    // Ends the copies of `doc` under way.
    static void waitForCopies(const TLDocument *doc);
    // Ends every write under way, and those that follow them.
    static void waitForAll();
    // The same write made while the caller waits, the windows drawing and input held, from
    // new copies of the tasks: the road of Save As, the autosave copies and the close question.
    // Throws std::bad_alloc when the plan cannot be taken.
    static Outcome writeHere(const TLDocument &doc, const QString &path);
    ~TLPackageSave() override;

    QString path() const { return m_path; }
    const Outcome &outcome() const { return m_outcome; }
    // Waits for the write, the windows drawing and input held, and ends it: finished comes
    // first. False when it failed.
    bool wait();
    // Whether the document is saved once more after this write, with the plan as it stands
    // then: a save asked for while this one was written. Its owner makes that save.
    void followWith(bool again) { m_followUp = again; }
    bool followUp() const { return m_followUp; }
    // Whether its end is told inside wait(): the one waiting writes or asks next.
    bool waitedFor() const { return m_waited; }

signals:
    // Once the file is in place or the write failed (outcome says why), on the document's
    // thread; the write is deleted afterwards.
    void finished(bool saved);

private:
    struct Write;
    explicit TLPackageSave(TLDocument *doc);
    static TLPackageSave *start(
        TLDocument *doc, const QString &path, Outcome *failure, bool copy, const QString &recovery);
    void end();

    TLDocument *m_doc = nullptr;
    QString m_path;
    std::unique_ptr<Write> m_write;
    // How many of wait() and end() are under way: a write is not deleted meanwhile.
    int m_busy = 0;
    Outcome m_outcome;
    // The document's modified count when the plan was taken.
    quint64 m_modifiedCount = 0;
    bool m_ended = false;
    bool m_followUp = false;
    bool m_waited = false;
    bool m_copy = false;
};

#endif
