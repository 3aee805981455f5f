// The "Task" element of document.xml and of the task clipboard.
#include "tltaskinfo.h"

#include "resource.h"
#include "tlxmlvalue.h"
#include "unitutil.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
// Pixel sizes in files are at 96 dpi.
double fileScale()
{
    const double scale = UnitUtil::dpiScale96();
    return scale > 0.0 ? scale : 1.0;
}

QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString colorText(const QColor &color) { return color.name(QColor::HexRgb); }

void readColor(const QDomElement &e, const QString &name, QColor &field)
{
    const QString text = e.attribute(name);
    if (!text.isEmpty())
        field = QColor(text);
}

void readScaled(const QDomElement &e, const QString &name, double &field)
{
    const QString text = e.attribute(name);
    if (text.isEmpty())
        return;
    TLXmlValue::readDouble(e, name, field);
    field *= fileScale();
}

void parseFormat(const QDomElement &format, QFont &font)
{
    QString text = format.attribute(QStringLiteral("Family"));
    if (!text.isEmpty())
        font.setFamily(text);
    text = format.attribute(QStringLiteral("PointSize"));
    if (!text.isEmpty() && text.toInt() > 0)
        font.setPointSize(text.toInt());
    text = format.attribute(QStringLiteral("Bold"));
    if (!text.isEmpty())
        font.setWeight(text.toInt() != 0 ? QFont::Bold : QFont::Normal);
    text = format.attribute(QStringLiteral("Italic"));
    if (!text.isEmpty())
        font.setStyle(text.toInt() != 0 ? QFont::StyleItalic : QFont::StyleNormal);
    text = format.attribute(QStringLiteral("Underline"));
    if (!text.isEmpty())
        font.setUnderline(text.toInt() != 0);
    text = format.attribute(QStringLiteral("StrikeOut"));
    if (!text.isEmpty())
        font.setStrikeOut(text.toInt() != 0);
}
} // namespace

void TLTaskInfo::saveTo(QDomElement &parent, unsigned int version) const
{
    if (isEmpty())
        return;
    QDomDocument owner = parent.ownerDocument();
    QDomElement e = owner.createElement(QStringLiteral("Task"));
    parent.appendChild(e);

    e.setAttribute(QStringLiteral("Resources"), Resources);
    e.setAttribute(QStringLiteral("Name"), Name);
    e.setAttribute(QStringLiteral("Priority"), Priority);
    e.setAttribute(QStringLiteral("Progress"), Progress);
    e.setAttribute(QStringLiteral("Percent"), Percent);
    e.setAttribute(QStringLiteral("Start"), Start);
    e.setAttribute(QStringLiteral("Finish"), Finish);
    e.setAttribute(QStringLiteral("LateStart"), LateStart);
    e.setAttribute(QStringLiteral("LateFinish"), LateFinish);
    e.setAttribute(QStringLiteral("BaseStart"), BaseStart);
    e.setAttribute(QStringLiteral("BaseFinish"), BaseFinish);
    e.setAttribute(QStringLiteral("EarlySlack"), EarlySlack);
    e.setAttribute(QStringLiteral("LateSlack"), LateSlack);
    e.setAttribute(QStringLiteral("DurationSecs"), DurationSecs);
    e.setAttribute(QStringLiteral("DurationUnits"), DurationUnits);
    e.setAttribute(QStringLiteral("Work"), Work);
    e.setAttribute(QStringLiteral("Cost"), Cost);
    e.setAttribute(QStringLiteral("RemainingCost"), RemainingCost);
    e.setAttribute(QStringLiteral("BaselineCost"), BaselineCost);
    e.setAttribute(QStringLiteral("Notes"), Notes);
    e.setAttribute(QStringLiteral("CriticalPath"), flag(CriticalPath));
    e.setAttribute(QStringLiteral("CountWidth"), CountWidth / fileScale());
    e.setAttribute(QStringLiteral("FirstWidth"), FirstWidth / fileScale());
    e.setAttribute(QStringLiteral("Milestone"), flag(Milestone));
    e.setAttribute(QStringLiteral("MilestoneBar"), flag(MilestoneBar));
    e.setAttribute(QStringLiteral("BaseLineNumber"), BaseLineNumber);
    e.setAttribute(QStringLiteral("FontColor"), FontColor);
    e.setAttribute(QStringLiteral("BackGroundColor"), BackGroundColor);
    e.setAttribute(QStringLiteral("LastSaveDate"), LastSaveDate);
    e.setAttribute(QStringLiteral("BaseLinePointxBegin"), BaseLinePointxBegin);
    e.setAttribute(QStringLiteral("BaseLinePointxEnd"), BaseLinePointxEnd);
    e.setAttribute(QStringLiteral("IsToggler"), flag(IsToggler));
    e.setAttribute(QStringLiteral("Level"), Level);
    e.setAttribute(QStringLiteral("ID"), ID);
    e.setAttribute(QStringLiteral("ParentID"), ParentID);
    e.setAttribute(QStringLiteral("HideID"), HideID);
    e.setAttribute(QStringLiteral("m_Istyletext"), m_Istyletext);
    e.setAttribute(QStringLiteral("m_Ifontdesign"), m_Ifontdesign);
    e.setAttribute(QStringLiteral("m_Istylefontname"), m_Istylefontname);
    e.setAttribute(QStringLiteral("m_Istyletextsize"), m_Istyletextsize);
    e.setAttribute(QStringLiteral("m_IstyletextCol"), colorText(m_IstyletextCol));
    e.setAttribute(QStringLiteral("m_Bestyletext"), m_Bestyletext);
    e.setAttribute(QStringLiteral("m_Befontdesign"), m_Befontdesign);
    e.setAttribute(QStringLiteral("m_Bestylefontname"), m_Bestylefontname);
    e.setAttribute(QStringLiteral("m_Bestyletextsize"), m_Bestyletextsize);
    e.setAttribute(QStringLiteral("m_BestyletextCol"), colorText(m_BestyletextCol));
    e.setAttribute(QStringLiteral("CustomizeColunmName"), CustomizeColunmName);
    e.setAttribute(QStringLiteral("Depends"), TLXmlValue::joinIdList(Depends));
    e.setAttribute(QStringLiteral("Predecessors"), TLXmlValue::joinIdList(Predecessors));
    e.setAttribute(QStringLiteral("SplitPointList"), TLXmlValue::joinIdList(SplitPointList));
    e.setAttribute(QStringLiteral("SplitOffsetDuration"), TLXmlValue::joinIdList(SplitOffsetDuration));
    e.setAttribute(QStringLiteral("Childs"), TLXmlValue::joinIdList(Childs));

    QDomElement format = owner.createElement(QStringLiteral("Format"));
    format.setAttribute(QStringLiteral("Family"), Font.family());
    format.setAttribute(QStringLiteral("PointSize"), Font.pointSize());
    format.setAttribute(QStringLiteral("Bold"), flag(Font.weight() > 57));
    format.setAttribute(QStringLiteral("Italic"), flag(Font.style() != QFont::StyleNormal));
    format.setAttribute(QStringLiteral("Underline"), flag(Font.underline()));
    format.setAttribute(QStringLiteral("StrikeOut"), flag(Font.strikeOut()));
    e.appendChild(format);

    Hyperlinks.saveTo(e, version);

    if (!ResourceList.isEmpty()) {
        QDomElement list = owner.createElement(QStringLiteral("ResourceList"));
        for (const Resource *resource : ResourceList)
            resource->save(list);
        e.appendChild(list);
    }
}

bool TLTaskInfo::parse(const QDomElement &e, unsigned int version)
{
    using namespace TLXmlValue;
    readText(e, QStringLiteral("Resources"), Resources);
    readText(e, QStringLiteral("Name"), Name);
    readInt(e, QStringLiteral("Priority"), Priority);
    // Priorities beyond the eight steps are never shown or written back; keep them in range.
    Priority = qBound(0, Priority, 8);
    readInt(e, QStringLiteral("Progress"), Progress);
    readDouble(e, QStringLiteral("Percent"), Percent);
    readUInt(e, QStringLiteral("Start"), Start);
    readUInt(e, QStringLiteral("Finish"), Finish);
    readUInt(e, QStringLiteral("LateStart"), LateStart);
    readUInt(e, QStringLiteral("LateFinish"), LateFinish);
    readUInt(e, QStringLiteral("BaseStart"), BaseStart);
    readUInt(e, QStringLiteral("BaseFinish"), BaseFinish);
    readText(e, QStringLiteral("EarlySlack"), EarlySlack);
    readText(e, QStringLiteral("LateSlack"), LateSlack);
    readUInt(e, QStringLiteral("DurationSecs"), DurationSecs);
    int unit = int(DurationUnits);
    readInt(e, QStringLiteral("DurationUnits"), unit);
    DurationUnits = unsigned(unit);
    readDouble(e, QStringLiteral("Work"), Work);
    readDouble(e, QStringLiteral("Cost"), Cost);
    readDouble(e, QStringLiteral("RemainingCost"), RemainingCost);
    readText(e, QStringLiteral("BaselineCost"), BaselineCost);
    readText(e, QStringLiteral("Notes"), Notes);
    readFlag(e, QStringLiteral("CriticalPath"), CriticalPath);
    readScaled(e, QStringLiteral("CountWidth"), CountWidth);
    readScaled(e, QStringLiteral("FirstWidth"), FirstWidth);
    readFlag(e, QStringLiteral("Milestone"), Milestone);
    readFlag(e, QStringLiteral("MilestoneBar"), MilestoneBar);
    readInt(e, QStringLiteral("BaseLineNumber"), BaseLineNumber);
    readText(e, QStringLiteral("FontColor"), FontColor);
    readText(e, QStringLiteral("BackGroundColor"), BackGroundColor);
    readText(e, QStringLiteral("LastSaveDate"), LastSaveDate);
    readUInt(e, QStringLiteral("BaseLinePointxBegin"), BaseLinePointxBegin);
    readUInt(e, QStringLiteral("BaseLinePointxEnd"), BaseLinePointxEnd);
    readFlag(e, QStringLiteral("IsToggler"), IsToggler);
    readInt(e, QStringLiteral("Level"), Level);
    readUInt(e, QStringLiteral("ID"), ID);
    readUInt(e, QStringLiteral("ParentID"), ParentID);
    readUInt(e, QStringLiteral("HideID"), HideID);
    readText(e, QStringLiteral("m_Istyletext"), m_Istyletext);
    readText(e, QStringLiteral("m_Ifontdesign"), m_Ifontdesign);
    readText(e, QStringLiteral("m_Istylefontname"), m_Istylefontname);
    readInt(e, QStringLiteral("m_Istyletextsize"), m_Istyletextsize);
    readColor(e, QStringLiteral("m_IstyletextCol"), m_IstyletextCol);
    readText(e, QStringLiteral("m_Bestyletext"), m_Bestyletext);
    readText(e, QStringLiteral("m_Befontdesign"), m_Befontdesign);
    readText(e, QStringLiteral("m_Bestylefontname"), m_Bestylefontname);
    readInt(e, QStringLiteral("m_Bestyletextsize"), m_Bestyletextsize);
    readColor(e, QStringLiteral("m_BestyletextCol"), m_BestyletextCol);
    readText(e, QStringLiteral("CustomizeColunmName"), CustomizeColunmName);
    readIdList(e, QStringLiteral("Depends"), Depends);
    readIdList(e, QStringLiteral("Predecessors"), Predecessors);
    readIdList(e, QStringLiteral("SplitPointList"), SplitPointList);
    readIdList(e, QStringLiteral("SplitOffsetDuration"), SplitOffsetDuration);
    readIdList(e, QStringLiteral("Childs"), Childs);

    for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Hyperlinks")) {
            Hyperlinks.clear();
            Hyperlinks.parse(child, version);
        } else if (tag == QLatin1String("ResourceList")) {
            clearResources();
            for (QDomElement item = child.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
                auto *resource = new Resource;
                resource->parse(item);
                ResourceList.append(resource);
            }
        } else if (tag == QLatin1String("Format")) {
            parseFormat(child, Font);
        }
    }
    return true;
}
