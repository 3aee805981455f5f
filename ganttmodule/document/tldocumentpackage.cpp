// The native package (.tlpx): a zip of document.xml and two empty parts, written in a
// private folder and put in place only when complete; and its document part.
#include "document/savepacking.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"

#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "runinglog.h"
#include "tlallocationprobe.h"
#include "tlfilepathmanager.h"
#include "tlsavejournal.h"
#include "tltemporarydir.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

namespace {

// The saves running aside now, writing their document parts or packing their archives (an
// autosave's timer may come meanwhile).
int s_packing = 0;

const QLatin1String nativeSuffix(".tlpx");

QString autosaveName(const QString &name)
{
    // Only a plain file name: nothing that could name a place outside the autosave folder.
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^\\w \\-]")), QStringLiteral("_"));
    if (safe.isEmpty())
        safe = QStringLiteral("project");
    // The copy and its lock take this name and an ending of five bytes: a long name is cut so
    // that both still fit the system's limit on one name.
    const QLatin1String mark("_backup_");
    safe = TLSaveJournal::fitName(safe, TLSaveJournal::MaxNameBytes - int(mark.size()) - 8 - int(nativeSuffix.size()));
    const quint32 random = QRandomGenerator::global()->generate();
    return safe + mark + QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0'));
}

} // namespace

bool SavePacking::active() { return s_packing > 0; }

namespace {
std::function<int(QThread &)> &threadStart()
{
    static std::function<int(QThread &)> start;
    return start;
}

std::function<void(const QString &)> &replaceHold()
{
    static std::function<void(const QString &)> hold;
    return hold;
}
} // namespace

int SavePacking::startThread(QThread &thread)
{
    if (threadStart())
        return threadStart()(thread);
    thread.start();
    // A thread the system refused is neither running nor finished (QThread says so only in
    // a warning); one that already ended is finished.
    if (!thread.isRunning() && !thread.isFinished())
        return EAGAIN;
    return 0;
}

void SavePacking::setThreadStart(const std::function<int(QThread &)> &start) { threadStart() = start; }

void SavePacking::setBeforeReplace(const std::function<void(const QString &)> &hold) { replaceHold() = hold; }

static std::function<void()> &guardHold()
{
    static std::function<void()> hold;
    return hold;
}

void SavePacking::setInGuard(const std::function<void()> &hold) { guardHold() = hold; }

void SavePacking::inGuard()
{
    if (guardHold())
        guardHold()();
}

void SavePacking::beforeReplace(const QString &target)
{
    if (replaceHold())
        replaceHold()(target);
}

void SavePacking::waitAside(const std::function<bool()> &done)
{
    ++s_packing;
    while (!done())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    --s_packing;
}

// The user's input waits until the save is over: an edit made meanwhile would be marked saved
// without being in the file.
void SavePacking::runAside(const std::function<void()> &job)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        job();
        return;
    }
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    if (startThread(*worker) != 0) {
        // No thread to be had: the window waits for the whole write, which still ends with
        // its file or its reason.
        job();
        return;
    }
    ++s_packing;
    while (!worker->wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    --s_packing;
    if (failure)
        std::rethrow_exception(failure);
}

void TLDocument::setFilePath(const QString &path, const QString &sourcePath)
{
    m_filePath = path;
    m_sourcePath = sourcePath;
    if (!sourcePath.isEmpty()) {
        m_fileName = QFileInfo(sourcePath).completeBaseName();
        m_filePath = sourcePath;
    } else {
        m_fileName = QFileInfo(path).completeBaseName();
    }
    m_autosaveName = autosaveName(m_fileName);
}

void TLDocument::setFileName(const QString &name)
{
    m_fileName = name;
    if (m_autosaveName.isEmpty())
        m_autosaveName = autosaveName(name);
}

QString TLDocument::fileSaveName() const { return QFileInfo(m_filePath).fileName(); }

bool TLDocument::save(const QString &path)
{
    const QString target = path.isEmpty() ? m_filePath : path;
    if (target.endsWith(nativeSuffix))
        return saveTo(target, false, true);
    // Microsoft Project XML files take the exchange's own road; nothing else is written.
    if (target.endsWith(QLatin1String(".xml")))
        return saveXml(target, false, true);
    return false;
}

bool TLDocument::saveToTLGT(const QString &path, bool asCopy, bool adoptPath)
{
    return saveTo(path.isEmpty() ? m_filePath : path, asCopy, adoptPath);
}

// Whatever the writer may put in a package, one read must take in.
static_assert(TLDocument::MaxDocumentPartSize <= TLZip::MaxPartSize, "a package part larger than one read holds");

qint64 TLDocument::s_maxDocumentPartSize = TLDocument::MaxDocumentPartSize;

qint64 TLDocument::maxDocumentPartSize() { return s_maxDocumentPartSize; }

void TLDocument::setMaxDocumentPartSize(qint64 bytes)
{
    s_maxDocumentPartSize = bytes > 0 ? qMin(bytes, MaxDocumentPartSize) : MaxDocumentPartSize;
}

bool TLDocument::saveFailed(int error, const QString &folder)
{
    m_saveError = error;
    m_saveErrorFolder = folder;
    return false;
}

bool TLDocument::saveTo(const QString &path, bool asCopy, bool adoptPath)
{
    m_saveError = 0;
    m_saveErrorFolder.clear();
    m_savedPartSize = 0;
    // The parts and the archive are temporary files until the archive replaces the target,
    // and each goes with its owner as the failure unwinds: the old file stays whole.
    try {
        return writePackage(path, asCopy, adoptPath);
    } catch (const std::bad_alloc &) {
        return saveFailed(SaveOutOfMemory);
    }
}

bool TLDocument::writePackage(const QString &path, bool asCopy, bool adoptPath)
{
    if (path.isEmpty())
        return saveFailed(ENOENT);
    // One writer at a time on a document's file: a save being written aside ends first. A
    // copy elsewhere (the autosave's) is written meanwhile: until that write ends, the copy is
    // where the edits are kept.
    TLPackageSave *running = TLPackageSave::running(this);
    if (running && (!asCopy || running->path() == path)) {
        running->followWith(false);
        running->wait();
    }
    const TLPackageSave::Outcome outcome = TLPackageSave::writeHere(*this, path);
    m_savedPartSize = outcome.partSize;
    // The archive replaced the target only if it was complete; a failed save leaves the old
    // file, the path and the modified mark as they were.
    if (outcome.error != 0)
        return saveFailed(outcome.error, outcome.folder);
    if (!asCopy) {
        if (adoptPath)
            setFilePath(path, QString());
        m_modified = false;
    }
    return true;
}

bool TLDocument::saveBackup()
{
    if (m_autosaveName.isEmpty())
        return false;
    // The next autosave takes the document as the save being packed leaves it. A save
    // written aside does not stop the copy: until its file is whole, the copy is the edits'
    // only other place.
    if (SavePacking::active())
        return true;
    if (!m_modified)
        return true;
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty())
        return false;
    return saveToTLGT(folder + QLatin1Char('/') + m_autosaveName + nativeSuffix, true, true);
}

bool TLDocument::loadFromFile(const QString &path)
{
    if (!path.endsWith(nativeSuffix))
        return false;
    return loadFromTLGT(path);
}

namespace {
qint64 elementsAllowed(qint64 packageBytes)
{
    return qMax<qint64>(packageBytes, 0) * TLDocument::ElementsPerPackageByte;
}

bool elementsWithinPackage(const QByteArray &part, qint64 packageBytes)
{
    const qint64 most = elementsAllowed(packageBytes);
    return XmlParser::startTagCount(part, most) <= most;
}

// A package's document part read as it is inflated: a million tasks' part is a gigabyte and
// more, and held whole it doubled what the open needed. Its first bytes are inflated before
// `beforeParsing` is asked, as the whole part was; more start tags than the package's size
// allows stop it, and the part is then read whole, which says so.
std::shared_ptr<void> stagePackagePart(
    const TLZip::Source &more, qint64 packageBytes, const std::function<void()> &beforeParsing)
{
    XmlParser::StartTagCounter counter(elementsAllowed(packageBytes));
    QByteArray head;
    if (beforeParsing) {
        constexpr qint64 headMost = qint64(16) << 20;
        head.resize(int(headMost));
        qint64 held = 0;
        while (held < headMost) {
            const qint64 n = more(head.data() + held, headMost - held);
            if (n < 0)
                return nullptr;
            if (n == 0)
                break;
            held += n;
        }
        head.truncate(int(held));
        beforeParsing();
    }
    qint64 at = 0;
    const TLZip::Source fed = [&](char *to, qint64 most) -> qint64 {
        qint64 n = 0;
        if (at < head.size()) {
            n = qMin(most, qint64(head.size()) - at);
            std::memcpy(to, head.constData() + at, size_t(n));
            at += n;
        } else {
            n = more(to, most);
        }
        return n > 0 && !counter.take(to, n) ? -1 : n;
    };
    return TLDocument::stageDocumentStream(fed, 0);
}
} // namespace

void TLDocument::prefetchPackage(const QString &path, std::function<void()> beforeParsing)
{
    // Parsed on the worker too: only putting the tasks in the document is left for later.
    // A part that holds too many elements is left to the open, which says why.
    const qint64 packageBytes = QFileInfo(path).size();
    TLZip::prefetchXmlEntry(
        path, QStringLiteral("document.xml"), maxDocumentPartSize(),
        [beforeParsing, packageBytes](const QByteArray &bytes) -> std::shared_ptr<void> {
            if (beforeParsing)
                beforeParsing();
            if (!elementsWithinPackage(bytes, packageBytes))
                return nullptr;
            return stageDocumentBytes(bytes, 0);
        },
        [beforeParsing, packageBytes](
            const TLZip::Source &more) { return stagePackagePart(more, packageBytes, beforeParsing); });
}

bool TLDocument::loadFromTLGT(const QString &path)
{
    // Only the document part is read, straight from the archive: nothing else in the
    // package, however large or strange, is unpacked anywhere.
    QByteArray bytes;
    std::shared_ptr<void> staged;
    m_loadError = LoadError::Damaged;
    const QString part = QStringLiteral("document.xml");
    const qint64 packageBytes = QFileInfo(path).size();
    // Read as it is inflated, unless a read ahead waits; only what that cannot take is read
    // whole, the careful way.
    if (!TLZip::prefetched(path, part, maxDocumentPartSize())) {
        staged = TLZip::digestXmlEntry(path, part, maxDocumentPartSize(),
            [packageBytes](const TLZip::Source &more) { return stagePackagePart(more, packageBytes, {}); });
    }
    if (!staged && !TLZip::readXmlEntry(path, part, maxDocumentPartSize(), bytes, &staged)) {
        // A part that unpacks to far more than its elements can need is refused as it unpacks.
        if (TLZip::lastXmlPartTooLarge())
            refuseLoad(LoadLimit::PartUnpacked);
        else if (TLZip::lastXmlPartOverSize())
            refuseLoad(LoadLimit::PartBytes, maxDocumentPartSize());
        return false;
    }
    if (!staged && !elementsWithinPackage(bytes, packageBytes)) {
        refuseLoad(LoadLimit::PartElements, elementsAllowed(packageBytes));
        return false;
    }
    if (staged)
        takeStagedDocument(staged, 0);
    else if (!readDocumentBytes(bytes, 0))
        return false;
    m_loadError = LoadError::None;
    // A package written elsewhere, or edited by hand, may hold tasks that start before
    // their predecessors end.
    settleLinksOnOpen();
    setFilePath(path, QString());
    return true;
}

namespace {
bool partIsXml(const QString &path, const QString &part)
{
    QByteArray bytes;
    QDomDocument xml;
    return TLZip::readXmlEntry(path, part, TLDocument::maxDocumentPartSize(), bytes)
        && XmlParser::setContentSafe(xml, bytes);
}
} // namespace

bool TLDocument::loadStructureFromZPX(const QString &path)
{
    return partIsXml(path, QStringLiteral("document.xml")) && partIsXml(path, QStringLiteral("page/page.xml"));
}

bool TLDocument::loadStructure(const QString &path)
{
    if (!path.endsWith(nativeSuffix))
        return false;
    // A document part the loader took has been parsed already; only the page part is left.
    if (loadFromFile(path))
        return partIsXml(path, QStringLiteral("page/page.xml"));
    return loadStructureFromZPX(path);
}
