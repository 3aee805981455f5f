#pragma once
// The refreshes the main window makes of a notification's changes, named as the dialogs'
// tests look for them.
#include "widgets/viewhost.h"

#include <QStringList>

inline QStringList refreshNames(unsigned int changes)
{
    QStringList names;
    if (changes & ViewChange::Formats)
        names << QStringLiteral("formats");
    if (changes & (ViewChange::Spans | ViewChange::Shown | TLChange::Document))
        names << QStringLiteral("viewport");
    if (changes & (ViewChange::History | TLChange::Document))
        names << QStringLiteral("undo buttons");
    if (changes & (ViewChange::Current | ViewChange::Selection | TLChange::Document))
        names << QStringLiteral("pages");
    if (changes & ViewChange::ResourceSheet)
        names << QStringLiteral("resource tab");
    return names;
}
