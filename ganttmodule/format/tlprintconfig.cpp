/*
 * Writes the print settings as attributes of one XML element, reads them back, and formats the
 * paper size as text. Saving leaves out false flags and whichever of sheet counts or zoom does not
 * apply. Reading therefore clears a missing flag but keeps the field's present value for a missing
 * number, so parsing into a fresh object yields the defaults for whatever was left out.
 */
#include "format/tlprintconfig.h"

#include "format/dataformat.h"
#include "format/unitutil.h"
#include "quarkmanager.h"

#include <QDomElement>

namespace {

const QString kPrintSetup = QStringLiteral("PrintSetup");

// A false flag is written by leaving its attribute out.
bool readFlag(const QDomElement &e, const QString &name)
{
    const QString text = e.attribute(name);
    return !text.isEmpty() && DataFormat::stringToBool(text);
}

// Text that is no number stores 0, as toInt gives 0 on failure; only missing or empty text keeps
// the field.
template <typename T> void readInt(const QDomElement &e, const QString &name, T &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = static_cast<T>(text.toInt(nullptr, 10));
}

void readDouble(const QDomElement &e, const QString &name, double &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text.toDouble();
}

} // namespace

void TLPrintConfig::saveTo(QDomElement &parent) const
{
    // The element must come from the parent's own document, so the parent has to belong to one.
    QDomElement e = parent.ownerDocument().createElement(kPrintSetup);
    parent.appendChild(e);
    if (Portrait)
        e.setAttribute(QStringLiteral("Portrait"), 1);
    if (FittoSheet) {
        e.setAttribute(QStringLiteral("FittoSheet"), 1);
        e.setAttribute(QStringLiteral("HSheet"), HSheet);
        e.setAttribute(QStringLiteral("VSheet"), VSheet);
    } else {
        e.setAttribute(QStringLiteral("Zoom"), Zoom);
    }
    if (Toggle)
        e.setAttribute(QStringLiteral("Toggle"), 1);
    if (Background)
        e.setAttribute(QStringLiteral("Background"), 1);
    e.setAttribute(QStringLiteral("Left"), Left);
    e.setAttribute(QStringLiteral("Top"), Top);
    e.setAttribute(QStringLiteral("Width"), Width);
    e.setAttribute(QStringLiteral("Height"), Height);
    e.setAttribute(QStringLiteral("Unit"), UnitUtil::unitStr(Unit));
}

void TLPrintConfig::parse(const QDomElement &element)
{
    // Accepts the element itself or its parent; if neither fits, the fields stay as they are.
    const QDomElement e = element.tagName() == kPrintSetup ? element : element.firstChildElement(kPrintSetup);
    if (e.isNull())
        return;
    Portrait = readFlag(e, QStringLiteral("Portrait"));
    FittoSheet = readFlag(e, QStringLiteral("FittoSheet"));
    Background = readFlag(e, QStringLiteral("Background"));
    Toggle = readFlag(e, QStringLiteral("Toggle"));
    readInt(e, QStringLiteral("HSheet"), HSheet);
    readInt(e, QStringLiteral("VSheet"), VSheet);
    readInt(e, QStringLiteral("Zoom"), Zoom);
    readDouble(e, QStringLiteral("Left"), Left);
    readDouble(e, QStringLiteral("Top"), Top);
    readDouble(e, QStringLiteral("Width"), Width);
    readDouble(e, QStringLiteral("Height"), Height);
    // The unit is stored by name, not by number: saveTo writes the text from unitStr, and it is
    // turned back into a code here.
    const QString unit = e.attribute(QStringLiteral("Unit"));
    if (!unit.isEmpty())
        Unit = static_cast<quint32>(QuarkManager::quarkFromString(unit));
}

QString TLPrintConfig::paperSize() const
{
    const QString unit = UnitUtil::unitStr(Unit);
    return QString(QStringLiteral("%1")).arg(Width) + QLatin1Char(' ') + unit + QStringLiteral(" x ")
        + QString(QStringLiteral("%1")).arg(Height) + QLatin1Char(' ') + unit;
}
