/*
 * Checks the style sheet texts that StyleSheets builds: that Qt applies and paints them without
 * warnings, that they contain the expected parts, that they follow the application font after a
 * rebuild, and that disabled widgets come out grey. A table pairs a sheet with a factory for a
 * widget it fits, and two of the tests walk that table. Warnings reach the tests through a
 * file-wide list, filled by a message handler that is installed just while one widget is styled
 * and painted.
 */
#include "widgets/stylesheets.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {
// Global because a Qt message handler is a plain function and cannot carry a capture.
QStringList s_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Everything but debug output counts, so an info message would fail a test too.
    if (type != QtDebugMsg)
        s_warnings << message;
}

using Factory = std::function<QWidget *()>;

// One table row. Text and widget are made on call, so a rebuilt text is picked up and the caller
// owns the widget it asked for.
struct Case
{
    const char *name;
    std::function<QString()> style;
    Factory make;
};

// Gives the same rows in the same order at each call, which lets disabledWidgetsAreGrey pass a row
// by its index. The tool button text holds a %1 for the height, so its row fills in 24 before Qt
// sees it.
QList<Case> cases()
{
    return {
        { "spin box", &StyleSheets::spinBox, [] { return new QSpinBox; } },
        { "combo box", &StyleSheets::comboBox, [] { return new QComboBox; } },
        { "list push button", &StyleSheets::pushButton, [] { return new QPushButton("Recent"); } },
        { "tool button", [] { return StyleSheets::toolButton().arg(24); }, [] { return new QToolButton; } },
        { "line edit", &StyleSheets::lineEdit, [] { return new QLineEdit; } },
        { "date edit", &StyleSheets::dateEdit, [] { return new QDateTimeEdit; } },
        { "text edit", &StyleSheets::textEdit, [] { return new QTextEdit; } },
        { "dialog button", &StyleSheets::dialogButton, [] { return new QPushButton; } },
    };
}
} // namespace

class TestStyleSheets : public QObject
{
    Q_OBJECT
private slots:
    void textsAreValidStyleSheets()
    {
        // The warnings Qt gives while applying and painting a style sheet.
        auto warningsFor = [](const QString &style, QWidget *widget) {
            s_warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
            widget->setStyleSheet(style);
            widget->resize(120, 30);
            // Grabbing makes the hidden widget polish and paint, so messages that come later than
            // setStyleSheet are caught as well.
            widget->grab();
            qInstallMessageHandler(previous);
            return s_warnings;
        };
        for (const Case &c : cases()) {
            // QVERIFY2 returns from the function on failure; the scoped pointer deletes the widget
            // in that case too.
            QScopedPointer<QWidget> widget(c.make());
            QVERIFY2(!c.style().isEmpty(), c.name);
            const QStringList warnings = warningsFor(c.style(), widget.data());
            // The inner brackets make a QString first, as two char pointers cannot be added.
            QVERIFY2(warnings.isEmpty(), qPrintable(c.name + (": " + warnings.join("; "))));
        }
        QScrollBar bar(Qt::Vertical);
        QVERIFY(warningsFor(StyleSheets::scrollBar(), &bar).isEmpty());
        QTableView table;
        QVERIFY(warningsFor(StyleSheets::getStyleSheet("QTableView", "1"), &table).isEmpty());
        // The check does see a broken sheet.
        QLineEdit control;
        // The closing brace is missing. Without a warning here, the empty lists above would prove
        // nothing.
        QVERIFY(!warningsFor(QStringLiteral("QLineEdit{border: 1px solid #DCDEE2;"), &control).isEmpty());
    }

    void composition()
    {
        // The scroll bars are children of the text edit and take their look from its sheet, so it
        // has to carry their text.
        QVERIFY(StyleSheets::textEdit().endsWith(StyleSheets::scrollBar()));
        QVERIFY(StyleSheets::textEdit().startsWith("QTextEdit"));
        // The arrows come from the small picture set at scale 1, and exist.
        for (const QString &arrow :
            { QStringLiteral(":/button/image32/button/up.png"), QStringLiteral(":/button/image32/button/down.png") }) {
            QVERIFY(StyleSheets::spinBox().contains("url(" + arrow + ")"));
            QVERIFY(QFile::exists(arrow));
        }
        QVERIFY(StyleSheets::comboBox().contains("url(:/button/image32/button/down.png)"));
        // The tool-button height stays a placeholder until a user fills it.
        QVERIFY(StyleSheets::toolButton().contains("height: %1px"));
        QVERIFY(StyleSheets::toolButton().arg(24).contains("height: 24px"));
        QVERIFY(!StyleSheets::spinBox().contains('\n'));
        QVERIFY(StyleSheets::getStyleSheet("QListView", "2").contains("QListView::item:hover"));
    }

    void rebuildTakesTheDefaultFontOfThatTime()
    {
        const QFont before = QApplication::font();
        QFont font = before;
        font.setFamily(QStringLiteral("DejaVu Serif"));
        QApplication::setFont(font);
        StyleSheets::rebuild();
        QVERIFY(StyleSheets::spinBox().contains("font-family: \"DejaVu Serif\";"));
        QApplication::setFont(before);
        // Brings the texts back to the original font for whatever reads them next.
        StyleSheets::rebuild();
        // Where the default font already is DejaVu Serif the name rightly stays in the text.
        QVERIFY(!StyleSheets::spinBox().contains("DejaVu Serif") || before.family() == "DejaVu Serif");
    }

    void disabledWidgetsAreGrey_data()
    {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i) {
            // QByteArray compares the characters; a bare == on the names would compare pointers.
            if (QByteArray(all.at(i).name) != "list push button") // transparent by design
                QTest::newRow(all.at(i).name) << i;
        }
    }

    void disabledWidgetsAreGrey()
    {
        QFETCH(int, index);
        // Copied, because the list returned by cases() is gone after this statement.
        const Case c = cases().at(index);
        QScopedPointer<QWidget> widget(c.make());
        widget->setStyleSheet(c.style());
        widget->resize(120, 40);
        widget->setEnabled(false);
        QWidget *painted = widget.data();
        // A text edit paints its text area in a child widget, so the probe point is taken from
        // that child's place within the edit.
        if (auto *edit = qobject_cast<QTextEdit *>(painted))
            painted = edit->viewport();
        const QImage image = widget->grab().toImage();
        // Inside the border and the left padding, clear of any text.
        const QPoint probe = painted == widget.data() ? QPoint(3, 20) : painted->geometry().topLeft() + QPoint(3, 10);
        // rgb() gives both colours full alpha, so just red, green and blue are compared.
        QCOMPARE(image.pixelColor(probe).rgb(), QColor("#EEEEEE").rgb());
    }
};

QTEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
