/*
 * Holds the task table's columns and row heights and makes the text of each cell. A position
 * counts every entry of a list, hidden ones included, while a row or column number counts the
 * shown ones; columnPos and the document's getPosByRow lead from number to position. Columns are
 * told apart by their title in s_columnNames, so those titles must be filled before a column list
 * is made or read. Row heights are stored unscaled, whereas column widths carry the screen's scale
 * in memory and lose it when saved.
 */
#include "model/rowcolumndata.h"

#include "format/dataformat.h"
#include "format/unitutil.h"
#include "model/resource.h"
#include "model/tldocumentbase.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "model/undoitemdata.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>

#include <cmath>

// Titles by column id: the first map holds them as shown and compared, the second as they were
// before translation, which defaultWidth needs.
QMap<int, QString> RowColumnData::s_columnNames;
QMap<int, QString> RowColumnData::s_sourceColumnNames;
QMap<int, QString> TranslateText::s_translateText;

namespace {
// Width is given before the screen's scale is applied; id is the key into the title maps.
struct DefaultColumn
{
    int id;
    double width;
    bool hidden;
};

// The default columns in their order; id 24 has no column.
const DefaultColumn defaultColumns[] = { { 0, 30, false }, { 1, 240, false }, { 2, 128, false }, { 3, 128, false },
    { 4, 80, false }, { 5, 80, false }, { 6, 80, false }, { 7, 200, false }, { 8, 80, true }, { 9, 80, true },
    { 10, 80, true }, { 11, 80, true }, { 12, 128, true }, { 13, 128, true }, { 14, 128, true }, { 15, 128, true },
    { 16, 80, true }, { 17, 80, true }, { 18, 80, true }, { 19, 80, true }, { 20, 128, true }, { 21, 128, true },
    { 22, 80, true }, { 23, 80, true }, { 25, 80, false } };

double scale96()
{
    // columnDataSave divides by this value, so anything not above zero, NaN included, is replaced
    // by 1.
    const double scale = UnitUtil::dpiScale96();
    return scale > 0.0 ? scale : 1.0;
}

// Room on both sides of a title in its header cell.
const double titleMargin = 8.0;

// The default widths are made for the titles before translation; a new column whose
// translated title needs more room ("Verbleibende Kosten", "識別碼") is as wide as that title
// in the header's font (the application's), so that it shows whole until the user narrows it.
// Without a window system there is no font to measure with.
double defaultWidth(double width, int id, const QString &title)
{
    // A column without a source title, or whose title is the same in both maps, keeps the width it
    // was given.
    const auto source = RowColumnData::s_sourceColumnNames.constFind(id);
    if (source == RowColumnData::s_sourceColumnNames.constEnd() || *source == title
        || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return width;
    // Rounded up so that the last letter is not cut: a widest line of 92.3 plus the margin is
    // 100.3, which makes a column of 101 where the default was 80.
    return qMax(width, std::ceil(RowColumnData::titleWidth(title, QFontMetricsF(QGuiApplication::font()))));
}

// Whether some task below a summary task has a resource assignment.
bool subHasResource(TLDocumentBase *doc, const TLTaskInfo *task)
{
    // A writer answers from the table it made once for every summary.
    if (const TLSubTaskResources *table = TLSubTaskResources::current(doc))
        return table->anyBelow(task);
    // A copy of the child ids serves as the list of work still to do, so the depth of the outline
    // uses no call stack and the task's own list is not changed.
    QList<unsigned int> work = task->Childs;
    QSet<unsigned int> seen;
    while (!work.isEmpty()) {
        const unsigned int id = work.takeLast();
        // An id met twice is visited once, which also ends the walk if child ids should form a
        // loop.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const TLTaskInfo *child = doc->getTaskInfoByID(id);
        if (!child)
            continue;
        if (child->isHaveResource())
            return true;
        work.append(child->Childs);
    }
    return false;
}

QString dateText(TLDocumentBase *doc, unsigned int taskTime, bool isStart)
{
    return DataFormat::toLocalDateString(
        TLTaskInfo::showDateTime(doc, taskTime, isStart), DataFormat::deftDateFormat() + QLatin1String(" hh:mm"));
}
} // namespace

void RowColumnData::ColumnData::columnDataSave(QDomElement &columnList) const
{
    QDomElement column = columnList.ownerDocument().createElement(QStringLiteral("Column"));
    column.setAttribute(QStringLiteral("IsHide"), IsHide ? QStringLiteral("1") : QStringLiteral("0"));
    // A title the table lacks keeps the id the column came with, instead of turning
    // into the ID column when read again.
    int id = columnIdOfTitle(Key);
    // m_id is the number read from the file or given by initColumnDataList.
    if (id < 0)
        id = m_id;
    column.setAttribute(QStringLiteral("Key"), id);
    // Saved without the screen's scale, so that the file suits other screens: 160 at a scale of 2
    // is written as 80, and columnDataParse multiplies by the scale in force when it reads.
    column.setAttribute(QStringLiteral("Width"), Width / scale96());
    columnList.appendChild(column);
}

void RowColumnData::ColumnData::columnDataParse(const QDomElement &column)
{
    // An absent or empty attribute leaves its field as it was; this holds for all three.
    QString text = column.attribute(QStringLiteral("IsHide"));
    if (!text.isEmpty())
        IsHide = text.toInt() != 0;
    text = column.attribute(QStringLiteral("Key"));
    if (!text.isEmpty()) {
        m_id = text.toInt();
        // An id without a title gives an empty Key. The number is kept in m_id, so that saving can
        // write it back.
        Key = s_columnNames.value(m_id);
    }
    text = column.attribute(QStringLiteral("Width"));
    if (!text.isEmpty()) {
        const double width = text.toDouble();
        Width = std::isfinite(width) ? width * scale96() : 0.0;
    }
}

void RowColumnData::ColumnData::getUndoColVal(UndoColData *record) const
{
    if (!record)
        return;
    // Each list gets one value, and setUndoColVal reads the first of each, so the record should
    // come here with empty lists.
    record->m_intList.append(IsHide ? 1 : 0);
    record->m_doubleList.append(Width);
    record->m_stringList.append(Key);
}

void RowColumnData::ColumnData::setUndoColVal(UndoColData *record)
{
    if (!record)
        return;
    // A list without a value leaves its field alone.
    if (!record->m_intList.isEmpty())
        IsHide = record->m_intList.first() != 0;
    if (!record->m_doubleList.isEmpty())
        Width = record->m_doubleList.first();
    if (!record->m_stringList.isEmpty())
        Key = record->m_stringList.first();
}

RowColumnData::RowColumnData(TLDocumentBase *doc)
    : m_document(doc)
{
    if (doc)
        initColumnDataList();
}

RowColumnData::~RowColumnData()
{
    m_rowHeights.clear();
    clearColDataList();
}

void RowColumnData::initColumnDataList()
{
    // Makes a second call restore the defaults instead of adding them again. Pointers to the
    // earlier entries end here.
    clearColDataList();
    for (const DefaultColumn &column : defaultColumns) {
        auto *entry = new ColumnData;
        entry->Key = s_columnNames.value(column.id);
        entry->IsHide = column.hidden;
        // Needs Key to be set already, since the title is what gets measured.
        entry->Width = defaultWidth(column.width * scale96(), column.id, entry->Key);
        entry->m_id = column.id;
        m_colDataList.append(entry);
    }
}

void RowColumnData::clearColDataList()
{
    qDeleteAll(m_colDataList);
    m_colDataList.clear();
}

void RowColumnData::setAllColDataHide()
{
    // The entries stay in the list, so their positions and widths outlast being hidden.
    for (ColumnData *entry : qAsConst(m_colDataList))
        entry->IsHide = true;
}

void RowColumnData::oldToNewColValue(const ColumnData *from, ColumnData *to)
{
    if (!from || !to)
        return;
    to->IsHide = from->IsHide;
    to->Key = from->Key;
    to->Width = from->Width;
    // The id goes along with the title, so that the copy is saved under the same number even if
    // the title is not in the table.
    to->m_id = from->m_id;
}

QStringList RowColumnData::titleLines(const QString &title, const QFontMetricsF &metrics)
{
    // Skipping empty parts folds repeated blanks into one. A single word makes one line, and a
    // title of blanks makes none.
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return words;
    // The break that leaves the wider of the two lines narrowest.
    int best = 1;
    // A negative width means that no break has been measured yet.
    double bestWidth = -1.0;
    // With letters and blanks all 1 wide, "a bb cccc" broken after the first word needs 7 and
    // after the second 4, so the lines become "a bb" and "cccc". On a tie the earlier break stays.
    for (int i = 1; i < words.size(); ++i) {
        const double width = qMax(metrics.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' '))),
            metrics.horizontalAdvance(words.mid(i).join(QLatin1Char(' '))));
        if (bestWidth < 0.0 || width < bestWidth) {
            bestWidth = width;
            best = i;
        }
    }
    return { words.mid(0, best).join(QLatin1Char(' ')), words.mid(best).join(QLatin1Char(' ')) };
}

double RowColumnData::titleWidth(const QString &title, const QFontMetricsF &metrics)
{
    // A title without words needs the margin alone.
    double width = 0.0;
    for (const QString &line : titleLines(title, metrics))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width + titleMargin;
}

int RowColumnData::columnIdOfTitle(const QString &title)
{
    // The map is walked by rising id, so the lowest id answers when two columns have the same
    // title.
    for (auto it = s_columnNames.constBegin(); it != s_columnNames.constEnd(); ++it) {
        if (it.value() == title)
            return it.key();
    }
    return -1;
}

int RowColumnData::rowCount() const { return m_document ? m_document->visibleRowCount() : 0; }

int RowColumnData::columnCount() const
{
    int count = 0;
    for (const ColumnData *entry : m_colDataList)
        count += entry->IsHide ? 0 : 1;
    return count;
}

int RowColumnData::columnPos(int column) const
{
    if (column < 0)
        return -1;
    // Counts the shown columns passed so far. If position 1 of four is hidden, column 1 is found
    // at position 2. A number past the last shown column ends in -1.
    int shown = 0;
    for (int pos = 0; pos < m_colDataList.size(); ++pos) {
        if (m_colDataList.at(pos)->IsHide)
            continue;
        if (shown == column)
            return pos;
        ++shown;
    }
    return -1;
}

RowColumnData::ColumnData *RowColumnData::getColumnDataByColumn(int column) const
{
    // A position of -1 comes back as null, so callers test the pointer alone.
    return getColumnDataByPos(columnPos(column));
}

RowColumnData::ColumnData *RowColumnData::getColumnDataByPos(int pos) const
{
    return (pos >= 0 && pos < m_colDataList.size()) ? m_colDataList.at(pos) : nullptr;
}

RowColumnData::ColumnData *RowColumnData::getColumnDataByName(const QString &title) const
{
    return getColumnDataByPos(getPosByName(title));
}

int RowColumnData::getPosByName(const QString &title) const
{
    if (title.isEmpty())
        return -1;
    // Hidden columns are found too, unlike in getColumnByName.
    for (int pos = 0; pos < m_colDataList.size(); ++pos) {
        if (m_colDataList.at(pos)->Key == title)
            return pos;
    }
    return -1;
}

int RowColumnData::getColumnByName(const QString &title) const
{
    if (title.isEmpty())
        return -1;
    int shown = 0;
    for (const ColumnData *entry : m_colDataList) {
        // A hidden column has no column number, so it gives -1 just as an unknown title does. For
        // a shown one, the count of shown columns before it is its number.
        if (entry->Key == title)
            return entry->IsHide ? -1 : shown;
        if (!entry->IsHide)
            ++shown;
    }
    return -1;
}

bool RowColumnData::isColumn(const ColumnData *entry, int id) const
{
    // value() gives an empty text for an id that is not in the table; without the first test, an
    // entry with an empty title would match such an id.
    return s_columnNames.contains(id) && entry->Key == s_columnNames.value(id);
}

bool RowColumnData::isReplaceColumn(int column) const
{
    const ColumnData *entry = getColumnDataByColumn(column);
    if (!entry)
        return false;
    // The custom text column is replaceable too: the find pane offers it.
    for (int id : { 1, 4, 5, 6, 19, 22, 25 }) {
        if (isColumn(entry, id))
            return true;
    }
    return false;
}

QString RowColumnData::itemText(int row, int column) const
{
    if (row < 0 || column < 0 || !m_document)
        return QString();
    TLTaskInfo *task = m_document->getTaskInfoByRow(row);
    const ColumnData *entry = getColumnDataByColumn(column);
    if (!task || !entry)
        return QString();
    TLDocumentBase *doc = m_document;
    // The title decides what a cell shows. If two ids have the same title, the one earlier in this
    // list wins, and a title that matches none leaves id at -1 and the cell empty.
    static const int order[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 12, 13, 14, 15, 16, 17, 19, 20, 21, 18, 11, 25 };
    int id = -1;
    for (int candidate : order) {
        if (isColumn(entry, candidate)) {
            id = candidate;
            break;
        }
    }
    // isParent is asked first, so that ordinary tasks do not pay for the walk below them.
    const bool subResource = task->isParent() && subHasResource(doc, task);
    // Late dates, slack and the critical flag: counted first when an edit left them due.
    if (id >= 14 && id <= 18)
        doc->settleLateDates();
    switch (id) {
    case 0:
        return QString::number(task->ID);
    case 1:
        return task->Name;
    case 2:
    case 12:
        return dateText(doc, task->Start, true);
    case 3:
    case 13:
        return dateText(doc, TLShownTime::finish(doc, task), false);
    case 4:
        return DataFormat::formatNumber(TLTaskInfo::getDurValueByTaskInfo(doc, task), 0, 1, 1) + QLatin1Char(' ')
            + TLDocumentBase::getNameByMinorUnit(task->DurationUnits, false);
    case 5:
        if (task->isParent())
            return QString();
        // Percent is a fraction, so 0.25 is formatted as 25.
        return DataFormat::formatNumber(task->Percent * 100.0, 0, 1, 1) + QLatin1Char('%');
    case 6:
        // Shown at most 8; the stored priority is left as it is.
        if (task->Priority >= 9)
            return QStringLiteral("8");
        if (task->Priority == 0)
            return TranslateText::s_translateText.value(0);
        // Only 1 to 8 and the negatives are left here: the former show as a number, the latter as
        // nothing.
        return task->Priority < 0 ? QString() : QString::number(task->Priority);
    case 7:
        return task->Resources;
    case 9:
        // Without a resource on the task or below it, the cell stays empty rather than showing a
        // cost of zero.
        if (subResource || task->isHaveResource())
            return DataFormat::deftCurrencySign() + DataFormat::formatNumber(task->Cost, 3, 2, 1);
        return QString();
    case 10:
        // Asked before the task's own assignments, because a summary may have both: work gathered
        // from below is labelled in hours, other work in the task's duration unit.
        if (subResource)
            return DataFormat::formatNumber(task->Work, 3, 2, 1) + QLatin1Char(' ')
                + TLDocumentBase::getNameByMinorUnit(TLTaskInfo::Hour, false);
        if (task->isHaveResource())
            return DataFormat::formatNumber(task->Work, 3, 2, 1) + QLatin1Char(' ')
                + TLDocumentBase::getNameByMinorUnit(task->DurationUnits, false);
        return QString();
    case 22:
        // The baseline cost is kept as text, so an empty one can mean that none was set, apart
        // from a cost of zero.
        if (task->BaselineCost.isEmpty())
            return QString();
        return DataFormat::deftCurrencySign() + DataFormat::formatNumber(task->BaselineCost.toDouble(), 3, 2, 1);
    case 14:
        return dateText(doc, task->LateStart, true);
    case 15:
        return dateText(doc, task->LateFinish, false);
    case 16:
        return task->EarlySlack;
    case 17:
        return task->LateSlack;
    case 19:
        return task->Notes;
    case 20:
        // A time of 0 means that no baseline was set, so it must not be turned into a date.
        return task->BaseStart == 0 ? QString() : dateText(doc, task->BaseStart, true);
    case 21:
        return task->BaseFinish == 0 ? QString() : dateText(doc, task->BaseFinish, false);
    case 18:
        return task->CriticalPath ? TranslateText::s_translateText.value(1) : QString();
    case 11:
        return QString::number(task->RemainingCost, 'g', 6);
    case 25:
        return task->CustomizeColunmName;
    default:
        return QString();
    }
}

void RowColumnData::moveColumnDataList(int from, int to)
{
    const ColumnData *fromEntry = getColumnDataByColumn(from);
    const ColumnData *toEntry = getColumnDataByColumn(to);
    if (!fromEntry || !toEntry || fromEntry->Key.isEmpty() || toEntry->Key.isEmpty())
        return;
    const int fromPos = getPosByName(fromEntry->Key);
    const int toPos = getPosByName(toEntry->Key);
    if (fromPos < 0 || toPos < 0)
        return;
    // `from` and `to` came in as shown columns, but the move goes by list position, hidden entries
    // included. Column 0 of A, B, C moved to 2 gives B, C, A.
    m_colDataList.move(fromPos, toPos);
}

double RowColumnData::getRowHeightByPos(int pos, bool scaled) const
{
    // A position without a stored height gives 0.
    if (pos < 0 || pos >= m_rowHeights.size())
        return 0.0;
    // `scaled` asks for screen units: a stored 20 gives 30 at a scale of 1.5.
    return m_rowHeights.at(pos) * (scaled ? scale96() : 1.0);
}

double RowColumnData::getRowHeightByRow(int row) const
{
    if (row < 0 || !m_document)
        return 0.0;
    return getRowHeightByPos(m_document->getPosByRow(row), true);
}

void RowColumnData::insertRowHeightByPos(int pos, double height)
{
    // Inserting outside the list is not allowed, so a negative position goes to the front and one
    // that is too large to the end.
    m_rowHeights.insert(qBound(0, pos, m_rowHeights.size()), height);
}

void RowColumnData::insertRowHeightByRow(int row, double height)
{
    // With no tasks to count rows by, or no heights yet, the end is the only place.
    if (!m_document || m_document->taskCount() == 0 || m_rowHeights.isEmpty()) {
        m_rowHeights.append(height);
        return;
    }
    row = qBound(0, row, m_rowHeights.size());
    int shown = 0;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    for (int pos = 0; pos < tasks.size() && pos < m_rowHeights.size(); ++pos) {
        // A task with a non-zero HideID takes up a position but no row, so it is passed without
        // counting.
        if (!tasks.at(pos) || tasks.at(pos)->HideID != 0)
            continue;
        if (shown == row) {
            // The new height goes in front of the task now in that row. With the second of three
            // tasks hidden, row 1 means position 2.
            m_rowHeights.insert(pos, height);
            return;
        }
        ++shown;
    }
    // The row lies past the last shown one.
    m_rowHeights.append(height);
}

void RowColumnData::replaceRowHeight(int pos, double height)
{
    // Positions outside the list are ignored, which also covers a failed lookup that
    // replaceRowHeightByRow passes on as a negative position.
    if (pos >= 0 && pos < m_rowHeights.size())
        m_rowHeights[pos] = height;
}

void RowColumnData::replaceRowHeightByRow(int row, double height)
{
    if (row < 0 || !m_document)
        return;
    replaceRowHeight(m_document->getPosByRow(row), height);
}

void RowColumnData::removeRowHeightAt(int pos)
{
    if (pos >= 0 && pos < m_rowHeights.size())
        m_rowHeights.removeAt(pos);
}

void RowColumnData::save(QDomElement &rowColumn) const
{
    QDomDocument owner = rowColumn.ownerDocument();
    QDomElement heights = owner.createElement(QStringLiteral("RowHeightList"));
    QStringList parts;
    // Heights are written unscaled and in position order, hidden tasks included: 20 and 18.5
    // become "20;18.5".
    for (double height : m_rowHeights)
        parts.append(QString::number(height, 'g', 6));
    heights.setAttribute(QStringLiteral("RowHeight"), parts.join(QLatin1Char(';')));
    rowColumn.appendChild(heights);
    QDomElement columns = owner.createElement(QStringLiteral("ColumnList"));
    for (const ColumnData *entry : m_colDataList)
        entry->columnDataSave(columns);
    rowColumn.appendChild(columns);
}

void RowColumnData::parse(const QDomElement &rowColumn, bool skipRowHeights)
{
    for (QDomElement child = rowColumn.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("RowHeightList")) {
            // Lets a caller keep its present heights and still take the columns.
            if (skipRowHeights)
                continue;
            const QString text = child.attribute(QStringLiteral("RowHeight"));
            // A missing or empty list leaves the heights as they are.
            if (text.isEmpty())
                continue;
            m_rowHeights.clear();
            // Empty parts keep their place and read as 0, so that later heights stay with their
            // tasks: "20;;18" gives 20, 0, 18.
            const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
            for (const QString &part : parts) {
                const double height = part.toDouble();
                m_rowHeights.append(std::isfinite(height) ? height : 0.0);
            }
        } else if (tag == QLatin1String("ColumnList")) {
            // The list read replaces the defaults as a whole, and its order becomes the column
            // order. An empty one leaves no columns.
            clearColDataList();
            for (QDomElement column = child.firstChildElement(); !column.isNull();
                 column = column.nextSiblingElement()) {
                auto *entry = new ColumnData;
                entry->columnDataParse(column);
                m_colDataList.append(entry);
            }
        }
    }
}

void RowColumnData::getUndoRowVal(UndoItemData *record) const
{
    if (!record)
        return;
    // The record holds whole numbers, so fractions are cut off and 18.5 is kept as 18. A height
    // that is not finite becomes 0, and the bounds keep the conversion to int defined.
    for (double height : m_rowHeights)
        record->m_intList.append(
            int(qBound(-2147483648.0, std::isfinite(height) ? std::trunc(height) : 0.0, 2147483647.0)));
}

void RowColumnData::setUndoRowVal(UndoItemData *record)
{
    if (!record)
        return;
    // Only positions present in both lists are set; the number of heights does not change, so rows
    // added or removed must be put right separately.
    for (int pos = 0; pos < m_rowHeights.size() && pos < record->m_intList.size(); ++pos)
        m_rowHeights[pos] = record->m_intList.at(pos);
}
