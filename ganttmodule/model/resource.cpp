/*
 * Writes, reads and compares one assignment by walking the list in Resource::fields, so a field
 * added there takes part in all three.
 */
#include "model/resource.h"

#include "model/tlxmlvalue.h"

#include <QDomDocument>
#include <QDomElement>

void Resource::save(QDomElement &parent) const
{
    QDomElement element = parent.ownerDocument().createElement(QStringLiteral("Resource"));
    fields([&](QLatin1String name, const auto &value) { element.setAttribute(name, value); }, *this);
    parent.appendChild(element);
}

void Resource::parse(const QDomElement &resource)
{
    fields([&](QLatin1String name, auto &value) { TLXmlValue::readValue(resource, name, value); }, *this);
}

bool Resource::sameValues(const Resource &other) const
{
    bool same = true;
    // The walk cannot stop early; once a pair differs, `same` stays false and later pairs are no
    // longer compared.
    fields([&](QLatin1String, const auto &mine, const auto &theirs) { same = same && mine == theirs; }, *this, other);
    return same;
}
