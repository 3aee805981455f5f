// The hyperlink dialog's edits of the working copy, and OK.
#include "dialogs/hyperlinkpage.h"

#include "dialogs/projectdialoghost.h"
#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"
#include "widgets/tablewidget.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "model/rowcolumndata.h"
#include "model/tlconfig.h"
#include "model/tlrecentfilemanager.h"
#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// Used both to look up the column's name and to reveal it in the grid, so the two uses must keep
// the same key.
const int HyperlinksColumnKey = 8;

bool namesLinkedProject(const QString &address)
{
    return address.endsWith(QLatin1String(".kvnx")) || address.endsWith(QLatin1String(".tlpx"))
        || address.endsWith(QLatin1String(".tlx"));
}

} // namespace

// The remembered addresses belong to the link that was selected before, so they are cleared to
// keep them out of the next one. The index is set before the refresh because currentLink depends
// on it; no current item gives -1.
void HyperLinkPage::hyperListChanged(QTableWidgetItem *current, QTableWidgetItem * /*previous*/)
{
    m_taskSubAddress.clear();
    m_fileAddress.clear();
    m_webAddress.clear();
    m_folderAddress.clear();
    m_taskBox->clear();
    m_currentIndex = current ? m_linkTable->row(current) : -1;
    updateCurrentHyperlink();
}

void HyperLinkPage::currentTypeHyperLink(QTableWidgetItem *current, QTableWidgetItem * /*previous*/)
{
    // A null item arrives when the kind table is emptied, and it must not change the link.
    if (current && current->tableWidget() && current->row() >= 0)
        typeChanged(current->row());
}

// Switching the kind swaps the link's target for the one remembered for the new kind. A file link
// "/a/b.pdf" switched to internet takes m_webAddress, and switching back restores "/a/b.pdf" from
// m_fileAddress.
void HyperLinkPage::typeChanged(int row)
{
    TLHyperlink *link = currentLink();
    if (!link)
        return;
    link->Type = row + 1;
    switch (row) {
    case 0:
        link->Address.clear();
        link->SubAddress = m_taskSubAddress;
        break;
    case 1:
        // This tests the address the link had before the switch, so it must come before Address is
        // replaced. The task chosen in a linked project is kept only if that address named one.
        if (!namesLinkedProject(link->Address)) {
            link->SubAddress.clear();
            link->ExtraInfo.clear();
        }
        link->Address = m_fileAddress;
        break;
    case 2:
        link->SubAddress.clear();
        link->ExtraInfo.clear();
        link->Address = m_webAddress;
        break;
    case 3:
        link->SubAddress.clear();
        link->ExtraInfo.clear();
        link->Address = m_folderAddress;
        break;
    default:
        break;
    }
    updateUI();
}

void HyperLinkPage::addressChanged(const QString &text)
{
    TLHyperlink *link = currentLink();
    if (!link)
        return;
    link->Address = text.trimmed();
    // Raised only around this refresh, so that fillLinkedProjectTasks does not load a half-typed
    // path.
    m_isTyping = true;
    updateUI();
    m_isTyping = false;
    if (link->Type == TLHyperlink::File)
        m_fileAddress = link->Address;
    else if (link->Type == TLHyperlink::Internet)
        m_webAddress = link->Address;
    else if (link->Type == TLHyperlink::Folder)
        m_folderAddress = link->Address;
}

// Runs updateUI without m_isTyping, which is when a linked project is read. The m_isUpdating test
// keeps focus changes made during updateCurrentHyperlink from starting a second refresh inside the
// first.
void HyperLinkPage::addressEditingFinished()
{
    TLHyperlink *link = currentLink();
    if (link && link->Type == TLHyperlink::File && !m_isUpdating)
        updateUI();
}

void HyperLinkPage::browsePath()
{
    TLHyperlink *link = currentLink();
    if (!link || (link->Type != TLHyperlink::File && link->Type != TLHyperlink::Folder))
        return;
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    QString path;
    if (link->Type == TLHyperlink::Folder) {
        path = DialogSeam::getExistingDirectory(this, tr("Open Directory"), recent.m_recentFileFolder);
    } else {
        const QString start = recent.m_recentFileFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : recent.m_recentFileFolder;
        path
            = DialogSeam::getOpenFileName(this, tr("Hyperlink File"), start, tr("All Files") + QStringLiteral("(*.*)"));
    }
    // An empty path means the user cancelled, and the link keeps its address.
    if (path.isEmpty())
        return;
    recent.setRecentFileFolder(path);
    if (link->Type == TLHyperlink::Folder)
        m_folderAddress = path;
    else
        m_fileAddress = path;
    // Set directly because setText sends no textChanged when the field already shows the same
    // text; otherwise addressChanged runs and refreshes the dialog.
    link->Address = path;
    m_addressEdit->setText(path);
}

void HyperLinkPage::shapeChanged(int index)
{
    TLHyperlink *link = currentLink();
    if (!m_host || !m_host->currentDocument() || !link)
        return;
    // Item 0 stands for no task and leaves SubAddress empty, which isHyperLinkEmpty later reports
    // for a link to this project. Other items store the whole "Name (tag)" text.
    link->SubAddress.clear();
    if (index != 0)
        link->SubAddress = m_taskBox->currentText();
    m_taskSubAddress = link->SubAddress;
}

void HyperLinkPage::savePathChanged()
{
    TLHyperlink *link = currentLink();
    if (!link || !m_host || link->Address.isEmpty())
        return;
    if (m_absoluteButton->isChecked()) {
        // This comes before updateUI, which clears RelatAddress in this mode and copies Address
        // into the field.
        link->Address = link->addressReal(m_host->currentDocument(), true);
        const QSignalBlocker blocker(m_addressEdit);
        m_addressEdit->setText(link->Address);
    }
    updateUI();
}

void HyperLinkPage::descriptionChanged(QString text)
{
    // A text that a link already has is not stored. If "Hyperlink1" exists, typing "Hyperlink12"
    // for another link skips the step "Hyperlink1", and its row shows "Hyperlink" until the 2 is
    // typed.
    for (const TLHyperlink *link : m_hyperlinkSheet.hyperlinks()) {
        if (link->Description == text)
            return;
    }
    TLHyperlink *link = currentLink();
    if (!link)
        return;
    link->Description = text;
    if (QTableWidgetItem *item = m_linkTable->currentItem())
        item->setText(text);
}

void HyperLinkPage::newHyperLink()
{
    if (!m_typeTable)
        return;
    TLHyperlink *link = m_hyperlinkSheet.autoAddHyperlink();
    // The new link takes the kind selected in the kind table; with no row selected it keeps the
    // Type that autoAddHyperlink gave it.
    const int kindRow = m_typeTable->currentRow();
    if (kindRow >= 0 && kindRow <= 3)
        link->Type = kindRow + 1;
    link->Description = tr("Hyperlink") + QString::number(link->ID);
    {
        // hyperListChanged is held back while the row is added, so the index is set by hand below.
        // Taking the last row relies on autoAddHyperlink adding at the end of the sheet.
        const QSignalBlocker blocker(m_linkTable);
        const int row = m_linkTable->rowCount();
        m_linkTable->insertRow(row);
        m_linkTable->setItem(row, 0, new QTableWidgetItem(link->Description));
        m_linkTable->setCurrentCell(row, 0);
    }
    m_currentIndex = m_linkTable->rowCount() - 1;
    m_relativeButton->setChecked(true);
    updateCurrentHyperlink();
}

void HyperLinkPage::deleteHyperLink()
{
    const int row = m_linkTable->currentRow();
    if (row >= 0 && row < m_linkTable->rowCount()) {
        m_hyperlinkSheet.deleteHyperlink(row);
        m_linkTable->removeRow(row); // moves the current row, which shows the link there
    } else if (m_linkTable->rowCount() > 0) {
        // With no current row the last link is the one deleted.
        const int last = m_linkTable->rowCount() - 1;
        m_hyperlinkSheet.deleteHyperlink(last);
        m_linkTable->removeRow(last);
        if (last > 0)
            m_linkTable->setCurrentCell(last - 1, 0);
    }
    if (m_linkTable->rowCount() == 0)
        m_currentIndex = -1;
    updateCurrentHyperlink();
}

// Stops at the first link without a target, tells the user and selects its row. A link to this
// project needs a SubAddress, the other kinds an Address. An empty sheet passes, so deleting all
// links can be confirmed with OK.
bool HyperLinkPage::isHyperLinkEmpty()
{
    for (int i = 0; i < m_hyperlinkSheet.count(); ++i) {
        const TLHyperlink *link = m_hyperlinkSheet.at(i);
        const bool thisProject = link->Type == TLHyperlink::ThisProject;
        if (thisProject ? !link->SubAddress.isEmpty() : !link->Address.isEmpty())
            continue;
        const QString text = thisProject ? tr("The %1 no task") : tr("The %1 address is empty");
        MsgBox::information(this, tr("Hyperlink"), text.arg(link->Description), tr("OK"));
        m_linkTable->setCurrentCell(i, 0);
        return true;
    }
    return false;
}

// Compares the links in order, so the same links in another order count as a change. A field added
// to TLHyperlink must be compared here too, or an edit of that field alone would not be saved on
// OK.
bool HyperLinkPage::isSameHyperLink() const
{
    if (!m_taskInfo)
        return false;
    const TLHyperlinkSheet &task = m_taskInfo->Hyperlinks;
    if (task.count() != m_hyperlinkSheet.count())
        return false;
    for (int i = 0; i < task.count(); ++i) {
        const TLHyperlink *a = task.at(i);
        const TLHyperlink *b = m_hyperlinkSheet.at(i);
        if (!a || !b) {
            if (a != b)
                return false;
            continue;
        }
        if (a->ID != b->ID || a->Type != b->Type || a->Default != b->Default || a->Name != b->Name
            || a->Description != b->Description || a->Address != b->Address || a->SubAddress != b->SubAddress
            || a->RelatAddress != b->RelatAddress || a->ExtraInfo != b->ExtraInfo)
            return false;
    }
    return true;
}

void HyperLinkPage::addActionAsNeed()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !m_taskInfo)
        return;
    // The links are shown in the grid's hyperlink column, so a hidden one is shown; it
    // belongs to the same step, so that undo gives back the document as it was.
    RowColumnData::ColumnData *column
        = doc->m_rowColumn->getColumnDataByName(RowColumnData::s_columnNames.value(HyperlinksColumnKey));
    const bool showColumn = column && column->IsHide;
    TLUndoStep step(doc, UndoName::EditHyperlink, UndoKind::Hyperlinks | (showColumn ? UndoKind::Columns : 0u));
    // The old links and columns must be saved before the lines below change them, because undo
    // restores what the step holds.
    step.saveHyperlinks(m_taskInfo);
    if (showColumn)
        step.saveColumns();
    m_taskInfo->Hyperlinks.assign(m_hyperlinkSheet);
    if (column)
        column->IsHide = false;
    step.commit(TLChange::Text | (showColumn ? TLChange::Columns : TLChange::None));
    if (column)
        m_host->revealGridColumn(HyperlinksColumnKey);
}

void HyperLinkPage::accepted()
{
    // A link without a target keeps the dialog open and nothing is written.
    if (isHyperLinkEmpty())
        return;
    accept();
    // An unchanged list adds no undo step.
    if (m_taskInfo && !m_isUpdating && !isSameHyperLink())
        addActionAsNeed();
}

// The document is left alone; the edited copy is replaced when updateHyperPage next loads a task.
void HyperLinkPage::rejected() { reject(); }
