#include "format/spellcheckwidget.h"
#include "format/userwordlist.h"
#include "formattesthost.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"

#include "document/taskedits.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"

#include "filesizelimit.h"
#include "fuzzinputs.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

class TestSpellCheckWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void suggestionsAgreeWithHunspell();
    void wordRule_data();
    void wordRule();
    void walkOrderSkipsCollapsedAndEmptyWords();
    void acceptIsOneUndoStep();
    void acceptWithoutSuggestionLeavesName();
    void nothingFlaggedShowsBoxLater();
    void ignoreLastsAsLongAsTheChecker();
    void addedWordsPersistCleaned();
    void endWithoutWordsWritesCountZero();
    void failedWriteKeepsTheWordList();
    void wordListThatIsNoPlainFileIsLeftAlone_data();
    void wordListThatIsNoPlainFileIsLeftAlone();
    void wordListParse_data();
    void wordListParse();
    void wordListFuzzInputs_data();
    void wordListFuzzInputs();
    void germanWordsInTheDictionarysEncoding();
    void missingDictionaryDisablesStart();
    void languageFollowsInterface_data();
    void languageFollowsInterface();

private:
    void open(const QString &description);
    std::unique_ptr<SpellCheckWidget> makePane();
    QString userFile() const;

    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<FormatTestHost> m_host;
};

void TestSpellCheckWidget::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    DialogSeam::setTestMode(true);
    if (!QFileInfo::exists(SpellCheckWidget::dictionaryPath(0)))
        QSKIP("The build laid no en_US dictionary into Config/dic (hunspell-en-us missing)");
}

void TestSpellCheckWidget::init()
{
    DialogSeam::clear();
    TLVersion::s_langID = 1;
    m_host = std::make_unique<FormatTestHost>();
    QFile::remove(userFile());
}

void TestSpellCheckWidget::cleanup()
{
    m_host.reset();
    m_doc.reset();
}

void TestSpellCheckWidget::open(const QString &description)
{
    m_doc = ProjectFixture::build(description);
    m_host->doc = m_doc.get();
}

std::unique_ptr<SpellCheckWidget> TestSpellCheckWidget::makePane()
{
    return std::make_unique<SpellCheckWidget>(m_host.get());
}

QString TestSpellCheckWidget::userFile() const
{
    return SpellCheckWidget::userDictionaryPath(SpellCheckWidget::dictionaryPath(0).chopped(4));
}

void TestSpellCheckWidget::suggestionsAgreeWithHunspell()
{
    const QStringList words = { QStringLiteral("Desing"), QStringLiteral("recieve"), QStringLiteral("Shedule"),
        QStringLiteral("teh"), QStringLiteral("Milestne") };
    QProcess hunspell;
    const QString dic = SpellCheckWidget::dictionaryPath(0).chopped(4);
    hunspell.start(QStringLiteral("hunspell"), { QStringLiteral("-d"), dic, QStringLiteral("-a") });
    if (!hunspell.waitForStarted())
        QSKIP("The hunspell program is not installed");
    for (const QString &word : words)
        hunspell.write("^" + word.toUtf8() + "\n");
    hunspell.closeWriteChannel();
    QVERIFY(hunspell.waitForFinished());
    // "& word count offset: s1, s2, ..." for a word with suggestions.
    QHash<QString, QStringList> expected;
    for (const QByteArray &line : hunspell.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("& "))
            continue;
        const QString text = QString::fromUtf8(line);
        const QString word = text.section(QLatin1Char(' '), 1, 1);
        expected.insert(word, text.section(QStringLiteral(": "), 1).split(QStringLiteral(", ")));
    }
    QCOMPARE(expected.size(), words.size());

    auto pane = makePane();
    for (const QString &word : words) {
        QVERIFY2(!pane->checkWord(word), qPrintable(word));
        QCOMPARE(pane->getWordPropositions(word), expected.value(word));
    }
}

void TestSpellCheckWidget::wordRule_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("passes");
    QTest::newRow("consonant without lookup") << "x" << true;
    QTest::newRow("capital vowel without lookup") << "A" << true;
    QTest::newRow("digit") << "7" << true;
    QTest::newRow("upper-case letter") << "B" << true;
    QTest::newRow("known word") << "design" << true;
    QTest::newRow("unknown word") << "Desing" << false;
    QTest::newRow("line break joins the halves") << "Kick\noff" << true;
    QTest::newRow("blanks trimmed") << "  phase\r\n" << true;
    QTest::newRow("control characters dropped") << QStringLiteral("pha\x07se") << true;
}

void TestSpellCheckWidget::wordRule()
{
    QFETCH(QString, word);
    QFETCH(bool, passes);
    auto pane = makePane();
    QCOMPARE(pane->checkWord(word), passes);
}

void TestSpellCheckWidget::walkOrderSkipsCollapsedAndEmptyWords()
{
    open(QStringLiteral("Desing  phase\n"
                        "Hidden summary | collapsed\n"
                        "  Chiild wrk\n"
                        "Tset run\n"));
    auto pane = makePane();
    pane->startSpell();
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Not in dictionary: Desing"));
    QVERIFY(pane->suggestionList()->count() > 0);
    QCOMPARE(pane->suggestionList()->currentRow(), 0);
    QVERIFY(!pane->startButton()->isEnabled());
    QVERIFY(!pane->languageBox()->isEnabled());
    pane->ignoreOnce();
    // The sub-tasks of the collapsed summary are no rows.
    QCOMPARE(pane->currentWord(), QStringLiteral("Tset"));
    pane->ignoreOnce();
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished!"));
    QVERIFY(pane->startButton()->isEnabled());
    QVERIFY(!pane->acceptButton()->isEnabled());
    QTest::qWait(350);
    QVERIFY(DialogSeam::asked().isEmpty());
}

void TestSpellCheckWidget::acceptIsOneUndoStep()
{
    open(QStringLiteral("Desing phase\nBuild Desing\n"));
    auto pane = makePane();
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    pane->startSpell();
    auto *list = pane->suggestionList();
    const QList<QListWidgetItem *> design = list->findItems(QStringLiteral("Design"), Qt::MatchExactly);
    QCOMPARE(design.size(), 1);
    list->setCurrentItem(design.first());
    pane->acceptButton()->click();

    TLTaskInfo *first = m_doc->getTaskInfoByRow(0);
    QCOMPARE(first->Name, QStringLiteral("Design phase"));
    QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Spelling Check") });
    QCOMPARE(m_host->shownRows, QList<int> { 0 });
    QCOMPARE(m_host->edits, QList<unsigned int> { TLChange::Text | ViewChange::History });
    QCOMPARE(pane->currentWord(), QStringLiteral("Desing")); // the second task's word
    const QByteArray after = ProjectFixture::snapshot(*m_doc);

    m_doc->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
    m_doc->m_actionManager.redo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), after);

    // The second word of a name is replaced where it stands.
    pane->suggestionList()->setCurrentItem(
        pane->suggestionList()->findItems(QStringLiteral("Design"), Qt::MatchExactly).first());
    pane->spellAccept();
    QCOMPARE(m_doc->getTaskInfoByRow(1)->Name, QStringLiteral("Build Design"));
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished!"));
}

void TestSpellCheckWidget::acceptWithoutSuggestionLeavesName()
{
    open(QStringLiteral("Xqzwv plan\n"));
    auto pane = makePane();
    pane->startSpell();
    QCOMPARE(pane->currentWord(), QStringLiteral("Xqzwv"));
    pane->suggestionList()->clear();
    pane->spellAccept();
    QCOMPARE(m_doc->getTaskInfoByRow(0)->Name, QStringLiteral("Xqzwv plan"));
    QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished!"));
}

void TestSpellCheckWidget::nothingFlaggedShowsBoxLater()
{
    open(QStringLiteral("Design phase\nBuild the house\n"));
    auto pane = makePane();
    pane->startSpell();
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished, nothing suspicious found."));
    QVERIFY(pane->startButton()->isEnabled());
    QVERIFY(DialogSeam::messageTexts().isEmpty()); // not before the timer
    QTRY_COMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Finished, nothing suspicious found.") });
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Spelling Check") });
}

void TestSpellCheckWidget::ignoreLastsAsLongAsTheChecker()
{
    open(QStringLiteral("Tset one\nTset two\nTset three\n"));
    auto pane = makePane();
    pane->startSpell();
    pane->ignore();
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished!"));
    pane->startSpell();
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished, nothing suspicious found."));
    // A new checker forgets the ignored word; nothing was written for it.
    pane->languageBox()->setCurrentIndex(1);
    pane->languageBox()->setCurrentIndex(0);
    pane->startSpell();
    QCOMPARE(pane->currentWord(), QStringLiteral("Tset"));
    pane->ignoreOnce();
    QCOMPARE(pane->currentWord(), QStringLiteral("Tset")); // flagged again at the next task
}

void TestSpellCheckWidget::addedWordsPersistCleaned()
{
    open(QStringLiteral("Tavloplan rocks\nplaceholder\n"));
    m_doc->getTaskInfoByRow(1)->Name = QStringLiteral("Qzx/Wv\x07");
    {
        auto pane = makePane();
        pane->startSpell();
        QCOMPARE(pane->currentWord(), QStringLiteral("Tavloplan"));
        pane->addToDictionary();
        QCOMPARE(pane->currentWord(), QStringLiteral("Qzx/Wv\x07"));
        pane->addToDictionary();
        QCOMPARE(pane->infoLabel()->text(), QStringLiteral("Finished!"));
    } // the program ends: the list is written
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2\nTavloplan\nQzx\\/Wv\n"));
    file.close();

    auto next = makePane();
    QVERIFY(next->checkWord(QStringLiteral("Tavloplan")));
    QVERIFY(next->checkWord(QStringLiteral("Qzx/Wv")));
    next->startSpell();
    QCOMPARE(next->infoLabel()->text(), QStringLiteral("Finished, nothing suspicious found."));
    next.reset();
    // Words of the file that were not added again keep their place after the new ones.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("2\nTavloplan\nQzx\\/Wv\n"));
}

void TestSpellCheckWidget::endWithoutWordsWritesCountZero()
{
    makePane().reset();
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0\n"));
}

void TestSpellCheckWidget::failedWriteKeepsTheWordList()
{
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("Qzxword%1").arg(i);
    QVERIFY(UserWordList::write(userFile(), many, nullptr));
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    open(QStringLiteral("Qzxnew phase\n"));
    const QDir folder(QFileInfo(userFile()).path());
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        auto pane = makePane();
        pane->startSpell();
        QCOMPARE(pane->currentWord(), QStringLiteral("Qzxnew"));
        pane->addToDictionary();
        {
            // A full disk: the new list cannot be written in full.
            FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            QString reason;
            QVERIFY(!pane->saveUserDictionary(&reason));
            QVERIFY(!reason.isEmpty());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        // Nothing half-written is left beside it.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }
    // A short list lies wholly in the file's buffer until it is committed: still refused.
    {
        const QString small = QFileInfo(userFile()).path() + QLatin1String("/small.dic");
        QVERIFY(UserWordList::write(small, { QStringLiteral("old") }, nullptr));
        FileSizeLimit limit(4);
        QVERIFY(!UserWordList::write(small, { QStringLiteral("alpha"), QStringLiteral("beta") }, nullptr));
        QStringList kept;
        QVERIFY(UserWordList::read(small, nullptr, kept));
        QCOMPARE(kept, QStringList { QStringLiteral("old") });
        QFile::remove(small);
    }
    // With room again, closing the pane saves every word.
    QStringList words;
    QVERIFY(UserWordList::read(userFile(), nullptr, words));
    QCOMPARE(words.size(), 3001);
    QCOMPARE(words.last(), QStringLiteral("Qzxnew"));
}

void TestSpellCheckWidget::wordListThatIsNoPlainFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to an endless device") << "zero";
}

void TestSpellCheckWidget::wordListThatIsNoPlainFileIsLeftAlone()
{
    QFETCH(QString, kind);
    const QString path = userFile();
    QFile::remove(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    open(QStringLiteral("Qzxnew phase\n"));
    QElapsedTimer timer;
    timer.start();
    {
        auto pane = makePane();
        QVERIFY(pane->hasDictionary());
        pane->startSpell();
        pane->addToDictionary();
        QString reason;
        QVERIFY(!pane->saveUserDictionary(&reason));
        QCOMPARE(reason, QStringLiteral("not a plain file"));
    }
    QVERIFY(timer.elapsed() < 20000);
    const QFileInfo info(path);
    QVERIFY(kind == QLatin1String("fifo") ? !info.isFile() && info.exists() : info.isSymLink());
    QFile::remove(path);
}

void TestSpellCheckWidget::wordListParse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("count is not trusted") << QByteArray("7\nalpha\nbeta\n") << QStringList { "alpha", "beta" };
    QTest::newRow("escaped slash") << QByteArray("1\na\\/b\n") << QStringList { "a/b" };
    QTest::newRow("last line cut, no newline") << QByteArray("2\nalpha\nbe") << QStringList { "alpha", "be" };
    QTest::newRow("carriage returns and repeats")
        << QByteArray("3\r\nalpha\r\nalpha\n\nbeta") << QStringList { "alpha", "beta" };
    QTest::newRow("blanks around words") << QByteArray("2\n  alpha \r\r\n\tbeta\n") << QStringList { "alpha", "beta" };
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestSpellCheckWidget::wordListParse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(UserWordList::parse(bytes, nullptr), words);
    QCOMPARE(UserWordList::parse(UserWordList::serialize(words, nullptr), nullptr), words);
}

void TestSpellCheckWidget::wordListFuzzInputs_data()
{
    FuzzInputs::addRows(QStringLiteral("userwords"), FuzzInputs::Regressions | FuzzInputs::Seeds);
}

void TestSpellCheckWidget::wordListFuzzInputs()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no inputs kept yet");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // What the fuzz target asserts: the words read come back from what is written.
    const QStringList words = UserWordList::parse(bytes, nullptr);
    QCOMPARE(UserWordList::parse(UserWordList::serialize(words, nullptr), nullptr), words);
    QTextCodec *latin1 = QTextCodec::codecForName("ISO-8859-1");
    QVERIFY(latin1);
    UserWordList::serialize(UserWordList::parse(bytes, latin1), latin1);
}

void TestSpellCheckWidget::germanWordsInTheDictionarysEncoding()
{
    TLVersion::s_langID = 3;
    const QString german = SpellCheckWidget::userDictionaryPath(SpellCheckWidget::dictionaryPath(3).chopped(4));
    QVERIFY(german.endsWith(QStringLiteral("/User_de_DE.dic")));
    QFile::remove(german);
    open(QStringLiteral("Qzxä Straße\n"));
    {
        auto pane = makePane();
        QCOMPARE(pane->languageBox()->currentText(), QStringLiteral("de_DE"));
        QVERIFY(pane->checkWord(QStringLiteral("Straße")));
        pane->startSpell();
        QCOMPARE(pane->currentWord(), QStringLiteral("Qzxä"));
        pane->addToDictionary();
    }
    QFile file(german);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1\nQzx\xc3\xa4\n")); // the dictionary declares UTF-8
    auto next = makePane();
    QVERIFY(next->checkWord(QStringLiteral("Qzxä")));
}

void TestSpellCheckWidget::missingDictionaryDisablesStart()
{
    QTemporaryDir empty;
    qputenv("TAVLOPLAN_DATA_DIR", empty.path().toUtf8());
    open(QStringLiteral("Desing phase\n"));
    auto pane = makePane();
    qunsetenv("TAVLOPLAN_DATA_DIR");
    QVERIFY(!pane->hasDictionary());
    QVERIFY(!pane->startButton()->isEnabled());
    QCOMPARE(pane->infoLabel()->text(), QStringLiteral("The dictionary en_US is missing."));
    pane->startSpell();
    QVERIFY(pane->stopButton()->isEnabled()); // no walk started: the controls stay as built
    QCOMPARE(m_doc->getTaskInfoByRow(0)->Name, QStringLiteral("Desing phase"));
    // Choosing a language whose dictionary is there loads it.
    pane->languageBox()->setCurrentIndex(1);
    QVERIFY(pane->hasDictionary());
    QVERIFY(pane->startButton()->isEnabled());
}

void TestSpellCheckWidget::languageFollowsInterface_data()
{
    QTest::addColumn<int>("langID");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("English") << 1 << "en_US";
    QTest::newRow("French") << 2 << "fr_FR";
    QTest::newRow("German") << 3 << "de_DE";
    QTest::newRow("Spanish") << 6 << "es_ANY";
    QTest::newRow("Chinese falls back") << 0 << "en_US";
    QTest::newRow("Russian falls back") << 7 << "en_US";
}

void TestSpellCheckWidget::languageFollowsInterface()
{
    QFETCH(int, langID);
    QFETCH(QString, dictionary);
    TLVersion::s_langID = langID;
    auto pane = makePane();
    QCOMPARE(pane->languageBox()->currentText(), dictionary);
    QVERIFY2(pane->hasDictionary(), qPrintable(dictionary));
}

QTEST_MAIN(TestSpellCheckWidget)
#include "tst_spellcheckwidget.moc"
