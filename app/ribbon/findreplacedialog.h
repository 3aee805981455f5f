#pragma once
// The floating "Find & Replace" pane over the top right corner of the views. It only collects
// the search, the replacement, the column and the two options, and emits one signal per button;
// the main window walks the grid (GridSearch) and does the replacing. Without a main window as
// parent the pane builds no controls.
#include "widgets/dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RibbonDialogHost;

class FindReplaceDialog : public Dialog
{
    Q_OBJECT
public:
    explicit FindReplaceDialog(QWidget *parent);
    ~FindReplaceDialog() override;

    // Refills the column choice from the current document's shown columns and offers the
    // replace controls only where a replacement can be written back.
    void updateColumnsBox();

    // What the walks read at each test.
    QString searchText() const;
    QString replacementText() const;
    bool caseSensitive() const;
    bool wholeWords() const;
    // The chosen item's text ("All Columns" or a column title); empty without controls.
    QString columnChoice() const;
    bool isAllColumns() const;

    QLineEdit *findEdit() const { return m_findEdit; }
    QLineEdit *replaceEdit() const { return m_replaceEdit; }
    QComboBox *columnsBox() const { return m_columnsBox; }
    QCheckBox *caseSensitiveBox() const { return m_caseSensitiveBox; }
    QCheckBox *wholeWordsBox() const { return m_wholeWordsBox; }
    QPushButton *findPreviousButton() const { return m_findPreviousBtn; }
    QPushButton *findNextButton() const { return m_findNextBtn; }
    QPushButton *replaceButton() const { return m_replaceBtn; }
    QPushButton *replaceAllButton() const { return m_replaceAllBtn; }

signals:
    void findPreviousText(const QString &search);
    void findNextText(const QString &search);
    void replaceText(const QString &search, const QString &replacement);
    void replaceAllText(const QString &search, const QString &replacement);

public slots:
    void onActivated(int index);
    void findPreviousBtnReleased();
    void findNextBtnReleased();
    void replaceBtnReleased();
    void replaceAllBtnReleased();
    void EnterFindNextStr();

private:
    RibbonDialogHost *m_mainWindow = nullptr;
    QLineEdit *m_findEdit = nullptr;
    QLabel *m_replaceLabel = nullptr;
    QLineEdit *m_replaceEdit = nullptr;
    QComboBox *m_columnsBox = nullptr;
    QCheckBox *m_caseSensitiveBox = nullptr;
    QCheckBox *m_wholeWordsBox = nullptr;
    QPushButton *m_findPreviousBtn = nullptr;
    QPushButton *m_findNextBtn = nullptr;
    QPushButton *m_replaceBtn = nullptr;
    QPushButton *m_replaceAllBtn = nullptr;
    int m_columnIndex = 0;
};
