/*
 * Stores one cell value and converts between its numeric forms. The setters choose the type, and
 * the getters go by that type alone, so a text left behind by a later number is not seen. Numbers
 * convert into each other, while a text never becomes a number nor a narrow text a wide one; a
 * getter that does not fit gives 0, null or false.
 */
#include "biff/xlscell.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace Biff8 {

XlsCell::XlsCell() = default;

int XlsCell::GetInteger() const
{
    if (type == Integer)
        return integerValue;
    if (type == Double) {
        // Truncation toward zero, kept inside the int range.
        if (std::isnan(doubleValue))
            return 0;
        // Tested before the cast, since converting a double outside the int range is undefined in
        // C++. So 3e9 gives INT32_MAX, while -2.7 passes both tests and gives -2.
        if (doubleValue >= 2147483647.0)
            return INT32_MAX;
        if (doubleValue <= -2147483648.0)
            return INT32_MIN;
        return int(doubleValue);
    }
    return 0;
}

double XlsCell::GetDouble() const
{
    if (type == Double)
        return doubleValue;
    if (type == Integer)
        return double(integerValue);
    return 0.0;
}

bool XlsCell::Get(int &value) const
{
    if (type != Integer && type != Double)
        return false;
    value = GetInteger();
    return true;
}

bool XlsCell::Get(double &value) const
{
    if (type != Integer && type != Double)
        return false;
    value = GetDouble();
    return true;
}

size_t XlsCell::GetStringLength() const
{
    // The stored terminator is not counted: "abc" takes 4 elements and has length 3.
    if (type == String)
        return narrowText.empty() ? 0 : narrowText.size() - 1;
    if (type == WString)
        return wideText.empty() ? 0 : wideText.size() - 1;
    return 0;
}

const char *XlsCell::GetString() const { return type == String && !narrowText.empty() ? narrowText.data() : nullptr; }

const wchar_t *XlsCell::GetWString() const { return type == WString && !wideText.empty() ? wideText.data() : nullptr; }

bool XlsCell::Get(char *text) const
{
    if (type != String || !text)
        return false;
    // The terminator is copied too, so text needs room for GetStringLength() + 1 characters.
    if (!narrowText.empty())
        std::memcpy(text, narrowText.data(), narrowText.size());
    return true;
}

bool XlsCell::Get(wchar_t *text) const
{
    if (type != WString || !text)
        return false;
    std::copy(wideText.begin(), wideText.end(), text);
    return true;
}

void XlsCell::SetInteger(int value)
{
    type = Integer;
    integerValue = value;
}

void XlsCell::SetDouble(double value)
{
    type = Double;
    doubleValue = value;
}

// A null or empty text leaves the cell Undefined, and such a cell gets no record on saving. The
// text must not point into this cell's own buffer, which is cleared before it is read.
void XlsCell::SetString(const char *text)
{
    wideText.clear();
    narrowText.clear();
    if (!text || !*text) {
        type = Undefined;
        return;
    }
    narrowText.assign(text, text + std::strlen(text) + 1);
    type = String;
}

void XlsCell::SetWString(const wchar_t *text)
{
    narrowText.clear();
    wideText.clear();
    if (!text || !*text) {
        type = Undefined;
        return;
    }
    wideText.assign(text, text + std::wcslen(text) + 1);
    type = WString;
}

void XlsCell::EraseContents()
{
    type = Undefined;
    narrowText.clear();
    wideText.clear();
}

std::ostream &operator<<(std::ostream &out, const XlsCell &cell)
{
    switch (cell.Type()) {
    case XlsCell::Integer:
        out << cell.GetInteger();
        break;
    case XlsCell::Double:
        out << cell.GetDouble();
        break;
    case XlsCell::String:
        out << cell.GetString();
        break;
    case XlsCell::WString:
        // Characters the narrow stream cannot hold are written as '?'.
        for (const wchar_t *c = cell.GetWString(); *c; ++c)
            out << (uint32_t(*c) < 0x80 ? char(*c) : '?');
        break;
    default:
        // An empty cell, or one of unknown type, puts out a single zero byte.
        out << char(0);
        break;
    }
    return out;
}

} // namespace Biff8
