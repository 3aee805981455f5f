/*
 * Converts attribute text into typed fields, and id lists in both directions. The QDomElement
 * overloads fetch an attribute by name and, except for readText, pass its text on to the
 * QStringRef overloads, which hold the conversion rules. Scalar fields are overwritten, while id
 * lists are appended to.
 */
#include "model/tlxmlvalue.h"

#include <cmath>

#include <QDomElement>
#include <QStringList>
#include <QVector>

namespace TLXmlValue {

void readText(const QStringRef &text, QString &field)
{
    // A text equal to the one held (a default most tasks keep) goes on sharing its storage.
    if (!text.isEmpty() && text != field)
        field = text.toString();
}

void readInt(const QStringRef &text, int &field)
{
    if (!text.isEmpty())
        field = text.toInt();
}

void readUInt(const QStringRef &text, unsigned int &field)
{
    if (!text.isEmpty())
        field = text.toUInt();
}

void readDouble(const QStringRef &text, double &field)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    // The ok flag alone is not enough, since "nan" and "inf" convert successfully.
    const double value = text.toDouble(&ok);
    // NaN and infinities would poison every sum they reach.
    field = (ok && std::isfinite(value)) ? value : 0.0;
}

void readFlag(const QStringRef &text, bool &field)
{
    // "2" sets the flag; "true" is no integer, so it clears it.
    if (!text.isEmpty())
        field = text.toInt() != 0;
}

void readIdList(const QStringRef &text, QList<unsigned int> &list)
{
    if (text.isEmpty())
        return;
    // "5;;x;7" appends 5 and 7, in text order; duplicates stay.
    const QVector<QStringRef> pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QStringRef &piece : pieces) {
        bool ok = false;
        const unsigned int id = piece.toUInt(&ok);
        if (ok)
            list.append(id);
    }
}

void readText(const QDomElement &e, const QString &name, QString &field)
{
    // Assigned directly, the field shares this string's storage, where the QStringRef overload
    // would copy the characters.
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text;
}

void readInt(const QDomElement &e, const QString &name, int &field)
{
    const QString text = e.attribute(name);
    // The reference points into the local string, which must outlive the call.
    readInt(QStringRef(&text), field);
}

void readUInt(const QDomElement &e, const QString &name, unsigned int &field)
{
    const QString text = e.attribute(name);
    readUInt(QStringRef(&text), field);
}

void readDouble(const QDomElement &e, const QString &name, double &field)
{
    const QString text = e.attribute(name);
    readDouble(QStringRef(&text), field);
}

void readFlag(const QDomElement &e, const QString &name, bool &field)
{
    const QString text = e.attribute(name);
    readFlag(QStringRef(&text), field);
}

QList<unsigned int> splitIdList(const QString &text)
{
    QList<unsigned int> ids;
    readIdList(QStringRef(&text), ids);
    return ids;
}

void readIdList(const QDomElement &e, const QString &name, QList<unsigned int> &list)
{
    // Ids already in the list stay in front of the new ones.
    list.append(splitIdList(e.attribute(name)));
}

QString joinIdList(const QList<unsigned int> &list)
{
    QString text;
    for (int i = 0; i < list.size(); ++i) {
        // No separator leads or trails: 5 and 7 give "5;7", an empty list an empty text.
        if (i > 0)
            text += QLatin1Char(';');
        text += QString::number(list.at(i));
    }
    return text;
}

} // namespace TLXmlValue
