// Reading an .xlsx package back into a project, with the rules of the .xls import.
#include "spreadsheet/xlsxdataengine.h"

#include "document/tldocument.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/sheetcells.h"
#include "spreadsheet/xlsdataengine.h"
#include "tltemporarydir.h"
#include "tlzip.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The most rows and columns a worksheet can have.
const int kMaxRows = 1048576;
const int kMaxColumns = 16384;

class XlsxCells : public SheetCells
{
public:
    int rowCount() const override { return m_rows.size(); }
    int columnCount() const override { return m_columns; }
    bool hasRow(int row) const override { return row >= 0 && row < m_rows.size() && !m_rows.at(row).isEmpty(); }
    bool cellText(int row, int column, QString &text) const override
    {
        if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
            return false;
        const QString &cell = m_rows.at(row).at(column);
        if (cell.isNull())
            return false;
        text = cell;
        return true;
    }
    void set(int row, int column, const QString &text)
    {
        if (m_rows.size() <= row)
            m_rows.resize(row + 1);
        QVector<QString> &cells = m_rows[row];
        if (cells.size() <= column)
            cells.resize(column + 1);
        // A null text marks a missing cell: an empty one must stay a cell.
        cells[column] = text.isNull() ? QStringLiteral("") : text;
        m_columns = qMax(m_columns, column + 1);
    }

private:
    QVector<QVector<QString>> m_rows;
    int m_columns = 0;
};

// Outside XML may declare entities that expand without end: a document type is refused.
bool nextToken(QXmlStreamReader &xml)
{
    xml.readNext();
    if (xml.isDTD()) {
        xml.raiseError(QStringLiteral("document type declarations are not accepted"));
        return false;
    }
    return !xml.atEnd() && !xml.hasError();
}

// The attribute `name` of the current element, in any namespace.
QString attribute(const QXmlStreamReader &xml, const char *name)
{
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    }
    return QString();
}

// An ISO date of a cell of type "d" as a serial number, as the date columns read it.
QString serialOfIsoDate(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return text;
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), date.timeSpec());
    return QString::number(double(base.secsTo(date)) / 86400.0, 'f', 6);
}

// The unpacked package: its shared strings and its worksheets in the workbook's order.
class XlsxPackage
{
public:
    bool open(const QString &path, QString &error);
    bool readSheet(int index, XlsxCells &cells, bool titlesOnly, QString &error) const;
    QString root() const { return m_root; }
    int sheetCount() const { return m_sheets.size(); }

private:
    bool readWorkbook(QString &error);

    TLTemporaryDir m_dir;
    QString m_root;
    QString m_path;
    QStringList m_shared;
    QStringList m_sheets;
};

bool XlsxPackage::open(const QString &path, QString &error)
{
    m_path = path;
    m_root = m_dir.path();
    if (m_root.isEmpty()) {
        error = XLSXDataEngine::tr("No private work folder could be made to unpack \"%1\".").arg(path);
        return false;
    }
    if (!QFileInfo(path).isFile() || !TLZip::unZip(path, m_root)) {
        error = XLSXDataEngine::tr("The file \"%1\" is not an Excel workbook (.xlsx): it is missing, damaged, "
                                   "or holds items that cannot be unpacked safely.")
                    .arg(path);
        return false;
    }
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    if (!readWorkbook(error))
        return false;
    m_shared = XLSXDataBase::praserShareStrXml(m_root);
    return true;
}

bool XlsxPackage::readWorkbook(QString &error)
{
    QFile book(m_root + QLatin1String("xl/workbook.xml"));
    if (!QFileInfo(book.fileName()).isFile() || !book.open(QIODevice::ReadOnly)) {
        error = XLSXDataEngine::tr("The file \"%1\" is not an Excel workbook: it has no workbook part.").arg(m_path);
        return false;
    }
    QStringList ids;
    QXmlStreamReader xml(&book);
    while (nextToken(xml)) {
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            ids.append(attribute(xml, "id"));
    }
    if (xml.hasError()) {
        error = XLSXDataEngine::tr("The workbook part of \"%1\" cannot be read: %2").arg(m_path, xml.errorString());
        return false;
    }
    QHash<QString, QString> targets;
    QFile rels(m_root + QLatin1String("xl/_rels/workbook.xml.rels"));
    if (rels.open(QIODevice::ReadOnly)) {
        QXmlStreamReader r(&rels);
        while (nextToken(r)) {
            if (r.isStartElement() && r.name() == QLatin1String("Relationship"))
                targets.insert(attribute(r, "Id"), attribute(r, "Target"));
        }
        if (r.hasError()) {
            error = XLSXDataEngine::tr("The workbook relationships of \"%1\" cannot be read: %2")
                        .arg(m_path, r.errorString());
            return false;
        }
    }
    for (const QString &id : qAsConst(ids)) {
        const QString target = targets.value(id);
        if (target.isEmpty()) {
            error = XLSXDataEngine::tr("The workbook \"%1\" names a worksheet that it does not hold.").arg(m_path);
            return false;
        }
        const QString relative
            = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QString(QLatin1String("xl/") + target);
        const QString file = QDir::cleanPath(m_root + relative);
        if (!file.startsWith(m_root)) {
            error = XLSXDataEngine::tr("The workbook \"%1\" names a part outside its package.").arg(m_path);
            return false;
        }
        m_sheets.append(file);
    }
    return true;
}

bool XlsxPackage::readSheet(int index, XlsxCells &cells, bool titlesOnly, QString &error) const
{
    QFile file(m_sheets.value(index));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = XLSXDataEngine::tr("The worksheet %1 of \"%2\" is missing.").arg(index + 1).arg(m_path);
        return false;
    }
    QXmlStreamReader xml(&file);
    int row = -1;
    int column = -1;
    QString type;
    QString value;
    QString inlineText;
    bool inValue = false;
    bool inInline = false;
    bool inPhonetic = false;
    bool hasValue = false;
    while (nextToken(xml)) {
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("row")) {
                bool ok = false;
                const int r = attribute(xml, "r").toInt(&ok);
                row = ok ? r - 1 : row + 1;
                column = -1;
                if (row < 0 || row >= kMaxRows) {
                    xml.raiseError(XLSXDataEngine::tr("a row number out of range"));
                    break;
                }
            } else if (name == QLatin1String("c") && row >= 0) {
                const QString ref = attribute(xml, "r");
                int letters = 0;
                while (letters < ref.size() && ref.at(letters).isLetter())
                    ++letters;
                // Cells may skip columns: the reference says where a cell stands.
                column = ref.isEmpty() ? column + 1 : XLSXDataBase::convertCharToNum(ref.left(letters)) - 1;
                type = attribute(xml, "t");
                value.clear();
                inlineText.clear();
                hasValue = false;
            } else if (name == QLatin1String("v")) {
                inValue = true;
                hasValue = true;
            } else if (name == QLatin1String("is")) {
                inInline = true;
                hasValue = true;
            } else if (name == QLatin1String("rPh")) {
                inPhonetic = true;
            }
        } else if (xml.isEndElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("v")) {
                inValue = false;
            } else if (name == QLatin1String("is")) {
                inInline = false;
            } else if (name == QLatin1String("rPh")) {
                inPhonetic = false;
            } else if (name == QLatin1String("c") && row >= 0) {
                if (column < 0 || column >= kMaxColumns || !hasValue)
                    continue;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int at = value.trimmed().toInt(&ok);
                    if (ok && at >= 0 && at < m_shared.size())
                        cells.set(row, column, m_shared.at(at));
                } else if (type == QLatin1String("inlineStr")) {
                    cells.set(row, column, inlineText);
                } else if (type == QLatin1String("d")) {
                    cells.set(row, column, serialOfIsoDate(value.trimmed()));
                } else if (type != QLatin1String("e")) {
                    cells.set(row, column, value);
                }
            } else if (name == QLatin1String("row") && titlesOnly) {
                break;
            }
        } else if (xml.isCharacters()) {
            if (inValue)
                value += xml.text();
            else if (inInline && !inPhonetic)
                inlineText += xml.text();
        }
    }
    if (xml.hasError()) {
        error = XLSXDataEngine::tr("The worksheet %1 of \"%2\" cannot be read: %3")
                    .arg(index + 1)
                    .arg(m_path, xml.errorString());
        return false;
    }
    return true;
}

} // namespace

bool XLSXDataEngine::initExcelTitles(const QString &path)
{
    m_errorText.clear();
    XlsxPackage package;
    if (!package.open(path, m_errorText))
        return false;
    if (m_doc)
        ExcelTitles::initImportMapList(m_doc);
    const int count = qMin(package.sheetCount(), 3);
    QVector<XlsxCells> cells(count);
    QVector<const SheetCells *> sheets;
    for (int i = 0; i < count; ++i) {
        if (!package.readSheet(i, cells[i], true, m_errorText))
            return false;
    }
    for (int i = 0; i < count; ++i)
        sheets.append(&cells.at(i));
    XLSDataEngine::readTitles(sheets);
    return true;
}

bool XLSXDataEngine::importData(const QString &path)
{
    m_errorText.clear();
    if (!m_doc) {
        m_errorText = tr("There is no project to import into.");
        return false;
    }
    XlsxPackage package;
    if (!package.open(path, m_errorText))
        return false;
    parseStylesXml(package.root());
    // Every sheet is read before the project is touched: a damaged one changes nothing.
    const int count = qMin(package.sheetCount(), 3);
    QVector<XlsxCells> cells(count);
    for (int i = 0; i < count; ++i) {
        if (!package.readSheet(i, cells[i], false, m_errorText))
            return false;
    }
    QVector<const SheetCells *> sheets;
    for (int i = 0; i < count; ++i)
        sheets.append(&cells.at(i));
    XLSDataEngine rules(m_doc);
    rules.importSheets(sheets);
    return true;
}

void XLSXDataEngine::parseStylesXml(const QString &folder)
{
    QFile file(folder + QLatin1String("xl/styles.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QStringList codes;
    bool sheet = false;
    while (nextToken(xml)) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("styleSheet"))
            sheet = true;
        else if (sheet && xml.name() == QLatin1String("numFmt"))
            codes.append(attribute(xml, "formatCode"));
    }
    if (xml.hasError() || !sheet)
        return;
    for (const QString &code : qAsConst(codes))
        m_dateTimeFormat = parseFormatType(code);
}

QString XLSXDataEngine::parseFormatType(const QString &code)
{
    static const QStringList exact
        = { QStringLiteral("MMM"), QStringLiteral("mmm"), QStringLiteral("yyy"), QStringLiteral("yyyy"),
              QStringLiteral("hh"), QStringLiteral("mm"), QStringLiteral("ss") };
    const bool isDate = (code.contains(QLatin1String("yy")) && code.contains(QLatin1Char('m'), Qt::CaseInsensitive))
        || code.contains(QLatin1String("h:mm"), Qt::CaseInsensitive) || exact.contains(code)
        || code.contains(QLatin1String("[$-F800]")) || code.contains(QLatin1String("[$-804]"))
        || code.contains(QLatin1String("[$-F400]"));
    if (!isDate)
        return QString();
    if (code.contains(QChar(0x5E74)) || code.contains(QChar(0x6708)) || code.contains(QChar(0x65E5)))
        return QStringLiteral("yyyy-MM-dd");
    QString t = code;
    t.remove(QRegularExpression(QStringLiteral("^\\[\\$-.*\\]")));
    t.replace(QLatin1String("AM/PM"), QLatin1String("ap"), Qt::CaseInsensitive);
    t.remove(QLatin1String(";@"));
    t.remove(QLatin1Char('\\'));
    t.replace(QRegularExpression(QStringLiteral("\\bm\\b")), QStringLiteral("M"));
    t.replace(QRegularExpression(QStringLiteral("\\bmmm\\b")), QStringLiteral("MMM"));
    t.replace(QRegularExpression(QStringLiteral("\\bmmmm\\b")), QStringLiteral("MMMM"));
    if (t != QLatin1String("mm"))
        t.replace(QRegularExpression(QStringLiteral("(?<!:)mm(?!:)")), QStringLiteral("MM"));
    return t;
}
