// The open documents: creating, opening by suffix, dropped files, the tab strip,
// closing with the save question, and undo to a point of the history.
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "backstage/officeexport.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/galleryitemundo.h"
#include "panels/mdititle.h"
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "common/filetypes.h"
#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/rowcolumndata.h"
#include "spreadsheet/importmpp.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QWindow>

#include <cerrno>
#include <dirent.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Dropped files as local paths: URLs are decoded (spaces, non-ASCII names); a plain
// text drop of paths or "file://" lines is taken line by line.
QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        return paths;
    }
    for (const QString &line : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString text = line.trimmed();
        const QUrl url(text);
        paths.append(url.isLocalFile() ? url.toLocalFile() : text);
    }
    return paths;
}

} // namespace

QWidget *MainWindow::createDocumentTabs()
{
    if (m_ganttView)
        m_ganttView->setPreviewWatermark(&m_hoverWatermark);
    m_mdiTitle = new MdiTitle(this);
    connect(m_mdiTitle, &MdiTitle::docChanged, this, &MainWindow::activeDocChanged);
    return m_mdiTitle;
}

void MainWindow::connectDocumentCommands()
{
    const auto connectTo = [this](const char *caption, void (MainWindow::*slot)()) {
        if (QAction *act = action(QLatin1String(caption)))
            connect(act, &QAction::triggered, this, slot, Qt::UniqueConnection);
    };
    connectTo("New", &MainWindow::newDrawing);
    connectTo("Open", &MainWindow::open);
    connectTo("Save", &MainWindow::save);
    connectTo("File Recovery", &MainWindow::viewFileRecovery);

    // The WaterMark button drops down the gallery and the two commands below it.
    QAction *waterMark = action(QStringLiteral("WaterMark"));
    if (!waterMark || waterMark->menu())
        return;
    auto *menu = Ribbon::OfficePopupMenu::createPopupMenu(this);
    auto *gallery = new Ribbon::RibbonGallery;
    gallery->setGalleryGroup(createWaterMarkGalleryItems());
    gallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gallery->setPopupMenu(menu);
    menu->addWidget(gallery);
    connect(gallery, &Ribbon::RibbonGallery::itemPressed, this, &MainWindow::clickedWatermarkItem);
    connect(gallery, &Ribbon::RibbonGallery::itemMoveHover, this, &MainWindow::moveHoverWatermark);
    connect(gallery, &Ribbon::RibbonGallery::leaveGallery, this, &MainWindow::hoverLeavePage);
    menu->addSeparator();
    connect(menu->addAction(tr("Customize Watermark...")), &QAction::triggered, this, &MainWindow::customizeWatermark);
    connect(menu->addAction(tr("Remove Watermark...")), &QAction::triggered, this, &MainWindow::removeWatermark);
    connect(menu, &QMenu::aboutToHide, this, &MainWindow::hoverLeavePage);
    waterMark->setMenu(menu);
}

void MainWindow::addDocumentTab(TLDocument *doc)
{
    if (!m_mdiTitle)
        return;
    // The caller makes the document current itself, once: the strip's own announcement of
    // its new tab would switch the views a second time.
    const QSignalBlocker quiet(m_mdiTitle);
    m_mdiTitle->addMdiTitle(doc);
}

void MainWindow::refreshDocumentTab(TLDocument *doc)
{
    if (!m_mdiTitle)
        return;
    m_mdiTitle->setTitleName(doc);
    m_mdiTitle->docModify(doc);
}

void MainWindow::setWaitCursor(bool wait) { setMyCursor(wait ? Qt::WaitCursor : Qt::ArrowCursor); }

void MainWindow::reportFailure(const QString &title, const QString &text)
{
    // A box over a window still half built: the whole window stands behind it.
    finishBuilding();
    MsgBox::information(this, title, text);
}

void MainWindow::reportOpenFailure(const QString &path, const QString &reason)
{
    m_failedOpens << path;
    m_failedReasons << reason;
    if (m_openBatch == 0) {
        beginOpenBatch();
        endOpenBatch();
    }
}

void MainWindow::beginOpenBatch() { ++m_openBatch; }

void MainWindow::endOpenBatch()
{
    if (m_openBatch > 0 && --m_openBatch > 0)
        return;
    if (m_failedOpens.isEmpty())
        return;
    const QStringList paths = std::exchange(m_failedOpens, QStringList());
    const QStringList reasons = std::exchange(m_failedReasons, QStringList());
    reportFailure(tr("Open File"), failedFilesText(paths, reasons));
}

namespace {
// True when the folder of "path" holds an entry whose name, decoded as every name is, reads as
// the last part of "path". The folder's own bytes are read: Qt's listing leaves out the names
// it cannot decode.
bool hasEntryDecodedAs(const QString &path)
{
    const QFileInfo named(path);
    DIR *folder = ::opendir(QFile::encodeName(named.path()).constData());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(folder)) {
        if (QFile::decodeName(entry->d_name) == named.fileName()) {
            found = true;
            break;
        }
    }
    ::closedir(folder);
    return found;
}
} // namespace

QString MainWindow::openRefusal(const QString &path)
{
    if (path.isEmpty())
        return tr("not found");
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        switch (error) {
        case EACCES:
            return tr("no permission");
        case ENAMETOOLONG:
            return tr("name too long");
        case ELOOP:
            return tr("a loop of links");
        case ENOENT:
        case ENOTDIR:
            break;
        default:
            return qt_error_string(error);
        }
        // A name that is not valid UTF-8 reached us with its bad bytes replaced, so the file is
        // there under its own name but cannot be asked for by this one.
        return path.contains(QChar::ReplacementCharacter) && hasEntryDecodedAs(path) ? tr("name not valid UTF-8")
                                                                                     : tr("not found");
    }
    if (S_ISDIR(info.st_mode))
        return tr("a folder");
    // A pipe would block the reading for ever, a device never end.
    if (!S_ISREG(info.st_mode))
        return tr("not a regular file");
    if (!FileTypes::canOpen(path))
        return tr("unknown type");
    if (::access(native.constData(), R_OK) != 0)
        return tr("no permission");
    return QString();
}

QString MainWindow::damagedReason(const TLDocument *doc)
{
    // A bound passed is named with its number.
    const QString bound = doc ? doc->loadRefusalText() : QString();
    if (!bound.isEmpty())
        return bound;
    if (doc && doc->lastLoadError() == TLDocument::LoadError::TooLarge)
        return tr("too large");
    if (doc && doc->lastLoadError() == TLDocument::LoadError::Encoding)
        return tr("in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)");
    return tr("damaged");
}

TLDocument *MainWindow::newDocument()
{
    auto *doc = new TLDocument;
    m_documents.append(doc);
    listenTo(doc);
    return doc;
}

TLDocument *MainWindow::docByIndex(int index) const { return m_documents.value(index, nullptr); }

void MainWindow::showDocument(TLDocument *doc)
{
    if (m_mdiTitle)
        m_mdiTitle->setCurrentDoc(doc);
    activeDocChanged(doc);
    for (const char *key : { "Gantt Chart", "View/Gantt Chart" }) {
        if (QAction *act = action(QLatin1String(key)))
            act->setChecked(true);
    }
    for (const char *key : { "Resource Status", "Working Calendar", "View/Resource Status", "View/Calendar" }) {
        if (QAction *act = action(QLatin1String(key)))
            act->setChecked(false);
    }
    setViewFocus();
}

void MainWindow::newDrawing()
{
    finishBuilding();
    TLDocument *doc = newDocument();
    doc->setFileName(tr("%1%2").arg(tr("Project")).arg(m_untitledIndex));
    doc->m_projectName = doc->m_fileName;
    doc->addTaskInfo();
    ++m_untitledIndex;
    doc->m_modified = false;
    if (doc->m_rowColumn && doc->m_rowColumn->getColumnDataByName(RowColumnData::s_columnNames.value(25)))
        doc->m_customizeTitle = QStringLiteral("%1").arg(tr("Customize"));
    addDocumentTab(doc);
    showDocument(doc);
}

void MainWindow::open()
{
    if (!m_backstage)
        return;
    if (!m_backstage->isOpen()) {
        // The command leads to the File view's Open page; its Local Document category holds
        // the file dialog.
        if (m_currentDoc)
            backstageValid();
        else
            backstageInit();
        m_backstage->setActivePage(m_openPage);
        changePageActive();
        m_backstage->open();
    } else if (m_backstage->activePage() == m_openPage && (m_openIndex == 1 || m_openIndex == 2)) {
        browseForFile();
    }
    updateViewPort(true);
}

void MainWindow::browseForFile()
{
    QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = DialogSeam::getOpenFileName(this, tr("Open File"), folder, FileTypes::openFilter());
    if (path.isEmpty())
        return;
    if (openAndRemember(path) && m_backstage)
        m_backstage->close();
}

bool MainWindow::openAndRemember(const QString &path)
{
    buildForDocument();
    if (!openFile(path))
        return false;
    rememberFile(path, false);
    return true;
}

void MainWindow::rememberFile(const QString &path, bool written)
{
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    const FileTypes::Type *type = FileTypes::ofPath(path);
    // A file the program cannot open again would only come back as "format error".
    if (!type || type->recent == FileTypes::Recent::FolderOnly)
        recent.setRecentFileFolder(QFileInfo(path).absoluteFilePath());
    else if (written)
        recent.addSaveFileInfo(path, 1, QString());
    else
        recent.addOpenFileInfo(path, 1, QString());
    // Written at once (atomically): a run that ends in a crash keeps what it opened or saved.
    recent.save();
}

bool MainWindow::loadBySuffix(
    TLDocument *doc, const QString &path, const QString &suffix, bool *cancelled, bool askColumns)
{
    *cancelled = false;
    const FileTypes::Type *type = FileTypes::bySuffix(suffix);
    const FileTypes::Reader reader = type ? type->reader : FileTypes::Reader::None;
    switch (reader) {
    case FileTypes::Reader::None:
        return false;
    case FileTypes::Reader::Package:
        if (!doc->loadFromFile(path))
            return false;
        doc->m_modified = false;
        return true;
    case FileTypes::Reader::ProjectXml:
        return doc->loadFromXml(path);
    case FileTypes::Reader::MppConverter: {
        QString error;
        if (ImportMpp::importFile(doc, path, &error))
            return true;
        if (!error.isEmpty()) {
            // The converter's own reason (not installed, unreadable result) says more.
            reportOpenFailure(path, error);
            *cancelled = true;
        }
        return false;
    }
    case FileTypes::Reader::Workbook:
        break;
    }
    // The workbook's columns are mapped to the project's in the import dialog; closing it
    // opens nothing and is no failure to report.
    QString reason;
    const OfficeExport::Outcome outcome = OfficeExport::importWorkbook(this, doc, path, askColumns, &reason);
    *cancelled = outcome == OfficeExport::Outcome::Cancelled;
    if (outcome == OfficeExport::Outcome::Failed && !reason.isEmpty()) {
        // The reader's own reason is the one told; reported here, not again.
        reportOpenFailure(path, reason);
        *cancelled = true;
    }
    return outcome == OfficeExport::Outcome::Done;
}

bool MainWindow::openFile(const QString &path, const QString &altPath) { return openPath(path, altPath, true); }

bool MainWindow::importfile(const QString &path)
{
    if (path.isEmpty() || !m_treeView || !m_ganttView)
        return false;
    const FileTypes::Type *type = FileTypes::ofPath(path);
    if (type && type->reader == FileTypes::Reader::Workbook)
        return openPath(path, QString(), false);
    // Anything else gives an empty project named after the file.
    TLDocument *doc = newDocument();
    ++m_untitledIndex;
    doc->setFileName(QFileInfo(path).completeBaseName());
    doc->m_projectName = doc->m_fileName;
    addDocumentTab(doc);
    showDocument(doc);
    return true;
}

bool MainWindow::openPath(const QString &path, const QString &altPath, bool askColumns)
{
    if (!m_treeView || !m_ganttView)
        return false;
    const QString suffix = QFileInfo(path).suffix();
    const int open = isDocumentOpened(path);
    if (open >= 0) {
        showDocument(m_documents.at(open));
        return true;
    }
    const QString refusal = openRefusal(path);
    if (!refusal.isEmpty()) {
        reportOpenFailure(path, refusal);
        return false;
    }

    // A window not on the screen yet (its first open at start-up) has no pointer to show
    // the wait on: setting one would only load the pointer theme before the first frame.
    const bool onScreen = windowHandle() && windowHandle()->isExposed();
    if (onScreen)
        setWaitCursor(askColumns);
    // Loaded apart from the list: a damaged file never reaches the other documents.
    auto *doc = new TLDocument;
    // The completed parts of its bars are counted once it shows: the layouts of the reading
    // leave them, the chart's first frame counts those of the rows it shows, and the rest
    // follow it (GanttGraphicsView::updateGtGraphicsView).
    doc->deferFirstWidths();
    bool cancelled = false;
    bool loaded = false;
    QString reason;
    try {
        loaded = loadBySuffix(doc, path, suffix, &cancelled, askColumns);
        reason = damagedReason(doc);
    } catch (const std::bad_alloc &) {
        // A file whose reading needs more memory than there is: refused, and the window
        // with its other documents goes on. Whatever the reading held was given back.
        reason = tr("too large for the memory available");
        cancelled = false;
    }
    Startup::mark("file read");
    // At start-up the window's first frame is still to come: its pixels are readied beside
    // the document's layout below.
    if (loaded)
        Startup::prepareFirstFrame(this);
    if (onScreen)
        setWaitCursor(false);
    if (!loaded) {
        delete doc;
        if (!cancelled)
            reportOpenFailure(path, reason);
        return false;
    }
    m_documents.append(doc);
    listenTo(doc);
    ++m_untitledIndex;
    if (FileTypes::bySuffix(suffix)->reader == FileTypes::Reader::Package) {
        doc->setFilePath(path, QString());
        m_diskStamps.remember(doc, path);
    } else
        doc->setFileName(QFileInfo(path).completeBaseName());
    if (!altPath.isEmpty())
        doc->setFilePath(QString(), altPath);
    doc->m_projectName = doc->m_fileName;
    // A workbook taken without asking is work nobody has looked at yet.
    doc->m_modified = !askColumns;
    addDocumentTab(doc);
    showDocument(doc);
    Startup::mark("document shown");
    tellNotice(doc, tr("Open File"));
    // The undo history's copy of every task is made while the window is idle, not by
    // the first edit.
    doc->m_actionManager.fillShadowWhenIdle();
    return true;
}

void MainWindow::removeDocument(TLDocument *doc)
{
    if (!doc)
        return;
    // Its file is written to the end, and a failure told, before it goes.
    if (TLPackageSave *write = TLPackageSave::running(doc)) {
        write->followWith(false);
        write->wait();
    }
    m_documents.removeOne(doc);
    m_closingAfterWrite.remove(doc);
    m_docScroll.remove(doc);
    m_diskStamps.forget(doc);
    // Whoever removes it, its tab goes too; when it was the current tab, the strip makes the
    // next tab's document current.
    if (m_mdiTitle)
        m_mdiTitle->removeTab(doc);
    // A current document that had no tab: the views must let go of it before it is destroyed.
    if (doc == m_currentDoc) {
        const int tab = m_mdiTitle ? m_mdiTitle->currentIndex() : -1;
        activeDocChanged(tab >= 0 ? m_mdiTitle->buttons().at(tab)->document() : nullptr);
    }
    delete doc;
    // Its copy went with it; so does the lock that kept other instances from it.
    syncCopyLocks();
}

bool MainWindow::closeDocument(int index)
{
    if (m_mdiTitle && index >= 0 && index < m_mdiTitle->buttons().size())
        return m_mdiTitle->closeDoc(m_mdiTitle->buttons().at(index), false);
    TLDocument *doc = docByIndex(index);
    if (!doc || !canClose(doc))
        return false;
    removeDocument(doc);
    return true;
}

void MainWindow::drag(QDragEnterEvent *event)
{
    for (const QString &path : droppedPaths(event->mimeData())) {
        if (FileTypes::canOpen(path)) {
            event->acceptProposedAction();
            return;
        }
    }
}

QString MainWindow::failedFilesText(const QStringList &paths, const QStringList &reasons, int shown)
{
    QStringList lines { tr("Open file failed!") };
    for (int i = 0; i < paths.size() && i < shown; ++i) {
        const QString reason = reasons.value(i);
        const QString name = QDir::toNativeSeparators(paths.at(i));
        lines << (reason.isEmpty() ? name : tr("%1: %2").arg(name, reason));
    }
    if (paths.size() > shown)
        lines << tr("... and %1 more").arg(paths.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

bool MainWindow::drop(QDropEvent *event)
{
    bool opened = false;
    // The failures of one drop are one box, not one per file (a text drop may name
    // thousands of paths).
    // Files a file manager dropped are each told when they do not open, a type the table
    // does not know included; the lines of a dropped text are paths only when they name a
    // type of ours.
    const bool files = event->mimeData() && event->mimeData()->hasUrls();
    beginOpenBatch();
    for (const QString &path : droppedPaths(event->mimeData())) {
        if ((files || FileTypes::canOpen(path)) && openAndRemember(path))
            opened = true;
    }
    endOpenBatch();
    return opened;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) { drag(event); }

void MainWindow::dropEvent(QDropEvent *event)
{
    if (drop(event)) {
        if (m_backstage)
            m_backstage->close();
        event->acceptProposedAction();
    }
}

void MainWindow::undoItemPressed(Ribbon::RibbonGalleryItem *item)
{
    if (!item || !m_currentDoc)
        return;
    if (m_undoGallery)
        if (QMenu *menu = qobject_cast<QMenu *>(m_undoGallery->parentWidget()))
            menu->close();
    const QScopedValueRollback<bool> stepping(m_historyStepping, true);
    WidgetGalleryUndo::undoThrough(m_currentDoc, item);
}

void MainWindow::undoToIndex(int index)
{
    // Entry 0 is the newest step: the chosen step and every later one are undone.
    if (!m_currentDoc || index < 0)
        return;
    const QScopedValueRollback<bool> stepping(m_historyStepping, true);
    m_currentDoc->m_actionManager.undo(index + 1);
}
