#include "shell/mainwindow.h"

#include "shell/splashscreen.h"
#include "widgets/dialogseam.h"

#include "tldocument.h"
#include "unitutil.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

MainWindow *MainWindow::s_mainwindow = nullptr;
QList<TLDocument *> MainWindow::m_documents;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    s_mainwindow = this;
    TLDocument::s_config.m_recentFiles.load();
    setWindowFlags(Qt::Window);
    setWindowIcon(QIcon(QStringLiteral(":/shell/tavloplan.svg")));
    const double s = UnitUtil::dpiScale96();
    setMinimumSize(int(920 * s), int(640 * s));

    const QRect stored = TLDocument::s_config.m_windowRect;
    if (stored.right() < stored.left() || stored.bottom() < stored.top())
        setGeometry(int(140 * s), int(120 * s), int(1670 * s), int(840 * s));
    else {
        move(stored.topLeft());
        resize(stored.size());
    }

    m_welcomeLabel = new QLabel(this);
    m_welcomeLabel->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_welcomeLabel);
    updateWelcome();

    // The window's parts are built in fifteen steps of the splash.
    for (int step = 0; step < 15; ++step)
        SplashScreen::updateProgress();
    setWindowTitle(tr("Quillfern Tavloplan"));
}

MainWindow::~MainWindow()
{
    qDeleteAll(m_documents);
    m_documents.clear();
    m_currentDoc = nullptr;
}

int MainWindow::isDocumentOpened(const QString &path) const
{
    for (int i = 0; i < m_documents.size(); ++i) {
        if (m_documents.at(i)->m_filePath == path)
            return i;
    }
    return -1;
}

bool MainWindow::openFile(const QString &path, const QString &altPath)
{
    Q_UNUSED(altPath)
    if (QFileInfo(path).suffix() != QLatin1String("tlpx"))
        return false;
    const int open = isDocumentOpened(path);
    if (open >= 0) {
        m_currentDoc = m_documents.at(open);
        updateWelcome();
        return true;
    }
    auto *doc = new TLDocument;
    if (!doc->loadFromFile(path)) {
        delete doc;
        QMessageBox box(QMessageBox::Information, tr("Open File"), tr("Open file failed!"), QMessageBox::Ok, this);
        DialogSeam::execMessageBox(&box);
        return false;
    }
    doc->setFilePath(path, QString());
    m_documents.append(doc);
    m_currentDoc = doc;
    updateWelcome();
    return true;
}

void MainWindow::windowActivated()
{
    if (!isActiveWindow()) {
        activateWindow();
        showNormal();
        raise();
    }
}

void MainWindow::closeTheParogram() { close(); }

void MainWindow::otherClientOpen(const QString &path)
{
    windowActivated();
    if (path.isEmpty() || path == QLatin1String("New Version"))
        return;
    if (openFile(path))
        TLDocument::s_config.m_recentFiles.addOpenFileInfo(path, 1, QString());
}

void MainWindow::startFileRecovery() { }

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (isMaximized() || isFullScreen())
        TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    else
        TLDocument::s_config.m_windowRect = QRect(pos(), size());
    qDeleteAll(m_documents);
    m_documents.clear();
    m_currentDoc = nullptr;
    TLDocument::s_config.save(QStringLiteral("settings.xml"));
    TLDocument::s_config.m_recentFiles.save();
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    static bool s_firstShow = true;
    if (s_firstShow) {
        s_firstShow = false;
        const QRect stored = TLDocument::s_config.m_windowRect;
        if (stored.right() < stored.left() || stored.bottom() < stored.top())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    QMainWindow::showEvent(event);
}

void MainWindow::updateWelcome()
{
    if (!m_currentDoc) {
        m_welcomeLabel->setText(tr("Welcome to Quillfern Tavloplan"));
        return;
    }
    m_welcomeLabel->setText(QFileInfo(m_currentDoc->m_filePath).fileName());
}
