#ifndef TLPRINTCONFIG_H
#define TLPRINTCONFIG_H

#include "tlganttmodule_export.h"

#include <QString>

class QDomElement;

// The print setup of one document: orientation, fit to sheets or zoom, the background and
// toggle-icon options, margins and paper size; saved as the "PrintSetup" element.
class TLGANTTMODULE_EXPORT TLPrintConfig
{
public:
    TLPrintConfig() = default;
    TLPrintConfig(const TLPrintConfig &other) = default;
    TLPrintConfig &operator=(const TLPrintConfig &other) = default;

    void saveTo(QDomElement &parent) const;
    // Reads a "PrintSetup" element, or the first such child of the element given.
    void parse(const QDomElement &element);
    // "210 mm x 297 mm" for the defaults.
    QString paperSize() const;

    bool Portrait = false; // false is landscape
    bool FittoSheet = true; // fit onto HSheet x VSheet sheets, else print at Zoom percent
    bool Background = true;
    bool Toggle = false;
    qint32 Zoom = 100;
    quint16 HSheet = 1;
    quint16 VSheet = 1;
    double Left = 20.0; // margins in pixels at 96 dpi
    double Top = 20.0;
    double Width = 210.0; // paper size in Unit
    double Height = 297.0;
    quint32 Unit = 1; // a measuring-unit code, 1 mm
};

#endif
