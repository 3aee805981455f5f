/*
 * Declares a flat record of user preferences: public fields that other code reads directly,
 * starting from the initialisers given here. The record can be filled from or written to a named
 * file or an XML element. Documents share one static instance, so a changed field takes effect for
 * all of them at once.
 */
#ifndef TLCONFIG_H
#define TLCONFIG_H

#include "model/tlrecentfilemanager.h"
#include "tlganttmodule_export.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QDomElement;

// The application settings, kept in "settings.xml"; one instance, TLDocument::s_config.
class TLGANTTMODULE_EXPORT TLConfig
{
public:
    // Bits of m_formatSetFlags: the user chose that default format.
    enum FormatFlag : unsigned int
    {
        // Single bits, so choices combine: date and time formats chosen without the currency give
        // 0x1 | 0x4 = 0x5.
        DateFormatSet = 0x1,
        CurrencyUnitSet = 0x2,
        TimeFormatSet = 0x4
    };
    // Bits of m_optionFlags, read from keys that are never written.
    enum OptionFlag : unsigned int
    {
        AntiAliasOn = 0x2,
        CheckUpdateOn = 0x4,
        RecoveryOn = 0x8
    };

    TLConfig();

    bool load(const QString &fileName);
    bool save(const QString &fileName) const;
    void saveTo(QDomElement &settings) const;
    bool loadFrom(const QDomElement &settings, const QString &version);
    void insertShapeColor(const QString &color);
    void insertShapeFont(const QString &family);

    static QString languageCode(int language);
    static void setLocaleFromLanguage();

    float m_mouseSensitive = 1.5f;
    float m_minValidDist = 5.0f;
    float m_minValidSize = 10.0f;
    float m_hideCptsMinSize = 20.0f;
    unsigned int m_autoSaveElapse = 600;
    int m_undoLevel = 60;
    int m_recentTemplates = 20;
    int m_recentFileNum = 50;
    int m_defaultTheme = 1;
    bool m_exportFilename = true;
    bool m_isShowSpecificTime = false;
    bool m_isChangDelaytime = false;
    // While this is false, TLDocumentBase::takeDatesBeforeEdit() takes no snapshot of the tasks'
    // dates, so an edit has no earlier dates to measure lags from.
    bool m_isKeepTimeFromtask = false;
    int m_expSize = 0;
    int m_expZoom = 2;
    int m_expShapes = 0;
    int m_expSolution = 0;
    int m_expSolutionX = 96;
    int m_expSolutionY = 96;
    int m_expUnit = 0;
    int m_hSpacing = 30;
    int m_vSpacing = 30;
    unsigned int m_applyTheme = 2;
    unsigned int m_exportFlag = 0x91FFFF;
    QString m_defaultFont = QStringLiteral("Arial");
    QString m_defaultFontColor = QStringLiteral("#000000");
    QString m_defaultFillColor = QStringLiteral("#ffffff");
    int m_language = 0; // no default of its own: 0 until a file or the options page sets it
    bool m_workDays[7] = { true, true, true, true, true, false, false };
    // Same defaults as the pair in TLDocumentBase, where getMinorUnit() turns them into 0 + 3 + 1
    // = 4, the index of "d" in getNameByMinorUnit().
    unsigned int m_majorUnit = 3;
    unsigned int m_minorUnit = 0;
    int m_startDate = 0;
    int m_finishDate = 0;
    unsigned int m_startTime = 28800;
    unsigned int m_finishTime = 57600;
    QString m_dateFormat = QStringLiteral("MM/dd/yyyy");
    QString m_timeFormat = QStringLiteral("hh:mm:ss");
    QString m_currencyUnit = QStringLiteral("USD");
    QRect m_windowRect;
    QStringList m_libs;
    int m_openLibIdx = 0;
    QStringList m_shapeColors;
    QStringList m_shapeFonts;
    unsigned int m_lastCrashTime = 0;
    // Read like "Recovery", never written.
    QString m_updateUrl = QStringLiteral("https://tavloplan.example/update/");
    QString m_cloudUrl = QStringLiteral("https://tavloplan.example/cloud/");

    unsigned int m_formatSetFlags = 0;
    // 0x2FF includes 0x2, 0x4 and 0x8, so the three OptionFlag bits start switched on.
    unsigned int m_optionFlags = 0x2FF;
    TLRecentFileManager m_recentFiles;

private:
    void readWindowRect(const QDomElement &e);
};

#endif
