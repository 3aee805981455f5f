// The edit layer's random undo and redo check at length, run by hand:
//   tleditcheck [first seed] [last seed] [edits a seed] [tasks] [--only=kind,kind...] [--rollups] [--progress]
//               [--show=N] [--scale=name,name...|all] [--long] [--as-drawn] [--judges=name,...|none] [--calendars]
// (defaults 1 2000 300 24; the kinds are TLEditCheck::family's names, all by default; --show prints
// each seed's plan before and after its edit number N, the one a failure names; --scale makes the
// edits with the chart at each scale named, years to minutes, or at every one, days by default;
// --progress holds each edit to a summary's progress weighted by its sub-tasks' working time in
// one measure, split gaps left out, counted as its own fault; --long makes each seed's plan about two years
// long; --as-drawn makes the edits each seed first drew, without the link settings, the presses on bars left as
// the window leaves them and the cancelled splits that each seed otherwise picks; --calendars gives each seed's plan
// a 7-hour day with two breaks, worked Saturday mornings or both, as the seed picks, and lets the Working Hours dialog
// make the 7-hour day).
// Each edit is first held to what it conserves (TLEditJudges), counted by judge at the end; --judges names the
// judges to run (work, push, links, gaps, cancel; none for none), all by default.
// Each edit's document is compared with a full recompute, or with --rollups with the
// roll-ups and late dates alone, over the dates the edit laid (as the tests do). Each seed makes its own plan and
// edits (TLEditCheck); every seed that breaks a promise is named with the edit and where the documents part, and the
// faults are counted by kind at the end. Exits 1 when any seed failed.
#include "testsupport/tleditcheck.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Task time is read in the zone the tests run in.
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reopen saves through the program's temporary area, which a program starting beside the
    // run clears when it sees no other one running: the run keeps an area of its own.
    QTemporaryDir scratch;
    if (scratch.isValid())
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool rollUps = args.removeAll(QStringLiteral("--rollups")) > 0;
    const bool progressRule = args.removeAll(QStringLiteral("--progress")) > 0;
    const bool longPlan = args.removeAll(QStringLiteral("--long")) > 0;
    const bool varied = args.removeAll(QStringLiteral("--as-drawn")) == 0;
    const bool calendars = args.removeAll(QStringLiteral("--calendars")) > 0;
    QStringList only;
    int show = -1;
    QStringList scaleArgs;
    bool ok = true;
    for (int i = args.size() - 1; i >= 0; --i) {
        if (args.at(i).startsWith(QLatin1String("--only=")))
            only += args.takeAt(i).mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (args.at(i).startsWith(QLatin1String("--show=")))
            show = args.takeAt(i).mid(7).toInt(&ok);
        else if (args.at(i).startsWith(QLatin1String("--judges=")))
            TLEditJudges::judged() = args.takeAt(i).mid(9).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (args.at(i).startsWith(QLatin1String("--scale=")))
            scaleArgs += args.takeAt(i).mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto number = [&args, &ok](int i, long long fallback) {
        if (i >= args.size())
            return fallback;
        bool read = false;
        const long long v = args.at(i).toLongLong(&read);
        ok = ok && read && v >= 0;
        return v;
    };
    const long long first = number(0, 1);
    const long long last = number(1, 2000);
    const int edits = int(number(2, 300));
    const int tasks = int(number(3, 24));
    for (const QString &kind : qAsConst(only)) {
        if (!TLEditCheck::isKind(kind)) {
            err << "no such kind of edit: " << kind << '\n';
            ok = false;
        }
    }
    const QStringList names = TLEditCheck::scaleNames();
    // -1: the generated plan's own scale, and no scale named in the output.
    QList<int> scales;
    for (const QString &name : qAsConst(scaleArgs)) {
        if (name == QLatin1String("all")) {
            for (int unit = 0; unit < names.size(); ++unit)
                scales.append(unit);
        } else if (names.contains(name)) {
            scales.append(int(names.indexOf(name)));
        } else {
            err << "no such scale: " << name << " (" << names.join(QLatin1Char(',')) << ", all)\n";
            ok = false;
        }
    }
    if (scales.isEmpty())
        scales.append(-1);
    if (!ok || last < first || last > 0xffffffffLL || edits < 1 || tasks < 1) {
        err << "usage: tleditcheck [first seed] [last seed] [edits a seed] [tasks] [--only=kind,kind...] [--rollups] "
               "[--progress] "
               "[--show=N] [--scale=name,name...|all] [--long] [--as-drawn] [--judges=name,...|none] [--calendars]\n";
        return 2;
    }
    // Every kind, the windows' routes and the program's own events with the edit layer's calls.
    if (only.isEmpty())
        only = TLEditCheck::kinds();
    QMap<QString, int> kinds;
    QMap<QString, int> judges;
    int failed = 0;
    long long steps = 0;
    QMap<int, int> failedAt;
    for (long long seed = first; seed <= last; ++seed) {
        for (int scale : qAsConst(scales)) {
            const TLEditCheck::Result r = TLEditCheck::run(quint32(seed), tasks, edits, only,
                rollUps ? TLEditCheck::Recompute::RollUps : TLEditCheck::Recompute::Full, true, show, scale,
                progressRule, varied, longPlan, calendars);
            steps += r.steps;
            const QString at = scale < 0 ? QString() : QStringLiteral(" at ") + names.at(scale);
            if (!r.shown.isEmpty())
                out << "seed " << seed << at << ' ' << r.shown;
            if (r.passed())
                continue;
            ++failed;
            ++failedAt[scale];
            ++kinds[r.kind()];
            ++judges[r.judge()];
            static const char *const settings[] = { "", " with the kept interval", " with the moved delay" };
            out << "seed " << seed << at << settings[r.settings];
            if (r.calendar != TLEditCheck::StandardDay)
                out << " on " << TLEditCheck::calendarName(r.calendar);
            out << " edit " << r.at << " (" << r.edit << "): " << r.fault << '\n';
            out.flush();
        }
    }
    out << "\n" << (last - first + 1) << " seeds";
    if (scales.size() > 1 || scales.first() >= 0)
        out << " at " << scales.size() << (scales.size() == 1 ? " scale" : " scales");
    out << ", " << steps << " steps checked, " << failed << (scales.size() == 1 ? " seeds failed\n" : " runs failed\n");
    if (scales.size() > 1) {
        for (int scale : qAsConst(scales))
            out << "  " << failedAt.value(scale) << " failed at " << names.at(scale) << '\n';
    }
    out << "by promise or judge:\n";
    for (auto it = judges.cbegin(); it != judges.cend(); ++it)
        out << "  " << it.value() << "  " << it.key() << '\n';
    out << "by edit:\n";
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        out << "  " << it.value() << "  " << it.key() << '\n';
    return failed > 0 ? 1 : 0;
}
