// Where the tests find the corpus: real Microsoft Project XML files written by other
// programs, kept outside the repository. TAVLO_CORPUS_DIR names its folder; without it the
// folder beside the clone is taken (../shared/corpus). A test that only needs some Project
// XML reads a fixture of the repository instead, so that a clone alone passes.
#ifndef TESTCORPUS_H
#define TESTCORPUS_H

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtTest>

namespace TestCorpus {

inline QString folder()
{
    const QString named = qEnvironmentVariable("TAVLO_CORPUS_DIR");
    return named.isEmpty() ? QStringLiteral(TAVLO_CORPUS_DIR) : named;
}

// The Microsoft Project XML files of the corpus.
inline QString mspdiDir() { return folder() + QStringLiteral("/mspdi"); }

inline QString mspdiFile(const QString &name) { return QDir(mspdiDir()).filePath(name); }

// One text for every test that finds no corpus, naming the variable that points at one.
inline QByteArray missingMessage()
{
    return QByteArray("the corpus of Microsoft Project files is not at ") + QFile::encodeName(mspdiDir())
        + QByteArray("; set TAVLO_CORPUS_DIR to the folder that holds it");
}

// Under CI a missing corpus fails, so that a checkout without it cannot pass by testing
// nothing; elsewhere the test skips.
inline bool failsWhenMissing() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

} // namespace TestCorpus

// Ends the test function when `path` (a corpus file, or empty for "none found") is missing.
#define TAVLO_REQUIRE_CORPUS(path)                                                                                     \
    do {                                                                                                               \
        const QString corpusPath_ = (path);                                                                            \
        if (corpusPath_.isEmpty() || !QFileInfo::exists(corpusPath_)) {                                                \
            if (TestCorpus::failsWhenMissing())                                                                        \
                QFAIL(TestCorpus::missingMessage().constData());                                                       \
            QSKIP(TestCorpus::missingMessage().constData());                                                           \
        }                                                                                                              \
    } while (false)

#endif
