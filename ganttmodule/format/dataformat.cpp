/*
 * Loads the date formats, currency and number units and related texts of the current language from
 * an XML table into static lists, and answers look-ups on them. init has to run before the lists
 * hold anything; until then the accessors give their fallbacks. The user's choices are stored
 * apart and laid over the table's defaults while loading. The table functions translate between a
 * value and its one-based position, in a text split at semicolons or in the loaded date formats.
 */
#include "format/dataformat.h"

#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QDomDocument>
#include <QDomElement>
#include <QLocale>

QList<QString> DataFormat::s_dateFormats;
// Zero-based and stored unchecked from the table; dateFormatAt deals with an index that points
// nowhere.
int DataFormat::s_deftDateFmt = 0;
QVector<DataFormat::FmtUnit> DataFormat::s_currencyUnits;
int DataFormat::s_deftCurrencyFmt = 0;
QVector<DataFormat::FmtUnit> DataFormat::s_numberUnits;
QString DataFormat::s_dtUnits[8];
QString DataFormat::s_strFormts[3];
QVector<QString> DataFormat::s_durUnits;
bool DataFormat::s_inited = false;

QString DataFormat::s_userDateFormat = QStringLiteral("MM/dd/yyyy");
// While false, the user format is left out when the default is picked.
bool DataFormat::s_userDateFormatChosen = false;
QString DataFormat::s_userCurrencyUnit = QStringLiteral("USD");
bool DataFormat::s_userCurrencyUnitChosen = false;

namespace {
const char kDateTableKey[] = "TLDATEFORMAT";
// What a date cell shows when the table is empty or its default points nowhere.
const char kFallbackDateFormat[] = "MM/dd/yyyy";

// A "Default" attribute: a decimal integer, 0 when it is none.
int defaultIndex(const QDomElement &section) { return section.attribute(QStringLiteral("Default")).toInt(nullptr, 10); }

// Tells a missing attribute from a real 0, so that a section without one leaves the present
// default standing.
bool hasDefault(const QDomElement &section) { return !section.attribute(QStringLiteral("Default")).isEmpty(); }
} // namespace

// With code USD, sign $ and local name Dollar this gives USD[$][Dollar]; without the sign,
// USD(Dollar). A unit without a code shows its local name alone.
QString DataFormat::FmtUnit::displayString() const
{
    if (code.isEmpty())
        return local;
    if (!sign.isEmpty())
        return code + QLatin1Char('[') + sign + QLatin1String("][") + local + QLatin1Char(']');
    return code + QLatin1Char('(') + local + QLatin1Char(')');
}

// A load that fails leaves s_inited false, so the next call tries again.
void DataFormat::init()
{
    if (!s_inited)
        loadLocalize();
}

QString DataFormat::tablePath()
{
    return TLFilePathManager::macAppPath() + QLatin1String("/Config/DataFormat/") + TLVersion::langBrev()
        + QLatin1String(".xml");
}

void DataFormat::loadLocalize()
{
    QDomDocument doc;
    if (!TLFilePathManager::loadXmlFile(doc, tablePath()))
        return;
    // Set only once the file has been read.
    s_inited = true;

    const QString local = QStringLiteral("Local");
    const QDomElement root = doc.documentElement();
    for (QDomElement section = root.firstChildElement(); !section.isNull(); section = section.nextSiblingElement()) {
        const QString name = section.tagName();
        if (name == QLatin1String("Dates")) {
            s_dateFormats.clear();
            for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString format = e.attribute(QStringLiteral("Format"));
                // Skipped entries take no position, so indices count only the formats kept.
                if (!format.isEmpty())
                    s_dateFormats.append(format);
            }
            if (hasDefault(section))
                s_deftDateFmt = defaultIndex(section);
            // The user's format wins over the table's default, but only if the table lists it;
            // otherwise the default read above stands.
            if (s_userDateFormatChosen) {
                const int found = s_dateFormats.indexOf(s_userDateFormat);
                if (found >= 0)
                    s_deftDateFmt = found;
            }
        } else if (name == QLatin1String("Currency")) {
            s_currencyUnits.clear();
            for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                FmtUnit unit;
                unit.sign = e.attribute(QStringLiteral("Flag"));
                unit.code = e.attribute(QStringLiteral("NewFlag"));
                unit.local = e.attribute(local);
                s_currencyUnits.append(unit);
            }
            if (hasDefault(section))
                s_deftCurrencyFmt = defaultIndex(section);
            if (s_userCurrencyUnitChosen) {
                for (int i = 0; i < s_currencyUnits.size(); ++i) {
                    // Matched by code alone; the first unit with that code is taken.
                    if (s_currencyUnits.at(i).code == s_userCurrencyUnit) {
                        s_deftCurrencyFmt = i;
                        break;
                    }
                }
            }
        } else if (name == QLatin1String("Units")) {
            s_numberUnits.clear();
            for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                FmtUnit unit;
                unit.code = e.attribute(QStringLiteral("Flag"));
                unit.local = e.attribute(local);
                s_numberUnits.append(unit);
            }
        } else if (name == QLatin1String("Durations")) {
            for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString text = e.attribute(local);
                if (!text.isEmpty())
                    s_durUnits.append(text);
            }
        } else if (name == QLatin1String("DTUnits")) {
            int i = 0;
            // The slot follows the element's place in the file: an element without text still uses
            // up its slot and leaves the old text there. Elements past the eighth are ignored, as
            // the array ends there.
            for (QDomElement e = section.firstChildElement(); !e.isNull() && i < 8; e = e.nextSiblingElement(), ++i) {
                const QString text = e.attribute(local);
                if (!text.isEmpty())
                    s_dtUnits[i] = text;
            }
        } else if (name == QLatin1String("Strings")) {
            int i = 0;
            for (QDomElement e = section.firstChildElement(); !e.isNull() && i < 3; e = e.nextSiblingElement(), ++i)
                s_strFormts[i] = e.attribute(local);
        }
    }
}

// Only stores the choice. loadLocalize is what turns it into the default index, so it has to be
// set before the table is loaded.
void DataFormat::setUserDateFormat(const QString &format, bool chosenByUser)
{
    s_userDateFormat = format;
    s_userDateFormatChosen = chosenByUser;
}

// Takes effect in loadLocalize as well, so the same order applies.
void DataFormat::setUserCurrencyUnit(const QString &code, bool chosenByUser)
{
    s_userCurrencyUnit = code;
    s_userCurrencyUnitChosen = chosenByUser;
}

QString DataFormat::dateFormatAt(int index)
{
    if (index < 0 || index >= s_dateFormats.size())
        return QString::fromLatin1(kFallbackDateFormat);
    return s_dateFormats.at(index);
}

QString DataFormat::deftDateFormat() { return dateFormatAt(s_deftDateFmt); }

DataFormat::FmtUnit DataFormat::currencyUnitAt(int index)
{
    // An index out of range gives a unit with all texts empty, which deftCurrencySign passes on as
    // an empty sign.
    if (index < 0 || index >= s_currencyUnits.size())
        return FmtUnit();
    return s_currencyUnits.at(index);
}

DataFormat::FmtUnit DataFormat::deftCurrencyUnit() { return currencyUnitAt(s_deftCurrencyFmt); }

QString DataFormat::deftCurrencySign() { return deftCurrencyUnit().sign; }

QString DataFormat::toLocalDateString(const QDateTime &dateTime, const QString &pattern)
{
    // An empty pattern stands for the default date format.
    return QLocale(TLVersion::s_locale).toString(dateTime, pattern.isEmpty() ? deftDateFormat() : pattern);
}

// The key TLDATEFORMAT stands for the loaded date formats; other text is split at semicolons.
// Empty parts are kept so that positions hold: in a;;b the b is third.
QStringList DataFormat::splitTable(const QString &table)
{
    if (table == QLatin1String(kDateTableKey))
        return QStringList(s_dateFormats);
    return table.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

// Positions count from 1, so b in a;b;c gives 2; a value not in the table gives -1, never 0. The
// comparison is exact, including case.
int DataFormat::lookUpU(const QString &table, const QString &value)
{
    const QStringList items = splitTable(table);
    const int found = items.indexOf(value);
    return found < 0 ? -1 : found + 1;
}

QString DataFormat::indexU(int position, const QString &table)
{
    const QStringList items = splitTable(table);
    // Reached only while the date list is empty: splitting an empty text still yields one empty
    // item.
    if (items.isEmpty())
        return QString();
    // Any position out of range gives the last item, and so does the -1 of a failed lookUpU: for
    // a;b;c both 0 and 4 give c.
    if (position < 1 || position > items.size())
        return items.last();
    return items.at(position - 1);
}

namespace {
// The byte counterpart of splitTable. Date formats come out as UTF-8, so values compared with them
// must be UTF-8 too.
QList<QByteArray> splitByteTable(const QByteArray &table)
{
    QList<QByteArray> items;
    if (table == kDateTableKey) {
        for (const QString &format : qAsConst(DataFormat::s_dateFormats))
            items.append(format.toUtf8());
        return items;
    }
    return table.split(';');
}
} // namespace

int DataFormat::lookUp(const QByteArray &table, const QByteArray &value)
{
    const QList<QByteArray> items = splitByteTable(table);
    const int found = items.indexOf(value);
    return found < 0 ? -1 : found + 1;
}

// Follows the same rules as indexU, with the last item for positions out of range.
QByteArray DataFormat::index(int position, const QByteArray &table)
{
    const QList<QByteArray> items = splitByteTable(table);
    if (items.isEmpty())
        return QByteArray();
    if (position < 1 || position > items.size())
        return items.last();
    return items.at(position - 1);
}

// Returns a zero-based index for currencyUnitAt, unlike the one-based look-ups above. Empty text
// selects the first unit without checking that there is one.
int DataFormat::currencyUnitIndex(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (int i = 0; i < s_currencyUnits.size(); ++i) {
        const FmtUnit &u = s_currencyUnits.at(i);
        // Units are tried in table order, so a sign shared by several currencies finds the
        // earliest of them.
        if (u.code == text || u.local == text || u.sign == text)
            return i;
    }
    return -1;
}

int DataFormat::numberUnitIndex(const QString &) { return -1; }
