#include "shell/shellstandins.h"

#include "shell/mainwindow.h"

#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"

#include "tldocument.h"
#include "tltaskinfo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace StandIn {

SidePage::SidePage(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget{background: #ffffff;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *heading = new QLabel(title);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    m_form = new QFormLayout;
    m_form->setLabelAlignment(Qt::AlignLeft);
    layout->addLayout(m_form);
    layout->addStretch();
}

QLabel *SidePage::addLine(const QString &caption)
{
    auto *value = new QLabel;
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(caption, value);
    return value;
}

TLDocument *SidePage::document()
{
    return MainWindow::s_mainwindow ? MainWindow::s_mainwindow->currentDocument() : nullptr;
}

namespace {
    TLTaskInfo *currentTask(TLDocument *doc)
    {
        MainWindow *window = MainWindow::s_mainwindow;
        if (!doc || !window || !window->treeView())
            return nullptr;
        return doc->getTaskInfoByRow(window->treeView()->currentRow());
    }
} // namespace

TaskPage::TaskPage(QWidget *parent)
    : SidePage(tr("Task"), parent)
{
    m_name = addLine(tr("Task Name"));
    m_start = addLine(tr("Start"));
    m_finish = addLine(tr("Finish"));
    m_duration = addLine(tr("Duration"));
    m_progress = addLine(tr("Progress"));
    m_milestone = new QCheckBox(tr("Milestone"));
    m_milestone->setEnabled(false);
    m_form->addRow(m_milestone);
    updateTaskInfoPage();
}

void TaskPage::updateTaskInfoPage()
{
    TLDocument *doc = document();
    TLTaskInfo *task = currentTask(doc);
    setEnabled(task);
    if (!task) {
        for (QLabel *label : { m_name, m_start, m_finish, m_duration, m_progress })
            label->clear();
        m_milestone->setChecked(false);
        return;
    }
    m_name->setText(task->Name);
    m_start->setText(GridCellText::dateText(doc, task->Start, true, false));
    m_finish->setText(GridCellText::dateText(doc, task->Finish, false, false));
    m_duration->setText(GridCellText::durationText(doc, task));
    m_progress->setText(GridCellText::progressText(task));
    m_milestone->setChecked(task->Milestone);
}

ProjectPage::ProjectPage(QWidget *parent)
    : SidePage(tr("Project"), parent)
{
    m_name = addLine(tr("Name"));
    m_tasks = addLine(tr("Tasks"));
    updateProjectPage();
}

void ProjectPage::updateProjectPage()
{
    TLDocument *doc = document();
    if (!doc) {
        clearProjectPage();
        return;
    }
    m_name->setText(doc->m_projectName.isEmpty() ? doc->m_fileName : doc->m_projectName);
    m_tasks->setText(QString::number(doc->taskList().size()));
}

void ProjectPage::clearProjectPage()
{
    m_name->clear();
    m_tasks->clear();
}

LinkPage::LinkPage(QWidget *parent)
    : SidePage(tr("Link"), parent)
{
    m_before = addLine(tr("Predecessors"));
    m_after = addLine(tr("Successors"));
    m_before->setWordWrap(true);
    m_after->setWordWrap(true);
    updateLinkPage();
}

void LinkPage::updateLinkPage()
{
    TLDocument *doc = document();
    TLTaskInfo *task = currentTask(doc);
    const auto names = [doc](const QList<unsigned int> &ids) {
        QStringList list;
        for (unsigned int id : ids) {
            if (TLTaskInfo *other = doc->getTaskInfoByID(id))
                list << other->Name;
        }
        return list.join(QLatin1String(", "));
    };
    m_before->setText(task ? names(task->Predecessors) : QString());
    m_after->setText(task ? names(task->Depends) : QString());
}

StylePage::StylePage(QWidget *parent)
    : SidePage(tr("Style"), parent)
{
    m_font = addLine(tr("Font"));
}

void StylePage::updateStylePage()
{
    TLTaskInfo *task = currentTask(document());
    m_font->setText(
        task ? QStringLiteral("%1, %2 pt").arg(task->Font.family()).arg(task->Font.pointSizeF()) : QString());
}

Dialog::Dialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(title));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ColumnCustomizeDialog::ColumnCustomizeDialog(int kind, QWidget *parent)
    : Dialog(kind == 1 ? tr("Resource Columns") : tr("Columns"), parent)
{
}

} // namespace StandIn
