#include "controls/LocaleNumbers.h"

#include "platform/CodePage.h"

#include <climits>

namespace {

const int CURRENCY_BYTES = 10;

// A sign, point or separator is one byte of the system's text: a first
// character outside ASCII (a narrow space, say) keeps the default.
char FirstChar(const char* text)
{
    return text && *text && BYTE(*text) < 0x80 ? *text : 0;
}

int Count(char value)
{
    return value > 0 && value != CHAR_MAX ? int(value) : -1;
}

// The currency symbol in the system's code page; one it cannot hold
// ("?" in the conversion) keeps the default.
CString CurrencyText(const char* utf8)
{
    if (!utf8 || !*utf8)
        return CString();
    const CString converted = Utf8ToGbk(utf8);
    if (converted.Find('?') >= 0 && std::string(utf8).find('?') == std::string::npos)
        return CString();
    return CutToWholeChars(converted, CURRENCY_BYTES);
}

} // namespace

LocaleNumberSettings LocaleNumbersOf(const std::lconv& lc)
{
    LocaleNumberSettings s;
    s.negativeSign = FirstChar(lc.negative_sign);
    s.decimalPoint = FirstChar(lc.decimal_point);
    s.groupSeparator = FirstChar(lc.thousands_sep);
    s.currency = CurrencyText(lc.currency_symbol);
    s.currencyGrouping = lc.mon_grouping ? Count(lc.mon_grouping[0]) : -1;
    s.currencyDigits = lc.frac_digits == CHAR_MAX ? -1 : int(lc.frac_digits);
    s.currencyPoint = FirstChar(lc.mon_decimal_point);
    s.currencySeparator = FirstChar(lc.mon_thousands_sep);
    return s;
}

LocaleNumberSettings CurrentLocaleNumbers()
{
    const std::lconv* lc = std::localeconv();
    return lc ? LocaleNumbersOf(*lc) : LocaleNumberSettings();
}
