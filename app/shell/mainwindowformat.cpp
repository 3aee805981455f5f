#include "shell/mainwindow.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

void MainWindow::setTextFormat(const QFont &font, unsigned int selector)
{
    TLDocument *doc = m_currentDoc;
    if (!doc || !doc->m_rowColumn || !doc->m_taskCollection || !m_treeView)
        return;
    m_treeView->setPreviewFont(QFont(), 0);
    // Its shortcut may come while a cell is typed in: the cell's value goes in first.
    if (!finishGridEdit())
        return;
    const QList<int> rows = m_treeView->selectedRows();

    TLUndoStep step(doc, UndoName::Modify);
    bool changed = false;
    for (int row : rows) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task)
            continue;
        QFont wanted = task->Font;
        double height = 0.0;
        switch (selector) {
        case 16: {
            const double p = font.pointSizeF();
            wanted.setPointSizeF(p);
            height = qMax((p - 9) * 0.6 + 21 + p, 30.0);
            break;
        }
        case 32:
            wanted.setFamily(font.family());
            break;
        case 64:
            wanted.setWeight(font.weight() > 57 ? 75 : 50);
            break;
        case 128:
            wanted.setStyle(font.style() != QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
            break;
        case 256:
            wanted.setUnderline(font.underline());
            break;
        case 512:
            wanted.setStrikeOut(font.strikeOut());
            break;
        default:
            break;
        }
        // A row that already has the format is no change: it is neither saved into the step
        // nor counted, so picking what the rows show records nothing and keeps Redo (and a
        // row keeps the height it has).
        if (wanted == task->Font)
            continue;
        step.saveTask(task);
        changed = true;
        task->Font = wanted;
        if (selector == 16)
            doc->m_rowColumn->replaceRowHeightByRow(row, height);
    }
    // Nothing touched: the step is abandoned and no step reaches the undo list, and the
    // views only drop the font they previewed.
    if (changed)
        step.commit(TLChange::Look);
    else
        updateViewPort(true);

    const int n = m_treeView->rowCount();
    if (n >= 1 && rows.contains(n - 1)) {
        const double bottom = m_treeView->rowTop(n - 1) + doc->m_rowColumn->getRowHeightByRow(n - 1);
        QScrollBar *bar = m_treeView->verticalScrollBar();
        if (bottom >= bar->value() + m_treeView->height())
            bar->setValue(int(bottom + 10 + m_treeView->horizontalScrollBar()->height() - m_treeView->height()));
    }
}

void MainWindow::textSize(const QString &size)
{
    bool ok = false;
    const double points = size.toDouble(&ok);
    if (!ok || points <= 0)
        return;
    QFont font;
    font.setPointSizeF(points);
    setTextFormat(font, 16);
}

void MainWindow::fontSizeUpOrDown(bool up)
{
    const double size = m_fontSizeBox->currentText().toDouble() + (up ? 1 : -1);
    if (size < 0)
        return;
    m_fontSizeBox->setEditText(QString::number(size, 'g'));
}

void MainWindow::getOutlineLevelTaskIDList(int level, QList<unsigned int> &ids)
{
    if (level < 0 || !m_currentDoc || !m_currentDoc->m_taskCollection)
        return;
    for (TLTaskInfo *task : m_currentDoc->taskList()) {
        if (task->isParent() && task->Level == level + 1)
            ids.append(task->ID);
    }
}

// The document announces what the step it undid or redid changed, and the views follow as
// they followed the edit.
void MainWindow::undoSlot()
{
    if (!m_currentDoc)
        return;
    const QScopedValueRollback<bool> stepping(m_historyStepping, true);
    m_currentDoc->m_actionManager.undo();
}

void MainWindow::redoSlot()
{
    if (!m_currentDoc)
        return;
    const QScopedValueRollback<bool> stepping(m_historyStepping, true);
    m_currentDoc->m_actionManager.redo();
}

void MainWindow::AddProjectName_checked(bool on)
{
    AddProjectName_flag = on;
    TLDocument::s_config.m_exportFilename = on;
}

// The two delay switches exclude each other; the Options page unchecks the other box
// itself, which emits no click, so the slots never call each other.
void MainWindow::ChangeDelaytime(bool on)
{
    TLDocument::s_config.m_isChangDelaytime = on;
    TLDocument::s_config.m_isKeepTimeFromtask = false;
    if (m_keepDelayBox)
        m_keepDelayBox->setChecked(false);
}

void MainWindow::keepTheDelayTime(bool on)
{
    TLDocument::s_config.m_isKeepTimeFromtask = on;
    TLDocument::s_config.m_isChangDelaytime = false;
    if (m_changeDelayBox)
        m_changeDelayBox->setChecked(false);
}
