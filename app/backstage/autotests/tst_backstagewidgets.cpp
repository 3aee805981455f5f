// The File view's small widgets offscreen: category buttons, template tiles and the
// template gallery that keeps one tile checked.
#include "backstage/classifybutton.h"
#include "backstage/templateitem.h"
#include "backstage/templatelistwidget.h"

#include "pictures/pictures.h"

#include <QSignalSpy>
#include <QtTest>

// Paints and clicks the File view's category button, template tile and gallery, and compares the
// pixels, captions, signals and indexes that result. The button tests start from one common setup,
// whose colours are the ones the painted pixels are compared with. Widgets are grabbed into
// images, which renders them without a visible window; the gallery alone is shown, because its
// clicks depend on where the tiles are laid out. The one state that outlives a test is the static
// list of gallery buttons, so it is measured against its size beforehand.
class TestBackstageWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the others, ahead of the tests that load pictures from
    // ":/backstage" paths.
    void initTestCase() { initPictures(); }
    void classifyButtonPaints();
    void classifyButtonElides();
    void classifyButtonThemes_data();
    void classifyButtonThemes();
    void galleryButtonsAreListed();
    void tileKeepsPictureAndShortensCaption();
    void tileDoubleClickPressesTwice();
    void galleryKeepsOneTileChecked();
};

// Returns a button without a parent, so the caller owns it; the tests put it in a unique_ptr at
// once. The false keeps it out of the static gallery list.
static ClassifyButton *backstageButton()
{
    auto *button = new ClassifyButton(nullptr, false);
    // The pixel positions in the tests depend on this size: (290, 2) is 5 pixels from the right
    // edge and near the top, clear of picture and caption, and row 21 is the middle of 42.
    button->setFixedSize(295, 42);
    button->setTextColor(QColor(66, 66, 66));
    button->setTextCheckColor(QColor(66, 66, 66));
    button->setCheckColor(QColor(224, 224, 224));
    button->setHoverColor(QColor(238, 238, 238));
    button->setDefaultIcon(QStringLiteral(":/backstage/image32/backstage/1_recent.png"));
    button->setText(QStringLiteral("Recent"));
    return button;
}

// Takes the button through three looks in turn, plain, checked and hovered, and reads the same
// background pixel for each.
void TestBackstageWidgets::classifyButtonPaints()
{
    std::unique_ptr<ClassifyButton> button(backstageButton());
    QVERIFY(button->isCheckable());
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QImage plain = button->grab().toImage();
    QVERIFY(plain.pixelColor(290, 2) != QColor(224, 224, 224));
    button->setChecked(true);
    button->setSelect(true);
    QImage checked = button->grab().toImage();
    QCOMPARE(checked.pixelColor(290, 2), QColor(224, 224, 224));
    // The picture sits 20 pixels in, centred; the caption starts at the margin.
    QVERIFY(checked.pixelColor(20 + 8, 21) != QColor(224, 224, 224));
    // Glyph shapes differ between fonts, so no fixed pixel is tested. Any pixel darker than 150 in
    // the strip will do: the text colour has lightness 66 and the checked background 224.
    bool dark = false;
    for (int x = 60; x < 120 && !dark; ++x) {
        for (int y = 10; y < 32 && !dark; ++y)
            dark = checked.pixelColor(x, y).lightness() < 150;
    }
    QVERIFY2(dark, "the caption is painted from the margin on");
    // The checked fill has to go first, as the next comparison expects the hover colour in the
    // same pixel.
    button->setChecked(false);
    // The Enter event is sent by hand, so the result does not depend on where the mouse pointer
    // is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button.get(), &enter);
    QVERIFY(button->isHovered());
    QCOMPARE(button->grab().toImage().pixelColor(290, 2), QColor(238, 238, 238));
}

void TestBackstageWidgets::classifyButtonElides()
{
    std::unique_ptr<ClassifyButton> button(backstageButton());
    button->setText(QStringLiteral("A category caption far too long to fit beside its picture at all"));
    const QString shown = button->shownText();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis, the shown text must be the unchanged beginning of
    // the full caption.
    QVERIFY(button->text().startsWith(shown.chopped(1)));
    button->setElideText(false);
    QCOMPARE(button->shownText(), button->text());
}

// White and gray keep the checked text at the 66 it starts with, so there the background alone
// shows that the theme was applied. The last row is a theme the button has no colours for, and
// both values stay as backstageButton() set them.
void TestBackstageWidgets::classifyButtonThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("checkedText");
    QTest::addColumn<QColor>("background");
    QTest::newRow("white") << int(Ribbon::OfficeStyle::Office2013White) << QColor(66, 66, 66) << QColor(58, 66, 117);
    QTest::newRow("gray") << int(Ribbon::OfficeStyle::Office2013Gray) << QColor(66, 66, 66) << QColor(79, 83, 89);
    QTest::newRow("dark") << int(Ribbon::OfficeStyle::Office2013Dark) << QColor(1, 127, 255) << QColor(235, 245, 255);
    QTest::newRow("other keeps colours") << int(Ribbon::OfficeStyle::Office2010Blue) << QColor(66, 66, 66)
                                         << QColor(224, 224, 224);
}

void TestBackstageWidgets::classifyButtonThemes()
{
    QFETCH(int, theme);
    QFETCH(QColor, checkedText);
    QFETCH(QColor, background);
    std::unique_ptr<ClassifyButton> button(backstageButton());
    button->changeStyle(Ribbon::OfficeStyle::Theme(theme));
    QCOMPARE(button->textCheckColor(), checkedText);
    QCOMPARE(button->checkColor(), background);
    // The normal text colour is the same after any of the four themes.
    QCOMPARE(button->textColor(), QColor(66, 66, 66));
}

void TestBackstageWidgets::galleryButtonsAreListed()
{
    // The list is static and shared by the whole process, so the test compares with its present
    // size, not with zero.
    const int before = ClassifyButton::s_galleryButtonList.size();
    {
        ClassifyButton gallery(nullptr, true);
        ClassifyButton plain(nullptr, false);
        QCOMPARE(ClassifyButton::s_galleryButtonList.size(), before + 1);
        QVERIFY(ClassifyButton::s_galleryButtonList.contains(&gallery));
    }
    // Both buttons are destroyed at the end of the block, and the destructor must have removed the
    // listed one, or the list would keep a dangling pointer.
    QCOMPARE(ClassifyButton::s_galleryButtonList.size(), before);
}

void TestBackstageWidgets::tileKeepsPictureAndShortensCaption()
{
    TemplateItem tile;
    QCOMPARE(tile.size(), QSize(200, 200));
    QCOMPARE(tile.textPos(), QPoint(0, 133));
    const QPixmap picture(QStringLiteral(":/backstage/image32/backstage/new.png"));
    QVERIFY(!picture.isNull());
    tile.setItemIcon(picture);
    // A null picture is ignored and the earlier one stays.
    tile.setItemIcon(QPixmap());
    // QPixmap has no comparison of its own, so both are turned into images and compared by
    // content.
    QCOMPARE(tile.itemIcon().toImage(), picture.toImage());

    tile.setItemText(QStringLiteral("New Project"));
    // The caption position depends on the text: (0, 133) for the empty tile above, (15, 160) once
    // a short caption is set.
    QCOMPARE(tile.textPos(), QPoint(15, 160));
    QCOMPARE(tile.itemText(), QStringLiteral("New Project"));
    // A caption of many lines is cut to what two lines hold; the document keeps it whole.
    const QString longCaption = QStringLiteral("word ").repeated(40).trimmed();
    // Forty words of four letters and a space, trimmed, make 199 characters, far more than two
    // lines of a 200 pixel tile hold.
    tile.setItemText(longCaption);
    QVERIFY(tile.itemText().size() < longCaption.size());
    // The cut caption is a plain beginning of the long one, with no ellipsis added.
    QVERIFY(longCaption.startsWith(tile.itemText()));
    QCOMPARE(tile.textDocument().toPlainText(), longCaption);
    // A text without a space to break at comes back as it was.
    QCOMPARE(tile.praseToTwoStr(QStringLiteral("Unbroken")), QStringLiteral("Unbroken"));
    const QImage painted = tile.grab().toImage();
    QCOMPARE(painted.pixelColor(100, 1), QColor(238, 238, 238));
}

void TestBackstageWidgets::tileDoubleClickPressesTwice()
{
    TemplateItem tile;
    QSignalSpy pressed(&tile, &TemplateItem::buttonClicked);
    QSignalSpy doubled(&tile, &TemplateItem::doubleClicked);
    // A user's double click: the first press, then the double click's own.
    QTest::mouseClick(&tile, Qt::LeftButton);
    QTest::mouseDClick(&tile, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    // One press comes from the single click and one from the double click; the right click that
    // follows must leave the count at two.
    QCOMPARE(pressed.count(), 2);
    QTest::mouseClick(&tile, Qt::RightButton);
    QCOMPARE(pressed.count(), 2);
}

void TestBackstageWidgets::galleryKeepsOneTileChecked()
{
    TemplateListWidget gallery;
    // Three tiles of 200 pixels fit side by side in this width, which leaves the lower right
    // corner free for the clicks on empty space.
    gallery.resize(983, 500);
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    QList<TemplateItem *> tiles;
    for (int i = 0; i < 3; ++i) {
        auto *tile = new TemplateItem;
        tile->setItemText(QStringLiteral("Template %1").arg(i));
        gallery.addTemplateItem(tile);
        tiles.append(tile);
    }
    QCOMPARE(gallery.templateItem(2), tiles.at(2));
    // An index past the end gives a null pointer, not a failure.
    QCOMPARE(gallery.templateItem(3), nullptr);
    QSignalSpy clicked(&gallery, &TemplateListWidget::templateItemClicked);
    QSignalSpy menu(&gallery, &TemplateListWidget::templateMenuRequested);
    QTest::mouseClick(tiles.at(0), Qt::LeftButton);
    QTest::mouseClick(tiles.at(2), Qt::LeftButton);
    // Checking the third tile has to release the first, since the gallery allows one checked tile
    // at a time.
    QVERIFY(!tiles.at(0)->isChecked());
    QVERIFY(tiles.at(2)->isChecked());
    QCOMPARE(gallery.currentTemplateIndex(), 2);
    QCOMPARE(clicked.last().first().toInt(), 2);

    // Empty space: nothing checked and -1 reported, by either button.
    const QPoint empty(gallery.viewport()->width() - 5, gallery.viewport()->height() - 5);
    // The viewport receives the mouse in a scrolling view, so the click is sent there and not to
    // the gallery.
    QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(clicked.last().first().toInt(), -1);
    QCOMPARE(gallery.currentTemplateIndex(), -1);
    for (TemplateItem *tile : tiles)
        QVERIFY(!tile->isChecked());
    QTest::mouseClick(gallery.viewport(), Qt::RightButton, {}, empty);
    QCOMPARE(menu.last().first().toInt(), -1);

    // Both counts must fall together, the gallery's own and the one of the list beneath it. The
    // pointers in `tiles` are not used from here on.
    gallery.deleteItem(0);
    QCOMPARE(gallery.templateCount(), 2);
    QCOMPARE(gallery.count(), 2);
    gallery.clearItem();
    QCOMPARE(gallery.templateCount(), 0);
    QCOMPARE(gallery.currentTemplateIndex(), -1);
}

QTEST_MAIN(TestBackstageWidgets)
#include "tst_backstagewidgets.moc"
