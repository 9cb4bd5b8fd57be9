// The block parameter listing of a printed FBD station: a table of the
// blocks of one listing page, by name, kind with mode, parameters and the
// user's symbol text. Each kind's texts come from one row of a table.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_PrintGrid.h"
#include "fbd/KindTable.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// Draws the blocks of one listing page as a three-column table. PrintBlockParameters walks the
// view's range of m_printList and has ListingTable put each block below the one before; the line
// number that Block returns is what carries the position along. For its texts the table calls
// TextsOf, which finds the row for the block's type in kListing and fills a BlockTexts from the
// row's label, suffix and function. Positions are in grid units, LINE_UNITS to a text line, and
// FbdPrintGrid turns them into device coordinates.
enum : int { LINE_UNITS = 7 };

// What one block prints: the kind text on its first line and the parameter
// lines from there down.
struct BlockTexts {
    CString kind;
    // In grid units, just right of the column rule at 22; timers and counters move it to 23.
    double kindColumn = 24;
    std::vector<CString> params;
    // In grid units, right of the column rule at 230; counters move it to 231.
    double paramColumn = 232;
    CString second; // the timer's second time, on the first line
};

CString Fmt(const char* format, int v)
{
    CString s;
    s.Format(format, v);
    return s;
}

// Cuts the digits, does not round: 12.349 becomes "12.349000", and five characters of it are
// "12.34". The whole part and the point count toward `chars`.
CString Fixed(double v, int chars)
{
    CString s;
    s.Format("%f", v);
    return s.Left(chars);
}

// A mode outside the table gives an empty text, so a bad stored value prints as empty brackets and
// reads nothing past the array.
CString NameOf(const UINT* ids, int count, int mode)
{
    return mode >= 0 && mode < count ? LoadText(ids[mode]) : CString();
}

// N comes from the array itself, so the bound follows a table that grows.
template <int N>
CString ModeName(const UINT (&ids)[N], int mode)
{
    return NameOf(ids, N, mode);
}

// ---- value texts ----

const UINT kTimerModes[] = {IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3, IDS_TIMER_MODE4, IDS_TIMER_MODE5,
                            IDS_TIMER_MODE6, IDS_TIMER_MODE7, IDS_FT_MODE_COIL, IDS_TIMER_MODE8};
// The position in these tables is the stored mode number, so the entries can't be reordered. The
// coil entry is mode 8 here, but mode 7 for timers and 4 for the clock.
const UINT kCounterModes[] = {IDS_FC_MODE0, IDS_FC_MODE1, IDS_FC_MODE2, IDS_FC_MODE3, IDS_FC_MODE4,
                              IDS_FC_MODE5, IDS_FC_MODE6, IDS_FC_MODE7, IDS_FT_MODE_COIL, IDS_COUNTER_MODE9};
const UINT kRtcModes[] = {IDS_FR_MODE_DAY, IDS_FR_MODE_WEEK, IDS_FR_MODE_MONTH,
                          IDS_FR_MODE_30S, IDS_FR_MODE_COIL, IDS_FR_MODE_SUN};
const UINT kCompareModes[] = {IDS_FG_MODE0, IDS_FG_MODE1, IDS_FG_MODE2, IDS_FG_MODE3,
                              IDS_FG_MODE4, IDS_FG_MODE5, IDS_FG_MODE6, IDS_FG_MODE7};
// Indexed by the stored weekday, with Sunday as 0.
const UINT kWeekdays[] = {IDS_FBD_SUNDAY,   IDS_FBD_MONDAY, IDS_FBD_TUESDAY, IDS_FBD_WEDNESDAY,
                          IDS_FBD_THURSDAY, IDS_FBD_FRIDAY, IDS_FBD_SATURDAY};

// A timer preset in its time base: hundredths and tenths keep their
// decimals (cut to the field's width), seconds and minutes are whole.
CString TimeText(float value, int base)
{
    CString text;
    // One more character is kept once the whole part gains a digit. In the 10 ms base 9.5 prints
    // as "9.50" and 12.5 as "12.50"; in the 100 ms base 12.5 prints as "12.5" and 123.4 as
    // "123.4".
    if (base == TIMEBASE_10MS || base == TIMEBASE_100MS)
        text = Fixed(value, value >= (base == TIMEBASE_10MS ? 10 : 100) ? 5 : 4);
    else
        text = Fmt("%d", int(value));
    return text + LoadText(base == TIMEBASE_1MIN ? IDS_FT_MINUTES : IDS_FT_SECONDS);
}

CString PwmValue(int value, int source)
{
    static const char* const kPrefixes[] = {"V", "A", "AT", "AQ"};
    // The subtraction needs the sources from V to AQ to be consecutive and in the order of
    // kPrefixes. These print in hex, so value 10 from AT is "AT0A"; from B it is decimal, "B010";
    // any other source prints the bare number.
    if (source >= PWM_SOURCE_V && source <= PWM_SOURCE_AQ)
        return kPrefixes[source - PWM_SOURCE_V] + Fmt("%.2X", value);
    if (source == PWM_SOURCE_B)
        return "B" + Fmt("%.3d", value);
    return Fmt("%d", value);
}

// The number has at least two hex digits: 26 prints as ":1A" after the label.
CString Numbered(UINT label, int number)
{
    return LoadText(label) + ":" + Fmt("%.2X", number);
}

// ---- per kind ----

void HmiTexts(const CItemBase& item, BlockTexts& t)
{
    // The casts in these functions are unchecked. They hold because TextsOf picks the function by
    // the block's m_nType, so a row in kListingRows must pair a kind with the function for its
    // class.
    const CHMI& hmi = static_cast<const CHMI&>(item);
    t.kind = LoadText(IDS_PRINT_FBD_HMI) + "(" + LoadText(IDS_PRINT_FBD_OUTPUT_TYPE) + " " +
             LoadText(hmi.m_nMode == HMI_MODE_SHOWN ? IDS_FBD_HMI_SHOWN : IDS_FBD_HMI_HIDDEN) + ")";
}

void PwmTexts(const CItemBase& item, BlockTexts& t)
{
    const CPWM& pwm = static_cast<const CPWM&>(item);
    // Mode 1 prints a line for each of the PWM_PAIRS pairs; other modes use pair 0 alone.
    if (pwm.m_nMode == 1) {
        t.kind = LoadText(IDS_PRINT_FBD_PWM1);
        for (int k = 0; k < PWM_PAIRS; ++k) {
            CString period = PwmValue(pwm.m_nPeriod[k], pwm.m_nPeriodSrc[k]);
            // Padding to six characters starts the width at the same character in each line; a
            // longer period is left whole.
            while (period.GetLength() < 6)
                period += " ";
            t.params.push_back(Fmt("pwm%d: ", k + 1) + period + PwmValue(pwm.m_nWidth[k], pwm.m_nWidthSrc[k]));
        }
        return;
    }
    t.kind = LoadText(IDS_PRINT_FBD_PWM2);
    t.params.push_back("PE=" + PwmValue(pwm.m_nPeriod[0], pwm.m_nPeriodSrc[0]));
    t.params.push_back("PH=" + PwmValue(pwm.m_nWidth[0], pwm.m_nWidthSrc[0]));
}

void ShiftTexts(const CItemBase& item, BlockTexts& t)
{
    const CShift& shift = static_cast<const CShift&>(item);
    static const char* const kAreas[] = {"Q", "Y", "M", "N"};
    const int area = shift.m_nCoilKind;
    // An area outside the four letters prints as blank, and the coil number still follows.
    t.params.push_back(CString(area >= 0 && area < 4 ? kAreas[area] : "") + "  " +
                       Fmt("%d", shift.m_nFirstCoil));
}

void TimerTexts(const CItemBase& item, BlockTexts& t)
{
    const CTimer& timer = static_cast<const CTimer&>(item);
    t.kindColumn = 23;
    t.kind = LoadText(IDS_CONTACT_TITLE_T) + "(" + ModeName(kTimerModes, timer.m_nMode) + "):";
    t.params.push_back(TimeText(timer.m_fPreset1, timer.m_nBase1));
    // Mode 6 is the one with two times. The second goes beside the first on the block's first
    // line, not into params, so it adds no line.
    if (timer.m_nMode == 6)
        t.second = TimeText(timer.m_fPreset2, timer.m_nBase2);
}

void CounterTexts(const CItemBase& item, BlockTexts& t)
{
    const CCounter& counter = static_cast<const CCounter&>(item);
    t.kindColumn = 23;
    t.paramColumn = 231;
    t.kind = LoadText(IDS_CONTACT_TITLE_C) + "(" + ModeName(kCounterModes, counter.m_nMode) + "):";
    // Mode 7 has a time and two limits in place of a preset: 0.5 with limits 20 and 10 prints as
    // "0.50S  20  10".
    if (counter.m_nMode == 7) {
        const float fixed = counter.m_fFixedTime;
        t.params.push_back(Fixed(fixed, fixed >= 10 ? 5 : 4) + "S  " + Fmt("%d", counter.m_nUpper) + "  " +
                           Fmt("%d", counter.m_nLower));
    } else {
        t.params.push_back(Fmt("%d", counter.m_nPreset));
    }
}

void RtcTexts(const CItemBase& item, BlockTexts& t)
{
    const CRTC& rtc = static_cast<const CRTC&>(item);
    t.kind = LoadText(IDS_CONTACT_TITLE_R) + "(" + ModeName(kRtcModes, rtc.m_nMode) + ")";
    CString line;
    // The on value comes before the off value in each pair. GetString is needed because Format
    // takes plain character pointers through its variable arguments; the temporary strings live
    // until the call ends.
    if (rtc.m_nMode == 0 || rtc.m_nMode == 1)
        line.Format("%s-%s  %d:%d  %d:%d", ModeName(kWeekdays, rtc.m_nOnWeekday).GetString(),
                    ModeName(kWeekdays, rtc.m_nOffWeekday).GetString(), rtc.m_nOnHour, rtc.m_nOnMinute,
                    rtc.m_nOffHour, rtc.m_nOffMinute);
    else if (rtc.m_nMode == 2)
        line.Format("%s-%s  %d.%d  %d.%d", rtc.m_strOnYear.GetString(), rtc.m_strOffYear.GetString(),
                    rtc.m_nOnMonth, rtc.m_nOnDay, rtc.m_nOffMonth, rtc.m_nOffDay);
    // The remaining modes leave the line empty, and adding no parameter keeps such a block to its
    // name and kind.
    if (!line.IsEmpty())
        t.params.push_back(line);
}

void CompareTexts(const CItemBase& item, BlockTexts& t)
{
    const CAnalogCompare& cmp = static_cast<const CAnalogCompare&>(item);
    t.kind = LoadText(IDS_CONTACT_TITLE_G) + "(" + ModeName(kCompareModes, cmp.m_nMode) + "):";
    // Four characters of the value, cut and not rounded: 2.5 prints as "2.50V".
    t.params.push_back(Fixed(cmp.m_fRef, 4) + "V");
}

void DrTexts(const CItemBase& item, BlockTexts& t)
{
    const CDR& dr = static_cast<const CDR&>(item);
    t.kind = Numbered(IDS_PRINT_FBD_DR, dr.m_nRegister);
    t.params.push_back(Fmt("%.6d", dr.m_nPreset));
}

// Works on the fields AS and MD have in common; the label is all that differs between the two.
void ArithmeticTexts(const CArithmeticFields& f, UINT label, BlockTexts& t)
{
    t.kind = Numbered(label, f.m_nNumber);
    t.params = {"V1:" + Fmt("%d", f.m_nV1), "V2:" + Fmt("%d", f.m_nV2), "V3:" + Fmt("%d", f.m_nV3)};
}

void AsTexts(const CItemBase& item, BlockTexts& t)
{
    ArithmeticTexts(static_cast<const CAS&>(item), IDS_PRINT_FBD_AS, t);
}

void MdTexts(const CItemBase& item, BlockTexts& t)
{
    ArithmeticTexts(static_cast<const CMD&>(item), IDS_PRINT_FBD_MD, t);
}

void PidTexts(const CItemBase& item, BlockTexts& t)
{
    const CPID& pid = static_cast<const CPID&>(item);
    t.kind = Numbered(IDS_PRINT_FBD_PID, pid.m_nNumber);
    // The rows print in this order, one line each.
    const struct {
        UINT label;
        int value;
    } kRows[] = {{IDS_FBD_PIN_TARGET, pid.m_nSV},     {IDS_FBD_PIN_TEST, pid.m_nPV},
                 {IDS_FBD_PIN_SAMPLING, pid.m_nTs},   {IDS_FBD_PIN_GAIN_P, pid.m_nKp},
                 {IDS_FBD_PIN_INTEGRAL, pid.m_nTi},   {IDS_FBD_PIN_DIFFERENTIAL, pid.m_nTd}};
    for (const auto& row : kRows)
        t.params.push_back(LoadText(row.label) + ":" + Fmt("%d", row.value));
}

void MxTexts(const CItemBase& item, BlockTexts& t)
{
    const CMX& mx = static_cast<const CMX&>(item);
    t.kind = Numbered(IDS_PRINT_FBD_MX, mx.m_nNumber);
    for (int k = 0; k < 4; ++k)
        t.params.push_back(Fmt("V%d:", k + 1) + Fmt("%d", mx.m_nPreset[k]));
}

void ArTexts(const CItemBase& item, BlockTexts& t)
{
    const CAR& ar = static_cast<const CAR&>(item);
    t.kind = Numbered(IDS_PRINT_FBD_AR, ar.m_nNumber);
    CString gain;
    gain.Format("%.2f", ar.m_fGain);
    // The first two levels are printed by number; the entries at 2 and 3 have pin names of their
    // own.
    t.params = {LoadText(IDS_FBD_LEVEL) + "1:" + Fmt("%d", ar.m_nLevel[0]),
                LoadText(IDS_FBD_LEVEL) + "2:" + Fmt("%d", ar.m_nLevel[1]),
                LoadText(IDS_FBD_PIN_MAXL) + ":" + Fmt("%d", ar.m_nLevel[2]),
                LoadText(IDS_FBD_PIN_STSP) + ":" + Fmt("%d", ar.m_nLevel[3]),
                LoadText(IDS_FBD_PIN_RATE) + ":" + Fmt("%d", ar.m_nRate),
                LoadText(IDS_FBD_PIN_GAIN) + ":" + gain,
                LoadText(IDS_FBD_PIN_OFFSET) + ":" + Fmt("%d", ar.m_nOffset)};
}

void MuTexts(const CItemBase& item, BlockTexts& t)
{
    const CMU& mu = static_cast<const CMU&>(item);
    t.kind = Numbered(IDS_PRINT_FBD_MODBUS, mu.m_nBlock);
    t.params = {"ID:" + Fmt("%.2X", mu.m_nSlaveId), LoadText(IDS_FBD_ADD) + Fmt("%X", mu.m_nConstAddr),
                LoadText(IDS_FBD_DATA) + Fmt("DR%.2X", mu.m_nDataRegister)};
}

void BlTexts(const CItemBase& item, BlockTexts& t)
{
    t.kind = LoadText(IDS_PRINT_FBD_BOOLEAN);
    t.params.push_back(Fmt("%.4X", static_cast<const CBL&>(item).m_nTruthTable));
}

// One row per listed kind: the kind word and what follows it, and the
// function that makes the block's other texts. Kinds without a row print
// their name alone.
struct ListingEntry {
    // 0 means TextsOf writes no kind text and leaves it to the function.
    UINT label;
    const char* suffix;
    // Null for kinds that have nothing to print beyond the label.
    void (*texts)(const CItemBase&, BlockTexts&);
};

// A row with a function has label 0 and writes its whole kind text there. ELEM_SHIFT is the
// exception: its label comes from the row and ShiftTexts adds the parameter line.
const KindRow<ListingEntry> kListingRows[] = {
    {ELEM_INPUT, {IDS_FBD_INPUT_WORD, ":", nullptr}},
    {ELEM_AINPUT, {IDS_PL_ANALOG_INPUT, ":", nullptr}},
    {ELEM_HSINPUT, {IDS_PRINT_FBD_HSINPUT, ":", nullptr}},
    {ELEM_OUTPUT, {IDS_FBD_OUTPUT, ":", nullptr}},
    {ELEM_XINPUT, {IDS_PRINT_FBD_X, ":", nullptr}},
    {ELEM_YOUTPUT, {IDS_PRINT_FBD_Y, ":", nullptr}},
    {ELEM_MARKER, {IDS_PRINT_FBD_MARKER, ":", nullptr}},
    {ELEM_NMARKER, {IDS_PRINT_FBD_NMARKER, ":", nullptr}},
    {ELEM_HMI, {0, "", HmiTexts}},
    {ELEM_PWM, {0, "", PwmTexts}},
    {ELEM_SHIFT, {IDS_PRINT_FBD_SHIFT, ":", ShiftTexts}},
    {ELEM_LINK, {IDS_PRINT_FBD_LINK, ":", nullptr}},
    {ELEM_HIGH, {IDS_FBD_HIGH, ":", nullptr}},
    {ELEM_LOW, {IDS_FBD_LOW, ":", nullptr}},
    {ELEM_PULSE, {IDS_FBD_PULSE, ":", nullptr}},
    {ELEM_RS, {IDS_FBD_RS, ":", nullptr}},
    {ELEM_TIMER, {0, "", TimerTexts}},
    {ELEM_COUNTER, {0, "", CounterTexts}},
    {ELEM_RTC, {0, "", RtcTexts}},
    {ELEM_ANALOG_COMPARE, {0, "", CompareTexts}},
    {ELEM_AND, {IDS_FBD_AND, ":", nullptr}},
    {ELEM_AND_EDGE, {IDS_FBD_ANDE, ":", nullptr}},
    {ELEM_NAND, {IDS_FBD_NAND, ":", nullptr}},
    {ELEM_NAND_EDGE, {IDS_FBD_NANDE, ":", nullptr}},
    {ELEM_OR, {IDS_FBD_OR, ":", nullptr}},
    {ELEM_NOR, {IDS_FBD_NOR, ":", nullptr}},
    {ELEM_XOR, {IDS_FBD_XOR, ":", nullptr}},
    {ELEM_NOT, {IDS_FBD_NOT, "", nullptr}},
    {ELEM_ZINPUT, {IDS_PRINT_FBD_Z, ":", nullptr}},
    {ELEM_VINPUT, {IDS_PRINT_FBD_VINPUT, ":", nullptr}},
    {ELEM_AT, {IDS_PRINT_FBD_AT, ":", nullptr}},
    {ELEM_AQ, {IDS_PRINT_FBD_AQ, ":", nullptr}},
    {ELEM_DR, {0, "", DrTexts}},
    {ELEM_AS, {0, "", AsTexts}},
    {ELEM_MD, {0, "", MdTexts}},
    {ELEM_PID, {0, "", PidTexts}},
    {ELEM_MX, {0, "", MxTexts}},
    {ELEM_AR, {0, "", ArTexts}},
    {ELEM_MU, {0, "", MuTexts}},
    {ELEM_BL, {0, "", BlTexts}},
};
const KindTable<ListingEntry> kListing(kListingRows);

BlockTexts TextsOf(const CItemBase& item)
{
    BlockTexts t;
    const ListingEntry& entry = kListing[item.m_nType];
    // The label is written before the function runs, so a function that sets t.kind replaces it.
    if (entry.label)
        t.kind = LoadText(entry.label) + entry.suffix;
    if (entry.texts)
        entry.texts(item, t);
    return t;
}

// Writes lines of the table; a line past the page's last is not printed,
// so a block taller than a page is cut where the pagination cut it.
class ListingTable {
public:
    ListingTable(CDC* dc, const FbdPrintGrid& grid) : m_dc(dc), m_grid(grid) {}

    void Text(int line, double column, const CString& text)
    {
        if (line <= FBD_LISTING_PAGE_LINES && !text.IsEmpty())
            m_dc->TextOut(m_grid.X(column), m_grid.Y(LINE_UNITS * line) + m_grid.dy, text);
    }
    // The rule under `line` and the two column rules from the top down to it.
    void Rules(int line)
    {
        const int y = m_grid.Y(LINE_UNITS * (std::min(line, int(FBD_LISTING_PAGE_LINES)) + 1));
        m_dc->MoveTo(int(m_grid.x0), y);
        m_dc->LineTo(int(m_grid.xr), y);
        // Drawn from the top each time, so the columns reach down to the latest block without
        // knowing the final length in advance.
        for (double column : {22.0, 230.0}) {
            m_dc->MoveTo(m_grid.X(column), m_grid.Y(0));
            m_dc->LineTo(m_grid.X(column), y);
        }
    }
    // Prints one block from the line after the last one; returns its last line.
    int Block(const CItemBase& item, int line)
    {
        const BlockTexts t = TextsOf(item);
        const int first = line + 1;
        Text(first, 2, item.m_strName);
        Text(first, t.kindColumn, t.kind);
        Text(first, 262, t.second);
        for (size_t i = 0; i < t.params.size(); ++i)
            Text(first + int(i), t.paramColumn, t.params[i]);
        // Name and kind take a line by themselves, so no parameters and one parameter both end on
        // the first line.
        int last = first + std::max(0, int(t.params.size()) - 1);
        const CString& symbol = item.m_strSymbol;
        for (int from = 0; from < symbol.GetLength(); from += FBD_SYMBOL_LINE_BYTES)
            Text(++last, 24, symbol.Mid(from, FBD_SYMBOL_LINE_BYTES));
        Rules(last);
        return last;
    }

private:
    CDC* m_dc;
    // Held by reference: the grid must outlive the table.
    const FbdPrintGrid& m_grid;
};

} // namespace

void CFBDView::PrintBlockParameters(CDC* pDC, int marginR, int marginL, int marginT, int, CRect area, float scale)
{
    if (!pDC || !m_pProgram)
        return;
    CFont font;
    // CreatePointFont takes tenths of a point, so 80 is 8 points before scaling.
    font.CreatePointFont(int(80 * scale), "Syetem");
    CFont* oldFont = pDC->SelectObject(&font);
    const FbdPrintGrid grid(marginR, marginL, marginT, area, scale);
    ListingTable table(pDC, grid);
    table.Rules(0);
    table.Text(0, 2, LoadText(IDS_PRINT_LIST_LABEL));
    table.Text(0, 60, LoadText(IDS_PRINT_FUNCTION));
    table.Text(0, 235, LoadText(IDS_PRINT_LIST_PARAMETERS));
    const CItemList& items = m_pProgram->m_ItemList;
    // m_nPrintListTo is exclusive. Both ends are clamped to the list, so a range left from a
    // longer list reads nothing outside it.
    const int end = std::min(m_nPrintListTo, int(m_printList.size()));
    int line = 0;
    for (int j = std::max(0, m_nPrintListFrom); j < end; ++j) {
        const int at = m_printList[size_t(j)];
        // An index that no longer fits the program is skipped and takes no line.
        if (at >= 0 && at < items.GetCount())
            line = table.Block(*items.GetAt(at), line);
    }
    // The font must be out of the device context before its destructor deletes it at the end of
    // this method.
    pDC->SelectObject(oldFont);
}
