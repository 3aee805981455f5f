#pragma once
// For the stand-ins of the main window in the rooms' tests: follows every document the
// stand-in hands out as the window follows its documents, so that a step committed, undone
// or redone reaches the stand-in's one notification, the undo history marked changed with it.
#include "widgets/viewhost.h"

#include "document/tldocument.h"

#include <QObject>
#include <QPointer>

class DocumentFollower
{
public:
    explicit DocumentFollower(ViewHost *host)
        : m_host(host)
    {
    }
    // Connects once per document; gone with the follower.
    TLDocument *follow(TLDocument *doc) const
    {
        if (doc && doc != m_followed) {
            if (m_followed)
                QObject::disconnect(m_followed, nullptr, &m_context, nullptr);
            m_followed = doc;
            QObject::connect(doc, &TLDocument::changed, &m_context,
                [this](unsigned int changes) { m_host->edited(changes | ViewChange::History); });
        }
        return doc;
    }

private:
    ViewHost *m_host;
    mutable QObject m_context;
    mutable QPointer<TLDocument> m_followed;
};
