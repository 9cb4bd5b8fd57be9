// The block list, the parameter list and the fields they insert. One table
// row per block kind says which blocks are offered, how their list row
// reads and which parameters (each with its field) they have; the typing
// engine writes the fields and their preview.
#include "hmi/CFBDHMITextDlg.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "hmi/FbdHmiForms.h"
#include "link/CModelType.h"
#include "resource.h"

#include <cstring>

namespace {

// A parameter row of list 1131 and the field a click on it writes.
struct ParamRow {
    // What the parameter list shows for this row.
    CString text;
    // What InsertField passes to the engine when the row is clicked.
    HmiFieldRequest field;
};
// A row's position in this vector is also its row in the parameter list. FillParamList and
// InsertField both build the vector from the same element, so a builder has to return the same
// order each time for a click to reach the right field.
typedef std::vector<ParamRow> ParamRows;

CString Unit(const CString& text)
{
    return text + LoadText(IDS_FBD_HMI_UNIT);
}

// SelectFieldAtCursor reads an inline field as marker, letter and two hexadecimal digits, which is
// four cells. The last argument is what remains of the width: 5 leaves 1, 6 leaves 2 and 4 leaves
// none, so the width must be at least 4.
HmiFieldRequest Inline(char letter, int number, int width)
{
    return HmiFieldRequest::InlineField(letter, number, width, width - 4);
}

// The selector tells apart several values of one block, such as the maximum and minimum of a
// counter, and rows is the number of screen rows requested. The defaults fit a block with a single
// value on a single row.
HmiFieldRequest Row(BYTE code, char letter, int number, int selector = 1, int rows = 1)
{
    return HmiFieldRequest::RowField(code, letter, number, selector, rows);
}

// Reads two hexadecimal digits starting at position at: "I0A" with at = 1 gives 0 * 16 + 10 = 10.
// A name too short to hold both digits gives 0.
int NumberInName(const CString& name, int at)
{
    const int length = name.GetLength();
    if (length < at + 2)
        return 0;
    return HexDigitValue(name[at]) * 16 + HexDigitValue(name[at + 1]);
}

// AQ and AT blocks carry their number as the last digit of their name.
int LastDigitOf(const CString& name)
{
    // "AQ02" gives 2; an empty name, or one ending in a letter, gives 0.
    const int length = name.GetLength();
    return length > 0 && name[length - 1] >= '0' && name[length - 1] <= '9' ? name[length - 1] - '0' : 0;
}

// ---- parameter rows by kind ----------------------------------------------------------

ParamRows BitRows(const CItemBase& e, UINT textId)
{
    // The letter comes from the name itself, so one builder serves all five bit kinds: "M1F"
    // yields the letter M and number 31.
    const char letter = e.m_strName.IsEmpty() ? ' ' : e.m_strName[0];
    const int number = NumberInName(e.m_strName, 1);
    const CString text = LoadText(textId);
    // The bit's inline field is just the four cells that name it, with no cells left over, and its
    // value row uses selector 0.
    return {{text, Inline(letter, number, 4)}, {Unit(text), Row(HMI_CODE_VALUE_ROW, letter, number, 0)}};
}

ParamRows InputRows(const CItemBase& e) { return BitRows(e, IDS_FBD_HMI_INPUT); }
ParamRows XInputRows(const CItemBase& e) { return BitRows(e, IDS_FBD_HMI_XINPUT); }
ParamRows ZInputRows(const CItemBase& e) { return BitRows(e, IDS_FBD_HMI_ZINPUT); }
ParamRows MarkerRows(const CItemBase& e) { return BitRows(e, IDS_FBD_HMI_M); }
ParamRows NMarkerRows(const CItemBase& e) { return BitRows(e, IDS_FBD_HMI_N); }

ParamRows TimerRows(const CItemBase& e)
{
    const int mode = ParamInt(e, "mode");
    const int n = ParamInt(e, "number"), n2 = ParamInt(e, "number2");
    // This mode runs on two timer numbers, so current value, preset and value row appear once for
    // each number. It is handled before the range test below, which covers the modes with a single
    // number.
    if (mode == TIMER_MODE_FLASH2)
        return {{LoadText(IDS_FBD_HMI_CURRENT_ON), Inline('T', n, 5)},
                {LoadText(IDS_FBD_HMI_CURRENT_OFF), Inline('T', n2, 5)},
                {Unit(LoadText(IDS_FBD_HMI_FLASH_ON)), Row(HMI_CODE_PRESET_ROW, 'T', n)},
                {Unit(LoadText(IDS_FBD_HMI_FLASH_OFF)), Row(HMI_CODE_PRESET_ROW, 'T', n2)},
                {LoadText(IDS_FBD_HMI_CURRENT_ON_UNIT), Row(HMI_CODE_VALUE_ROW, 'T', n)},
                {LoadText(IDS_FBD_HMI_CURRENT_OFF_UNIT), Row(HMI_CODE_VALUE_ROW, 'T', n2)}};
    // Indexed by mode: 0 and 1 are on delays, 2 and 3 off delays, 4 and 5 flash times.
    static const UINT presetTexts[] = {IDS_FBD_HMI_ON_DELAY, IDS_FBD_HMI_ON_DELAY, IDS_FBD_HMI_OFF_DELAY,
                                       IDS_FBD_HMI_OFF_DELAY, IDS_FBD_HMI_FLASH_TIME, IDS_FBD_HMI_FLASH_TIME};
    // The test guards the table index. A mode outside 0-5, such as a coil, leaves the parameter
    // list empty although the block still has its row in the block list.
    if (mode < 0 || mode > 5)
        return {};
    return {{LoadText(IDS_FBD_HMI_CURRENT), Inline('T', n, 5)},
            {LoadText(presetTexts[mode]), Row(HMI_CODE_PRESET_ROW, 'T', n)},
            {LoadText(IDS_FBD_HMI_CURRENT_UNIT), Row(HMI_CODE_VALUE_ROW, 'T', n)}};
}

ParamRows CounterRows(const CItemBase& e)
{
    const int mode = ParamInt(e, "mode");
    const int n = ParamInt(e, "number");
    // This mode has three presets under one counter number, told apart by selector: 1 is the fixed
    // time, 2 the maximum and 3 the minimum. Its inline field is 4 cells wide instead of 6.
    if (mode == COUNTER_MODE_HS_COMPARE)
        return {{LoadText(IDS_FBD_HMI_CURRENT), Inline('C', n, 4)},
                {LoadText(IDS_FBD_HMI_FIXED_TIME), Row(HMI_CODE_PRESET_ROW, 'C', n, 1)},
                {LoadText(IDS_FBD_HMI_MAX), Row(HMI_CODE_PRESET_ROW, 'C', n, 2)},
                {LoadText(IDS_FBD_HMI_MIN), Row(HMI_CODE_PRESET_ROW, 'C', n, 3)},
                {LoadText(IDS_FBD_HMI_CURRENT_UNIT), Row(HMI_CODE_VALUE_ROW, 'C', n)}};
    if (mode < 0 || mode > 6)
        return {};
    return {{LoadText(IDS_FBD_HMI_CURRENT), Inline('C', n, 6)},
            {LoadText(IDS_FBD_HMI_PRESET_UNIT), Row(HMI_CODE_PRESET_ROW, 'C', n)},
            {LoadText(IDS_FBD_HMI_CURRENT_UNIT), Row(HMI_CODE_VALUE_ROW, 'C', n)}};
}

ParamRows ClockRows(const CItemBase& e)
{
    const int mode = ParamInt(e, "mode"), n = ParamInt(e, "number");
    if (mode < 0 || mode > RTC_MODE_COMPENSATE)
        return {};
    // The preset takes three rows. OnPhoneInfoCheck depends on that number when it clears a clock
    // preset off the top of the screen, so the two must change together.
    return {{LoadText(IDS_FBD_HMI_PRESET), Row(HMI_CODE_PRESET_ROW, 'R', n, 1, 3)},
            {LoadText(IDS_FBD_HMI_CURRENT), Row(HMI_CODE_VALUE_ROW, 'R', n)}};
}

CString AnalogName(int channel)
{
    static const UINT named[] = {IDS_FBD_HMI_A1, IDS_FBD_HMI_A2, IDS_FBD_HMI_A3, IDS_FBD_HMI_A4};
    // Channels 1 to 4 have names in the resources; from 5 on the name is plain "A5" and so forth.
    // Channels count from 1, as channel - 1 is the table index.
    if (channel <= 4)
        return LoadText(named[channel - 1]);
    CString text;
    text.Format("A%d", channel);
    return text;
}

// Modes 0-2 compare Ax with Ay, the others Ax with the reference alone.
ParamRows CompareRows(const CItemBase& e)
{
    const int mode = ParamInt(e, "mode"), n = ParamInt(e, "number");
    // Mode 5 lies within the range but has no parameters here, so its list stays empty.
    if (mode < 0 || mode > 7 || mode == 5)
        return {};
    ParamRows rows;
    // All eight channels are offered, whichever ones the comparator uses. Modes 0-2 give 8 + 3 + 8
    // = 19 rows, the others 18 because Ay is left out.
    for (int a = 1; a <= 8; ++a)
        rows.push_back({AnalogName(a), Inline('A', a, 5)});
    rows.push_back({Unit("Ax"), Row(HMI_CODE_PRESET_ROW, 'G', n, 1)});
    if (mode <= 2)
        rows.push_back({Unit("Ay"), Row(HMI_CODE_PRESET_ROW, 'G', n, 2)});
    // The reference keeps selector 3 even when the Ay row is missing; the selector names the
    // value, not the position in the list.
    rows.push_back({Unit(LoadText(IDS_FBD_HMI_REF)), Row(HMI_CODE_PRESET_ROW, 'G', n, 3)});
    for (int a = 1; a <= 8; ++a)
        rows.push_back({Unit(AnalogName(a)), Row(HMI_CODE_VALUE_ROW, 'A', a, 0)});
    return rows;
}

// Shared by the kinds that have one current value and one preset, namely data registers and AQ
// blocks.
ParamRows ValueBlockRows(char letter, int number, int width)
{
    return {{LoadText(IDS_FBD_HMI_CURRENT), Inline(letter, number, width)},
            {LoadText(IDS_FBD_HMI_PRESET_UNIT), Row(HMI_CODE_PRESET_ROW, letter, number)},
            {LoadText(IDS_FBD_HMI_CURRENT_UNIT), Row(HMI_CODE_VALUE_ROW, letter, number)}};
}

ParamRows RegisterRows(const CItemBase& e) { return ValueBlockRows('D', ParamInt(e, "number"), 6); }
ParamRows OutputRows(const CItemBase& e) { return ValueBlockRows('O', LastDigitOf(e.m_strName), 6); }

ParamRows TemperatureRows(const CItemBase& e)
{
    const int n = LastDigitOf(e.m_strName);
    // A temperature block offers its reading alone, inline or as a value row, and has no preset
    // row. Width 7 leaves three cells after the four that name the block.
    return {{LoadText(IDS_FBD_HMI_CURRENT), Inline('W', n, 7)},
            {LoadText(IDS_FBD_HMI_CURRENT_UNIT), Row(HMI_CODE_VALUE_ROW, 'W', n)}};
}

// ---- block kinds ---------------------------------------------------------------------------

int ModeOf(const CItemBase& e) { return ParamInt(e, "mode"); }

// The mode value is the index into this and the following mode tables, so the entries must stay in
// the order of the mode values, starting at 0.
const UINT kTimerModes[] = {IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3, IDS_TIMER_MODE4,
                            IDS_TIMER_MODE5, IDS_TIMER_MODE6, IDS_TIMER_MODE7, IDS_FT_MODE_COIL};
const UINT kCounterModes[] = {IDS_FC_MODE0, IDS_FC_MODE1, IDS_FC_MODE2, IDS_FC_MODE3, IDS_FC_MODE4,
                              IDS_FC_MODE5, IDS_FC_MODE6, IDS_FC_MODE7, IDS_FT_MODE_COIL};
const UINT kClockModes[] = {IDS_FR_MODE_DAY, IDS_FR_MODE_WEEK, IDS_FR_MODE_MONTH, IDS_FR_MODE_30S,
                            IDS_FR_MODE_COIL};
const UINT kCompareModes[] = {IDS_FG_MODE0, IDS_FG_MODE1, IDS_FG_MODE2,
                              IDS_FG_MODE3, IDS_FG_MODE4, IDS_FG_MODE5,
                              IDS_FG_MODE6, IDS_FG_MODE7};

// One entry ties an element type to the builder of its parameter rows and, if it has modes, to the
// reader and the texts of the mode. BuildBlockCandidates, FillBlockList, FillParamList and
// InsertField all reach it through KindOf.
struct BlockKind {
    int type;
    ParamRows (*rows)(const CItemBase&);
    int (*mode)(const CItemBase&);  // null: the list shows the name alone
    const UINT* modeTexts;
    int modeCount;
};

// Expands to two initializers, the table and its length, so the count follows when a text is
// added. It needs a real array; with a pointer the sizeof quotient would be wrong.
#define MODES(table) table, int(sizeof(table) / sizeof(table[0]))

// KindOf returns the first entry with a matching type, so a type should appear once. The order of
// the entries does not affect the block list, which follows m_candidates.
const BlockKind kBlockKinds[] = {
    {ELEM_INPUT, InputRows, nullptr, nullptr, 0},
    {ELEM_XINPUT, XInputRows, nullptr, nullptr, 0},
    {ELEM_ZINPUT, ZInputRows, nullptr, nullptr, 0},
    {ELEM_MARKER, MarkerRows, nullptr, nullptr, 0},
    {ELEM_NMARKER, NMarkerRows, nullptr, nullptr, 0},
    {ELEM_TIMER, TimerRows, ModeOf, MODES(kTimerModes)},
    {ELEM_COUNTER, CounterRows, ModeOf, MODES(kCounterModes)},
    {ELEM_RTC, ClockRows, ModeOf, MODES(kClockModes)},
    {ELEM_ANALOG_COMPARE, CompareRows, ModeOf, MODES(kCompareModes)},
    {ELEM_DR, RegisterRows, nullptr, nullptr, 0},
    {ELEM_AQ, OutputRows, nullptr, nullptr, 0},
    {ELEM_AT, TemperatureRows, nullptr, nullptr, 0},
};

#undef MODES

// Null means that the type has no parameters to offer; callers test for it before using the entry.
const BlockKind* KindOf(int type)
{
    for (const BlockKind& kind : kBlockKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// The function blocks of the table: timers, counters, clocks, comparators
// and data registers.
BOOL IsFieldFunctionBlock(int type)
{
    // Both tables have to agree: the type needs parameter rows here and the function block flag in
    // the element kinds.
    const CElementKind* row = FindElementKind(type);
    return KindOf(type) && row && (row->flags & KIND_FUNCTION_BLOCK);
}

// A numbered block answers the letter of its kind's row (T, C, R, G) with
// its number, or the second number it holds in its present mode.
BOOL HoldsNumber(const CItemBase& e, char letter, int number)
{
    const CElementKind* row = FindElementKind(e.m_nType);
    if (!row || row->letter != letter)
        return FALSE;
    // The test for 0 keeps a field numbered 0 from matching a second number that is itself 0.
    return ParamInt(e, "number") == number || (number != 0 && e.SecondNumber() == number);
}

} // namespace

// ---- candidates and lists ----------------------------------------------------------------

// Inputs, expansion inputs, keys, markers and N markers up to the model's
// counts, then the function blocks B001-B499 that have fields, then AQ and
// AT up to the model's counts.
void CFBDHMITextDlg::BuildBlockCandidates()
{
    // A position in m_candidates is also the row in the block list and in m_blockEntries, so the
    // order built here is the order shown.
    m_candidates.clear();
    // Numbers are written in hexadecimal, so the tenth input is looked up as "I0A". Names the
    // program does not contain are skipped without leaving an empty row.
    auto named = [this](const char* prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            CString name;
            name.Format("%s%.2X", prefix, n);
            const int index = FindElementByName(name);
            if (index >= 0)
                m_candidates.push_back(index);
        }
    };
    // Stands in when there is no model, so that the counts can be read without a null test; it
    // lives as long as the reference to it.
    const CModelType none;
    const CModelType& model = m_pModel ? *m_pModel : none;
    named("I", model.m_nInputs);
    named("X", model.m_nX);
    named("Z", model.m_nZ);
    named("M", model.m_nMarkers);
    named("N", model.m_nNMarkers);
    // B names are decimal with three digits, unlike the hexadecimal names above: block 10 is
    // "B010".
    for (int n = 1; n < FBD_BLOCK_CAPACITY; ++n) {
        CString name;
        name.Format("B%.3d", n);
        const int index = FindElementByName(name);
        if (index >= 0 && IsFieldFunctionBlock(m_pProgram->m_ItemList.GetAt(index)->m_nType))
            m_candidates.push_back(index);
    }
    named("AQ", model.m_nAQ);
    named("AT", model.m_nAT);
}

void CFBDHMITextDlg::FillBlockList()
{
    CRect client;
    m_blockList.GetClientRect(&client);
    // The columns are added here along with the rows, so a second call would add them again;
    // OnInitDialog calls this once.
    m_blockList.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    m_paramList.GetClientRect(&client);
    m_paramList.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    m_blockEntries.clear();
    for (int index : m_candidates) {
        const CItemBase& e = *m_pProgram->m_ItemList.GetAt(index);
        const BlockKind* kind = KindOf(e.m_nType);
        FbdHmiBlockEntry entry;
        entry.type = e.m_nType;
        CString text = e.m_strName;
        if (kind && kind->mode) {
            const int mode = kind->mode(e);
            // Stored plus 1, which leaves 0 for kinds without a mode: timer mode 0 is kept as 1.
            entry.mode = mode + 1;
            text += " ";
            // A mode beyond the table adds no text, so the row still appears with the block's
            // name.
            if (mode >= 0 && mode < kind->modeCount)
                text += LoadText(kind->modeTexts[mode]);
        }
        // Appending at the end keeps list rows in step with m_candidates. A sorted list would
        // break the lookups by row.
        m_blockList.InsertItem(m_blockList.GetItemCount(), text);
        m_blockEntries.push_back(entry);
    }
}

void CFBDHMITextDlg::FillParamList(int row)
{
    m_paramList.DeleteAllItems();
    // The row is used as an index without a test; OnBlockListItemChanged checks its range before
    // calling.
    const CItemBase& e = *m_pProgram->m_ItemList.GetAt(m_candidates[size_t(row)]);
    const BlockKind* kind = KindOf(e.m_nType);
    if (!kind)
        return;
    for (const ParamRow& param : kind->rows(e))
        m_paramList.InsertItem(m_paramList.GetItemCount(), param.text);
}

void CFBDHMITextDlg::OnBlockListItemChanged()
{
    const int row = m_blockList.GetSelectionMark();
    if (row < 0 || row >= int(m_candidates.size()))
        return;
    UpdateData(TRUE);
    // Kept because a later click in the parameter list reports its own row alone and
    // OnClickParamList needs the block as well.
    m_nSelectedBlock = row;
    FillParamList(row);
    m_blockList.EnsureVisible(row, FALSE);
}

// ---- inserting fields ----------------------------------------------------------------------

void CFBDHMITextDlg::InsertField(int row, int k)
{
    const CItemBase& e = *m_pProgram->m_ItemList.GetAt(m_candidates[size_t(row)]);
    const BlockKind* kind = KindOf(e.m_nType);
    // The rows are built again from the element instead of being stored with the list. The local
    // vector keeps the field alive for the reference taken below.
    const ParamRows rows = kind ? kind->rows(e) : ParamRows();
    // Also covers a block without parameters, whose vector is empty.
    if (k < 0 || k >= int(rows.size()))
        return;
    const HmiFieldRequest& field = rows[size_t(k)].field;
    if (field.code == HMI_CODE_INLINE)
        m_pEdit->InsertInlineField(field);
    else
        m_pEdit->InsertRowField(field);
}

// Row 0 of a phone screen keeps its number: no field goes there.
void CFBDHMITextDlg::OnClickParamList()
{
    const int k = m_paramList.GetSelectionMark();
    if (k < 0)
        return;
    // A cursor below HMI_SCREEN_COLUMNS is in row 0, the row that carries the phone number.
    const BOOL phoneRow = m_bPhoneInfo && m_pEdit->m_nCursor < HMI_SCREEN_COLUMNS;
    if (!phoneRow && m_nSelectedBlock >= 0 && m_nSelectedBlock < int(m_candidates.size())) {
        UpdateData(TRUE);
        m_nParamRow = k;
        InsertField(m_nSelectedBlock, k);
        m_blockList.EnsureVisible(m_nSelectedBlock, FALSE);
        m_blockList.SetFocus();
        m_paramList.SetFocus();
    }
    RepaintPreview();
}

// ---- the field under the cursor ---------------------------------------------------------------

// The block-list row of the block a field names: timers, counters, clocks
// and comparators by number (a flash timer also by its second number), bit
// operands by name; -1 when none.
int CFBDHMITextDlg::FindBlockRow(char letter, int number, const CString& name) const
{
    for (size_t row = 0; row < m_candidates.size(); ++row) {
        const CItemBase& e = *m_pProgram->m_ItemList.GetAt(m_candidates[row]);
        BOOL match = FALSE;
        // strchr also finds the terminating zero of its string, so a zero letter would count as a
        // match without the test before it. Letters in neither set, such as D, A, O and W, leave
        // match FALSE and the result is -1.
        if (letter != '\0' && std::strchr("TCRG", letter)) {
            match = HoldsNumber(e, letter, number);
        } else if (letter != '\0' && std::strchr("IXMNZ", letter)) {
            match = e.m_strName == name;
        }
        if (match)
            return int(row);
    }
    return -1;
}

void CFBDHMITextDlg::SelectBlockRow(int row)
{
    // The selection is set before the handler is called directly, because the handler takes its
    // row from the list.
    m_blockList.SelectRow(row);
    m_blockList.SetFocus();
    OnBlockListItemChanged();
}

void CFBDHMITextDlg::SelectFieldAtCursor()
{
    // Both lists are emptied first, so a cell without a recognised field leaves no stale
    // selection; SelectBlockRow fills them again when a block is found.
    m_paramList.DeleteAllItems();
    m_blockList.SelectRow(-1);
    const HmiCodeScreen& codes = m_pEdit->m_codes[size_t(m_pEdit->m_nScreen)];
    // r0 is the first cell of the cursor's row, where the marker of a row field stands.
    const int p = m_pEdit->m_nCursor, r0 = p - p % HMI_SCREEN_COLUMNS;
    auto fieldAt = [&](int at, BOOL onlyTimersAndCounters) {
        const char letter = char(codes[size_t(at + 1)]);
        // The flag's name is narrower than its effect: it turns away clocks and comparators, while
        // bit operands still go through and are found by name.
        if (onlyTimersAndCounters && (letter == 'R' || letter == 'G'))
            return -1;
        CString name;
        // The name is put together from the three cells after the marker. Cells 'I', '0', 'A' give
        // "I0A" for the search by name and 10 for the search by number.
        name.Format("%c%c%c", letter, char(codes[size_t(at + 2)]), char(codes[size_t(at + 3)]));
        const int number = HexDigitValue(char(codes[size_t(at + 2)])) * 16 + HexDigitValue(char(codes[size_t(at + 3)]));
        return FindBlockRow(letter, number, name);
    };
    int row = -1;
    // A row field fills its row, so the cursor's column does not matter here.
    if (codes[size_t(r0)] == HMI_CODE_PRESET_ROW || codes[size_t(r0)] == HMI_CODE_VALUE_ROW) {
        row = fieldAt(r0, FALSE);
    } else {
        // Looks back from the cursor for the marker of an inline field, at most five cells and not
        // past the start of the row. With a six-cell field at column 2 and the cursor at column 7,
        // the last cell tried is 7 - 5 = 2, which is the marker.
        for (int at = p; at >= r0 && at >= p - 5; --at) {
            // The second test keeps the reads of the letter and both digits within the screen's
            // cells.
            if (codes[size_t(at)] != HMI_CODE_INLINE || at + 3 >= HMI_SCREEN_CELLS)
                continue;
            const char letter = char(codes[size_t(at + 1)]);
            const int number = HexDigitValue(char(codes[size_t(at + 2)])) * 16 + HexDigitValue(char(codes[size_t(at + 3)]));
            // The cursor must lie inside the field: with the marker at column 2 and width 6,
            // columns 2 to 7 select it and column 8 does not.
            if (p < at + m_pForms->InlineWidth(letter, number))
                row = fieldAt(at, TRUE);
            // The nearest marker settles the search even when its field ends before the cursor, so
            // a field further left is not considered.
            break;
        }
    }
    if (row >= 0)
        SelectBlockRow(row);
}
