/*
 * An editable combo box that lists font families and draws each one with an icon, its name and,
 * where useful, a sample of its script. updateModel() is the centre: it filters the families,
 * refills the string list and reselects the row of m_currentFont. Selecting a row leads through
 * currentIndexChanged to currentChanged(), which stores the family and emits currentFontChanged.
 * The writing system is kept in the delegate, where it serves both as the filter for the list and
 * as the script of the sample.
 */
#include "widgets/tlfontcombobox.h"

#include "widgets/kitbridge.h"
#include "widgets/tableview.h"

#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QWheelEvent>
#include <cmath>

namespace {
// A script not listed here gives Any, which matches no particular writing system.
QFontDatabase::WritingSystem writingSystemForScript(QLocale::Script script)
{
    switch (script) {
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::GurmukhiScript:
        return QFontDatabase::Gurmukhi;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::LatinScript:
        return QFontDatabase::Latin;
    case QLocale::ArmenianScript:
        return QFontDatabase::Armenian;
    case QLocale::BengaliScript:
        return QFontDatabase::Bengali;
    case QLocale::DevanagariScript:
        return QFontDatabase::Devanagari;
    case QLocale::GeorgianScript:
        return QFontDatabase::Georgian;
    case QLocale::GreekScript:
        return QFontDatabase::Greek;
    case QLocale::GujaratiScript:
        return QFontDatabase::Gujarati;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KhmerScript:
        return QFontDatabase::Khmer;
    case QLocale::KannadaScript:
        return QFontDatabase::Kannada;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    case QLocale::LaoScript:
        return QFontDatabase::Lao;
    case QLocale::MalayalamScript:
        return QFontDatabase::Malayalam;
    case QLocale::MyanmarScript:
        return QFontDatabase::Myanmar;
    case QLocale::OriyaScript:
        return QFontDatabase::Oriya;
    case QLocale::TamilScript:
        return QFontDatabase::Tamil;
    case QLocale::TeluguScript:
        return QFontDatabase::Telugu;
    case QLocale::ThaanaScript:
        return QFontDatabase::Thaana;
    case QLocale::ThaiScript:
        return QFontDatabase::Thai;
    case QLocale::TibetanScript:
        return QFontDatabase::Tibetan;
    case QLocale::SinhalaScript:
        return QFontDatabase::Sinhala;
    case QLocale::SyriacScript:
        return QFontDatabase::Syriac;
    case QLocale::NkoScript:
        return QFontDatabase::Nko;
    case QLocale::OghamScript:
        return QFontDatabase::Ogham;
    case QLocale::RunicScript:
        return QFontDatabase::Runic;
    default:
        return QFontDatabase::Any;
    }
}

QFont enlarged(const QFont &font)
{
    QFont big(font);
    // QFontInfo gives a point size even for a font set in pixels, where QFont::pointSize() returns
    // -1.
    const int p = QFontInfo(font).pointSize();
    // One and a half times the size in whole numbers: 9 becomes 27 / 2 = 13. The lower bound is
    // needed because setPointSize() refuses values of zero or less.
    big.setPointSize(qMax(1, 3 * p / 2));
    return big;
}
} // namespace

QFontFamilyDelegate::QFontFamilyDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_truetype(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fonttruetype-16.png"))
    , m_bitmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fontbitmap-16.png"))
{
}

QFontDatabase::WritingSystem QFontFamilyDelegate::localeWritingSystem()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // The first interface language decides, not the regional format: "ru" gives Cyrillic. The
    // system locale stands in when the list is empty.
    const QLocale first = languages.isEmpty() ? system : QLocale(languages.first());
    return writingSystemForScript(first.script());
}

// Picks the script whose sample tells most about a font; Any means that no sample is worth
// drawing. The user's own script wins, then the other Chinese one, and after that the last entry
// of the list if the font covers few scripts.
QFontDatabase::WritingSystem QFontFamilyDelegate::writingSystemForFont(
    const QString &family, QFontDatabase::WritingSystem localeSystem)
{
    QList<QFontDatabase::WritingSystem> systems = QFontDatabase().writingSystems(family);
    systems.removeAll(QFontDatabase::Vietnamese);
    // Latin is taken out of the list and only remembered, because the name itself already shows
    // Latin letters. A Latin locale therefore never matches below.
    const bool hasLatin = systems.removeAll(QFontDatabase::Latin) > 0;
    if (systems.isEmpty())
        return QFontDatabase::Any;
    if (systems.contains(localeSystem))
        return localeSystem;
    if (localeSystem == QFontDatabase::TraditionalChinese && systems.contains(QFontDatabase::SimplifiedChinese))
        return QFontDatabase::SimplifiedChinese;
    if (localeSystem == QFontDatabase::SimplifiedChinese && systems.contains(QFontDatabase::TraditionalChinese))
        return QFontDatabase::TraditionalChinese;
    const QFontDatabase::WritingSystem last = systems.last();
    if (!hasLatin)
        return last;
    // These tests rely on the order of the WritingSystem values. Besides Latin, a font with only
    // Greek gets no sample, as Greek comes before Cyrillic; with Cyrillic and Hebrew it gets
    // Hebrew; with Greek, Cyrillic and Japanese it gets Japanese. The more scripts a font covers,
    // the narrower the range that still counts as its speciality.
    if (systems.size() == 1 && last > QFontDatabase::Cyrillic)
        return last;
    if (systems.size() <= 2 && last > QFontDatabase::Armenian && last < QFontDatabase::Vietnamese)
        return last;
    if (systems.size() <= 5 && last >= QFontDatabase::SimplifiedChinese && last <= QFontDatabase::Korean)
        return last;
    return QFontDatabase::Any;
}

void QFontFamilyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString family = index.data(Qt::DisplayRole).toString();
    QFont font = enlarged(option.font);
    QFont font2 = font;
    font2.setFamily(family);

    bool hasLatin = false;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase().writingSystems(family);
    hasLatin = systems.contains(QFontDatabase::Latin);
    QFontDatabase::WritingSystem system = writingSystemForFont(family, localeWritingSystem());
    // Only a font with Latin letters writes its own name; others, such as symbol fonts, would make
    // it unreadable, so the enlarged view font is kept.
    if (hasLatin)
        font = font2;

    const double s = UnitUtil::dpiScale96();
    QRect r = option.rect.adjusted(int(20 * s), 0, 0, 0);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        // Saved only for a selected row and restored under the same condition at the end, so no
        // return may be added in between.
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->fillRect(option.rect, QColor(224, 224, 224));
    }
    // Put back by hand at the end, because an unselected row has no saved painter state.
    const QFont oldFont = painter->font();

    const QIcon &icon = QFontDatabase().isSmoothlyScalable(family) ? m_truetype : m_bitmap;
    const QSize actual = icon.actualSize(r.size());
    icon.paint(painter, r, Qt::AlignLeft | Qt::AlignVCenter);
    // Leaves 4 pixels after the icon. At scale 1 with an icon 16 pixels wide, a left-to-right name
    // starts 20 + 16 + 4 = 40 pixels from the edge of the row.
    if (option.direction == Qt::RightToLeft)
        r.setRight(r.right() - actual.width() - 4);
    else
        r.setLeft(r.left() + actual.width() + 4);

    painter->setPen(QColor(KitBridge::isOffice2013Dark() ? QStringLiteral("#e4e4e4") : QStringLiteral("#3c3c3c")));
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // Some fonts claim an ascent taller than the row, which would push the text out of place when
    // aligned in the rectangle. The baseline is then set from the real height of the glyphs: with
    // a top of 0, a row of 20 and glyphs of 14 it lies at 17, leaving 3 pixels above and below.
    if (metrics.ascent() > r.height()) {
        const int h = metrics.tightBoundingRect(family).height();
        painter->drawText(QPoint(r.left(), int(std::floor(r.top() + (r.height() + h) / 2.0))), family);
    } else {
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, family);
    }

    // A writing system set on the combo box overrides the guess made for the font.
    if (m_writingSystem != QFontDatabase::Any)
        system = m_writingSystem;
    if (system != QFontDatabase::Any) {
        // Measured before font2 is set, since the painter must still hold the font in which the
        // name was drawn. The two spaces form the gap to the sample.
        const int w = painter->fontMetrics().horizontalAdvance(family + QLatin1String("  "));
        painter->setFont(font2);
        const QString sample = QFontDatabase().writingSystemSample(system);
        if (option.direction == Qt::RightToLeft)
            r.setRight(r.right() - w);
        else
            r.setLeft(r.left() + w);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sample);
    }
    painter->setFont(oldFont);
    if (selected)
        painter->restore();
}

QSize QFontFamilyDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString family = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(enlarged(option.font));
    // Counts the name in the enlarged view font only; the icon, the indent and the sample are not
    // included.
    return QSize(metrics.horizontalAdvance(family), metrics.height() + 4);
}

TLFontComboBox::TLFontComboBox(QWidget *parent)
    : QComboBox(parent)
{
    m_filters = AllFonts;
    m_currentFont = font();
    setEditable(true);
    // updateModel() works only on a QStringListModel and returns at once for any other model.
    setModel(new QStringListModel(this));
    m_view = new TableView(true, this);
    m_view->setItemDelegate(new QFontFamilyDelegate(this));
    // Must come before familyDelegate() is used, which looks the delegate up through the combo's
    // current view.
    setView(m_view);
    familyDelegate()->m_writingSystem = QFontDatabase::Any;
    // Runs before currentIndexChanged is connected, so this first selection does not alter
    // m_currentFont.
    updateModel();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { currentChanged(itemText(index)); });
    connect(qApp, &QApplication::fontDatabaseChanged, this, &TLFontComboBox::updateModel);
    connect(m_view, &QAbstractItemView::entered, this, &TLFontComboBox::itemHover);
    connect(m_view, &TableView::leaveView, this, &TLFontComboBox::leavePupopMenu);
}

QFontFamilyDelegate *TLFontComboBox::familyDelegate() const
{
    // Null when the view has been given another kind of delegate; callers that may run later check
    // for it.
    return qobject_cast<QFontFamilyDelegate *>(view()->itemDelegate());
}

void TLFontComboBox::setWritingSystem(QFontDatabase::WritingSystem system)
{
    if (QFontFamilyDelegate *delegate = familyDelegate())
        delegate->m_writingSystem = system;
    updateModel();
}

QFontDatabase::WritingSystem TLFontComboBox::writingSystem() const
{
    const QFontFamilyDelegate *delegate = familyDelegate();
    return delegate ? delegate->m_writingSystem : QFontDatabase::Any;
}

void TLFontComboBox::setFontFilters(FontFilters filters)
{
    m_filters = filters;
    updateModel();
}

void TLFontComboBox::updateModel()
{
    auto *listModel = qobject_cast<QStringListModel *>(model());
    if (!listModel)
        return;
    const QFontFamilyDelegate *delegate = familyDelegate();
    const QFontDatabase::WritingSystem system = delegate ? delegate->m_writingSystem : QFontDatabase::Any;
    const QFontDatabase database;
    const QStringList families = database.families(system);

    // Each pair of flags filters only if exactly one of the two is set; with both or neither,
    // every family passes.
    const FontFilters scalable = m_filters & (ScalableFonts | NonScalableFonts);
    const FontFilters spacing = m_filters & (MonospacedFonts | ProportionalFonts);
    // The family really in use, which may be a substitute when the requested one is not installed.
    const QString currentFamily = QFontInfo(m_currentFont).family();
    QStringList kept;
    int position = -1;
    for (const QString &family : families) {
        if ((scalable == ScalableFonts || scalable == NonScalableFonts)
            && database.isSmoothlyScalable(family) != (scalable == ScalableFonts))
            continue;
        if ((spacing == MonospacedFonts || spacing == ProportionalFonts)
            && database.isFixedPitch(family) != (spacing == MonospacedFonts))
            continue;
        // The database writes "Name [Foundry]" when several foundries supply one family, so that
        // form counts as a match too. The size of kept before the append is the row this family
        // will get.
        if (family == currentFamily || family.startsWith(currentFamily + QLatin1String(" [")))
            position = kept.size();
        kept << family;
    }

    {
        // The reset must not report a current family of its own: the one to select follows.
        const QSignalBlocker blocker(this);
        listModel->setStringList(kept);
        // Starting from -1 makes the later selection a real change, so it is signalled even if the
        // row number is the same as before.
        setCurrentIndex(-1);
    }
    // With nothing left to choose, the font falls back to the default, and this is reported only
    // if it differs.
    if (kept.isEmpty()) {
        if (m_currentFont != QFont()) {
            m_currentFont = QFont();
            emit currentFontChanged(m_currentFont);
        }
        return;
    }
    // Without a match the first row is taken, and currentChanged() then makes its family the
    // current one.
    setCurrentIndex(qMax(0, position));
}

void TLFontComboBox::currentChanged(const QString &text)
{
    // Stops the signal when updateModel() merely selects the same family again. Otherwise only the
    // family is replaced; size and weight stay.
    if (m_currentFont.family() == text)
        return;
    m_currentFont.setFamily(text);
    emit currentFontChanged(m_currentFont);
}

void TLFontComboBox::setCurrentFont(const QFont &font)
{
    if (font == m_currentFont)
        return;
    m_currentFont = font;
    updateModel();
    // If updateModel() had to choose another family, currentChanged() has already reported it.
    // Emitting only for an unchanged font avoids a second signal.
    if (m_currentFont == font)
        emit currentFontChanged(m_currentFont);
}

void TLFontComboBox::itemHover(const QModelIndex &index) { emit itemHovered(index.row()); }

void TLFontComboBox::leavePupopMenu() { emit leavePupop(); }

void TLFontComboBox::showPopup()
{
    if (TLDocument::s_config.m_shapeFonts != m_knownFonts)
        updateModel();
    QComboBox::showPopup();
    // QComboBox::showPopup() scrolls to the current row, so the jump to the top has to come after
    // it.
    if (!m_knownFonts.isEmpty())
        m_view->scrollToTop();
}

int TLFontComboBox::popupWidth(int comboWidth, int availableWidth)
{
    // Five thirds of the combo's width plus 24, in whole pixels: 150 gives 250 + 24 = 274, but a
    // screen of 260 would limit it to 260.
    return qMin(5 * comboWidth / 3 + 24, availableWidth);
}

bool TLFontComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        // The list sits in the combo's popup container, so window() is that container and not the
        // window holding the combo box.
        QWidget *popup = view()->window();
        popup->setFixedWidth(popupWidth(width(), KitBridge::screenGeometry(view()).width()));
    }
    return QComboBox::event(event);
}

void TLFontComboBox::focusInEvent(QFocusEvent *event)
{
    m_wheelEnabled = true;
    QComboBox::focusInEvent(event);
}

void TLFontComboBox::leaveEvent(QEvent *event)
{
    m_wheelEnabled = false;
    // Giving up the focus lets the next click bring a new focusInEvent(), which turns the wheel on
    // again. If the focus stayed, that click would bring none and the wheel would remain off.
    clearFocus();
    QComboBox::leaveEvent(event);
}

void TLFontComboBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling past the ribbon must not change the font of the selection.
    if (m_wheelEnabled)
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

QSize TLFontComboBox::sizeHint() const
{
    // Fourteen times the width of an "m", independent of the longest family name: 10 pixels each
    // give 140.
    return QSize(14 * fontMetrics().horizontalAdvance(QLatin1Char('m')), QComboBox::sizeHint().height());
}
