// The number and currency settings of the locale the program runs in (the
// C library's current locale: numbers in "C" once the toolkit has started,
// by the program's own rule; amounts in the user's). A setting the locale
// does not give, or gives as a character the system's text cannot hold in
// one byte, is 0, empty or -1.
#pragma once

#include "platform/CString.h"

#include <clocale>

struct LocaleNumberSettings {
    char negativeSign = 0;
    char decimalPoint = 0;
    char groupSeparator = 0;
    CString currency;           // at most 10 bytes, in the system's code page
    int currencyGrouping = -1;  // digits per group of amounts
    int currencyDigits = -1;    // decimal places of amounts
    char currencyPoint = 0;
    char currencySeparator = 0;
};

// The settings of a locale's texts, which are UTF-8 where the toolkit runs.
LocaleNumberSettings LocaleNumbersOf(const std::lconv& lc);
LocaleNumberSettings CurrentLocaleNumbers();
