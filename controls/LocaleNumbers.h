// The number and currency settings of the locale the program runs in (the
// C library's current locale: "C" once the toolkit has started, by the
// program's own rule). A setting the locale does not give is 0, empty or -1.
#pragma once

#include "platform/CString.h"

struct LocaleNumberSettings {
    char negativeSign = 0;
    char decimalPoint = 0;
    char groupSeparator = 0;
    CString currency;           // at most 10 characters
    int currencyGrouping = -1;  // digits per group of amounts
    int currencyDigits = -1;    // decimal places of amounts
    char currencyPoint = 0;
    char currencySeparator = 0;
};

LocaleNumberSettings CurrentLocaleNumbers();
