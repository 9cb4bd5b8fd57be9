#include "controls/LocaleNumbers.h"

#include <climits>
#include <clocale>

namespace {

char FirstChar(const char* text)
{
    return text && *text ? *text : 0;
}

int Count(char value)
{
    return value > 0 && value != CHAR_MAX ? int(value) : -1;
}

} // namespace

LocaleNumberSettings CurrentLocaleNumbers()
{
    const std::lconv* lc = std::localeconv();
    LocaleNumberSettings s;
    if (!lc)
        return s;
    s.negativeSign = FirstChar(lc->negative_sign);
    s.decimalPoint = FirstChar(lc->decimal_point);
    s.groupSeparator = FirstChar(lc->thousands_sep);
    s.currency = CString(lc->currency_symbol ? lc->currency_symbol : "").Left(10);
    s.currencyGrouping = lc->mon_grouping ? Count(lc->mon_grouping[0]) : -1;
    s.currencyDigits = lc->frac_digits == CHAR_MAX ? -1 : int(lc->frac_digits);
    s.currencyPoint = FirstChar(lc->mon_decimal_point);
    s.currencySeparator = FirstChar(lc->mon_thousands_sep);
    return s;
}
