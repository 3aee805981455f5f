// The link page's cell editors and the link and lag commits they make.
#include "panels/linkpage.h"
#include "panels/panelhost.h"
#include "widgets/tableview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

const char *const s_committed = "tlCommitted";
// What a lag editor showed when it was made.
const char *const s_shownText = "tlShownText";

// The predecessor list on the predecessors tab, the successor list on the other.
const QList<unsigned int> &linksOf(const TLTaskInfo *task, bool predecessors)
{
    return predecessors ? task->Predecessors : task->Depends;
}

} // namespace

ItemDelegate::ItemDelegate(PanelHost *host, QWidget *parent)
    : NoFocusDelegate(parent)
    , m_host(host)
    , m_linkPage(host ? qobject_cast<LinkPage *>(parent) : nullptr)
{
    if (!m_host || !m_linkPage)
        return;
    m_errorBox = new QMessageBox(m_linkPage);
    m_errorBox->setIcon(QMessageBox::Warning);
    m_errorBox->setWindowTitle(tr("Link"));
    m_errorBox->setText(tr("Link error!"));
    m_errorBox->setWindowFlags(m_errorBox->windowFlags() | Qt::Window);
    m_errorBox->hide();
}

QWidget *ItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    TLTaskInfo *active = doc && doc->m_taskCollection ? doc->m_taskCollection->activeTask : nullptr;
    if (!m_linkPage || !active || !m_linkPage->tabWidget())
        return nullptr;
    const bool predecessors = m_linkPage->tabWidget()->currentIndex() == 0;
    const QList<unsigned int> &links = linksOf(active, predecessors);
    const unsigned int id = index.row() < links.size() ? links.at(index.row()) : 0;
    auto *self = const_cast<ItemDelegate *>(this);
    switch (index.column()) {
    case 0: {
        auto *edit = new QLineEdit(parent);
        edit->setFont(QFont());
        m_linkPage->m_idEditTag = id ? unsigned(qMax(0, doc->getTagByTaskID(id))) : 0;
        connect(edit, &QLineEdit::returnPressed, self, &ItemDelegate::editingIDFinished);
        connect(edit, &QLineEdit::editingFinished, self, &ItemDelegate::editingIDFinished);
        return edit;
    }
    case 1: {
        auto *box = new QComboBox(parent);
        box->setFont(QFont());
        box->setView(new TableView(false));
        for (int i = 0; i < doc->taskCount(); ++i) {
            const TLTaskInfo *task = doc->getTaskInfoAt(i);
            box->addItem(QStringLiteral("%1 %2").arg(doc->getTagByTaskID(task->ID)).arg(task->Name));
        }
        m_linkPage->m_nameEditPos = id ? doc->getPosByID(id) : -1;
        {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(m_linkPage->m_nameEditPos);
        }
        connect(box, QOverload<int>::of(&QComboBox::activated), self, &ItemDelegate::onActived);
        return box;
    }
    case 2: {
        auto *spin = new QDoubleSpinBox(parent);
        spin->setFont(QFont());
        spin->setRange(0, 999999);
        // A lag counts in the chart's lower-row unit: the editor names it, as the cell does,
        // so that a 2 typed at the week scale reads as the two weeks it is.
        const int unit = doc->getMinorUnit();
        spin->setDecimals(unit == TLTaskInfo::Minute ? 0 : 1);
        spin->setSuffix(QLatin1Char(' ') + TLDocument::getNameByMinorUnit(unsigned(unit), false));
        m_linkPage->m_lagTask = id ? doc->getTaskInfoByID(id) : nullptr;
        {
            const QSignalBlocker quiet(spin);
            spin->setValue(m_linkPage->getDurationValue(active, m_linkPage->m_lagTask, predecessors));
        }
        spin->setProperty(s_shownText, spin->text());
        connect(spin, &QDoubleSpinBox::editingFinished, self, &ItemDelegate::durationEditFinished);
        return spin;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void ItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() == 0) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]*")), edit));
            edit->setText(index.data(Qt::DisplayRole).toString());
        }
        return;
    }
    if (index.column() == 1 || index.column() == 2)
        return; // their values were set when they were made
    QStyledItemDelegate::setEditorData(editor, index);
}

void ItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (editor->property(s_committed).toBool())
        return; // the table was rebuilt by the commit
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
        model->setData(index, spin->value(), Qt::EditRole);
}

bool ItemDelegate::alreadyCommitted()
{
    QObject *editor = sender();
    if (!editor)
        return false;
    if (editor->property(s_committed).toBool())
        return true;
    editor->setProperty(s_committed, true);
    return false;
}

void ItemDelegate::showLinkError()
{
    if (!m_errorBox)
        return;
    QWidget *window = m_linkPage->window();
    const QPoint at
        = window->mapToGlobal(QPoint(window->width() - m_linkPage->width() / 2 - m_errorBox->width() / 2 - 30, 348));
    m_errorBox->move(at);
    // Not modal: the page goes on while the box stays until the user closes it.
    m_errorBox->setVisible(true);
}

void ItemDelegate::onActived(int index)
{
    if (!m_host || !m_linkPage)
        return;
    if (index < 0 || index == m_linkPage->m_nameEditPos) {
        m_linkPage->updateLinkPage();
        return;
    }
    if (alreadyCommitted())
        return;
    TLDocument *doc = m_host->currentDocument();
    if (!doc || !doc->m_taskCollection || !doc->m_taskCollection->activeTask || !doc->getTaskInfoAt(index))
        return;
    makeLink(doc->getTaskInfoAt(index), doc->getTaskInfoAt(m_linkPage->m_nameEditPos), false, false);
}

void ItemDelegate::editingIDFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!m_host || !m_linkPage || !edit)
        return;
    const unsigned int tag = edit->text().toUInt();
    if (tag != 0 && tag == m_linkPage->m_idEditTag)
        return;
    if (alreadyCommitted())
        return;
    TLDocument *doc = m_host->currentDocument();
    if (!doc || !doc->m_taskCollection || !doc->m_taskCollection->activeTask)
        return;
    TLTaskInfo *chosen = tag ? doc->getTaskByTag(tag) : nullptr;
    TLTaskInfo *replaced = m_linkPage->m_idEditTag ? doc->getTaskByTag(m_linkPage->m_idEditTag) : nullptr;
    makeLink(chosen, replaced, true, edit->text().isEmpty());
}

void ItemDelegate::makeLink(TLTaskInfo *chosen, TLTaskInfo *replaced, bool fromIdEditor, bool idTextEmpty)
{
    TLDocument *doc = m_host->currentDocument();
    TLTaskCollection *c = doc->m_taskCollection;
    TLTaskInfo *active = c->activeTask;
    const bool successors = m_linkPage->tabWidget()->currentIndex() == 1;
    // A cleared ID only removes a link: named as every other route names an unlink.
    const bool unlinkOnly = fromIdEditor && !chosen && replaced;
    TLUndoStep step(doc, unlinkOnly ? UndoName::UnLink : UndoName::Link);
    step.saveAllTasks();
    TLTaskInfo *pred = successors ? active : chosen;
    TLTaskInfo *succ = successors ? chosen : active;
    auto unlinkReplaced = [&] {
        return successors ? TLTaskEdits::applyUnlink(doc, active, replaced)
                          : TLTaskEdits::applyUnlink(doc, replaced, active);
    };
    unsigned int changes = TLChange::None;
    bool accepted = false;
    if (chosen && (changes = TLTaskEdits::applyLink(doc, pred, succ))) {
        if (replaced)
            changes |= unlinkReplaced();
        accepted = true;
    } else if (unlinkOnly) {
        changes = unlinkReplaced(); // a cleared ID, or one no visible task has, removes the row's link
        accepted = true;
    } else if (fromIdEditor && idTextEmpty) {
        accepted = true;
    }
    if (!accepted) {
        showLinkError();
        m_linkPage->updateLinkPage();
        return;
    }
    if (changes)
        step.commit(changes);
    m_linkPage->updateLinkPage();
}

void ItemDelegate::durationEditFinished()
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(sender());
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!spin || !m_linkPage || !doc || !doc->m_taskCollection || !doc->m_taskCollection->activeTask
        || !m_linkPage->m_lagTask || !m_linkPage->tabWidget())
        return;
    // The lag as shown is rounded to a tenth: left as shown, it is no edit, and committing it
    // would move the successor by the rounding.
    const bool unchanged = spin->text() == spin->property(s_shownText).toString();
    if (alreadyCommitted() || unchanged)
        return;
    TLTaskCollection *c = doc->m_taskCollection;
    TLTaskInfo *active = c->activeTask;
    const bool successors = m_linkPage->tabWidget()->currentIndex() == 1;
    TLTaskInfo *pred = successors ? active : m_linkPage->m_lagTask;
    TLTaskInfo *succ = successors ? m_linkPage->m_lagTask : active;
    const double value = spin->value();
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    // The lag is working time after the predecessor's finish; the successor moves to that exact
    // moment, not to the whole pixel of the chart nearest to it.
    const unsigned int t = TLTaskInfo::backwardsDateTime(doc, pred->Finish, value, unsigned(doc->getMinorUnit()));
    // The chart widens to the moved successor: it may not have filled the view before.
    if (const unsigned int changes = TLTaskEdits::applyStart(doc, succ, t))
        step.commit(changes | TLChange::Axis);
    m_linkPage->updateLinkPage();
}
