// Writes a generated project to disk, for window-level benchmarks and the end-to-end test:
//   tlprojectgen <task count> <file.tlpx | file.xml> [seed] [--chain] [--seven-hour-day] [--saturdays]
// The same count and seed always give the same project. --seven-hour-day gives it a day of
// 08:00-10:00, 10:20-12:30 and 13:10-16:00; --saturdays works every Saturday of it in a morning
// of its own (08:00-12:00), its tasks counting Saturdays as working days.
#include "testsupport/tlprojectgenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool chain = args.removeAll(QStringLiteral("--chain")) > 0;
    const bool sevenHours = args.removeAll(QStringLiteral("--seven-hour-day")) > 0;
    const bool saturdays = args.removeAll(QStringLiteral("--saturdays")) > 0;
    QTextStream err(stderr);
    bool countOk = false;
    const int count = args.value(0).toInt(&countOk);
    const QString path = args.value(1);
    if (args.size() < 2 || !countOk || count < 0
        || !(path.endsWith(QLatin1String(".tlpx")) || path.endsWith(QLatin1String(".xml")))) {
        err << "usage: tlprojectgen <task count> <file.tlpx|file.xml> [seed] [--chain] [--seven-hour-day] "
               "[--saturdays]\n";
        return 2;
    }
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt() : 42;

    TLProjectGenerator::Options options;
    if (chain) {
        // Eighth-day tasks without resources, each starting where the one before ends: a chain
        // of 100,000 fits into task time, and a longer first task pushes every other.
        options.chain = true;
        options.resourceCount = 0;
        options.leafDurationSecs = 86400 / 8;
    }
    if (sevenHours)
        options.dayHours = { { 8 * 3600, 10 * 3600 }, { 10 * 3600 + 20 * 60, 12 * 3600 + 30 * 60 },
            { 13 * 3600 + 10 * 60, 16 * 3600 } };
    if (saturdays)
        options.saturdayHours = { { 8 * 3600, 12 * 3600 } };
    TLDocument doc;
    TLProjectGenerator(seed, count, options).generate(doc);
    doc.m_projectName = QStringLiteral("Generated %1").arg(count);

    if (path.endsWith(QLatin1String(".xml"))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(TLProjectGenerator::writeMspdi(doc)) < 0) {
            err << "cannot write " << path << '\n';
            return 1;
        }
        return 0;
    }
    // The package holds the roll-ups its tasks give, as a package the program saves does.
    TLProjectGenerator::rollUp(doc);
    if (!doc.saveTo(path, true, false)) {
        err << "cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
