/*
 * Shows the autosave copies that no other running instance holds, and opens or deletes the ones
 * the user picks. The constructor fills the list; after a crash it leaves out copies older than
 * the stored crash time, then moves that time on. Each row is a widget that keeps the path of its
 * copy: a press goes through to the list, which selects the row, and the release has the dialog
 * take that row as m_currentItem. Opening goes by the list's selection and single deletion starts
 * from m_currentItem, so the two have to stay in step.
 */
#include "shell/filerecoverydialog.h"

#include "shell/copylocks.h"
#include "shell/mainwindow.h"
#include "widgets/clock.h"
#include "widgets/msgbox.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/pixlabel.h"
#include "widgets/stylesheets.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "tlfilepathmanager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

RecoveryItem::RecoveryItem(const QString &path, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
{
    const double s = UnitUtil::dpiScale96();
    // A scale within 0.1 of 1.0 takes the image32 picture; at 1.25 the difference is 0.25 and the
    // other one is used, scaled to 40 by 40.
    const QString picture = qAbs(s - 1.0) <= 0.1 ? QStringLiteral(":/openpage/image32/openpage/recentfile.png")
                                                 : QStringLiteral(":/openpage/image/openpage/recentfile.png");
    auto *icon = new PixLabel(this);
    icon->setMinimumSize(int(32 * s), int(50 * s));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPixmap pixmap(picture);
    if (!pixmap.isNull())
        icon->setPixmap(pixmap, int(32 * s), int(32 * s));
    icon->setObjectName(QStringLiteral(":/openpage/image32/openpage/recentfile.png"));
    // Has to run before the layout is filled, as it creates the m_textLabel added there.
    createSelectActived();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(int(2 * s));
    layout->addWidget(icon);
    layout->addWidget(m_textLabel);
}

void RecoveryItem::createSelectActived()
{
    const double s = UnitUtil::dpiScale96();
    const QFileInfo info(m_path);
    m_textLabel = new QLabel(this);
    m_textLabel->setMinimumSize(int(120 * s), int(54 * s));
    m_textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_textLabel->setScaledContents(true);
    // A file name is never markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder. completeBaseName drops only the last suffix: "plan.v2.tlpx" shows as "plan.v2".
    const QString text = QStringLiteral("%1\n%2").arg(
        info.completeBaseName(), info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    m_textLabel->setText(text);
    setToolTip(text);
}

QString RecoveryItem::text() const { return m_textLabel->text(); }

void RecoveryItem::setSelectStatus(bool on)
{
    m_pressed = on;
    update();
}

void RecoveryItem::drawFrame(QPainter &painter, QPen &pen)
{
    setBackgroundRole(QPalette::Window);
    painter.setPen(pen);
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 3, 3);
    // Alpha 0 leaves the row clear when it is neither hovered nor pressed. While the button is
    // down only m_pressed is set, giving alpha 50; after the release both flags are set, giving
    // alpha 30.
    QColor back(50, 100, 225, 0);
    if (m_hover && m_pressed)
        back.setAlpha(30);
    else if (m_hover)
        back = QColor(200, 225, 255, 15);
    else if (m_pressed)
        back = QColor(100, 150, 225, 50);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
}

void RecoveryItem::mousePressEvent(QMouseEvent *event)
{
    m_hover = false;
    m_pressed = true;
    update();
    emit itemPressed(this);
    // The base handler ignores the event, so it travels on to the list beneath, which makes this
    // row current and selected. Without this call a click on the row would select nothing.
    QWidget::mousePressEvent(event);
}

void RecoveryItem::mouseReleaseEvent(QMouseEvent *event)
{
    // m_pressed stays set after the release; setSelectStatus(false) is what clears it.
    m_hover = true;
    update();
    emit itemReleased();
    QWidget::mouseReleaseEvent(event);
}

void RecoveryItem::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void RecoveryItem::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

QFileInfoList FileRecoveryDialog::autosaveCopies()
{
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty())
        return QFileInfoList();
    // Another running instance's copies are no leftovers: they are not offered.
    const CopyLocks *own = MainWindow::s_mainwindow ? &MainWindow::s_mainwindow->copyLocks() : nullptr;
    QFileInfoList copies;
    // QDir::Time sorts the newest first, and the dialog keeps this order in its rows. Copies
    // locked by this instance itself are still listed, since heldElsewhere does not count them
    // when it is given the window's locks.
    for (const QFileInfo &info : QDir(folder).entryInfoList({ QStringLiteral("*.tlpx") }, QDir::Files, QDir::Time)) {
        if (!CopyLocks::heldElsewhere(info.absoluteFilePath(), own))
            copies.append(info);
    }
    return copies;
}

quint32 FileRecoveryDialog::seenUpTo()
{
    quint32 mark = quint32(Clock::now().toSecsSinceEpoch());
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty())
        return mark;
    // A running instance's copy was not offered: it still counts as new once that instance has
    // ended, however long ago it was last written.
    const CopyLocks *own = MainWindow::s_mainwindow ? &MainWindow::s_mainwindow->copyLocks() : nullptr;
    for (const QFileInfo &info : QDir(folder).entryInfoList({ QStringLiteral("*.tlpx") }, QDir::Files)) {
        // The oldest held copy sets the mark. With the time now 1000 and held copies written at
        // 700 and 900, the mark is 700, and the dialog's "older than" test then lets both through
        // at a later start.
        if (CopyLocks::heldElsewhere(info.absoluteFilePath(), own))
            mark = qMin(mark, quint32(info.lastModified().toSecsSinceEpoch()));
    }
    return mark;
}

bool FileRecoveryDialog::removeCopy(const QString &path)
{
    // Asked again at the moment of deleting: the instance may have started since the list was made.
    const CopyLocks *own = m_mainWindow ? &m_mainWindow->copyLocks() : nullptr;
    if (CopyLocks::heldElsewhere(path, own))
        return false;
    // False therefore means either that another instance holds the copy or that the file could not
    // be removed.
    return QFile::remove(path);
}

FileRecoveryDialog::FileRecoveryDialog(QWidget *parent, bool afterCrash)
    : Dialog(parent)
    , m_mainWindow(qobject_cast<MainWindow *>(parent))
    , m_afterCrash(afterCrash)
{
    // Without a main window as parent nothing is built, and m_list and m_currentItem stay null;
    // the slots test for that.
    if (!m_mainWindow)
        return;
    const double s = UnitUtil::dpiScale96();
    setWindowTitle(tr("File recovery"));
    setFixedSize(int(350 * s), int(420 * s));

    auto *label = new QLabel;
    label->setIndent(6);
    label->setWordWrap(true);
    // The second text is shown as rich text because of its tags. Its run of spaces belongs to the
    // key by which translations are found, so tidying it would lose them.
    label->setText(afterCrash
            ? tr("Quillfern Tavloplan terminated abnormally. The following files have been recovered.")
            : tr("<p>Quillfern Tavloplan has automatically recovered the following files. Save the "
                 "ones you wish to keep.</p>                                <p>Available files:</p>"));

    m_list = new QListWidget;
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setItemDelegate(new NoFocusDelegate(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setStyleSheet(QStringLiteral("QListView{outline:0px; border: 1px solid rgb(222, 222, 222);} "
                                         "QListView::item:selected:active { background: #E0E0E0;}"
                                         "QListView::item:selected:!active {background: #E0E0E0;}"
                                         "QListView::item:hover { background: #EEEEEE;}")
        + StyleSheets::scrollBar());
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FileRecoveryDialog::accept);

    // Read before the stored time is moved on below. A copy written exactly at this second is
    // still offered; only earlier ones are skipped.
    const quint32 lastCrash = TLDocument::s_config.m_lastCrashTime;
    for (const QFileInfo &info : autosaveCopies()) {
        if (afterCrash && quint32(info.lastModified().toSecsSinceEpoch()) < lastCrash)
            continue;
        auto *item = new QListWidgetItem(m_list);
        item->setSizeHint(QSize(180, qRound(54 * s)));
        auto *row = new RecoveryItem(info.absoluteFilePath());
        // The row is made without a parent; the list takes ownership of it here and destroys it
        // along with its item.
        m_list->setItemWidget(item, row);
        // The signal carries no row, so the slot asks the list which one is current.
        connect(row, &RecoveryItem::itemReleased, this, &FileRecoveryDialog::itemReleasedRecovery);
    }
    if (m_list->count() > 0) {
        // Also selects the row, so that Open works at once without a click.
        m_list->setCurrentRow(0);
        m_currentItem = qobject_cast<RecoveryItem *>(m_list->itemWidget(m_list->item(0)));
    }
    connect(this, &Dialog::closeClicked, this, &QDialog::reject);
    // Done only after the list is filled: moving the time on first would not change this list, but
    // the copies have to be read before they are marked as seen. A dialog opened on demand leaves
    // the time alone.
    if (afterCrash)
        TLDocument::s_config.m_lastCrashTime = seenUpTo();

    auto button = [this, s](const QString &text, bool styled) {
        auto *b = new QPushButton(text);
        QFont font;
        font.setFamily(QStringLiteral("Microsoft YaHei UI"));
        b->setFont(font);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(int(80 * s), int(23 * s));
        b->setMaximumHeight(int(23 * s));
        if (styled)
            b->setStyleSheet(StyleSheets::dialogButton());
        return b;
    };
    QPushButton *all = button(tr("Select all"), false);
    QPushButton *none = button(tr("Select none"), false);
    // Hidden explicitly, so showing the dialog does not bring these two up; their row in the
    // layout then holds only the stretch.
    all->hide();
    none->hide();
    QPushButton *remove = button(tr("Delete"), true);
    QPushButton *removeAll = button(tr("Delete All"), true);
    QPushButton *open = button(tr("Open"), true);
    connect(all, &QPushButton::clicked, this, &FileRecoveryDialog::selectedAllBtnClick);
    connect(none, &QPushButton::clicked, this, &FileRecoveryDialog::selectNoneBtnClick);
    connect(remove, &QPushButton::clicked, this, &FileRecoveryDialog::deleteRecovery);
    connect(removeAll, &QPushButton::clicked, this, &FileRecoveryDialog::deleteAllRecovery);
    connect(open, &QPushButton::clicked, this, &FileRecoveryDialog::accept);

    auto *selectRow = new QHBoxLayout;
    selectRow->setContentsMargins(0, 0, 0, 0);
    selectRow->setSpacing(6);
    selectRow->addWidget(all);
    selectRow->addWidget(none);
    selectRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(6);
    buttonRow->addStretch();
    buttonRow->addWidget(open);
    buttonRow->addWidget(remove);
    buttonRow->addWidget(removeAll);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(15, 36, 15, 15);
    layout->setSpacing(6);
    layout->addWidget(label);
    layout->addSpacing(6);
    layout->addWidget(m_list);
    layout->addSpacing(10);
    layout->addLayout(selectRow);
    layout->addSpacing(12);
    layout->addLayout(buttonRow);
    // The label, list and buttons were made without parents; this call makes them children of the
    // dialog, which then destroys them.
    setLayout(layout);
}

void FileRecoveryDialog::accept()
{
    // The copies are opened while the rows still exist and before the dialog closes. Both the Open
    // button and a double click come through here.
    openRecoveryFile();
    Dialog::accept();
}

void FileRecoveryDialog::openRecoveryFile()
{
    // A null m_currentItem stops the opening altogether, even though the loop below picks the rows
    // by their selection.
    if (!m_list || !m_mainWindow || !m_currentItem)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (!item->isSelected())
            continue;
        if (auto *row = qobject_cast<RecoveryItem *>(m_list->itemWidget(item)))
            m_mainWindow->openRecoveryCopy(row->path());
    }
}

void FileRecoveryDialog::itemReleasedRecovery()
{
    // The press has already moved the list's current item by the time the release is signalled, so
    // this finds the row just clicked.
    if (m_list)
        m_currentItem = qobject_cast<RecoveryItem *>(m_list->itemWidget(m_list->currentItem()));
}

void FileRecoveryDialog::selectedAllBtnClick()
{
    for (int i = 0; m_list && i < m_list->count(); ++i)
        m_list->item(i)->setSelected(true);
}

void FileRecoveryDialog::selectNoneBtnClick()
{
    for (int i = 0; m_list && i < m_list->count(); ++i)
        m_list->item(i)->setSelected(false);
}

void FileRecoveryDialog::deleteRecovery()
{
    if (!m_currentItem || !m_list)
        return;
    // Answer 0 is the first button, Yes; any other result leaves the copy alone.
    if (MsgBox::question(
            this, tr("Delete Recovery Files"), tr("Are you sure you want to delete the file?"), tr("Yes"), tr("No"))
        != 0)
        return;
    removeCopy(m_currentItem->path());
    const int row = m_list->currentRow();
    // takeItem hands the item over to the caller, so it has to be deleted here. Its row widget
    // goes with it, which is why m_currentItem is cleared before a new row is looked up.
    delete m_list->takeItem(row);
    m_currentItem = nullptr;
    // Moves to the row above: after row 2 goes, row 1 is current. After row 0 goes, the row that
    // moved up into its place is taken, and with an empty list m_currentItem stays null.
    const int next = row > 0 ? row - 1 : 0;
    if (next < m_list->count()) {
        m_list->setCurrentRow(next);
        m_currentItem = qobject_cast<RecoveryItem *>(m_list->itemWidget(m_list->item(next)));
    }
}

void FileRecoveryDialog::deleteAllRecovery()
{
    // The folder is read afresh, so what gets deleted follows from the copies there now and not
    // from the rows on show.
    const QFileInfoList copies = autosaveCopies();
    if (copies.isEmpty())
        return;
    if (MsgBox::question(this, tr("Delete Recovery Files"), tr("Are you sure you want to delete all the files?"),
            tr("Yes"), tr("No"))
        != 0)
        return;
    // The question may stay open for a while, so each copy's lock is tested again as its turn
    // comes.
    for (const QFileInfo &info : copies)
        removeCopy(info.absoluteFilePath());
    if (m_list)
        m_list->clear();
    // clear() destroyed the row widgets, so the old pointer must not be kept.
    m_currentItem = nullptr;
}
