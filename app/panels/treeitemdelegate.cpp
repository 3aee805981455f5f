#include "panels/treeitemdelegate.h"

#include "panels/panelhost.h"
#include "widgets/doublespinbox.h"
#include "widgets/uiscale.h"

#include "document/tldocument.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

TLTaskInfo *activeTask(PanelHost *host)
{
    TLDocument *doc = host ? host->currentDocument() : nullptr;
    return doc && doc->m_taskCollection ? doc->m_taskCollection->activeTask : nullptr;
}

} // namespace

TreeItemDelegate::TreeItemDelegate(PanelHost *host, QWidget *parent)
    : NoFocusDelegate(parent)
    , m_host(host)
    , m_treeWidget(host ? qobject_cast<QTreeWidget *>(parent) : nullptr)
{
}

QWidget *TreeItemDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() < 0)
        return QStyledItemDelegate::createEditor(parent, option, index);
    if (index.column() == 0)
        return new QLineEdit(parent);
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    TLTaskInfo *task = activeTask(m_host);
    if (!m_treeWidget || !doc || !doc->m_resourceInfo || !task)
        return nullptr;
    auto *editor = new DoubleSpinBox(parent);
    // The view hands the focus to the editor it opened: its field must take it, or the keys
    // typed into the cell reach no field and the value stays as it was.
    editor->setFocusProxy(editor->lineEdit());
    editor->lineEdit()->installEventFilter(const_cast<TreeItemDelegate *>(this));
    editor->setFixedHeight(UiScale::px(18));
    editor->setDecimals(1);
    if (index.column() == 2) {
        editor->setSingleStep(1);
        editor->setSuffix(TLDocument::getNameByMinorUnit(task->DurationUnits, false));
    } else if (QTreeWidgetItem *current = m_treeWidget->currentItem()) {
        if (const ResourceInfo *sheet = doc->m_resourceInfo->getResourceInfoByName(current->text(0))) {
            editor->setSuffix(sheet->Type == 0 ? QStringLiteral("%") : QString());
            editor->setSingleStep(sheet->Type == 0 ? 25 : 0.5);
        }
    }
    return editor;
}

void TreeItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == 0) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(text);
        return;
    }
    TLTaskInfo *task = activeTask(m_host);
    auto *number = qobject_cast<DoubleSpinBox *>(editor);
    if (!task || !number)
        return;
    const QString unit = TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    if (index.column() == 2 && !unit.isEmpty() && text.endsWith(unit))
        text.chop(unit.size());
    else if (index.column() == 1 && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    number->setText(text.trimmed());
}

void TreeItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (index.column() == 0) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            model->setData(index, line->text(), Qt::EditRole);
        return;
    }
    auto *number = qobject_cast<DoubleSpinBox *>(editor);
    if (m_treeWidget && m_treeWidget->currentItem() && number)
        model->setData(index, number->value(), Qt::EditRole);
}

void TreeItemDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
    if (auto *number = qobject_cast<DoubleSpinBox *>(editor)) {
        number->setFocus();
        number->selectAll();
    }
}

bool TreeItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The number editor's field holds the focus for it: the field losing the focus to a
    // widget outside the editor ends the edit, committing it, as the editor's own loss would.
    // Its other events reach the editor as they always did, passed on by the field.
    auto *number = qobject_cast<DoubleSpinBox *>(watched->parent());
    if (number && watched == number->lineEdit())
        return event->type() == QEvent::FocusOut && NoFocusDelegate::eventFilter(number, event);
    return NoFocusDelegate::eventFilter(watched, event);
}
