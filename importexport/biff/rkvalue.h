#ifndef BIFF8_RKVALUE_H
#define BIFF8_RKVALUE_H

#include "tlimportexport_export.h"

namespace Biff8 {

// RK values: 32-bit codes holding a 30-bit integer or the upper 30 bits of a double,
// optionally scaled by 1/100 (bit 0), with bit 1 marking the integer form.
TLIMPORTEXPORT_EXPORT int IsRKValueAnInteger(int rk);
TLIMPORTEXPORT_EXPORT bool IsRKValueADouble(int rk);
TLIMPORTEXPORT_EXPORT double GetDoubleFromRKValue(int rk);
TLIMPORTEXPORT_EXPORT int GetIntegerFromRKValue(int rk);
TLIMPORTEXPORT_EXPORT int GetRKValueFromDouble(double value);
TLIMPORTEXPORT_EXPORT int GetRKValueFromInteger(int value);
// True only when the value comes back unchanged from its RK form.
TLIMPORTEXPORT_EXPORT bool CanStoreAsRKValue(double value);
// True for the integers an RK value holds exactly (-2^29 to 2^29 - 1).
TLIMPORTEXPORT_EXPORT bool CanStoreIntegerAsRKValue(int value);

} // namespace Biff8

#endif
