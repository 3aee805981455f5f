/*
 * Turns embedded .qss files into finished style-sheet strings and keeps them in one shared Texts
 * object. A getter goes through built(), which runs rebuild() when nothing has been loaded yet;
 * after that the stored strings are returned until rebuild() runs again. rebuild() registers the
 * resources before it asks for pictures or files, because both are read from there.
 * getStyleSheet() stands apart: it composes its text from literals on each call and touches no
 * stored state.
 */
#include "widgets/stylesheets.h"

#include "pictures/pictures.h"
#include "widgets/uiscale.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QStringList>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerFrameResources() { Q_INIT_RESOURCE(frames); }

namespace {
struct Texts
{
    bool built = false;
    QString spinBox, comboBox, pushButton, toolButton, lineEdit, dateEdit, scrollBar, textEdit, dialogButton;
};

Texts &texts()
{
    static Texts t;
    return t;
}

// One .qss file with its placeholders filled; its rules are joined without line
// breaks, as the texts have always been handed to setStyleSheet.
QString load(const QString &name, const QHash<QString, QString> &values)
{
    QFile file(QStringLiteral(":/styles/") + name);
    // A sheet that cannot be opened becomes an empty text. rebuild() still sets built, so the file
    // is not tried again before the next rebuild().
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString text;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Nothing is put between the joined lines, so a line end in a .qss file does not separate
    // words: "solid" and "red" on two lines become "solidred".
    for (const QString &line : lines)
        text += line.trimmed();
    // QHash has no fixed order, so no value may itself contain a placeholder.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text.replace(it.key(), it.value());
    return text;
}

const Texts &built()
{
    if (!texts().built)
        StyleSheets::rebuild();
    return texts();
}
} // namespace

void StyleSheets::initResources()
{
    // The initialiser of a local static runs once, which makes repeated calls cheap.
    static const bool done = (registerFrameResources(), initPictures(), true);
    Q_UNUSED(done)
}

void StyleSheets::rebuild()
{
    initResources();
    QString family = QFont().family();
    // A double quote in the family name could end a quoted string in the sheet early.
    family.remove(QLatin1Char('"'));
    const QHash<QString, QString> values {
        { QStringLiteral("@UP@"), UiScale::picture(QStringLiteral(":/button/%1/button/up.png")) },
        { QStringLiteral("@DOWN@"), UiScale::picture(QStringLiteral(":/button/%1/button/down.png")) },
        { QStringLiteral("@FONT@"), family },
    };
    // Taken from texts(), not built(): the flag may still be false here, and built() would call
    // rebuild() without end.
    Texts &t = texts();
    t.spinBox = load(QStringLiteral("spinbox.qss"), values);
    t.comboBox = load(QStringLiteral("combobox.qss"), values);
    t.pushButton = load(QStringLiteral("pushbutton.qss"), values);
    t.toolButton = load(QStringLiteral("toolbutton.qss"), values);
    t.lineEdit = load(QStringLiteral("lineedit.qss"), values);
    t.dateEdit = load(QStringLiteral("dateedit.qss"), values);
    t.scrollBar = load(QStringLiteral("scrollbar.qss"), values);
    // Appends the scroll-bar text, so that one must be loaded first.
    t.textEdit = load(QStringLiteral("textedit.qss"), values) + t.scrollBar;
    t.dialogButton = load(QStringLiteral("dialogbutton.qss"), values);
    t.built = true;
}

QString StyleSheets::spinBox() { return built().spinBox; }
QString StyleSheets::comboBox() { return built().comboBox; }
QString StyleSheets::pushButton() { return built().pushButton; }
QString StyleSheets::toolButton() { return built().toolButton; }
QString StyleSheets::lineEdit() { return built().lineEdit; }
QString StyleSheets::dateEdit() { return built().dateEdit; }
QString StyleSheets::scrollBar() { return built().scrollBar; }
QString StyleSheets::textEdit() { return built().textEdit; }
QString StyleSheets::dialogButton() { return built().dialogButton; }

// widgetClass must be a single selector. With "A, B" the suffixes ":disabled" and "::item" would
// attach to B alone, and the item rules would hit A as a whole.
QString StyleSheets::getStyleSheet(const QString &widgetClass, const QString &borderWidth)
{
    const QString font = QStringLiteral("font-family: \"Microsoft YaHei UI\"; ");
    const QString &c = widgetClass;
    const QString frame = QStringLiteral("{background-color: #ffffff; ") + font
        + QStringLiteral("color: #3c3c3c; border-width: %1px; border-style: solid; "
                         "border-color: #bebebe;}")
              .arg(borderWidth);
    return QStringLiteral("QToolTip {") + font + QStringLiteral("color: #3c3c3c;}")
        + QStringLiteral("QHeaderView::section {color: #3c3c3c;}") + c + frame + c + QStringLiteral(":disabled") + frame
        + c + QStringLiteral("::item {background: #ffffff; color: #3c3c3c;}") + c
        + QStringLiteral("::item:selected:active {background: #afbedf; color: #3c3c3c;}") + c
        + QStringLiteral("::item:selected:!active {background: #afbedf; color: #3c3c3c;}") + c
        + QStringLiteral("::item:hover {background: #d8e1f2; color: #3c3c3c;}") + c
        + QStringLiteral("::item:disabled {background: #ffffff; color: #565656;}");
}
