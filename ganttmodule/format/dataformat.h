#ifndef DATAFORMAT_H
#define DATAFORMAT_H

#include "tlganttmodule_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Formats and parses numbers, dates, durations and currency amounts, with the
// localised date, currency and unit tables read once from Config/DataFormat.
class TLGANTTMODULE_EXPORT DataFormat
{
public:
    // The data type of a formatted value, as a format code describes it.
    enum eDataType : unsigned int
    {
        Text = 0,
        Number = 1,
        Date = 2,
        Duration = 3,
        Amount = 4,
        Boolean = 5,
        Choice = 6,
        Percentage = 7,
        Scientific = 8,
        NoType = 9,
        PlainText = 10
    };

    // One entry of a localised unit table: a measuring unit or a currency.
    struct TLGANTTMODULE_EXPORT FmtUnit
    {
        QString local; // the name shown to the user
        QString code; // abbreviation of a unit, code of a currency (what the settings store)
        QString sign; // symbol of a currency, written before amounts; empty for a unit
        QString displayString() const;
    };

    // ---- format tables ----
    static void init();
    static void loadLocalize();
    static QString tablePath();

    static int lookUpU(const QString &table, const QString &value);
    static QString indexU(int position, const QString &table);
    static int lookUp(const QByteArray &table, const QByteArray &value);
    static QByteArray index(int position, const QByteArray &table);
    static int currencyUnitIndex(const QString &text);
    static int numberUnitIndex(const QString &text);

    // The default indices come from outside data and the settings unchecked; read
    // them through these, which fall back instead of indexing out of range.
    static QString deftDateFormat();
    static QString dateFormatAt(int index);
    static FmtUnit currencyUnitAt(int index);
    static FmtUnit deftCurrencyUnit();
    static QString deftCurrencySign();
    // The one way dates are shown: the interface locale with a pattern of the table.
    static QString toLocalDateString(const QDateTime &dateTime, const QString &pattern = QString());

    // What the settings say about the two defaults; the settings object calls these
    // after reading "settings.xml" and before the tables are loaded.
    static void setUserDateFormat(const QString &format, bool chosenByUser);
    static void setUserCurrencyUnit(const QString &code, bool chosenByUser);

    // ---- number text ----
    static QString formatNumber(double value, int group, int decimals, int roundDigits);
    static QString numberStringFromString(QString text, int decimals);
    static double numberFromStringMU(const QString &text, const QVector<QString> &units);
    static double numberFromStringSU(const QString &text, const QString &unit);
    static QString spanInclude(const QString &text, const QString &chars);
    static QString spanExclude(const QString &text, const QString &chars);
    static bool isAbsReal(const QString &text, double &value);
    static bool isAbsBool(const QString &text, bool &value);
    static bool isAbsString(const QString &text, QString &value);
    static QString formatFraction(double value);
    static bool stringToBool(const QString &text);

    // ---- date and duration text ----
    static bool daysFromDateString(const QString &text, const QString &format, double &days);
    static bool dayMinuteFromDateString(const QString &text, const QString &format, double &days, int &minutes);
    static QString daysToDateString(double days, const QString &format);
    static double dateTimeToDouble(QDateTime dateTime);
    static double timeToDuration(int days, int hours, int minutes, int seconds);
    static void durationToTime(double duration, int &days, int &hours, int &minutes, int &seconds);
    static QString durationToString(double duration, const QString &format);
    static QString formatDuration(double &duration, const QString &unit);
    static double durationFromString(const QString &text, const QString &format);
    static QDateTime getDateTimeByDateTimeText(const QString &text, bool todayWhenEmpty);

    // ---- format codes ----
    static void formatInfo(const QString &format, int &group, int &decimals, QString &unit);
    static void formatInfo2(const QString &format, QVector<int> &groups, QVector<int> &decimals, QStringList &units);
    static QByteArray fmlFormat(const QByteArray &format, double value, QByteArray unit);
    static QString numberToString(double value, const QString &format, eDataType type);
    static double numberFromString(const QString &text, const QString &format, unsigned int type);
    static QString stringToString(QString text, QString format, eDataType type);
    static QString stringFromString(const QString &text, const QString &table, unsigned int type);
    static void generateFormats(
        QList<QString> &formats, eDataType type, bool grouping, int decimals, int unitIndex, const QString &unitText);
    static void parseFromFormula(QString formula, QByteArray &format, QVariant &value, QVariant input);

    // ---- tables (written only by loadLocalize) ----
    static QList<QString> s_dateFormats;
    static int s_deftDateFmt;
    static QVector<FmtUnit> s_currencyUnits;
    static int s_deftCurrencyFmt;
    static QVector<FmtUnit> s_numberUnits;
    static QString s_dtUnits[8];
    static QString s_strFormts[3];
    static QVector<QString> s_durUnits;
    static bool s_inited;

private:
    static QStringList splitTable(const QString &table);

    // Settings inputs (see setUserDateFormat and setUserCurrencyUnit).
    static QString s_userDateFormat;
    static bool s_userDateFormatChosen;
    static QString s_userCurrencyUnit;
    static bool s_userCurrencyUnitChosen;
};

#endif
