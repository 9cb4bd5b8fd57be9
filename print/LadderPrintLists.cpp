// The line of each block kind, composed from the block's record. A coil
// whose block number lies outside its table adds nothing.
#include "print/LadderPrintLists.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/DigitConverters.h"
#include "link/OperandKind.h"
#include "link/ParamText.h"
#include "link/ReplyDigits.h"
#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {

struct ListKind {
    int kind;
    const char* prefix;
    EBlockTable table;
};
// A row's position here is also the index of that kind's list in m_lists, so the table must keep
// exactly PRINT_LIST_KINDS rows.
const ListKind kKinds[PRINT_LIST_KINDS] = {
    {OPKIND_T, "T", BLOCK_T},    {OPKIND_C, "C", BLOCK_C},    {OPKIND_R, "R", BLOCK_R},
    {OPKIND_G, "G", BLOCK_G},    {OPKIND_H, "H", BLOCK_H},    {OPKIND_F, "F", BLOCK_F},
    {OPKIND_AS, "AS", BLOCK_AS}, {OPKIND_MD, "MD", BLOCK_MD}, {OPKIND_S, "S", BLOCK_S},
    {OPKIND_PI, "PI", BLOCK_PI}, {OPKIND_MX, "MX", BLOCK_MX}, {OPKIND_AR, "AR", BLOCK_AR},
    {OPKIND_DR, "DR", BLOCK_DR}, {OPKIND_MU, "MU", BLOCK_MU},
};

// Mode names by kind, index = mode; 0 where the kind has no such mode.
struct ModeNames {
    int kind;
    UINT ids[10];
};
// Ids left out at the end of a row are zero, which ModeName takes as no name. A kind without a row
// gets an empty name as well.
const ModeNames kModeNames[] = {
    {OPKIND_T, {IDS_PRINT_COIL_MODE, IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3,
                IDS_TIMER_MODE4, IDS_TIMER_MODE5, IDS_TIMER_MODE6, IDS_TIMER_MODE7,
                IDS_TIMER_MODE8}},
    {OPKIND_C, {IDS_PRINT_COIL_MODE, IDS_COUNTER_MODE1, IDS_COUNTER_MODE2, IDS_COUNTER_MODE3,
                IDS_COUNTER_MODE4, IDS_COUNTER_MODE5, IDS_COUNTER_MODE6, IDS_COUNTER_MODE7,
                IDS_COUNTER_MODE8, IDS_COUNTER_MODE9}},
    {OPKIND_R, {IDS_PRINT_COIL_MODE, IDS_RTC_MODE1, IDS_RTC_MODE2, IDS_RTC_MODE3, IDS_RTC_MODE4}},
    {OPKIND_G, {IDS_CMP_MODE0, IDS_CMP_MODE1, IDS_CMP_MODE2, IDS_CMP_MODE3, IDS_CMP_MODE4,
                IDS_CMP_MODE5, IDS_CMP_MODE6, IDS_CMP_MODE7}},
    {OPKIND_H, {IDS_CMP_MODE0, IDS_HMI_SHOWN, IDS_HMI_NOT_SHOWN}},
    {OPKIND_F, {IDS_TIMER_MODE0, IDS_FLT_MODE1, IDS_FLT_MODE2, IDS_FLT_MODE3, IDS_FLT_MODE4}},
    {OPKIND_MU, {0, IDS_MU_FUNCTION1, IDS_MU_FUNCTION2, IDS_MU_FUNCTION3, IDS_MU_FUNCTION4,
                 IDS_MU_FUNCTION5, IDS_MU_FUNCTION6}},
};

// A stored mode outside the kind's names has an empty name.
CString ModeName(int kind, int mode)
{
    // AR has no row in kModeNames: mode 1 takes the first text and every other mode the second, so
    // no AR mode has an empty name here.
    if (kind == OPKIND_AR)
        return LoadText(mode == 1 ? IDS_AR_MODE1_TEXT : IDS_AR_MODE2_TEXT);
    for (const ModeNames& names : kModeNames)
        if (names.kind == kind && mode >= 0 && mode < 10 && names.ids[mode])
            return LoadText(names.ids[mode]);
    return CString();
}

CString Fmt(const char* format, int a)
{
    CString s;
    s.Format(format, a);
    return s;
}

CString P5(const BYTE* cell) { return FormatParam(cell, 5, 2); }

// Gathers bytes that need not be neighbours in the record into the three-byte cell FormatParam
// reads. TimerLine, for example, joins bytes 2, 3 and 6.
CString Cell(BYTE a, BYTE b, BYTE c, int width)
{
    const BYTE cell[3] = {a, b, c};
    return FormatParam(cell, width, 1);
}

// An input reference: "Low" for the unconnected letter, else the letter
// and its number in lower-case (style x) or upper-case (style X) digits.
CString Input(const BYTE* ref, bool upper)
{
    if (ref[0] == 'L')
        return "Low";
    CString s;
    s.Format(upper ? "%c%.2X" : "%c%.2x", ref[0], ref[1]);
    return s;
}

// Timer 10 in mode 2 gives "T0A;2:", then the mode's name and a semicolon. FindPrintListLine reads
// the two hex digits right after the prefix back out of the finished line, so they must stay
// there.
CString Head(const char* prefix, int number, int kind, int mode)
{
    CString s;
    s.Format("%s%.2X;%d:", prefix, number, mode);
    return s + ModeName(kind, mode) + ";";
}

CString Weekday(BYTE day)
{
    // The remainder keeps the id within seven consecutive strings from IDS_WEEKDAY_SU; day 7 gives
    // the same text as day 0.
    return LoadText(IDS_WEEKDAY_SU + day % 7);
}

CString ArithLine(const char* prefix, int number, const BYTE* r)
{
    // Byte 10 chooses the error coil: 0 leaves "Nop;", 1 gives M and any other value N. With 1 and
    // 0x0A in bytes 10 and 11 the text is "M0A;".
    CString error = "Nop;";
    if (r[10] != 0)
        error.Format("%c%.2X;", r[10] == 1 ? 'M' : 'N', r[11]);
    return Fmt(prefix[0] == 'A' ? "AS%.2X;" : "MD%.2X;", number) + LoadText(IDS_PRINT_ERROR_OUTPUT) +
           error + "V1:" + P5(r + 1) + " V2:" + P5(r + 4) + " V3:" + P5(r + 7) + " ";
}

CString TimerLine(int number, const BYTE* r)
{
    const int mode = RecordMode(r), unit = r[1] & 0x0F;
    CString preset = Cell(r[2], r[3], r[6], 4);
    // A preset that does not start with a digit gets no decimal point. For digits, unit 1 turns
    // "1234" into "12.34" and unit 2 into "123.4"; the length test keeps the insert position
    // inside the text.
    const bool digit = !preset.IsEmpty() && preset[0] >= '0' && preset[0] <= '9';
    if (digit && (unit == 1 || unit == 2) && preset.GetLength() >= unit + 2)
        preset.Insert(unit == 1 ? 2 : 3, '.');
    CString line = Head("T", number, OPKIND_T, mode) + preset + (unit == 4 ? " min" : " sec");
    if (mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7)
        line += " " + LoadText(IDS_PRINT_RESET) + Input(r + 4, true);
    return line;
}

CString CounterLine(const CLadderProgram& program, int number, const BYTE* r)
{
    const int mode = RecordMode(r);
    const CString input = CString("I0") + CString(char(48 + (r[1] & 0x0F)), 1);
    CString line = Head("C", number, OPKIND_C, mode);
    if (mode <= 6)
        return line + Cell(r[2], r[3], r[8], 6) + " " + LoadText(IDS_PRINT_DIRECTION) +
               Input(r + 4, true) + "," + LoadText(IDS_PRINT_RESET) + Input(r + 6, true);
    if (mode == 7)
        return line + Cell(r[2], r[3], r[8], 6) + " " + LoadText(IDS_PRINT_RESET) +
               Input(r + 6, true) + "," + LoadText(IDS_PRINT_INPUT) + input;
    if (mode == 8) {
        // Mode 8 has two presets in the record, with their third bytes at 6 and 7 instead of 8.
        // Its interval comes from m_CounterParams, which is indexed from 0 while block numbers
        // start at 1.
        BYTE cell[3];
        GetCounterCell(program.m_CounterParams, number - 1, COUNTER_CELL_INTERVAL, cell);
        CString interval = Cell(cell[0], cell[1], cell[2], 4);
        if (interval.GetLength() == 4 && interval[0] >= '0' && interval[0] <= '9')
            interval.Insert(2, '.'); // a value, not a reference's name
        return line + interval + " " + Cell(r[2], r[3], r[6], 6) + " " + Cell(r[4], r[5], r[7], 6) +
               ",I:" + input;
    }
    return line;
}

CString ClockLine(int number, const BYTE* r)
{
    const int mode = RecordMode(r);
    CString line = Head("R", number, OPKIND_R, mode), s;
    switch (mode) {
    case 0: return line + " ;";
    case 1:
    case 2:
        // Times are stored as BCD, so bytes 0x08 and 0x30 print as 08:30.
        s.Format(" %.2d:%.2d %.2d:%.2d", BcdToInt(r[4]), BcdToInt(r[5]), BcdToInt(r[6]), BcdToInt(r[7]));
        return line + Weekday(r[2]) + "-" + Weekday(r[3]) + s;
    case 3:
        s.Format("%.2d-%.2d %.2d.%.2d %.2d.%.2d", BcdToInt(r[2]), BcdToInt(r[3]), BcdToInt(r[4]),
                 BcdToInt(r[5]), BcdToInt(r[6]), BcdToInt(r[7]));
        return line + s;
    case 4:
        s.Format(" %.2d:%.2d:%.2d", BcdToInt(r[4]), BcdToInt(r[5]), BcdToInt(r[7]));
        return line + Weekday(r[3]) + s;
    default: return line;
    }
}

CString CompareValue(BYTE source, BYTE value)
{
    CString s;
    // From 0xA0 up the source byte stands for a reference: its low four bits choose the prefix and
    // the value is the number. Below that the two bytes are the digits on either side of the
    // point, so 0x12 and 0x34 give "12.34".
    if (source >= 0xA0)
        return GetParamSourcePrefix(source & 0x0F) + Fmt("%.2X", value);
    s.Format("%.2X.%.2X", source, value);
    return s;
}

// Modes 4 to 7 compare Ax with the reference alone: nothing follows "Ay:".
CString CompareLine(int number, const BYTE* r)
{
    const int mode = RecordMode(r);
    CString line = Head("G", number, OPKIND_G, mode);
    if (mode == 0)
        return line + " ;";
    CString ref = Cell(r[2], r[3], 0, 4);
    // Text of four or more characters gets a point after the second, so "0250" becomes "02.50V ";
    // shorter text is only padded.
    if (ref.GetLength() >= 4)
        ref.Insert(2, '.'), ref += "V ";
    else
        ref += "  V ";
    line += ref + "Ax:" + CompareValue(r[6], r[4]) + " Ay:";
    if (mode >= 1 && mode <= 3)
        line += CompareValue(r[7], r[5]);
    return line;
}

CString ShiftLine(int number, const BYTE* r)
{
    return Fmt("S%.2X;", number) + LoadText(IDS_PRINT_SELECT18) + Fmt("%d;", r[1]) +
           LoadText(IDS_PRINT_PULSE_COIL) + Input(r + 4, false) + " " +
           LoadText(IDS_PRINT_START_COIL) + Input(r + 2, false);
}

CString PidLine(int number, const BYTE* r)
{
    // Six three-byte cells follow one another from byte 2, so each offset is 3 above the one
    // before.
    return Fmt("PI%.2X;", number) + "SV:" + P5(r + 2) + " PV:" + P5(r + 5) + " Ts:" + P5(r + 8) +
           ";Kp:" + P5(r + 11) + " Ti:" + P5(r + 14) + " Td:" + P5(r + 17);
}

CString MuxLine(int number, const BYTE* r)
{
    return Fmt("MX%.2X;", number) + "S1:" + Input(r + 14, false) + " S2:" + Input(r + 16, false) +
           ";V0:" + P5(r + 2) + " V1:" + P5(r + 5) + " V2:" + P5(r + 8) + " V3:" + P5(r + 11) + " ";
}

// Gives three lines that all begin with the block's name and number, so File puts them one after
// another in this order. The same cells are labelled differently by mode: the one at byte 2 is
// preset level 1 in mode 1 and level 0 otherwise.
std::vector<CString> RampLines(int number, const BYTE* r)
{
    const int mode = RecordMode(r);
    const bool m1 = mode == 1;
    const CString level = LoadText(IDS_AR_PRESET_LEVEL), name = Fmt("AR%.2X;", number);
    CString error = "Nop ";
    if (r[27] == 1 || r[27] == 2)
        error.Format("%c%.2X ", r[27] == 1 ? 'M' : 'N', r[28]);
    CString first = name + Fmt("%d:", mode) + ModeName(OPKIND_AR, mode) + ";" +
                    LoadText(IDS_PRINT_ERROR_OUTPUT) + error + (m1 ? "Sel" : "Sel1") + ":" +
                    Input(r + 23, false) + " " + (m1 ? "St" : "Sel2") + ":" + Input(r + 25, false);
    CString second = name + level + (m1 ? "1:" : "0:") + P5(r + 2) + " " + level + (m1 ? "2:" : "1:") +
                     P5(r + 5) + ";" + (m1 ? LoadText(IDS_AR_PRESET_STSP) : level + "2") + ":" +
                     P5(r + 8) + " " + (m1 ? LoadText(IDS_AR_PRESET_RATE) : level + "3") + ":" +
                     P5(r + 11);
    CString third = Fmt("AR%.2X; ;", number) +
                    (m1 ? LoadText(IDS_AR_PRESET_GAIN) : LoadText(IDS_AR_PRESET_STSP)) + ":" +
                    P5(r + 14) + " " + (m1 ? LoadText(IDS_PRINT_PRESET_OFFSET) : LoadText(IDS_FBD_TA)) +
                    ":" + P5(r + 17);
    if (m1)
        third += " " + LoadText(IDS_PRINT_PRESET_TA) + ":" + P5(r + 20);
    return {first, second, third};
}

CString ModbusLine(int number, const BYTE* r)
{
    const int mode = RecordMode(r);
    CString address;
    // With 0x80 in byte 2 the address goes through FormatParam like the other parameters.
    // Otherwise byte 2 counts ten thousands and the next two are BCD pairs: 1, 0x23 and 0x45 make
    // 12345, printed in hex as "3039".
    if (r[2] == 0x80)
        address = P5(r + 2);
    else
        address.Format("%.4X", 10000 * r[2] + 100 * BcdToInt(r[3]) + BcdToInt(r[4]));
    return Head("MU", number, OPKIND_MU, mode) + "ID:" + Fmt("%.2X,", 100 * r[8] + BcdToInt(r[9])) +
           "Add.:" + address + "," + "Data:" + Fmt("DR%.2X", r[6]);
}

// The kind of a coil cell (first character, letter); -1 for none listed.
int CoilKind(char first, char letter)
{
    // The second character picks the kind; the first is looked at where kinds share a letter (AS
    // and S; AR, DR and R) and to turn down G after L. Each kind returned has a row in kKinds, and
    // Build and File rely on that without a check.
    switch (letter) {
    case 'S': return first == 'A' ? OPKIND_AS : OPKIND_S;
    case 'D': return OPKIND_MD;
    case 'I': return OPKIND_PI;
    case 'X': return OPKIND_MX;
    case 'R': return first == 'A' ? OPKIND_AR : first == 'D' ? OPKIND_DR : OPKIND_R;
    case 'U': return OPKIND_MU;
    case 'T': return OPKIND_T;
    case 'C': return OPKIND_C;
    case 'G': return first != 'L' ? OPKIND_G : -1;
    case 'H': return OPKIND_H;
    case 'F': return OPKIND_F;
    default: return -1;
    }
}

const ListKind* FindKind(int kind)
{
    for (const ListKind& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

std::vector<CString> ComposeLines(const CLadderProgram& program, int kind, int number, const BYTE* r)
{
    switch (kind) {
    case OPKIND_T: {
        std::vector<CString> lines{TimerLine(number, r)};
        // A flashing timer of mode 7 runs on the next timer too; T1F has none.
        const BYTE* pair = RecordMode(r) == 7 ? program.BlockRecord(BLOCK_T, number + 1) : nullptr;
        // The pair's line names the next timer, but Build files it under this one's number, so it
        // lands straight after this timer's line.
        if (pair)
            lines.push_back(TimerLine(number + 1, pair));
        return lines;
    }
    case OPKIND_C: return {CounterLine(program, number, r)};
    case OPKIND_R: return {ClockLine(number, r)};
    case OPKIND_G: return {CompareLine(number, r)};
    case OPKIND_H: return {Head("H", number, kind, RecordMode(r)) + " "};
    case OPKIND_F: return {Head("F", number, kind, RecordMode(r)) + " "};
    case OPKIND_AS: return {ArithLine("AS", number, r)};
    case OPKIND_MD: return {ArithLine("MD", number, r)};
    case OPKIND_S: return {ShiftLine(number, r)};
    case OPKIND_PI: return {PidLine(number, r)};
    case OPKIND_MX: return {MuxLine(number, r)};
    case OPKIND_AR: return RampLines(number, r);
    case OPKIND_DR: return {Fmt("DR%.2X; ;", number) + P5(r + 1)};
    case OPKIND_MU: return {ModbusLine(number, r)};
    default: return {};
    }
}

} // namespace

const char* PrintListPrefix(int kind)
{
    const ListKind* k = FindKind(kind);
    return k ? k->prefix : nullptr;
}

int LadderPrintLists::ListIndex(int kind) const
{
    const ListKind* k = FindKind(kind);
    return k ? int(k - kKinds) : -1;
}

const std::vector<CString>& LadderPrintLists::Lines(int kind) const
{
    // A static empty list, so that the returned reference stays valid after the call.
    static const std::vector<CString> kNone;
    const int index = ListIndex(kind);
    return index < 0 ? kNone : m_lists[index];
}

int LadderPrintLists::Total() const
{
    int total = 0;
    for (const std::vector<CString>& list : m_lists)
        total += int(list.size());
    return total;
}

int LadderPrintLists::FindPrintListLine(int kind, int number) const
{
    const int index = ListIndex(kind);
    if (index < 0)
        return -1;
    const int skip = int(strlen(kKinds[index].prefix));
    int found = -1, best = -1;
    const std::vector<CString>& list = m_lists[index];
    for (int i = 0; i < int(list.size()); ++i) {
        if (list[i].GetLength() < skip + 2)
            continue;
        const int n =
            16 * HexDigitValue(list[i][skip], 0, true) + HexDigitValue(list[i][skip + 1], 0, true);
        // The >= lets a later line with an equal number win. In a list numbered 1, 3, 3, 5, asking
        // for 4 returns position 2, the second 3.
        if (n <= number && n >= best)
            best = n, found = i;
    }
    return found;
}

// Keeps the list ascending by block number: the line goes after those numbered up to its own, or
// to the front when the search gives -1. The kind must be in kKinds, as its index is used
// unchecked.
void LadderPrintLists::File(int kind, int number, const CString& line)
{
    std::vector<CString>& list = m_lists[ListIndex(kind)];
    const int after = FindPrintListLine(kind, number);
    list.insert(list.begin() + (after + 1), line);
}

int LadderPrintLists::Build(const CLadderProgram& program)
{
    for (std::vector<CString>& list : m_lists)
        list.clear();
    // A width that is not positive falls back to 16, which also keeps the next line from dividing
    // by zero. The line count is capped by what the text buffer holds.
    const int width = program.m_nLineWidth > 0 ? program.m_nLineWidth : 16;
    const int lines = std::min(program.m_nLineCapacity, int(LADDER_TEXT_BYTES) / width);
    int total = 0;
    for (int i = 0; i < lines; ++i) {
        // The coil cell is the last four characters of a line: two for the kind and two hex digits
        // for the number. With width 16 the second line starts at 16 and its coil at 28; " T0A"
        // there is timer 10.
        const char* coil = program.m_LadderText + i * width + width - 4;
        const int kind = CoilKind(coil[0], coil[1]);
        const int high = HexDigitValue(coil[2]), low = HexDigitValue(coil[3]);
        if (kind < 0 || high < 0 || low < 0)
            continue;
        const int number = 16 * high + low;
        const BYTE* record = program.BlockRecord(FindKind(kind)->table, number);
        if (!record)
            continue;
        // A block named by several coils is filed once for each of them.
        for (const CString& line : ComposeLines(program, kind, number, record)) {
            File(kind, number, line);
            ++total;
        }
    }
    return total;
}
