/*
 * Builds a line edit with two arrows beside it and keeps the number in the edit's text alone.
 * value() parses that text; typing and stepping both write a reformatted number with the suffix
 * back, then emit editChagedText() with the bare number. An event filter on the arrows starts and
 * stops one timer, whose ticks call the same step() as a click. The line edit's signals are
 * blocked while its text is rewritten, so its own listeners are not told of it.
 */
#include "widgets/doublespinbox.h"

#include "widgets/clocktimer.h"
#include "widgets/kitbridge.h"
#include "widgets/stylebutton.h"

#include "format/dataformat.h"
#include "format/unitutil.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>

namespace {
const int s_firstDelayMs = 300;
const int s_repeatMs = 100;

} // namespace

DoubleSpinBox::DoubleSpinBox(QWidget *parent)
    : QWidget(parent)
{
    const double s = UnitUtil::dpiScale96();
    const QFont font;
    m_buttonWidth = int(14 * s);

    m_repeatTimer = new ClockTimer(this);
    connect(m_repeatTimer, &ClockTimer::timeout, this, &DoubleSpinBox::onTimeout);
    m_repeatTimer->setInterval(s_firstDelayMs);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineEdit->setFont(font);
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    m_lineEdit->setCursorPosition(0);
    m_lineEdit->installEventFilter(this);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &DoubleSpinBox::lineEidtFinished);

    m_upButton = new StyleButton(this);
    m_upButton->setStyleType(StyleButton::PictureOnly);
    m_upButton->setIcon(KitBridge::arrowPicture(QStringLiteral("dock"), true, 14), true);
    m_upButton->installEventFilter(this);
    m_upButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_upButton, &QToolButton::clicked, this, &DoubleSpinBox::onTopBtn);

    m_downButton = new StyleButton(this);
    m_downButton->setStyleType(StyleButton::PictureOnly);
    m_downButton->setIcon(KitBridge::arrowPicture(QStringLiteral("dock"), false, 14), true);
    m_downButton->installEventFilter(this);
    m_downButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_downButton, &QToolButton::clicked, this, &DoubleSpinBox::onDownBtn);

    // The line edit's height comes first because buttonHeight() is derived from it. At scale 1, 23
    // gives (23 - 1) * 0.5 = 11, and two arrows of 11 with the gap of 1 fill the 23 again.
    m_lineEdit->setFixedHeight(int(23 * s));
    m_upButton->setFixedSize(m_buttonWidth, buttonHeight());
    m_downButton->setFixedSize(m_buttonWidth, buttonHeight());

    auto *arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_upButton);
    arrows->addSpacing(int(s));
    arrows->addWidget(m_downButton);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_lineEdit);
    row->addSpacing(int(s));
    row->addLayout(arrows);
    QWidget::setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLayout(row);
}

DoubleSpinBox::~DoubleSpinBox() = default;

int DoubleSpinBox::buttonHeight() const { return int((m_lineEdit->height() - UnitUtil::dpiScale96()) * 0.5); }

double DoubleSpinBox::value() const
{
    if (!m_lineEdit)
        return 0;
    return DataFormat::numberStringFromString(m_lineEdit->text(), m_decimals).toDouble();
}

void DoubleSpinBox::showBlocked(const QString &text)
{
    // The earlier state is restored rather than cleared, so a caller that has blocked the line
    // edit finds it still blocked.
    const bool wasBlocked = m_lineEdit->blockSignals(true);
    m_lineEdit->setText(text);
    m_lineEdit->blockSignals(wasBlocked);
}

void DoubleSpinBox::setValue(double v)
{
    // Passes v on without the floor of 0 that typing and stepping apply, emits no editChagedText()
    // and leaves typedText() as it was.
    if (m_lineEdit)
        showBlocked(DataFormat::formatNumber(v, 3, m_decimals, 1) + m_suffix);
}

void DoubleSpinBox::setText(const QString &text)
{
    if (m_lineEdit)
        showBlocked(text + m_suffix);
}

QString DoubleSpinBox::text() const { return m_lineEdit ? m_lineEdit->text() : QString(); }

void DoubleSpinBox::lineEidtFinished()
{
    // Must be saved before setText() below replaces what the user typed.
    m_typedText = m_lineEdit->text();
    QString number = DataFormat::numberStringFromString(m_lineEdit->text(), m_decimals);
    // A number below zero becomes 0: with the suffix "mm", -5 is shown as "0mm" and emitted as
    // "0".
    if (number.toDouble() < 0)
        number = QStringLiteral("0");
    m_lineEdit->blockSignals(true);
    m_lineEdit->setText(number + m_suffix);
    m_lineEdit->blockSignals(false);
    emit editChagedText(number);
}

void DoubleSpinBox::step(bool up)
{
    if (!m_lineEdit)
        return;
    const double x = value();
    // Stepping down stops at 0, so 0.4 with a step of 1 gives 0; stepping up has no limit here.
    const double next = up ? x + m_singleStep : qMax(0.0, x - m_singleStep);
    const QString shown = DataFormat::formatNumber(next, 3, m_decimals, 1);
    m_typedText = shown + m_suffix;
    m_lineEdit->blockSignals(true);
    m_lineEdit->setText(shown + m_suffix);
    // Receivers run while the line edit is still blocked. If one calls setValue(), showBlocked()
    // keeps it blocked.
    emit editChagedText(DataFormat::formatNumber(next, 0, m_decimals, 1));
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next key typed replace it.
    m_lineEdit->selectAll();
    m_lineEdit->blockSignals(false);
}

void DoubleSpinBox::onTopBtn() { step(true); }

void DoubleSpinBox::onDownBtn() { step(false); }

void DoubleSpinBox::onTimeout()
{
    step(m_repeatUp);
    // The first tick ends the long delay; later ones come at the short interval.
    m_repeatTimer->setInterval(s_repeatMs);
}

bool DoubleSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool onArrow = watched == m_upButton || watched == m_downButton;
    if (onArrow && event->type() == QEvent::MouseButtonPress) {
        m_repeatUp = watched == m_upButton;
        m_repeatTimer->start();
        // An earlier hold may have left the short interval set, so each press goes back to the
        // long one.
        m_repeatTimer->setInterval(s_firstDelayMs);
    } else if (onArrow && event->type() == QEvent::MouseButtonRelease) {
        m_repeatTimer->stop();
    }
    // The base class returns false, so the arrow still gets the event, and a press shorter than
    // the first delay steps once through clicked().
    return QWidget::eventFilter(watched, event);
}

void DoubleSpinBox::setStyleSheet(const QString &styleSheet) { m_lineEdit->setStyleSheet(styleSheet); }

void DoubleSpinBox::setFocus() { m_lineEdit->setFocus(); }

void DoubleSpinBox::selectAll() { m_lineEdit->selectAll(); }

void DoubleSpinBox::setCursorPosition(int position) { m_lineEdit->setCursorPosition(position); }

int DoubleSpinBox::cursorPosition() const { return m_lineEdit ? m_lineEdit->cursorPosition() : 0; }

void DoubleSpinBox::setMinimumWidth(int width) { m_lineEdit->setMinimumWidth(width); }

// Arrow steps still emit editChagedText() while this is on, because that signal is sent by the
// field and not by the line edit.
bool DoubleSpinBox::blockSignals(bool block) { return m_lineEdit->blockSignals(block); }

void DoubleSpinBox::setFixedSize(const QSize &size) { setFixedSize(size.width(), size.height()); }

void DoubleSpinBox::setFixedSize(int w, int h)
{
    if (!m_lineEdit || !m_upButton || !m_downButton)
        return;
    // The width given is that of the whole field: 100 at scale 1 leaves 100 - 14 - 1 = 85 for the
    // line edit.
    m_lineEdit->setFixedSize(int(w - m_buttonWidth - UnitUtil::dpiScale96()), h);
    m_upButton->setFixedSize(m_buttonWidth, buttonHeight());
    m_downButton->setFixedSize(m_buttonWidth, buttonHeight());
}

void DoubleSpinBox::setFixedWidth(int w) { m_lineEdit->setFixedWidth(int(w - m_buttonWidth - UnitUtil::dpiScale96())); }

void DoubleSpinBox::setFixedHeight(int h)
{
    if (!m_lineEdit || !m_upButton || !m_downButton)
        return;
    // Set before the arrows, whose height is computed from it.
    m_lineEdit->setFixedHeight(h);
    m_upButton->setFixedHeight(buttonHeight());
    m_downButton->setFixedHeight(buttonHeight());
}
