// Find and replace over the grid, and the column management dialog.
#include "shell/mainwindow.h"

#include "ribbon/columncustomizedialog.h"
#include "ribbon/findreplacedialog.h"
#include "ribbon/gridsearch.h"

#include "chart/ganttgraphicsview.h"
#include "format/spellcheckwidget.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"

#include <QLineEdit>
#include <QSplitter>

void MainWindow::createFindReplaceDialog()
{
    if (m_findReplaceDialog)
        return;
    m_findReplaceDialog = new FindReplaceDialog(this);
    m_findReplaceDialog->hide();
    connect(m_findReplaceDialog, &FindReplaceDialog::findPreviousText, this, &MainWindow::findThePreviousText);
    connect(m_findReplaceDialog, &FindReplaceDialog::findNextText, this, &MainWindow::findTheNextText);
    connect(m_findReplaceDialog, &FindReplaceDialog::replaceText, this, &MainWindow::replaceTheText);
    connect(m_findReplaceDialog, &FindReplaceDialog::replaceAllText, this, &MainWindow::replaceTheAllText);
    connect(m_findReplaceDialog, &Dialog::closeClicked, this, &MainWindow::findReplaceClosed);
}

// A document that never named its custom column goes by the translated default.
void MainWindow::registerCustomColumnTitle()
{
    const bool named = m_currentDoc && !m_currentDoc->m_customizeTitle.isEmpty();
    RowColumnData::s_columnNames.insert(25, named ? m_currentDoc->m_customizeTitle : tr("Customize"));
}

void MainWindow::showFindReplaceDialog()
{
    if (!m_findReplaceDialog)
        return;
    if (m_findReplaceDialog->isHidden()) {
        m_findReplaceDialog->show();
        m_findReplaceDialog->raise();
        m_findReplaceDialog->updateColumnsBox();
        updateHoverWidgetPos();
    }
    // What is typed next is the text to find, over the last one: it must never reach the grid,
    // where it would rename the selected task. Asked again, the pane takes the keyboard back.
    if (QLineEdit *edit = m_findReplaceDialog->findEdit()) {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
    }
}

// Both floating panes sit at the top right of the views, the spelling pane under the find pane.
void MainWindow::updateHoverWidgetPos()
{
    QWidget *central = centralWidget();
    QWidget *find = m_findReplaceDialog;
    QWidget *spell = m_spellCheckWidget;
    const bool findShown = find && find->isVisible();
    const bool spellShown = spell && spell->isVisible();
    // A low splitter leaves the panes where they are.
    if (!central || !m_ganttSplitter || (!findShown && !spellShown) || m_ganttSplitter->height() < 417)
        return;
    const QRect area = central->geometry();
    const int top = area.y() + 24;
    if (findShown)
        find->move(area.x() + area.width() - find->width() + 2, top);
    if (spellShown)
        spell->move(area.x() + area.width() - spell->width() - 1, findShown ? top + find->height() - 1 : top);
}

void MainWindow::findReplaceClosed()
{
    if (!m_findReplaceDialog)
        return;
    m_findReplaceDialog->hide();
    if (m_ganttView)
        updateHoverWidgetPos();
}

void MainWindow::findThePreviousText(const QString &search)
{
    GridSearch(this, m_findReplaceDialog).findThePreviousText(search);
}

void MainWindow::findTheNextText(const QString &search)
{
    GridSearch(this, m_findReplaceDialog).findTheNextText(search);
}

void MainWindow::replaceTheText(const QString &search, const QString &replacement)
{
    GridSearch(this, m_findReplaceDialog).replaceTheText(search, replacement);
}

void MainWindow::replaceTheAllText(const QString &search, const QString &replacement)
{
    GridSearch(this, m_findReplaceDialog).replaceTheAllText(search, replacement);
}

void MainWindow::showColumns()
{
    const bool resourceTable = !isGanttShown() && m_viewKind == 1;
    ColumnCustomizeDialog dialog(resourceTable ? ManageResourceColumns : ManageGridColumns, this);
    DialogSeam::exec(&dialog);
}
