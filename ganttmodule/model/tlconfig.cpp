/*
 * Reads and writes the program's settings as a flat XML list: each setting is a child of a
 * Settings element, mostly with its value in the attribute V. Loading tries the configured path,
 * then the Config folder under the application path, and lays the values found over those the
 * object holds. Numbers are mostly checked against a range on the way in. Loading also changes
 * state outside the object: the language, locale and cloud address in TLVersion and the user
 * formats in DataFormat. Two short lists of recently used colors and fonts are kept here too.
 */
#include "model/tlconfig.h"

#include "format/dataformat.h"
#include "format/unitutil.h"
#include "model/tldocumentbase.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"
#include "xmlparser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFontDatabase>
#include <QUrl>

#include <climits>
#include <cmath>

namespace {
// The index is the language id. The locale table in setLocaleFromLanguage follows the same order,
// and the count of 8 is repeated in languageCode, setLocaleFromLanguage and loadFrom, so a new
// language must be added in all of them.
const char *const languageCodes[] = { "cn", "en", "fr", "de", "jp", "ch", "es", "ru" };

// The top edge below which a stored window would hide its title bar.
int minimumWindowTop() { return int(24 * UnitUtil::dpiScale()); }

QString boolText(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

// Six significant digits hide the noise of widening: 0.1f becomes 0.10000000149 as a double and is
// written as "0.1". The decimal point is a dot whatever the locale.
QString floatText(float value) { return QString::number(double(value)); }

QDomElement addKey(QDomElement &parent, const QString &key)
{
    QDomElement element = parent.ownerDocument().createElement(key);
    parent.appendChild(element);
    return element;
}

void addValue(QDomElement &parent, const QString &key, const QString &value)
{
    addKey(parent, key).setAttribute(QStringLiteral("V"), value);
}

// An empty value leaves the list untouched. One closing semicolon is dropped, but empty entries
// inside are kept: "a;;b;" gives "a", an empty string and "b".
void readList(const QString &value, QStringList &list)
{
    if (value.isEmpty())
        return;
    QString text = value;
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    list = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

// Written unsigned, read so that every written value comes back; a negative text
// keeps the 32 bits it had in earlier files.
unsigned int unsignedValue(const QString &text)
{
    // "4294967295" is read directly. "-1" fails as unsigned, is read as an int and wraps to the
    // same 4294967295. Text that is no number gives 0.
    bool ok = false;
    const unsigned int value = text.toUInt(&ok);
    return ok ? value : unsigned(text.toInt());
}

// A number setting outside its range, or no number at all, is taken as missing: a
// hand-edited or damaged file must not set a value the program cannot use (an autosave
// interval whose milliseconds overflow, a window wider than any screen).
template <typename T> T rangedValue(const QString &text, T low, T high, T fallback)
{
    // Both limits are allowed. A double holds every 32-bit integer exactly, so one parse serves
    // all the setting types; for an integer setting the cast drops the fraction, so "3.7" gives 3.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The checks come before the cast, because converting a double outside the target type's range
    // is undefined. "nan" and "inf" can parse as numbers, hence the test for a finite value.
    if (!ok || !std::isfinite(value) || value < double(low) || value > double(high))
        return fallback;
    return T(value);
}

// The Options page offers up to 1,000 minutes.
const unsigned int s_maxAutoSaveElapse = 1000 * 60;

// The largest window edge kept: X11 coordinates are 16-bit, and no screen comes near it.
const int s_maxWindowEdge = 16384;

// The settings' own defaults, for a value read out of range.
const TLConfig &defaults()
{
    // Built on first use and never loaded into, so it keeps the values a fresh TLConfig starts
    // with, whatever the settings files held.
    static const TLConfig config;
    return config;
}

// Only secure addresses are taken for the network settings.
bool isHttpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
} // namespace

TLConfig::TLConfig() = default;

// An id outside the table gives "en", in line with loadFrom, which takes an unknown code as id 1.
QString TLConfig::languageCode(int language)
{
    if (language >= 0 && language < 8)
        return QString::fromLatin1(languageCodes[language]);
    return QStringLiteral("en");
}

void TLConfig::setLocaleFromLanguage()
{
    // In language-id order ("cn", "en", "fr", "de", "jp", "ch", "es", "ru"): each reads the
    // dates it is shown (month and day names) in its own words, and the second Chinese in its
    // traditional script.
    static const QLocale locales[] = { QLocale(QLocale::Chinese, QLocale::AnyCountry),
        QLocale(QLocale::English, QLocale::AnyCountry), QLocale(QLocale::French, QLocale::AnyCountry),
        QLocale(QLocale::German, QLocale::AnyCountry), QLocale(QLocale::Japanese, QLocale::AnyCountry),
        QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
        QLocale(QLocale::Spanish, QLocale::AnyCountry), QLocale(QLocale::Russian, QLocale::AnyCountry) };
    // The id comes from the shared TLVersion value, not from m_language, so loadFrom must have
    // stored it there first. An id outside the table leaves the locale as it was.
    const int id = TLVersion::s_langID;
    if (id >= 0 && id < 8)
        TLVersion::s_locale = locales[id];
}

// Returns false when there is no path to write to; otherwise the result is that of the write
// itself.
bool TLConfig::save(const QString &fileName) const
{
    const QString path = TLFilePathManager::configPath(fileName);
    if (path.isEmpty())
        return false;
    QDomDocument doc;
    // The XML declaration has to come before the root element. Its utf-8 matches the bytes that
    // toByteArray produces.
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Settings"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
    doc.appendChild(root);
    saveTo(root);
    // Through a save file: a failed write keeps the previous settings.
    return XmlParser::writeFileAtomic(path, doc.toByteArray(4));
}

// loadFrom finds settings by element name alone, so the order here is free, but each key must be
// spelled the same in both methods.
void TLConfig::saveTo(QDomElement &settings) const
{
    addValue(settings, QStringLiteral("MouseSensitive"), floatText(m_mouseSensitive));
    addValue(settings, QStringLiteral("MinValidDist"), floatText(m_minValidDist));
    addValue(settings, QStringLiteral("MinValidSize"), floatText(m_minValidSize));
    addValue(settings, QStringLiteral("HideCptsMinSize"), floatText(m_hideCptsMinSize));
    addValue(settings, QStringLiteral("AutoSaveElapse"), QString::number(m_autoSaveElapse));
    addValue(settings, QStringLiteral("UndoLevel"), QString::number(m_undoLevel));
    addValue(settings, QStringLiteral("RecentTemplates"), QString::number(m_recentTemplates));
    addValue(settings, QStringLiteral("RecentFileNum"), QString::number(m_recentFileNum));
    addValue(settings, QStringLiteral("DefaultTheme"), QString::number(m_defaultTheme));
    addValue(settings, QStringLiteral("ExportFilename"), boolText(m_exportFilename));
    // This key and the next two carry the m_ prefix in the file itself. Renaming the members must
    // leave these texts alone, or stored settings would no longer be found.
    addValue(settings, QStringLiteral("m_isShowSpecificTime"), boolText(m_isShowSpecificTime));
    addValue(settings, QStringLiteral("m_isChangDelaytime"), boolText(m_isChangDelaytime));
    addValue(settings, QStringLiteral("m_isKeepTimeFromtask"), boolText(m_isKeepTimeFromtask));
    addValue(settings, QStringLiteral("ExpSize"), QString::number(m_expSize));
    addValue(settings, QStringLiteral("ExpZoom"), QString::number(m_expZoom));
    addValue(settings, QStringLiteral("ExpShapes"), QString::number(m_expShapes));
    addValue(settings, QStringLiteral("ExpSolution"), QString::number(m_expSolution));
    addValue(settings, QStringLiteral("ExpSolutionX"), QString::number(m_expSolutionX));
    addValue(settings, QStringLiteral("ExpSolutionY"), QString::number(m_expSolutionY));
    // The index is the value of m_expUnit: 0 pixel, 1 mm, 2 cm, 3 in. loadFrom maps the names back
    // to the same numbers, and a value outside 1 to 3 is written as "pixel".
    static const char *const units[] = { "pixel", "mm", "cm", "in" };
    addValue(settings, QStringLiteral("ExpUnit"),
        QString::fromLatin1(m_expUnit >= 1 && m_expUnit <= 3 ? units[m_expUnit] : units[0]));
    addValue(settings, QStringLiteral("HSpacing"), QString::number(m_hSpacing));
    addValue(settings, QStringLiteral("VSpacing"), QString::number(m_vSpacing));
    addValue(settings, QStringLiteral("ApplyTheme"), QString::number(m_applyTheme));
    addValue(settings, QStringLiteral("ExportFlag"), QString::number(m_exportFlag));
    addValue(settings, QStringLiteral("DefaultFont"), m_defaultFont);
    addValue(settings, QStringLiteral("DefaultFontClr"), m_defaultFontColor);
    addValue(settings, QStringLiteral("DefaultFillClr"), m_defaultFillColor);
    // The file holds the code, not the id, so loadFrom has to look it up in languageCodes again.
    addValue(settings, QStringLiteral("Language"), languageCode(m_language));
    QStringList days;
    // The flags are joined in array order, such as "0;1;1;1;1;1;0", and loadFrom assigns them back
    // by position.
    for (bool day : m_workDays)
        days.append(day ? QStringLiteral("1") : QStringLiteral("0"));
    addValue(settings, QStringLiteral("WorkDay"), days.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("MajorUnit"), QString::number(m_majorUnit));
    addValue(settings, QStringLiteral("MinorUnit"), QString::number(m_minorUnit));
    // The member is a signed int holding unsigned seconds, so a date after January 2038 is
    // negative in it. The cast writes the same 32 bits as a positive number, and loadFrom reverses
    // it.
    addValue(settings, QStringLiteral("StartDate"), QString::number(unsigned(m_startDate)));
    addValue(settings, QStringLiteral("FinishDate"), QString::number(unsigned(m_finishDate)));
    addValue(settings, QStringLiteral("StartTime"), QString::number(m_startTime));
    addValue(settings, QStringLiteral("FinishTime"), QString::number(m_finishTime));
    // M marks a format whose bit is set in m_formatSetFlags. It is left out otherwise, because
    // loadFrom tests only whether M has text: even "FALSE" would count as set.
    auto addFormat = [&](const QString &key, const QString &value, unsigned int bit) {
        QDomElement element = addKey(settings, key);
        element.setAttribute(QStringLiteral("V"), value);
        if (m_formatSetFlags & bit)
            element.setAttribute(QStringLiteral("M"), QStringLiteral("TRUE"));
    };
    addFormat(QStringLiteral("DateFormat"), m_dateFormat, DateFormatSet);
    addFormat(QStringLiteral("TimeFormat"), m_timeFormat, TimeFormatSet);
    addFormat(QStringLiteral("CurrencyUnit"), m_currencyUnit, CurrencyUnitSet);
    QDomElement window = addKey(settings, QStringLiteral("WindowPos"));
    window.setAttribute(QStringLiteral("X"), m_windowRect.left());
    window.setAttribute(QStringLiteral("Y"), m_windowRect.top());
    // QRect's right edge is left + width - 1, so the 1 is added back: left 0 and right 799 are
    // written as 800.
    window.setAttribute(QStringLiteral("Width"), m_windowRect.right() - m_windowRect.left() + 1);
    window.setAttribute(QStringLiteral("Height"), m_windowRect.bottom() - m_windowRect.top() + 1);
    QDomElement libs = addKey(settings, QStringLiteral("Lib"));
    const QString libText = m_libs.join(QLatin1Char(';'));
    // The element is written even for an empty list, but without V. readList takes the missing
    // text as empty and leaves the list it is given unchanged.
    if (!libText.isEmpty())
        libs.setAttribute(QStringLiteral("V"), libText);
    addValue(settings, QStringLiteral("OpenLibIdx"), QString::number(m_openLibIdx));
    addValue(settings, QStringLiteral("ShapeColors"), m_shapeColors.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("ShapeFonts"), m_shapeFonts.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("LastCrashTime"), QString::number(m_lastCrashTime));
}

// Returns false when neither file can be read, in which case the locale is not touched, or when
// the document has no Settings element at its top level.
bool TLConfig::load(const QString &fileName)
{
    QDomDocument doc;
    const QString primary = TLFilePathManager::configPath(fileName);
    bool loaded = !primary.isEmpty() && TLFilePathManager::loadXmlFile(doc, primary);
    if (!loaded) {
        // The failed first attempt must not leave anything in the document that the second one is
        // read into.
        doc.clear();
        loaded = TLFilePathManager::loadXmlFile(
            doc, TLFilePathManager::macAppPath() + QLatin1String("/Config/") + fileName);
    }
    if (!loaded)
        return false;
    bool result = false;
    for (QDomElement root = doc.firstChildElement(); !root.isNull(); root = root.nextSiblingElement()) {
        if (root.tagName() != QLatin1String("Settings"))
            continue;
        QString version = root.attribute(QStringLiteral("Version"));
        if (version.isEmpty())
            version = QStringLiteral("2.1");
        result = loadFrom(root, version);
    }
    // Must follow loadFrom, which stores the language id this call reads. It runs even if no
    // Language element was found, using the id already set.
    setLocaleFromLanguage();
    return result;
}

// Settings without an element keep their current value, and unknown elements are skipped. The
// result is true for any element that is not null, even if some of its values were refused.
bool TLConfig::loadFrom(const QDomElement &settings, const QString &version)
{
    Q_UNUSED(version)
    if (settings.isNull())
        return false;
    for (QDomElement e = settings.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString key = e.tagName();
        const QString v = e.attribute(QStringLiteral("V"));
        auto is = [&key](const char *name) { return key == QLatin1String(name); };
        // Either answer takes effect: a true value sets the bit and any other clears it, so a file
        // can also switch off an option that was on.
        auto setOption = [this, &v](unsigned int bit) {
            if (TLDocumentBase::stringToBool(v))
                m_optionFlags |= bit;
            else
                m_optionFlags &= ~bit;
        };
        // The text is taken either way, while the bit is only ever set here: an element without M
        // leaves the flag as it was.
        auto readFormat = [&e, &v](QString &field, unsigned int bit, unsigned int &flags) {
            field = v;
            if (!e.attribute(QStringLiteral("M")).isEmpty())
                flags |= bit;
        };

        // In this chain a number out of range gives the built-in default, not the value the object
        // held before. An UndoLevel of 1000 is accepted, while 1001 falls back to the default.
        if (is("MouseSensitive"))
            m_mouseSensitive = rangedValue(v, 0.0f, 100.0f, defaults().m_mouseSensitive);
        else if (is("MinValidDist"))
            m_minValidDist = rangedValue(v, 0.0f, 1000.0f, defaults().m_minValidDist);
        else if (is("MinValidSize"))
            m_minValidSize = rangedValue(v, 0.0f, 1000.0f, defaults().m_minValidSize);
        else if (is("HideCptsMinSize"))
            m_hideCptsMinSize = rangedValue(v, 0.0f, 1000.0f, defaults().m_hideCptsMinSize);
        else if (is("AutoSaveElapse"))
            m_autoSaveElapse = rangedValue(v, 0u, s_maxAutoSaveElapse, defaults().m_autoSaveElapse);
        else if (is("UndoLevel"))
            m_undoLevel = rangedValue(v, 0, 1000, defaults().m_undoLevel);
        else if (is("RecentTemplates"))
            m_recentTemplates = rangedValue(v, 0, 1000, defaults().m_recentTemplates);
        else if (is("RecentFileNum"))
            m_recentFileNum = rangedValue(v, 0, 1000, defaults().m_recentFileNum);
        else if (is("DefaultTheme"))
            m_defaultTheme = rangedValue(v, 0, 10, defaults().m_defaultTheme);
        else if (is("ExportFilename"))
            m_exportFilename = TLDocumentBase::stringToBool(v);
        else if (is("m_isShowSpecificTime"))
            m_isShowSpecificTime = TLDocumentBase::stringToBool(v);
        else if (is("m_isChangDelaytime"))
            m_isChangDelaytime = TLDocumentBase::stringToBool(v);
        else if (is("m_isKeepTimeFromtask"))
            m_isKeepTimeFromtask = TLDocumentBase::stringToBool(v);
        else if (is("ExpSize"))
            m_expSize = rangedValue(v, 0, 1000, defaults().m_expSize);
        else if (is("ExpZoom"))
            m_expZoom = rangedValue(v, 0, 1000, defaults().m_expZoom);
        else if (is("ExpShapes"))
            m_expShapes = rangedValue(v, 0, 1000, defaults().m_expShapes);
        else if (is("ExpSolution"))
            m_expSolution = rangedValue(v, 0, 1000, defaults().m_expSolution);
        else if (is("ExpSolutionX"))
            m_expSolutionX = rangedValue(v, 1, 10000, defaults().m_expSolutionX);
        else if (is("ExpSolutionY"))
            m_expSolutionY = rangedValue(v, 1, 10000, defaults().m_expSolutionY);
        else if (is("ExpUnit"))
            m_expUnit = v == QLatin1String("mm") ? 1 : v == QLatin1String("cm") ? 2 : v == QLatin1String("in") ? 3 : 0;
        else if (is("HSpacing"))
            m_hSpacing = rangedValue(v, 0, 10000, defaults().m_hSpacing);
        else if (is("VSpacing"))
            m_vSpacing = rangedValue(v, 0, 10000, defaults().m_vSpacing);
        else if (is("ApplyTheme"))
            m_applyTheme = unsignedValue(v);
        else if (is("ExportFlag"))
            m_exportFlag = unsignedValue(v);
        else if (is("DefaultFont"))
            m_defaultFont = v;
        else if (is("DefaultFontClr"))
            m_defaultFontColor = v;
        else if (is("DefaultFillClr"))
            m_defaultFillColor = v;
        else if (is("Language")) {
            // English is assumed first, so an unknown or empty code ends as id 1, while "ru" ends
            // as 7.
            m_language = 1;
            for (int i = 0; i < 8; ++i) {
                if (v == QLatin1String(languageCodes[i]))
                    m_language = i;
            }
            // Shared with the rest of the program; load picks the locale from this value once all
            // settings are read.
            TLVersion::s_langID = m_language;
        } else if (is("WorkDay")) {
            // An empty value changes nothing, and a short list changes only the days it reaches:
            // "1;0" sets the first two and leaves the other five. Any part other than "1" counts
            // as not working.
            if (!v.isEmpty()) {
                const QStringList parts = v.split(QLatin1Char(';'), Qt::KeepEmptyParts);
                for (int i = 0; i < 7 && i < parts.size(); ++i)
                    m_workDays[i] = parts.at(i) == QLatin1String("1");
            }
        } else if (is("MajorUnit"))
            m_majorUnit = rangedValue(v, 0u, 15u, defaults().m_majorUnit);
        else if (is("MinorUnit"))
            m_minorUnit = rangedValue(v, 0u, 15u, defaults().m_minorUnit);
        else if (is("StartDate"))
            m_startDate = int(v.toUInt());
        else if (is("FinishDate"))
            m_finishDate = int(v.toUInt());
        else if (is("StartTime"))
            m_startTime = rangedValue(v, 0u, 86400u, defaults().m_startTime);
        else if (is("FinishTime"))
            m_finishTime = rangedValue(v, 0u, 86400u, defaults().m_finishTime);
        else if (is("DateFormat"))
            readFormat(m_dateFormat, DateFormatSet, m_formatSetFlags);
        else if (is("TimeFormat"))
            readFormat(m_timeFormat, TimeFormatSet, m_formatSetFlags);
        else if (is("CurrencyUnit"))
            readFormat(m_currencyUnit, CurrencyUnitSet, m_formatSetFlags);
        else if (is("WindowPos"))
            readWindowRect(e);
        else if (is("Lib"))
            readList(v, m_libs);
        else if (is("OpenLibIdx"))
            m_openLibIdx = rangedValue(v, 0, 1000, defaults().m_openLibIdx);
        else if (is("ShapeColors"))
            readList(v, m_shapeColors);
        else if (is("ShapeFonts"))
            readList(v, m_shapeFonts);
        else if (is("LastCrashTime"))
            m_lastCrashTime = v.toUInt();
        else if (is("AntiAlias"))
            setOption(AntiAliasOn);
        else if (is("CheckUpdate"))
            setOption(CheckUpdateOn);
        else if (is("Recovery"))
            setOption(RecoveryOn);
        else if (is("UpdateUrl")) {
            // A refused address leaves the current one in place.
            if (isHttpsUrl(v))
                m_updateUrl = v;
        } else if (is("CloudUrl")) {
            if (isHttpsUrl(v)) {
                m_cloudUrl = v;
                // The address is also kept in TLVersion, so both copies must change together.
                TLVersion::s_cloud = v;
            }
        }
    }
    // Done after the loop so that it sees the final count wherever RecentFileNum stands in the
    // file, or the current count if it is absent. A negative count becomes 0.
    m_recentFiles.m_maxCount = qMax(0, m_recentFileNum);
    // The format text and its flag are passed on together once both are final. This happens on
    // every load, even if the file has no format elements.
    DataFormat::setUserDateFormat(m_dateFormat, m_formatSetFlags & DateFormatSet);
    DataFormat::setUserCurrencyUnit(m_currencyUnit, m_formatSetFlags & CurrencyUnitSet);
    return true;
}

void TLConfig::readWindowRect(const QDomElement &e)
{
    // Each edge is read apart, as before; one out of range drops the whole rectangle, so
    // the window opens at its default place instead of at a size no screen holds.
    const auto edge = [&e](const char *name, int low, int fallback) {
        // A missing attribute keeps the window's current edge. INT_MIN stands for a value that was
        // present but unusable, so no lower limit passed in may be INT_MIN itself.
        const QString text = e.attribute(QLatin1String(name));
        return text.isEmpty() ? fallback : rangedValue(text, low, s_maxWindowEdge, INT_MIN);
    };
    // Negative positions were always read as 0.
    const auto position = [&edge](const char *name, int fallback) {
        // The lower limit is one above INT_MIN, so no valid position looks like the mark. The mark
        // has to be returned before qMax, which would turn it into 0: "-50" gives 0, while "20000"
        // is over the limit and gives the mark.
        const int value = edge(name, INT_MIN + 1, fallback);
        return value == INT_MIN ? value : qMax(0, value);
    };
    const int x = position("X", m_windowRect.left());
    const int y = position("Y", m_windowRect.top());
    const int w = edge("Width", 0, m_windowRect.width());
    const int h = edge("Height", 0, m_windowRect.height());
    // One bad edge is enough: X="20000" with a good Y, Width and Height still brings back the
    // default rectangle.
    if (x == INT_MIN || y == INT_MIN || w == INT_MIN || h == INT_MIN) {
        m_windowRect = defaults().m_windowRect;
        return;
    }
    m_windowRect = QRect(x, y, w, h);
    // A rectangle with no width or height is left as it is. Otherwise moveTop shifts the window
    // without resizing it: at a scale of 1 the minimum is 24, so a stored top of 0 becomes 24 with
    // the height unchanged.
    if (m_windowRect.width() != 0 && m_windowRect.height() != 0 && m_windowRect.top() < minimumWindowTop())
        m_windowRect.moveTop(minimumWindowTop());
}

// Keeps the latest color first. A color already listed moves to the front instead of appearing
// twice: adding b to a, b, c gives b, a, c.
void TLConfig::insertShapeColor(const QString &color)
{
    if (color.isEmpty())
        return;
    m_shapeColors.removeOne(color);
    m_shapeColors.prepend(color);
    // A call adds at most one entry, so dropping one is enough to hold a list of ten at ten.
    if (m_shapeColors.size() > 10)
        m_shapeColors.removeLast();
}

void TLConfig::insertShapeFont(const QString &family)
{
    // Fonts that cannot be scaled smoothly, such as bitmap fonts, are not remembered. The font
    // database needs a running GUI application.
    if (family.isEmpty() || !QFontDatabase().isSmoothlyScalable(family, QString()))
        return;
    m_shapeFonts.removeOne(family);
    m_shapeFonts.prepend(family);
    // Unlike the colors, the limit is tested with >=, so five families remain: a sixth goes in at
    // the front and the oldest drops off the end.
    if (m_shapeFonts.size() >= 6)
        m_shapeFonts.removeLast();
}
