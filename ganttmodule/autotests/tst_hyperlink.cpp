/*
 * Checks hyperlinks and the sheet that holds them: how an address is sorted into a kind, turned
 * into a web URL or resolved to a path on disk, and how links are numbered, renamed, deleted,
 * copied and saved. Each test builds its own sheet, link or document, so no state passes between
 * tests and their order does not matter. The saving tests write a sheet to XML or to a binary
 * stream, read it into a second sheet and compare. The two formats do not carry the same fields.
 */
#include "document/tldocument.h"
#include "model/tlhyperlink.h"

#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QtTest>

class TestHyperlink : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row
    // it added.
    void hyperlinkType_data();
    void hyperlinkType();
    void webPageUrl_data();
    void webPageUrl();
    void linkedNames();
    void autoAdd();
    void renameAndDelete();
    void addressReal();
    void xmlRoundTrip();
    void defaultLinkElement();
    void streamRoundTrip();
    void streamCountMismatch();
    void streamHugeCountRefused();
};

// The kinds are compared as bare numbers, so renumbering them breaks these rows. 2 is the general
// case: a plain word gets it, and so does a file path whether or not the file exists.
void TestHyperlink::hyperlinkType_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::newRow("web suffix") << "www.example.com" << 3;
    QTest::newRow("suffix compared with case") << "WWW.EXAMPLE.COM" << 2;
    QTest::newRow("file") << "/tmp/nowhere/plan.tlpx" << 2;
    QTest::newRow("plain word") << "word" << 2;
    // Needs a folder that really exists on the machine, because a path naming no folder gets
    // another kind, as the last row shows.
    QTest::newRow("existing folder") << QDir::tempPath() << 4;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("slash end, no folder") << "/no/such/folder/" << 1;
}

void TestHyperlink::hyperlinkType()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QCOMPARE(TLHyperlink::hyperlinkType(address), kind);
}

void TestHyperlink::webPageUrl_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("bare host gets a scheme") << 3 << "example.com/a"
                                             << "http://example.com/a";
    QTest::newRow("https kept") << 3 << "https://example.com"
                                << "https://example.com";
    QTest::newRow("ftp kept") << 3 << "ftp://example.com/f"
                              << "ftp://example.com/f";
    // The scheme decides; a scheme-like text further on is no scheme.
    QTest::newRow("https inside path") << 3 << "example.com/https:x"
                                       << "http://example.com/https:x";
    QTest::newRow("host with port") << 3 << "example.com:8080"
                                    << "http://example.com:8080";
    // Only a web link has a page URL; another kind gives an empty string even when its address is
    // a complete https one.
    QTest::newRow("other kind") << 2 << "https://example.com"
                                << "";
}

void TestHyperlink::webPageUrl()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QString, url);
    TLHyperlink link;
    link.Type = type;
    link.Address = address;
    QCOMPARE(link.getWebPageUrl(), url);
}

void TestHyperlink::linkedNames()
{
    TLHyperlink link;
    link.SubAddress = QStringLiteral("Design?more");
    // The task name is the whole sub-address, while the page name stops at the question mark.
    QCOMPARE(link.linkedTaskName(), QStringLiteral("Design?more"));
    QCOMPARE(link.linkedPageName(), QStringLiteral("Design"));
    // For a file link the address counts too: with the extension in capitals there is no task
    // name, though SubAddress is still set.
    link.Type = TLHyperlink::File;
    link.Address = QStringLiteral("/p/plan.TLPX");
    QVERIFY(link.linkedTaskName().isEmpty());
    link.Address = QStringLiteral("/p/plan.tlpx");
    QCOMPARE(link.linkedPageName(), QStringLiteral("Design"));
    link.Type = TLHyperlink::Internet;
    QVERIFY(link.linkedTaskName().isEmpty());
}

void TestHyperlink::autoAdd()
{
    TLHyperlinkSheet sheet;
    TLHyperlink *first = sheet.autoAddHyperlink();
    QCOMPARE(first->ID, 1);
    QCOMPARE(first->Name, QStringLiteral("H1"));
    // Numbering continues from the IDs in the sheet, not from the number of links: after 5 comes
    // 6, although only one link exists.
    first->ID = 5;
    TLHyperlink *next = sheet.autoAddHyperlink();
    QCOMPARE(next->ID, 6);
    QCOMPARE(next->Name, QStringLiteral("H6"));

    // The last link decides, not the highest ID. With IDs 5 and then 1 the next link is H2;
    // counting from the maximum would give H6.
    TLHyperlinkSheet other;
    other.autoAddHyperlink()->ID = 5;
    other.autoAddHyperlink()->ID = 1;
    QCOMPARE(other.autoAddHyperlink()->Name, QStringLiteral("H2"));
}

void TestHyperlink::renameAndDelete()
{
    TLHyperlinkSheet sheet;
    sheet.autoAddHyperlink();
    sheet.autoAddHyperlink();
    // The first argument is a position, not an ID. A position past the end returns true even for a
    // name in use, so true does not prove that a link was renamed.
    QVERIFY(sheet.reNameHyperlink(7, QStringLiteral("H1")));
    // Position 1 is the link with ID 2. It may not take H1, which the link at position 0 still
    // holds.
    QVERIFY(!sheet.reNameHyperlink(1, QStringLiteral("H1")));
    QVERIFY(sheet.reNameHyperlink(1, QStringLiteral("Drawing")));
    QVERIFY(sheet.getByName(QStringLiteral("drawing"), false));
    QVERIFY(!sheet.getByName(QStringLiteral("drawing"), true));
    QVERIFY(!sheet.deleteHyperlink(2));
    // Deletion goes by position as well: removing position 0 drops ID 1, and the renamed link with
    // ID 2 remains.
    QVERIFY(sheet.deleteHyperlink(0));
    QCOMPARE(sheet.count(), 1);
    QVERIFY(sheet.getByID(2));
    QVERIFY(!sheet.getByID(1));

    // The copy must own its links, since clearing the source would otherwise empty it or leave
    // dangling pointers.
    TLHyperlinkSheet copy;
    copy.assign(sheet);
    sheet.clear();
    QCOMPARE(copy.at(0)->Name, QStringLiteral("Drawing"));
}

void TestHyperlink::addressReal()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("docs")));
    // The file has to exist on disk, because a relative address that leads to no file falls back
    // to Address.
    QFile file(dir.path() + QStringLiteral("/docs/drawing.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    TLDocument doc;
    TLHyperlink link;
    link.Address = QStringLiteral("/elsewhere/drawing.txt");
    link.RelatAddress = QStringLiteral("../docs/drawing.txt");
    QCOMPARE(link.addressReal(&doc, true), link.Address); // never saved: no folder to resolve against
    doc.m_filePath = dir.path() + QStringLiteral("/plan.tlpx");
    // The leading "../" is dropped rather than followed, so the result stays inside the document's
    // folder instead of its parent.
    QCOMPARE(link.addressReal(&doc, true), dir.path() + QStringLiteral("/docs/drawing.txt"));
    QCOMPARE(link.addressReal(&doc, false), link.RelatAddress);
    // Climbing steps that only appear once an inner one is removed are removed too.
    link.RelatAddress = QStringLiteral("....//docs/drawing.txt");
    // Removing the inner "../" from "....//" leaves "../" again, so a single pass would not be
    // enough.
    QCOMPARE(link.addressReal(&doc, true), dir.path() + QStringLiteral("/docs/drawing.txt"));
    link.RelatAddress = QStringLiteral("..\\docs/drawing.txt");
    QCOMPARE(link.addressReal(&doc, true), dir.path() + QStringLiteral("/docs/drawing.txt"));
    link.RelatAddress = QStringLiteral("missing.txt");
    QCOMPARE(link.addressReal(&doc, true), link.Address);
    QCOMPARE(link.addressReal(nullptr, true), link.Address);
}

void TestHyperlink::xmlRoundTrip()
{
    TLHyperlinkSheet sheet;
    TLHyperlink *link = sheet.autoAddHyperlink();
    link->Type = TLHyperlink::File;
    link->Description = QStringLiteral("desc");
    link->Address = QStringLiteral("/a/b.tlpx");
    link->SubAddress = QStringLiteral("Task 3");
    link->RelatAddress = QStringLiteral("b.tlpx");
    link->ExtraInfo = QStringLiteral("extra");
    link->Default = true;

    QDomDocument doc;
    QDomElement task = doc.createElement(QStringLiteral("Task"));
    doc.appendChild(task);
    // An empty sheet adds no element at all, so a task without links stays free of an empty list.
    TLHyperlinkSheet().saveTo(task, 0);
    QVERIFY(task.firstChildElement().isNull());
    sheet.saveTo(task, 0);
    const QDomElement list = task.firstChildElement(QStringLiteral("Hyperlinks"));
    QCOMPARE(list.firstChildElement().firstChildElement(QStringLiteral("Default")).attribute("V"), QStringLiteral("1"));

    TLHyperlinkSheet read;
    read.parse(list, 0);
    QCOMPARE(read.count(), 1);
    const TLHyperlink *r = read.at(0);
    QCOMPARE(r->ID, 1);
    QCOMPARE(r->Type, 2);
    QCOMPARE(r->Name, QStringLiteral("H1"));
    QCOMPARE(r->Description, link->Description);
    QCOMPARE(r->Address, link->Address);
    QCOMPARE(r->SubAddress, link->SubAddress);
    QCOMPARE(r->RelatAddress, link->RelatAddress);
    QCOMPARE(r->ExtraInfo, link->ExtraInfo);
    QVERIFY(r->Default);
}

void TestHyperlink::defaultLinkElement()
{
    TLHyperlinkSheet sheet;
    // Unlike autoAddHyperlink, appending keeps the link as it is, with ID 0 and no name. Only ID
    // and Type are written for it; fields left out must read back as their defaults.
    sheet.appendHyperlink(new TLHyperlink);
    QDomDocument doc;
    QDomElement task = doc.createElement(QStringLiteral("Task"));
    doc.appendChild(task);
    sheet.saveTo(task, 0);
    const QDomElement link = task.firstChildElement().firstChildElement();
    QCOMPARE(link.tagName(), QStringLiteral("Hyperlink"));
    QCOMPARE(link.attribute("ID"), QStringLiteral("0"));
    QCOMPARE(link.attribute("Type"), QStringLiteral("1"));
    QVERIFY(!link.hasAttribute("Name"));
    QVERIFY(link.firstChildElement().isNull());
    TLHyperlinkSheet read;
    read.parse(task.firstChildElement(), 0);
    QCOMPARE(read.at(0)->Type, 1);
    QVERIFY(!read.at(0)->Default);
}

void TestHyperlink::streamRoundTrip()
{
    TLHyperlinkSheet sheet;
    TLHyperlink *link = sheet.autoAddHyperlink();
    link->Address = QStringLiteral("x.com");
    link->RelatAddress = QStringLiteral("rel");
    link->Default = true;
    sheet.autoAddHyperlink()->Description = QStringLiteral("second");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        sheet.write(out);
    }
    TLHyperlinkSheet read;
    QDataStream in(bytes);
    read.read(in);
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(0)->Address, QStringLiteral("x.com"));
    QVERIFY(read.at(0)->Default);
    // The binary stream does not carry the relative address, though the XML does, so "rel" is lost
    // here.
    QVERIFY(read.at(0)->RelatAddress.isEmpty());
    QCOMPARE(read.at(1)->Description, QStringLiteral("second"));
}

// A sheet that already holds links is not resized to fit the stream: with three links stored and
// two present, the two stay as they were. An empty sheet does take its count from the stream, as
// in streamRoundTrip.
void TestHyperlink::streamCountMismatch()
{
    TLHyperlinkSheet three;
    for (int i = 0; i < 3; ++i)
        three.autoAddHyperlink();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        three.write(out);
    }
    TLHyperlinkSheet two;
    two.autoAddHyperlink()->Name = QStringLiteral("mine");
    two.autoAddHyperlink();
    QDataStream in(bytes);
    two.read(in);
    QCOMPARE(two.count(), 2);
    QCOMPARE(two.at(0)->Name, QStringLiteral("mine"));
}

void TestHyperlink::streamHugeCountRefused()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Announces 2147483647 links with only eight bytes behind the count. Reading must give up
        // before making room for them and leave the sheet empty.
        out << qint32(0x7fffffff) << qint32(1) << qint32(1);
    }
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    TLHyperlinkSheet sheet;
    sheet.read(in);
    QCOMPARE(sheet.count(), 0);
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the meta-object code would be missing at link time.
QTEST_MAIN(TestHyperlink)
#include "tst_hyperlink.moc"
