#include "tlxmlvalue.h"

#include <cmath>

#include <QDomElement>
#include <QStringList>

namespace TLXmlValue {

void readText(const QDomElement &e, const QString &name, QString &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text;
}

void readInt(const QDomElement &e, const QString &name, int &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text.toInt();
}

void readUInt(const QDomElement &e, const QString &name, unsigned int &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text.toUInt();
}

void readDouble(const QDomElement &e, const QString &name, double &field)
{
    const QString text = e.attribute(name);
    if (text.isEmpty())
        return;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // NaN and infinities would poison every sum they reach.
    field = (ok && std::isfinite(value)) ? value : 0.0;
}

void readFlag(const QDomElement &e, const QString &name, bool &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = text.toInt() != 0;
}

QList<unsigned int> splitIdList(const QString &text)
{
    QList<unsigned int> ids;
    if (text.isEmpty())
        return ids;
    const QStringList pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        const unsigned int id = piece.toUInt(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

void readIdList(const QDomElement &e, const QString &name, QList<unsigned int> &list)
{
    list.append(splitIdList(e.attribute(name)));
}

QString joinIdList(const QList<unsigned int> &list)
{
    QString text;
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(';');
        text += QString::number(list.at(i));
    }
    return text;
}

} // namespace TLXmlValue
