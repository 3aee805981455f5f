#pragma once
// The floating "Spelling Check" pane: walks the names of the current document's tasks in row
// order, stops at each word the Hunspell dictionary of the chosen language does not know,
// lists the dictionary's suggestions and lets the user replace, skip, ignore or learn the
// word. Learned words go into a per-language user word list in the configuration folder.
#include "widgets/dialog.h"

#include <QStringList>
#include <QVector>

#include <memory>
#include <string>

class FormatHost;
class Hunspell;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextCodec;
class TLDocument;

class SpellCheckWidget : public Dialog
{
    Q_OBJECT
public:
    // The dictionary files of the language box's entries, by index, without extension.
    static const char *const s_dicNames[6];

    explicit SpellCheckWidget(QWidget *parent);
    ~SpellCheckWidget() override;

    // A word as the dictionary sees it: line breaks removed, blanks trimmed at both ends and
    // control characters dropped.
    static QString cleanWord(const QString &word);
    // The dictionary of a language box index (any other index: the first), the user word
    // file of a dictionary path without extension.
    static QString dictionaryPath(int index);
    static QString userDictionaryPath(const QString &dicPath);

    bool hasDictionary() const { return m_hunspell != nullptr; }
    QString currentWord() const { return m_word; }
    QLabel *infoLabel() const { return m_infoLabel; }
    QListWidget *suggestionList() const { return m_suggestionList; }
    QComboBox *languageBox() const { return m_languageBox; }
    QPushButton *startButton() const { return m_startButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *ignoreButton() const { return m_ignoreButton; }
    QPushButton *ignoreOnceButton() const { return m_ignoreOnceButton; }
    QPushButton *addButton() const { return m_addButton; }

    // The word rule of the walk, and the dictionary's suggestions for a word.
    bool checkWord(QString word);
    QStringList getWordPropositions(QString word);

public slots:
    void startSpell();
    void stopSpell();
    void spellAccept();
    void ignoreOnce();
    void ignore();
    void addToDictionary();
    void changeDictionary(int index);
    // Merges the learned words into the user word list on disk; false with the reason
    // when it could not be read or written (the list on disk is then left as it was).
    bool saveUserDictionary(QString *error = nullptr);
    void reportUnsavedWords(const QString &reason);
    void spellingFinished();
    void updateSpellListStyle(const QString &style);

private:
    void clearSpell();
    void updateUI(bool idle);
    bool getNextPlainTextList();
    bool getNextPlainText();
    // After an answer: the next flagged word, or "Finished!" and the idle state.
    void goOn();
    std::string encode(const QString &text) const;
    QString decode(const std::string &text) const;
    TLDocument *document() const;

    FormatHost *m_mainWindow = nullptr;
    QLabel *m_infoLabel = nullptr;
    QListWidget *m_suggestionList = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_ignoreButton = nullptr;
    QPushButton *m_ignoreOnceButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QComboBox *m_languageBox = nullptr;
    int m_taskIndex = 0;
    int m_wordIndex = 0;
    unsigned int m_taskID = 0;
    QString m_word;
    QStringList m_words;
    // Where each word of m_words began in the name when it was split, and how far earlier
    // replacements in the same name moved the words after them.
    QVector<int> m_wordStarts;
    int m_wordStart = -1;
    int m_shift = 0;
    QVector<quint32> m_taskIDs;
    QString m_dicPath;
    QStringList m_userWords;
    std::unique_ptr<Hunspell> m_hunspell;
    QTextCodec *m_codec = nullptr;
};
