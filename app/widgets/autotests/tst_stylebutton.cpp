/*
 * Paints StyleButton into images and compares pixels with positions worked out from its layout,
 * besides checking its state and signals directly. The static button() helper builds a button with
 * a known red picture; tests then choose colours, theme or enabled state and grab the image, and
 * the grab is also what runs the painting code that follows a theme change. Some tests set public
 * members such as m_showPaint themselves, after the calls that would overwrite them. The dark
 * theme flag is shared, so cleanup() restores the light one.
 */
#include "ribbonkit/officestyle.h"
#include "widgets/stylebutton.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

class TestStyleButton : public QObject
{
    Q_OBJECT
private:
    // A button of the given style and size with a red 16 x 16 picture.
    static StyleButton *button(StyleButton::ButtonStyle style, QSize size = QSize(60, 40))
    {
        // The button has no parent, so the caller owns it; the tests hold it in a QScopedPointer.
        auto *b = new StyleButton;
        b->setStyleType(style);
        b->setFixedSize(size);
        b->setIcon(solidPixmap(16, 16, Qt::red), false);
        return b;
    }

private slots:
    void cleanup() { Ribbon::OfficeStyle::s_isOffice2013Dark = false; }

    void startsAsPictureButton()
    {
        StyleButton b;
        QCOMPARE(b.styleType(), StyleButton::PictureOnly);
        QCOMPARE(b.popupMode(), QToolButton::InstantPopup);
        QCOMPARE(b.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(b.colorBrush().color(), QColor(160, 160, 240));
        QVERIFY(b.text().isEmpty());
    }

    void swatchFollowsPopupMode_data()
    {
        // Only the instant mode heeds m_showPaint; a delayed popup shows the brush even when a
        // fill is set.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("showPaint");
        QTest::addColumn<QColor>("expected");
        // The fill is plain green; the brush blue.
        QTest::newRow("instant: brush") << int(QToolButton::InstantPopup) << false << QColor(0, 0, 255);
        QTest::newRow("instant: fill") << int(QToolButton::InstantPopup) << true << QColor(0, 255, 0);
        QTest::newRow("delayed: always brush") << int(QToolButton::DelayedPopup) << true << QColor(0, 0, 255);
    }
    void swatchFollowsPopupMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, showPaint);
        QFETCH(QColor, expected);
        QScopedPointer<StyleButton> b(button(StyleButton::ColorSwatch));
        b->setPopupMode(QToolButton::ToolButtonPopupMode(mode));
        // This comes before m_showPaint is set, because updateColorSelect() clears that flag and
        // the fill would never show.
        b->updateColorSelect(QBrush(QColor(0, 0, 255)));
        TLColor green;
        green.setColor(QColor(0, 255, 0));
        b->m_paint.setSolidColor(green);
        b->m_showPaint = showPaint;
        const QImage image = grabImage(b.data());
        QVERIFY2(near(pixel(image, 20, 20), expected), qPrintable(pixel(image, 20, 20).name()));
    }

    void colourSelectIsOpaqueAndKeepsBarStyles_data()
    {
        // Selecting a colour turns a button into a plain swatch, style 3, unless its style already
        // has a place for the colour: 9, 10 and 11 stay as they are.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("after");
        QTest::newRow("picture becomes swatch") << 2 << 3;
        QTest::newRow("text becomes swatch") << 0 << 3;
        QTest::newRow("colour bar stays") << 9 << 9;
        QTest::newRow("bar under picture stays") << 10 << 10;
        QTest::newRow("framed swatch stays") << 11 << 11;
    }
    void colourSelectIsOpaqueAndKeepsBarStyles()
    {
        QFETCH(int, style);
        QFETCH(int, after);
        StyleButton b;
        b.setStyleType(StyleButton::ButtonStyle(style));
        // Set beforehand so that the last check proves the colour selection clears it.
        b.m_showPaint = true;
        // The half transparent alpha of 128 must come back as 255, with red, green and blue
        // unchanged.
        b.updateColorSelect(QBrush(QColor(10, 20, 30, 128)));
        QCOMPARE(int(b.styleType()), after);
        QCOMPARE(b.colorBrush().color(), QColor(10, 20, 30, 255));
        QVERIFY(!b.m_showPaint);
    }

    void disabledBarButtonFadesPictureAndDropsBar()
    {
        QScopedPointer<StyleButton> b(button(StyleButton::PictureUnderBar, QSize(40, 40)));
        b->updateColorSelect(QBrush(QColor(0, 0, 255)));
        // Picture at x = int((40 - 7 - 16) / 2) = 8, y = 12; bar at (7, 35) 18 x 3.
        QImage image = grabImage(b.data());
        // The picture covers x 8 to 23 and y 12 to 27, so (16, 20) lies well inside it; the bar
        // covers x 7 to 24 and y 35 to 37, with (15, 36) in its middle row.
        QCOMPARE(pixel(image, 16, 20), QColor(255, 0, 0));
        QCOMPARE(pixel(image, 15, 36), QColor(0, 0, 255));

        b->setEnabled(false);
        const QPixmap faded = b->pixToDisabled(solidPixmap(4, 4, Qt::red));
        // Opaque red goes to half alpha; the tolerance of 1 allows for rounding.
        QVERIFY(qAbs(faded.toImage().pixelColor(1, 1).alpha() - 128) <= 1);
        image = grabImage(b.data());
        const QColor centre = pixel(image, 16, 20);
        // Faded, the red mixes with the panel but stays reddish: half red over white would be
        // about (255, 127, 127), where red leads green by 128, more than the 60 asked for.
        QVERIFY2(centre != QColor(255, 0, 0) && centre.red() > centre.green() + 60, qPrintable(centre.name()));
        QVERIFY(!near(pixel(image, 15, 36), QColor(0, 0, 255), 40));
    }

    void disabledMenuButtonFadesPictureAndArrow()
    {
        // 41 pixels give a working size of 40, so the 16 pixel picture is centred at (40 - 16) / 2
        // = 12.
        QScopedPointer<StyleButton> b(button(StyleButton::PictureTextArrow, QSize(41, 41)));
        QMenu menu;
        b->setMenu(&menu);
        // W = H = 40: picture at (12, 12); arrow 8 x 8 at (31, 3 + 8 - 4 = 7).
        QImage image = grabImage(b.data());
        QCOMPARE(pixel(image, 20, 20), QColor(255, 0, 0));
        // Kept from the enabled state as the reference; the same 8 x 8 area must look different
        // once the button is disabled.
        const QImage arrowOnly = image.copy(31, 7, 8, 8);
        b->setEnabled(false);
        image = grabImage(b.data());
        const QColor centre = pixel(image, 20, 20);
        QVERIFY2(centre != QColor(255, 0, 0) && centre.red() > centre.green() + 60, qPrintable(centre.name()));
        QVERIFY(image.copy(31, 7, 8, 8) != arrowOnly);
    }

    void framedSwatchGeometry()
    {
        QScopedPointer<StyleButton> b(button(StyleButton::FramedSwatch, QSize(30, 20)));
        b->updateColorSelect(QBrush(QColor(0, 128, 0)));
        const QImage image = grabImage(b.data());
        // The inner frame starts 4 pixels in on every side, so a 30 x 20 button leaves 30 - 8 = 22
        // by 20 - 8 = 12 for it. The centre (15, 10) falls into the fill.
        QCOMPARE(pixel(image, 15, 10), QColor(0, 128, 0)); // inner fill
        QCOMPARE(pixel(image, 4, 4), QColor(229, 229, 229)); // inner frame corner
        QCOMPARE(pixel(image, 25, 15), QColor(229, 229, 229)); // opposite corner (4 + 22 - 1, 4 + 12 - 1)
        QCOMPARE(pixel(image, 2, 10), QColor(255, 255, 255)); // white between outline and frame
    }

    void emptyContentPaintsOnlyThePanel_data()
    {
        // Each of these styles lacks something it needs, or is not known at all, and must then
        // look just like an empty picture button.
        QTest::addColumn<int>("style");
        QTest::newRow("picture style without picture") << 2;
        QTest::newRow("bar style without picture") << 10;
        QTest::newRow("unknown style") << 13;
        QTest::newRow("title without detail") << 5;
    }
    void emptyContentPaintsOnlyThePanel()
    {
        QFETCH(int, style);
        StyleButton reference;
        reference.setFixedSize(60, 40);
        reference.setStyleType(StyleButton::PictureOnly);
        StyleButton b;
        b.setFixedSize(60, 40);
        b.setStyleType(StyleButton::ButtonStyle(style));
        // Set for every row, so the row for style 5 shows that a title alone paints nothing.
        b.m_title = QStringLiteral("Printer");
        // Both buttons have the same fixed size, without which the images could not be equal.
        QCOMPARE(grabImage(&b), grabImage(&reference));
    }

    void textArrowStyleDrawsTextWithoutPicture()
    {
        StyleButton reference;
        reference.setFixedSize(60, 40);
        StyleButton b;
        b.setFixedSize(60, 40);
        // No picture is set, so the difference from the empty default button has to come from the
        // rest of what this style draws.
        b.setStyleType(StyleButton::PictureTextArrow);
        b.m_text = QStringLiteral("Theme");
        QVERIFY(grabImage(&b) != grabImage(&reference));
    }

    void scaleRule_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("scale 1 keeps") << 1.0 << QSize(32, 32);
        QTest::newRow("scale 2 keeps") << 2.0 << QSize(32, 32);
        // A fractional scale takes half the size times the scale: 32 / 2 * 1.5 = 24. The scales 1
        // and 2 leave the picture as it is.
        QTest::newRow("scale 1.5 halves times scale") << 1.5 << QSize(24, 24);
    }
    void scaleRule()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        QCOMPARE(StyleButton::scaledForScale(solidPixmap(32, 32, Qt::red), scale).size(), size);
    }

    void themeReloadPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("path");
        // The object name holds the picture's resource path followed by "-StyleButton". Reloading
        // strips the suffix and picks the folder: the dark theme puts a "w" before "image", and a
        // rate of 1.5 drops the "32", so dark at 1.5 reads from "wimage".
        const QString pdf = QStringLiteral(":/backstage/image32/backstage/4_pdf.png-StyleButton");
        QTest::newRow("dark at rate 1") << pdf << true << 1.0 << ":/backstage/wimage32/backstage/4_pdf.png";
        QTest::newRow("light at rate 1") << pdf << false << 1.0 << ":/backstage/image32/backstage/4_pdf.png";
        QTest::newRow("dark at rate 1.5") << pdf << true << 1.5 << ":/backstage/wimage/backstage/4_pdf.png";
        QTest::newRow("light at rate 1.5") << pdf << false << 1.5 << ":/backstage/image/backstage/4_pdf.png";
        // From here on each name breaks one condition, and the empty path means that there is
        // nothing to reload.
        QTest::newRow("no suffix") << ":/backstage/image32/backstage/4_pdf.png" << true << 1.0 << "";
        QTest::newRow("not a resource") << "/tmp/image32/a.png-StyleButton" << true << 1.0 << "";
        QTest::newRow("not a png") << ":/backstage/image32/a.jpg-StyleButton" << true << 1.0 << "";
        // Shorter than the suffix itself, so cutting the suffix off must not be attempted blindly.
        QTest::newRow("short name") << "Button" << true << 1.0 << "";
    }
    void themeReloadPath()
    {
        QFETCH(QString, name);
        QFETCH(bool, dark);
        QFETCH(double, rate);
        QFETCH(QString, path);
        QCOMPARE(StyleButton::reloadPath(name, dark, rate), path);
    }

    void themeSwitchReloadsOncePerChange()
    {
        StyleButton b;
        b.resize(40, 40);
        b.setIcon(solidPixmap(16, 16, Qt::red), false);
        // It has the suffix but no resource path in front, so the theme change is handled without
        // finding a new picture.
        b.setObjectName(QStringLiteral("NoPicture-StyleButton"));
        Ribbon::OfficeStyle::s_isOffice2013Dark = true;
        // Grabbing paints the button, and the painting notices the changed theme; without it
        // iconTheme() would not be up to date.
        b.grab();
        QCOMPARE(b.iconTheme(), 10);
        // The change counts as dealt with even though no picture was found, so later paints do not
        // try again.
        QVERIFY(!b.iconReloadPending());
        // A name that names no picture leaves the picture alone.
        QCOMPARE(b.icon().size(), QSize(16, 16));

        StyleButton swatch;
        swatch.resize(40, 40);
        swatch.updateColorSelect(QBrush(Qt::red));
        swatch.grab();
        QVERIFY(swatch.iconReloadPending()); // swatches never reload
        Ribbon::OfficeStyle::s_isOffice2013Dark = false;
        // Switching back is noticed in the same way: the value goes from 10 for dark to 8 for
        // light.
        b.grab();
        QCOMPARE(b.iconTheme(), 8);
    }

    void fillPreviewForRectangleGradient()
    {
        StyleButton b;
        // The preview's size is derived from the button's, so the button needs its size before the
        // fill is selected.
        b.resize(100, 30);
        TLColor colours[2];
        colours[0].setColor(Qt::red);
        colours[1].setColor(Qt::blue);
        const float offsets[2] = { 0.0f, 1.0f };
        TLPaint paint;
        paint.setGradient(TLPaint::RectangleFill, colours, offsets, 2, 0, 0);
        // Selecting a fill sets m_showPaint, the opposite of updateColorSelect(), and stores the
        // preview as the button's icon.
        b.updateSelectTLStyle(paint);
        QCOMPARE(b.styleType(), StyleButton::ColorSwatch);
        QVERIFY(b.m_showPaint);
        // (100 - 11 - 10) x (30 - 12 - 1)
        QCOMPARE(b.icon().size(), QSize(79, 17));
    }

    void signalsOnPressAndEnter()
    {
        StyleButton b;
        b.resize(30, 30);
        QSignalSpy press(&b, &StyleButton::mousePress);
        QSignalSpy enter(&b, &StyleButton::enterButton);
        ViewDriver::press(&b, QPoint(5, 5));
        ViewDriver::release(&b, QPoint(5, 5));
        // Sent directly, so the result does not depend on where the real pointer is.
        sendSimple(&b, QEvent::Enter);
        // Still one after the full click: the press emits the signal and the release adds nothing.
        QCOMPARE(press.count(), 1);
        QCOMPARE(enter.count(), 1);
    }
};

QTEST_MAIN(TestStyleButton)
#include "tst_stylebutton.moc"
