#include "backstage/officeexport.h"

#include "tldocument.h"
#include "tlzip.h"
#include "xlsdataengine.h"
#include "xlsxdataengine.h"

#include <QDir>
#include <QTemporaryDir>

namespace OfficeExport {

bool writeWorkbook(TLDocument *doc, const QString &path, bool xlsx, QString *reason)
{
    if (!doc || path.isEmpty())
        return false;
    bool written = false;
    QString why;
    if (xlsx) {
        QTemporaryDir parts;
        XLSXDataEngine engine(doc);
        written = parts.isValid() && engine.exportData(parts.path()) && TLZip::zip(path, QDir(parts.path()));
        why = engine.errorString();
    } else {
        XLSDataEngine engine(doc);
        written = engine.exportData(path);
        why = engine.errorString();
    }
    if (reason)
        *reason = written ? QString() : why;
    return written;
}

QString withSuffix(const QString &path, const QString &suffix) { return path.endsWith(suffix) ? path : path + suffix; }

QString resourceDocumentPath(const QString &chosen)
{
    QString base = chosen;
    if (base.endsWith(QLatin1String(".docx")))
        base = base.left(base.size() - 5) + QLatin1Char('_');
    return base + QLatin1String("Resour.docx");
}

} // namespace OfficeExport
