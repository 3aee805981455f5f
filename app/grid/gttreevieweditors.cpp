#include "grid/gttreeview.h"

#include "grid/grideditors.h"

#include "grid/gridhost.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "format/elidedtext.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"
#include "widgets/dialogseam.h"
#include "widgets/doublespinbox.h"
#include "widgets/externalopener.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileIconProvider>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QToolTip>

#include <memory>
#include <vector>

double GtTreeView::nameIndent(const TLTaskInfo *task)
{
    return (task->ParentID == 0 ? 18 : 14) * task->Level * UnitUtil::dpiScale96();
}

void GtTreeView::placeEditor(QWidget *editor, const QFont &font, double x, double top, double width, double height)
{
    editor->move(int(x + 2), int(top));
    editor->setFixedSize(qMax(int(width - 2), 1), qMax(int(height - 1), 1));
    editor->setFont(font);
    editor->raise();
}

QLineEdit *GtTreeView::shownLineEdit() const
{
    if (m_textEdit->isVisible())
        return m_textEdit;
    if (m_valueSpinBox->isVisible())
        return m_valueSpinBox->lineEdit();
    if (m_baselineEdit->isVisible())
        return m_baselineEdit;
    return nullptr;
}

void GtTreeView::startTyping(QKeyEvent *event)
{
    // The key typed on the cell is the first of the new text, as in any grid: the old text
    // goes, and neither the key nor the old text is kept beside the other.
    if (QLineEdit *edit = shownLineEdit()) {
        edit->setText(event->text());
        edit->end(false);
        return;
    }
    // A date, a priority or a resource list takes the key as its own editor would.
    QWidget *editor = m_dateTimeEdit->isVisible() ? static_cast<QWidget *>(m_dateTimeEdit)
        : m_priorityBox->isVisible()              ? static_cast<QWidget *>(m_priorityBox)
                                                  : nullptr;
    if (editor) {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(editor, &copy);
    }
}

void GtTreeView::editCellAtEnd()
{
    enterToEditTask();
    if (QLineEdit *edit = shownLineEdit()) {
        edit->deselect();
        // The unit after a number stays after the cursor.
        int end = edit->text().size();
        if (edit == m_valueSpinBox->lineEdit() && edit->text().endsWith(m_valueSpinBox->suffix()))
            end -= m_valueSpinBox->suffix().size();
        edit->setCursorPosition(end);
    }
}

bool GtTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && editorKey(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonPress && pressEndsEdit(watched)) {
        // The focus this press took from the editor committed its value, which was refused:
        // the editor stays and takes the focus back.
        if (m_refusedOnFocusOut) {
            m_refusedOnFocusOut = false;
            refocusEditor();
            return true;
        }
        if (!finishEditing())
            return true;
    }
    // A command's shortcut (Link, Milestone, Indent ...) acts on the task as typed: the edit
    // is committed first, and a refused value keeps its cell instead of running the command.
    // Escape is no command: it throws the typing away, so it reaches the window untouched.
    if (event->type() == QEvent::Shortcut && m_host
        && static_cast<QShortcutEvent *>(event)->key() != QKeySequence(Qt::Key_Escape) && !finishEditing())
        return true;
    // The second click of the double click that opened an editor edits at the end of the
    // text, where a line edit of its own would select the word under the pointer.
    if (event->type() == QEvent::MouseButtonDblClick && watched == shownLineEdit()
        && QDateTime::currentMSecsSinceEpoch() - m_pressOpenedAt <= QApplication::doubleClickInterval() + 200) {
        auto *edit = static_cast<QLineEdit *>(watched);
        edit->deselect();
        int end = edit->text().size();
        if (edit == m_valueSpinBox->lineEdit() && edit->text().endsWith(m_valueSpinBox->suffix()))
            end -= m_valueSpinBox->suffix().size();
        edit->setCursorPosition(end);
        m_pressOpenedAt = 0;
        return true;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void GtTreeView::pressRowShowBtn(QMouseEvent *event, TLTaskInfo *task, bool fromKeyboard)
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    const RowColumnData::ColumnData *entry = doc->m_rowColumn->getColumnDataByColumn(m_currentColumn);
    if (!task || !entry) {
        hideEditors();
        return;
    }
    const GridColumnKind kind = columnKind(m_currentColumn);
    bool toggled = false;
    if (kind == GridColumnKind::Task && !fromKeyboard && event && task->isParent()
        && event->button() == Qt::LeftButton) {
        toggled = pressParentToggler(doc, task, event->pos());
        if (toggled && m_host)
            m_host->edited(ViewChange::Shown);
    }

    const double left = columnX(m_currentColumn - 1);
    const double width = columnWidth(m_currentColumn);
    const double height = doc->m_rowColumn->getRowHeightByRow(m_currentRow);
    double top = rowTop(m_currentRow) - m_vScroll + 2;
    if (top < HeaderHeight + 2) {
        // A row half under the header comes down to just below it.
        verticalScrollBar()->setValue(m_vScroll - int(HeaderHeight + 2 - top));
        top = HeaderHeight + 2;
    }
    m_cellRect = QRectF(left, rowTop(m_currentRow), width, height + 1);

    if (!fromKeyboard
        && (toggled || !event || event->modifiers() == Qt::ControlModifier || event->button() != Qt::LeftButton)) {
        hideEditors();
        return;
    }

    const double vx = left - m_hScroll;
    const QFont font = task->Font;
    const bool summary = task->isParent();
    auto dateTimeText = [doc](unsigned int value, bool isStart) {
        return value == 0 ? QString() : GridCellText::dateText(doc, value, isStart, true);
    };
    auto centredText = [&](const QString &text) {
        const QSignalBlocker block(m_textEdit);
        placeEditor(m_textEdit, font, vx, top, width, height);
        m_textEdit->setText(text);
        m_textEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        if (!fromKeyboard)
            m_textEdit->selectAll();
        showOnlyOne(TextEditor);
        m_textEdit->setFocus();
    };

    switch (kind) {
    case GridColumnKind::Start:
    case GridColumnKind::Finish: {
        const bool start = kind == GridColumnKind::Start;
        if (!start && summary) {
            hideEditors();
            m_customizeEdit->hide();
            break;
        }
        placeEditor(m_dateTimeEdit, font, vx, top, width, height);
        m_dateTimeEdit->setEnabled(true);
        m_dateTimeEdit->setLocale(TLVersion::s_locale);
        m_dateTimeEdit->setDisplayFormat(DataFormat::deftDateFormat());
        m_dateTimeEdit->setDateTime(
            TLTaskInfo::showDateTime(doc, start ? task->Start : TLShownTime::finish(doc, task), start));
        showOnlyOne(DateEditor);
        if (fromKeyboard) {
            static_cast<DateTimeEdit *>(m_dateTimeEdit)->setLineEditFocus();
            // Typing fills the date from its first field on, as it reads: the editor would
            // otherwise take the keys in whichever field its cursor was left in (the year).
            m_dateTimeEdit->setCurrentSectionIndex(0);
            m_dateTimeEdit->setSelectedSection(m_dateTimeEdit->sectionAt(0));
        } else
            m_dateTimeEdit->setFocus();
        break;
    }
    case GridColumnKind::BaselineStart:
    case GridColumnKind::BaselineFinish: {
        const bool start = kind == GridColumnKind::BaselineStart;
        if (summary) {
            m_baselineEdit->setEnabled(false);
            hideEditors();
            m_customizeEdit->hide();
            break;
        }
        const QSignalBlocker block(m_baselineEdit);
        placeEditor(m_baselineEdit, font, vx, top, width, height);
        m_baselineEdit->setEnabled(true);
        if (m_baselineCalendar)
            m_baselineCalendar->hide();
        m_baselineEdit->setText(dateTimeText(start ? task->BaseStart : task->BaseFinish, start));
        if (!fromKeyboard)
            m_baselineEdit->selectAll();
        showOnlyOne(BaselineEditor);
        m_baselineEdit->setFocus();
        break;
    }
    case GridColumnKind::Task: {
        // The editor's box covers the name as drawn, from its first letter on.
        const double indent = nameIndent(task) - 2;
        placeEditor(m_textEdit, font, vx + indent, top, width - indent, height);
        m_textEdit->setText(task->Name);
        m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A click selects the cell: what is typed next replaces the name, as a default name
        // ("Task 12") opened from the keyboard is there to be typed over; a double click or F2
        // then edits at the end.
        if (!fromKeyboard || task->Name.startsWith(entry->Key))
            m_textEdit->selectAll();
        showOnlyOne(TextEditor);
        m_textEdit->setFocus();
        break;
    }
    case GridColumnKind::BaselineCost:
        if (summary) {
            hideEditors();
            m_customizeEdit->hide();
            break;
        }
        centredText(task->BaselineCost.isEmpty() ? DataFormat::deftCurrencySign()
                                                 : GridCellText::moneyText(task->BaselineCost.toDouble()));
        break;
    case GridColumnKind::Notes:
        centredText(task->Notes);
        break;
    case GridColumnKind::Customize:
        centredText(task->CustomizeColunmName);
        break;
    case GridColumnKind::Duration:
    case GridColumnKind::Progress: {
        if (summary) {
            hideEditors();
            m_customizeEdit->hide();
            break;
        }
        const QSignalBlocker block(m_valueSpinBox);
        placeEditor(m_valueSpinBox, font, vx, top, width, height);
        if (kind == GridColumnKind::Duration) {
            m_valueSpinBox->setSuffix(TLDocument::getNameByMinorUnit(task->DurationUnits, false));
            const double value = DataFormat::formatNumber(TLTaskInfo::getDurValueByTaskInfo(doc, task), 0, 1, 1)
                                     .remove(QLatin1Char(','))
                                     .toDouble();
            m_valueSpinBox->setValue(value);
            if (fromKeyboard)
                m_valueSpinBox->setCursorPosition(qMax(m_valueSpinBox->cursorPosition() - 1, 0));
            else
                m_valueSpinBox->selectAll();
        } else {
            m_valueSpinBox->setSuffix(QStringLiteral("%"));
            m_valueSpinBox->setValue(task->Percent * 100.0);
            m_valueSpinBox->selectAll();
        }
        showOnlyOne(ValueEditor);
        m_valueSpinBox->setFocus();
        break;
    }
    case GridColumnKind::Priority: {
        // Shown within the chooser's range; the task keeps its value until the user picks one.
        const QSignalBlocker block(m_priorityBox);
        placeEditor(m_priorityBox, font, vx, top, width, height);
        m_priorityBox->setCurrentIndex(qBound(0, GridCellText::shownPriority(task), 8));
        m_priorityBox->view()->setFixedWidth(qMax(100, int(width)));
        showOnlyOne(PriorityEditor);
        break;
    }
    case GridColumnKind::Resources:
        if (summary)
            break;
        {
            const QSignalBlocker block(m_resourcesEdit);
            placeEditor(m_resourcesEdit, font, vx, top, width, height);
            m_resourcesEdit->setText(task->Resources);
            showOnlyOne(ResourcesEditor);
        }
        break;
    default:
        // No editor; one already open stays, with what was typed in it.
        if (!fromKeyboard)
            m_pressOpenedAt = QDateTime::currentMSecsSinceEpoch();
        return;
    }
    rememberFilledTexts();
    if (!fromKeyboard)
        m_pressOpenedAt = QDateTime::currentMSecsSinceEpoch();
}

double GtTreeView::accordToUnitSetSboxValue(TLDocument *doc, int unit, double value)
{
    if (!doc)
        return 0.0;
    // A working day of 8:30 to 17:00 is 8.5 hours: the caps follow it to the minute.
    const double hours = double(TLTaskInfo::dayWorkSecs(doc)) / 3600.0;
    double limit = 0.0;
    double capped = 0.0;
    switch (unit) {
    case TLTaskInfo::Year:
        limit = capped = 50;
        break;
    case TLTaskInfo::Quarter:
        limit = capped = 266;
        break;
    case TLTaskInfo::Month:
        limit = capped = 800;
        break;
    case TLTaskInfo::Week:
        limit = 3428.58;
        capped = 3428;
        break;
    case TLTaskInfo::Day:
        limit = capped = 17144;
        break;
    case TLTaskInfo::Hour:
        limit = capped = 17144 * hours;
        break;
    case TLTaskInfo::Minute:
        limit = capped = 1028640 * hours;
        break;
    default:
        return m_valueSpinBox ? m_valueSpinBox->value() : value;
    }
    if (!m_valueSpinBox)
        return value > limit ? capped : value;
    m_valueSpinBox->setValue(value > limit ? capped : value);
    return m_valueSpinBox->value();
}

// ---- hyperlinks -----------------------------------------------------------------------

void GtTreeView::showHyperlinkPopup(TLTaskInfo *task, const QPoint &p)
{
    TLDocument *doc = readyDocument();
    if (!doc || !task)
        return;
    m_hyperlinkMenu->clear(); // deletes the actions it made
    m_hyperlinkSheet.assign(task->Hyperlinks);

    const double width = columnWidth(m_currentColumn);
    const double height = doc->m_rowColumn->getRowHeightByRow(m_currentRow);
    const double cellLeft = columnX(m_currentColumn - 1) - m_hScroll;
    const double cellTop = rowTop(m_currentRow) - m_vScroll;
    const QRectF icon(cellLeft + int((int(width) - 20) * 0.5) - 1, cellTop + (height - 20) * 0.5 - 1, 24, 24);
    if (!icon.contains(p) || m_hyperlinkSheet.isEmpty())
        return;

    // System icons come from empty files with the right suffix; QTemporaryFile gives each an
    // unguessable name and removes it when the pop-up is built.
    QFileIconProvider provider;
    std::vector<std::unique_ptr<QTemporaryFile>> probes;
    auto probeIcon = [&](const QString &suffix) {
        auto file = std::make_unique<QTemporaryFile>(
            QDir::tempPath() + QLatin1Char('/') + TLVersion::productBrev() + QStringLiteral("_temp_XXXXXX") + suffix);
        if (!file->open())
            return QIcon();
        const QIcon found = provider.icon(QFileInfo(file->fileName()));
        probes.push_back(std::move(file));
        return found;
    };
    for (const TLHyperlink *link : m_hyperlinkSheet.hyperlinks()) {
        QIcon picture;
        switch (link->Type) {
        case TLHyperlink::ThisProject:
            picture = probeIcon(QStringLiteral(".tlpx"));
            break;
        case TLHyperlink::File: {
            const QString path = link->addressReal(doc, false);
            picture = provider.icon(QFileInfo(path));
            const int dot = path.lastIndexOf(QLatin1Char('.'));
            if (picture.pixmap(16, 16).isNull() && dot >= 0)
                picture = probeIcon(path.mid(dot));
            break;
        }
        case TLHyperlink::Internet:
            picture = probeIcon(QStringLiteral(".html"));
            break;
        case TLHyperlink::Folder:
            picture = provider.icon(QFileIconProvider::Folder);
            break;
        default:
            break;
        }
        QAction *action = m_hyperlinkMenu->addAction(link->Description);
        if (!picture.isNull())
            action->setIcon(QIcon(picture.pixmap(16, 16)));
    }
    probes.clear();
    // The chosen entry arrives through the menu's triggered signal.
    DialogSeam::execMenu(m_hyperlinkMenu, QCursor::pos());
}

void GtTreeView::hyperlinkMenu(QAction *action)
{
    const int index = m_hyperlinkMenu->actions().indexOf(action);
    if (index >= 0)
        openHyperlink(index);
}

void GtTreeView::hideMenu() { viewport()->update(); }

void GtTreeView::openHyperlink(int index)
{
    TLDocument *doc = readyDocument();
    const TLHyperlink *link = m_hyperlinkSheet.at(index);
    if (!doc || !link)
        return;
    switch (link->Type) {
    case TLHyperlink::Internet:
        ExternalOpener::openExternal(QUrl(link->getWebPageUrl()), this);
        break;
    case TLHyperlink::ThisProject: {
        // "Name(tag)": the task's name may hold brackets itself, so the tag is the text after
        // the last one.
        const QString sub = link->SubAddress.trimmed();
        const int open = sub.lastIndexOf(QLatin1Char('('));
        if (open < 0 || !sub.endsWith(QLatin1Char(')')))
            break;
        bool ok = false;
        const int tag = sub.mid(open + 1, sub.size() - open - 2).toInt(&ok);
        // A tag is a list position + 1; the task may be hidden under a collapsed summary,
        // which selectTask opens.
        TLTaskInfo *task = ok && tag > 0 ? doc->getTaskInfoAt(tag - 1) : nullptr;
        if (task)
            selectTask(task, 1);
        break;
    }
    default:
        ExternalOpener::openLocalFile(link->addressReal(doc, true), this);
        break;
    }
}

// ---- tooltips -------------------------------------------------------------------------

QString GtTreeView::tooltipText(const QPoint &viewportPos) const
{
    TLDocument *doc = readyDocument();
    const int column = columnFromPos(viewportPos.x(), false);
    if (!doc || !doc->m_rowColumn->getColumnDataByColumn(column))
        return QString();
    const TLTaskInfo *task = doc->getTaskInfoByRow(doc->getRowByPtY(viewportPos.y() + m_vScroll, false));
    return GridCellText::tooltip(doc, task, columnKind(column));
}

bool GtTreeView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_host) {
        auto *help = static_cast<QHelpEvent *>(event);
        TLDocument *doc = readyDocument();
        const int column = columnFromPos(help->pos().x(), false);
        if (!doc || !doc->m_rowColumn->getColumnDataByColumn(column)) {
            QToolTip::hideText();
            return true;
        }
        if (!doc->getTaskInfoByRow(doc->getRowByPtY(help->pos().y() + m_vScroll, false)))
            return QGraphicsView::viewportEvent(event);
        const QString text = ElidedText::forTip(tooltipText(help->pos()));
        // Names are the user's text, never markup.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), viewport());
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}
