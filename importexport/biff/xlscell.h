#ifndef BIFF8_XLSCELL_H
#define BIFF8_XLSCELL_H

#include "tlimportexport_export.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace Biff8 {

// One typed cell of a sheet grid: nothing, an integer, a double, a narrow text
// (8-bit code units, ISO 8859-1 as BIFF stores them) or a wide text (UTF-16 code
// units held in wchar_t). Texts keep a terminating 0 behind their characters.
class TLIMPORTEXPORT_EXPORT XlsCell
{
public:
    enum CellType
    {
        Undefined = 0,
        Integer = 1,
        Double = 2,
        String = 3,
        WString = 4
    };

    XlsCell();

    int Type() const { return type; }
    int GetInteger() const;
    double GetDouble() const;
    bool Get(int &value) const;
    bool Get(double &value) const;
    size_t GetStringLength() const;
    const char *GetString() const;
    const wchar_t *GetWString() const;
    bool Get(char *text) const;
    bool Get(wchar_t *text) const;

    void SetInteger(int value);
    void Set(int value) { SetInteger(value); }
    void SetDouble(double value);
    void Set(double value) { SetDouble(value); }
    void SetString(const char *text);
    void Set(const char *text) { SetString(text); }
    void SetWString(const wchar_t *text);
    void Set(const wchar_t *text) { SetWString(text); }
    void EraseContents();

private:
    int type = Undefined;
    int32_t integerValue = 0;
    double doubleValue = 0.0;
    std::vector<char> narrowText;
    std::vector<wchar_t> wideText;
};

TLIMPORTEXPORT_EXPORT std::ostream &operator<<(std::ostream &out, const XlsCell &cell);

} // namespace Biff8

#endif
