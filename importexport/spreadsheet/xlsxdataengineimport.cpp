// Reading an .xlsx package back into a project, with the rules of the .xls import.
#include "spreadsheet/xlsxdataengine.h"

#include "document/tldocument.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/sheetcells.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheet/xlsxpartreader.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// The most rows and columns a worksheet can have.
const int kMaxRows = 1048576;
const int kMaxColumns = 16384;
// What one import reads at most: the unpacked bytes of the parts it reads, together;
// the entries of the shared-string table; the cells of its sheets, together.
const qint64 kMaxPartBytes = qint64(512) * 1024 * 1024;
const int kMaxSharedStrings = 1 << 24;
const qint64 kMaxCells = qint64(1) << 24;
// The text the cells of one sheet hold together, against the bytes of the parts read: a
// shared string is written once and may stand in any number of cells, each of which the
// import makes a text of a task of its own (a name made unique is a copy). Ample for any
// plan, a long text in every cell of a large sheet, it refuses a workbook of kilobytes
// that would take gigabytes.
const qint64 kMinCellChars = qint64(64) * 1024 * 1024;
const qint64 kCellCharsPerPartByte = 8;

// Rows are kept by number and hold only the cells they have, in column order: a cell
// in the last column must not make its row as wide as the sheet.
class XlsxCells : public SheetCells
{
public:
    int rowCount() const override { return m_rows.size(); }
    int columnCount() const override { return m_columns; }
    bool hasRow(int row) const override { return row >= 0 && row < m_rows.size() && !m_rows.at(row).isEmpty(); }
    bool cellText(int row, int column, QString &text) const override
    {
        if (row < 0 || row >= m_rows.size())
            return false;
        const Row &cells = m_rows.at(row);
        const auto at = lowerBound(cells, column);
        if (at == cells.cend() || at->first != column)
            return false;
        text = at->second;
        return true;
    }
    int nextRow(int row) const override
    {
        for (int r = qMax(row + 1, 0); r < m_rows.size(); ++r) {
            if (!m_rows.at(r).isEmpty())
                return r;
        }
        return -1;
    }
    QVector<int> columnsOfRow(int row) const override
    {
        QVector<int> columns;
        if (row < 0 || row >= m_rows.size())
            return columns;
        columns.reserve(m_rows.at(row).size());
        for (const Cell &cell : m_rows.at(row))
            columns.append(cell.first);
        return columns;
    }
    // True when the cell is new.
    bool set(int row, int column, const QString &text)
    {
        if (m_rows.size() <= row)
            m_rows.resize(row + 1);
        Row &cells = m_rows[row];
        // A null text marks a missing cell: an empty one must stay a cell.
        const QString value = text.isNull() ? QStringLiteral("") : text;
        m_columns = qMax(m_columns, column + 1);
        if (cells.isEmpty() || cells.constLast().first < column) {
            cells.append({ column, value });
            return true;
        }
        const int at = int(lowerBound(cells, column) - cells.cbegin());
        if (cells.at(at).first == column) {
            cells[at].second = value;
            return false;
        }
        cells.insert(at, { column, value });
        return true;
    }

private:
    using Cell = QPair<int, QString>;
    using Row = QVector<Cell>;
    static Row::const_iterator lowerBound(const Row &cells, int column)
    {
        return std::lower_bound(
            cells.cbegin(), cells.cend(), column, [](const Cell &cell, int c) { return cell.first < c; });
    }
    QVector<Row> m_rows;
    int m_columns = 0;
};

// An ISO date of a cell of type "d" as a serial number, as the date columns read it.
QString serialOfIsoDate(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return text;
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), date.timeSpec());
    return QString::number(double(base.secsTo(date)) / 86400.0, 'f', 6);
}

} // namespace

// The parts of one package that the import reads, each inflated into memory once,
// straight from the archive: the members it does not read are never unpacked.
class XlsxPackage
{
public:
    bool open(const QString &path, QString &error);
    bool readSheet(int index, XlsxCells &cells, bool titlesOnly, QString &error);
    int sheetCount() const { return m_sheets.size(); }
    // The number formats of the styles part, in its order.
    const QStringList &formatCodes() const { return m_formatCodes; }
    QString path() const { return m_path; }
    // The file as it was opened: a later call on the same, unchanged file reuses the parts.
    bool sameFile(const QString &path) const;

private:
    // A part the workbook relates to itself, by its place in the archive; `named` when the
    // relationships name it, which a part found at its usual place alone is not.
    struct Related
    {
        QString member;
        bool named = false;
    };

    bool readWorkbook(QString &error);
    bool readSharedStrings(QString &error);
    bool readStyles(QString &error);
    // False when the member is there and cannot be read, or the parts read would pass the bound.
    bool readPart(const QString &name, QByteArray &bytes, bool &present, QString &error);
    // A part the relationships name that the archive does not hold: the file lost it.
    QString missingPart(const QString &member) const;

    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    qint64 m_bytesRead = 0;
    QStringList m_shared;
    QStringList m_sheets;
    QHash<QString, QByteArray> m_sheetBytes;
    QStringList m_formatCodes;
    Related m_sharedPart { QStringLiteral("xl/sharedStrings.xml") };
    Related m_stylesPart { QStringLiteral("xl/styles.xml") };
};

bool XlsxPackage::sameFile(const QString &path) const
{
    const QFileInfo info(path);
    return path == m_path && info.size() == m_size && info.lastModified() == m_modified;
}

bool XlsxPackage::readPart(const QString &name, QByteArray &bytes, bool &present, QString &error)
{
    bytes.clear();
    present = TLZip::hasEntry(m_path, name);
    if (!present)
        return true;
    const qint64 room = kMaxPartBytes - m_bytesRead;
    if (!TLZip::readXmlEntry(m_path, name, room, bytes)) {
        if (TLZip::lastXmlPartTooLarge()) {
            // Refused as it unpacked: far more than its elements can need (comments, blanks).
            const QLocale locale;
            error
                = XLSXDataEngine::tr("The part %1 of \"%2\" unpacks to more than %3 plus %4 bytes for each "
                                     "byte it is packed in and %5 for each element it holds, the most a part may "
                                     "unpack to.")
                      .arg(name, m_path, locale.formattedDataSize(TLZip::XmlBytesFloor, 0, QLocale::DataSizeIecFormat),
                          locale.toString(TLZip::XmlBytesPerPackedByte),
                          locale.formattedDataSize(TLZip::XmlBytesPerElement, 0, QLocale::DataSizeIecFormat));
            return false;
        }
        error = XLSXDataEngine::tr("The part %1 of \"%2\" cannot be read: it is damaged, is no XML text, or "
                                   "unpacks to more than the %3 MiB this import reads from one workbook.")
                    .arg(name, m_path)
                    .arg(kMaxPartBytes >> 20);
        return false;
    }
    m_bytesRead += bytes.size();
    // Before any measure below, which reads the bytes as ASCII markup.
    const QString encoding = XmlParser::encodingRefusal(bytes);
    if (!encoding.isEmpty()) {
        error = XLSXDataEngine::tr("The part %1 of \"%2\" cannot be read: %3").arg(name, m_path, encoding);
        bytes.clear();
        return false;
    }
    // The stream reader gathers a value or a text whole before handing it on: one far longer
    // than any cell may hold (32,767 characters) is refused before it is read.
    if (!XmlParser::piecesWithinLimits(bytes)) {
        error = XLSXDataEngine::tr("The part %1 of \"%2\" holds a value or text longer than the %3 MiB this import "
                                   "reads as one, or a tag of more than %4 attributes.")
                    .arg(name, m_path)
                    .arg(XmlParser::maxTokenBytes() >> 20)
                    .arg(XmlParser::MaxAttributes);
        bytes.clear();
        return false;
    }
    return true;
}

bool XlsxPackage::open(const QString &path, QString &error)
{
    m_path = path;
    const QFileInfo info(path);
    m_size = info.size();
    m_modified = info.lastModified();
    if (!info.isFile() || !TLZip::hasEntry(path, QStringLiteral("xl/workbook.xml"))) {
        error = XLSXDataEngine::tr("The file \"%1\" is not an Excel workbook (.xlsx): it is missing, damaged, "
                                   "or has no workbook part.")
                    .arg(path);
        return false;
    }
    return readWorkbook(error) && readSharedStrings(error) && readStyles(error);
}

QString XlsxPackage::missingPart(const QString &member) const
{
    return XLSXDataEngine::tr("The workbook \"%1\" is damaged: it names the part %2, which is missing from its "
                              "archive.")
        .arg(m_path, member);
}

bool XlsxPackage::readWorkbook(QString &error)
{
    QByteArray book;
    bool present = false;
    if (!readPart(QStringLiteral("xl/workbook.xml"), book, present, error))
        return false;
    QStringList ids;
    XlsxPartReader xml(book);
    while (xml.next()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            ids.append(xml.attribute("id"));
    }
    if (xml.hasError()) {
        error = XLSXDataEngine::tr("The workbook part of \"%1\" cannot be read: %2").arg(m_path, xml.errorString());
        return false;
    }
    QHash<QString, QString> targets;
    QByteArray relations;
    if (!readPart(QStringLiteral("xl/_rels/workbook.xml.rels"), relations, present, error))
        return false;
    // The shared strings and the styles by their relationship types, whose last word
    // names them whatever the namespace of the type (transitional or strict).
    QString sharedTarget;
    QString stylesTarget;
    XlsxPartReader r(relations);
    while (present && r.next()) {
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const QString target = r.attribute("Target");
            targets.insert(r.attribute("Id"), target);
            const QString type = r.attribute("Type");
            if (type.endsWith(QLatin1String("/sharedStrings")) && sharedTarget.isEmpty())
                sharedTarget = target;
            else if (type.endsWith(QLatin1String("/styles")) && stylesTarget.isEmpty())
                stylesTarget = target;
        }
    }
    if (present && r.hasError()) {
        error = XLSXDataEngine::tr("The workbook relationships of \"%1\" cannot be read: %2")
                    .arg(m_path, r.errorString());
        return false;
    }
    // A target as a member of the archive: relative to the workbook's folder unless absolute,
    // and never outside the package.
    const auto memberOf = [this, &error](const QString &target, QString &member) {
        const QString relative
            = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QString(QLatin1String("xl/") + target);
        member = QDir::cleanPath(relative);
        if (member.isEmpty() || member.startsWith(QLatin1Char('/')) || member == QLatin1String("..")
            || member.startsWith(QLatin1String("../"))) {
            error = XLSXDataEngine::tr("The workbook \"%1\" names a part outside its package.").arg(m_path);
            return false;
        }
        return true;
    };
    for (const QString &id : qAsConst(ids)) {
        const QString target = targets.value(id);
        if (target.isEmpty()) {
            error = XLSXDataEngine::tr("The workbook \"%1\" names a worksheet that it does not hold.").arg(m_path);
            return false;
        }
        QString member;
        if (!memberOf(target, member))
            return false;
        m_sheets.append(member);
    }
    for (auto part : { std::make_pair(&sharedTarget, &m_sharedPart), std::make_pair(&stylesTarget, &m_stylesPart) }) {
        if (part.first->isEmpty())
            continue;
        if (!memberOf(*part.first, part.second->member))
            return false;
        part.second->named = true;
    }
    return true;
}

bool XlsxPackage::readSharedStrings(QString &error)
{
    QByteArray bytes;
    bool present = false;
    if (!readPart(m_sharedPart.member, bytes, present, error))
        return false;
    if (!present) {
        // Without its table every text cell of the workbook would read as empty: the titles
        // too, and the column map would offer nothing.
        if (m_sharedPart.named)
            error = missingPart(m_sharedPart.member);
        return !m_sharedPart.named;
    }
    QString reason;
    if (!XLSXDataBase::parseSharedStrings(bytes, m_shared, kMaxSharedStrings, &reason)) {
        error = XLSXDataEngine::tr("The shared strings of \"%1\" cannot be read: %2").arg(m_path, reason);
        return false;
    }
    return true;
}

bool XlsxPackage::readStyles(QString &error)
{
    QByteArray bytes;
    bool present = false;
    if (!readPart(m_stylesPart.member, bytes, present, error))
        return false;
    if (!present) {
        if (m_stylesPart.named)
            error = missingPart(m_stylesPart.member);
        return !m_stylesPart.named;
    }
    QString reason;
    if (!XLSXDataEngine::styleFormatCodes(bytes, m_formatCodes, &reason)) {
        error = XLSXDataEngine::tr("The styles of \"%1\" cannot be read: %2").arg(m_path, reason);
        return false;
    }
    return true;
}

bool XlsxPackage::readSheet(int index, XlsxCells &cells, bool titlesOnly, QString &error)
{
    const QString member = m_sheets.value(index);
    if (!m_sheetBytes.contains(member)) {
        QByteArray bytes;
        bool present = false;
        if (!readPart(member, bytes, present, error))
            return false;
        if (!present) {
            error = XLSXDataEngine::tr("The worksheet %1 of \"%2\" is missing.").arg(index + 1).arg(m_path);
            return false;
        }
        m_sheetBytes.insert(member, bytes);
    }
    XlsxPartReader xml(m_sheetBytes.value(member));
    int row = -1;
    int column = -1;
    QString type;
    QString value;
    QString inlineText;
    bool inValue = false;
    bool inInline = false;
    bool inPhonetic = false;
    bool hasValue = false;
    qint64 cellCount = 0;
    qint64 cellChars = 0;
    const qint64 mostChars = qMax(kMinCellChars, kCellCharsPerPartByte * m_bytesRead);
    while (xml.next()) {
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("row")) {
                bool ok = false;
                const int r = xml.attribute("r").toInt(&ok);
                row = ok ? r - 1 : row + 1;
                column = -1;
                if (row < 0 || row >= kMaxRows) {
                    xml.raiseError(XLSXDataEngine::tr("a row number out of range"));
                    break;
                }
            } else if (name == QLatin1String("c") && row >= 0) {
                const QString ref = xml.attribute("r");
                int letters = 0;
                while (letters < ref.size() && ref.at(letters).isLetter())
                    ++letters;
                // Cells may skip columns: the reference says where a cell stands.
                column = ref.isEmpty() ? column + 1 : XLSXDataBase::convertCharToNum(ref.left(letters)) - 1;
                type = xml.attribute("t");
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
                QString text;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int at = value.trimmed().toInt(&ok);
                    // A string the table does not hold was lost with a part of it: the cell
                    // would read as empty, a task without its name.
                    if (!ok || at < 0 || at >= m_shared.size()) {
                        xml.raiseError(XLSXDataEngine::tr("the cell %1%2 refers to shared string %3, which the "
                                                          "workbook does not hold (it holds %4): the file is damaged")
                                           .arg(XLSXDataBase::columnLetters(column + 1))
                                           .arg(row + 1)
                                           .arg(value.trimmed())
                                           .arg(m_shared.size()));
                        break;
                    }
                    text = m_shared.at(at);
                } else if (type == QLatin1String("inlineStr")) {
                    text = inlineText;
                } else if (type == QLatin1String("d")) {
                    text = serialOfIsoDate(value.trimmed());
                } else if (type != QLatin1String("e")) {
                    text = value;
                } else {
                    continue;
                }
                cellChars += text.size();
                if (cellChars > mostChars) {
                    xml.raiseError(XLSXDataEngine::tr("more text in its cells than this import reads from a "
                                                      "workbook of its size"));
                    break;
                }
                if (cells.set(row, column, text) && ++cellCount > kMaxCells) {
                    xml.raiseError(XLSXDataEngine::tr("more than %1 cells, beyond what this import reads")
                                       .arg(QLocale().toString(kMaxCells)));
                    break;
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

XLSXDataEngine::~XLSXDataEngine() = default;

XlsxPackage *XLSXDataEngine::package(const QString &path)
{
    // The titles and then the data of one file: its parts are read once for both.
    if (m_package && m_package->sameFile(path))
        return m_package.get();
    m_package.reset(new XlsxPackage);
    if (!m_package->open(path, m_errorText)) {
        m_package.reset();
        return nullptr;
    }
    return m_package.get();
}

bool XLSXDataEngine::initExcelTitles(const QString &path)
{
    m_errorText.clear();
    XlsxPackage *book = package(path);
    if (!book)
        return false;
    if (m_doc)
        ExcelTitles::initImportMapList(m_doc);
    const int count = qMin(book->sheetCount(), 3);
    QVector<XlsxCells> cells(count);
    QVector<const SheetCells *> sheets;
    for (int i = 0; i < count; ++i) {
        if (!book->readSheet(i, cells[i], true, m_errorText))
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
    XlsxPackage *book = package(path);
    if (!book)
        return false;
    for (const QString &code : book->formatCodes())
        m_dateTimeFormat = parseFormatType(code);
    // Every sheet is read before the project is touched: a damaged one changes nothing.
    const int count = qMin(book->sheetCount(), 3);
    QVector<XlsxCells> cells(count);
    bool ok = true;
    for (int i = 0; i < count && ok; ++i)
        ok = book->readSheet(i, cells[i], false, m_errorText);
    // The parts are not kept past the import.
    m_package.reset();
    if (!ok)
        return false;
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
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPartBytes)
        parseStyles(file.readAll());
}

void XLSXDataEngine::parseStyles(const QByteArray &bytes)
{
    QStringList codes;
    if (!styleFormatCodes(bytes, codes, nullptr))
        return;
    for (const QString &code : qAsConst(codes))
        m_dateTimeFormat = parseFormatType(code);
}

bool XLSXDataEngine::styleFormatCodes(const QByteArray &bytes, QStringList &codes, QString *reason)
{
    codes.clear();
    XlsxPartReader xml(bytes);
    bool sheet = false;
    while (xml.next()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("styleSheet"))
            sheet = true;
        else if (sheet && xml.name() == QLatin1String("numFmt"))
            codes.append(xml.attribute("formatCode"));
    }
    if (!xml.hasError())
        return true;
    codes.clear();
    if (reason)
        *reason = xml.errorString();
    return false;
}

QString XLSXDataEngine::parseFormatType(const QString &code)
{
    static const QStringList exact = { QStringLiteral("MMM"), QStringLiteral("mmm"), QStringLiteral("yyy"),
        QStringLiteral("yyyy"), QStringLiteral("hh"), QStringLiteral("mm"), QStringLiteral("ss") };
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
