/*
 * Sets up the ribbon around the main window: the minimise button, the Options menu with theme,
 * animation, font and scaling entries, and the additions to the quick access bar's menu. The
 * constructor builds the actions first, then picks a font size for the screen, and finally posts
 * an event that sets the File button's look once events are processed. A theme choice runs from
 * options() through setOptions() to the style, after which the menu marks are read back from the
 * style and themeChanged is emitted. Where the application style is not a ribbon style, the theme
 * steps are skipped.
 */
#include "shell/ribbonwindow.h"

#include "widgets/custommenu.h"

#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonstyle.h"
#include "ribbonkit/ribbonsystembutton.h"
#include "ribbonkit/ribbontooltip.h"

#include "format/unitutil.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {

// The position of a name is its theme number: themeByName() casts the index straight to the
// enumeration. Entries must therefore keep the enumeration's order, without gaps.
const char *const kThemeNames[]
    = { "Office2007Blue", "Office2007Black", "Office2007Silver", "Office2007Aqua", "Windows7Scenic", "Office2010Silver",
          "Office2010Blue", "Office2010Black", "Office2013White", "Office2013Gray", "Office2013Dark" };
const int kThemeCount = int(sizeof(kThemeNames) / sizeof(kThemeNames[0]));

// True for scales close to 1, such as 1.05; a scale of 1.25 counts as scaled and selects the other
// picture set.
bool nativeScale() { return qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1; }

QString topbarPicture(const QString &name)
{
    return (nativeScale() ? QStringLiteral(":/topbar/image32/topbar/") : QStringLiteral(":/topbar/image/topbar/"))
        + name;
}

} // namespace

int SetupStyleEvent::s_eventType = -1;

SetupStyleEvent::SetupStyleEvent(int theme)
    : QEvent(eventNumber())
    , m_theme(theme)
{
}

SetupStyleEvent::~SetupStyleEvent() = default;

// The number is registered on first use and kept, so the constructor and event() compare the same
// value. Being static, it can be called while the event's base class is still being initialised.
QEvent::Type SetupStyleEvent::eventNumber()
{
    if (s_eventType < 0)
        s_eventType = QEvent::registerEventType();
    return QEvent::Type(s_eventType);
}

RibbonWindow::RibbonWindow(QWidget *parent)
    : Ribbon::RibbonMainWindow(parent)
{
    // Null when the application runs under another style; the methods using this pointer test it
    // first.
    m_ribbonStyle = qobject_cast<Ribbon::RibbonStyle *>(QApplication::style());
    Ribbon::RibbonToolTip::setWrapMode(0);

    Ribbon::RibbonBar *bar = ribbonBar();
    m_actionRibbonMinimize = bar->addAction(
        QIcon(topbarPicture(QStringLiteral("minimize.png"))), tr("Minimize the Ribbon"), Qt::ToolButtonIconOnly);
    m_actionRibbonMinimize->setCheckable(true);
    m_actionRibbonMinimize->setStatusTip(tr("Show only the tab names on the Ribbon"));
    m_actionRibbonMinimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    connect(m_actionRibbonMinimize, &QAction::triggered, this, &RibbonWindow::maximizeToggle);
    connect(bar, &Ribbon::RibbonBar::minimizationChanged, this, &RibbonWindow::minimizationChanged);

    m_actionDefault = new QAction(tr("Minimize the Ribbon"), this);
    m_actionDefault->setCheckable(true);
    connect(m_actionDefault, &QAction::triggered, this, &RibbonWindow::maximizeToggle);

    if (Ribbon::RibbonQuickAccessBar *quick = bar->quickAccessBar())
        connect(
            quick, &Ribbon::RibbonQuickAccessBar::showCustomizeMenu, this, &RibbonWindow::showQuickAccessCustomizeMenu);

    createOptions();

    // Must be set before optionsFont() runs, which reads it for "System Default".
    m_defaultFontSize = 12;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        // Taking the larger side treats portrait and landscape alike. At pixel ratio 1, a 1366 by
        // 768 screen is below 1500 and gets "Normal", 11 points; a 1920 by 1080 screen gets the
        // default 12.
        const double larger = qMax(size.width(), size.height()) / screen->devicePixelRatio();
        // The check mark stays on "System Default": only the size follows the small screen.
        optionsFont(larger < 1500 ? m_actionFontNormal : m_actionFontSystem);
    }
    // Posted rather than called directly, so it is handled after the constructors have finished.
    // The event queue takes ownership of the event, which therefore has to come from new.
    QCoreApplication::postEvent(this, new SetupStyleEvent(theme()));
}

int RibbonWindow::theme() const
{
    // Not Theme(-1): the enumeration holds no such value.
    return m_ribbonStyle ? int(m_ribbonStyle->getTheme()) : -1;
}

// An unknown name gives Office2007Blue, the same fallback themeName() uses for numbers outside the
// table.
Ribbon::OfficeStyle::Theme RibbonWindow::themeByName(const QString &name)
{
    for (int i = 0; i < kThemeCount; ++i) {
        if (name == QLatin1String(kThemeNames[i]))
            return Ribbon::OfficeStyle::Theme(i);
    }
    return Ribbon::OfficeStyle::Office2007Blue;
}

QString RibbonWindow::themeName(int theme)
{
    // Zero and anything out of range share the first name, so the -1 that theme() returns without
    // a ribbon style becomes "Office2007Blue".
    return QLatin1String(theme > 0 && theme < kThemeCount ? kThemeNames[theme] : kThemeNames[0]);
}

void RibbonWindow::createOptions()
{
    const int current = m_ribbonStyle ? int(m_ribbonStyle->getTheme()) : 0;
    Ribbon::RibbonBar *bar = ribbonBar();
    const QString kitPath = QStringLiteral(":/topbar/image32/topbar/option.png");
    const QIcon icon(nativeScale() ? kitPath : QStringLiteral(":/skin/image/option.png"));
    m_optionsMenu = bar->addMenu(tr("Options"), icon, false, kitPath);
    if (!m_optionsMenu)
        return;
    // Has to follow addMenu() directly: it asks the bar for its last widget, which a further
    // addition would change.
    m_optionsButton = bar->lastWidget();
    if (m_optionsButton)
        m_optionsButton->setObjectName(QStringLiteral(":/skin/image32/option.png"));

    m_styleActions = new QActionGroup(this);
    QAction *white = m_optionsMenu->addAction(tr("White"));
    // The object name is the key, not the translated caption: options() turns it into a theme and
    // updateActionsTheme() compares it with the current one. It must match an entry of kThemeNames
    // exactly.
    white->setObjectName(QStringLiteral("Office2013White"));
    white->setCheckable(true);
    white->setChecked(current == Ribbon::OfficeStyle::Office2013White);
    m_styleActions->addAction(white);
    connect(m_styleActions, &QActionGroup::triggered, this, &RibbonWindow::options);
    m_optionsMenu->addSeparator();

    m_actionAnimation = m_optionsMenu->addAction(tr("Animation"));
    m_actionAnimation->setCheckable(true);
    m_actionAnimation->setChecked(true);
    connect(m_actionAnimation, &QAction::triggered, this, &RibbonWindow::includingAnimation);
    m_optionsMenu->addSeparator();

    auto *fontMenu = new CustomMenu(this);
    QAction *font = m_optionsMenu->addAction(tr("Font"));
    font->setMenu(fontMenu);
    m_fontActions = new QActionGroup(this);
    // The translated caption doubles as the object name that optionsFont() compares. Both places
    // must use QObject::tr with the same strings, since the window's own tr would look in another
    // translation context. The group makes the entries exclusive.
    const auto entry = [&](const QString &text, bool checked) {
        QAction *a = fontMenu->addAction(text);
        a->setObjectName(text);
        a->setCheckable(true);
        a->setChecked(checked);
        m_fontActions->addAction(a);
        return a;
    };
    m_actionFontSystem = entry(QObject::tr("System Default"), true);
    fontMenu->addSeparator();
    m_actionFontNormal = entry(QObject::tr("Normal"), false);
    m_actionFontLarge = entry(QObject::tr("Large"), false);
    m_actionFontExLarge = entry(QObject::tr("Extra Large"), false);
    connect(m_fontActions, &QActionGroup::triggered, this, &RibbonWindow::optionsFont);

    fontMenu->addSeparator();
    m_actionDpi = fontMenu->addAction(tr("DPI Aware (new)"));
    m_actionDpi->setObjectName(QStringLiteral("DPI 100%"));
    m_actionDpi->setCheckable(true);
    m_actionDpi->setChecked(true);
    // Connected after the initial check mark is set; toggled also fires for changes made in code,
    // so the other order would run setDPIToggled() during construction.
    connect(m_actionDpi, &QAction::toggled, this, &RibbonWindow::setDPIToggled);

    // These two belong to the window and not to the Options menu; showQuickAccessCustomizeMenu()
    // offers whichever one fits the bar's present position.
    m_actionBelow = new QAction(tr("Show Below the Ribbon"), this);
    m_actionAbove = new QAction(tr("Show Above the Ribbon"), this);
    connect(m_actionBelow, &QAction::triggered, this, &RibbonWindow::switchQuickAccessBarPosition);
    connect(m_actionAbove, &QAction::triggered, this, &RibbonWindow::switchQuickAccessBarPosition);
}

void RibbonWindow::options(QAction *action)
{
    if (!action)
        return;
    const QString name = action->objectName();
    const Ribbon::OfficeStyle::Theme chosen = themeByName(name);
    // Set before setOptions(), so that code reacting to the theme change already sees the right
    // value. The signal comes last, when style and menu marks are up to date.
    Ribbon::OfficeStyle::s_isOffice2013Dark = name == QLatin1String("Office2013Dark");
    setOptions(chosen);
    emit themeChanged(chosen);
}

void RibbonWindow::applyFileButtonLook(int theme)
{
    if (Ribbon::RibbonSystemButton *button = ribbonBar()->systemButton()) {
        // By the order of kThemeNames this covers themes 4 to 10. Theme 3 and the -1 for no ribbon
        // style lie outside and let the button follow the style.
        const bool textOnly
            = theme >= Ribbon::OfficeStyle::Windows7Scenic && theme <= Ribbon::OfficeStyle::Office2013Dark;
        button->setToolButtonStyle(textOnly ? Qt::ToolButtonTextOnly : Qt::ToolButtonFollowStyle);
    }
}

void RibbonWindow::setButtonStyleTheme(Ribbon::OfficeStyle::Theme theme) { applyFileButtonLook(int(theme)); }

void RibbonWindow::setOptions(Ribbon::OfficeStyle::Theme theme)
{
    if (!m_ribbonStyle)
        return;
    applyFileButtonLook(int(theme));
    m_ribbonStyle->setTheme(theme);
    if (m_actionFontSystem)
        m_actionFontSystem->setChecked(true);
    // Has to come after setTheme(), because the marks are derived from the theme the style
    // reports.
    updateActionsTheme();
}

void RibbonWindow::updateActionsTheme()
{
    if (!m_styleActions)
        return;
    const QString name = themeName(m_ribbonStyle ? int(m_ribbonStyle->getTheme()) : 0);
    for (QAction *a : m_styleActions->actions())
        a->setChecked(a->objectName() == name);
}

// Called by the font menu and directly by the constructor. It changes a copy of the bar's font,
// and a name that matches none of the four keeps the present size. ribbonFontChanged() comes after
// the bar has the new font.
void RibbonWindow::optionsFont(QAction *action)
{
    if (!action)
        return;
    QFont font = ribbonBar()->font();
    const QString name = action->objectName();
    if (name == QObject::tr("System Default"))
        font.setPointSize(m_defaultFontSize);
    else if (name == QObject::tr("Normal"))
        font.setPointSize(11);
    else if (name == QObject::tr("Large"))
        font.setPointSize(13);
    else if (name == QObject::tr("Extra Large"))
        font.setPointSize(15);
    ribbonBar()->setFont(font);
    ribbonFontChanged(action);
}

void RibbonWindow::includingAnimation(bool on)
{
    if (auto *style = qobject_cast<Ribbon::OfficeStyle *>(QApplication::style()))
        style->setAnimationEnabled(on);
}

// Serves both minimise actions. The mark is taken from the bar afterwards instead of being
// flipped, so it shows the state the bar really reached.
void RibbonWindow::maximizeToggle()
{
    Ribbon::RibbonBar *bar = ribbonBar();
    bar->setMinimized(!bar->isMinimized());
    m_actionDefault->setChecked(bar->isMinimized());
}

void RibbonWindow::minimizationChanged(bool minimized)
{
    // Setting a mark in code does not emit triggered, so this cannot loop back into
    // maximizeToggle().
    m_actionRibbonMinimize->setChecked(minimized);
    // A double click on a tab minimises too; the customise menu's mark follows either way.
    m_actionDefault->setChecked(minimized);
    QPixmap picture(topbarPicture(minimized ? QStringLiteral("maximum.png") : QStringLiteral("minimize.png")));
    const double scale = UnitUtil::dpiScale96();
    // Scales 1 and 2 use the picture as loaded. Others fit it into a square of 16 units, for
    // example 20 pixels at 1.25 or 24 at 1.5. A picture that failed to load skips the scaling.
    if (!picture.isNull() && scale != 1.0 && scale != 2.0)
        picture
            = picture.scaled(QSize(int(16 * scale), int(16 * scale)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_actionRibbonMinimize->setIcon(QIcon(picture));
}

// The font sizes can be chosen only while scaling is on. The null test covers font actions that
// were not created.
void RibbonWindow::setDPIToggled(bool on)
{
    for (QAction *a : { m_actionFontSystem, m_actionFontNormal, m_actionFontLarge, m_actionFontExLarge }) {
        if (a)
            a->setEnabled(on);
    }
    if (m_ribbonStyle)
        m_ribbonStyle->setDPIAware(on);
}

// The menu comes from the bar's signal, while the actions stay owned by the window; adding them
// does not transfer ownership, so the same ones can be offered each time.
void RibbonWindow::showQuickAccessCustomizeMenu(QMenu *menu)
{
    if (!menu)
        return;
    QAction *section = menu->addSeparator();
    section->setText(tr("Common Customization"));
    const bool above = ribbonBar()->quickAccessBarPosition() == Ribbon::RibbonBar::QATopPosition;
    menu->addAction(above ? m_actionBelow : m_actionAbove);
    menu->addSeparator();
    menu->addAction(m_actionDefault);
}

// Both position actions end here. It flips whatever position the bar has now, so it need not know
// which action was chosen.
void RibbonWindow::switchQuickAccessBarPosition()
{
    Ribbon::RibbonBar *bar = ribbonBar();
    bar->setQuickAccessBarPosition(bar->quickAccessBarPosition() == Ribbon::RibbonBar::QATopPosition
            ? Ribbon::RibbonBar::QABottomPosition
            : Ribbon::RibbonBar::QATopPosition);
}

bool RibbonWindow::event(QEvent *event)
{
    // The cast relies on the registered number being used for SetupStyleEvent alone. The theme is
    // the one recorded when the event was posted, and the base class still receives the event
    // afterwards.
    if (event->type() == SetupStyleEvent::eventNumber())
        applyFileButtonLook(static_cast<SetupStyleEvent *>(event)->theme());
    return Ribbon::RibbonMainWindow::event(event);
}
