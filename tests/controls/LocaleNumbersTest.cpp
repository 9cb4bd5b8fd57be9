// The locale's number and currency texts as the number edits take them:
// one-byte characters as they are; a character outside ASCII (a narrow
// no-break space as the separator of amounts) and a currency symbol the
// system's code page cannot hold keep the defaults; a symbol it can hold
// comes in that code page.
#include "controls/LocaleNumbers.h"

#include <climits>
#include <clocale>
#include <gtest/gtest.h>

namespace {

std::lconv Locale(char* point, char* separator, char* currency, char* monPoint, char* monSeparator)
{
    std::lconv lc = *std::localeconv();
    lc.decimal_point = point;
    lc.thousands_sep = separator;
    lc.currency_symbol = currency;
    lc.mon_decimal_point = monPoint;
    lc.mon_thousands_sep = monSeparator;
    return lc;
}

TEST(LocaleNumbersTest, CharactersOutsideTheCodePageKeepTheDefaults)
{
    char comma[] = ",", dot[] = ".", euro[] = "\xE2\x82\xAC", narrowSpace[] = "\xE2\x80\xAF";
    char ruble[] = "\xE2\x82\xBD", dollars[] = "US$", longName[] = "ABCDEFGHIJKL";
    struct Case {
        std::lconv lc;
        char point, separator;
        const char* currency;
        char monPoint, monSeparator;
    };
    const Case cases[] = {
        {Locale(comma, dot, euro, comma, narrowSpace), ',', '.', "\x80", ',', 0},
        {Locale(dot, narrowSpace, ruble, comma, narrowSpace), '.', 0, "", ',', 0},
        {Locale(dot, comma, dollars, dot, comma), '.', ',', "US$", '.', ','},
        {Locale(dot, comma, longName, dot, comma), '.', ',', "ABCDEFGHIJ", '.', ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lc.currency_symbol);
        const LocaleNumberSettings s = LocaleNumbersOf(c.lc);
        EXPECT_EQ(c.point, s.decimalPoint);
        EXPECT_EQ(c.separator, s.groupSeparator);
        EXPECT_EQ(CString(c.currency), s.currency);
        EXPECT_EQ(c.monPoint, s.currencyPoint);
        EXPECT_EQ(c.monSeparator, s.currencySeparator);
    }
}

} // namespace
