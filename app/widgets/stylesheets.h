#pragma once
// The shared style-sheet texts of ordinary input widgets (light grey borders,
// white fields, #EEEEEE when disabled, the program's arrow pictures, thin grey
// scroll bars). The rules live as .qss files in the resources; the texts are
// built from them on first use (or by rebuild()) with the arrow pictures of the
// current picture set and the family of the default font at that moment. The
// main window's *_STYLE constants take their values from here.

#include <QString>

class StyleSheets
{
public:
    static QString spinBox();
    static QString comboBox();
    static QString pushButton();
    // Holds "%1px" for the menu indicator's height: fill it with QString::arg.
    static QString toolButton();
    static QString lineEdit();
    static QString dateEdit();
    static QString scrollBar();
    // The text-edit rules followed by the whole scroll-bar text.
    static QString textEdit();
    static QString dialogButton();

    // Builds every text again, replacing the earlier ones (the font family and
    // the picture set are taken now).
    static void rebuild();

    // A style sheet for an item view class (tool tips, header sections, the
    // widget and its items); borderWidth is the border width in pixels as text.
    static QString getStyleSheet(const QString &widgetClass, const QString &borderWidth);

    // Registers the room's embedded style sheets and the program's pictures
    // (initPictures). Both live in static libraries, so their resources reach a
    // program only through this call;
    // every class of the room that reads them calls it, and it is harmless to
    // call again. A program that loads ":/button/..." pictures itself before
    // using any of these classes calls it first.
    static void initResources();
};
