#pragma once
// The strip of open documents above the views: one tab per document in the order they
// were opened, its name with a mark while it has unsaved changes. Choosing a tab makes
// its document current; its close button asks the window to close that document.

#include <QTabBar>

class TLDocument;

class DocumentTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit DocumentTabBar(QWidget *parent = nullptr);

    void addDocument(TLDocument *doc);
    void removeDocument(TLDocument *doc);
    // Shows the document's tab without announcing a change.
    void setCurrentDoc(TLDocument *doc);
    // The name and the modified mark follow the document.
    void docModify(TLDocument *doc);
    int indexOf(const TLDocument *doc) const;
    TLDocument *document(int index) const;
    static QString titleOf(const TLDocument *doc);

signals:
    void docChanged(TLDocument *doc);
    void closeRequested(int index);
};
