// The block parameter listing of a printed FBD station: a table of the
// blocks of one listing page, by name, kind with mode, parameters and the
// user's symbol text. Each kind's texts come from one row of a table.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "print/FbdPrintGrid.h"
#include "print/FbdPrintJob.h"
#include "fbd/KindParams.h"
#include "fbd/KindTable.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// The header and 22 lines take 23 * 7 = 161 units from the top margin.
enum : int { LINE_UNITS = 7 };

// What one block prints: the kind text on its first line and the parameter
// lines from there down.
struct BlockTexts {
    CString kind;
    // Columns are grid units from the left margin; the defaults start just right of the column
    // rules at 22 and 230.
    double kindColumn = 24;
    std::vector<CString> params;
    double paramColumn = 232;
    CString second; // the timer's second time, on the first line
};

// The format must hold exactly one conversion that takes an int.
CString Fmt(const char* format, int v)
{
    CString s;
    s.Format(format, v);
    return s;
}

// Cuts the text instead of rounding it: 12.345 in 5 characters gives 12.34. The decimal point
// counts as a character.
CString Fixed(double v, int chars)
{
    CString s;
    s.Format("%f", v);
    return s.Left(chars);
}

// A mode outside the table gives an empty name, so a station with an unknown mode still prints.
CString NameOf(const UINT* ids, int count, int mode)
{
    return mode >= 0 && mode < count ? LoadText(ids[mode]) : CString();
}

// The table's length comes from its type, so an added name widens the accepted range by itself.
template <int N>
CString ModeName(const UINT (&ids)[N], int mode)
{
    return NameOf(ids, N, mode);
}

// ---- value texts ----

const UINT kTimerModes[] = {IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3, IDS_TIMER_MODE4, IDS_TIMER_MODE5,
                            IDS_TIMER_MODE6, IDS_TIMER_MODE7, IDS_FT_MODE_COIL, IDS_TIMER_MODE8};
// The stored mode is the index in these tables, so their order is fixed by the mode numbers; a
// name put in the middle would shift those after it.
const UINT kCounterModes[] = {IDS_FC_MODE0, IDS_FC_MODE1, IDS_FC_MODE2, IDS_FC_MODE3, IDS_FC_MODE4,
                              IDS_FC_MODE5, IDS_FC_MODE6, IDS_FC_MODE7, IDS_FT_MODE_COIL, IDS_COUNTER_MODE9};
const UINT kRtcModes[] = {IDS_FR_MODE_DAY, IDS_FR_MODE_WEEK, IDS_FR_MODE_MONTH,
                          IDS_FR_MODE_30S, IDS_FR_MODE_COIL, IDS_FR_MODE_SUN};
const UINT kCompareModes[] = {IDS_FG_MODE0, IDS_FG_MODE1, IDS_FG_MODE2, IDS_FG_MODE3,
                              IDS_FG_MODE4, IDS_FG_MODE5, IDS_FG_MODE6, IDS_FG_MODE7};
// Weekday 0 is Sunday.
const UINT kWeekdays[] = {IDS_FBD_SUNDAY,   IDS_FBD_MONDAY, IDS_FBD_TUESDAY, IDS_FBD_WEDNESDAY,
                          IDS_FBD_THURSDAY, IDS_FBD_FRIDAY, IDS_FBD_SATURDAY};

// A timer preset in its time base: hundredths and tenths keep their
// decimals (cut to the field's width), seconds and minutes are whole.
CString TimeText(float value, int base)
{
    CString text;
    // The width grows by one when the whole part gains a digit: in 10 ms base 9.5 gives 9.50 and
    // 12.34 gives 12.34, while in 100 ms base 12.3 takes 4 characters and 123.4 takes 5.
    if (base == TIMEBASE_10MS || base == TIMEBASE_100MS)
        text = Fixed(value, value >= (base == TIMEBASE_10MS ? 10 : 100) ? 5 : 4);
    else
        text = Fmt("%d", int(value));
    // Only the one-minute base gets the minutes word; the other bases are all shown in seconds.
    return text + LoadText(base == TIMEBASE_1MIN ? IDS_FT_MINUTES : IDS_FT_SECONDS);
}

// Register numbers print in hexadecimal, B numbers in three decimal digits, and a source outside
// these as a plain constant: 10 becomes V0A, B010 or 10. The prefix lookup needs the source codes
// from V to AQ to be consecutive and in the order of the table.
CString PwmValue(int value, int source)
{
    static const char* const kPrefixes[] = {"V", "A", "AT", "AQ"};
    if (source >= PWM_SOURCE_V && source <= PWM_SOURCE_AQ)
        return kPrefixes[source - PWM_SOURCE_V] + Fmt("%.2X", value);
    if (source == PWM_SOURCE_B)
        return "B" + Fmt("%.3d", value);
    return Fmt("%d", value);
}

// Number 10 prints after the label as :0A.
CString Numbered(UINT label, int number)
{
    return LoadText(label) + ":" + Fmt("%.2X", number);
}

// ---- per kind ----

void HmiTexts(const CItemBase& item, BlockTexts& t)
{
    // The cast holds because the listing table calls this function for ELEM_HMI alone.
    const CHMI& hmi = static_cast<const CHMI&>(item);
    t.kind = LoadText(IDS_PRINT_FBD_HMI) + "(" + LoadText(IDS_PRINT_FBD_OUTPUT_TYPE) + " " +
             LoadText(hmi.m_nMode == HMI_MODE_SHOWN ? IDS_FBD_HMI_SHOWN : IDS_FBD_HMI_HIDDEN) + ")";
}

// The kinds below read their fields through the kind's parameter
// description; the listing keeps its own labels and number forms.
int Int(const CItemBase& item, const char* key, int index = 0)
{
    return ParamInt(item, key, index);
}

// The value and its source are read at the same index k, since the source decides how the value is
// written.
CString PwmPair(const CItemBase& item, const char* value, const char* source, int k)
{
    return PwmValue(Int(item, value, k), Int(item, source, k));
}

void PwmTexts(const CItemBase& item, BlockTexts& t)
{
    // Mode 1 lists all the pairs, one line for each; any other mode prints just the first pair, as
    // separate period and width lines.
    if (Int(item, "mode") == 1) {
        t.kind = LoadText(IDS_PRINT_FBD_PWM1);
        for (int k = 0; k < PWM_PAIRS; ++k) {
            CString period = PwmPair(item, "period", "periodSource", k);
            // Periods shorter than six characters are filled with blanks before the width: V0A
            // gets three.
            while (period.GetLength() < 6)
                period += " ";
            t.params.push_back(Fmt("pwm%d: ", k + 1) + period + PwmPair(item, "width", "widthSource", k));
        }
        return;
    }
    t.kind = LoadText(IDS_PRINT_FBD_PWM2);
    t.params.push_back("PE=" + PwmPair(item, "period", "periodSource", 0));
    t.params.push_back("PH=" + PwmPair(item, "width", "widthSource", 0));
}

// The kind text is already set from the table row, so only the parameter line is made here. An
// area outside 0 to 3 leaves its letter out; area 1 with first coil 3 prints Y, two blanks and 3.
void ShiftTexts(const CItemBase& item, BlockTexts& t)
{
    static const char* const kAreas[] = {"Q", "Y", "M", "N"};
    const int area = Int(item, "coilKind");
    t.params.push_back(CString(area >= 0 && area < 4 ? kAreas[area] : "") + "  " + Fmt("%d", Int(item, "firstCoil")));
}

void TimerTexts(const CItemBase& item, BlockTexts& t)
{
    const int mode = Int(item, "mode");
    t.kindColumn = 23;
    t.kind = LoadText(IDS_CONTACT_TITLE_T) + "(" + ModeName(kTimerModes, mode) + "):";
    t.params.push_back(TimeText(ParamReal(item, "preset1"), Int(item, "base1")));
    // Mode 6 is the one with two times. The second has its own time base and goes on the block's
    // first line, so it adds no line to the block.
    if (mode == 6)
        t.second = TimeText(ParamReal(item, "preset2"), Int(item, "base2"));
}

void CounterTexts(const CItemBase& item, BlockTexts& t)
{
    const int mode = Int(item, "mode");
    t.kindColumn = 23;
    t.paramColumn = 231;
    t.kind = LoadText(IDS_CONTACT_TITLE_C) + "(" + ModeName(kCounterModes, mode) + "):";
    // Mode 7 prints a time and the upper and lower limits on one line, such as 0.50S  100  20,
    // where the other modes print their preset.
    if (mode == 7) {
        const float fixed = ParamReal(item, "fixedTime");
        t.params.push_back(Fixed(fixed, fixed >= 10 ? 5 : 4) + "S  " + Fmt("%d", Int(item, "upper")) + "  " +
                           Fmt("%d", Int(item, "lower")));
    } else {
        t.params.push_back(Fmt("%d", Int(item, "preset")));
    }
}

void RtcTexts(const CItemBase& item, BlockTexts& t)
{
    const int mode = Int(item, "mode");
    t.kind = LoadText(IDS_CONTACT_TITLE_R) + "(" + ModeName(kRtcModes, mode) + ")";
    CString line;
    // Modes 0 and 1 print weekdays and clock times, mode 2 years with month and day. The remaining
    // modes leave the line empty and so add no parameter. The temporary names live until Format
    // returns, which is as long as their pointers are needed.
    if (mode == 0 || mode == 1)
        line.Format("%s-%s  %d:%d  %d:%d", ModeName(kWeekdays, Int(item, "onWeekday")).GetString(),
                    ModeName(kWeekdays, Int(item, "offWeekday")).GetString(), Int(item, "onHour"),
                    Int(item, "onMinute"), Int(item, "offHour"), Int(item, "offMinute"));
    else if (mode == 2)
        line.Format("%s-%s  %d.%d  %d.%d", ParamText(item, "onYear").GetString(),
                    ParamText(item, "offYear").GetString(), Int(item, "onMonth"), Int(item, "onDay"),
                    Int(item, "offMonth"), Int(item, "offDay"));
    if (!line.IsEmpty())
        t.params.push_back(line);
}

void CompareTexts(const CItemBase& item, BlockTexts& t)
{
    t.kind = LoadText(IDS_CONTACT_TITLE_G) + "(" + ModeName(kCompareModes, Int(item, "mode")) + "):";
    // Four characters including the point: a reference of 5.25 prints as 5.25V.
    t.params.push_back(Fixed(ParamReal(item, "reference"), 4) + "V");
}

void DrTexts(const CItemBase& item, BlockTexts& t)
{
    t.kind = Numbered(IDS_PRINT_FBD_DR, Int(item, "number"));
    // Padded with zeros to six digits, so 42 prints as 000042.
    t.params.push_back(Fmt("%.6d", Int(item, "preset")));
}

// Labels and fields in the order the listing prints them.
struct LabelledField {
    // Zero means no label text; the suffix then carries the whole caption, as in V1:.
    UINT label;
    const char* suffix;
    const char* key;
    // The element to read when the key names an array; 0 for a single value.
    int index;
};

// Adds one parameter line per field, in table order, so the length of the field table is also the
// height of the block before its symbol text. The fields are read as whole numbers.
template <size_t N>
void LabelledTexts(const CItemBase& item, UINT kind, const LabelledField (&fields)[N], BlockTexts& t)
{
    t.kind = Numbered(kind, Int(item, "number"));
    for (const LabelledField& f : fields)
        t.params.push_back((f.label ? LoadText(f.label) : CString()) + f.suffix +
                           Fmt("%d", Int(item, f.key, f.index)));
}

// Shared by the AS and MD blocks, which differ only in their kind label.
const LabelledField kArithmetic[] = {{0, "V1:", "v1", 0}, {0, "V2:", "v2", 0}, {0, "V3:", "v3", 0}};

void AsTexts(const CItemBase& item, BlockTexts& t) { LabelledTexts(item, IDS_PRINT_FBD_AS, kArithmetic, t); }
void MdTexts(const CItemBase& item, BlockTexts& t) { LabelledTexts(item, IDS_PRINT_FBD_MD, kArithmetic, t); }

void PidTexts(const CItemBase& item, BlockTexts& t)
{
    static const LabelledField kFields[] = {
        {IDS_FBD_PIN_TARGET, ":", "sv", 0},   {IDS_FBD_PIN_TEST, ":", "pv", 0},
        {IDS_FBD_PIN_SAMPLING, ":", "ts", 0}, {IDS_FBD_PIN_GAIN_P, ":", "kp", 0},
        {IDS_FBD_PIN_INTEGRAL, ":", "ti", 0}, {IDS_FBD_PIN_DIFFERENTIAL, ":", "td", 0}};
    LabelledTexts(item, IDS_PRINT_FBD_PID, kFields, t);
}

void MxTexts(const CItemBase& item, BlockTexts& t)
{
    // The four values are elements 0 to 3 of one parameter, so the index tells the rows apart, not
    // the key.
    static const LabelledField kFields[] = {
        {0, "V1:", "preset", 0}, {0, "V2:", "preset", 1}, {0, "V3:", "preset", 2}, {0, "V4:", "preset", 3}};
    LabelledTexts(item, IDS_PRINT_FBD_MX, kFields, t);
}

void ArTexts(const CItemBase& item, BlockTexts& t)
{
    static const LabelledField kFields[] = {
        {IDS_FBD_LEVEL, "1:", "level1", 0},   {IDS_FBD_LEVEL, "2:", "level2", 0},
        {IDS_FBD_PIN_MAXL, ":", "maxLevel", 0}, {IDS_FBD_PIN_STSP, ":", "startStop", 0},
        {IDS_FBD_PIN_RATE, ":", "rate", 0}};
    LabelledTexts(item, IDS_PRINT_FBD_AR, kFields, t);
    // The gain is a real number, which the field table can't print, so it is formatted here with
    // two decimals. The offset is added after it to keep the printed order, which makes seven
    // lines in all.
    CString gain;
    gain.Format("%.2f", double(ParamReal(item, "gain")));
    t.params.push_back(LoadText(IDS_FBD_PIN_GAIN) + ":" + gain);
    t.params.push_back(LoadText(IDS_FBD_PIN_OFFSET) + ":" + Fmt("%d", Int(item, "offset")));
}

void MuTexts(const CItemBase& item, BlockTexts& t)
{
    t.kind = Numbered(IDS_PRINT_FBD_MODBUS, Int(item, "number"));
    // The address and both numbers print in hexadecimal: slave 17 shows as ID:11, and data
    // register 10 as DR0A.
    t.params = {"ID:" + Fmt("%.2X", Int(item, "slaveId")), LoadText(IDS_FBD_ADD) + Fmt("%X", Int(item, "constAddr")),
                LoadText(IDS_FBD_DATA) + Fmt("DR%.2X", Int(item, "dataRegister"))};
}

void BlTexts(const CItemBase& item, BlockTexts& t)
{
    t.kind = LoadText(IDS_PRINT_FBD_BOOLEAN);
    // Hexadecimal with at least four digits, so a table of 255 prints as 00FF.
    t.params.push_back(Fmt("%.4X", Int(item, "truthTable")));
}

// One row per listed kind: the kind word and what follows it, and the
// function that makes the block's other texts. Kinds without a row print
// their name alone.
struct ListingEntry {
    // Zero leaves the kind text to the function below, which must then set it.
    UINT label;
    const char* suffix;
    // May be null when the kind word is all there is to print.
    void (*texts)(const CItemBase&, BlockTexts&);
};

// A row with a label and a function uses both, as ELEM_SHIFT does. A new kind needs a row here,
// and a function only if it has parameters to show.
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

// The label is set before the function runs, so a function can keep the kind text or replace it.
// An entry with neither leaves the texts empty, and the block then prints its name and symbol
// text.
BlockTexts TextsOf(const CItemBase& item)
{
    BlockTexts t;
    const ListingEntry& entry = kListing[item.m_nType];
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
    // Keeps the pointer and the reference without copying, so the device context and the grid must
    // outlive the table.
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
        // Drawn again from the top on each call, so the column rules grow with the table and end
        // at its last rule.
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
        // The first line is used even without parameters, so none and one give the same height.
        int last = first + std::max(0, int(t.params.size()) - 1);
        const CString& symbol = item.m_strSymbol;
        // Symbol text starts below the last parameter line, in the kind column; an empty one adds
        // no line.
        for (int from = 0; from < symbol.GetLength(); from += FBD_SYMBOL_LINE_BYTES)
            Text(++last, 24, symbol.Mid(from, FBD_SYMBOL_LINE_BYTES));
        Rules(last);
        // This can exceed the page's last line, in which case later blocks print no text.
        return last;
    }

private:
    CDC* m_dc;
    const FbdPrintGrid& m_grid;
};

} // namespace

void CFbdPrintJob::PrintBlockParameters(CDC* pDC, int marginR, int marginL, int marginT, int, CRect area,
                                        float scale) const
{
    // Nothing is drawn or selected without a device context and a program.
    if (!pDC || !program)
        return;
    CFont font;
    font.CreatePointFont(int(80 * scale), "Syetem");
    CFont* oldFont = pDC->SelectObject(&font);
    const FbdPrintGrid grid(marginR, marginL, marginT, area, scale);
    ListingTable table(pDC, grid);
    table.Rules(0);
    table.Text(0, 2, LoadText(IDS_PRINT_LIST_LABEL));
    table.Text(0, 60, LoadText(IDS_PRINT_FUNCTION));
    table.Text(0, 235, LoadText(IDS_PRINT_LIST_PARAMETERS));
    const CItemList& items = program->m_ItemList;
    // listTo is exclusive. Both ends are held to the list, so a range beyond it prints fewer
    // blocks or none.
    const int end = std::min(listTo, int(printList.size()));
    int line = 0;
    for (int j = std::max(0, listFrom); j < end; ++j) {
        const int at = printList[size_t(j)];
        // A position that is no longer in the element list is skipped and leaves no gap, because
        // line moves on only when a block prints.
        if (at >= 0 && at < items.GetCount())
            line = table.Block(*items.GetAt(at), line);
    }
    // The old font goes back before the local one is destroyed.
    pDC->SelectObject(oldFont);
}
