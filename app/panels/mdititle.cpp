/*
 * Keeps a row of tabs in step with the open documents and reports which document is current. A
 * pressed tab or its close button signals the strip, which looks the tab up in m_buttons, repaints
 * the old and new current tabs and emits docChanged. A close goes through the host in a fixed
 * order: canClose, then the tab is dropped, then removeDocument. m_currentIndex points into
 * m_buttons and is -1 while there are no tabs, so code that adds or drops a tab must adjust both
 * together. Without a PanelHost as parent the strip builds no child widgets and its methods do
 * nothing.
 */
#include "panels/mdititle.h"

#include "panels/panelhost.h"
#include "widgets/iconlabel.h"
#include "widgets/kitbridge.h"
#include "widgets/line.h"
#include "widgets/pixlabel.h"
#include "widgets/scrollarea.h"
#include "widgets/uiscale.h"

#include "document/tldocument.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names longer than this are cut to their first 18 characters and "...".
const int s_longestName = 22;
// A name of 22 characters is shown whole, while one of 23 becomes 18 characters plus three dots,
// 21 in all.
const int s_shownPart = 18;

QPixmap docPicture(bool checked)
{
    return QPixmap(UiScale::picture(
        checked ? QStringLiteral(":/dock/%1/dock/6_doc.png") : QStringLiteral(":/dock/%1/dock/6_doc_gray.png")));
}

// A file name is text, never markup: a name such as "<u><b>plan.tlpx" would otherwise
// show as formatting in the tooltip, which takes whatever looks like rich text as such.
QString plainToolTip(const QString &text)
{
    // Text that Qt would show literally anyway is returned unchanged, so ordinary paths carry no
    // wrapper.
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaping turns "<u>" into "&lt;u&gt;", and the pre style keeps runs of spaces and stops the
    // path from wrapping.
    return QLatin1String("<p style='white-space:pre'>") + text.toHtmlEscaped() + QLatin1String("</p>");
}

QString toolTipOf(const TLDocument *document)
{
    // With no path the name stands in, so the tooltip still tells which document the tab holds.
    return plainToolTip(document->m_filePath.isEmpty() ? document->m_fileName : document->m_filePath);
}

} // namespace

MdiButton::MdiButton(TLDocument *document, QWidget *parent)
    : QFrame(parent)
    , m_document(document)
{
    // A tab without a document gets no child widgets, which is why the methods below test the
    // label pointers before using them.
    if (!m_document)
        return;
    setToolTip(toolTipOf(m_document));
    setAutoFillBackground(true);
    setMaximumWidth(UiScale::px(240));
    setMinimumWidth(UiScale::px(160));
    setMinimumHeight(UiScale::px(23));

    m_iconLabel = new IconLabel(this);
    m_iconLabel->setPixmap(docPicture(true));
    m_iconLabel->setFixedSize(UiScale::px(24), UiScale::px(24));
    m_iconLabel->setModify(m_document->m_modified);

    m_textLabel = new PixLabel(this);
    m_textLabel->setAutoFillBackground(true);
    m_textLabel->setBackgroundRole(QPalette::WindowText);
    m_textLabel->setMinimumHeight(UiScale::px(22));
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setMargin(0);
    // Same rule as in the tooltip: markup characters in a file name are shown as typed.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setText(m_document->m_fileName);

    m_closeButton = new QToolButton(this);
    m_closeButton->setAutoRaise(true);
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setFixedSize(UiScale::px(15), UiScale::px(15));
    m_closeButton->setIconSize(QSize(UiScale::px(15), UiScale::px(15)));
    m_closeButton->setIcon(QIcon(UiScale::picture(QStringLiteral(":/backstage/%1/backstage/1_close.png"))));
    m_closeButton->setToolTip(tr("Close document"));
    m_closeButton->setStyleSheet(
        QStringLiteral("QToolButton{border: none; background: transparent;}QToolButton:hover{background: #EEEEEE;}"));
    // The tool button accepts a left press itself, so it does not reach mousePressEvent, and
    // closing a background tab does not first make it current.
    connect(m_closeButton, &QToolButton::clicked, this, &MdiButton::emitDelete);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addSpacing(UiScale::px(6));
    layout->addWidget(m_iconLabel);
    layout->addSpacing(UiScale::px(3));
    layout->addWidget(m_textLabel);
    layout->addSpacing(UiScale::px(6));
    layout->addWidget(m_closeButton);
    layout->addSpacing(UiScale::px(14));
}

// The label may be shortened, but the tooltip is built from the full path or, when that is empty,
// the full name.
void MdiButton::setText(const QString &name, const QString &toolTip)
{
    setToolTip(plainToolTip(toolTip.isEmpty() ? name : toolTip));
    if (!m_textLabel)
        return;
    m_textLabel->setText(name.size() <= s_longestName ? name : tr("%1...").arg(name.left(s_shownPart)));
}

// Returns what the label shows, which may be the shortened name; use the document for the real
// one.
QString MdiButton::text() const { return m_textLabel ? m_textLabel->text() : QString(); }

bool MdiButton::isModifyShown() const { return m_iconLabel && m_iconLabel->isModified(); }

// Turns a state and the theme into a background and a text colour. It leaves m_checked alone, so
// hovering can change the look without changing the state. In the dark theme Hovered and Checked
// share their colours.
void MdiButton::applyLook(Look look)
{
    const bool dark = KitBridge::isOffice2013Dark();
    QString back;
    QColor text;
    switch (look) {
    case Checked:
        back = dark ? QStringLiteral("#3c3c3c") : QStringLiteral("#d1d1d1");
        text = dark ? QColor(0xe4, 0xe4, 0xe4) : QColor(0, 0, 0);
        break;
    case Unchecked:
        back = dark ? QStringLiteral("#4f4d4d") : QStringLiteral("#ffffff");
        text = dark ? QColor(0xe4, 0xe4, 0xe4) : QColor(0x3c, 0x3c, 0x3c);
        break;
    case Hovered:
        back = dark ? QStringLiteral("#3c3c3c") : QStringLiteral("#efefef");
        text = dark ? QColor(0xe4, 0xe4, 0xe4) : QColor(0x3c, 0x3c, 0x3c);
        break;
    }
    // The QFrame selector also reaches child widgets that derive from QFrame, not just the tab
    // itself.
    setStyleSheet(QStringLiteral("QFrame{background-color: %1;}").arg(back));
    setMdiPalette(text);
}

// Sets state, colours and icon but emits nothing, so the strip can call it from its own handlers
// without starting another round of checkMdiBtn.
void MdiButton::setChecked(bool checked)
{
    m_checked = checked;
    applyLook(checked ? Checked : Unchecked);
    if (m_iconLabel)
        m_iconLabel->setPixmap(docPicture(checked));
    update();
}

void MdiButton::setMdiPalette(const QColor &colour)
{
    if (!m_textLabel)
        return;
    QPalette palette = m_textLabel->palette();
    // Setting the active, inactive and disabled groups together keeps the text colour the same
    // when the window loses focus.
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour));
    m_textLabel->setPalette(palette);
}

void MdiButton::setModify(bool modified)
{
    if (m_iconLabel)
        m_iconLabel->setModify(modified);
}

// The tab marks itself checked before it signals, and a press on a checked tab emits nothing. The
// icon is not changed here: the strip answers with setChecked, which swaps the picture and also
// unchecks the former tab.
void MdiButton::mousePressEvent(QMouseEvent *)
{
    if (!m_checked) {
        m_checked = true;
        applyLook(Checked);
        emit checkMdiBtn(this);
    }
    update();
}

void MdiButton::enterEvent(QEvent *)
{
    if (!m_checked)
        applyLook(Hovered);
}

void MdiButton::leaveEvent(QEvent *)
{
    if (!m_checked)
        applyLook(Unchecked);
}

void MdiButton::paintEvent(QPaintEvent *event)
{
    // A checked tab gets a line down its left and right edges; the last visible column is width()
    // - 1.
    if (m_checked) {
        QPainter p(this);
        p.setPen(KitBridge::isOffice2013Dark() ? QColor(0x60, 0x5f, 0x5f) : QColor(0xbe, 0xbe, 0xbe));
        p.drawLine(0, height() - 1, 0, 0);
        p.drawLine(width() - 1, 0, width() - 1, height());
    }
    QFrame::paintEvent(event);
}

void MdiButton::emitDelete() { emit delMdiBtn(this); }

MdiTitle::MdiTitle(QWidget *parent)
    : QWidget(parent)
    , m_host(dynamic_cast<PanelHost *>(parent))
{
    if (!m_host)
        return;
    setAutoFillBackground(true);
    setFixedHeight(UiScale::px(24));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_tabContainer = new QWidget;
    m_tabLayout = new QHBoxLayout(m_tabContainer);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setSpacing(0);
    // The container takes the size its layout asks for, so its width follows the tabs in it.
    // applyOverflow and the scrolling code measure that width.
    m_tabLayout->setSizeConstraint(QLayout::SetFixedSize);

    m_scrollArea = new ScrollArea(this);
    m_scrollArea->setFixedHeight(UiScale::px(25));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The bars are hidden but still hold the scroll position, which the arrow buttons change
    // through horizontalScrollBar().
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setAlignment(Qt::AlignLeft);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setWidget(m_tabContainer);
    connect(m_scrollArea, &ScrollArea::areaFocus, this, &MdiTitle::getFocus);

    // Arrows start hidden, and applyOverflow shows them once the tabs need more room than the
    // strip has.
    auto makeArrow = [this](const QString &picture) {
        auto *arrow = new QToolButton(this);
        arrow->hide();
        arrow->setAutoRaise(true);
        arrow->setToolButtonStyle(Qt::ToolButtonIconOnly);
        arrow->setMaximumWidth(UiScale::px(15));
        arrow->setIcon(QIcon(UiScale::picture(picture)));
        return arrow;
    };
    m_leftButton = makeArrow(QStringLiteral(":/backstage/%1/backstage/2_forward.png"));
    m_rightButton = makeArrow(QStringLiteral(":/backstage/%1/backstage/2_next.png"));
    // The lambda drops the bool that clicked carries. Connected directly, false would arrive as a
    // step of 0 and replace the default of -1, so the strip would not move.
    connect(m_leftButton, &QToolButton::clicked, this, [this] { moveLeft(); });
    connect(m_rightButton, &QToolButton::clicked, this, &MdiTitle::moveRight);

    m_stripLayout = new QHBoxLayout;
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(0);
    m_stripLayout->addWidget(m_scrollArea, 100);
    m_stripLayout->addWidget(m_leftButton, 1);
    m_stripLayout->addWidget(m_rightButton, 1);

    m_separator = new Line(this);
    m_separator->m_style = Line::HorizontalSolid;
    m_separator->m_color = QColor(230, 230, 230);
    m_separator->setMinimumSize(UiScale::px(200), 1);
    m_separator->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_stripLayout);
    column->addWidget(m_separator);
}

// Tests isHidden rather than isVisible, so the answer does not depend on whether the window itself
// is on screen.
bool MdiTitle::isSeparatorShown() const { return m_separator && !m_separator->isHidden(); }

// Shows or hides both arrows together. With tabs 500 pixels wide, a strip of 529 shows them and
// one of 530 does not.
void MdiTitle::applyOverflow()
{
    if (!m_tabContainer)
        return;
    const bool overflow = width() < m_tabContainer->width() + 30;
    m_leftButton->setVisible(overflow);
    m_rightButton->setVisible(overflow);
}

void MdiTitle::resizeEvent(QResizeEvent *event)
{
    applyOverflow();
    QWidget::resizeEvent(event);
}

// Appends a tab, makes it current, announces the document and scrolls to the end.
void MdiTitle::addMdiTitle(TLDocument *document)
{
    if (!document || !m_host)
        return;
    auto *button = new MdiButton(document);
    m_buttons.append(button);
    button->setText(document->m_fileName, document->m_filePath);
    connect(button, &MdiButton::checkMdiBtn, this, &MdiTitle::buttonChecked);
    connect(button, &MdiButton::delMdiBtn, this, &MdiTitle::delMdiBtn);
    // The button was created without a parent; adding it to the layout makes it a child of the tab
    // container, which then owns it.
    m_tabLayout->addWidget(button);
    button->show();
    m_separator->show();

    // The index is -1 when the strip was empty, and at(-1) below would be out of range. With 0,
    // the new tab is unchecked and then checked again.
    if (m_buttons.size() == 1)
        m_currentIndex = 0;
    m_buttons.at(m_currentIndex)->setChecked(false);
    m_currentIndex = m_buttons.size() - 1;
    button->setChecked(true);
    // Emitted after the index and the look are set, so a listener that asks for currentIndex()
    // gets the new tab.
    emit docChanged(document);

    m_rightButton->setEnabled(false);
    m_leftButton->setEnabled(true);
    // The container must have its new width before the overflow test and the scroll position are
    // worked out from it.
    m_tabContainer->adjustSize();
    applyOverflow();
    // The scroll bar clamps this to its range: the end, where the new tab stands.
    m_scrollArea->horizontalScrollBar()->setValue(m_tabContainer->width() - width() + 40);
}

void MdiTitle::buttonChecked(MdiButton *button)
{
    // A tab that is no longer in the list gives -1 and is ignored.
    const int index = m_buttons.indexOf(button);
    if (index < 0)
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_buttons.size() && m_currentIndex != index)
        m_buttons.at(m_currentIndex)->setChecked(false);
    button->setChecked(true);
    m_currentIndex = index;
    emit docChanged(button->document());
}

// Moves the mark without emitting docChanged, so a caller that already switched documents is not
// told again. A document without a tab leaves the current one as it is.
void MdiTitle::setCurrentDoc(TLDocument *document)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->document() != document)
            continue;
        // Unchecking comes before checking: if the document is already current, both calls hit the
        // same tab and it must end up checked.
        if (m_currentIndex >= 0 && m_currentIndex < m_buttons.size())
            m_buttons.at(m_currentIndex)->setChecked(false);
        m_buttons.at(i)->setChecked(true);
        m_currentIndex = i;
    }
}

void MdiTitle::docModify(TLDocument *document)
{
    if (!document)
        return;
    for (MdiButton *button : qAsConst(m_buttons)) {
        if (button->document() == document)
            button->setModify(document->m_modified);
    }
}

void MdiTitle::setTitleName(TLDocument *document)
{
    if (!document)
        return;
    for (MdiButton *button : qAsConst(m_buttons)) {
        if (button->document() == document)
            button->setText(document->m_fileName, document->m_filePath);
    }
}

// Needs a host and a valid index. False means the user cancelled and the tab is still there.
bool MdiTitle::closeOne(int index)
{
    // Remembers the document instead of the index, because the index may be out of date after the
    // question.
    TLDocument *document = m_buttons.at(index)->document();
    if (!m_host->canClose(document))
        return false;
    // The question runs the event loop, which may have closed other tabs meanwhile.
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        if (m_buttons.at(i)->document() == document) {
            takeTab(i);
            break;
        }
    }
    // The document goes last: takeTab emits docChanged, so listeners can move to the next document
    // while this one still exists.
    m_host->removeDocument(document);
    return true;
}

// Drops one tab and picks the new current one, without asking and without touching the document.
void MdiTitle::takeTab(int index)
{
    MdiButton *tab = m_buttons.at(index);
    // This can run inside the click signal of the tab's own close button, so deleting it at once
    // would destroy the sender in the middle of its signal.
    tab->deleteLater();
    m_buttons.removeAt(index);
    // Indexes here refer to the shortened list. Closing current tab 2 makes tab 1 current; closing
    // tab 0 makes the new first tab current; closing the last remaining one gives -1 and
    // docChanged(nullptr).
    if (index == m_currentIndex) {
        MdiButton *next = nullptr;
        if (index > 0) {
            m_currentIndex = index - 1;
            next = m_buttons.at(m_currentIndex);
        } else if (!m_buttons.isEmpty()) {
            m_currentIndex = 0;
            next = m_buttons.first();
        } else {
            m_currentIndex = -1;
            m_separator->hide();
        }
        if (next)
            next->setChecked(true);
        emit docChanged(next ? next->document() : nullptr);
    } else if (m_currentIndex > index) {
        // The current tab slid one place left: with 3 current, closing 1 makes it 2. The document
        // is the same, so nothing is emitted.
        --m_currentIndex;
    }
    m_tabLayout->removeWidget(tab);
    // Deletion waits for the event loop, so until then the tab has to be out of the layout and out
    // of sight.
    tab->hide();
    m_tabContainer->adjustSize();
    applyOverflow();
}

void MdiTitle::removeTab(TLDocument *document)
{
    // Going backwards, a removal shifts just the tabs already visited.
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        if (m_buttons.at(i)->document() == document)
            takeTab(i);
    }
}

bool MdiTitle::closeDoc(MdiButton *button, bool all)
{
    if (!m_host)
        return true;
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        // Closing a tab runs the event loop, during which the list may have shrunk below this
        // index.
        if (i >= m_buttons.size())
            continue;
        if (!all && m_buttons.at(i) != button) {
            applyOverflow();
            continue;
        }
        if (!closeOne(i))
            return false;
        if (!all)
            break;
    }
    return true;
}

bool MdiTitle::closeDoc(TLDocument *document)
{
    if (!m_host || !document)
        return true;
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        if (i < m_buttons.size() && m_buttons.at(i)->document() == document)
            closeOne(i);
    }
    return true;
}

bool MdiTitle::saveAllDoc()
{
    if (!m_host)
        return true;
    for (int i = m_buttons.size() - 1; i >= 0; --i) {
        if (!m_host->canClose(m_buttons.at(i)->document()))
            return false;
    }
    return true;
}

// The result is dropped because a cancelled close needs no follow-up: the tab simply stays.
void MdiTitle::delMdiBtn(MdiButton *button) { closeDoc(button, false); }

void MdiTitle::moveLeft(int step)
{
    if (!m_scrollArea)
        return;
    // A negative step, the default, means the usual scroll distance.
    if (step < 0)
        step = UiScale::px(120);
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    // The bar stops at its minimum: from 50 a step of 120 ends at 0, and the left arrow is then
    // switched off.
    bar->setValue(bar->value() - step);
    if (bar->value() <= 1)
        m_leftButton->setEnabled(false);
    m_rightButton->setEnabled(true);
}

void MdiTitle::moveRight()
{
    if (!m_scrollArea)
        return;
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    bar->setValue(bar->value() + UiScale::px(120));
    // With tabs 800 and a strip 500 wide, positions 120 and 240 keep the arrow enabled; the next
    // step passes 298 and disables it.
    if (bar->value() + 2 >= m_tabContainer->width() - width())
        m_rightButton->setEnabled(false);
    m_leftButton->setEnabled(true);
}

// The strip does not keep the focus but hands it to the host's views.
void MdiTitle::getFocus()
{
    if (m_host)
        m_host->focusViews();
}
