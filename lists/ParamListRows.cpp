// The parameter list's rows: one table row per listed element kind with its
// picture, its kind text, the slots it fills and the layout of its text.
#include "lists/ParamListRows.h"

#include "fbd/AllElements.h"
#include "fbd/CItemList.h"
#include "fbd/KindParams.h"
#include "fbd/ElementFactory.h"
#include "link/CModelType.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A fill function turns an element into the row's text slots, and a compose function later builds
// the lines from those slots alone. The slot numbers are the only link between the two, so a slot
// must be changed on both sides.
typedef void (*FillFn)(const CItemBase&, CParamRow&);
typedef void (*ComposeFn)(const CParamRow&, std::vector<CString>&);

// One mode of a kind whose label carries its mode text.
struct ModeRow {
    UINT text;
    // The digit shown to the user, which need not be the index of the entry.
    const char* digit;
    int picture;
};

// Indexed by the stored mode, so the order of entries matters. Index 0 shows "1", index 6 shows
// "7" and index 7 shows "0".
const ModeRow kTimerModes[] = {
    {IDS_TIMER_MODE1, "1", 0}, {IDS_TIMER_MODE2, "2", 1}, {IDS_TIMER_MODE3, "3", 1},
    {IDS_TIMER_MODE4, "4", 1}, {IDS_TIMER_MODE5, "5", 0}, {IDS_TIMER_MODE6, "6", 1},
    {IDS_TIMER_MODE7, "7", 0}, {IDS_TIMER_MODE0, "0", 0}, {IDS_TIMER_MODE8, "8", 1},
};
// Index 7 shows "8", index 8 shows "0" and index 9 shows "9", so the digit can't be worked out
// from the index.
const ModeRow kCounterModes[] = {
    {IDS_FC_MODE0, "1", 2}, {IDS_FC_MODE1, "2", 2}, {IDS_FC_MODE2, "3", 2},
    {IDS_FC_MODE3, "4", 2}, {IDS_FC_MODE4, "5", 2}, {IDS_FC_MODE5, "6", 2},
    {IDS_FC_MODE6, "7", 2}, {IDS_FC_MODE7, "8", 3}, {IDS_FT_MODE_COIL, "0", 2},
    {IDS_COUNTER_MODE9, "9", 3},
};
// Index 4 shows "0" and index 5 shows "5"; the entries before them show their index plus one.
const ModeRow kRtcModes[] = {
    {IDS_FR_MODE_DAY, "1", 4},   {IDS_FR_MODE_WEEK, "2", 4}, {IDS_FR_MODE_MONTH, "3", 4},
    {IDS_FR_MODE_30S, "4", 4},   {IDS_FR_MODE_COIL, "0", 4}, {IDS_FR_MODE_SUN, "5", 4},
};
const ModeRow kCompareModes[] = {
    {IDS_FG_MODE0, "1", 6}, {IDS_FG_MODE1, "2", 6}, {IDS_FG_MODE2, "3", 6},
    {IDS_FG_MODE3, "4", 5}, {IDS_FG_MODE4, "5", 5}, {IDS_FG_MODE5, "0", 5},
    {IDS_FG_MODE6, "6", 5}, {IDS_FG_MODE7, "7", 5},
};

template <size_t N>
const ModeRow* ModeOf(const ModeRow (&modes)[N], int mode)
{
    // A negative or too large mode gives null, which FillMode accepts. The sign is tested first
    // because the cast would turn a negative mode into a huge index.
    return mode >= 0 && size_t(mode) < N ? &modes[mode] : nullptr;
}

// The label, slot 0 and picture of a kind with modes; a mode outside the
// table shows its number and no text.
void FillMode(const ModeRow* mode, int number, int picture, const CItemBase& e, CParamRow& row)
{
    row.m_strText[0] = mode ? CString(mode->digit) : CString();
    if (!mode)
        row.m_strText[0].Format("%d", number);
    // Replaces the plain name and default picture that FillParamRow put in the row, which is why
    // the fill function has to run after those are set.
    row.m_strLabel = e.m_strName + " " + (mode ? LoadText(mode->text) : CString());
    row.m_nPicture = mode ? mode->picture : picture;
}

CString Num(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// "%f" of a value, cut to `count` characters.
CString CutReal(double value, int count)
{
    CString text;
    text.Format("%f", value);
    // The text is cut, not rounded: 2.79 printed as "2.790000" and cut to three characters gives
    // "2.7".
    return text.Left(count);
}

CString UnitText(int unit)
{
    // Units 2 and 3 both count in ones; the suffix below tells seconds from minutes. A unit
    // outside the table is shown as its bare number.
    static const char* const kUnits[] = {"0.01", "0.1", "1", "1"};
    if (unit < 0 || unit > 3)
        return Num(unit);
    return CString(kUnits[unit]) + LoadText(unit == 3 ? IDS_FT_MINUTES : IDS_FT_SECONDS);
}

// Where a field's text lands in the row: the description writes it in its
// own form ("%d", "%X").
struct SlotOf {
    const char* key;
    // Picks the element of a field that holds several values; fields with one value use 0.
    int index;
    int slot;
};

template <size_t N>
void FillSlots(const CItemBase& e, const SlotOf (&slots)[N], CParamRow& row)
{
    // Only the listed slots are written; the others keep what the row held before.
    for (const SlotOf& s : slots)
        row.m_strText[s.slot] = ParamText(e, s.key, s.index);
}

void FillHsInput(const CItemBase& e, CParamRow& row)
{
    static const SlotOf kSlots[] = {{"setValue", 0, 3}};
    FillSlots(e, kSlots, row);
}

void FillPwm(const CItemBase& e, CParamRow& row)
{
    // The mode is stored as it is, not plus one as in the timer, counter and clock rows.
    // ComposePwm compares against this raw value.
    row.m_nMode = ParamInt(e, "mode");
    row.m_strText[0] = Num(row.m_nMode);
    for (int k = 0; k < PWM_PAIRS; ++k) {
        // Periods take the slots from 12 and widths those from 20, so PWM_PAIRS can't go above 8
        // without the periods running into the widths.
        row.m_strText[12 + k] = FormatOperandOrConstant(ParamInt(e, "periodSource", k), ParamInt(e, "period", k));
        row.m_strText[20 + k] = FormatOperandOrConstant(ParamInt(e, "widthSource", k), ParamInt(e, "width", k));
    }
}

void FillShift(const CItemBase& e, CParamRow& row)
{
    static const char* const kAreas[] = {"Q", "Y", "M", "N"};
    const int kind = ParamInt(e, "coilKind");
    // The stored kind is an index into the letters, so their order is fixed by the data; an
    // unknown kind shows "?".
    row.m_strText[41] = kind >= 0 && kind < 4 ? kAreas[kind] : "?";
    static const SlotOf kSlots[] = {{"coilCount", 0, 42}};
    FillSlots(e, kSlots, row);
}

void FillLink(const CItemBase& e, CParamRow& row)
{
    // The letters in the order of the link block's own dialog, so that
    // every coil kind it stores shows the letter it was chosen as.
    static const char* const kKinds[] = {"I", "X", "Q", "Y", "M", "N"};
    // Every direction other than LINK_RECEIVE is shown as sending.
    row.m_strText[0] = LoadText(ParamInt(e, "direction") == LINK_RECEIVE ? IDS_PL_RECEIVE : IDS_PL_SEND);
    const int kind = ParamInt(e, "operandKind");
    // Letter and operand share one slot: kind 2 with the operand text "01" gives "Q01".
    row.m_strText[30] = CString(kind >= 0 && kind < 6 ? kKinds[kind] : "?") + ParamText(e, "firstOperand");
    static const SlotOf kSlots[] = {{"pointCount", 0, 29}, {"firstWord", 0, 31}};
    FillSlots(e, kSlots, row);
}

void FillTimer(const CItemBase& e, CParamRow& row)
{
    const int mode = ParamInt(e, "mode");
    FillMode(ModeOf(kTimerModes, mode), mode, 0, e, row);
    // One more than the stored index, so index 6 becomes 7, the value ComposeTimer tests for its
    // layout with two units.
    row.m_nMode = mode + 1;
    const int base1 = ParamInt(e, "base1"), base2 = ParamInt(e, "base2");
    const float preset1 = ParamReal(e, "preset1"), preset2 = ParamReal(e, "preset2");
    row.m_strText[1] = UnitText(base1);
    row.m_strText[2] = UnitText(base2);
    // The small addition makes up for float values just under their decimal form. 99.99 is held as
    // about 99.989998 and would be cut to "99.98"; with 0.001 added it is cut to "99.99". The
    // untouched preset goes along for units shown as whole numbers.
    row.m_strText[3] = FormatTimerPreset(double(preset1) + 0.001, base1, preset1);
    row.m_strText[4] = FormatTimerPreset(double(preset2), base2, preset2);
}

void FillCounter(const CItemBase& e, CParamRow& row)
{
    const int mode = ParamInt(e, "mode");
    FillMode(ModeOf(kCounterModes, mode), mode, 2, e, row);
    // Index 7 becomes 8, the mode for which ComposeCounter shows the fixed time and the two
    // limits.
    row.m_nMode = mode + 1;
    static const SlotOf kSlots[] = {{"preset", 0, 3}, {"upper", 0, 33}, {"lower", 0, 34}};
    FillSlots(e, kSlots, row);
    // The limits go through the slot table as their own text, but this real value is shortened
    // here.
    row.m_strText[32] = FormatShortReal(ParamReal(e, "fixedTime"));
}

CString Weekday(int day)
{
    // Day 0 is Sunday, and the seven day strings must have consecutive ids from IDS_FBD_SUNDAY on.
    // Other values are shown as numbers.
    return day >= 0 && day < 7 ? LoadText(IDS_FBD_SUNDAY + UINT(day)) : Num(day);
}

// Two fields of the clock joined by `mark`.
CString Pair(const CItemBase& e, const char* first, const char* mark, const char* second)
{
    return ParamText(e, first) + mark + ParamText(e, second);
}

void FillRtc(const CItemBase& e, CParamRow& row)
{
    const int mode = ParamInt(e, "mode");
    FillMode(ModeOf(kRtcModes, mode), mode, 4, e, row);
    row.m_nMode = mode + 1;
    // All six clock slots are filled whatever the mode; ComposeRtc picks the three it needs.
    row.m_strText[35] = Weekday(ParamInt(e, "onWeekday")) + "-" + Weekday(ParamInt(e, "offWeekday"));
    row.m_strText[36] = Pair(e, "onHour", ":", "onMinute");
    row.m_strText[37] = Pair(e, "offHour", ":", "offMinute");
    row.m_strText[38] = Pair(e, "onYear", "-", "offYear");
    row.m_strText[39] = Pair(e, "onMonth", ".", "onDay");
    row.m_strText[40] = Pair(e, "offMonth", ".", "offDay");
}

void FillCompare(const CItemBase& e, CParamRow& row)
{
    const int mode = ParamInt(e, "mode");
    // The mode number is not stored in the row, since ComposeCompare has a single layout and shows
    // only slot 0.
    FillMode(ModeOf(kCompareModes, mode), mode, 5, e, row);
    row.m_strText[3] = CutReal(double(ParamReal(e, "reference")) + 0.001, 5);
}

// In the order the listing shows them.
const SlotOf kPidSlots[] = {{"sv", 0, 48}, {"pv", 0, 43}, {"ts", 0, 47},
                            {"kp", 0, 46}, {"ti", 0, 45}, {"td", 0, 44}};
// Used by both FillAr and ComposeAr, so each value meets its own label, and the order of entries
// is the order of the lines. The tables around it work the same way.
const SlotOf kArSlots[] = {{"level1", 0, 49}, {"level2", 0, 50}, {"maxLevel", 0, 51}, {"startStop", 0, 52},
                           {"rate", 0, 53},   {"gain", 0, 54},   {"offset", 0, 55}};
const SlotOf kDrSlots[] = {{"preset", 0, 3}};
const SlotOf kBlSlots[] = {{"truthTable", 0, 58}};

void FillDr(const CItemBase& e, CParamRow& row) { FillSlots(e, kDrSlots, row); }

void FillArithmetic(const CItemBase& e, CParamRow& row)
{
    // The slots must run on from 3 without a gap, because ComposePresets reads slot 3 + k.
    static const SlotOf kSlots[] = {{"v1", 0, 3}, {"v2", 0, 4}, {"v3", 0, 5}};
    FillSlots(e, kSlots, row);
}

void FillPid(const CItemBase& e, CParamRow& row) { FillSlots(e, kPidSlots, row); }

void FillMx(const CItemBase& e, CParamRow& row)
{
    // Four elements of one field go to slots 3 to 6, the run that ComposeMx reads with a count of
    // four.
    static const SlotOf kSlots[] = {{"preset", 0, 3}, {"preset", 1, 4}, {"preset", 2, 5}, {"preset", 3, 6}};
    FillSlots(e, kSlots, row);
}

void FillAr(const CItemBase& e, CParamRow& row)
{
    // Has to come first: the table also fills slot 54, which the next line replaces with the
    // shorter form. A gain of 12.5 ends up as "12.50".
    FillSlots(e, kArSlots, row);
    row.m_strText[54] = FormatShortReal(ParamReal(e, "gain")); // the gain is cut short
}

void FillMu(const CItemBase& e, CParamRow& row)
{
    static const SlotOf kSlots[] = {{"constAddr", 0, 56}, {"slaveId", 0, 57}};
    FillSlots(e, kSlots, row);
}

void FillBl(const CItemBase& e, CParamRow& row) { FillSlots(e, kBlSlots, row); }

// ---- layouts ----

CString L(UINT id) { return LoadText(id); }

// Kind text first, label heading and the indented symbol last.
void Close(const CParamRow& row, std::vector<CString>& lines, const char* indent)
{
    // Each layout ends through here, so the symbol is the last line of the text. Its slot is set
    // by FillParamRow and not by the fill functions.
    lines.push_back(L(IDS_PL_LABEL));
    lines.push_back(indent + row.m_strText[PARAM_SLOT_SYMBOL]);
}

// Puts one blank between label and value. Layouts that join the two by hand decide on the blank
// themselves.
void Line(std::vector<CString>& lines, UINT label, const CParamRow& row, int slot)
{
    lines.push_back(L(label) + " " + row.m_strText[slot]);
}

void ComposeDefault(const CParamRow& row, std::vector<CString>& lines) { Close(row, lines, "  "); }

void ComposeHsInput(const CParamRow& row, std::vector<CString>& lines)
{
    lines.push_back(L(IDS_PL_PRESET) + row.m_strText[3]);
    Close(row, lines, "  ");
}

void ComposePwm(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_MODE, row, 0);
    // Outside mode 1 only the first pair is shown, and the switch table is left out.
    if (row.m_nMode != 1) {
        lines.push_back("PN     PF");
        lines.push_back(row.m_strText[12] + "  " + row.m_strText[20]);
        Close(row, lines, "  ");
        return;
    }
    // The columns under the period heading follow its width.
    const int width = L(IDS_PL_PERIOD).GetLength() + 2;
    // Together with gap2 this lines up the second column, given period texts of five characters. A
    // two-letter heading gets 5 blanks, 7 in all, to match 5 + 2 below it; a six-letter heading
    // gets 2, 8 in all, to match 5 + 3.
    const CString gap1(' ', width >= 6 ? 2 : 7 - (width - 2));
    const CString gap2(' ', width >= 6 ? width - 5 : 2);
    lines.push_back(L(IDS_PL_SW1) + " " + L(IDS_PL_SW2) + " " + L(IDS_PL_SW3) + "  " + L(IDS_PL_PERIOD) + gap1 +
                    L(IDS_PL_PULSE));
    for (int k = 0; k < PWM_PAIRS; ++k) {
        CString line;
        // The bits of the pair number are the three switch states, highest first: pair 5 prints 1,
        // 0, 1.
        line.Format(" %d   %d   %d   ", (k >> 2) & 1, (k >> 1) & 1, k & 1);
        lines.push_back(line + row.m_strText[12 + k] + gap2 + row.m_strText[20 + k]);
    }
    Close(row, lines, "  ");
}

void ComposeShift(const CParamRow& row, std::vector<CString>& lines)
{
    lines.push_back(L(IDS_PL_TYPE) + row.m_strText[41]);
    lines.push_back(L(IDS_PL_NUM) + row.m_strText[42]);
    Close(row, lines, "  ");
}

void ComposeLink(const CParamRow& row, std::vector<CString>& lines)
{
    lines.push_back(L(IDS_FBD_MODE) + row.m_strText[0]);
    lines.push_back(L(IDS_PL_BITS) + row.m_strText[29]);
    lines.push_back(L(IDS_PL_START_COIL) + row.m_strText[30]);
    lines.push_back(L(IDS_PL_START_MEMORY) + row.m_strText[31]);
    Close(row, lines, "  ");
}

void ComposeTimer(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_MODE, row, 0);
    // Only mode 7 has separate on and off times. Other modes show the first unit and preset,
    // though FillTimer has filled the second pair as well.
    if (row.m_nMode != 7) {
        Line(lines, IDS_PL_TIME_UNIT, row, 1);
        Line(lines, IDS_PL_PRESET, row, 3);
        Close(row, lines, " ");
        return;
    }
    // The on group reads slots 1 and 3 and the off group slots 2 and 4, the way FillTimer pairs
    // each unit with its preset.
    lines.push_back(L(IDS_PL_ON_UNIT));
    lines.push_back("  " + L(IDS_PL_TIME_UNIT) + " " + row.m_strText[1]);
    lines.push_back("  " + L(IDS_PL_PRESET) + " " + row.m_strText[3]);
    lines.push_back(L(IDS_PL_OFF_UNIT));
    lines.push_back("  " + L(IDS_PL_TIME_UNIT) + " " + row.m_strText[2]);
    lines.push_back("  " + L(IDS_PL_PRESET) + " " + row.m_strText[4]);
    Close(row, lines, "  ");
}

void ComposeCounter(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_MODE, row, 0);
    // Here the preset in slot 3 is replaced by the fixed time and the two limits.
    if (row.m_nMode == 8) {
        Line(lines, IDS_PL_FIXED_TIME, row, 32);
        Line(lines, IDS_PL_UPPER, row, 33);
        Line(lines, IDS_PL_LOWER, row, 34);
    } else {
        Line(lines, IDS_PL_PRESET, row, 3);
    }
    Close(row, lines, "");
}

void ComposeRtc(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_MODE, row, 0);
    // Mode 3 is stored index 2, the month entry of kRtcModes. It reads slots 38 to 40, years and
    // dates, where the other modes read 35 to 37, weekdays and times.
    const BOOL yearly = row.m_nMode == 3;
    Line(lines, yearly ? IDS_FR_ROW_YEAR : IDS_FR_ROW_ONOFF, row, yearly ? 38 : 35);
    Line(lines, IDS_PL_PRESET, row, yearly ? 39 : 36);
    Line(lines, IDS_PL_PRESET, row, yearly ? 40 : 37);
    Close(row, lines, "");
}

void ComposeCompare(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_MODE, row, 0);
    lines.push_back(L(IDS_PL_PRESET) + " " + row.m_strText[3] + L(IDS_PL_VOLT));
    Close(row, lines, "  ");
}

// One "label value" line per slot, the label from the kind's description.
template <size_t N>
void ComposeLabelled(const CParamRow& row, std::vector<CString>& lines, const SlotOf (&slots)[N])
{
    // The lookup result is used without a null test, so every key in the table must be a field of
    // the row's kind. It also relies on m_nType having been set by FillParamRow.
    for (const SlotOf& s : slots)
        Line(lines, FindParamField(row.m_nType, s.key)->label, row, s.slot);
    Close(row, lines, " ");
}

void ComposeDr(const CParamRow& row, std::vector<CString>& lines) { ComposeLabelled(row, lines, kDrSlots); }

// The preset lines of AS and MD (three) and MX (four).
void ComposePresets(const CParamRow& row, std::vector<CString>& lines, int count)
{
    static const UINT kLabels[] = {IDS_FBD_PRE_VALUE1, IDS_FBD_PRE_VALUE2, IDS_FBD_PRE_VALUE3,
                                   IDS_FBD_PRE_VALUE4};
    // `count` must not go above the four labels.
    for (int k = 0; k < count; ++k)
        Line(lines, kLabels[k], row, 3 + k);
    Close(row, lines, " ");
}

void ComposeArithmetic(const CParamRow& row, std::vector<CString>& lines) { ComposePresets(row, lines, 3); }
void ComposeMx(const CParamRow& row, std::vector<CString>& lines) { ComposePresets(row, lines, 4); }

void ComposePid(const CParamRow& row, std::vector<CString>& lines) { ComposeLabelled(row, lines, kPidSlots); }
void ComposeAr(const CParamRow& row, std::vector<CString>& lines) { ComposeLabelled(row, lines, kArSlots); }

void ComposeMu(const CParamRow& row, std::vector<CString>& lines)
{
    Line(lines, IDS_FBD_ADD, row, 56);
    lines.push_back("ID: " + row.m_strText[57]);
    Close(row, lines, " ");
}

void ComposeBl(const CParamRow& row, std::vector<CString>& lines) { ComposeLabelled(row, lines, kBlSlots); }

// One row per listed kind. A kind text is a string id, a fixed text, or
// both.
struct KindRow {
    int type;
    int picture;
    // 0 means that the kind has no string id.
    UINT kindText;
    const char* kindLiteral;
    // Null when the kind shows nothing beyond its name, symbol and kind text.
    FillFn fill;
    // Null when the kind has no parameter text at all, which makes ComposeBlockParams return
    // FALSE.
    ComposeFn compose;
};

// A new kind needs its fill and compose functions chosen as a pair, since the second reads the
// slots the first has written. The picture given here is the default, which the fill of a kind
// with modes may replace.
const KindRow kKinds[] = {
    {ELEM_INPUT, 9, IDS_FBD_INPUT_WORD, nullptr, nullptr, ComposeDefault},
    {ELEM_AINPUT, 10, IDS_PL_ANALOG_INPUT, nullptr, nullptr, ComposeDefault},
    {ELEM_HSINPUT, 11, 0, "HSInput", FillHsInput, ComposeHsInput},
    {ELEM_OUTPUT, 12, IDS_FBD_OUTPUT, nullptr, nullptr, ComposeDefault},
    {ELEM_XINPUT, 17, 0, "X", nullptr, ComposeDefault},
    {ELEM_YOUTPUT, 18, 0, "Y", nullptr, ComposeDefault},
    {ELEM_MARKER, 13, 0, "Marker", nullptr, ComposeDefault},
    {ELEM_NMARKER, 14, 0, "N", nullptr, ComposeDefault},
    {ELEM_HMI, 19, 0, "H", nullptr, ComposeDefault},
    {ELEM_PWM, 20, 0, "PWM", FillPwm, ComposePwm},
    {ELEM_SHIFT, 30, 0, "S", FillShift, ComposeShift},
    {ELEM_LINK, 21, 0, "Link", FillLink, ComposeLink},
    {ELEM_HIGH, 15, IDS_FBD_HIGH, nullptr, nullptr, ComposeDefault},
    {ELEM_LOW, 16, IDS_FBD_LOW, nullptr, nullptr, ComposeDefault},
    {ELEM_PULSE, 7, IDS_FBD_PULSE, nullptr, nullptr, ComposeDefault},
    {ELEM_RS, 8, IDS_FBD_RS, nullptr, nullptr, ComposeDefault},
    {ELEM_TIMER, 0, IDS_CONTACT_TITLE_T, nullptr, FillTimer, ComposeTimer},
    {ELEM_COUNTER, 2, IDS_CONTACT_TITLE_C, nullptr, FillCounter, ComposeCounter},
    {ELEM_RTC, 4, IDS_PRINT_RTC, nullptr, FillRtc, ComposeRtc},
    {ELEM_ANALOG_COMPARE, 5, IDS_CONTACT_TITLE_G, nullptr, FillCompare, ComposeCompare},
    {ELEM_AND, 22, IDS_FBD_AND, nullptr, nullptr, ComposeDefault},
    {ELEM_AND_EDGE, 23, IDS_FBD_ANDE, nullptr, nullptr, ComposeDefault},
    {ELEM_NAND, 24, IDS_FBD_NAND, nullptr, nullptr, ComposeDefault},
    {ELEM_NAND_EDGE, 25, IDS_FBD_NANDE, nullptr, nullptr, ComposeDefault},
    {ELEM_OR, 26, IDS_FBD_OR, nullptr, nullptr, ComposeDefault},
    {ELEM_NOR, 27, IDS_FBD_NOR, nullptr, nullptr, ComposeDefault},
    {ELEM_XOR, 28, IDS_FBD_XOR, nullptr, nullptr, ComposeDefault},
    {ELEM_NOT, 29, IDS_FBD_NOT, nullptr, nullptr, ComposeDefault},
    {ELEM_ZINPUT, 31, 0, "Z", nullptr, ComposeDefault},
    {ELEM_VINPUT, 32, 0, "VINPUT", nullptr, ComposeDefault},
    {ELEM_AT, 39, 0, "AT", nullptr, ComposeDefault},
    {ELEM_AQ, 40, 0, "AQ", nullptr, ComposeDefault},
    {ELEM_DR, 38, 0, "DR", FillDr, ComposeDr},
    {ELEM_AS, 33, 0, "AS", FillArithmetic, ComposeArithmetic},
    {ELEM_MD, 34, 0, "MD", FillArithmetic, ComposeArithmetic},
    {ELEM_PID, 35, 0, "PID", FillPid, ComposePid},
    {ELEM_MX, 36, 0, "MX", FillMx, ComposeMx},
    {ELEM_AR, 37, 0, "AR", FillAr, ComposeAr},
    {ELEM_MU, 41, 0, "MU", FillMu, ComposeMu},
    {ELEM_BL, 42, 0, "Boolean", FillBl, ComposeBl},
    {ELEM_JINPUT, 41, IDS_FBD_INPUT_WORD, "J", nullptr, ComposeDefault},
    {ELEM_KOUTPUT, 42, 0, "K", nullptr, ComposeDefault},
    {ELEM_NAINPUT, 43, 0, "NI", nullptr, ComposeDefault},
    {ELEM_NAQ, 44, 0, "NQ", nullptr, ComposeDefault},
    {ELEM_LG, 45, 0, "LG", nullptr, nullptr},
};

const KindRow* FindKind(int type)
{
    // A kind that isn't listed gives null, and the two callers treat that differently:
    // FillParamRow refuses the element, while ComposeBlockParams falls back to the default layout.
    for (const KindRow& row : kKinds) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// With both, the fixed text comes first ("J" and the input word).
CString KindText(const KindRow& kind)
{
    // The literal may be null, so it is tested before a string is made from it.
    const CString fixed = kind.kindLiteral ? CString(kind.kindLiteral) : CString();
    return kind.kindText ? fixed + LoadText(kind.kindText) : fixed;
}

} // namespace

CString FormatOperandOrConstant(int source, int value)
{
    CString text;
    switch (source) {
    case PWM_SOURCE_N: {
        // Pads a constant to five characters, 7 to "7    " and 42 to "42   ", the same width the
        // operand forms below have for a one-digit number. ComposePwm counts on that width for its
        // columns.
        const int pad = value < 10 ? 4 : value <= 99 ? 3 : value <= 999 ? 2 : value <= 9999 ? 1 : 0;
        text.Format("%d", value);
        return text + CString(' ', pad);
    }
    case PWM_SOURCE_V: text.Format("V0%d  ", value); return text;
    case PWM_SOURCE_A: text.Format("A0%d  ", value); return text;
    case PWM_SOURCE_AT: text.Format("AT0%d ", value); return text;
    case PWM_SOURCE_AQ: text.Format("AQ0%d ", value); return text;
    case PWM_SOURCE_B: text.Format("B%03d ", value); return text;
    // An unknown source shows the bare number without padding.
    default: text.Format("%d", value); return text;
    }
}

CString FormatShortReal(float value)
{
    // Leaves two decimals below 100: 3.14 takes four characters and 12.34 takes five. From 100 on
    // five characters leave one decimal, so 123.45 becomes "123.4".
    return CutReal(double(value), value >= 10 ? 5 : 4);
}

CString FormatTimerPreset(double shown, int unit, float raw)
{
    // This unit keeps two decimals up to 99.99, so the length grows by one at 10.
    if (unit == TIMEBASE_10MS)
        return CutReal(shown, shown >= 10 ? 5 : 4);
    if (unit == TIMEBASE_100MS)
        return CutReal(shown, shown < 10 ? 3 : shown < 100 ? 4 : 5);
    // Whole units drop the fraction of the raw preset, so an addition made to `shown` plays no
    // part.
    return Num(int(raw));
}

BOOL FillParamRow(const CItemBase& element, int index, CParamRow& row)
{
    const KindRow* kind = FindKind(element.m_nType);
    // Returns before anything is written, so the row is unchanged for a kind that isn't listed.
    if (!kind)
        return FALSE;
    row.m_nType = kind->type;
    row.m_strLabel = element.m_strName;
    row.m_nPicture = kind->picture;
    // Runs after the defaults so that it can replace the label and picture. The row is not cleared
    // here: slots and mode that the kind doesn't set keep their old values, so a reused row
    // carries them over.
    if (kind->fill)
        kind->fill(element, row);
    row.m_strText[PARAM_SLOT_SYMBOL] = element.m_strSymbol;
    row.m_strText[PARAM_SLOT_KIND] = KindText(*kind);
    row.m_nElemIndex = index;
    return TRUE;
}

BOOL ComposeBlockParams(const CParamRow& row, CString& text)
{
    const KindRow* kind = FindKind(row.m_nType);
    const ComposeFn compose = kind ? kind->compose : ComposeDefault;
    // A listed kind without a layout, such as ELEM_LG, ends here with `text` unchanged.
    if (!compose)
        return FALSE;
    // The kind text is always the first line; the layout only appends to it.
    std::vector<CString> lines{row.m_strText[PARAM_SLOT_KIND]};
    compose(row, lines);
    text.Empty();
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return TRUE;
}

// ---- names and display order ----

namespace {

struct OperandKind {
    int type;
    const char* letters;
    // Points to the member of the model that holds how many operands of this kind it has. Several
    // kinds may share one member, as "I" and "HS-I" do.
    int CModelType::*count;
};

// The order of entries is the display order, since BuildDisplayOrder walks the table from the top.
// BuildOperandName takes its letters from here too.
const OperandKind kOperandKinds[] = {
    {ELEM_INPUT, "I", &CModelType::m_nInputs},       {ELEM_JINPUT, "J", &CModelType::m_nJ},
    {ELEM_AINPUT, "Ai", &CModelType::m_nAnalogInputs}, {ELEM_VINPUT, "V", &CModelType::m_nAnalogInputs},
    {ELEM_AT, "AT", &CModelType::m_nAT},             {ELEM_NAINPUT, "NI", &CModelType::m_nNI},
    {ELEM_HSINPUT, "HS-I", &CModelType::m_nInputs},  {ELEM_OUTPUT, "Q", &CModelType::m_nOutputs},
    {ELEM_KOUTPUT, "K", &CModelType::m_nK},          {ELEM_XINPUT, "X", &CModelType::m_nX},
    {ELEM_ZINPUT, "Z", &CModelType::m_nZ},           {ELEM_YOUTPUT, "Y", &CModelType::m_nY},
    {ELEM_LINK, "L", &CModelType::m_nL},             {ELEM_LG, "LG", &CModelType::m_nLG},
    {ELEM_HMI, "H", &CModelType::m_nH},              {ELEM_MARKER, "M", &CModelType::m_nMarkers},
    {ELEM_NMARKER, "N", &CModelType::m_nNMarkers},   {ELEM_AQ, "AQ", &CModelType::m_nAQ},
    {ELEM_NAQ, "NQ", &CModelType::m_nNQ},            {ELEM_PWM, "P", &CModelType::m_nPWM},
    {ELEM_SHIFT, "S", &CModelType::m_nShift},
};

// The elements looked at, as indices into the program's list.
std::vector<int> Candidates(const CItemList& items, const std::deque<int>* selection)
{
    std::vector<int> indices;
    // Null means the whole program, while an empty selection means no elements. Indices outside
    // the list are dropped, which keeps the later GetAt calls in range.
    if (selection) {
        for (int index : *selection) {
            if (index >= 0 && index < items.GetCount())
                indices.push_back(index);
        }
        return indices;
    }
    for (int i = 0; i < items.GetCount(); ++i)
        indices.push_back(i);
    return indices;
}

int FindByName(const CItemList& items, const std::vector<int>& candidates, const CString& name)
{
    // The first match in candidate order wins, so with a selection its order decides between
    // elements of equal name. Split points are never returned.
    for (int index : candidates) {
        const CItemBase* e = items.GetAt(index);
        if (!IsSplitPoint(*e) && e->m_strName == name)
            return index;
    }
    return -1;
}

// Appends each index once: two elements of one name list the first only.
void AppendOnce(std::deque<int>& order, std::vector<char>& listed, int index)
{
    // A negative index is accepted so that a failed FindByName can be passed straight in. `listed`
    // needs one entry per element of the program, not per candidate.
    if (index < 0 || listed[size_t(index)])
        return;
    listed[size_t(index)] = 1;
    order.push_back(index);
}

// The constants of one prefix by the number in their name's last two
// characters; equal numbers keep their element order.
void AppendConstants(const CItemList& items, const std::vector<int>& candidates, const char* prefix,
                     std::deque<int>& order, std::vector<char>& listed)
{
    const int length = int(strlen(prefix));
    std::vector<std::pair<int, int>> found;  // number, index
    for (int index : candidates) {
        const CString& name = items.GetAt(index)->m_strName;
        if (name.Left(length) != prefix)
            continue;
        // The two characters are read as decimal, so "High10" sorts as ten, unlike the hex numbers
        // of operand names. Text that isn't a number counts as 0.
        const CString digits = name.GetLength() >= 2 ? name.Mid(name.GetLength() - 2) : name;
        found.emplace_back(atoi(digits.GetString()), index);
    }
    // Sorting on the number alone with a stable sort is what keeps elements with equal numbers in
    // candidate order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Looks each name up again instead of using the found index, so a repeated name leads to its
    // first element and split points drop out.
    for (const auto& entry : found)
        AppendOnce(order, listed, FindByName(items, candidates, items.GetAt(entry.second)->m_strName));
}

} // namespace

CString BuildOperandName(int type, int number)
{
    for (const OperandKind& kind : kOperandKinds) {
        if (kind.type == type) {
            CString name;
            // The number is written as at least two hex digits: input 10 is "I0A".
            name.Format("%s%02X", kind.letters, number);
            return name;
        }
    }
    // A type that has no entry in the table gives an empty name.
    return CString();
}

// Builds the order by making up each possible name and looking for it, not by sorting the
// elements. An element whose name is never made, for example because its number is above the
// model's count, is left out of the result.
std::deque<int> BuildDisplayOrder(const CItemList& items, const CModelType& model,
                                  const std::deque<int>* selection)
{
    const std::vector<int> candidates = Candidates(items, selection);
    // Shared by all the passes below, so an element found by one is not added again by another.
    std::vector<char> listed(size_t(items.GetCount()), 0);
    std::deque<int> order;
    for (const OperandKind& kind : kOperandKinds) {
        // Operand numbers start at 1, so a count of 0 skips the kind.
        for (int n = 1; n <= model.*kind.count; ++n)
            AppendOnce(order, listed, FindByName(items, candidates, BuildOperandName(kind.type, n)));
    }
    // Constants have no count in the model, so they are collected by name prefix and placed after
    // all operands.
    AppendConstants(items, candidates, "High", order, listed);
    AppendConstants(items, candidates, "Low", order, listed);
    // Block names use three decimal digits, "B007" for 7, and come last. A number above 499 is not
    // looked for.
    for (int n = 1; n <= 499; ++n) {
        CString name;
        name.Format("B%03d", n);
        AppendOnce(order, listed, FindByName(items, candidates, name));
    }
    return order;
}
