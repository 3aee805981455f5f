/*
 * Builds a whole backstage page in one call: the title row and rule on top, then a body with the
 * scrolled buttons, the divider and the stack. Only the button group and the stack are handed
 * back; no click is connected here, so the caller joins the two. The widgets are made without a
 * parent and pass to the page once the layouts are installed on it, so Qt deletes them with the
 * page.
 */
#include "backstage/backstagepageframe.h"

#include "backstage/classifybutton.h"
#include "widgets/line.h"
#include "widgets/scrollarea.h"

#include "ribbonkit/ribbonbackstagepage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

const QColor BackstagePageFrame::s_ruleColour(224, 224, 224);

BackstagePageFrame::Result BackstagePageFrame::build(
    Ribbon::RibbonBackstagePage *page, const QString &title, const QList<Category> &categories, const Options &options)
{
    Result result;
    page->setWindowTitle(title);

    auto *titleLabel = new QLabel(title);
    titleLabel->setFixedHeight(24);
    titleLabel->setContentsMargins(20, 0, 0, 0);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont font = titleLabel->font();
    font.setWeight(75);
    if (options.titlePointSize > 0)
        font.setPointSizeF(options.titlePointSize);
    titleLabel->setFont(font);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(titleLabel);
    if (!options.titleAlone)
        titleRow->addStretch();

    auto *rule = new Line;
    rule->m_style = Line::HorizontalSolid;
    rule->setMinimumSize(options.ruleMinWidth, 1);
    if (!options.ruleDefaultColour)
        rule->m_color = s_ruleColour;

    auto *column = new QWidget;
    column->setFixedWidth(options.columnWidth);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(10);
    if (options.exportList)
        columnLayout->setContentsMargins(0, 0, 0, 0);
    else
        columnLayout->setContentsMargins(0, 5, 0, 5);
    columnLayout->addSpacing(15);

    result.group = new QButtonGroup(page);
    result.stack = new QStackedWidget;
    for (int i = 0; i < categories.size(); ++i) {
        const Category &category = categories.at(i);
        // Without the gallery flag the button fills its background at full opacity and stays out
        // of s_galleryButtonList.
        auto *button = new ClassifyButton(nullptr, false);
        button->setFixedSize(options.columnWidth, options.buttonHeight);
        button->setTextColor(QColor(66, 66, 66));
        // The same colour as the unchecked text, so a chosen category stands out by its grey
        // background alone.
        button->setTextCheckColor(QColor(66, 66, 66));
        button->setCheckColor(QColor(224, 224, 224));
        button->setHoverColor(QColor(238, 238, 238));
        button->setDefaultIcon(category.picture);
        button->setText(category.caption);
        button->setProperty("index", i);
        if (options.exportList)
            button->setProperty("type", QStringLiteral("export"));
        // With -1 the group hands out negative ids of its own, so a button's id is not its
        // position; "index" is.
        result.group->addButton(button, -1);
        columnLayout->addWidget(button);
        // A category without a page keeps its button but adds nothing to the stack, so later stack
        // positions fall behind: with no page at 1, the button with index 2 belongs to stack
        // position 1.
        if (category.page)
            result.stack->addWidget(category.page);
    }
    // The export list ends with a fixed spacing; the stretch after it keeps its buttons at
    // the top when the page is taller than the list, as the other pages' lists stay.
    if (options.exportList)
        columnLayout->addSpacing(80);
    columnLayout->addStretch();

    auto *scroll = new ScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    // The fixed width set on the column holds before any layout has run, so width() already gives
    // options.columnWidth.
    scroll->setFixedWidth(column->width());
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *divider = new Line;
    divider->m_style = Line::VerticalSolid;
    divider->setMinimumSize(1, 210);
    if (!options.dividerDefaultColour)
        divider->m_color = s_ruleColour;

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(options.bodySpacing);
    body->addWidget(scroll);
    body->addWidget(divider);
    if (options.spacingBeforeStack > 0)
        body->addSpacing(options.spacingBeforeStack);
    body->addWidget(result.stack, 1);

    // The page must not have a layout yet, as Qt refuses a second one; build() therefore runs once
    // per page.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addSpacing(15);
    layout->addWidget(rule);
    layout->addLayout(body, 1);
    return result;
}
