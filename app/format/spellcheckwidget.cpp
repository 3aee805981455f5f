/*
 * Checks the task names of the current document word by word and waits for the user at each word
 * Hunspell rejects. startSpell collects the task IDs, getNextPlainTextList splits one name at a
 * time and getNextPlainText tests its words, returning to the event loop at a rejected one. The
 * position lives in members meanwhile, and the answer slots resume from it through goOn.
 * changeDictionary supplies the checker and its text codec, without which no walk starts. Learned
 * words gather in m_userWords and are merged into the user file when the dictionary changes or the
 * pane is destroyed.
 */
#include "format/spellcheckwidget.h"

#include "format/formathost.h"
#include "format/userwordlist.h"
#include "widgets/msgbox.h"
#include "widgets/nofocusdelegate.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCodec>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <hunspell.hxx>

// The order is that of the language box: the constructor's switch and dictionaryPath use the same
// indexes, and the range limits in this file follow from the six entries.
const char *const SpellCheckWidget::s_dicNames[6] = { "en_US", "en_GB", "fr_FR", "de_DE", "es_ANY", "it_IT" };

namespace {

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // A click on a button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(23);
    return button;
}

QHBoxLayout *row(QWidget *a, QWidget *b, QWidget *c = nullptr)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(6);
    layout->addWidget(a);
    layout->addWidget(b);
    if (c)
        layout->addWidget(c);
    return layout;
}

} // namespace

SpellCheckWidget::SpellCheckWidget(QWidget *parent)
    : Dialog(parent)
    , m_mainWindow(FormatHost::of(parent))
{
    setFocusPolicy(Qt::NoFocus);
    setWindowFlags(Qt::FramelessWindowHint);
    setCanScale(false);
    setWindowTitle(tr("Spelling Check"));

    m_infoLabel = new QLabel(this);
    QFont bold = font();
    bold.setWeight(75);
    m_infoLabel->setFont(bold);
    m_infoLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_suggestionList = new QListWidget(this);
    m_suggestionList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_suggestionList->setFocusPolicy(Qt::NoFocus);
    m_suggestionList->setMovement(QListView::Static);
    m_suggestionList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_suggestionList->setResizeMode(QListView::Adjust);
    m_suggestionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_suggestionList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_suggestionList->setItemDelegate(new NoFocusDelegate(m_suggestionList));
    m_suggestionList->setFont(TLVersion::s_font);

    m_acceptButton = makeButton(tr("Accept"), this);
    m_ignoreOnceButton = makeButton(tr("Ignore once"), this);
    m_ignoreButton = makeButton(tr("Ignore"), this);
    m_addButton = makeButton(tr("Add to dictionary"), this);
    m_startButton = makeButton(tr("Start"), this);
    m_stopButton = makeButton(tr("Stop"), this);
    m_languageBox = new QComboBox(this);
    m_languageBox->setFocusPolicy(Qt::NoFocus);
    m_languageBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_languageBox->setFixedHeight(23);
    for (const char *name : s_dicNames)
        m_languageBox->addItem(tr(name));

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(6);
    layout->addWidget(m_infoLabel);
    layout->addWidget(m_suggestionList);
    layout->addSpacing(3);
    layout->addLayout(row(m_acceptButton, m_ignoreOnceButton, m_ignoreButton));
    layout->addLayout(row(m_addButton, m_languageBox));
    layout->addLayout(row(m_startButton, m_stopButton));
    setLayout(layout);

    connect(m_startButton, SIGNAL(clicked()), this, SLOT(startSpell()));
    connect(m_stopButton, SIGNAL(clicked()), this, SLOT(stopSpell()));
    connect(m_acceptButton, SIGNAL(clicked()), this, SLOT(spellAccept()));
    connect(m_ignoreOnceButton, SIGNAL(clicked()), this, SLOT(ignoreOnce()));
    connect(m_ignoreButton, SIGNAL(clicked()), this, SLOT(ignore()));
    connect(m_addButton, SIGNAL(clicked()), this, SLOT(addToDictionary()));

    // The language of the interface picks the first dictionary; English (UK) and Italian
    // only by choice.
    switch (TLVersion::s_langID) {
    case 2:
        m_languageBox->setCurrentIndex(2);
        break;
    case 3:
        m_languageBox->setCurrentIndex(3);
        break;
    case 6:
        m_languageBox->setCurrentIndex(4);
        break;
    default:
        m_languageBox->setCurrentIndex(0);
        break;
    }
    // Connected after the first choice, so that choice does not load a dictionary by itself. The
    // explicit call below loads it once, also for index 0, where setCurrentIndex changes nothing
    // and emits no signal.
    connect(m_languageBox, SIGNAL(currentIndexChanged(int)), this, SLOT(changeDictionary(int)));
    changeDictionary(m_languageBox->currentIndex());
    // Runs after the load and keeps its message about a missing dictionary, because clearSpell
    // empties the label only when a checker exists.
    clearSpell();
}

// Has to be defined where Hunspell is a complete type, since the header only declares the class
// and m_hunspell deletes it. This is also the last chance to store words learned since the last
// change of dictionary.
SpellCheckWidget::~SpellCheckWidget()
{
    QString reason;
    if (!saveUserDictionary(&reason))
        reportUnsavedWords(reason);
}

// Line breaks and control characters vanish without leaving a blank, so a tab between "a" and "b"
// gives "ab". A word made of nothing else comes back empty.
QString SpellCheckWidget::cleanWord(const QString &word)
{
    QString text = word;
    text.remove(QLatin1String("\r\n"));
    text.remove(QLatin1Char('\n'));
    text = text.trimmed();
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : qAsConst(text)) {
        if (c.category() != QChar::Other_Control)
            clean.append(c);
    }
    return clean;
}

QString SpellCheckWidget::dictionaryPath(int index)
{
    const char *name = (index >= 0 && index < 6) ? s_dicNames[index] : s_dicNames[0];
    return QDir::cleanPath(
        TLFilePathManager::appConfigDir() + QLatin1String("/dic/") + QLatin1String(name) + QLatin1String(".dic"));
}

// The extension is added before the file name is taken, so a path ending in "dic/en_US" gives
// "User_en_US.dic". The result is empty when there is no configuration folder, and callers then
// neither load nor save.
QString SpellCheckWidget::userDictionaryPath(const QString &dicPath)
{
    const QString folder = TLFilePathManager::configDir(QStringLiteral("dic"));
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1String("/User_") + QFileInfo(dicPath + QLatin1String(".dic")).fileName();
}

TLDocument *SpellCheckWidget::document() const { return m_mainWindow ? m_mainWindow->currentDocument() : nullptr; }

// Hunspell takes and returns bytes in the encoding of its dictionary, so text passes through here
// on the way in and through decode on the way out. UTF-8 serves while no codec is set.
std::string SpellCheckWidget::encode(const QString &text) const
{
    return m_codec ? m_codec->fromUnicode(text).toStdString() : text.toUtf8().toStdString();
}

QString SpellCheckWidget::decode(const std::string &text) const
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return m_codec ? m_codec->toUnicode(bytes) : QString::fromUtf8(bytes);
}

void SpellCheckWidget::changeDictionary(int index)
{
    // The save comes first because it needs the old checker, path and codec, all replaced below.
    // On the first call there is no checker yet and it returns at once. A failed save is reported
    // and the change goes on.
    QString reason;
    if (index >= 0 && !saveUserDictionary(&reason))
        reportUnsavedWords(reason);
    const QString path = dictionaryPath(index);
    // Cuts the four characters of ".dic", leaving the common stem of the .aff and .dic files.
    m_dicPath = path.left(path.size() - 4);
    // Dropped before the files are tested, so a missing dictionary leaves no checker of the former
    // language behind. The codec belongs to Qt and is not deleted.
    m_hunspell.reset();
    m_codec = nullptr;
    const QString aff = m_dicPath + QLatin1String(".aff");
    const QString dic = m_dicPath + QLatin1String(".dic");
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) {
        // A checker made from missing files would let every word pass unseen.
        m_userWords.clear();
        m_infoLabel->setText(tr("The dictionary %1 is missing.").arg(m_languageBox->itemText(qBound(0, index, 5))));
        m_startButton->setEnabled(false);
        return;
    }
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    // Dictionaries write "ISO8859-15" where the toolkit knows "ISO-8859-15"; an encoding the
    // toolkit does not know at all falls back to Hunspell's own default, Latin-1.
    QByteArray encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    m_codec = QTextCodec::codecForName(encoding);
    if (!m_codec && encoding.toUpper().startsWith("ISO8859"))
        m_codec = QTextCodec::codecForName("ISO-" + encoding.mid(3));
    if (!m_codec)
        m_codec = QTextCodec::codecForName("ISO-8859-1");
    const QString user = userDictionaryPath(m_dicPath);
    // Hunspell reads whatever it is given to the end: a pipe or a device under the name
    // would hang or never end.
    const QFileInfo userInfo(user);
    if (!user.isEmpty() && userInfo.isFile() && userInfo.isReadable() && userInfo.size() <= UserWordList::s_maxBytes)
        m_hunspell->add_dic(QFile::encodeName(user).constData());
    // Words from the user file are known to the checker directly; this list starts empty and
    // gathers those learned from now on.
    m_userWords.clear();
    m_infoLabel->clear();
    m_startButton->setEnabled(true);
}

// Without a checker or a configuration folder there is nothing to save to, and that counts as
// success.
bool SpellCheckWidget::saveUserDictionary(QString *error)
{
    if (!m_hunspell)
        return true;
    const QString path = userDictionaryPath(m_dicPath);
    if (path.isEmpty())
        return true;
    // Words another pane added since this one loaded the list are kept.
    QStringList words;
    // A list that cannot be read ends the save here, before the write could replace it.
    if (!UserWordList::read(path, m_codec, words, error))
        return false;
    // Adds just what the file lacks: a file with a and b and learned words b and c give a, b, c.
    // The comparison minds case, so "Plan" and "plan" are two words.
    for (const QString &word : qAsConst(m_userWords)) {
        if (!words.contains(word))
            words.append(word);
    }
    if (!UserWordList::write(path, words, m_codec, error))
        return false;
    // Reached only after a successful write; a failed one keeps the learned words in memory as
    // they were.
    m_userWords = words;
    return true;
}

void SpellCheckWidget::reportUnsavedWords(const QString &reason)
{
    QString text = tr("The words added to the dictionary could not be saved.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    qWarning("%s", qPrintable(text));
    // The message box appears only over a visible pane; otherwise the log line is the whole
    // report.
    if (isVisible())
        MsgBox::warning(this, tr("Spelling Check"), text, QMessageBox::Ok);
}

void SpellCheckWidget::clearSpell()
{
    m_taskIDs.clear();
    m_words.clear();
    m_wordStarts.clear();
    m_taskIndex = 0;
    m_wordIndex = 0;
    m_wordStart = -1;
    m_shift = 0;
    m_suggestionList->clear();
    if (m_hunspell)
        m_infoLabel->clear();
    m_word.clear();
}

// idle is false while a walk waits for answers. The language box is locked then, so the dictionary
// that rejected a word is still the one that learns or ignores it. The suggestions are cleared in
// both states.
void SpellCheckWidget::updateUI(bool idle)
{
    m_startButton->setEnabled(idle && m_hunspell);
    m_languageBox->setEnabled(idle);
    m_stopButton->setEnabled(!idle);
    m_acceptButton->setEnabled(!idle);
    m_ignoreButton->setEnabled(!idle);
    m_ignoreOnceButton->setEnabled(!idle);
    m_addButton->setEnabled(!idle);
    m_suggestionList->setEnabled(!idle);
    m_suggestionList->clear();
}

void SpellCheckWidget::startSpell()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_rowColumn || !m_hunspell)
        return;
    // Has to precede the walk, because it clears the suggestion list that getNextPlainText fills
    // for the first rejected word.
    updateUI(false);
    m_taskIDs.clear();
    m_words.clear();
    m_wordStarts.clear();
    m_taskIndex = 0;
    m_wordIndex = 0;
    m_taskID = 0;
    const int rows = doc->m_rowColumn->rowCount();
    for (int r = 0; r < rows; ++r) {
        // IDs are kept rather than pointers, since the user may edit the document between two
        // answers. Rows without a task are skipped.
        if (const TLTaskInfo *task = doc->getTaskInfoByRow(r))
            m_taskIDs.append(task->ID);
    }
    if (getNextPlainText())
        return;
    m_infoLabel->setText(tr("Finished, nothing suspicious found."));
    updateUI(true);
    // The delay lets the pane show its idle state before the message box opens with the label's
    // text.
    QTimer::singleShot(300, this, SLOT(spellingFinished()));
}

void SpellCheckWidget::spellingFinished() { MsgBox::information(this, tr("Spelling Check"), m_infoLabel->text()); }

// Loads the words of the next task and returns true even if the task is gone or its name holds no
// word; the caller's loop then asks again. False means no document or no task left. The shift
// restarts at 0 because offsets count within one name.
bool SpellCheckWidget::getNextPlainTextList()
{
    TLDocument *doc = document();
    if (!doc)
        return false;
    m_words.clear();
    m_wordStarts.clear();
    m_wordIndex = 0;
    m_shift = 0;
    if (m_taskIndex >= m_taskIDs.size())
        return false;
    m_taskID = m_taskIDs.at(m_taskIndex);
    if (const TLTaskInfo *task = doc->getTaskInfoByID(m_taskID)) {
        const QString &name = task->Name;
        int start = 0;
        // Only the space character separates words, and runs of spaces give no empty ones: "Plan
        // beta" with two spaces gives "Plan" at 0 and "beta" at 6. At the last word end is the
        // name's size, so start passes it and the loop stops.
        while (start <= name.size()) {
            int end = name.indexOf(QLatin1Char(' '), start);
            if (end < 0)
                end = name.size();
            if (end > start) {
                m_words.append(name.mid(start, end - start));
                m_wordStarts.append(start);
            }
            start = end + 1;
        }
    }
    ++m_taskIndex;
    return true;
}

// True means a rejected word is on display and awaits an answer; false means the walk is over.
bool SpellCheckWidget::getNextPlainText()
{
    for (;;) {
        while (m_wordIndex < m_words.size()) {
            m_word = m_words.at(m_wordIndex);
            m_wordStart = m_wordStarts.value(m_wordIndex, -1);
            if (!checkWord(m_word)) {
                m_infoLabel->setText(tr("Not in dictionary: ") + m_word);
                m_suggestionList->clear();
                for (const QString &suggestion : getWordPropositions(m_word)) {
                    auto *item = new QListWidgetItem(suggestion, m_suggestionList);
                    item->setSizeHint(QSize(item->sizeHint().width(), 23));
                }
                if (m_suggestionList->count() > 0)
                    m_suggestionList->setCurrentRow(0);
                // Stepping past the word before returning lets every answer simply resume, while
                // m_word and m_wordStart still describe the rejected word.
                ++m_wordIndex;
                return true;
            }
            ++m_wordIndex;
        }
        if (!getNextPlainTextList())
            return false;
    }
}

bool SpellCheckWidget::checkWord(QString word)
{
    word = cleanWord(word);
    static const QString vowels = QStringLiteral("aeiou");
    // Single characters pass unchecked unless they are one of these lower-case vowels, so "B" and
    // "7" pass while "e" goes to the dictionary. An empty word passes too.
    if (word.size() > 1 || (word.size() == 1 && vowels.contains(word.at(0)))) {
        if (!m_hunspell)
            return true;
        return m_hunspell->spell(encode(word));
    }
    return true;
}

QStringList SpellCheckWidget::getWordPropositions(QString word)
{
    QStringList list;
    if (!m_hunspell)
        return list;
    const std::string encoded = encode(word);
    // A word the dictionary accepts gets no suggestions.
    if (m_hunspell->spell(encoded))
        return list;
    for (const std::string &suggestion : m_hunspell->suggest(encoded))
        list.append(decode(suggestion));
    return list;
}

// Also ends the walk when the document has gone, once the words already split from the present
// name are used up.
void SpellCheckWidget::goOn()
{
    if (getNextPlainText())
        return;
    m_infoLabel->setText(tr("Finished!"));
    updateUI(true);
}

// Without a selected suggestion, or when the task no longer exists, nothing is replaced and the
// walk moves on.
void SpellCheckWidget::spellAccept()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_rowColumn)
        return;
    QListWidgetItem *current = m_suggestionList->currentItem();
    TLTaskInfo *task = doc->getTaskInfoByID(m_taskID);
    if (current && task) {
        // The word is looked for where the walk found it (moved by earlier replacements in
        // this name); a name edited since then is searched for the word instead, and left
        // alone when the word is gone.
        const QString replacement = current->text();
        int at = m_wordStart >= 0 ? m_wordStart + m_shift : -1;
        // m_word is the word as split from the name, not cleaned, so its length matches the text
        // to replace. A position beyond a shortened name yields an empty piece and leads to the
        // search as well.
        if (at < 0 || task->Name.midRef(at, m_word.size()) != m_word)
            at = task->Name.indexOf(m_word);
        if (at >= 0 && !m_word.isEmpty()) {
            // The replacement is made in a copy, so the task still holds its old name when rename
            // is called.
            TLTaskEdits::rename(
                doc, task, QString(task->Name).replace(at, m_word.size(), replacement), UndoName::SpellingCheck);
            // In "Tst plan xx", replacing "Tst" with "Test" sets the shift to 1, and "xx", split
            // at 9, is then found at 10. A word found by searching does not count, as its place
            // says nothing about the offsets of later words.
            if (at == m_wordStart + m_shift)
                m_shift += replacement.size() - m_word.size();
            if (m_mainWindow)
                m_mainWindow->showTaskNameCell(doc->getRowByTaskID(task->ID));
        }
    }
    goOn();
}

// The walk already stands behind the word, so going on is enough; the same word is flagged again
// at its next occurrence.
void SpellCheckWidget::ignoreOnce() { goOn(); }

void SpellCheckWidget::ignore()
{
    // Known to the checker in memory but not entered in m_userWords, so it is forgotten when a
    // dictionary is loaded again. It is cleaned first because checkWord looks up the cleaned form.
    if (m_hunspell)
        m_hunspell->add(encode(cleanWord(m_word)));
    goOn();
}

void SpellCheckWidget::addToDictionary()
{
    const QString word = cleanWord(m_word);
    // checkWord lets empty words pass, so an empty one here means no word is waiting for an
    // answer.
    if (word.isEmpty())
        return;
    if (m_hunspell)
        m_hunspell->add(encode(word));
    // Nothing is written yet; saveUserDictionary also merges repeated entries.
    m_userWords.append(word);
    goOn();
}

// Ends the walk but keeps the checker, so ignored and learned words still count in the next one.
void SpellCheckWidget::stopSpell()
{
    clearSpell();
    updateUI(true);
}

void SpellCheckWidget::updateSpellListStyle(const QString &style) { m_suggestionList->setStyleSheet(style); }
