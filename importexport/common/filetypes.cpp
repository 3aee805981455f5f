/*
 * Answers questions about file types from one static table: which type a suffix, path or dialog
 * filter means, and which filter text a dialog shows. Lookups scan the rows and return pointers
 * into the table, which stay valid while the program runs and must not be deleted. The filter
 * builders walk the same rows, skip those with no text for that dialog, and join the rest with the
 * ";;" that Qt file dialogs expect.
 */
#include "common/filetypes.h"

#include <QFileInfo>

namespace {

using Reader = FileTypes::Reader;
using Writer = FileTypes::Writer;
using Recent = FileTypes::Recent;

// The order is the order of the dialogs' filter lists.
const QVector<FileTypes::Type> &table()
{
    // The package must stay the first row, because ofSaveAnswer falls back to it.
    // QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens when a filter is
    // built.
    static const QVector<FileTypes::Type> types = {
        { "tlpx", "Quillfern Tavloplan XML Files (*.tlpx)",
            QT_TRANSLATE_NOOP("FileTypes", "Quillfern Tavloplan XML Files (*.tlpx)"), nullptr, Reader::Package,
            Writer::Package, Recent::File },
        { "pdf", nullptr, QT_TRANSLATE_NOOP("FileTypes", "Adobe PDF(*.pdf)"),
            QT_TRANSLATE_NOOP("FileTypes", "PDF Format(*.pdf)"), Reader::None, Writer::Pdf, Recent::FolderOnly },
        { "xlsx", "Excel Format(*.xlsx)", QT_TRANSLATE_NOOP("FileTypes", "Excel Format(*.xlsx)"),
            QT_TRANSLATE_NOOP("FileTypes", "Excel Format(*.xlsx)"), Reader::Workbook, Writer::Xlsx, Recent::File },
        { "xls", "Excel Format(*.xls)", QT_TRANSLATE_NOOP("FileTypes", "Excel Format(*.xls)"),
            QT_TRANSLATE_NOOP("FileTypes", "Excel Format(*.xls)"), Reader::Workbook, Writer::Xls, Recent::File },
        { "xml", "Microsoft Project XML Files(*.xml)",
            QT_TRANSLATE_NOOP("FileTypes", "Microsoft Project XML Files (*.xml)"), nullptr, Reader::ProjectXml,
            Writer::ProjectXml, Recent::File },
        { "mpp", QT_TRANSLATE_NOOP("FileTypes", "Microsoft Project(*.mpp)"), nullptr, nullptr, Reader::MppConverter,
            Writer::None, Recent::File },
        { "docx", nullptr, nullptr, QT_TRANSLATE_NOOP("FileTypes", "Word Format(*.docx)"), Reader::None, Writer::Docx,
            Recent::FolderOnly },
    };
    return types;
}

QString translated(const char *text) { return FileTypes::tr(text); }

} // namespace

const QVector<FileTypes::Type> &FileTypes::all() { return table(); }

const FileTypes::Type *FileTypes::bySuffix(const QString &suffix)
{
    for (const Type &type : table()) {
        if (suffix == QLatin1String(type.suffix))
            return &type;
    }
    return nullptr;
}

// Only the part after the last dot counts, so "plan.v2.xlsx" gives the xlsx row, while "PLAN.XLSX"
// matches none.
const FileTypes::Type *FileTypes::ofPath(const QString &path) { return bySuffix(QFileInfo(path).suffix()); }

const FileTypes::Type *FileTypes::ofFilter(const QString &filter)
{
    for (const Type &type : table()) {
        // The closing parenthesis keeps "(*.xls)" from matching an xlsx filter. Translated filter
        // texts must keep this ending, or the type is not found.
        if (filter.endsWith(QStringLiteral("(*.%1)").arg(QLatin1String(type.suffix))))
            return &type;
    }
    return nullptr;
}

const FileTypes::Type &FileTypes::ofSaveAnswer(const QString &path, const QString &chosenFilter)
{
    // A chosen filter outranks the name: "a.xlsx" with the xls filter gives xls. A filter that
    // matches no row does not fall back to the name, and a type without a writer, such as mpp,
    // ends up as the package.
    const Type *type = chosenFilter.isEmpty() ? ofPath(path) : ofFilter(chosenFilter);
    return type && type->writer != Writer::None ? *type : table().first();
}

bool FileTypes::canOpen(const QString &path)
{
    const Type *type = ofPath(path);
    return type && type->opens();
}

QString FileTypes::openFilter()
{
    QStringList parts;
    for (const Type &type : table()) {
        // The converter is an outside library that may be missing: its files have the
        // Import page of their own and are opened by name only.
        if (type.openFilter && type.reader != Reader::MppConverter)
            parts << QLatin1String(type.openFilter);
    }
    return parts.join(QLatin1String(";;"));
}

QString FileTypes::saveAsFilter(bool projectXml)
{
    QStringList parts;
    for (const Type &type : table()) {
        if (type.saveAsFilter && (type.writer != Writer::ProjectXml || projectXml))
            parts << translated(type.saveAsFilter);
    }
    return parts.join(QLatin1String(";;"));
}

QString FileTypes::keepingFilter(bool projectXml)
{
    QStringList parts;
    for (const Type &type : table()) {
        if (type.saveAsFilter && type.keepsProject() && (type.writer != Writer::ProjectXml || projectXml))
            parts << translated(type.saveAsFilter);
    }
    return parts.join(QLatin1String(";;"));
}

QString FileTypes::exportFilter(const QStringList &suffixes)
{
    QStringList parts;
    for (const QString &suffix : suffixes) {
        const Type *type = bySuffix(suffix);
        // Unknown suffixes and types without an export text are dropped silently, so the result
        // can be empty.
        if (type && type->exportFilter)
            parts << translated(type->exportFilter);
    }
    return parts.join(QLatin1String(";;"));
}

QString FileTypes::mppFilter()
{
    const Type *type = bySuffix(QStringLiteral("mpp"));
    return type ? translated(type->openFilter) : QString();
}
