#include "resource.h"

#include "tlxmlvalue.h"

#include <QDomDocument>
#include <QDomElement>

void Resource::save(QDomElement &parent) const
{
    QDomElement element = parent.ownerDocument().createElement(QStringLiteral("Resource"));
    element.setAttribute(QStringLiteral("ID"), ID);
    element.setAttribute(QStringLiteral("Name"), Name);
    element.setAttribute(QStringLiteral("Percent"), Percent);
    element.setAttribute(QStringLiteral("WorkSecs"), WorkSecs);
    element.setAttribute(QStringLiteral("Type"), Type);
    element.setAttribute(QStringLiteral("CostUnit"), CostUnit);
    element.setAttribute(QStringLiteral("Cost"), Cost);
    element.setAttribute(QStringLiteral("OvertimeUnit"), OvertimeUnit);
    element.setAttribute(QStringLiteral("OvertimeCost"), OvertimeCost);
    element.setAttribute(QStringLiteral("CostPer"), CostPer);
    parent.appendChild(element);
}

void Resource::parse(const QDomElement &resource)
{
    using namespace TLXmlValue;
    readInt(resource, QStringLiteral("ID"), ID);
    readText(resource, QStringLiteral("Name"), Name);
    readDouble(resource, QStringLiteral("Percent"), Percent);
    readUInt(resource, QStringLiteral("WorkSecs"), WorkSecs);
    readInt(resource, QStringLiteral("Type"), Type);
    readInt(resource, QStringLiteral("CostUnit"), CostUnit);
    readDouble(resource, QStringLiteral("Cost"), Cost);
    readInt(resource, QStringLiteral("OvertimeUnit"), OvertimeUnit);
    readDouble(resource, QStringLiteral("OvertimeCost"), OvertimeCost);
    readDouble(resource, QStringLiteral("CostPer"), CostPer);
}
