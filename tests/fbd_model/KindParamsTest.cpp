// The parameter description of each kind: one entry per stored field, in the
// walk's order; the stated label forms, units and ranges; values read and set
// through it land in the element's own members.
#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "tests/fbd_model/FbdFixture.h"

#include <cstring>
#include <memory>

// Holds the table that describes element parameters against the elements themselves. The first
// test compares the number of described fields with the number an element from the factory walks.
// The second pins form, unit, repeat count and range for chosen fields and tries the range check
// near its limits. The last sends numbers and text through the keyed accessors and looks at the
// members behind them. A field is found by element type and key, and an index picks one value of
// an array.
TEST(KindParamsTest, EveryDescriptionCoversTheFieldsItsKindWalks)
{
    int count = 0;
    const int* types = ElementTypes(&count);
    for (int i = 0; i < count; ++i) {
        if (types[i] == ELEM_HMI)
            continue; // screen cells belong to the HMI editor
        std::unique_ptr<CItemBase> item(CreateElementOfType(types[i]));
        // A kind may have no description, as with the AND gate; null then counts as zero fields
        // and must match a walk that visits nothing.
        const CKindParams* params = FindKindParams(types[i]);
        // One entry can stand for a whole array, so repeats are summed: the MX presets add 4, and
        // the PWM widths and periods add 8 each.
        int described = 0;
        for (int f = 0; params && f < params->count; ++f)
            described += params->fields[f].repeat;
        EXPECT_EQ(WalkedFieldCount(*item), described) << types[i];
    }
    // An HMI block describes its display mode alone.
    ASSERT_NE(nullptr, FindKindParams(ELEM_HMI));
    EXPECT_EQ(1, FindKindParams(ELEM_HMI)->count);
    EXPECT_NE(nullptr, FindParamField(ELEM_HMI, "mode"));
    EXPECT_EQ(nullptr, FindKindParams(ELEM_AND));
}

TEST(KindParamsTest, FieldsStateTheirFormUnitAndRange)
{
    const struct {
        int type;
        const char* key;
        EParamForm form;
        const char* unit;
        int repeat;
        // A low above the high, as in 1 and 0, means that no range is stated; ParamInRange then
        // accepts even 1e9 for slaveId.
        double low, high;
    } rows[] = {
        {ELEM_PID, "sv", PARAM_INT, "", 1, -32768, 32767},
        {ELEM_PID, "ts", PARAM_INT, "", 1, 1, 32767},
        {ELEM_MX, "preset", PARAM_INT, "", 4, -32768, 32767},
        {ELEM_AR, "offset", PARAM_INT, "", 1, -10000, 10000},
        {ELEM_RTC, "onHour", PARAM_INT, "", 1, 0, 23},
        {ELEM_RTC, "offYear", PARAM_TEXT, "", 1, 1, 0},
        {ELEM_ANALOG_COMPARE, "reference", PARAM_REAL, "V", 1, 1, 0},
        {ELEM_PWM, "width", PARAM_INT, "ms", 8, 0, 32767},
        {ELEM_MU, "slaveId", PARAM_HEX, "", 1, 1, 0},
        {ELEM_TIMER, "number", PARAM_NUMBER, "", 1, 1, 0},
        {ELEM_FILTER, "mode", PARAM_CHOICE, "", 1, 1, 4},
        {ELEM_NAQ, "preset", PARAM_INT, "", 1, 0, 9999},
        {ELEM_HSINPUT, "setValue", PARAM_INT, "", 1, 1, 1000},
        {ELEM_LG, "preset", PARAM_INT, "ms", 1, 0, 32767},
        // Where the range differs by mode (AR, PWM) or setting (DR signed or
        // not), the field allows the widest.
        {ELEM_AR, "level1", PARAM_INT, "", 1, -10000, 32767},
        {ELEM_AR, "maxLevel", PARAM_INT, "", 1, -10000, 32767},
        {ELEM_AR, "startStop", PARAM_INT, "", 1, 0, 32767},
        {ELEM_AR, "rate", PARAM_INT, "", 1, 0, 32767},
        {ELEM_AR, "mode", PARAM_CHOICE, "", 1, 1, 2},
        {ELEM_PWM, "period", PARAM_INT, "ms", 8, 0, 32767},
        {ELEM_DR, "preset", PARAM_INT, "", 1, -32768, 65535},
        {ELEM_PID, "kp", PARAM_INT, "", 1, 1, 32767},
        {ELEM_PID, "td", PARAM_INT, "", 1, 1, 32767},
        {ELEM_PID, "pv", PARAM_INT, "", 1, -32768, 32767},
        {ELEM_AS, "v3", PARAM_INT, "", 1, -32768, 32767},
        {ELEM_MD, "v1", PARAM_INT, "", 1, -32768, 32767},
        {ELEM_RTC, "offMinute", PARAM_INT, "", 1, 0, 59},
        {ELEM_RTC, "onWeekday", PARAM_INT, "", 1, 0, 6},
        {ELEM_RTC, "offDay", PARAM_INT, "", 1, 1, 31},
        {ELEM_RTC, "onMonth", PARAM_INT, "", 1, 1, 12},
        {ELEM_RTC, "mode", PARAM_CHOICE, "", 1, 0, 5},
        {ELEM_TIMER, "mode", PARAM_CHOICE, "", 1, 0, 8},
        {ELEM_TIMER, "base1", PARAM_CHOICE, "", 1, 0, 3},
        {ELEM_COUNTER, "mode", PARAM_CHOICE, "", 1, 0, 9},
        {ELEM_ANALOG_COMPARE, "mode", PARAM_CHOICE, "", 1, 0, 7},
        {ELEM_LINK, "operandKind", PARAM_CHOICE, "", 1, 0, 5},
        {ELEM_SHIFT, "coilKind", PARAM_CHOICE, "", 1, 0, 3},
    };
    for (const auto& row : rows) {
        const CParamField* f = FindParamField(row.type, row.key);
        // Has to be an ASSERT, because the checks below dereference f.
        ASSERT_NE(nullptr, f) << row.type << " " << row.key;
        EXPECT_EQ(row.form, f->form) << row.key;
        // EXPECT_STREQ tells a null pointer from an empty string, so a field without a unit must
        // carry "" and not null.
        EXPECT_STREQ(row.unit, f->unit) << row.key;
        EXPECT_EQ(row.repeat, f->repeat) << row.key;
        EXPECT_EQ(row.low, f->low) << row.key;
        EXPECT_EQ(row.high, f->high) << row.key;
    }
    const CParamField* ts = FindParamField(ELEM_PID, "ts");
    // The stated range is 1 to 32767 with the upper end included, so 0 and 32768 are the nearest
    // whole numbers outside it.
    EXPECT_FALSE(ParamInRange(*ts, 0));
    EXPECT_TRUE(ParamInRange(*ts, 32767));
    EXPECT_FALSE(ParamInRange(*ts, 32768));
    EXPECT_TRUE(ParamInRange(*FindParamField(ELEM_MU, "slaveId"), 1e9)); // none stated
    // A key the kind lacks and a kind without any description both give null.
    EXPECT_EQ(nullptr, FindParamField(ELEM_PID, "nothing"));
    EXPECT_EQ(nullptr, FindParamField(ELEM_AND, "sv"));
}

// Wraps the factory's raw pointer so that the caller owns the element. TItem must be the class the
// factory builds for the type: on a mismatch the dynamic_cast gives null, and the callers use the
// result unchecked.
template <class TItem>
std::unique_ptr<TItem> Made(int type)
{
    return std::unique_ptr<TItem>(dynamic_cast<TItem*>(CreateElementOfType(type)));
}

TEST(KindParamsTest, ValuesAreReadAndSetInTheElementsOwnMembers)
{
    auto pid = Made<CPID>(ELEM_PID);
    SetParamValue(*pid, "td", 250);
    SetParamValue(*pid, "pv", -7);
    EXPECT_EQ(250, pid->m_nTd);
    EXPECT_EQ(-7, pid->m_nPV);
    EXPECT_STREQ("250", ParamText(*pid, "td").GetString());

    auto mx = Made<CMX>(ELEM_MX);
    // The index counts from 0, so 2 is the third of the four presets and 4 is the first one past
    // the end.
    SetParamValue(*mx, "preset", 42, 2);
    EXPECT_EQ(42, mx->m_nPreset[2]);
    EXPECT_EQ(42, ParamValue(*mx, "preset", 2));
    EXPECT_EQ(0, ParamValue(*mx, "preset", 4)); // past the array: nothing

    auto bl = Made<CBL>(ELEM_BL);
    bl->m_nTruthTable = 0xBEEF;
    // The text is upper-case hexadecimal without a prefix.
    EXPECT_STREQ("BEEF", ParamText(*bl, "truthTable").GetString());

    auto rtc = Made<CRTC>(ELEM_RTC);
    rtc->m_strOnYear = "2031";
    EXPECT_STREQ("2031", ParamText(*rtc, "onYear").GetString());
    // Years are held as text, so the leading zero of 07 survives.
    SetParamText(*rtc, "offYear", "07");
    SetParamText(*rtc, "onDay", "9"); // a number: left alone
    EXPECT_STREQ("07", rtc->m_strOffYear.GetString());
    // The element starts with day 1; had the text been parsed as a number, this would be 9.
    EXPECT_EQ(1, rtc->m_nOnDay);

    auto timer = Made<CTimer>(ELEM_TIMER);
    SetParamValue(*timer, "preset1", 1.5);
    EXPECT_FLOAT_EQ(1.5f, timer->m_fPreset1);
}
