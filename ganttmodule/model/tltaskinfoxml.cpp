// The "Task" element of document.xml and of the task clipboard.
#include "model/tltaskinfo.h"

#include "format/unitutil.h"
#include "model/resource.h"
#include "model/tldocumentbase.h"
#include "model/tltaskxml.h"
#include "model/tlxmlvalue.h"
#include "tlxmlfastreader.h"
#include "tlxmlreader.h"
#include "tlxmlwriter.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
// Pixel sizes in files are at 96 dpi.
double fileScale()
{
    // A scale of zero or less falls back to 1.0, because the writers divide by this value. Reading
    // multiplies by it: at a scale of 1.5 a file width of 100 becomes 150 in memory and is written
    // as 100 again.
    const double scale = UnitUtil::dpiScale96();
    return scale > 0.0 ? scale : 1.0;
}

QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// HexRgb gives #rrggbb, so alpha does not reach the file. colorAttribute has to produce the same
// text for the stream writer.
QString colorText(const QColor &color) { return color.name(QColor::HexRgb); }

// An empty or missing attribute leaves the field as it was. Text that QColor cannot parse replaces
// it with an invalid colour.
void readColor(const QStringRef &text, QColor &field)
{
    if (!text.isEmpty())
        field = QColor(text.toString());
}

void readScaled(const QStringRef &text, double &field)
{
    // Without this return a missing attribute would still reach the multiplication and rescale the
    // value already in the field: 80 at a scale of 1.5 would turn into 120.
    if (text.isEmpty())
        return;
    TLXmlValue::readDouble(text, field);
    field *= fileScale();
}

// The attributes of "Task", in the order they are written (and read).
enum TaskField
{
    // The values index s_taskFields and the text arrays handed to applyTask, so they run from 0
    // without gaps and TaskFieldCount comes out as the number of fields.
    FResources,
    FName,
    FPriority,
    FProgress,
    FPercent,
    FStart,
    FFinish,
    FLateStart,
    FLateFinish,
    FBaseStart,
    FBaseFinish,
    FEarlySlack,
    FLateSlack,
    FDurationSecs,
    FDurationUnits,
    FWork,
    FCost,
    FRemainingCost,
    FBaselineCost,
    FNotes,
    FCriticalPath,
    FCountWidth,
    FFirstWidth,
    FMilestone,
    FMilestoneBar,
    FBaseLineNumber,
    FFontColor,
    FBackGroundColor,
    FLastSaveDate,
    FBaseLinePointxBegin,
    FBaseLinePointxEnd,
    FIsToggler,
    FLevel,
    FID,
    FParentID,
    FHideID,
    FIstyletext,
    FIfontdesign,
    FIstylefontname,
    FIstyletextsize,
    FIstyletextCol,
    FBestyletext,
    FBefontdesign,
    FBestylefontname,
    FBestyletextsize,
    FBestyletextCol,
    FCustomizeColunmName,
    FDepends,
    FPredecessors,
    FSplitPointList,
    FSplitOffsetDuration,
    FChilds,
    TaskFieldCount
};

// Entry i is the name for enum value i, so a name added or moved here needs the same change in
// TaskField. A forgotten last entry still compiles and leaves an empty name. Names are matched
// literally, including the m_ prefix. A new field also needs a line in applyTask, in saveTo, which
// spells the names itself, and in TLTaskXml::write.
const QLatin1String s_taskFields[TaskFieldCount] = {
    QLatin1String("Resources"),
    QLatin1String("Name"),
    QLatin1String("Priority"),
    QLatin1String("Progress"),
    QLatin1String("Percent"),
    QLatin1String("Start"),
    QLatin1String("Finish"),
    QLatin1String("LateStart"),
    QLatin1String("LateFinish"),
    QLatin1String("BaseStart"),
    QLatin1String("BaseFinish"),
    QLatin1String("EarlySlack"),
    QLatin1String("LateSlack"),
    QLatin1String("DurationSecs"),
    QLatin1String("DurationUnits"),
    QLatin1String("Work"),
    QLatin1String("Cost"),
    QLatin1String("RemainingCost"),
    QLatin1String("BaselineCost"),
    QLatin1String("Notes"),
    QLatin1String("CriticalPath"),
    QLatin1String("CountWidth"),
    QLatin1String("FirstWidth"),
    QLatin1String("Milestone"),
    QLatin1String("MilestoneBar"),
    QLatin1String("BaseLineNumber"),
    QLatin1String("FontColor"),
    QLatin1String("BackGroundColor"),
    QLatin1String("LastSaveDate"),
    QLatin1String("BaseLinePointxBegin"),
    QLatin1String("BaseLinePointxEnd"),
    QLatin1String("IsToggler"),
    QLatin1String("Level"),
    QLatin1String("ID"),
    QLatin1String("ParentID"),
    QLatin1String("HideID"),
    QLatin1String("m_Istyletext"),
    QLatin1String("m_Ifontdesign"),
    QLatin1String("m_Istylefontname"),
    QLatin1String("m_Istyletextsize"),
    QLatin1String("m_IstyletextCol"),
    QLatin1String("m_Bestyletext"),
    QLatin1String("m_Befontdesign"),
    QLatin1String("m_Bestylefontname"),
    QLatin1String("m_Bestyletextsize"),
    QLatin1String("m_BestyletextCol"),
    QLatin1String("CustomizeColunmName"),
    QLatin1String("Depends"),
    QLatin1String("Predecessors"),
    QLatin1String("SplitPointList"),
    QLatin1String("SplitOffsetDuration"),
    QLatin1String("Childs"),
};

enum FormatField
{
    // The same pairing for the Format child: these values index s_formatFields, the texts
    // applyFormat takes and the texts ReadShare remembers from the previous task.
    FFamily,
    FPointSize,
    FBold,
    FItalic,
    FUnderline,
    FStrikeOut,
    FormatFieldCount
};

const QLatin1String s_formatFields[FormatFieldCount] = {
    QLatin1String("Family"),
    QLatin1String("PointSize"),
    QLatin1String("Bold"),
    QLatin1String("Italic"),
    QLatin1String("Underline"),
    QLatin1String("StrikeOut"),
};

// The attribute names of an assignment, in file order, from the record's own list.
constexpr int ResourceFieldCount = 10;
// Resource::fields calls back once per field with its name and value, so running it over a scratch
// record yields the names without a second list to maintain here.
struct ResourceFieldNames
{
    QLatin1String names[ResourceFieldCount];
    ResourceFieldNames()
    {
        int i = 0;
        Resource scratch;
        Resource::fields(
            [&](QLatin1String name, const auto &) {
                // The counter also moves past the end of the array while the store is guarded, so
                // a record with more fields than expected shows up in the assertion below instead
                // of overwriting memory here.
                if (i < ResourceFieldCount)
                    names[i] = name;
                ++i;
            },
            scratch);
        Q_ASSERT(i == ResourceFieldCount);
    }
};
const QLatin1String (&resourceFieldNames())[ResourceFieldCount]
{
    // Built on the first call and kept for the rest of the run. Returning a reference to the
    // array, not a pointer, lets streamFields deduce its length.
    static const ResourceFieldNames table;
    return table.names;
}

// Attribute texts by field, from a DOM element (texts kept alive in `storage`).
template <int Count>
void domFields(
    const QDomElement &e, const QLatin1String (&names)[Count], QString (&storage)[Count], QStringRef (&fields)[Count])
{
    // A missing attribute gives an empty text, the same as one written empty. The references point
    // at the strings in `storage`, so the caller must keep both arrays together and leave the
    // strings unchanged while it reads the fields.
    for (int i = 0; i < Count; ++i) {
        storage[i] = e.attribute(names[i]);
        fields[i] = QStringRef(&storage[i]);
    }
}

// Attribute texts by field, from the element a stream reader stands on. Files of ours
// hold the attributes in table order, so the next name is tried first; other orders
// (older files wrote them in any order) cost a search.
template <typename Attributes, int Count>
void streamFields(const Attributes &attributes, const QLatin1String (&names)[Count], QStringRef (&fields)[Count])
{
    // Fields whose attribute does not occur keep their default, null reference, which the readers
    // here see as empty.
    int guess = 0;
    for (const auto &attribute : attributes) {
        const QStringRef name = attribute.qualifiedName();
        for (int tried = 0; tried < Count; ++tried) {
            // The search starts at the guess and wraps round the table. After Start (5) the guess
            // is 6, so Finish matches at once; if LateStart (7) is absent, LateFinish (8) is found
            // on the second try. A name not in the table costs Count comparisons, is ignored and
            // leaves the guess alone.
            const int at = (guess + tried) % Count;
            if (name == names[at]) {
                fields[at] = attribute.value();
                // This may equal Count after the last field; the modulo above brings it back to 0.
                guess = at + 1;
                break;
            }
        }
    }
}

// Changes only the properties whose text is present, so the font passed in supplies the defaults
// for the others. The result therefore depends on both the texts and the starting font, which is
// why applyShared compares both.
void applyFormat(const QStringRef (&f)[FormatFieldCount], QFont &font)
{
    if (!f[FFamily].isEmpty())
        font.setFamily(f[FFamily].toString());
    // Zero, negative and non-numeric sizes are ignored. QFont::pointSize() is -1 for a font sized
    // in pixels, so a saved -1 leaves the current size in place.
    if (!f[FPointSize].isEmpty() && f[FPointSize].toInt() > 0)
        font.setPointSize(f[FPointSize].toInt());
    if (!f[FBold].isEmpty())
        font.setWeight(f[FBold].toInt() != 0 ? QFont::Bold : QFont::Normal);
    if (!f[FItalic].isEmpty())
        font.setStyle(f[FItalic].toInt() != 0 ? QFont::StyleItalic : QFont::StyleNormal);
    if (!f[FUnderline].isEmpty())
        font.setUnderline(f[FUnderline].toInt() != 0);
    if (!f[FStrikeOut].isEmpty())
        font.setStrikeOut(f[FStrikeOut].toInt() != 0);
}

// Relies on Resource::fields visiting the fields in the same order as when resourceFieldNames()
// was built: text i belongs to name i. The visitor ignores the name and just counts.
void applyResource(const QStringRef (&f)[ResourceFieldCount], Resource &resource)
{
    int i = 0;
    Resource::fields([&](QLatin1String, auto &value) { TLXmlValue::readValue(f[i++], value); }, resource);
}

// Shared by the DOM and the stream path, so both interpret a task's attributes alike. It sets only
// what attributes hold; font, hyperlinks and resources come from child elements.
void applyTask(const QStringRef (&f)[TaskFieldCount], TLTaskInfo &t)
{
    using namespace TLXmlValue;
    readText(f[FResources], t.Resources);
    readText(f[FName], t.Name);
    // The clamp that follows runs whether or not the attribute was present: 12 becomes 8 and -3
    // becomes 0.
    readInt(f[FPriority], t.Priority);
    // Priorities beyond the eight steps are never shown or written back; keep them in range.
    t.Priority = qBound(0, t.Priority, 8);
    readInt(f[FProgress], t.Progress);
    readDouble(f[FPercent], t.Percent);
    readUInt(f[FStart], t.Start);
    readUInt(f[FFinish], t.Finish);
    readUInt(f[FLateStart], t.LateStart);
    readUInt(f[FLateFinish], t.LateFinish);
    readUInt(f[FBaseStart], t.BaseStart);
    readUInt(f[FBaseFinish], t.BaseFinish);
    readText(f[FEarlySlack], t.EarlySlack);
    readText(f[FLateSlack], t.LateSlack);
    readUInt(f[FDurationSecs], t.DurationSecs);
    // The field is unsigned but is read through an int. Starting from the current value means that
    // it survives when readInt stores nothing.
    int unit = int(t.DurationUnits);
    readInt(f[FDurationUnits], unit);
    t.DurationUnits = unsigned(unit);
    readDouble(f[FWork], t.Work);
    readDouble(f[FCost], t.Cost);
    readDouble(f[FRemainingCost], t.RemainingCost);
    readText(f[FBaselineCost], t.BaselineCost);
    readText(f[FNotes], t.Notes);
    readFlag(f[FCriticalPath], t.CriticalPath);
    // The two widths are the only task attributes converted between file and screen scale; the
    // writers divide by the same factor.
    readScaled(f[FCountWidth], t.CountWidth);
    readScaled(f[FFirstWidth], t.FirstWidth);
    readFlag(f[FMilestone], t.Milestone);
    readFlag(f[FMilestoneBar], t.MilestoneBar);
    readInt(f[FBaseLineNumber], t.BaseLineNumber);
    readText(f[FFontColor], t.FontColor);
    readText(f[FBackGroundColor], t.BackGroundColor);
    readText(f[FLastSaveDate], t.LastSaveDate);
    readUInt(f[FBaseLinePointxBegin], t.BaseLinePointxBegin);
    readUInt(f[FBaseLinePointxEnd], t.BaseLinePointxEnd);
    readFlag(f[FIsToggler], t.IsToggler);
    readInt(f[FLevel], t.Level);
    readUInt(f[FID], t.ID);
    readUInt(f[FParentID], t.ParentID);
    readUInt(f[FHideID], t.HideID);
    readText(f[FIstyletext], t.m_Istyletext);
    readText(f[FIfontdesign], t.m_Ifontdesign);
    readText(f[FIstylefontname], t.m_Istylefontname);
    readInt(f[FIstyletextsize], t.m_Istyletextsize);
    readColor(f[FIstyletextCol], t.m_IstyletextCol);
    readText(f[FBestyletext], t.m_Bestyletext);
    readText(f[FBefontdesign], t.m_Befontdesign);
    readText(f[FBestylefontname], t.m_Bestylefontname);
    readInt(f[FBestyletextsize], t.m_Bestyletextsize);
    readColor(f[FBestyletextCol], t.m_BestyletextCol);
    readText(f[FCustomizeColunmName], t.CustomizeColunmName);
    // Each list travels as a single attribute, whose text the writers make with joinIdList.
    readIdList(f[FDepends], t.Depends);
    readIdList(f[FPredecessors], t.Predecessors);
    readIdList(f[FSplitPointList], t.SplitPointList);
    readIdList(f[FSplitOffsetDuration], t.SplitOffsetDuration);
    readIdList(f[FChilds], t.Childs);
}

// QColor::name(QColor::HexRgb) without building the text.
void colorAttribute(TLXmlWriter &w, QLatin1String name, const QColor &color)
{
    // Lower-case digits, as QColor::name writes them, keep the two writers' output the same.
    static const char hex[] = "0123456789abcdef";
    const QRgb rgb = color.rgb();
    const int parts[3] = { qRed(rgb), qGreen(rgb), qBlue(rgb) };
    QChar text[7];
    text[0] = QLatin1Char('#');
    // Each component fills two places after the '#', high digit first. For green = 128, i is 1:
    // 128 >> 4 is 8 and 128 & 15 is 0, so places 3 and 4 hold "80". The colour (255, 128, 0) comes
    // out as #ff8000.
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = QLatin1Char(hex[parts[i] >> 4]);
        text[2 + 2 * i] = QLatin1Char(hex[parts[i] & 15]);
    }
    // fromRawData does not copy the characters: the string points into this function's local
    // array, so it must not be kept beyond this call.
    w.attribute(name, QString::fromRawData(text, 7));
}

void idListAttribute(TLXmlWriter &w, QLatin1String name, const QList<unsigned int> &list)
{
    w.attribute(name, TLXmlValue::joinIdList(list));
}
} // namespace

// The DOM counterpart of TLTaskXml::write. A change to an attribute, its conversion or a child
// element belongs in both, or the two routes would write different files.
void TLTaskInfo::saveTo(QDomElement &parent, unsigned int version) const
{
    if (isEmpty())
        return;
    QDomDocument owner = parent.ownerDocument();
    QDomElement e = owner.createElement(QStringLiteral("Task"));
    // QDomElement is a handle to a shared node, so the attributes and children set below still end
    // up in the tree although the element is attached first.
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
    // Undoes the multiplication in readScaled, so the file does not depend on the screen the task
    // was edited on.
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
    // In Qt 5's weights Medium is 57, DemiBold 63 and Bold 75, so DemiBold and heavier are saved
    // as bold. Reading knows just two weights: a DemiBold font comes back as Bold.
    format.setAttribute(QStringLiteral("Bold"), flag(Font.weight() > 57));
    // Oblique counts as italic too and is read back as StyleItalic.
    format.setAttribute(QStringLiteral("Italic"), flag(Font.style() != QFont::StyleNormal));
    format.setAttribute(QStringLiteral("Underline"), flag(Font.underline()));
    format.setAttribute(QStringLiteral("StrikeOut"), flag(Font.strikeOut()));
    e.appendChild(format);

    Hyperlinks.saveTo(e, version);

    // An empty list writes no element at all, and on reading an absent element leaves the target's
    // list untouched. Reading into a task that already has resources therefore does not clear
    // them.
    if (!ResourceList.isEmpty()) {
        QDomElement list = owner.createElement(QStringLiteral("ResourceList"));
        for (const Resource *resource : ResourceList)
            resource->save(list);
        e.appendChild(list);
    }
}

// Reads into the existing object: the hyperlinks and resources are replaced only if their element
// is present, and Format changes the current font. Child elements with other tags are ignored.
bool TLTaskInfo::parse(const QDomElement &e, unsigned int version)
{
    // Holds the strings the references in `fields` point to, so it has to live until applyTask is
    // done.
    QString texts[TaskFieldCount];
    QStringRef fields[TaskFieldCount];
    domFields(e, s_taskFields, texts, fields);
    applyTask(fields, *this);

    for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Hyperlinks")) {
            Hyperlinks.clear();
            Hyperlinks.parse(child, version);
        } else if (tag == QLatin1String("ResourceList")) {
            // Emptied first, so that the file's list replaces the old one instead of being added
            // to it.
            clearResources();
            // Each child element becomes a resource whatever its tag name; the stream reader does
            // the same.
            for (QDomElement item = child.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
                auto *resource = new Resource;
                resource->parse(item);
                ResourceList.append(resource);
            }
        } else if (tag == QLatin1String("Format")) {
            QString formatTexts[FormatFieldCount];
            QStringRef format[FormatFieldCount];
            domFields(child, s_formatFields, formatTexts, format);
            applyFormat(format, Font);
        }
    }
    // The result is true whatever the element held, so it tells the caller nothing about missing
    // or unreadable attributes.
    return true;
}

namespace TLTaskXml {

// Writes the element straight to the stream, without a tree for the whole task. Attributes go out
// in TaskField order, which lets streamFields find each name on its first try when the file is
// read again.
void write(TLXmlWriter &w, const TLTaskInfo &t, unsigned int version)
{
    if (t.isEmpty())
        return;
    const QLatin1String *n = s_taskFields;
    // The attributes must all be written before the first child element starts, since they belong
    // to the start tag; Task itself is closed by the last endElement below.
    w.startElement(QLatin1String("Task"));
    w.attribute(n[FResources], t.Resources);
    w.attribute(n[FName], t.Name);
    w.attribute(n[FPriority], t.Priority);
    w.attribute(n[FProgress], t.Progress);
    w.attribute(n[FPercent], t.Percent);
    w.attribute(n[FStart], t.Start);
    w.attribute(n[FFinish], t.Finish);
    w.attribute(n[FLateStart], t.LateStart);
    w.attribute(n[FLateFinish], t.LateFinish);
    w.attribute(n[FBaseStart], t.BaseStart);
    w.attribute(n[FBaseFinish], t.BaseFinish);
    w.attribute(n[FEarlySlack], t.EarlySlack);
    w.attribute(n[FLateSlack], t.LateSlack);
    w.attribute(n[FDurationSecs], t.DurationSecs);
    w.attribute(n[FDurationUnits], t.DurationUnits);
    w.attribute(n[FWork], t.Work);
    w.attribute(n[FCost], t.Cost);
    w.attribute(n[FRemainingCost], t.RemainingCost);
    w.attribute(n[FBaselineCost], t.BaselineCost);
    w.attribute(n[FNotes], t.Notes);
    w.attribute(n[FCriticalPath], flag(t.CriticalPath));
    w.attribute(n[FCountWidth], t.CountWidth / fileScale());
    w.attribute(n[FFirstWidth], t.FirstWidth / fileScale());
    w.attribute(n[FMilestone], flag(t.Milestone));
    w.attribute(n[FMilestoneBar], flag(t.MilestoneBar));
    w.attribute(n[FBaseLineNumber], t.BaseLineNumber);
    w.attribute(n[FFontColor], t.FontColor);
    w.attribute(n[FBackGroundColor], t.BackGroundColor);
    w.attribute(n[FLastSaveDate], t.LastSaveDate);
    w.attribute(n[FBaseLinePointxBegin], t.BaseLinePointxBegin);
    w.attribute(n[FBaseLinePointxEnd], t.BaseLinePointxEnd);
    w.attribute(n[FIsToggler], flag(t.IsToggler));
    w.attribute(n[FLevel], t.Level);
    w.attribute(n[FID], t.ID);
    w.attribute(n[FParentID], t.ParentID);
    w.attribute(n[FHideID], t.HideID);
    w.attribute(n[FIstyletext], t.m_Istyletext);
    w.attribute(n[FIfontdesign], t.m_Ifontdesign);
    w.attribute(n[FIstylefontname], t.m_Istylefontname);
    w.attribute(n[FIstyletextsize], t.m_Istyletextsize);
    colorAttribute(w, n[FIstyletextCol], t.m_IstyletextCol);
    w.attribute(n[FBestyletext], t.m_Bestyletext);
    w.attribute(n[FBefontdesign], t.m_Befontdesign);
    w.attribute(n[FBestylefontname], t.m_Bestylefontname);
    w.attribute(n[FBestyletextsize], t.m_Bestyletextsize);
    colorAttribute(w, n[FBestyletextCol], t.m_BestyletextCol);
    w.attribute(n[FCustomizeColunmName], t.CustomizeColunmName);
    idListAttribute(w, n[FDepends], t.Depends);
    idListAttribute(w, n[FPredecessors], t.Predecessors);
    idListAttribute(w, n[FSplitPointList], t.SplitPointList);
    idListAttribute(w, n[FSplitOffsetDuration], t.SplitOffsetDuration);
    idListAttribute(w, n[FChilds], t.Childs);

    const QLatin1String *f = s_formatFields;
    // Format is written for each non-empty task, even with a default font. The boldness and italic
    // tests must stay the same as in saveTo.
    w.startElement(QLatin1String("Format"));
    w.attribute(f[FFamily], t.Font.family());
    w.attribute(f[FPointSize], t.Font.pointSize());
    w.attribute(f[FBold], flag(t.Font.weight() > 57));
    w.attribute(f[FItalic], flag(t.Font.style() != QFont::StyleNormal));
    w.attribute(f[FUnderline], flag(t.Font.underline()));
    w.attribute(f[FStrikeOut], flag(t.Font.strikeOut()));
    w.endElement();

    if (!t.Hyperlinks.isEmpty()) {
        // Rare and small: the sheet's own writer builds it.
        QDomDocument scratch;
        // The scratch Task serves just as a parent for saveTo to append to. Only its children are
        // copied to the stream, because the real Task element is already open there.
        QDomElement task = scratch.createElement(QStringLiteral("Task"));
        scratch.appendChild(task);
        t.Hyperlinks.saveTo(task, version);
        for (QDomElement e = task.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            w.writeElement(e);
    }

    if (!t.ResourceList.isEmpty()) {
        w.startElement(QLatin1String("ResourceList"));
        for (const Resource *resource : t.ResourceList) {
            w.startElement(QLatin1String("Resource"));
            // The same visitor that supplies the names for reading supplies them here, so
            // attribute order and resourceFieldNames() agree without a separate table.
            Resource::fields([&](QLatin1String name, const auto &value) { w.attribute(name, value); }, *resource);
            w.endElement();
        }
        w.endElement();
    }
    w.endElement();
}

// The same font as applyFormat gives, the previous task's when both began alike and
// carry the same format texts (QFont::isCopyOf: the very same font, not only an equal one).
static void applyShared(const QStringRef (&f)[FormatFieldCount], QFont &font, ReadShare *share)
{
    // sizeof does not evaluate its operand, so this line is fine with a null share.
    static_assert(FormatFieldCount == sizeof(share->m_format) / sizeof(share->m_format[0]), "one text a field");
    // Sharing is optional: without a ReadShare each task works out its own font.
    if (!share) {
        applyFormat(f, font);
        return;
    }
    // The cheap identity test comes first, and the texts are compared only until one differs.
    // m_valid keeps the first task from matching a cache that has not been filled.
    bool same = share->m_valid && font.isCopyOf(share->m_before);
    for (int i = 0; same && i < FormatFieldCount; ++i)
        same = f[i] == share->m_format[i];
    if (same) {
        // QFont is implicitly shared, so this assignment makes the tasks use one set of font data
        // instead of an equal copy each. Just the latest font is remembered: formats alternating
        // A, B, A are worked out three times.
        font = share->m_after;
        return;
    }
    // Must be taken before applyFormat changes the font, as it is the starting point the next task
    // is compared with.
    share->m_before = font;
    // Copied into strings because the references die when the reader moves on, while the share is
    // used again for the next task.
    for (int i = 0; i < FormatFieldCount; ++i)
        share->m_format[i] = f[i].toString();
    applyFormat(f, font);
    share->m_after = font;
    share->m_valid = true;
}

// The value of the attribute `name` of the element the reader stands on; empty when missing.
template <typename Attributes> QString attributeText(const Attributes &attributes, QLatin1String name)
{
    for (const auto &attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    }
    return QString();
}

// A task's hyperlinks, each as TLHyperlinkSheet::parse reads it from a DOM tree, straight
// from the stream: a tree of the list would cost a few hundred bytes a value, and a list
// from outside may hold millions of them.
template <typename Reader> static void readHyperlinks(Reader &reader, TLHyperlinkSheet &sheet)
{
    // Each child of the list becomes a link, whatever its tag name.
    while (reader.nextChildElement()) {
        auto *link = new TLHyperlink;
        {
            const auto &attributes = reader.attributes();
            link->Name = attributeText(attributes, QLatin1String("Name"));
            // toInt gives 0 for a missing or non-numeric attribute, so a link without ID or Type
            // gets 0 for it.
            link->ID = attributeText(attributes, QLatin1String("ID")).toInt();
            link->Type = attributeText(attributes, QLatin1String("Type")).toInt();
        }
        while (reader.nextChildElement()) {
            const QStringRef tag = reader.name();
            // The tag picks the text member to fill. Default is kept apart because it needs
            // converting to a bool; with any other tag both stay unset and the element is just
            // skipped.
            QString *field = nullptr;
            bool isDefault = false;
            if (tag == QLatin1String("Description"))
                field = &link->Description;
            else if (tag == QLatin1String("Address"))
                field = &link->Address;
            else if (tag == QLatin1String("SubAddress"))
                field = &link->SubAddress;
            else if (tag == QLatin1String("RelatAddress"))
                field = &link->RelatAddress;
            else if (tag == QLatin1String("ExtraInfo"))
                field = &link->ExtraInfo;
            else
                isDefault = tag == QLatin1String("Default");
            if (field || isDefault) {
                // The value sits in the attribute V, not in the element's text. If V is missing,
                // the member is set to an empty string.
                const QString value = attributeText(reader.attributes(), QLatin1String("V"));
                if (field)
                    *field = value;
                else
                    link->Default = TLDocumentBase::stringToBool(value);
            }
            // Moves past the end of this element, so the next nextChildElement() finds its sibling
            // rather than something nested in it. `tag` must not be used after this.
            reader.skipElement();
        }
        sheet.appendHyperlink(link);
    }
}

// Either reader: their attribute texts stay valid until the reader moves on.
template <typename Reader> static void readWith(Reader &reader, TLTaskInfo &t, unsigned int version, ReadShare *share)
{
    {
        // The texts point into this copy (or the reader's own): keep it while they are read.
        const auto &attributes = reader.attributes();
        // This block ends before the loop below advances the reader, so no reference into the
        // attributes outlives them.
        QStringRef fields[TaskFieldCount];
        streamFields(attributes, s_taskFields, fields);
        applyTask(fields, t);
    }
    while (reader.nextChildElement()) {
        const QStringRef tag = reader.name();
        if (tag == QLatin1String("Hyperlinks")) {
            // Cleared here, not at the start, so a task element without Hyperlinks keeps the links
            // the object already has, as in parse().
            t.Hyperlinks.clear();
            readHyperlinks(reader, t.Hyperlinks);
        } else if (tag == QLatin1String("ResourceList")) {
            t.clearResources();
            while (reader.nextChildElement()) {
                const auto &attributes = reader.attributes();
                QStringRef fields[ResourceFieldCount];
                streamFields(attributes, resourceFieldNames(), fields);
                auto *resource = new Resource;
                // The values have to be stored before skipElement() moves the reader on and the
                // texts behind `fields` become invalid.
                applyResource(fields, *resource);
                t.ResourceList.append(resource);
                reader.skipElement();
            }
        } else if (tag == QLatin1String("Format")) {
            const auto &attributes = reader.attributes();
            QStringRef fields[FormatFieldCount];
            streamFields(attributes, s_formatFields, fields);
            // Goes through the share because neighbouring tasks often carry the same format;
            // parse() calls applyFormat directly.
            applyShared(fields, t.Font, share);
            reader.skipElement();
        } else {
            // Unknown children are passed over whole, so a file with extra elements still loads.
            reader.skipElement();
        }
    }
}

// The two overloads differ only in the reader type. Instantiating the template here keeps its body
// out of the header.
void read(TLXmlReader &reader, TLTaskInfo &t, unsigned int version, ReadShare *share)
{
    readWith(reader, t, version, share);
}

void read(TLXmlFastReader &reader, TLTaskInfo &t, unsigned int version, ReadShare *share)
{
    readWith(reader, t, version, share);
}

} // namespace TLTaskXml
