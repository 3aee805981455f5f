#pragma once
// The program's translations read straight from data/lang/<language>.ts, so window
// tests can lay out every language without the built catalogues. `languages()` lists
// "en" (no translation) and each .ts file's abbreviation.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

class TsTranslator : public QTranslator
{
public:
    static QString langDir() { return QStringLiteral(TAVLO_SOURCE_DIR "/data/lang"); }

    static QStringList languages()
    {
        QStringList found { QStringLiteral("en") };
        for (const QString &file : QDir(langDir()).entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name))
            found.append(file.chopped(3));
        return found;
    }

    // Reads <language>.ts; "en" and unknown languages translate nothing.
    explicit TsTranslator(const QString &language)
    {
        QFile file(langDir() + QLatin1Char('/') + language + QStringLiteral(".ts"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                m_texts.insert(context + QLatin1Char('\x04') + source, xml.readElementText());
        }
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_texts.value(QLatin1String(context) + QLatin1Char('\x04') + QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// Installs the language for as long as it lives.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString &language)
        : m_translator(std::make_unique<TsTranslator>(language))
    {
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~ScopedLanguage() { QCoreApplication::removeTranslator(m_translator.get()); }

private:
    std::unique_ptr<TsTranslator> m_translator;
};
