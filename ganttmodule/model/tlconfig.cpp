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

namespace {
const char *const languageCodes[] = { "cn", "en", "fr", "de", "jp", "ch", "es", "ru" };

// The top edge below which a stored window would hide its title bar.
int minimumWindowTop() { return int(24 * UnitUtil::dpiScale()); }

QString boolText(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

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
    bool ok = false;
    const unsigned int value = text.toUInt(&ok);
    return ok ? value : unsigned(text.toInt());
}

int nonNegative(const QString &text) { return qMax(0, text.toInt()); }

// Only secure addresses are taken for the network settings.
bool isHttpsUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
} // namespace

TLConfig::TLConfig() = default;

QString TLConfig::languageCode(int language)
{
    if (language >= 0 && language < 8)
        return QString::fromLatin1(languageCodes[language]);
    return QStringLiteral("en");
}

void TLConfig::setLocaleFromLanguage()
{
    static const QLocale::Language languages[] = { QLocale::Chinese, QLocale::English, QLocale::French, QLocale::German,
        QLocale::Japanese, QLocale::Chinese, QLocale::English, QLocale::Russian };
    const int id = TLVersion::s_langID;
    if (id >= 0 && id < 8)
        TLVersion::s_locale = QLocale(languages[id], QLocale::AnyCountry);
}

bool TLConfig::save(const QString &fileName) const
{
    const QString path = TLFilePathManager::configPath(fileName);
    if (path.isEmpty())
        return false;
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Settings"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
    doc.appendChild(root);
    saveTo(root);
    // Through a save file: a failed write keeps the previous settings.
    return XmlParser::writeFileAtomic(path, doc.toByteArray(4));
}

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
    addValue(settings, QStringLiteral("m_isShowSpecificTime"), boolText(m_isShowSpecificTime));
    addValue(settings, QStringLiteral("m_isChangDelaytime"), boolText(m_isChangDelaytime));
    addValue(settings, QStringLiteral("m_isKeepTimeFromtask"), boolText(m_isKeepTimeFromtask));
    addValue(settings, QStringLiteral("ExpSize"), QString::number(m_expSize));
    addValue(settings, QStringLiteral("ExpZoom"), QString::number(m_expZoom));
    addValue(settings, QStringLiteral("ExpShapes"), QString::number(m_expShapes));
    addValue(settings, QStringLiteral("ExpSolution"), QString::number(m_expSolution));
    addValue(settings, QStringLiteral("ExpSolutionX"), QString::number(m_expSolutionX));
    addValue(settings, QStringLiteral("ExpSolutionY"), QString::number(m_expSolutionY));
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
    addValue(settings, QStringLiteral("Language"), languageCode(m_language));
    QStringList days;
    for (bool day : m_workDays)
        days.append(day ? QStringLiteral("1") : QStringLiteral("0"));
    addValue(settings, QStringLiteral("WorkDay"), days.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("MajorUnit"), QString::number(m_majorUnit));
    addValue(settings, QStringLiteral("MinorUnit"), QString::number(m_minorUnit));
    addValue(settings, QStringLiteral("StartDate"), QString::number(unsigned(m_startDate)));
    addValue(settings, QStringLiteral("FinishDate"), QString::number(unsigned(m_finishDate)));
    addValue(settings, QStringLiteral("StartTime"), QString::number(m_startTime));
    addValue(settings, QStringLiteral("FinishTime"), QString::number(m_finishTime));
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
    window.setAttribute(QStringLiteral("Width"), m_windowRect.right() - m_windowRect.left() + 1);
    window.setAttribute(QStringLiteral("Height"), m_windowRect.bottom() - m_windowRect.top() + 1);
    QDomElement libs = addKey(settings, QStringLiteral("Lib"));
    const QString libText = m_libs.join(QLatin1Char(';'));
    if (!libText.isEmpty())
        libs.setAttribute(QStringLiteral("V"), libText);
    addValue(settings, QStringLiteral("OpenLibIdx"), QString::number(m_openLibIdx));
    addValue(settings, QStringLiteral("ShapeColors"), m_shapeColors.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("ShapeFonts"), m_shapeFonts.join(QLatin1Char(';')));
    addValue(settings, QStringLiteral("LastCrashTime"), QString::number(m_lastCrashTime));
}

bool TLConfig::load(const QString &fileName)
{
    QDomDocument doc;
    const QString primary = TLFilePathManager::configPath(fileName);
    bool loaded = !primary.isEmpty() && TLFilePathManager::loadXmlFile(doc, primary);
    if (!loaded) {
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
    setLocaleFromLanguage();
    return result;
}

bool TLConfig::loadFrom(const QDomElement &settings, const QString &version)
{
    Q_UNUSED(version)
    if (settings.isNull())
        return false;
    for (QDomElement e = settings.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString key = e.tagName();
        const QString v = e.attribute(QStringLiteral("V"));
        auto is = [&key](const char *name) { return key == QLatin1String(name); };
        auto setOption = [this, &v](unsigned int bit) {
            if (TLDocumentBase::stringToBool(v))
                m_optionFlags |= bit;
            else
                m_optionFlags &= ~bit;
        };
        auto readFormat = [&e, &v](QString &field, unsigned int bit, unsigned int &flags) {
            field = v;
            if (!e.attribute(QStringLiteral("M")).isEmpty())
                flags |= bit;
        };

        if (is("MouseSensitive"))
            m_mouseSensitive = float(v.toDouble());
        else if (is("MinValidDist"))
            m_minValidDist = float(v.toDouble());
        else if (is("MinValidSize"))
            m_minValidSize = float(v.toDouble());
        else if (is("HideCptsMinSize"))
            m_hideCptsMinSize = float(v.toDouble());
        else if (is("AutoSaveElapse"))
            m_autoSaveElapse = unsignedValue(v);
        else if (is("UndoLevel"))
            m_undoLevel = v.toInt();
        else if (is("RecentTemplates"))
            m_recentTemplates = v.toInt();
        else if (is("RecentFileNum"))
            m_recentFileNum = v.toInt();
        else if (is("DefaultTheme"))
            m_defaultTheme = v.toInt();
        else if (is("ExportFilename"))
            m_exportFilename = TLDocumentBase::stringToBool(v);
        else if (is("m_isShowSpecificTime"))
            m_isShowSpecificTime = TLDocumentBase::stringToBool(v);
        else if (is("m_isChangDelaytime"))
            m_isChangDelaytime = TLDocumentBase::stringToBool(v);
        else if (is("m_isKeepTimeFromtask"))
            m_isKeepTimeFromtask = TLDocumentBase::stringToBool(v);
        else if (is("ExpSize"))
            m_expSize = v.toInt();
        else if (is("ExpZoom"))
            m_expZoom = v.toInt();
        else if (is("ExpShapes"))
            m_expShapes = v.toInt();
        else if (is("ExpSolution"))
            m_expSolution = v.toInt();
        else if (is("ExpSolutionX"))
            m_expSolutionX = v.toInt();
        else if (is("ExpSolutionY"))
            m_expSolutionY = v.toInt();
        else if (is("ExpUnit"))
            m_expUnit = v == QLatin1String("mm") ? 1 : v == QLatin1String("cm") ? 2 : v == QLatin1String("in") ? 3 : 0;
        else if (is("HSpacing"))
            m_hSpacing = v.toInt();
        else if (is("VSpacing"))
            m_vSpacing = v.toInt();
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
            m_language = 1;
            for (int i = 0; i < 8; ++i) {
                if (v == QLatin1String(languageCodes[i]))
                    m_language = i;
            }
            TLVersion::s_langID = m_language;
        } else if (is("WorkDay")) {
            if (!v.isEmpty()) {
                const QStringList parts = v.split(QLatin1Char(';'), Qt::KeepEmptyParts);
                for (int i = 0; i < 7 && i < parts.size(); ++i)
                    m_workDays[i] = parts.at(i) == QLatin1String("1");
            }
        } else if (is("MajorUnit"))
            m_majorUnit = v.toUInt();
        else if (is("MinorUnit"))
            m_minorUnit = v.toUInt();
        else if (is("StartDate"))
            m_startDate = int(v.toUInt());
        else if (is("FinishDate"))
            m_finishDate = int(v.toUInt());
        else if (is("StartTime"))
            m_startTime = v.toUInt();
        else if (is("FinishTime"))
            m_finishTime = v.toUInt();
        else if (is("DateFormat"))
            readFormat(m_dateFormat, DateFormatSet, m_formatSetFlags);
        else if (is("TimeFormat"))
            readFormat(m_timeFormat, TimeFormatSet, m_formatSetFlags);
        else if (is("CurrencyUnit"))
            readFormat(m_currencyUnit, CurrencyUnitSet, m_formatSetFlags);
        else if (is("WindowPos")) {
            const QString x = e.attribute(QStringLiteral("X"));
            const QString y = e.attribute(QStringLiteral("Y"));
            const QString w = e.attribute(QStringLiteral("Width"));
            const QString h = e.attribute(QStringLiteral("Height"));
            if (!x.isEmpty())
                m_windowRect.setLeft(nonNegative(x));
            if (!y.isEmpty())
                m_windowRect.setTop(nonNegative(y));
            if (!w.isEmpty())
                m_windowRect.setRight(m_windowRect.left() + nonNegative(w) - 1);
            if (!h.isEmpty())
                m_windowRect.setBottom(m_windowRect.top() + nonNegative(h) - 1);
            if (m_windowRect.width() != 0 && m_windowRect.height() != 0 && m_windowRect.top() < minimumWindowTop())
                m_windowRect.moveTop(minimumWindowTop());
        } else if (is("Lib"))
            readList(v, m_libs);
        else if (is("OpenLibIdx"))
            m_openLibIdx = v.toInt();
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
            if (isHttpsUrl(v))
                m_updateUrl = v;
        } else if (is("CloudUrl")) {
            if (isHttpsUrl(v)) {
                m_cloudUrl = v;
                TLVersion::s_cloud = v;
            }
        }
    }
    m_recentFiles.m_maxCount = qMax(0, m_recentFileNum);
    DataFormat::setUserDateFormat(m_dateFormat, m_formatSetFlags & DateFormatSet);
    DataFormat::setUserCurrencyUnit(m_currencyUnit, m_formatSetFlags & CurrencyUnitSet);
    return true;
}

void TLConfig::insertShapeColor(const QString &color)
{
    if (color.isEmpty())
        return;
    m_shapeColors.removeOne(color);
    m_shapeColors.prepend(color);
    if (m_shapeColors.size() > 10)
        m_shapeColors.removeLast();
}

void TLConfig::insertShapeFont(const QString &family)
{
    if (family.isEmpty() || !QFontDatabase().isSmoothlyScalable(family, QString()))
        return;
    m_shapeFonts.removeOne(family);
    m_shapeFonts.prepend(family);
    if (m_shapeFonts.size() >= 6)
        m_shapeFonts.removeLast();
}
