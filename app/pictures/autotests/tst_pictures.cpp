// Every picture path the program names resolves in the embedded resources and shows something.
#include "pictures/pictureiconengine.h"
#include "pictures/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The paths as the program's windows, dialogs and exports name them.
const QStringList &namedPaths()
{
    // The list is built on the first call and returned by reference, so the loops in the tests and
    // the _data slots walk one shared constant list. The "/image/" and "/image32/" parts are more
    // than folder names: secondSetIsDoubleSize and contactSheet select and rewrite paths by them.
    static const QStringList paths = QStringList()
        << QStringLiteral(":/backstage/image/backstage/1_close.png")
        << QStringLiteral(":/backstage/image/backstage/4_excel.png")
        << QStringLiteral(":/backstage/image/backstage/4_jpg.png")
        << QStringLiteral(":/backstage/image/backstage/4_pdf.png")
        << QStringLiteral(":/backstage/image/backstage/4_tiff.png")
        << QStringLiteral(":/backstage/image/backstage/4_word.png")
        << QStringLiteral(":/backstage/image/backstage/ImportMpp.png")
        << QStringLiteral(":/backstage/image/backstage/PrintAdujted1-2-3_2x.png")
        << QStringLiteral(":/backstage/image/backstage/loading.gif")
        << QStringLiteral(":/backstage/image/backstage/printAllPage_2x.png")
        << QStringLiteral(":/backstage/image/backstage/printCancelAdujt_2x.png")
        << QStringLiteral(":/backstage/image/backstage/printCuPage_2x.png")
        << QStringLiteral(":/backstage/image/backstage/printDefine_2x.png")
        << QStringLiteral(":/backstage/image32/backstage/1_Internet-address.png")
        << QStringLiteral(":/backstage/image32/backstage/1_browser.png")
        << QStringLiteral(":/backstage/image32/backstage/1_close.png")
        << QStringLiteral(":/backstage/image32/backstage/1_folder.png")
        << QStringLiteral(":/backstage/image32/backstage/1_general.png")
        << QStringLiteral(":/backstage/image32/backstage/1_language.png")
        << QStringLiteral(":/backstage/image32/backstage/1_libclose.png")
        << QStringLiteral(":/backstage/image32/backstage/1_local.png")
        << QStringLiteral(":/backstage/image32/backstage/1_recent.png")
        << QStringLiteral(":/backstage/image32/backstage/1_top.png")
        << QStringLiteral(":/backstage/image32/backstage/2_A3.png")
        << QStringLiteral(":/backstage/image32/backstage/2_A5.png")
        << QStringLiteral(":/backstage/image32/backstage/2_forward.png")
        << QStringLiteral(":/backstage/image32/backstage/2_next.png")
        << QStringLiteral(":/backstage/image32/backstage/4_excel.png")
        << QStringLiteral(":/backstage/image32/backstage/4_jpg.png")
        << QStringLiteral(":/backstage/image32/backstage/4_pdf.png")
        << QStringLiteral(":/backstage/image32/backstage/4_tiff.png")
        << QStringLiteral(":/backstage/image32/backstage/4_word.png")
        << QStringLiteral(":/backstage/image32/backstage/Dele.png")
        << QStringLiteral(":/backstage/image32/backstage/add+.png")
        << QStringLiteral(":/backstage/image32/backstage/computer.png")
        << QStringLiteral(":/backstage/image32/backstage/forward.png")
        << QStringLiteral(":/backstage/image32/backstage/importMpp.png")
        << QStringLiteral(":/backstage/image32/backstage/new.png")
        << QStringLiteral(":/backstage/image32/backstage/new_by_Excel.png")
        << QStringLiteral(":/backstage/image32/backstage/next.png")
        << QStringLiteral(":/backstage/image32/backstage/printAdujted1-2-3.png")
        << QStringLiteral(":/backstage/image32/backstage/printAllPage.png")
        << QStringLiteral(":/backstage/image32/backstage/printCancelAdujted.png")
        << QStringLiteral(":/backstage/image32/backstage/printCuPage.png")
        << QStringLiteral(":/backstage/image32/backstage/printdefine.png")
        << QStringLiteral(":/button/image/button/close.png") << QStringLiteral(":/button/image/button/dialogLogo.png")
        << QStringLiteral(":/button/image/button/down.png") << QStringLiteral(":/button/image/button/home.png")
        << QStringLiteral(":/button/image/button/question.png") << QStringLiteral(":/button/image/button/refresh.png")
        << QStringLiteral(":/button/image/button/up.png") << QStringLiteral(":/button/image/button/warning.png")
        << QStringLiteral(":/button/image32/button/close.png")
        << QStringLiteral(":/button/image32/button/dialogLogo.png")
        << QStringLiteral(":/button/image32/button/down.png") << QStringLiteral(":/button/image32/button/ellipsis.png")
        << QStringLiteral(":/button/image32/button/home.png") << QStringLiteral(":/button/image32/button/question.png")
        << QStringLiteral(":/button/image32/button/refresh.png") << QStringLiteral(":/button/image32/button/up.png")
        << QStringLiteral(":/button/image32/button/warning.png") << QStringLiteral(":/dock/image/dock/1_dockClose.png")
        << QStringLiteral(":/dock/image/dock/1_libclose.png") << QStringLiteral(":/dock/image/dock/1_task.png")
        << QStringLiteral(":/dock/image/dock/down.png") << QStringLiteral(":/dock/image/dock/fold.png")
        << QStringLiteral(":/dock/image/dock/linkline.png") << QStringLiteral(":/dock/image/dock/top.png")
        << QStringLiteral(":/dock/image32/dock/1_dockClose.png") << QStringLiteral(":/dock/image32/dock/1_libclose.png")
        << QStringLiteral(":/dock/image32/dock/1_libfixed.png") << QStringLiteral(":/dock/image32/dock/1_libfixed2.png")
        << QStringLiteral(":/dock/image32/dock/1_link.png") << QStringLiteral(":/dock/image32/dock/1_project.png")
        << QStringLiteral(":/dock/image32/dock/1_task.png") << QStringLiteral(":/dock/image32/dock/6_doc.png")
        << QStringLiteral(":/dock/image32/dock/6_doc_gray.png") << QStringLiteral(":/dock/image32/dock/down.png")
        << QStringLiteral(":/dock/image32/dock/fold.png") << QStringLiteral(":/dock/image32/dock/linkline.png")
        << QStringLiteral(":/dock/image32/dock/style.png") << QStringLiteral(":/dock/image32/dock/themecolor.png")
        << QStringLiteral(":/dock/image32/dock/themestyle.png") << QStringLiteral(":/dock/image32/dock/top.png")
        << QStringLiteral(":/dock/image32/dock/unfold.png") << QStringLiteral(":/help/image/help/about_ch.png")
        << QStringLiteral(":/help/image/help/about_en.png") << QStringLiteral(":/help/image/help/background.png")
        << QStringLiteral(":/help/image/help/delete.png") << QStringLiteral(":/help/image32/help/5_FAQ.png")
        << QStringLiteral(":/help/image32/help/5_about.png") << QStringLiteral(":/help/image32/help/5_contact.png")
        << QStringLiteral(":/help/image32/help/5_home.png") << QStringLiteral(":/help/image32/help/5_shortcut.png")
        << QStringLiteral(":/help/image32/help/5_tutorial.png") << QStringLiteral(":/help/image32/help/about_ch.png")
        << QStringLiteral(":/help/image32/help/about_en.png") << QStringLiteral(":/help/image32/help/background.png")
        << QStringLiteral(":/help/image32/help/delete.png") << QStringLiteral(":/home/image/home/Add-Task.png")
        << QStringLiteral(":/home/image/home/dlg_hyperlink.png") << QStringLiteral(":/home/image/home/down.png")
        << QStringLiteral(":/home/image/home/moreColor.png") << QStringLiteral(":/home/image32/home/1_brush.png")
        << QStringLiteral(":/home/image32/home/1_copy.png") << QStringLiteral(":/home/image32/home/1_cut.png")
        << QStringLiteral(":/home/image32/home/1_minusSize.png") << QStringLiteral(":/home/image32/home/1_paste.png")
        << QStringLiteral(":/home/image32/home/1_plusSize.png")
        << QStringLiteral(":/home/image32/home/1_strikethrough.png")
        << QStringLiteral(":/home/image32/home/1_textBold.png")
        << QStringLiteral(":/home/image32/home/1_textItalic.png")
        << QStringLiteral(":/home/image32/home/1_textUnderline.png")
        << QStringLiteral(":/home/image32/home/3_progress.png") << QStringLiteral(":/home/image32/home/Add-Task.png")
        << QStringLiteral(":/home/image32/home/Gantt-Chart.png")
        << QStringLiteral(":/home/image32/home/Indent-Task.png")
        << QStringLiteral(":/home/image32/home/Insert-Task.png")
        << QStringLiteral(":/home/image32/home/Insert-hyperlink.png") << QStringLiteral(":/home/image32/home/Link.png")
        << QStringLiteral(":/home/image32/home/Milestone.png") << QStringLiteral(":/home/image32/home/Move-Down.png")
        << QStringLiteral(":/home/image32/home/Move-Up.png") << QStringLiteral(":/home/image32/home/Outdent-Task.png")
        << QStringLiteral(":/home/image32/home/Periodicity-Task.png")
        << QStringLiteral(":/home/image32/home/Remove-Task.png") << QStringLiteral(":/home/image32/home/Resources.png")
        << QStringLiteral(":/home/image32/home/Selected.png") << QStringLiteral(":/home/image32/home/Split-Task.png")
        << QStringLiteral(":/home/image32/home/Today.png") << QStringLiteral(":/home/image32/home/UnLink.png")
        << QStringLiteral(":/home/image32/home/dlg_hyperlink.png") << QStringLiteral(":/home/image32/home/down.png")
        << QStringLiteral(":/home/image32/home/fillcolor.png") << QStringLiteral(":/home/image32/home/find.png")
        << QStringLiteral(":/home/image32/home/fontcolor.png") << QStringLiteral(":/home/image32/home/moreColor.png")
        << QStringLiteral(":/home/image32/home/noFill.png") << QStringLiteral(":/home/image32/home/scrollToTask.png")
        << QStringLiteral(":/home/image32/home/spelling.png") << QStringLiteral(":/home/image32/home/working-time.png")
        << QStringLiteral(":/marks/image32/marks/1.png") << QStringLiteral(":/marks/image32/marks/2.png")
        << QStringLiteral(":/marks/image32/marks/3.png") << QStringLiteral(":/marks/image32/marks/4.png")
        << QStringLiteral(":/marks/image32/marks/5.png") << QStringLiteral(":/marks/image32/marks/6.png")
        << QStringLiteral(":/marks/image32/marks/7.png") << QStringLiteral(":/marks/image32/marks/8.png")
        << QStringLiteral(":/openpage/image/openpage/recentfile.png")
        << QStringLiteral(":/openpage/image32/openpage/folder.png")
        << QStringLiteral(":/openpage/image32/openpage/recentfile.png")
        << QStringLiteral(":/printPage/image/printPage/A5.png")
        << QStringLiteral(":/printPage/image/printPage/print.png")
        << QStringLiteral(":/printPage/image32/printPage/A3.png")
        << QStringLiteral(":/printPage/image32/printPage/A4.png")
        << QStringLiteral(":/printPage/image32/printPage/allpage.png")
        << QStringLiteral(":/printPage/image32/printPage/fitview.png")
        << QStringLiteral(":/printPage/image32/printPage/fitwidth.png")
        << QStringLiteral(":/printPage/image32/printPage/landscape_menu.png")
        << QStringLiteral(":/printPage/image32/printPage/portrait.png")
        << QStringLiteral(":/printPage/image32/printPage/print.png")
        << QStringLiteral(":/printPage/image32/printPage/singlepage.png")
        << QStringLiteral(":/printPage/image32/printPage/unclo.png")
        << QStringLiteral(":/priority/image/priority/1.png") << QStringLiteral(":/priority/image/priority/2.png")
        << QStringLiteral(":/priority/image/priority/3.png") << QStringLiteral(":/priority/image/priority/4.png")
        << QStringLiteral(":/priority/image/priority/5.png") << QStringLiteral(":/priority/image/priority/6.png")
        << QStringLiteral(":/priority/image/priority/7.png") << QStringLiteral(":/priority/image/priority/8.png")
        << QStringLiteral(":/priority/image32/priority/1.png") << QStringLiteral(":/priority/image32/priority/2.png")
        << QStringLiteral(":/priority/image32/priority/3.png") << QStringLiteral(":/priority/image32/priority/4.png")
        << QStringLiteral(":/priority/image32/priority/5.png") << QStringLiteral(":/priority/image32/priority/6.png")
        << QStringLiteral(":/priority/image32/priority/7.png") << QStringLiteral(":/priority/image32/priority/8.png")
        << QStringLiteral(":/project/image/project/Move-Task.png")
        << QStringLiteral(":/project/image32/project/Add-SubTask.png")
        << QStringLiteral(":/project/image32/project/Move-Task.png")
        << QStringLiteral(":/project/image32/project/SetBaseline.png")
        << QStringLiteral(":/reports/image32/reports/Behind-Tasks.png")
        << QStringLiteral(":/reports/image32/reports/Critical-Taskes.png")
        << QStringLiteral(":/reports/image32/reports/Delay-Tasks.png")
        << QStringLiteral(":/reports/image32/reports/Resources-Cost.png")
        << QStringLiteral(":/reports/image32/reports/Resources-Work.png")
        << QStringLiteral(":/reports/image32/reports/Task-Allocation.png")
        << QStringLiteral(":/reports/image32/reports/Task-visible-Columns.png")
        << QStringLiteral(":/reports/image32/reports/Tasks-work.png")
        << QStringLiteral(":/reports/image32/reports/Top-Level-Cost.png") << QStringLiteral(":/skin/image/desktop.png")
        << QStringLiteral(":/skin/image/option.png") << QStringLiteral(":/skin/image/start_ch.png")
        << QStringLiteral(":/skin/image/start_en.png") << QStringLiteral(":/skin/image32/desktop.png")
        << QStringLiteral(":/skin/image32/logo.png") << QStringLiteral(":/skin/image32/option.png")
        << QStringLiteral(":/skin/image32/start_ch.png") << QStringLiteral(":/skin/image32/start_en.png")
        << QStringLiteral(":/stylepage/image/stylePage/colorPage/delete.png")
        << QStringLiteral(":/stylepage/image/stylePage/colorPage/lock.png")
        << QStringLiteral(":/stylepage/image32/stylePage/colorPage/delete.png")
        << QStringLiteral(":/stylepage/image32/stylePage/colorPage/delete_hover.png")
        << QStringLiteral(":/stylepage/image32/stylePage/colorPage/lock.png")
        << QStringLiteral(":/stylepage/image32/stylePage/colorPage/unlock_hover.png")
        << QStringLiteral(":/topbar/image/topbar/maximum.png") << QStringLiteral(":/topbar/image/topbar/minimize.png")
        << QStringLiteral(":/topbar/image/topbar/newAdd.png") << QStringLiteral(":/topbar/image/topbar/open.png")
        << QStringLiteral(":/topbar/image/topbar/print.png") << QStringLiteral(":/topbar/image/topbar/redo.png")
        << QStringLiteral(":/topbar/image/topbar/save.png") << QStringLiteral(":/topbar/image/topbar/undo.png")
        << QStringLiteral(":/topbar/image32/topbar/maximum.png")
        << QStringLiteral(":/topbar/image32/topbar/minimize.png")
        << QStringLiteral(":/topbar/image32/topbar/newAdd.png") << QStringLiteral(":/topbar/image32/topbar/open.png")
        << QStringLiteral(":/topbar/image32/topbar/option.png") << QStringLiteral(":/topbar/image32/topbar/print.png")
        << QStringLiteral(":/topbar/image32/topbar/redo.png") << QStringLiteral(":/topbar/image32/topbar/save.png")
        << QStringLiteral(":/topbar/image32/topbar/undo.png") << QStringLiteral(":/view/image/view/Columns.png")
        << QStringLiteral(":/view/image/view/In.png") << QStringLiteral(":/view/image32/view/2_recovery.png")
        << QStringLiteral(":/view/image32/view/Calendar.png") << QStringLiteral(":/view/image32/view/Collapse-all.png")
        << QStringLiteral(":/view/image32/view/Collapse.png") << QStringLiteral(":/view/image32/view/Columns.png")
        << QStringLiteral(":/view/image32/view/Cost-Table.png")
        << QStringLiteral(":/view/image32/view/Default-theme.png")
        << QStringLiteral(":/view/image32/view/Expand-all.png") << QStringLiteral(":/view/image32/view/Expand.png")
        << QStringLiteral(":/view/image32/view/Export.png") << QStringLiteral(":/view/image32/view/In.png")
        << QStringLiteral(":/view/image32/view/Out.png") << QStringLiteral(":/view/image32/view/Outline-level.png")
        << QStringLiteral(":/view/image32/view/Recent.png") << QStringLiteral(":/view/image32/view/Resource-Status.png")
        << QStringLiteral(":/view/image32/view/Resources-Table.png") << QStringLiteral(":/view/image32/view/Theme1.png")
        << QStringLiteral(":/view/image32/view/Theme2.png") << QStringLiteral(":/view/image32/view/Theme3.png")
        << QStringLiteral(":/view/image32/view/Theme4.png") << QStringLiteral(":/view/image32/view/Theme5.png")
        << QStringLiteral(":/view/image32/view/Theme6.png") << QStringLiteral(":/view/image32/view/Theme7.png")
        << QStringLiteral(":/view/image32/view/Underway.png") << QStringLiteral(":/view/image32/view/auto-zoom.png")
        << QStringLiteral(":/view/image32/view/sort.png") << QStringLiteral(":/view/image32/view/wetermark.png");
    return paths;
}

// Pixels that are neither transparent nor the picture's first pixel.
int ink(const QImage &img)
{
    // One straight-alpha format lets the alpha and colour of a pixel be read alike whatever the
    // file stored. The caller must have ruled out a null image, since the next line reads the
    // pixel at 0, 0.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    // The corner stands for the background, so a picture of one flat opaque colour counts zero,
    // the same as a fully transparent one.
    const QRgb back = argb.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // The conditional covers the whole test, so a pixel adds one only when both halves
            // hold. Alpha 40 of 255 is still taken as transparent and 41 counts, which keeps faint
            // edges from passing for content.
            n += qAlpha(p) > 40 && p != back ? 1 : 0;
        }
    }
    return n;
}

// Share of pixels whose colour differs clearly between two pictures of one size.
double difference(const QImage &a, const QImage &b)
{
    // The loops run over the first picture's width and height and read the second at the same
    // coordinates, so the sizes must be compared before the call.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differ = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            // The four channel distances add up to between 0 and 1020, and only a sum above 100
            // counts. Two opaque greys 30 steps apart give 90 and pass as equal; 34 steps apart
            // give 102 and differ. Opaque against fully transparent black gives 255 from alpha
            // alone.
            const int d = qAbs(qAlpha(p) - qAlpha(q)) + qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                + qAbs(qBlue(p) - qBlue(q));
            differ += d > 100 ? 1 : 0;
        }
    }
    // The cast comes before the division, as dividing two ints would give 0 for anything short of
    // a complete difference.
    return double(differ) / (x.width() * x.height());
}

// A path that cannot be read gives a null image of size 0 by 0 rather than an error, so the
// callers have to notice that themselves.
QImage load(const QString &path) { return QImage(path); }

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// its _data slot adds. That order matters here: pngLoadsNoImagePlugin looks at the state of the
// whole process, so a test placed before it could change its result.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test, so initPictures has run by the time a
    // path is opened.
    void initTestCase() { initPictures(); }

    // First, before any test reads a picture of another kind: reading every PNG the program
    // names, as a picture and as an icon, and asking a missing one, loads no image plugin.
    void pngLoadsNoImagePlugin()
    {
        // Counts the pictures really read, so that the check after the loop can tell a full run
        // from one that skipped everything.
        int read = 0;
        for (const QString &path : namedPaths()) {
            if (!path.endsWith(QLatin1String(".png")))
                continue;
            // Picture and icon are opened separately because QImage and QIcon reach the file by
            // different routes, and either could bring in a plugin. A failed check leaves the test
            // at once, with the path as its message.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            QVERIFY2(!QIcon(path).pixmap(16, 16).isNull(), qPrintable(path));
            QImageReader reader(path);
            // Format and size are asked before this reader has read any pixels, and the size must
            // agree with that of the fully decoded picture.
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QImage(path).size());
            ++read;
        }
        // Without this, an empty list or a changed suffix would let the loop finish without
        // reading anything, and the plugin check below would pass for no reason.
        QVERIFY(read > 100);
        // Linux lists here the files mapped into the running process, shared libraries included.
        // Qt keeps its image plugins in a folder called imageformats, so a loaded one shows up by
        // its path. Where this file does not exist the open fails, and so does the test.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
    }

    // An icon of a picture is read when drawn, not when made or asked whether it is null, and
    // then draws what an icon read at once draws, in every mode and at every size; a file that
    // is not there gives a null icon.
    void pictureIconReadWhenDrawn_data()
    {
        // The mode travels as an int, a type Qt Test can store without a metatype declaration, and
        // is cast back to QIcon::Mode in the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("side");
        QTest::newRow("normal, its own size") << int(QIcon::Normal) << 32;
        QTest::newRow("disabled, its own size") << int(QIcon::Disabled) << 32;
        QTest::newRow("active, smaller") << int(QIcon::Active) << 16;
        // QIcon shrinks a pixmap to fit but does not enlarge it, so 48 covers the case where the
        // requested size and the size delivered are different.
        QTest::newRow("selected, larger") << int(QIcon::Selected) << 48;
    }

    void pictureIconReadWhenDrawn()
    {
        QFETCH(int, mode);
        QFETCH(int, side);
        const QString path = QStringLiteral(":/home/image32/home/Link.png");
        // This has to come first. Until it has read its picture the engine reports that it is not
        // null, even for a missing file, and two icons without a picture would then agree in the
        // comparisons below.
        QVERIFY(QFile::exists(path));
        // The QIcon made on the next line takes ownership of the engine. The raw pointer is kept
        // only to ask isRead and must be neither deleted here nor used once the icons sharing the
        // engine are gone.
        auto *engine = new PictureIconEngine(path);
        const QIcon lazy(engine);
        const QIcon plain(path);
        // The question reaches the engine's virtual_hook, which answers false for as long as
        // m_read is unset, without calling icon().
        QVERIFY(!lazy.isNull());
        // Copies of a QIcon share one engine, so copying neither clones nor reads it. What is read
        // through one of them is there for the other.
        const QIcon copy = lazy;
        // Must stay ahead of the first size or pixmap request, because such a request reads the
        // picture and sets the flag for good.
        QVERIFY(!engine->isRead());

        const auto m = QIcon::Mode(mode);
        const QSize size(side, side);
        // This is the call that triggers the reading: the engine's actualSize goes through icon(),
        // which runs the stored maker and keeps the result. The plain icon beside it is the
        // yardstick, so no expected size is written down.
        QCOMPARE(lazy.actualSize(size, m), plain.actualSize(size, m));
        QVERIFY(engine->isRead());
        QCOMPARE(lazy.pixmap(size, m).toImage(), plain.pixmap(size, m).toImage());
        // Asked through the copy, which gets its answer from the engine already read by way of the
        // first icon.
        QCOMPARE(copy.availableSizes(m), plain.availableSizes(m));

        // The canvas has room for the largest row: a side of 48 placed at 4, 6 ends at 52, 54,
        // inside 64 by 64, so nothing is clipped unnoticed.
        QImage drawnLazy(64, 64, QImage::Format_ARGB32_Premultiplied);
        QImage drawnPlain = drawnLazy;
        // A new QImage holds undefined pixels. Both canvases need the same known start, or the
        // comparison would be between leftovers of memory.
        drawnLazy.fill(Qt::transparent);
        drawnPlain.fill(Qt::transparent);
        {
            // The inner block ends both painters before the images are compared. The uneven offset
            // of 4, 6 makes a picture drawn at the wrong place show up. With a 32 pixel picture in
            // a 48 pixel rectangle, centring puts it 8 pixels further in, at 12, 14.
            QPainter a(&drawnLazy);
            lazy.paint(&a, QRect(4, 6, side, side), Qt::AlignCenter, m);
            QPainter b(&drawnPlain);
            plain.paint(&b, QRect(4, 6, side, side), Qt::AlignCenter, m);
        }
        QCOMPARE(drawnLazy, drawnPlain);

        // A picture the program draws waits for its first drawing as well.
        int drawn = 0;
        // The function holds references to the counter and to the plain icon, so the badge must
        // not outlive them. The counter shows when, and how often, the drawing takes place.
        const QIcon badge = drawnIcon([&drawn, &plain] {
            ++drawn;
            return plain.pixmap(32, 32);
        });
        QVERIFY(!badge.isNull());
        QCOMPARE(drawn, 0);
        // The first request for a pixmap runs the drawing function. Disabled and the other modes
        // are then worked out from that one 32 by 32 pixmap, as they are for the plain icon.
        QCOMPARE(badge.pixmap(size, m).toImage(), plain.pixmap(size, m).toImage());
        // Still one, however many engine calls the pixmap request took, because icon() calls its
        // maker only while m_read is unset.
        QCOMPARE(drawn, 1);

        // The null icon comes from pictureIcon itself, which checks for the file before it makes
        // an engine. An engine made for this path would claim not to be null until it was read.
        QVERIFY(pictureIcon(QStringLiteral(":/home/image32/home/no-such-picture.png")).isNull());
        QVERIFY(pictureIcon(QString()).isNull());
        // The opposite case, without which a pictureIcon that returned a null icon for any path
        // would pass.
        QVERIFY(!pictureIcon(path).isNull());
    }

    // PNG content is read whatever the file's name; other content named .png goes the way it
    // always went; a second read of one file finds no second picture.
    void pngByContent_data()
    {
        QTest::addColumn<QString>("name");
        // The kind says what is written to the file: a format name for QImage::save, "cut" for a
        // PNG broken off early, or nothing for plain text. It is independent of the file name,
        // which is how the rows pair a name with content that does not match it.
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("reads");
        QTest::newRow("png named png") << QStringLiteral("a.png") << QByteArray("png") << true;
        QTest::newRow("png named otherwise") << QStringLiteral("a.img") << QByteArray("png") << true;
        QTest::newRow("png without suffix") << QStringLiteral("a") << QByteArray("png") << true;
        QTest::newRow("bmp named bmp") << QStringLiteral("b.bmp") << QByteArray("bmp") << true;
        QTest::newRow("text named png") << QStringLiteral("c.png") << QByteArray() << false;
        QTest::newRow("cut png") << QStringLiteral("d.png") << QByteArray("cut") << false;
    }

    void pngByContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, kind);
        QFETCH(bool, reads);
        // Each row gets a folder of its own, removed with its contents when the test function
        // returns, early returns included.
        QTemporaryDir dir;
        // The sides differ, so swapped width and height cannot go unnoticed. Both colours used are
        // opaque, which lets the picture come back unchanged from a format that stores no alpha.
        QImage source(23, 17, QImage::Format_ARGB32);
        source.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the image is saved.
        QPainter(&source).fillRect(3, 4, 10, 6, QColor(200, 40, 90));
        // These 20 bytes are the file's content when kind is empty. In the other rows they are
        // overwritten: opening a QBuffer for writing does not empty it but starts at position 0,
        // and the saved PNG or BMP is longer than the text.
        QByteArray bytes("not a picture at all");
        if (!kind.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // "cut" is no format name, so that row is saved as a PNG first and shortened
            // afterwards.
            QVERIFY(source.save(&buffer, kind == "cut" ? "png" : kind.constData()));
            // A PNG begins with an 8 byte signature and a 25 byte header chunk, 33 bytes together.
            // At 40 bytes the file still announces itself as a PNG with a size but breaks off
            // before any pixel data, so recognising the content is not enough to read it.
            if (kind == "cut")
                bytes.truncate(40);
        }
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; the reader opens the same file by its path
        // and would otherwise find it short.
        file.close();

        QImageReader reader(path);
        const QImage image = reader.read();
        QCOMPARE(!image.isNull(), reads);
        // For content that must not read, the null image is the whole expectation, and the pixel
        // comparison below would have nothing to work on.
        if (!reads)
            return;
        // Converted first because a reader may return another pixel format, as for a BMP without
        // alpha, and images of different formats need not compare equal.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), source);
        // A loop such as the one in spinnerAnimates ends only when canRead turns false, so a
        // reader that went on offering the same picture would keep it running forever.
        QVERIFY(!reader.canRead());
        QVERIFY(reader.read().isNull());
        // Opening by path through QPixmap is one more way to the same file. Only the size is
        // compared, since the pixmap may hold its pixels in the platform's own format.
        QCOMPARE(QPixmap(path).size(), source.size());
    }

    void namedPathResolves_data()
    {
        QTest::addColumn<QString>("path");
        // One row for each path, named after it, so a bad picture is reported by its path and the
        // remaining ones are still checked.
        for (const QString &path : namedPaths())
            QTest::newRow(qPrintable(path)) << path;
    }

    void namedPathResolves()
    {
        QFETCH(QString, path);
        // Checked apart from reading, so that a missing file is told from one that is there but
        // cannot be decoded.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        const QImage img = reader.read();
        QVERIFY(!img.isNull());
        // At least one pixel in forty must stand out, in whole numbers: a 32 by 32 picture has
        // 1024 pixels, 1024 / 40 gives 25, and 26 are needed. The null check above has to come
        // first because ink reads a corner pixel.
        QVERIFY2(ink(img) > img.width() * img.height() / 40, "picture is blank");
    }

    // Both sets hold every picture; the "image" set at twice the size.
    void secondSetIsDoubleSize_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : namedPaths()) {
            // The marks are left out because the list names them under "image32" only. Matching
            // with both slashes keeps the "/image/" paths from being taken up as well.
            if (path.contains(QLatin1String("/image32/")) && !path.startsWith(QLatin1String(":/marks/")))
                QTest::newRow(qPrintable(path)) << path;
        }
    }

    void secondSetIsDoubleSize()
    {
        QFETCH(QString, path);
        QString twin = path;
        // Turns ":/home/image32/home/Link.png" into ":/home/image/home/Link.png". The twin need
        // not be in the list, as this one is not, so a picture added to the small set also needs
        // its large version.
        twin.replace(QLatin1String("/image32/"), QLatin1String("/image/"));
        const QImage small = load(path);
        const QImage large = load(twin);
        // Needed before the sizes are compared: if neither file could be read, 0 by 0 would equal
        // twice 0 by 0 and the row would pass.
        QVERIFY2(!large.isNull(), qPrintable(twin));
        // Both sides must double exactly: 770 by 455 asks for 1540 by 910.
        QCOMPARE(large.size(), small.size() * 2);
    }

    // Commands a user must tell apart at a glance have clearly different pictures.
    void pairsAreDistinct_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString home = QStringLiteral(":/home/image32/home/");
        const QString view = QStringLiteral(":/view/image32/view/");
        QTest::newRow("indent, outdent") << home + "Indent-Task.png" << home + "Outdent-Task.png";
        QTest::newRow("link, unlink") << home + "Link.png" << home + "UnLink.png";
        QTest::newRow("move up, move down") << home + "Move-Up.png" << home + "Move-Down.png";
        QTest::newRow("add, remove") << home + "Add-Task.png" << home + "Remove-Task.png";
        QTest::newRow("zoom in, out") << view + "In.png" << view + "Out.png";
        QTest::newRow("expand, collapse") << view + "Expand.png" << view + "Collapse.png";
        // Bare literals fit the QString columns because Qt Test stores a C string as a QString
        // when it is added to a row.
        QTest::newRow("undo, redo") << ":/topbar/image32/topbar/undo.png"
                                    << ":/topbar/image32/topbar/redo.png";
        QTest::newRow("bold, italic") << home + "1_textBold.png" << home + "1_textItalic.png";
        QTest::newRow("priority 1, 8") << ":/priority/image32/priority/1.png"
                                       << ":/priority/image32/priority/8.png";
        QTest::newRow("theme 1, 2") << view + "Theme1.png" << view + "Theme2.png";
    }

    void pairsAreDistinct()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QImage a = load(first);
        const QImage b = load(second);
        // Keeps difference() within the second picture, which it reads at the first one's
        // coordinates.
        QCOMPARE(a.size(), b.size());
        // For 32 by 32 pictures 16 differing pixels are enough, 16 / 1024 being about 0.0156,
        // while 15 are too few. Two unreadable pictures get past the size check, but 0.0 / 0 is
        // not a number and no such value is greater than the limit, so they fail here.
        QVERIFY2(difference(a, b) > 0.015, "pictures look alike");
    }

    void fixedSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // These sizes are written out as numbers, unlike in secondSetIsDoubleSize, which holds one
        // set against the other and would not notice both being redrawn at a new scale.
        QTest::newRow("marks for the PDF export") << ":/marks/image32/marks/5.png" << QSize(64, 64);
        QTest::newRow("about picture") << ":/help/image32/help/about_en.png" << QSize(770, 455);
        QTest::newRow("about picture, second set") << ":/help/image/help/about_ch.png" << QSize(1540, 910);
        QTest::newRow("update notice") << ":/help/image32/help/background.png" << QSize(495, 393);
        QTest::newRow("colour-theme row") << ":/stylepage/image32/stylePage/colorPage/lock.png" << QSize(16, 16);
        // The message boxes and frames show these unscaled.
        QTest::newRow("question picture") << ":/button/image32/button/question.png" << QSize(27, 27);
        // Together with the doubling test this fixes the first set's warning picture at 25 by 25.
        QTest::newRow("warning picture, second set") << ":/button/image/button/warning.png" << QSize(50, 50);
        QTest::newRow("dock close") << ":/dock/image32/dock/1_dockClose.png" << QSize(12, 12);
        QTest::newRow("frame close, second set") << ":/dock/image/dock/1_libclose.png" << QSize(24, 24);
    }

    void fixedSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A missing picture has size 0 by 0 and so fails without a check of its own.
        QCOMPARE(load(path).size(), size);
    }

    void spinnerAnimates()
    {
        // Qt commonly ships its GIF reader as a plugin, which is one reason this test has to run
        // after pngLoadsNoImagePlugin.
        QMovie movie(QStringLiteral(":/backstage/image/backstage/loading.gif"));
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 8);
        // A separate reader decodes the frames, so the count announced through QMovie is checked
        // against the pictures that really come out.
        QImageReader reader(QStringLiteral(":/backstage/image/backstage/loading.gif"));
        QVERIFY(reader.supportsAnimation());
        QList<QImage> frames;
        // Each read moves on to the next frame, and canRead turns false after the last one.
        while (reader.canRead())
            frames << reader.read();
        // Also guards the lines below, which take the first and the fourth frame and need the list
        // to hold them.
        QCOMPARE(frames.size(), 8);
        QCOMPARE(frames.first().size(), QSize(200, 200));
        // 1000 of the 40000 pixels in a 200 by 200 frame is one in forty, the share
        // namedPathResolves asks of still pictures.
        QVERIFY(ink(frames.first()) > 1000);
        // More than 200 of the 40000 pixels must change between the two frames, so eight copies of
        // one picture would not pass as an animation.
        QVERIFY(difference(frames.at(0), frames.at(3)) > 0.005);
    }

    // A sheet of every icon at twice its size, kept in the output folder for a person to look at.
    void contactSheet()
    {
        QStringList icons;
        for (const QString &path : namedPaths()) {
            // The width limit leaves out the large pictures, such as the 770 pixel wide about
            // picture, which would be shrunk beyond recognition in a cell.
            if (path.contains(QLatin1String("/image32/")) && load(path).width() <= 100)
                icons << path;
        }
        const int cell = 96;
        const int columns = 14;
        // Adding columns - 1 rounds the row count up: 150 icons give 163 / 14 = 11 rows, while 140
        // give 153 / 14 = 10 with no empty row. The sheet is then 14 * 96 = 1344 wide and, for 11
        // rows, 1056 high.
        QImage sheet(columns * cell, (icons.size() + columns - 1) / columns * cell, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        for (int i = 0; i < icons.size(); ++i) {
            // Fills the sheet row by row: icon 30 falls in column 2 of row 2, both counted from 0,
            // with its corner at 192, 192.
            const QRect r((i % columns) * cell, (i / columns) * cell, cell, cell);
            // Fits the picture into 64 by 64 without distorting it: a 32 pixel square is doubled,
            // while one of 100 by 50 shrinks to 64 by 32.
            const QImage img = load(icons.at(i)).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Centred across the cell, a 64 pixel picture having 16 pixels on either side. From 4
            // below the top it ends at 68 at the latest, clear of the caption that starts at 70.
            p.drawImage(r.left() + (cell - img.width()) / 2, r.top() + 4, img);
            p.setPen(Qt::darkGray);
            // The caption is the part after the last slash. File names seldom offer a space to
            // break at, so wrapping is allowed anywhere to keep long ones inside the 92 pixels of
            // width.
            p.drawText(r.adjusted(2, 70, -2, 0), Qt::AlignHCenter | Qt::TextWrapAnywhere,
                icons.at(i).section(QLatin1Char('/'), -1));
        }
        // Ends the painting before the sheet is saved, since the painter itself lives until the
        // function returns.
        p.end();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/output");
        // Succeeds as well when the folder is already there. A folder that cannot be made shows up
        // as a failed save below.
        QDir().mkpath(dir);
        QVERIFY(sheet.save(dir + QStringLiteral("/pictures-sheet.png")));
    }

    // The toolkit's own font-list pictures, and the names the program deliberately lacks.
    void toolkitAndAbsentPictures()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fonttruetype-16.png")));
        QVERIFY(QFile::exists(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fontbitmap-16.png")));
        // For a name like this pictureIcon returns a null icon and the command shows no picture.
        // Adding a file under one of these names makes the test fail, so the two have to change
        // together.
        QVERIFY(!QFile::exists(QStringLiteral(":/home/image32/home/5_gantt.png")));
        QVERIFY(!QFile::exists(QStringLiteral(":/home/image32/home/gantt-options.png")));
        QVERIFY(!QFile::exists(QStringLiteral(":/home/image32/home/Export-PDF")));
    }
};

// Creates the application object before the tests run, which QPixmap and applicationDirPath depend
// on. The moc include has to follow the class, because Q_OBJECT stands in a source file here and
// the generated code needs the full definition.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
