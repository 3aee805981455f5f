#include "grid/gttreeview.h"

#include "grid/grideditors.h"
#include "grid/gridhost.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "widgets/doublespinbox.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

bool GtTreeView::s_isDark = false;
bool GtTreeView::s_isPreView = false;

GtTreeView::GtTreeView(QGraphicsScene *scene, GridHost *host, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_host(host)
{
    // Scene x and y are document x and y: no centring of a small scene.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!m_host)
        return;
    setAcceptDrops(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The chart's vertical bar is the one the user sees; this one follows it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GtTreeView::horizontalBarSlot);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GtTreeView::verticalBarSlot);
    buildMenus();
    buildEditors();
}

GtTreeView::~GtTreeView()
{
    // The editors are destroyed after this class's part of the object is gone; an editor
    // losing its focus then must not reach the commit slots of a half-destroyed grid.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void GtTreeView::buildMenus()
{
    m_headerMenu = GridEditors::makeMenu(this);
    m_actHideColumn = m_headerMenu->addAction(tr("Hide Column"), this, &GtTreeView::hideColumn);
    m_headerMenu->addAction(tr("Manage Column"), this, &GtTreeView::custColumn);

    m_treeMenu = GridEditors::makeMenu(this);
    m_treeMenu->addAction(tr("Add Task"), this, &GtTreeView::addTask);
    m_treeMenu->addAction(tr("Insert Task"), this, &GtTreeView::insertTask);
    m_treeMenu->addAction(tr("Add Sub Task"), this, &GtTreeView::addSubTask);
    m_actRemoveTask = m_treeMenu->addAction(tr("Remove Task"), this, &GtTreeView::removeTask);
    m_actOutdent = m_treeMenu->addAction(tr("Outdent"), this, &GtTreeView::outdentTask);
    m_actIndent = m_treeMenu->addAction(tr("Indent"), this, &GtTreeView::indentTask);
    m_actMoveUp = m_treeMenu->addAction(tr("Move Up"), this, &GtTreeView::moveUp);
    m_actMoveDown = m_treeMenu->addAction(tr("Move Down"), this, &GtTreeView::moveDown);
    m_actExpandAll = m_treeMenu->addAction(tr("Expand All"), this, &GtTreeView::expandAllItem);
    m_actCollapseAll = m_treeMenu->addAction(tr("Collapse All"), this, &GtTreeView::collapseAllItem);
    m_actRollToSelected = m_treeMenu->addAction(tr("Roll To Selected"), this, &GtTreeView::rollToSelected);
    m_actMilestone = m_treeMenu->addAction(tr("Milestone"), this, &GtTreeView::milestone);
    m_actMilestone->setCheckable(true);
    m_actInsertHyperlink = m_treeMenu->addAction(tr("Insert Hyperlink"), this, &GtTreeView::insertHyperlink);
    connect(m_treeMenu, &QMenu::aboutToShow, this, &GtTreeView::showTreeMenu);
    connect(m_treeMenu, &QMenu::aboutToHide, this, &GtTreeView::hideTreeMenu);

    m_hyperlinkMenu = GridEditors::makeMenu(this);
    connect(m_hyperlinkMenu, &QMenu::triggered, this, &GtTreeView::hyperlinkMenu);
    connect(m_hyperlinkMenu, &QMenu::aboutToHide, this, &GtTreeView::hideMenu);

    m_actEditResources = new QAction(tr("Edit Resources"), this);
    m_resourcesMenu = GridEditors::makeMenu(this);
    m_resourcesMenu->addAction(m_actEditResources);
    connect(m_resourcesMenu, &QMenu::aboutToShow, this, &GtTreeView::updateResourcesMenu);
    connect(m_resourcesMenu, &QMenu::aboutToHide, this, &GtTreeView::hideMenu);
    connect(m_resourcesMenu, &QMenu::triggered, this, [this](QAction *action) {
        // The menu has already flipped the check; the slot flips it itself.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        resourcesTriggered(m_resourcesMenu->actions().indexOf(action));
    });
}

void GtTreeView::buildEditors()
{
    m_dateTimeEdit = new DateTimeEdit(this);
    m_dateTimeEdit->hide();

    m_valueSpinBox = GridEditors::makeValueSpinBox(this);
    m_valueSpinBox->hide();

    m_priorityBox = GridEditors::makePriorityBox(this, TranslateText::s_translateText.value(0),
        RowColumnData::s_columnNames.value(int(GridColumnKind::Priority)));
    m_priorityBox->hide();

    m_textEdit = GridEditors::makeTextEdit(this);
    m_textEdit->hide();
    m_customizeEdit = GridEditors::makeTextEdit(this);
    m_customizeEdit->hide();

    m_resourcesEdit = GridEditors::makeDropDownField(this, &m_resourcesBtn, true);
    m_resourcesEdit->setObjectName(QStringLiteral("----------------------m_resourcesEdit--------------"));
    m_resourcesBtn->setMenu(m_resourcesMenu);
    m_resourcesBtn->setPopupMode(QToolButton::InstantPopup);
    m_resourcesEdit->hide();

    m_baselineEdit = GridEditors::makeDropDownField(this, &m_baselineBtn, false);
    m_baselineEdit->hide();

    for (QObject *edit : { static_cast<QObject *>(m_textEdit), static_cast<QObject *>(m_valueSpinBox->lineEdit()),
             static_cast<QObject *>(m_baselineEdit), static_cast<QObject *>(m_dateTimeEdit),
             static_cast<QObject *>(m_priorityBox), static_cast<QObject *>(m_resourcesEdit) })
        edit->installEventFilter(this);

    // Return, Tab, the arrows and presses elsewhere end an edit through finishEditing. What
    // reaches these is the focus leaving the editor for another widget: the value is
    // committed while the editor still shows, since hiding one moves the focus away from it
    // after the current cell may already be another.
    connect(m_textEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_textEdit->isVisible())
            commitOnFocusOut([this] { return taskNameBCostNotesEdit(); });
    });
    connect(m_dateTimeEdit, &QDateTimeEdit::editingFinished, this, [this] {
        if (m_dateTimeEdit->isVisible())
            commitOnFocusOut([this] {
                dateTimeEditingFinished();
                return true;
            });
    });
    // A finished text and every step of the arrows commit, each as its own step.
    // The text as typed, not the field's reading of it: "abc" must be refused, not read as 0.
    connect(m_valueSpinBox, &DoubleSpinBox::editChagedText, this, [this](const QString &) {
        if (m_valueSpinBox->isVisible())
            commitOnFocusOut([this] { return durationEditText(m_valueSpinBox->typedText()); });
    });
    connect(m_priorityBox, QOverload<int>::of(&QComboBox::activated), this, &GtTreeView::priorityBoxChanged);
    connect(m_customizeEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_customizeEdit->isVisible())
            customizeEdit();
    });
    connect(m_baselineEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_baselineEdit->isVisible())
            commitOnFocusOut([this] {
                baselineEditFinished();
                return true;
            });
    });
    connect(m_baselineBtn, &QToolButton::clicked, this, &GtTreeView::clickBaselinTimeBtn);
}

QCalendarWidget *GtTreeView::baselineCalendar()
{
    // A calendar costs more to make than every other editor of the grid together, and
    // most sessions never open it.
    if (!m_baselineCalendar) {
        m_baselineCalendar = GridEditors::makeCalendar(this);
        m_baselineCalendar->hide();
        connect(m_baselineCalendar, &QCalendarWidget::clicked, this, &GtTreeView::baselinStartAndFinish);
    }
    return m_baselineCalendar;
}

void GtTreeView::rollToSelected()
{
    if (m_host)
        m_host->rollToSelected();
}

void GtTreeView::insertHyperlink()
{
    if (m_host)
        m_host->insertHyperlink();
}

TLDocument *GtTreeView::document() const { return m_host ? m_host->currentDocument() : nullptr; }

RowColumnData *GtTreeView::rowColumn() const
{
    TLDocument *doc = document();
    return doc ? doc->m_rowColumn : nullptr;
}

TLDocument *GtTreeView::readyDocument() const
{
    TLDocument *doc = document();
    return doc && doc->m_rowColumn ? doc : nullptr;
}

int GtTreeView::columnCount() const
{
    const RowColumnData *columns = rowColumn();
    return columns ? columns->columnCount() : 0;
}

int GtTreeView::rowCount() const
{
    const RowColumnData *columns = rowColumn();
    return columns ? columns->rowCount() : 0;
}

double GtTreeView::columnX(int column) const
{
    const RowColumnData *columns = rowColumn();
    if (!columns || column < 0 || column >= columns->columnCount())
        return 0.0;
    double right = 0.0;
    for (int c = 0; c <= column; ++c)
        right += columnWidth(c);
    return right;
}

double GtTreeView::columnWidth(int column) const
{
    const RowColumnData *columns = rowColumn();
    const RowColumnData::ColumnData *entry = columns ? columns->getColumnDataByColumn(column) : nullptr;
    if (!entry)
        return 0.0;
    // The stored width is the user's; the shown one is never narrower than the widest value.
    const GridColumnKind kind = columnKind(column);
    bool withTime = false;
    if (kind != GridColumnKind::Id && !GridCellText::holdsDates(kind, &withTime))
        return entry->Width;
    return qMax(entry->Width, fittedWidth(kind));
}

double GtTreeView::fittedWidth(GridColumnKind kind) const
{
    // A number or a date cut at both ends reads as another value ("997" for 99977), and one
    // shortened with "…" reads as none: the column is as wide as its widest value, in the
    // fonts the rows are drawn in (a summary's is bold). Measured again only when the
    // widest value or the date format can have changed.
    const TLDocument *doc = document();
    int digits = 1;
    for (int count = doc ? doc->taskCount() : 0; count >= 10; count /= 10)
        ++digits;
    const QString format = DataFormat::deftDateFormat();
    const bool withTime = TLDocument::s_config.m_isShowSpecificTime;
    if (digits != m_fitDigits || withTime != m_fitWithTime || format != m_fitFormat) {
        m_fitDigits = digits;
        m_fitWithTime = withTime;
        m_fitFormat = format;
        m_fitWidths.clear();
    }
    const auto known = m_fitWidths.constFind(int(kind));
    if (known != m_fitWidths.constEnd())
        return known.value();
    QStringList texts;
    double room = 4.0; // as the cell paints: the margin of a text that is not shortened
    bool dateWithTime = false;
    if (kind == GridColumnKind::Id) {
        for (char digit = '0'; digit <= '9'; ++digit)
            texts.append(QString(digits, QLatin1Char(digit)));
    } else if (GridCellText::holdsDates(kind, &dateWithTime)) {
        texts = GridCellText::widestDateTexts(dateWithTime);
        room = 12.0;
    }
    double widest = 0.0;
    for (const QFont &font : { TLTaskInfo::defaultFont(false), TLTaskInfo::defaultFont(true), this->font() }) {
        const QFontMetricsF metrics(font);
        for (const QString &text : qAsConst(texts))
            widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    const double width = texts.isEmpty() ? 0.0 : std::ceil(widest + room + 2.0);
    m_fitWidths.insert(int(kind), width);
    return width;
}

int GtTreeView::columnFromPos(double viewportX, bool edge) const
{
    const RowColumnData *columns = rowColumn();
    if (!columns || viewportX + m_hScroll <= 2.0)
        return -1;
    const int count = columns->columnCount();
    double left = 0.0;
    for (int c = 0; c < count; ++c) {
        const double right = left + columnWidth(c);
        const double l = left - m_hScroll;
        const double r = right - m_hScroll;
        if (edge ? (viewportX - 2 < r && r < viewportX + 2) : (l + 2 < viewportX && viewportX <= r + 2))
            return c;
        left = right;
    }
    return -1;
}

QPointF GtTreeView::mapFromSize(const QPoint &p) const
{
    return QPointF(p.x() + horizontalScrollBar()->value(), p.y() + verticalScrollBar()->value());
}

GridColumnKind GtTreeView::columnKind(int column) const
{
    const RowColumnData *columns = rowColumn();
    const RowColumnData::ColumnData *entry = columns ? columns->getColumnDataByColumn(column) : nullptr;
    return entry ? GridCellText::kindOfTitle(document(), entry->Key) : GridColumnKind::None;
}

double GtTreeView::rowTop(int row) const
{
    const TLDocument *doc = document();
    return doc ? doc->getRowYByRow(row - 1, false) : double(HeaderHeight);
}

void GtTreeView::showOnlyOne(int kind)
{
    if (kind < NoEditor || kind > BaselineEditor || !m_dateTimeEdit)
        return;
    const bool wasEditing = isEditingCell();
    m_dateTimeEdit->setVisible(kind == DateEditor);
    m_textEdit->setVisible(kind == TextEditor);
    m_valueSpinBox->setVisible(kind == ValueEditor);
    m_priorityBox->setVisible(kind == PriorityEditor);
    m_resourcesEdit->setVisible(kind == ResourcesEditor);
    m_baselineEdit->setVisible(kind == BaselineEditor);
    if (m_baselineCalendar)
        m_baselineCalendar->setVisible(kind == BaselineEditor && m_baselineCalendar->isVisible());
    m_refusedOnFocusOut = false;
    if (kind == NoEditor) {
        setFocus(Qt::OtherFocusReason);
        if (m_host)
            qApp->removeEventFilter(this);
    } else {
        m_customizeEdit->hide();
        m_editDocument = document();
        // While a cell is edited, a press anywhere else in the window ends the edit first:
        // the ribbon's buttons, the tabs and the panel's take no focus from the editor.
        if (m_host)
            qApp->installEventFilter(this);
    }
    // Save follows an open edit: what the cell holds is a change a save commits first, also
    // in a document unmodified until then.
    if (m_host && wasEditing != isEditingCell())
        m_host->edited(ViewChange::History);
}

void GtTreeView::hideEditors() { showOnlyOne(NoEditor); }

bool GtTreeView::cancelEditing()
{
    if (!m_customizeEdit)
        return false;
    const bool editing = isEditingCell() || m_customizeEdit->isVisible();
    if (m_customizeEdit->isVisible()) {
        // Hiding it takes its focus, which would report the title as finished.
        const QSignalBlocker quiet(m_customizeEdit);
        m_customizeEdit->hide();
    }
    hideEditors();
    return editing;
}

QWidget *GtTreeView::shownCellEditor() const
{
    if (!m_dateTimeEdit)
        return nullptr;
    for (QWidget *editor : { static_cast<QWidget *>(m_textEdit), static_cast<QWidget *>(m_valueSpinBox),
             static_cast<QWidget *>(m_dateTimeEdit), static_cast<QWidget *>(m_priorityBox),
             static_cast<QWidget *>(m_resourcesEdit), static_cast<QWidget *>(m_baselineEdit) }) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

void GtTreeView::clearInterface()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_taskCollection)
        return;
    m_currentRow = -1;
    m_currentColumn = -1;
    hideEditors();
}

bool GtTreeView::isHaveBtnShow() const
{
    if (!m_dateTimeEdit)
        return false;
    return m_dateTimeEdit->isVisible() || m_textEdit->isVisible() || m_valueSpinBox->isVisible()
        || m_priorityBox->isVisible() || m_resourcesEdit->isVisible() || m_baselineEdit->isVisible()
        || m_customizeEdit->isVisible();
}

void GtTreeView::updateViewRow(TLTaskInfo *task)
{
    TLDocument *doc = document();
    if (!doc || !task)
        return;
    const int row = doc->getRowByTaskID(task->ID);
    if (row < 0)
        return;
    const int top = int(rowTop(row)) - m_vScroll;
    const int bottom = int(rowTop(row + 1)) - m_vScroll;
    viewport()->update(QRect(QPoint(-3, top - 1), QPoint(int(columnX(columnCount() - 1)) - m_hScroll, bottom + 1)));
}

void GtTreeView::updateSceneWidth()
{
    if (!scene())
        return;
    const QRectF rect = scene()->sceneRect();
    const double width = qMax(double(this->width()), double(int(columnX(columnCount() - 1) + 30)));
    scene()->setSceneRect(0, 0, width, rect.height());
}

void GtTreeView::updateSceneHeight()
{
    TLDocument *doc = document();
    if (!scene() || !doc)
        return;
    const QRectF rect = scene()->sceneRect();
    // Room below the last row, so that it can come up under the header.
    const double height = doc->getRowYByRow(rowCount() - 1, false) + viewport()->height() / 2.0;
    scene()->setSceneRect(0, 0, rect.width(), height);
}

void GtTreeView::setActUpgradeEnable(bool enable)
{
    if (m_actOutdent)
        m_actOutdent->setEnabled(enable);
}

void GtTreeView::setActDegradedEnable(bool enable)
{
    if (m_actIndent)
        m_actIndent->setEnabled(enable);
}

void GtTreeView::setActMoveUpEnable(bool enable)
{
    if (m_actMoveUp)
        m_actMoveUp->setEnabled(enable);
}

void GtTreeView::setActMoveDownEnable(bool enable)
{
    if (m_actMoveDown)
        m_actMoveDown->setEnabled(enable);
}

void GtTreeView::setActExpandAllEnable(bool enable)
{
    if (m_actExpandAll)
        m_actExpandAll->setEnabled(enable);
}

void GtTreeView::setActCollapaseAllEnable(bool enable)
{
    if (m_actCollapseAll)
        m_actCollapseAll->setEnabled(enable);
}

void GtTreeView::horizontalBarSlot(int value)
{
    m_hScroll = value;
    // An editor would float over another cell: its edit ends as any move away ends it.
    if (!finishEditing())
        hideEditors();
    // The column title's editor would stay where the title was while the titles move under
    // it, showing a title in the wrong column: its edit ends too.
    if (m_customizeEdit->isVisible()) {
        customizeEdit();
        m_customizeEdit->hide();
    }
    viewport()->update();
}

void GtTreeView::verticalBarSlot(int value)
{
    m_vScroll = value;
    if (!finishEditing())
        hideEditors();
    if (m_host)
        m_host->gridScrolled(value);
    viewport()->update();
}

void GtTreeView::scrollContentsBy(int, int)
{
    // The header stays put while the rows move under it: repaint instead of moving pixels.
    viewport()->update();
}

void GtTreeView::wheelEvent(QWheelEvent *event)
{
    // The column title editor sits in the header, which does not scroll: it stays. A cell's
    // editor would float over another row: its edit ends, and a refused value stays put.
    if (m_host && !finishEditing())
        return;
    QGraphicsView::wheelEvent(event);
}

bool GtTreeView::event(QEvent *event)
{
    // Tab and Shift+Tab never leave the grid (nor add a sub-task): they end the edit,
    // committing it, and step along the row.
    if (m_host
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::ShortcutOverride)
        && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
            || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backtab)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyPress && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            tabAlongRow(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        else if (event->type() != QEvent::ShortcutOverride)
            finishEditing();
        event->accept();
        return true;
    }
    return QGraphicsView::event(event);
}

void GtTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click that reaches the grid itself (the editor not under the pointer yet) edits
    // the open cell at the end of its text.
    if (m_host && shownLineEdit() && event->button() == Qt::LeftButton) {
        QLineEdit *edit = shownLineEdit();
        QMouseEvent forwarded(
            QEvent::MouseButtonDblClick, QPointF(), event->button(), event->buttons(), event->modifiers());
        eventFilter(edit, &forwarded);
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}
