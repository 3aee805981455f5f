#include "format/shapewidget.h"

#include "format/formathost.h"

#include "tldocument.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ShapeWidget::ShapeWidget(QWidget *parent, FormatHost *mainWindow)
    : QWidget(parent)
    , m_mainWindow(mainWindow)
{
    if (!m_mainWindow)
        return;
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(245, 245, 245)));
    setFocusPolicy(Qt::NoFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(20);
    auto addRow = [&](const QString &caption, QCheckBox *&box) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(caption, this);
        label->setMinimumWidth(77);
        box = new QCheckBox(this);
        row->addWidget(label);
        row->addStretch();
        row->addWidget(box);
        rows->addLayout(row);
    };
    addRow(tr("Critical Path"), m_criticalBox);
    addRow(tr("Display Delay Tasks"), m_delayedBox);
    outer->addLayout(rows);
    outer->addStretch();
    connect(m_criticalBox, &QCheckBox::clicked, this, &ShapeWidget::CriticalClicked);
    connect(m_delayedBox, &QCheckBox::clicked, this, &ShapeWidget::DelayedClicked);
}

ShapeWidget::~ShapeWidget() = default;

void ShapeWidget::initializeShapeWidget()
{
    if (m_criticalBox)
        m_criticalBox->setChecked(false);
    if (m_delayedBox)
        m_delayedBox->setChecked(false);
}

void ShapeWidget::switchHighlight(bool critical)
{
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return;
    QCheckBox *box = critical ? m_criticalBox : m_delayedBox;
    QCheckBox *other = critical ? m_delayedBox : m_criticalBox;
    const bool shown = critical ? doc->m_showCritical : doc->m_showDelayed;
    if (shown && !box->isChecked()) {
        if (critical)
            doc->clearShowCritical();
        else
            doc->clearShowDelayed();
    } else {
        if (critical) {
            doc->setShowCritical();
            doc->clearShowDelayed();
        } else {
            doc->setShowDelayed();
            doc->clearShowCritical();
        }
        other->setChecked(false);
    }
    m_mainWindow->repaintChart();
}

void ShapeWidget::CriticalClicked() { switchHighlight(true); }

void ShapeWidget::DelayedClicked() { switchHighlight(false); }
