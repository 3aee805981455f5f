/*
 * Decides what a task's link points at, turns its stored address into something that can be
 * opened, and keeps the links of one task as heap objects the sheet owns. The sheet travels in two
 * forms: XML, where fields are found by name and empty ones are left out, and a binary stream,
 * where they are found by position alone. Copying a sheet copies each link, so two sheets share no
 * pointers. Whatever changes the list has to keep that single ownership, since the destructor
 * deletes each link it finds.
 */
#include "model/tlhyperlink.h"

#include "model/tldocumentbase.h"

#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QIODevice>
#include <QUrl>

namespace {
// The smallest stream form of one link: two ints, a bool and five empty strings.
constexpr qint64 minLinkBytes = 4 + 4 + 1 + 5 * 4;

// An empty value writes no element, and parse() then leaves the field at its empty default, so the
// round trip loses nothing.
void writeChild(QDomElement &link, const QString &name, const QString &value)
{
    if (value.isEmpty())
        return;
    QDomElement child = link.ownerDocument().createElement(name);
    child.setAttribute(QStringLiteral("V"), value);
    link.appendChild(child);
}

// The field order has to match TLHyperlinkSheet::write() exactly, since the stream carries no
// names. The caller checks the stream's status afterwards.
void readLink(QDataStream &stream, TLHyperlink *link)
{
    // Fixed 32-bit locals keep the width on the stream independent of the members' own types.
    qint32 id = 0;
    qint32 type = 0;
    bool isDefault = false;
    stream >> id >> type >> isDefault >> link->Name >> link->Description >> link->Address >> link->SubAddress
        >> link->ExtraInfo;
    link->ID = id;
    link->Type = type;
    link->Default = isDefault;
}
} // namespace

// The tests run from the cheapest and most specific to the loosest: the ending of the text, then a
// directory on disk, then any path with a last part. "example.org" is therefore Internet even if a
// folder has that name, and an empty address falls through to ThisProject.
int TLHyperlink::hyperlinkType(const QString &address)
{
    static const char *const webSuffixes[] = { ".com", ".xyz", ".net", ".top", ".tech", ".org", ".gov", ".edu", ".ink",
        ".red", ".int", ".mil", ".pub", ".cn", ".cc", ".tv", ".biz" };
    for (const char *suffix : webSuffixes) {
        if (address.endsWith(QLatin1String(suffix)))
            return Internet;
    }
    // Only a directory that exists counts as a Folder; a path that is not there but has a last
    // part, such as "docs/plan", becomes a File.
    const QFileInfo info(address);
    if (!address.isEmpty() && info.isDir())
        return Folder;
    if (!info.fileName().isEmpty())
        return File;
    return ThisProject;
}

bool TLHyperlink::isProjectFile(const QString &path)
{
    return path.endsWith(QLatin1String(".kvnx")) || path.endsWith(QLatin1String(".tlpx"))
        || path.endsWith(QLatin1String(".tlx"));
}

// SubAddress names a task only when the target is a project: this one, or another project file.
// For other files, web pages and folders the result is empty.
QString TLHyperlink::linkedTaskName() const
{
    if (Type == ThisProject || Address.isEmpty())
        return SubAddress;
    if (Type == File && isProjectFile(Address))
        return SubAddress;
    return QString();
}

// Cuts the task name at its first question mark: "Build?2" gives "Build", and a name without the
// mark is returned whole.
QString TLHyperlink::linkedPageName() const
{
    const QString task = linkedTaskName();
    const int mark = task.indexOf(QLatin1Char('?'));
    return mark < 0 ? task : task.left(mark);
}

QString TLHyperlink::getWebPageUrl() const
{
    if (Type != Internet)
        return QString();
    // The scheme decides, not a substring anywhere in the address: "example.com/http:x"
    // still needs its "http://".
    const QString scheme = QUrl(Address, QUrl::TolerantMode).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        return Address;
    return QStringLiteral("http://") + Address;
}

// Prefers the relative address when it leads to something that exists beside the project file, and
// falls back to Address otherwise, also when the project has no path yet. With absolute false the
// stored RelatAddress is returned, not the stripped text that was looked up.
QString TLHyperlink::addressReal(TLDocumentBase *doc, bool absolute) const
{
    if (!doc || RelatAddress.isEmpty() || doc->m_filePath.isEmpty())
        return Address;
    // A relative target is always looked up below the project's folder: strip every
    // climbing step, also those that only appear once an inner one is gone.
    QString relative = RelatAddress;
    // One pass is not enough: "..././x" becomes "../x" after the first and "x" after the second.
    // The loop ends when a pass leaves the length unchanged.
    for (;;) {
        const int before = relative.size();
        relative.remove(QLatin1String("../"));
        relative.remove(QLatin1String("..\\"));
        if (relative.size() == before)
            break;
    }
    const QString joined = QFileInfo(doc->m_filePath).absolutePath() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(joined))
        return absolute ? joined : RelatAddress;
    return Address;
}

TLHyperlinkSheet::TLHyperlinkSheet(const TLHyperlinkSheet &other) { assign(other); }

TLHyperlinkSheet &TLHyperlinkSheet::operator=(const TLHyperlinkSheet &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TLHyperlinkSheet::~TLHyperlinkSheet() { clear(); }

void TLHyperlinkSheet::clear()
{
    qDeleteAll(m_hyperlinks);
    m_hyperlinks.clear();
}

// Deep copy. Without the check for itself, clear() would delete the very links about to be copied.
void TLHyperlinkSheet::assign(const TLHyperlinkSheet &other)
{
    if (this == &other)
        return;
    clear();
    for (const TLHyperlink *link : other.m_hyperlinks)
        m_hyperlinks.append(new TLHyperlink(*link));
}

// The links are renumbered from 1 and named H1, H2 and so on, because the list is empty when the
// first is added; the IDs and names of the source are not taken over.
void TLHyperlinkSheet::assignFrom(QVector<TLHyperlink> &links)
{
    clear();
    for (const TLHyperlink &from : links) {
        TLHyperlink *link = autoAddHyperlink();
        link->Description = from.Description;
        link->Address = from.Address;
        link->SubAddress = from.SubAddress;
        link->ExtraInfo = from.ExtraInfo;
        link->Default = from.Default;
        link->Type = from.Type;
    }
}

// The new ID follows that of the last link in the list: after ID 4 comes 5, named "H5". The sheet
// keeps ownership of the returned link.
TLHyperlink *TLHyperlinkSheet::autoAddHyperlink()
{
    auto *link = new TLHyperlink;
    link->ID = m_hyperlinks.isEmpty() ? 1 : m_hyperlinks.last()->ID + 1;
    link->Name = QStringLiteral("%1%2").arg(QStringLiteral("H")).arg(link->ID);
    m_hyperlinks.append(link);
    return link;
}

// Takes ownership, so the link must come from new and belong to no other sheet. Null is ignored.
void TLHyperlinkSheet::appendHyperlink(TLHyperlink *link)
{
    if (link)
        m_hyperlinks.append(link);
}

// Skips the link at index, so that a link does not clash with its own name; an index of -1
// compares them all. Case counts.
bool TLHyperlinkSheet::isNameExist(int index, const QString &name) const
{
    for (int i = 0; i < m_hyperlinks.size(); ++i) {
        if (i != index && m_hyperlinks.at(i)->Name == name)
            return true;
    }
    return false;
}

// False is kept for a name another link already has. An index outside the list changes nothing and
// gives true.
bool TLHyperlinkSheet::reNameHyperlink(int index, const QString &name)
{
    if (index < 0 || index >= m_hyperlinks.size())
        return true;
    if (isNameExist(index, name))
        return false;
    m_hyperlinks.at(index)->Name = name;
    return true;
}

bool TLHyperlinkSheet::deleteHyperlink(int index)
{
    if (index < 0 || index >= m_hyperlinks.size())
        return false;
    delete m_hyperlinks.takeAt(index);
    return true;
}

// Each link leaves the list before it is deleted, so the list never holds a dead pointer on the
// way.
void TLHyperlinkSheet::deleteHyperlinkSheet()
{
    while (!m_hyperlinks.isEmpty())
        delete m_hyperlinks.takeFirst();
}

// The first match in list order wins, which matters when names differ only by case and
// caseSensitive is false.
TLHyperlink *TLHyperlinkSheet::getByName(const QString &name, bool caseSensitive) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (TLHyperlink *link : m_hyperlinks) {
        if (link->Name.compare(name, cs) == 0)
            return link;
    }
    return nullptr;
}

TLHyperlink *TLHyperlinkSheet::getByID(int id) const
{
    for (TLHyperlink *link : m_hyperlinks) {
        if (link->ID == id)
            return link;
    }
    return nullptr;
}

TLHyperlink *TLHyperlinkSheet::at(int index) const
{
    return (index >= 0 && index < m_hyperlinks.size()) ? m_hyperlinks.at(index) : nullptr;
}

// A task without links gets no Hyperlinks element at all. Default is written only when set, so its
// absence reads back as false.
void TLHyperlinkSheet::saveTo(QDomElement &task, unsigned int version) const
{
    Q_UNUSED(version)
    if (m_hyperlinks.isEmpty())
        return;
    QDomDocument owner = task.ownerDocument();
    QDomElement list = owner.createElement(QStringLiteral("Hyperlinks"));
    for (const TLHyperlink *link : m_hyperlinks) {
        QDomElement element = owner.createElement(QStringLiteral("Hyperlink"));
        if (!link->Name.isEmpty())
            element.setAttribute(QStringLiteral("Name"), link->Name);
        element.setAttribute(QStringLiteral("ID"), link->ID);
        element.setAttribute(QStringLiteral("Type"), link->Type);
        writeChild(element, QStringLiteral("Address"), link->Address);
        writeChild(element, QStringLiteral("SubAddress"), link->SubAddress);
        writeChild(element, QStringLiteral("RelatAddress"), link->RelatAddress);
        writeChild(element, QStringLiteral("Description"), link->Description);
        writeChild(element, QStringLiteral("ExtraInfo"), link->ExtraInfo);
        if (link->Default)
            writeChild(element, QStringLiteral("Default"), QStringLiteral("1"));
        list.appendChild(element);
    }
    task.appendChild(list);
}

// Adds to the links already held; it does not clear them first. Child elements may come in any
// order, and unknown ones are passed over.
void TLHyperlinkSheet::parse(const QDomElement &hyperlinks, unsigned int version)
{
    Q_UNUSED(version)
    for (QDomElement element = hyperlinks.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        auto *link = new TLHyperlink;
        link->Name = element.attribute(QStringLiteral("Name"));
        // A missing or unreadable number becomes 0, so a link without a Type ends as NoKind, not
        // as the constructor's ThisProject.
        link->ID = element.attribute(QStringLiteral("ID")).toInt();
        link->Type = element.attribute(QStringLiteral("Type")).toInt();
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            const QString value = child.attribute(QStringLiteral("V"));
            if (tag == QLatin1String("Description"))
                link->Description = value;
            else if (tag == QLatin1String("Address"))
                link->Address = value;
            else if (tag == QLatin1String("SubAddress"))
                link->SubAddress = value;
            else if (tag == QLatin1String("RelatAddress"))
                link->RelatAddress = value;
            else if (tag == QLatin1String("ExtraInfo"))
                link->ExtraInfo = value;
            else if (tag == QLatin1String("Default"))
                link->Default = TLDocumentBase::stringToBool(value);
        }
        m_hyperlinks.append(link);
    }
}

void TLHyperlinkSheet::write(QDataStream &stream) const
{
    stream << qint32(m_hyperlinks.size());
    for (const TLHyperlink *link : m_hyperlinks) {
        stream << qint32(link->ID) << qint32(link->Type) << link->Default << link->Name << link->Description
               << link->Address << link->SubAddress << link->ExtraInfo;
    }
}

// An empty sheet creates its links from the stream; one that already holds the same number has
// them overwritten in place.
void TLHyperlinkSheet::read(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count <= 0)
        return;
    if (m_hyperlinks.isEmpty()) {
        // The count comes from outside: never create more links than the bytes left can hold.
        QIODevice *device = stream.device();
        // With 100 bytes left, at most 3 links of 29 bytes fit, so a count of 4 is refused. A
        // sequential device cannot tell how much is still to come, so there only the status check
        // in the loop stops the reading.
        if (device && !device->isSequential() && count > device->bytesAvailable() / minLinkBytes)
            return;
        for (qint32 i = 0; i < count; ++i) {
            auto *link = new TLHyperlink;
            readLink(stream, link);
            // The link cut short is dropped, while those read before it stay in the sheet.
            if (stream.status() != QDataStream::Ok) {
                delete link;
                return;
            }
            m_hyperlinks.append(link);
        }
    } else if (count == m_hyperlinks.size()) {
        // Overwriting keeps the link objects, so pointers to them stay valid, and RelatAddress,
        // which the stream does not carry, keeps its value.
        for (TLHyperlink *link : qAsConst(m_hyperlinks))
            readLink(stream, link);
    }
}
