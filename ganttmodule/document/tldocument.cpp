/*
 * Sets up and tears down an open project's parts, announces its changes and offers static helpers
 * for measuring text and saving pictures. The constructor makes the parts that the destructor
 * deletes, and the clear functions it ends with can also empty a living document. An unrecorded
 * change enters through markModified, which counts it and hands on to announce; announce marks
 * tasks and plan as touched and then emits the signal the views follow. Theme colours sit in a
 * table of eight palettes read through the current index. The picture helpers turn a suffix into a
 * format name and back, so that a saved file's name and contents agree.
 */
#include "document/tldocument.h"

#include "document/taskedits.h"
#include "document/tlpackagesave.h"

#include "document/tllatedatecache_p.h"

#include "document/taskaction.h"

#include "format/dataformat.h"
#include "format/elidedtext.h"
#include "model/resource.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QUuid>

bool TLDocument::isMPPXML = false;
QMap<QString, QString> TLDocument::s_relsMap;
bool TLDocument::AddfilenamePDF_flag = true;

namespace {
QColor hexColor(const char *name, int alpha = 255)
{
    QColor color(QString::fromLatin1(name));
    color.setAlpha(alpha);
    return color;
}
} // namespace

// Starting colours for a palette built on its own; initThemeColor overwrites all eight in each
// theme it adds.
TLDocument::GanttThemeColor::GanttThemeColor()
{
    colors[0] = QColor(60, 60, 60);
    colors[1] = QColor(255, 230, 205);
    colors[2] = QColor(110, 183, 255);
    colors[3] = QColor(255, 0, 0);
    colors[4] = QColor(104, 218, 104);
    colors[5] = QColor(208, 236, 247);
    colors[6] = QColor(143, 143, 143);
    colors[7] = QColor(QStringLiteral("#fff339"));
}

TLDocument::TLDocument()
{
    // Seconds after midnight: 28800 / 3600 = 8:00 to 12:00, then 46800 / 3600 = 13:00 to 17:00,
    // eight working hours with an hour's break between. The document owns both objects, and
    // clearDayTimes deletes them.
    m_dayTimes.append(new TLDayTime(28800, 43200));
    m_dayTimes.append(new TLDayTime(46800, 61200));
    m_taskCollection = new TLTaskCollection(this);
    m_resourceInfo = new ResourceInfoData(this);
    m_rowColumn = new RowColumnData(this);
    m_clipboard.setDocument(this);
    m_actionManager.setDocument(this);
    m_docGuid = QUuid::createUuid().toString(QUuid::WithBraces);
    initThemeColor();
    m_projectXml = new QDomDocument;
}

TLDocument::~TLDocument()
{
    // Its writes end first: a copy finished after the copy was removed below would be offered
    // again as a recovery.
    qDeleteAll(findChildren<TLPackageSave *>(QString(), Qt::FindDirectChildrenOnly));
    // A step still pending for this document would outlive what it points to.
    if (ActionManager::s_undoAction && ActionManager::s_undoAction->m_document == this)
        ActionManager::clearUndoAction();
    // These three were given this document when made, so they go while its tasks, day times and
    // calendars still exist.
    delete m_taskCollection;
    m_taskCollection = nullptr;
    delete m_resourceInfo;
    m_resourceInfo = nullptr;
    delete m_rowColumn;
    m_rowColumn = nullptr;
    clearTaskInfoList();
    delete m_lateDateRun;
    delete m_lateDateCache;
    m_themeColors.clear();
    // A document closed normally leaves no backup behind. Without an autosave name
    // there is no backup of ours, and a name that could climb out of the autosave
    // folder is never ours either: nothing else is touched.
    const bool plainName = !m_autosaveName.contains(QLatin1Char('/')) && !m_autosaveName.contains(QLatin1Char('\\'))
        && !m_autosaveName.contains(QLatin1String(".."));
    if (!m_autosaveName.isEmpty() && plainName) {
        const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
        if (!folder.isEmpty()) {
            const QString path = folder + QLatin1Char('/') + m_autosaveName + QLatin1String(".tlpx");
            if (QFileInfo(path).isFile())
                QFile::remove(path);
        }
    }
    delete m_projectXml;
    m_projectXml = nullptr;
    clearDayTimes();
    clearCalendar();
}

// The touches come before the signal, so a directly connected slot already finds tasks and plan
// marked as changed. The HeldBack bit is masked out and never reaches the listeners.
void TLDocument::announce(unsigned int changes)
{
    touchTasks();
    touchPlan();
    emit changed(changes & ~unsigned(TLChange::HeldBack));
}

// With the default of 0 the signal is still emitted: listeners hear that something changed, with
// no bit saying what.
void TLDocument::markModified(unsigned int changes)
{
    noteModified();
    announce(changes);
}

void TLDocument::clearTaskInfoList()
{
    touchTasks();
    touchPlan();
    // Each task leaves the list before it is deleted, so the list never holds a pointer to a dead
    // task.
    while (!m_taskList.isEmpty())
        delete m_taskList.takeLast();
    m_taskNames.reset();
    listChanged();
}

void TLDocument::clearDayTimes()
{
    qDeleteAll(m_dayTimes);
    m_dayTimes.clear();
}

// Null entries are tolerated. calendarsChanged runs last, when the list is already empty.
void TLDocument::clearCalendar()
{
    for (TLCalendar *calendar : qAsConst(m_calendars)) {
        if (calendar)
            calendar->clear();
        delete calendar;
    }
    m_calendars.clear();
    calendarsChanged();
}

// Rebuilds all palettes from the table, one row per theme, so a body colour set by
// setThemeIndexBodyColor is lost.
void TLDocument::initThemeColor()
{
    static const char *const themes[8][8] = {
        { "#3c3c3c", "#ffe6cd", "#6eb7ff", "#ff0000", "#68da68", "#e0f0ff", "#1e1e1e", "#ffd838" },
        { "#2e2e2e", "#fff8f2", "#956456", "#3c3c3c", "#fbe1b0", "#f6fffb", "#1e1e1e", "#8fc31f" },
        { "#2e2e2e", "#e0f2ff", "#7073ce", "#3c3c3c", "#f7c8e7", "#fff9fc", "#1e1e1e", "#ffd838" },
        { "#2e2e2e", "#ecf5ff", "#f29f96", "#3c3c3c", "#5272ac", "#fff9fc", "#1e1e1e", "#ffde35" },
        { "#2e2e2e", "#f6fbff", "#0ab5cb", "#3c3c3c", "#436793", "#f4fffb", "#1e1e1e", "#f39800" },
        { "#2e2e2e", "#f2fffa", "#d4adbf", "#3c3c3c", "#4f727a", "#fffbef", "#1e1e1e", "#facd89" },
        { "#2e2e2e", "#f0f5fb", "#f9bf7a", "#3c3c3c", "#4259a5", "#fffbef", "#1e1e1e", "#03e6ff" },
        { "#2e2e2e", "#f5ffe2", "#209090", "#3c3c3c", "#57d0d0", "#eafcff", "#1e1e1e", "#f9bf7a" },
    };
    m_themeColors.clear();
    for (int t = 0; t < 8; ++t) {
        GanttThemeColor theme;
        // Only the second colour of the first theme is translucent, at alpha 150 of 255; the rest
        // are opaque.
        for (int c = 0; c < 8; ++c)
            theme.colors[c] = hexColor(themes[t][c], (t == 0 && c == 1) ? 150 : 255);
        m_themeColors.append(theme);
    }
}

// The theme index is a public field that may hold anything, so it is checked here along with the
// colour number; opaque white answers for either out of range.
QColor TLDocument::themeColor(int number) const
{
    if (m_themeIndex < 0 || m_themeIndex >= m_themeColors.size() || number < 0 || number > 7)
        return QColor(255, 255, 255, 255);
    return m_themeColors.at(m_themeIndex).colors[number];
}

// Changes the palette at the given index, which need not be the current one. An index out of range
// is ignored, and nothing is announced.
void TLDocument::setThemeIndexBodyColor(int index, const QColor &color)
{
    if (index >= 0 && index < m_themeColors.size())
        m_themeColors[index].colors[2] = color;
}

void TLDocument::setWorkDayOfWeek(int dayOfWeek, bool working)
{
    // Days 1 to 7 map to entries 0 to 6, so Sunday (7) is the last; other values are ignored.
    if (dayOfWeek >= 1 && dayOfWeek <= 7)
        m_workDays[dayOfWeek - 1] = working;
}

int TLDocument::getTextWidth(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return 0;
    return QFontMetrics(font).horizontalAdvance(text);
}

QString TLDocument::getElidedText(const QString &text, int width, const QFont &font)
{
    return ElidedText::right(QFontMetrics(font), text, width);
}

// Case does not matter. Unknown or empty suffixes fall back to PNG, and the three portable pixmap
// suffixes share one format, so "pgm" comes back from formatToSuffix as "ppm".
QString TLDocument::suffixToFormat(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("bmp"))
        return QStringLiteral("BMP");
    if (s == QLatin1String("jpg"))
        return QStringLiteral("JPG");
    if (s == QLatin1String("jpeg"))
        return QStringLiteral("JPEG");
    if (s == QLatin1String("ppm") || s == QLatin1String("pgm") || s == QLatin1String("pbm"))
        return QStringLiteral("PPM");
    if (s == QLatin1String("xbm"))
        return QStringLiteral("XBM");
    if (s == QLatin1String("xpm"))
        return QStringLiteral("XPM");
    if (s == QLatin1String("tif"))
        return QStringLiteral("TIF");
    if (s == QLatin1String("tiff"))
        return QStringLiteral("TIFF");
    if (s == QLatin1String("ico"))
        return QStringLiteral("ICO");
    return QStringLiteral("PNG");
}

QString TLDocument::formatToSuffix(const QString &format)
{
    const QString f = format.toUpper();
    // PNG needs no entry, being the answer for whatever is not listed.
    static const char *const known[] = { "BMP", "JPG", "JPEG", "PPM", "XBM", "XPM", "TIF", "TIFF", "ICO" };
    for (const char *name : known) {
        if (f == QLatin1String(name))
            return f.toLower();
    }
    return QStringLiteral("png");
}

bool TLDocument::savePixmapToFile(const QPixmap &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    // Appending to the whole path keeps a dot in a folder name intact: "a.b/plan" becomes
    // "a.b/plan.png".
    if (suffix.isEmpty()) {
        picture.save(path + QLatin1String(".png"), "PNG");
        return true;
    }
    const QString format = suffixToFormat(suffix);
    const QString newSuffix = formatToSuffix(format);
    // The file written may be named differently from the path asked for: "plan.PGM" goes to
    // "plan.ppm", and "plan.v2", whose suffix is unknown, to "plan.png".
    const QString newPath = path.left(path.lastIndexOf(QLatin1Char('.')) + 1) + newSuffix;
    // JPEG is written at the highest quality; -1 leaves the other formats at Qt's default.
    const int quality = (newSuffix == QLatin1String("jpeg") || newSuffix == QLatin1String("jpg")) ? 100 : -1;
    picture.save(newPath, format.toLatin1().constData(), quality);
    return true;
}
