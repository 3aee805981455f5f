#ifndef MONEYTEXT_H
#define MONEYTEXT_H

#include "format/dataformat.h"

// An amount as the pages write it: the default currency's sign, then the number with two
// decimals, digit groups and no trailing zeros ("$1,500").
inline QString moneyText(double amount)
{
    return DataFormat::s_currencyUnits.value(DataFormat::s_deftCurrencyFmt).sign
        + DataFormat::formatNumber(amount, 3, 2, 1);
}

#endif
