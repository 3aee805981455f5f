// The File view's tile family that no page shows yet: the file list with its drag and key
// reports, the connection panel, the start-page area, the preview and the example card.
#include "backstage/exampleitem.h"
#include "backstage/initsizewidget.h"
#include "backstage/itemlistwidget.h"
#include "backstage/preview.h"
#include "backstage/refreshwidget.h"
#include "backstage/startpagearea.h"
#include "backstage/templateitem.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// Drives the File view's tile widgets with synthetic mouse and key events and compares the
// signals, sizes, texts and painted pixels that come back. A test builds its own widgets on the
// stack, so no state passes between tests and their order does not matter. The slots ending in
// _data fill a table of rows, and Qt Test runs the slot of the same name once per row, which reads
// its values with QFETCH. Where a size is compared in pixels, the expected number is either fixed
// by the widget or computed from the widget's own font.
class TestBackstageTiles : public QObject
{
    Q_OBJECT
private slots:
    void itemListDragReportsRows();
    void itemListKeys_data();
    void itemListKeys();
    void itemListModes();
    void refreshPanel();
    void startAreaCountsTiles_data();
    void startAreaCountsTiles();
    void previewTextAndPicture();
    void exampleTitle_data();
    void exampleTitle();
    void exampleClick();
};

// Plays two gestures from the same starting point: a short wobble that must report nothing, then a
// real drag from the first row to the third. The counts of the second gesture also rely on the
// first having left no half-started drag behind.
void TestBackstageTiles::itemListDragReportsRows()
{
    ItemListWidget list;
    list.resize(600, 300);
    for (const char *name : { "a.tlpx", "b.tlpx", "c.tlpx" })
        list.addItem(QString::fromLatin1(name));
    list.show();
    // The row rectangles used below are read from the laid-out view, so the window has to be up
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy first(&list, &ItemListWidget::firstMoved);
    // A lambda keeps the two item pointers as they are, whereas QSignalSpy stores arguments as
    // QVariant and needs a metatype for them.
    QList<QPair<QListWidgetItem *, QListWidgetItem *>> moved;
    connect(&list, &ItemListWidget::movedItem, this,
        [&](QListWidgetItem *from, QListWidgetItem *to) { moved.append(qMakePair(from, to)); });
    const QPoint from = list.visualItemRect(list.item(0)).center();
    const QPoint to = list.visualItemRect(list.item(2)).center();

    // Four pixels is a click that wobbled, not a drag.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
    // A move event has no causing button, hence NoButton, but its state carries the held left
    // button; that state is what marks the move as part of a drag.
    QMouseEvent wobble(QEvent::MouseMove, from + QPoint(2, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &wobble);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, from + QPoint(2, 2));
    QCOMPARE(first.count(), 0);
    QCOMPARE(moved.count(), 0);

    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
    // The first step is 3 + 2 = 5 pixels from the press, one more than the wobble; the second
    // lands on the third row. Two moves are sent, yet firstMoved is expected once for the whole
    // drag.
    for (const QPoint &at : { from + QPoint(3, 2), to }) {
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
    }
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(first.count(), 1);
    QCOMPARE(moved.count(), 1);
    // The rows are looked up again after the release, so the signal must carry the dragged item
    // first and the item under the release second.
    QCOMPARE(moved.at(0).first, list.item(0));
    QCOMPARE(moved.at(0).second, list.item(2));
}

// `reported` names the one signal a key must raise, and is empty for keys that merely move the
// current row. The test starts on row 1, so Down gives 2 and Home gives 0, while the reporting
// keys leave it at 1.
void TestBackstageTiles::itemListKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "delete" << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "close" << 1;
    // The Enter key of the number pad arrives with KeypadModifier set, so a comparison with no
    // modifiers at all would miss it.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "close" << 1;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "key" << 1;
    QTest::newRow("Down moves") << int(Qt::Key_Down) << 0 << "" << 2;
    QTest::newRow("Home moves") << int(Qt::Key_Home) << 0 << "" << 0;
}

// All three signals are counted in every run, against 1 or 0, so a key that raises the right
// signal and a second one as well fails too.
void TestBackstageTiles::itemListKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, reported);
    QFETCH(int, currentAfter);
    ItemListWidget list;
    list.setListMode(true);
    for (const char *name : { "a", "b", "c" })
        list.addItem(QString::fromLatin1(name));
    // The middle row leaves room to move both up and down.
    list.setCurrentRow(1);
    QSignalSpy deleted(&list, &ItemListWidget::deleteItem);
    QList<QListWidgetItem *> closed;
    connect(&list, &ItemListWidget::closeItemEdit, this, [&](QListWidgetItem *item) { closed.append(item); });
    QSignalSpy keys(&list, &ItemListWidget::keyPress);
    QTest::keyClick(&list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(deleted.count(), reported == QLatin1String("delete") ? 1 : 0);
    QCOMPARE(closed.count(), reported == QLatin1String("close") ? 1 : 0);
    // The count check above ends the test when nothing was reported, so at(0) is within the list
    // here.
    if (reported == QLatin1String("close"))
        QCOMPARE(closed.at(0), list.item(1));
    QCOMPARE(keys.count(), reported == QLatin1String("key") ? 1 : 0);
    // The signal carries key and modifiers in one number: 0x43 for C with 0x04000000 for Ctrl
    // gives 0x04000043.
    if (reported == QLatin1String("key"))
        QCOMPARE(keys.at(0).at(0).toUInt(), uint(Qt::Key_C) | uint(Qt::ControlModifier));
    QCOMPARE(list.currentRow(), currentAfter);
}

// Checks the icon mode a new list starts in, then what setListMode(true) changes.
void TestBackstageTiles::itemListModes()
{
    ItemListWidget list;
    QCOMPARE(list.viewMode(), QListView::IconMode);
    QCOMPARE(list.iconSize(), QSize(80, 60));
    QCOMPARE(list.contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(list.acceptDrops());
    list.setListMode(true);
    QCOMPARE(list.viewMode(), QListView::ListMode);
    QCOMPARE(list.iconSize(), QSize(16, 16));
    QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
    // The tile has no parent and is not deleted here: a QListWidget owns the widget set on one of
    // its items, and itemWidget below confirms that it was set.
    auto *tile = new TemplateItem;
    QListWidgetItem *row = list.addTemplateItem(tile);
    QCOMPARE(row->sizeHint(), QSize(200, 200));
    QCOMPARE(list.itemWidget(row), tile);
    QCOMPARE(InitSizeWidget().sizeHint(), QSize(244, 500));
}

void TestBackstageTiles::refreshPanel()
{
    RefreshWidget panel;
    QCOMPARE(panel.size(), QSize(160, 80));
    QCOMPARE(panel.errorText(), QStringLiteral("Can not connect!"));
    QCOMPARE(panel.refreshButton()->size(), QSize(90, 36));
    QCOMPARE(panel.refreshButton()->text(), QStringLiteral("Refresh"));
    QSignalSpy clicked(&panel, &RefreshWidget::clicked);
    // The click goes to the inner button, and the panel has to pass it on as its own signal.
    panel.refreshButton()->click();
    QCOMPARE(clicked.count(), 1);
    // A short message keeps the panel's width; a long one widens it.
    panel.setErrorDisplay(QStringLiteral("Offline"));
    QCOMPARE(panel.width(), 160);
    const QString longText = QStringLiteral("The server did not answer within thirty seconds");
    panel.setErrorDisplay(longText);
    QCOMPARE(panel.errorText(), longText);
    // The expected width is measured with the label's own font, so it holds whatever font the
    // machine has: a text 300 pixels wide gives a panel of 310.
    QCOMPARE(panel.width(), QFontMetrics(panel.findChild<QLabel *>()->font()).horizontalAdvance(longText) + 10);
}

// The widths sit on the edges of a 202 pixel step: 150 holds none, 202 one, 605 is a pixel short
// of 3 x 202 = 606 and so holds two, and 1010 is exactly 5 x 202.
void TestBackstageTiles::startAreaCountsTiles_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("across");
    QTest::newRow("narrower than a tile") << 150 << 0;
    QTest::newRow("one tile exactly") << 202 << 1;
    QTest::newRow("just short of three") << 605 << 2;
    QTest::newRow("five") << 1010 << 5;
}

void TestBackstageTiles::startAreaCountsTiles()
{
    QFETCH(int, width);
    QFETCH(int, across);
    StartPageArea area;
    // A frame would take pixels from the viewport, and the rows are exact to the pixel.
    area.setFrameShape(QFrame::NoFrame);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area.verticalScrollBar()->singleStep(), 20);
    area.resize(width, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.tilesAcross(), across);
}

// Text and picture go through the same label, so the test also checks that setting a picture
// removes the text set before it.
void TestBackstageTiles::previewTextAndPicture()
{
    Preview preview;
    QVERIFY(preview.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(preview.label()->geometry(), QRect(12, 12, 182, 267));
    preview.setTextPreview(QStringLiteral("Project plan"));
    QCOMPARE(preview.label()->text(), QStringLiteral("Project plan"));
    // Alignment is a set of flags, so the one of interest is masked out and the other direction is
    // left open.
    QVERIFY(preview.label()->alignment() & Qt::AlignTop);
    QVERIFY(preview.label()->wordWrap());
    // A wide picture is scaled to the preview's width, keeping its proportions.
    QPixmap wide(728, 200);
    wide.fill(Qt::red);
    preview.setImagePreview(wide);
    // 728 / 4 = 182 is the label's width, so the height becomes 200 / 4 = 50.
    QCOMPARE(preview.label()->pixmap()->size(), QSize(182, 50));
    QVERIFY(preview.label()->text().isEmpty());
    QVERIFY(preview.label()->alignment() & Qt::AlignHCenter);
}

// The doubled backslashes are C++ escapes: the card receives a backslash, a u and the digits as
// plain characters. A sequence is decoded when four hexadecimal digits follow, in either case;
// otherwise the text stays as given. The last row begins like an escape too, since its backslash
// is followed by a u, but "sers" is not a number.
void TestBackstageTiles::exampleTitle_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Office move"
                           << "Office move";
    QTest::newRow("escapes") << "Caf\\u00e9 \\u65b0\\u5e97" << QString::fromUtf8("Café 新店");
    QTest::newRow("upper-case digits") << "\\u00C9t\\u00E9" << QString::fromUtf8("Été");
    QTest::newRow("three digits stay") << "a\\u00e"
                                       << "a\\u00e";
    QTest::newRow("not hexadecimal stays") << "\\u00g9x"
                                           << "\\u00g9x";
    QTest::newRow("a lone backslash stays") << "C:\\users"
                                            << "C:\\users";
}

void TestBackstageTiles::exampleTitle()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    ExampleItem card;
    card.setTitle(given);
    // title() is the whole decoded text, unlike shownTitle(), which may be cut to fit the card.
    QCOMPARE(card.title(), shown);
}

void TestBackstageTiles::exampleClick()
{
    ExampleItem card;
    card.setTitle(QStringLiteral("A very long example title that cannot fit on the card's single line"));
    // 0x2026 is the single ellipsis character, not three dots.
    QVERIFY(card.shownTitle().endsWith(QChar(0x2026)));
    QPixmap picture(400, 300);
    picture.fill(Qt::blue);
    card.setPicture(picture);
    const QImage look = card.grab().toImage();
    // The first pixel is the middle of the picture area, the second lies just below that area, so
    // the blue must end at PictureHeight.
    QCOMPARE(look.pixelColor(card.width() / 2, ExampleItem::PictureHeight / 2), QColor(Qt::blue));
    QCOMPARE(look.pixelColor(card.width() / 2, ExampleItem::PictureHeight + 1), QColor(224, 224, 224));
    QSignalSpy clicked(&card, &ExampleItem::clicked);
    // Releases are sent without a press, as the release is what the card answers. The right button
    // and a left release 5 pixels beyond the right edge must both count for nothing.
    QTest::mouseRelease(&card, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(card.width() + 5, 10));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestBackstageTiles)
#include "tst_backstagetiles.moc"
