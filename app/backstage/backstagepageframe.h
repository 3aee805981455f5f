#pragma once
// The frame shared by the File view's Open, Save As, Export and Options pages: a title
// row, a rule, a column of category buttons in a scroll area, a vertical rule and a
// stack with one widget per category. The pages differ only in the sizes and colours
// given here.

#include <QColor>
#include <QList>
#include <QString>

class QButtonGroup;
class QStackedWidget;
class QWidget;
namespace Ribbon {
class RibbonBackstagePage;
}

class BackstagePageFrame
{
public:
    struct Category
    {
        QString caption;
        QString picture;
        QWidget *page = nullptr;
    };

    struct Options
    {
        double titlePointSize = 0; // 0 keeps the default size
        bool titleAlone = false; // no stretch after the title
        int columnWidth = 295;
        int buttonHeight = 42;
        bool exportList = false; // margins 0, a trailing spacing of 80, "type" = "export"
        int bodySpacing = 0;
        int spacingBeforeStack = 0;
        int ruleMinWidth = 210;
        bool ruleDefaultColour = false;
        bool dividerDefaultColour = false;
    };

    struct Result
    {
        QButtonGroup *group = nullptr;
        QStackedWidget *stack = nullptr;
    };

    // Lays the page out and fills the stack with the categories' widgets, in order; each
    // button carries its position as the property "index".
    static Result build(Ribbon::RibbonBackstagePage *page, const QString &title, const QList<Category> &categories,
        const Options &options);

    static const QColor s_ruleColour;
};
