/*
 * Keeps one tab per document and finds it again by the document pointer stored as the tab's data.
 * Changes made through its own methods are silent, since signals are blocked while they run. A tab
 * chosen by the user is turned back into its document and announced through docChanged.
 */
#include "shell/documenttabbar.h"

#include "tldocument.h"

DocumentTabBar::DocumentTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setTabsClosable(true);
    setMovable(false);
    setExpanding(false);
    setDocumentMode(true);
    setElideMode(Qt::ElideRight);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabBar::currentChanged, this, [this](int index) { emit docChanged(document(index)); });
    connect(this, &QTabBar::tabCloseRequested, this, &DocumentTabBar::closeRequested);
}

QString DocumentTabBar::titleOf(const TLDocument *doc)
{
    if (!doc)
        return QString();
    return doc->m_modified ? doc->m_fileName + QLatin1Char('*') : doc->m_fileName;
}

void DocumentTabBar::addDocument(TLDocument *doc)
{
    if (!doc || indexOf(doc) >= 0)
        return;
    // Without the block, both adding the first tab and making the new one current would emit
    // docChanged.
    const QSignalBlocker block(this);
    const int index = addTab(titleOf(doc));
    setTabData(index, QVariant::fromValue(static_cast<void *>(doc)));
    setTabToolTip(index, doc->m_filePath);
    setCurrentIndex(index);
}

void DocumentTabBar::removeDocument(TLDocument *doc)
{
    const int index = indexOf(doc);
    if (index < 0)
        return;
    // The window decides which document is current afterwards.
    const QSignalBlocker block(this);
    removeTab(index);
}

void DocumentTabBar::setCurrentDoc(TLDocument *doc)
{
    const int index = indexOf(doc);
    if (index < 0)
        return;
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void DocumentTabBar::docModify(TLDocument *doc)
{
    const int index = indexOf(doc);
    if (index < 0)
        return;
    setTabText(index, titleOf(doc));
    setTabToolTip(index, doc->m_filePath);
}

int DocumentTabBar::indexOf(const TLDocument *doc) const
{
    // A null document gives -1, because addDocument never stores one; callers rely on that before
    // they dereference it.
    for (int i = 0; i < count(); ++i) {
        if (tabData(i).value<void *>() == doc)
            return i;
    }
    return -1;
}

TLDocument *DocumentTabBar::document(int index) const
{
    // currentChanged passes -1 when no tab is left, which becomes a null document here.
    if (index < 0 || index >= count())
        return nullptr;
    return static_cast<TLDocument *>(tabData(index).value<void *>());
}
