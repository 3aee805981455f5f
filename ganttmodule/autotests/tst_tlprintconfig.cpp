/*
 * Checks how print settings are written to a PrintSetup element and read back, and which fallback
 * the reader uses for missing, empty or malformed attributes. Tests either save a config below a
 * PrintCfg root and then compare or re-parse the result, or feed hand-written XML to parse.
 * Settings that were saved are read back into a separate config, so anything that was not written
 * shows up as that config's default.
 */
#include "format/tlprintconfig.h"

#include <QtTest>

namespace {

// The attributes of the written element, by name.
QMap<QString, QString> attributesOf(const QDomElement &e)
{
    // The map sorts by name, so comparisons do not depend on attribute order.
    QMap<QString, QString> out;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        out.insert(map.item(i).nodeName(), map.item(i).nodeValue());
    return out;
}

// Returns the PrintCfg root, so callers step down to PrintSetup themselves. The document must come
// in empty, since XML allows one root.
QDomElement savedUnder(const TLPrintConfig &config, QDomDocument &doc)
{
    QDomElement cfg = doc.createElement(QStringLiteral("PrintCfg"));
    doc.appendChild(cfg);
    config.saveTo(cfg);
    return cfg;
}

// Loading replaces the document's earlier content, so a caller that reuses the document finishes
// with one element before asking for the next.
QDomElement element(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

} // namespace

class TestTLPrintConfig : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWritten();
    void roundTrip_data();
    void roundTrip();
    void readsChildOfPrintCfg();
    void absentAndEmptyAttributes();
    void flagTexts_data();
    void flagTexts();
    void unitNames();
    void paperSize();
};

// The comparison is exact: Zoom, Portrait and Toggle must be absent, because a default config fits
// to the sheet and leaves false flags out.
void TestTLPrintConfig::defaultsWritten()
{
    QDomDocument doc;
    const QDomElement cfg = savedUnder(TLPrintConfig(), doc);
    const QDomElement e = cfg.firstChildElement(QStringLiteral("PrintSetup"));
    QVERIFY(!e.isNull());
    const QMap<QString, QString> expected = {
        { "FittoSheet", "1" },
        { "HSheet", "1" },
        { "VSheet", "1" },
        { "Background", "1" },
        { "Left", "20" },
        { "Top", "20" },
        { "Width", "210" },
        { "Height", "297" },
        { "Unit", "mm" },
    };
    QCOMPARE(attributesOf(e), expected);
}

void TestTLPrintConfig::roundTrip_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<double>("width");
    QTest::addColumn<uint>("unit");
    QTest::newRow("defaults") << false << true << true << false << 100 << 1 << 210.0 << 1u;
    QTest::newRow("zoom 50") << false << false << true << false << 50 << 1 << 210.0 << 1u;
    QTest::newRow("no background") << true << true << false << true << 100 << 3 << 8.5 << 5u;
    QTest::newRow("points") << true << false << false << false << 400 << 1 << 595.5 << 10u;
}

void TestTLPrintConfig::roundTrip()
{
    QFETCH(bool, portrait);
    QFETCH(bool, fit);
    QFETCH(bool, background);
    QFETCH(bool, toggle);
    QFETCH(int, zoom);
    QFETCH(int, sheets);
    QFETCH(double, width);
    QFETCH(uint, unit);
    TLPrintConfig c;
    c.Portrait = portrait;
    c.FittoSheet = fit;
    c.Background = background;
    c.Toggle = toggle;
    c.Zoom = zoom;
    c.HSheet = quint16(sheets);
    // Differs from HSheet so that swapped counts are noticed; with fit off, the 2 set here must
    // come back as the default 1.
    c.VSheet = quint16(sheets + 1);
    c.Left = 12.25;
    c.Top = 0.5;
    c.Width = width;
    c.Height = 1.0 / 3.0;
    c.Unit = unit;
    QDomDocument doc;
    const QDomElement e = savedUnder(c, doc).firstChildElement();
    // Reading back alone cannot prove this, since a zoom of 100 gives the same result whether it
    // was written or left at the default.
    QCOMPARE(e.hasAttribute("Zoom"), !fit);
    QCOMPARE(e.hasAttribute("HSheet"), fit);

    TLPrintConfig back;
    back.parse(e);
    QCOMPARE(back.Portrait, portrait);
    QCOMPARE(back.FittoSheet, fit);
    QCOMPARE(back.Background, background);
    QCOMPARE(back.Toggle, toggle);
    // the zoom travels only outside fit mode and the sheet counts only in it
    QCOMPARE(back.Zoom, fit ? 100 : zoom);
    QCOMPARE(int(back.HSheet), fit ? sheets : 1);
    QCOMPARE(int(back.VSheet), fit ? sheets + 1 : 1);
    QCOMPARE(back.Left, 12.25);
    QCOMPARE(back.Top, 0.5);
    QCOMPARE(back.Width, width);
    QVERIFY(qFuzzyCompare(back.Height, 1.0 / 3.0));
    QCOMPARE(back.Unit, unit);
}

void TestTLPrintConfig::readsChildOfPrintCfg()
{
    QDomDocument doc;
    TLPrintConfig c;
    c.Zoom = 75;
    c.FittoSheet = false;
    c.Portrait = true;
    const QDomElement cfg = savedUnder(c, doc);
    TLPrintConfig back;
    back.parse(cfg); // the document's reader hands the parent
    QCOMPARE(back.Zoom, 75);
    QVERIFY(back.Portrait);

    // Neither a parent without PrintSetup nor a null element may change the config. FittoSheet
    // stays true here, whereas a PrintSetup that lacks the attribute turns it false.
    TLPrintConfig untouched;
    untouched.Zoom = 33;
    QDomDocument other;
    untouched.parse(element(other, "<PrintCfg><Other Zoom=\"5\"/></PrintCfg>"));
    untouched.parse(QDomElement());
    QCOMPARE(untouched.Zoom, 33);
    QVERIFY(untouched.FittoSheet);
}

// Numbers and flags fall back differently: an absent or empty number keeps the value the config
// already had, such as the zoom of 150, while an absent flag is cleared.
void TestTLPrintConfig::absentAndEmptyAttributes()
{
    TLPrintConfig c;
    c.Zoom = 150;
    c.Left = 7;
    c.Unit = 5;
    c.HSheet = 4;
    QDomDocument doc;
    c.parse(element(doc, "<PrintSetup Zoom=\"\" Left=\"\" HSheet=\"x\" Top=\"abc\"/>"));
    QCOMPARE(c.Zoom, 150);
    QCOMPARE(c.Left, 7.0);
    QCOMPARE(c.Unit, 5u);
    QCOMPARE(int(c.HSheet), 0); // a text that is no number reads as 0
    QCOMPARE(c.Top, 0.0);
    // flags the writer leaves out read as false
    QVERIFY(!c.FittoSheet);
    QVERIFY(!c.Background);
}

void TestTLPrintConfig::flagTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("2") << "2" << false;
}

void TestTLPrintConfig::flagTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QDomDocument doc;
    TLPrintConfig c;
    // arg fills both %1 markers, so one text tests both flags.
    c.parse(element(doc, QString("<PrintSetup Portrait=\"%1\" Toggle=\"%1\"/>").arg(text)));
    QCOMPARE(c.Portrait, value);
    QCOMPARE(c.Toggle, value);
}

// One config is parsed repeatedly. An unknown name overwrites the earlier 10 with 0, whereas a
// missing Unit attribute keeps the old value.
void TestTLPrintConfig::unitNames()
{
    QDomDocument doc;
    TLPrintConfig c;
    c.parse(element(doc, "<PrintSetup Unit=\"in\"/>"));
    QCOMPARE(c.Unit, 5u);
    c.parse(element(doc, "<PrintSetup Unit=\"pt\"/>"));
    QCOMPARE(c.Unit, 10u);
    // not a registered name: the name table's answer, 0
    c.parse(element(doc, "<PrintSetup Unit=\"furlong\"/>"));
    QCOMPARE(c.Unit, 0u);
}

void TestTLPrintConfig::paperSize()
{
    TLPrintConfig c;
    QCOMPARE(c.paperSize(), QStringLiteral("210 mm x 297 mm"));
    c.Width = 8.5;
    c.Height = 11;
    c.Unit = 5;
    QCOMPARE(c.paperSize(), QStringLiteral("8.5 in x 11 in"));
    // The copy starts at 210 mm x 297 mm, so an assignment that missed the width, height or unit
    // would change its text.
    TLPrintConfig copy;
    copy = c;
    QCOMPARE(copy.paperSize(), c.paperSize());
}

QTEST_GUILESS_MAIN(TestTLPrintConfig)
#include "tst_tlprintconfig.moc"
