/*
 * Checks how LocalizeUtil finds a text by its number in an XML list and an undo label by its
 * action number. Most tests write their own Config/LocalStrings_en.xml into a temporary folder
 * named by TAVLOPLAN_DATA_DIR; the test of the shipped lists drops that variable. The loaded map
 * is a static member, so init() and cleanup() clear it around each test, or a list loaded by one
 * would answer the next. Loading happens at a lookup, so a test writes its file before it asks.
 */
#include "format/localizeutil.h"
#include "tlversion.h"

#include <QtTest>

class TestLocalizeUtil : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingFileIsRetried();
    void entriesByPosition();
    void unreadableFileLoadsNothing();
    void emptyListGetsFallback();
    void undoName();
    void shippedLists_data();
    void shippedLists();

private:
    void writeList(const QByteArray &xml);
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLocalizeUtil::init()
{
    LocalizeUtil::s_mapLocStrs.clear();
    // Language 1 reads LocalStrings_en.xml, the name writeList() uses.
    TLVersion::s_langID = 1;
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/Config")));
    qputenv("TAVLOPLAN_DATA_DIR", QFile::encodeName(m_dir->path()));
}

void TestLocalizeUtil::cleanup()
{
    qunsetenv("TAVLOPLAN_DATA_DIR");
    m_dir.reset();
    LocalizeUtil::s_mapLocStrs.clear();
}

void TestLocalizeUtil::writeList(const QByteArray &xml)
{
    QFile file(m_dir->path() + QStringLiteral("/Config/LocalStrings_en.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(xml), qint64(xml.size()));
}

void TestLocalizeUtil::missingFileIsRetried()
{
    // A load that finds no file leaves the map empty, and an empty map makes the next lookup try
    // again.
    QCOMPARE(LocalizeUtil::localStr(3), QString());
    QVERIFY(LocalizeUtil::s_mapLocStrs.isEmpty());
    writeList("<L><S Name=\"x\"/><S Name=\"y\"/></L>");
    QCOMPARE(LocalizeUtil::localStr(1), QStringLiteral("y"));
}

void TestLocalizeUtil::entriesByPosition()
{
    // Position counts whatever the tag name. D has no Name, so number 3 gives an empty text, not
    // the fallback; numbers past the end, such as 7, give entry 0, "x".
    writeList("<Root><A Name=\"x\"/><B Name=\"y\"/><C Name=\"z\"/><D Other=\"w\"/></Root>");
    QCOMPARE(LocalizeUtil::localStr(1), QStringLiteral("y"));
    QCOMPARE(LocalizeUtil::localStr(7), QStringLiteral("x"));
    QCOMPARE(LocalizeUtil::localStr(3), QString());
    QCOMPARE(LocalizeUtil::localStr(0xFFFFFFFFu), QStringLiteral("x"));
    // Read once: a changed file is not read again in this process.
    writeList("<Root><A Name=\"changed\"/></Root>");
    QCOMPARE(LocalizeUtil::localStr(0), QStringLiteral("x"));
}

void TestLocalizeUtil::unreadableFileLoadsNothing()
{
    // A is never closed, so the file is not well-formed, and not even the entry before the error
    // is kept.
    writeList("<Root><A Name=\"x\"></Root>");
    QCOMPARE(LocalizeUtil::localStr(0), QString());
    QVERIFY(LocalizeUtil::s_mapLocStrs.isEmpty());
}

void TestLocalizeUtil::emptyListGetsFallback()
{
    // A well-formed list without entries counts as loaded: its one fallback entry keeps the map
    // from being empty, so the later file is not read.
    writeList("<Root/>");
    QCOMPARE(LocalizeUtil::localStr(2), QString());
    QCOMPARE(LocalizeUtil::s_mapLocStrs.size(), 1); // the empty fallback under 0
    writeList("<Root><A Name=\"late\"/></Root>");
    QCOMPARE(LocalizeUtil::localStr(0), QString());
}

void TestLocalizeUtil::undoName()
{
    LocalizeUtil::s_undoString.clear();
    // Asking an empty map puts in entry 0, the one that unknown and negative numbers fall back to.
    QCOMPARE(LocalizeUtil::undoName(5), QString());
    QVERIFY(LocalizeUtil::s_undoString.contains(0));
    LocalizeUtil::s_undoString.insert(0, QStringLiteral("Edit"));
    LocalizeUtil::s_undoString.insert(2, QStringLiteral("Move Task"));
    QCOMPARE(LocalizeUtil::undoName(2), QStringLiteral("Move Task"));
    QCOMPARE(LocalizeUtil::undoName(5), QStringLiteral("Edit"));
    QCOMPARE(LocalizeUtil::undoName(-1), QStringLiteral("Edit"));
    LocalizeUtil::s_undoString.clear();
}

void TestLocalizeUtil::shippedLists_data()
{
    QTest::addColumn<int>("langId");
    for (int id = 0; id < 8; ++id)
        QTest::newRow(qPrintable(TLVersion::langBrev(id))) << id;
}

void TestLocalizeUtil::shippedLists()
{
    QFETCH(int, langId);
    qunsetenv("TAVLOPLAN_DATA_DIR");
    TLVersion::s_langID = langId;
    QVERIFY2(!LocalizeUtil::localStr(1).isEmpty(), qPrintable(LocalizeUtil::localStringsPath()));
    // More than one entry tells a real list from the lone fallback of an empty one.
    QVERIFY(LocalizeUtil::s_mapLocStrs.size() > 1);
    for (const QString &text : qAsConst(LocalizeUtil::s_mapLocStrs))
        QVERIFY(!text.isEmpty());
    if (langId == 1)
        QCOMPARE(LocalizeUtil::localStr(2), QStringLiteral("Date"));
}

QTEST_GUILESS_MAIN(TestLocalizeUtil)
#include "tst_localizeutil.moc"
