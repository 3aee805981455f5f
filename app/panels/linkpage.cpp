/*
 * Shows the links of the active task in two tables, one per tab, and refills only the table whose
 * tab is current. updateLinkPage drives it: it reads the active task afresh from the host's
 * current document, swaps the tabs for a label when there is none, and otherwise has
 * insertTableRow write a row for each linked task it finds. The lag in a row comes from
 * getDurationValue, which the lag editor uses too. The cell editors belong to ItemDelegate, which
 * calls updateLinkPage again after a commit, so the tables are rebuilt from the document and not
 * patched.
 */
#include "panels/linkpage.h"

#include "panels/pagestyle.h"
#include "panels/panelhost.h"
#include "widgets/tableview.h"
#include "widgets/uiscale.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tlconfig.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const int s_rowHeight = 23;
const int s_tableHeight = 680;

QTableWidgetItem *cell(const QString &text, bool centred)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QStringList headerLabels() { return { LinkPage::tr("ID"), LinkPage::tr("Name"), LinkPage::tr("Lag") }; }

} // namespace

// The parent doubles as the host. If it is not a PanelHost, no widgets are built and m_tabWidget
// stays null, which is what the update and resize methods test before touching any widget.
LinkPage::LinkPage(QWidget *parent)
    : QWidget(parent)
    , m_host(dynamic_cast<PanelHost *>(parent))
{
    if (!m_host)
        return;
    paintPageWhite(this);
    createLinkPage();
}

void LinkPage::createLinkPage()
{
    auto makeTable = [this](Qt::ScrollBarPolicy vertical) {
        auto *table = new QTableWidget(this);
        table->setFont(QFont());
        table->setColumnCount(3);
        table->setHorizontalHeaderLabels(headerLabels());
        table->setColumnWidth(0, UiScale::px(75));
        table->setColumnWidth(1, UiScale::px(150));
        table->setColumnWidth(2, UiScale::px(55));
        table->setMinimumHeight(UiScale::px(s_tableHeight));
        table->horizontalHeader()->setFixedHeight(UiScale::px(30));
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(UiScale::px(22));
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(vertical);
        table->setFrameShape(QFrame::NoFrame);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The delegate casts its parent to LinkPage to reach the tabs and the editor state, so the
        // parent passed here must be the page and not the table.
        table->setItemDelegate(new ItemDelegate(m_host, this));
        table->setStyleSheet(QStringLiteral("QTableWidget{border:none;}QTableWidget::item{border:none;}"
                                            "QTableWidget::item:hover{background:#d8e1f2;color:#3c3c3c;}"
                                            "QTableWidget::item:selected{background:#bdc1cc;color:#3c3c3c;}"));
        return table;
    };
    m_predecessorTable = makeTable(Qt::ScrollBarAsNeeded);
    m_successorTable = makeTable(Qt::ScrollBarAlwaysOff);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setTabPosition(QTabWidget::North);
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->setMinimumHeight(UiScale::px(s_tableHeight));
    m_tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabWidget->addTab(m_predecessorTable, tr("Predecessors"));
    m_tabWidget->addTab(m_successorTable, tr("Successors"));
    m_tabWidget->setCurrentIndex(0);
    // Connected only after the tabs are added and selected: those calls can emit currentChanged,
    // and updateLinkPage would then use m_noTaskLabel before it exists.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &LinkPage::tabChanged);
    updateStyleSheet();

    m_noTaskLabel = new QLabel(tr("No selected task."), this);
    QFont labelFont;
    labelFont.setPointSize(12);
    labelFont.setBold(true);
    m_noTaskLabel->setFont(labelFont);
    m_noTaskLabel->setAlignment(Qt::AlignCenter);
    m_noTaskLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_noTaskLabel->setAutoFillBackground(true);
    m_noTaskLabel->setBackgroundRole(QPalette::Window);
    m_noTaskLabel->setPalette(QPalette(QColor(240, 240, 240)));
    m_noTaskLabel->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(13, 0, 13, 0);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_noTaskLabel);
}

// The sheet depends on which tab is current, so it has to be rebuilt after each switch. Tab width
// follows the UI scale, 155 pixels at factor 1 and 310 at factor 2, while the height stays at 32.
void LinkPage::updateStyleSheet()
{
    if (!m_tabWidget)
        return;
    const int h = 32;
    m_tabWidget->tabBar()->setMinimumHeight(h);
    m_tabWidget->tabBar()->setMaximumHeight(h);
    QString sheet = QStringLiteral(
        "QTabBar::tab{height: %1px; border:none;}QTabBar::tab{width: %2px; border:none;}"
        "QTabBar::tab:!selected{background: #DDDDDD;}QTabBar QToolButton::left-arrow{background-color: "
        "transparent;}QTabBar::tab:!selected:hover{background: #B4B4B4;}QTabBar::tab:selected{background: "
        "transparent; font-weight: bold; border-radius: 0px;}QTabBar::tab:hover{background: transparent;}")
                        .arg(h)
                        .arg(155 * UiScale::factor());
    if (m_tabWidget->currentIndex() == 0)
        sheet
            += QStringLiteral("QTabBar::tab::next-selected{border-bottom-left-radius:5px;border-bottom-right-radius:"
                              "0px}QTabBar::tab:last{border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;}");
    else if (m_tabWidget->currentIndex() == 1)
        sheet += QStringLiteral("QTabBar::tab:first{border-bottom-left-radius: 0px;border-bottom-right-radius: 5px;}"
                                "QTabBar::tab:last{border-bottom-left-radius: 5px;border-bottom-right-radius: 0px;}");
    m_tabWidget->setStyleSheet(sheet);
}

void LinkPage::tabChanged(int)
{
    // The table coming into view may still show an earlier task or older links, because refreshes
    // skip the hidden tab.
    updateLinkPage();
    updateStyleSheet();
}

void LinkPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_tabWidget)
        return;
    elideTabTitles(m_tabWidget, tr("Predecessors"), tr("Successors"));
}

void LinkPage::updateLinkPage()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!m_tabWidget)
        return;
    // Without a document the page lets go of the last one's task, which may be gone.
    m_taskCollection = doc ? doc->m_taskCollection : nullptr;
    m_taskInfo = m_taskCollection ? m_taskCollection->activeTask : nullptr;
    if (!m_taskInfo) {
        m_tabWidget->hide();
        m_noTaskLabel->show();
        return;
    }
    m_noTaskLabel->hide();
    m_tabWidget->show();
    int tableHeight = s_tableHeight;
    const int tab = m_tabWidget->currentIndex();
    if (tab == 0 || tab == 1) {
        const bool isPredecessor = tab == 0;
        QTableWidget *table = isPredecessor ? m_predecessorTable : m_successorTable;
        const QList<unsigned int> &ids = isPredecessor ? m_taskInfo->Predecessors : m_taskInfo->Depends;
        // Clearing drops the header labels along with the cells, so they are set again right
        // after.
        table->clear();
        table->setHorizontalHeaderLabels(headerLabels());
        // Undoes the height left by an earlier, longer list; otherwise the row count below would
        // be computed from that height and the table could not shrink again.
        table->setFixedHeight(s_tableHeight);
        // At least as many rows as fit, and always two empty rows to add links in.
        const int rowsThatFit = qMax(table->height(), s_tableHeight) / s_rowHeight;
        // With 5 links, 680 / 23 gives 29 rows, and the table is 667 high. With 40 links, 42 rows
        // are needed and it grows to 966.
        const int rowCount = qMax(ids.size() + 2, rowsThatFit);
        table->setRowCount(rowCount);
        tableHeight = rowCount * s_rowHeight;
        table->setFixedHeight(tableHeight);
        // Row i must stay link i, because the delegate looks up the link to edit by row number. A
        // link whose task is not found therefore leaves its row blank instead of moving the later
        // ones up.
        for (int i = 0; i < ids.size(); ++i) {
            if (TLTaskInfo *linked = doc->getTaskInfoByID(ids.at(i)))
                insertTableRow(table, linked, i, isPredecessor);
        }
    }
    resize(width(), tableHeight + 250);
}

void LinkPage::insertTableRow(QTableWidget *table, TLTaskInfo *task, int row, bool isPredecessor)
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!table || !task || row < 0 || !doc || !m_taskInfo)
        return;
    const int r = doc->getRowByTaskID(task->ID);
    // A task without a row, or with tag 0, gets no ID cell, but its name and lag are still shown.
    if (r >= 0 && doc->getTagByRow(r) != 0) {
        table->setItem(row, 0, cell(QString::number(doc->getTagByRow(r)), true));
    }
    table->setItem(row, 1, cell(task->Name, false));
    const double lag = getDurationValue(m_taskInfo, task, isPredecessor);
    const int unit = doc->getMinorUnit();
    // Minutes are shown whole and other units with one decimal, matching the decimals the lag
    // editor allows.
    const QString number = DataFormat::formatNumber(lag, 3, unit == TLTaskInfo::Minute ? 0 : 1, 1);
    table->setItem(
        row, 2, cell(number + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(unsigned(unit), false), true));
}

double LinkPage::getDurationValue(TLTaskInfo *task, TLTaskInfo *linked, bool isPredecessor) const
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc || !task || !linked)
        return 0;
    // The lag runs from the finish of the predecessor to the start of the successor, so the tab
    // decides which of the two tasks comes first.
    const TLTaskInfo *earlier = isPredecessor ? linked : task;
    const TLTaskInfo *later = isPredecessor ? task : linked;
    const unsigned int from = earlier->Finish;
    const unsigned int to = later->Start;
    const int unit = doc->getMinorUnit();
    // The times are unsigned, so they are compared first: a successor that starts at or before the
    // predecessor's finish gets a lag of 0.
    const unsigned int secs = to > from ? TLTaskInfo::durationSecs(doc, from, to, unsigned(unit)) : 0;
    const double value = TLTaskInfo::getDurationValue(doc, secs, unit);
    // Rounds by formatting to text and reading it back, so the result is the displayed precision
    // and not the exact lag.
    return DataFormat::formatNumber(value, 0, 1, 1).toDouble();
}

unsigned int LinkPage::getTagByTaskID(unsigned int id) const
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!doc)
        return 0;
    const int row = doc->getRowByTaskID(id);
    // 0 stands for no ID, whether the document or the task's row is absent.
    return row < 0 ? 0 : unsigned(doc->getTagByRow(row));
}
