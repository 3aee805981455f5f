// The File view's Options page: every control shows its setting and writes it the moment
// it changes; "settings.xml" takes them all when the window closes.
#include "shell/firstshow.h"
#include "shell/mainwindow.h"

#include "backstage/backstagepageframe.h"
#include "widgets/checkbox.h"
#include "widgets/clock.h"
#include "widgets/combobox.h"
#include "widgets/messagedialog.h"
#include "widgets/stylesheets.h"

#include "reports/reportsview.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "tlversion.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// Shows the settings in TLDocument::s_config and writes each change straight back.
// createOptionsPage settles the defaults and adds an empty page; fillOptionsPage builds the
// controls once, on the first show or when an accessor asks for one. The General controls get
// their values before their signals are connected, so building the page changes no setting. Date
// and currency choices also go to DataFormat and redraw the views, and a language choice offers a
// restart.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setMinimumWidth(200);
    return label;
}

// The stretch at the end takes the spare width, which keeps the widgets together at the left.
QHBoxLayout *optionRow(const QList<QWidget *> &widgets)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

// The range must be set before the value: a spin box starts with 0 to 99 and would cut a stored
// 250 to 99. A stored value above 1000 is shown as 1000, but the setting keeps it until the box is
// changed, as the caller connects only afterwards.
QSpinBox *settingBox(int value)
{
    auto *box = new QSpinBox;
    box->setFixedSize(80, 23);
    box->setRange(0, 1000);
    box->setStyleSheet(StyleSheets::spinBox());
    box->setValue(value);
    return box;
}

ComboBox *settingCombo()
{
    auto *combo = new ComboBox;
    combo->setMinimumWidth(168);
    combo->setFixedHeight(23);
    return combo;
}

} // namespace

void MainWindow::createOptionsPage(Ribbon::RibbonBackstageView *view)
{
    // What the settings decide is settled now, as "settings.xml" will be written with it; the
    // controls that show them are made when the page is first shown or asked for, as a start
    // that never opens the page should not pay for them.
    TLConfig &config = TLDocument::s_config;
    // A copy of the setting outside the page, so it has to be set even when the page is never
    // opened.
    AddProjectName_flag = config.m_exportFilename;
    DataFormat::init();
    // A clear bit means no choice has been recorded, so the default replaces whatever is stored.
    // Once generalDefDataFmtChanged has set the bit, the stored format stands. The currency below
    // follows the same rule.
    if (!(config.m_formatSetFlags & TLConfig::DateFormatSet))
        config.m_dateFormat = DataFormat::deftDateFormat();
    if (!(config.m_formatSetFlags & TLConfig::CurrencyUnitSet))
        config.m_currencyUnit = DataFormat::deftCurrencyUnit().code;

    m_optionsPage = new Ribbon::RibbonBackstagePage;
    m_optionsPage->setWindowTitle(tr("Options"));
    m_optionsPage->setCursor(Qt::ArrowCursor);
    view->addPage(m_optionsPage);
    new FirstShow(m_optionsPage, [this] { fillOptionsPage(); });
}

// Does its work once: the first show and all the accessors come here, and m_optionsGroup marks the
// page as built. That member is set only after both create functions have run, so these must use
// the members directly; an accessor called from inside them would enter here again without end.
void MainWindow::fillOptionsPage()
{
    if (m_optionsGroup || !m_optionsPage)
        return;
    const QString pictures = QStringLiteral(":/backstage/image32/backstage/");
    BackstagePageFrame::Options options;
    options.titleAlone = true;
    const BackstagePageFrame::Result frame = BackstagePageFrame::build(m_optionsPage, tr("Options"),
        { { tr("General"), pictures + QLatin1String("1_general.png"), createGeneralWidget() },
            { tr("Language"), pictures + QLatin1String("1_language.png"), createLanguageWidget() } },
        options);
    m_optionsGroup = frame.group;
    m_optionsStack = frame.stack;
    for (QAbstractButton *button : m_optionsGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::optionsButtonClicked);
    // No button has been clicked yet, so the first section is selected by a direct call.
    if (!m_optionsGroup->buttons().isEmpty())
        optionsButtonToggled(m_optionsGroup->buttons().first(), true);
}

// This and the accessors below build the page if needed, so they give null only when
// createOptionsPage has not made a page. Code that should not cause the page to be built reads the
// member instead, as generalDefDataFmtChanged does.
QButtonGroup *MainWindow::optionsGroup()
{
    fillOptionsPage();
    return m_optionsGroup;
}

QStackedWidget *MainWindow::optionsStack()
{
    fillOptionsPage();
    return m_optionsStack;
}

QComboBox *MainWindow::dateFormatCombo()
{
    fillOptionsPage();
    return m_dateFormatCombo;
}

QComboBox *MainWindow::currencyCombo()
{
    fillOptionsPage();
    return m_currencyCombo;
}

QComboBox *MainWindow::languageCombo()
{
    fillOptionsPage();
    return m_languageCombo;
}

QCheckBox *MainWindow::exportFileNameBox()
{
    fillOptionsPage();
    return m_exportFileNameBox;
}

QCheckBox *MainWindow::changeDelayBox()
{
    fillOptionsPage();
    return m_changeDelayBox;
}

QCheckBox *MainWindow::keepDelayBox()
{
    fillOptionsPage();
    return m_keepDelayBox;
}

QSpinBox *MainWindow::undoLevelBox()
{
    fillOptionsPage();
    return m_undoLevelBox;
}

QSpinBox *MainWindow::recentFileNumBox()
{
    fillOptionsPage();
    return m_recentFileNumBox;
}

QSpinBox *MainWindow::autoSaveBox()
{
    fillOptionsPage();
    return m_autoSaveBox;
}

// Each control is given its value first and connected second. The spin boxes report through
// valueChanged, which also fires for changes made by code, so the reverse order would call the
// handlers while the page is being built.
QWidget *MainWindow::createGeneralWidget()
{
    TLConfig &config = TLDocument::s_config;
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->addSpacing(10);

    m_undoLevelBox = settingBox(config.m_undoLevel);
    connect(m_undoLevelBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::generalUndoChanged);
    layout->addLayout(optionRow({ caption(tr("Undo levels:")), m_undoLevelBox }));
    m_recentFileNumBox = settingBox(config.m_recentFileNum);
    connect(m_recentFileNumBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::generalFileChanged);
    layout->addLayout(
        optionRow({ caption(tr("Recently used file list:")), m_recentFileNumBox, new QLabel(tr("entries")) }));
    // The setting is in seconds and the box in whole minutes: 300 shows as 5, and 90 shows as 1.
    // The stored 90 stays until the box is changed.
    m_autoSaveBox = settingBox(int(config.m_autoSaveElapse / 60));
    // 0 minutes turns the recovery copies off: the box says so.
    m_autoSaveBox->setSpecialValueText(tr("Off"));
    connect(m_autoSaveBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::generalSaveAutoChanged);
    layout->addLayout(optionRow({ caption(tr("Save auto recover:")), m_autoSaveBox, new QLabel(tr("minutes")) }));
    layout->addSpacing(20);

    // Uses clicked, which setChecked does not emit, so a handler hears only the user's clicks and
    // gets the new state as its argument.
    const auto addSwitch = [this, layout](const QString &text, bool on, void (MainWindow::*slot)(bool)) {
        auto *box = new CheckBox(text);
        box->setChecked(on);
        connect(box, &QAbstractButton::clicked, this, slot);
        layout->addWidget(box);
        return box;
    };
    m_exportFileNameBox = addSwitch(tr("Export a file name to a printed page or PDF"), config.m_exportFilename,
        &MainWindow::AddProjectName_checked);
    m_changeDelayBox = addSwitch(
        tr("Move the task and don't change the delay time"), config.m_isChangDelaytime, &MainWindow::ChangeDelaytime);
    m_keepDelayBox = addSwitch(tr("Keep the time interval between linked tasks unchanged"), config.m_isKeepTimeFromtask,
        &MainWindow::keepTheDelayTime);
    layout->addSpacing(20);

    m_dateFormatCombo = settingCombo();
    const QDateTime now = Clock::now();
    // Position in the combo of the item to show; -1 until one matches.
    int shown = -1;
    for (int i = 0; i < DataFormat::s_dateFormats.size(); ++i) {
        const QString pattern = DataFormat::s_dateFormats.at(i).trimmed();
        if (pattern.isEmpty())
            continue;
        // The pattern's own position rides along: an empty pattern leaves no item, so
        // item and table positions can differ.
        m_dateFormatCombo->insertItem(i, DataFormat::toLocalDateString(now, pattern), i);
        // Items are counted here, not patterns. With the second of three patterns empty, the third
        // has i = 2 but lands at position 1, as insertItem appends when the index is beyond the
        // end; its data is still 2. The first matching pattern wins.
        if (shown < 0 && (config.m_formatSetFlags & TLConfig::DateFormatSet) && pattern == config.m_dateFormat)
            shown = m_dateFormatCombo->count() - 1;
    }
    // Without a choice by the user, the default is found by the table position kept in the item's
    // data, not by its place in the combo.
    if (!(config.m_formatSetFlags & TLConfig::DateFormatSet))
        shown = m_dateFormatCombo->findData(DataFormat::s_deftDateFmt);
    // When nothing matches, the first item is shown and the setting is left alone. The activated
    // signal connected next fires only for a choice made by the user.
    m_dateFormatCombo->setCurrentIndex(qMax(shown, 0));
    connect(m_dateFormatCombo, QOverload<int>::of(&QComboBox::activated), this, &MainWindow::generalDefDataFmtChanged);
    layout->addLayout(optionRow({ caption(tr("Default date format:")), m_dateFormatCombo }));

    m_currencyCombo = settingCombo();
    // Started again for the currency search, or the date's position would remain when no unit
    // matches.
    shown = -1;
    for (int i = 0; i < DataFormat::s_currencyUnits.size(); ++i) {
        const DataFormat::FmtUnit &unit = DataFormat::s_currencyUnits.at(i);
        if (unit.displayString().trimmed().isEmpty())
            continue;
        m_currencyCombo->insertItem(i, unit.displayString(), i);
        // The last unit of that code: several countries may share one.
        if ((config.m_formatSetFlags & TLConfig::CurrencyUnitSet) && unit.code == config.m_currencyUnit)
            shown = m_currencyCombo->count() - 1;
    }
    // As with the dates, the default's table position is looked up in the item data.
    if (!(config.m_formatSetFlags & TLConfig::CurrencyUnitSet))
        shown = m_currencyCombo->findData(DataFormat::s_deftCurrencyFmt);
    m_currencyCombo->setCurrentIndex(qMax(shown, 0));
    connect(m_currencyCombo, QOverload<int>::of(&QComboBox::activated), this, &MainWindow::generalDefUnitChanged);
    layout->addLayout(optionRow({ caption(tr("Default currency unit:")), m_currencyCombo }));
    layout->addStretch();
    return widget;
}

// The item's position is itself the language number, 0 for Chinese and 1 for English, so the order
// of the items must not change.
QWidget *MainWindow::createLanguageWidget()
{
    m_languageCombo = new ComboBox;
    m_languageCombo->setFixedSize(170, 23);
    m_languageCombo->setMaxVisibleItems(2);
    // Each language in its own words: whoever reads none of the others finds theirs.
    m_languageCombo->insertItems(0, { QStringLiteral("简体中文"), QStringLiteral("English") });
    // A language number beyond the list selects nothing.
    m_languageCombo->setCurrentIndex(TLVersion::s_langID < m_languageCombo->count() ? TLVersion::s_langID : -1);
    // Connected after the selection: currentIndexChanged also fires for changes made by code, and
    // the question about a restart would appear while the page is being built.
    connect(m_languageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &MainWindow::defautLanguageComboChanged);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(caption(tr("Change software language:")));
    row->addWidget(m_languageCombo);
    row->addStretch();
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->addSpacing(15);
    layout->addLayout(row);
    layout->addStretch();
    return widget;
}

void MainWindow::generalUndoChanged(int value) { TLDocument::s_config.m_undoLevel = value; }

void MainWindow::generalFileChanged(int value) { TLDocument::s_config.m_recentFileNum = value; }

// Turns minutes back into seconds, so 5 becomes 300 and 0 stays 0. qMax comes before the cast
// because a negative number would become a huge unsigned one. The new interval is applied at once.
void MainWindow::generalSaveAutoChanged(int minutes)
{
    TLDocument::s_config.m_autoSaveElapse = unsigned(qMax(0, minutes)) * 60;
    applyAutoSaveInterval();
}

// Redraws what shows dates or amounts after either format changes. A hidden report view is
// skipped, as it is painted anyway when it is shown.
void MainWindow::reformatViews()
{
    updateResourceSplitter();
    updateViewPort(false);
    if (m_reportsView && m_reportsView->isVisible())
        m_reportsView->viewport()->update();
}

// Takes the table position from the item's data, since empty patterns make it differ from the
// index. The index needs its own check: itemData(-1) is an invalid value that converts to 0, which
// would pass as the first pattern.
void MainWindow::generalDefDataFmtChanged(int index)
{
    const int pattern = m_dateFormatCombo ? m_dateFormatCombo->itemData(index).toInt() : -1;
    if (index < 0 || pattern < 0 || pattern >= DataFormat::s_dateFormats.size())
        return;
    TLConfig &config = TLDocument::s_config;
    config.m_dateFormat = DataFormat::s_dateFormats.at(pattern);
    // Without this bit, createOptionsPage would put the default back at the next start.
    config.m_formatSetFlags |= TLConfig::DateFormatSet;
    DataFormat::setUserDateFormat(config.m_dateFormat, true);
    // Keeps the default's table position in line with the format just set. The views are redrawn
    // last, when all the places that hold the format agree.
    DataFormat::s_deftDateFmt = pattern;
    updateTimeFormat();
    reformatViews();
}

// Follows the same steps as the date handler, with the same check for an invalid index. The
// setting keeps the unit's code, while s_deftCurrencyFmt keeps its position in the table.
void MainWindow::generalDefUnitChanged(int index)
{
    const int unit = m_currencyCombo ? m_currencyCombo->itemData(index).toInt() : -1;
    if (index < 0 || unit < 0 || unit >= DataFormat::s_currencyUnits.size())
        return;
    TLConfig &config = TLDocument::s_config;
    config.m_currencyUnit = DataFormat::s_currencyUnits.at(unit).code;
    config.m_formatSetFlags |= TLConfig::CurrencyUnitSet;
    DataFormat::setUserCurrencyUnit(config.m_currencyUnit, true);
    DataFormat::s_deftCurrencyFmt = unit;
    reformatViews();
}

// Stores the choice before asking, so Cancel puts off only the restart and the new language is
// kept. An index below 0 means the combo has no selection, and nothing is stored.
void MainWindow::defautLanguageComboChanged(int index)
{
    if (index < 0)
        return;
    TLVersion::s_langID = index;
    TLDocument::s_config.m_language = index;
    // Asked in the language just chosen: it is the one the user reads.
    const bool chinese = index == 0;
    auto *box = new MessageDialog(this);
    box->setChangeIcon(true);
    const int answer = box->question(chinese ? QStringLiteral("改变语言") : QStringLiteral("Change Language"),
        chinese ? QStringLiteral("该语言会在重启软件后生效。")
                : QStringLiteral("The language will take effect when you restart the software."),
        chinese ? QStringLiteral("现在重启") : QStringLiteral("Restart Now"),
        chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"), QString(), true, false, true);
    // Answer 0 is the restart; any other answer leaves the program running.
    if (answer != 0)
        return;
    // Set before close(), so the request already stands while the window is closing.
    m_restartOnExit = true;
    close();
}
