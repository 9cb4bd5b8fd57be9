// The item combos: which blocks and operands they offer, and the field each
// entry writes at the cursor. The last entry of every list (a blank) clears
// the cursor's row.
#include "hmi/CLadderHMITextDlg.h"

#include "platform/CComboBox.h"
#include "resource.h"

namespace {

// Filling and selection both read count from here, so the two sides agree on where a list ends.
// count is the highest number offered, not the number of entries, because a number takes two
// entries.
struct StateCombo {
    int comboId;
    char letter;
    int count;
};

const StateCombo kStateCombos[] = {
    {IDC_HMI_I_ITEM, 'I', 12},
    {IDC_HMI_M_ITEM, 'M', 127},
    {IDC_HMI_X_ITEM, 'X', 12},
    {IDC_HMI_Z_ITEM, 'Z', 4},
};

// The analog kinds of combo 1304 with their lists in combo 1305.
struct AnalogKind {
    const char* name;
    const char* format;
    int count;
    char letter;
};

// The rows stand in the order of the entries of IDC_HMI_ANALOG_KIND, whose selection indexes this
// table directly. The letter written to the screen can differ from the name shown: AT is stored as
// 'W'.
const AnalogKind kAnalogKinds[] = {
    {"Ai", "A%.2X", 8, 'A'},
    {"AT", "AT%.2X", 4, 'W'},
    {"AQ", "AQ%.2X", 4, 'O'},
};

CString Str(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// The format must take a single int: "T%.2X " with 10 gives "T0A ".
CString Prefix(const char* format, int number)
{
    CString s;
    s.Format(format, number);
    return s;
}

CComboBox* Combo(const CWnd* dlg, int id)
{
    return static_cast<CComboBox*>(dlg->GetDlgItem(id));
}

} // namespace

int CLadderHMITextDlg::ComboSelection(int comboId) const
{
    return Combo(this, comboId)->GetCurSel();
}

// The text stays empty when nothing is selected, which differs from the one-space text of the
// blank entry.
CString CLadderHMITextDlg::ComboText(int comboId) const
{
    CString text;
    const int sel = ComboSelection(comboId);
    if (sel >= 0)
        Combo(this, comboId)->GetLBText(sel, text);
    return text;
}

// ---- filling ------------------------------------------------------------------------

void CLadderHMITextDlg::FillItemCombos()
{
    // The lists are kept as members because the selection handlers turn a combo index back into a
    // block by its position. Lists and combos must therefore be filled together and in the same
    // order.
    m_timerItems = CollectUsedBlocks(*m_pProgram, 'T');
    m_counterItems = CollectUsedBlocks(*m_pProgram, 'C');
    m_rtcItems = CollectUsedBlocks(*m_pProgram, 'R');
    m_compareItems = CollectUsedBlocks(*m_pProgram, 'G');
    const CString presetUnit = Str(IDS_HMI_PRESET_UNIT), valueUnit = Str(IDS_HMI_VALUE_UNIT),
                  value = Str(IDS_HMI_VALUE), unit = Str(IDS_HMI_UNIT), param = Str(IDS_HMI_PARAM),
                  preset = Str(IDS_HMI_PRESET);
    // A timer gets three entries, which OnSelTimerItem takes apart with sel / 3 and sel % 3.
    // Entries are appended without a reset, so the combos must start empty and must not sort.
    CComboBox* timers = Combo(this, IDC_HMI_TIMER_ITEM);
    for (const HmiBlockItem& t : m_timerItems)
        for (const CString& tail : {presetUnit, valueUnit, value})
            timers->AddString(Prefix("T%.2X ", t.number) + tail);
    CComboBox* counters = Combo(this, IDC_HMI_COUNTER_ITEM);
    for (const HmiBlockItem& c : m_counterItems) {
        const CString prefix = Prefix("C%.2X ", c.number);
        // A mode 8 counter has three presets and so five entries, other counters have three.
        // OnSelCounterItem has to apply the same test, or the entries of later counters would
        // shift.
        if (c.mode == 8)
            for (int k = 1; k <= 3; ++k)
                counters->AddString(prefix + preset + Prefix(" %d", k) + unit);
        else
            counters->AddString(prefix + presetUnit);
        counters->AddString(prefix + valueUnit);
        counters->AddString(prefix + value);
    }
    CComboBox* clocks = Combo(this, IDC_HMI_RTC_ITEM);
    for (const HmiBlockItem& r : m_rtcItems) {
        clocks->AddString(Prefix("R%.2X ", r.number) + preset);
        clocks->AddString(Prefix("R%.2X ", r.number) + value);
    }
    CComboBox* comparators = Combo(this, IDC_HMI_ANALOG_ITEM);
    for (const HmiBlockItem& g : m_compareItems)
        for (const CString& tail : {param + unit, CString("Ax"), CString("Ay")})
            comparators->AddString(Prefix("G%.2X ", g.number) + tail);
    // Coming last, the blank gets the first index past the blocks. With two timers it is entry 6,
    // and 6 / 3 = 2 equals the list size, which the handler answers by blanking the row.
    for (CComboBox* list : {timers, counters, clocks, comparators})
        list->AddString(" ");
    for (const StateCombo& s : kStateCombos) {
        CComboBox* list = Combo(this, s.comboId);
        // Builds a format such as "I%.2X" from the letter; the closing 0 ends the string.
        const char format[] = {s.letter, '%', '.', '2', 'X', 0};
        for (int n = 1; n <= s.count; ++n) {
            // The entry with the unit comes first, so even indexes mean a row field and odd ones
            // an inline field in OnSelStateItem.
            list->AddString(Prefix(format, n) + unit);
            list->AddString(Prefix(format, n));
        }
        list->AddString(" ");
    }
    CComboBox* registers = Combo(this, IDC_HMI_DR_NUMBER);
    // Entry n - 1 stands for register n, "01" to "F0"; OnSelDRItem adds the 1 back.
    for (int n = 1; n <= 240; ++n)
        registers->AddString(Prefix("%.2X", n));
    CComboBox* registerItems = Combo(this, IDC_HMI_DR_ITEM);
    for (const CString& item : {presetUnit, valueUnit, value, CString(" ")})
        registerItems->AddString(item);
    CComboBox* kinds = Combo(this, IDC_HMI_ANALOG_KIND);
    for (const AnalogKind& k : kAnalogKinds)
        kinds->AddString(k.name);
    // A kind must be selected before the call below, which returns without filling anything when
    // there is no selection.
    kinds->SetCurSel(0);
    FillAnalogInputCombo();
}

void CLadderHMITextDlg::FillAnalogInputCombo()
{
    const int kind = ComboSelection(IDC_HMI_ANALOG_KIND);
    if (kind < 0)
        return;
    const AnalogKind& k = kAnalogKinds[kind];
    CComboBox* list = Combo(this, IDC_HMI_ANALOG_INPUT_ITEM);
    list->ResetContent();
    const CString unit = Str(IDS_HMI_UNIT);
    for (int n = 1; n <= k.count; ++n) {
        // Letter 'O' has a preset entry in front of the two others. Its numbers thus take three
        // entries instead of two, and OnSelAnalogInputItem divides by 3 or 2 accordingly.
        if (k.letter == 'O')
            list->AddString(Prefix(k.format, n) + Str(IDS_HMI_PRESET_UNIT));
        list->AddString(Prefix(k.format, n) + unit);
        list->AddString(Prefix(k.format, n));
    }
    // AddString returns the index of the new entry, so the list starts on the blank and shows no
    // item of the previous kind.
    list->SetCurSel(list->AddString(" "));
}

void CLadderHMITextDlg::OnSelAnalogKind()
{
    FillAnalogInputCombo();
}

// ---- inserting -------------------------------------------------------------------------

void CLadderHMITextDlg::AfterItem()
{
    RepaintPreview();
}

void CLadderHMITextDlg::InsertRow(BYTE code, char letter, int number, int selector, int rows)
{
    // InsertRowField writes nothing when fewer than rows rows remain from the cursor's row down.
    m_pEdit->InsertRowField(HmiFieldRequest::RowField(code, letter, number, selector, rows));
}

// An inline field at the cursor when its column is lastColumn or less;
// otherwise the cursor moves to the next row, or (counters) nothing happens.
void CLadderHMITextDlg::InsertInline(char letter, int number, int width, int fillers, int lastColumn,
                                     BOOL moveWhenTooLong, int wrapAt)
{
    // Callers pass a lastColumn that adds up to 16 with the width, so a field that passes this
    // test ends within its row.
    if (m_pEdit->m_nCursor % HMI_SCREEN_COLUMNS > lastColumn) {
        if (moveWhenTooLong) {
            // From cell 29, column 13 of the second row, this gives (29 / 16 + 1) * 16 = 32, the
            // start of the third row. Past the last row the cursor goes to 0. The field itself is
            // not written.
            const int next = (m_pEdit->m_nCursor / HMI_SCREEN_COLUMNS + 1) * HMI_SCREEN_COLUMNS;
            m_pEdit->MoveCursor(next >= HMI_SCREEN_CELLS ? 0 : next);
        }
        return;
    }
    m_pEdit->InsertInlineField(HmiFieldRequest::InlineField(letter, number, width, fillers, wrapAt));
}

void CLadderHMITextDlg::OnSelTimerItem()
{
    const int sel = ComboSelection(IDC_HMI_TIMER_ITEM);
    // With no selection sel is -1, and -1 / 3 is 0, a valid index. The separate test for sel < 0
    // keeps that from picking the first timer.
    const size_t i = size_t(sel / 3);
    if (sel < 0 || i >= m_timerItems.size()) {
        m_pEdit->BlankCursorRow();
    } else {
        const int n = m_timerItems[i].number;
        switch (sel % 3) {
        case 0: InsertRow(HMI_CODE_PRESET_ROW, 'T', n, 1); break;
        case 1: InsertRow(HMI_CODE_VALUE_ROW, 'T', n, 1); break;
        // Width 5 is the four-cell head plus one filler.
        default: InsertInline('T', n, 5, 1, 11, TRUE); break;
        }
    }
    AfterItem();
}

void CLadderHMITextDlg::OnSelCounterItem()
{
    int sel = ComboSelection(IDC_HMI_COUNTER_ITEM);
    for (const HmiBlockItem& c : m_counterItems) {
        const int entries = c.mode == 8 ? 5 : 3;
        // Skips whole counters until sel is an index within one. If the first counter has mode 8,
        // entry 6 becomes 6 - 5 = 1 of the second, which is its value row when that one has
        // another mode.
        if (sel >= entries) {
            sel -= entries;
            continue;
        }
        // The last two entries are the value row and the inline value; those before them are
        // presets, whose index plus one is the selector.
        const int value = entries - 2, inlineEntry = entries - 1;
        if (sel == inlineEntry)
            InsertInline('C', c.number, c.mode == 8 ? 4 : 6, c.mode == 8 ? 0 : 2, c.mode == 8 ? 12 : 10, FALSE);
        else if (sel == value)
            InsertRow(HMI_CODE_VALUE_ROW, 'C', c.number, 1);
        else
            InsertRow(HMI_CODE_PRESET_ROW, 'C', c.number, sel + 1);
        AfterItem();
        return;
    }
    // Reached when sel lies past the entries of all counters, as the blank does.
    m_pEdit->BlankCursorRow();
    AfterItem();
}

void CLadderHMITextDlg::OnSelRTCItem()
{
    const int sel = ComboSelection(IDC_HMI_RTC_ITEM);
    // The even entry is the clock preset, which takes three rows; the odd one is a single value
    // row.
    const size_t i = size_t(sel / 2);
    if (sel < 0 || i >= m_rtcItems.size())
        m_pEdit->BlankCursorRow();
    else if (sel % 2 == 0)
        InsertRow(HMI_CODE_PRESET_ROW, 'R', m_rtcItems[i].number, 1, 3);
    else
        InsertRow(HMI_CODE_VALUE_ROW, 'R', m_rtcItems[i].number, 1);
    AfterItem();
}

void CLadderHMITextDlg::OnSelAnalogItem()
{
    // Maps the entry order to selectors: the parameter entry, listed first, is selector 3, while
    // Ax and Ay are 1 and 2.
    static const int kSelectors[3] = {3, 1, 2};
    const int sel = ComboSelection(IDC_HMI_ANALOG_ITEM);
    const size_t i = size_t(sel / 3);
    if (sel < 0 || i >= m_compareItems.size())
        m_pEdit->BlankCursorRow();
    else
        InsertRow(HMI_CODE_PRESET_ROW, 'G', m_compareItems[i].number, kSelectors[sel % 3]);
    AfterItem();
}

void CLadderHMITextDlg::OnSelStateItem(int comboId, char letter)
{
    int count = 0;
    for (const StateCombo& s : kStateCombos)
        if (s.comboId == comboId)
            count = s.count;
    const int sel = ComboSelection(comboId);
    // For 12 numbers the entries are 0 to 23 and the blank is 24, which gives n = 13 and fails the
    // count test. A combo id missing from the table leaves count at 0, so the row is blanked.
    const int n = sel / 2 + 1;
    if (sel < 0 || n > count)
        m_pEdit->BlankCursorRow();
    else if (sel % 2 == 0)
        InsertRow(HMI_CODE_VALUE_ROW, letter, n, 0);
    else
        InsertInline(letter, n, 4, 0, 12, TRUE);
    AfterItem();
}

void CLadderHMITextDlg::OnSelIItem() { OnSelStateItem(IDC_HMI_I_ITEM, 'I'); }
void CLadderHMITextDlg::OnSelMItem() { OnSelStateItem(IDC_HMI_M_ITEM, 'M'); }
void CLadderHMITextDlg::OnSelXItem() { OnSelStateItem(IDC_HMI_X_ITEM, 'X'); }
void CLadderHMITextDlg::OnSelZItem() { OnSelStateItem(IDC_HMI_Z_ITEM, 'Z'); }

void CLadderHMITextDlg::OnSelDRItem()
{
    const int sel = ComboSelection(IDC_HMI_DR_ITEM);
    // Without a selected register number n is 0, and the row is blanked just as for the blank
    // item, index 3.
    const int n = ComboSelection(IDC_HMI_DR_NUMBER) + 1;
    if (sel < 0 || sel > 2 || n < 1)
        m_pEdit->BlankCursorRow();
    else if (sel < 2)
        InsertRow(sel == 0 ? HMI_CODE_PRESET_ROW : HMI_CODE_VALUE_ROW, 'D', n, 1);
    else
        InsertInline('D', n, 6, 2, 10, TRUE);
    AfterItem();
}

void CLadderHMITextDlg::OnSelAnalogInputItem()
{
    const int kind = ComboSelection(IDC_HMI_ANALOG_KIND);
    const int sel = ComboSelection(IDC_HMI_ANALOG_INPUT_ITEM);
    // The blank is recognised by its text because its index depends on the kind: 16 for Ai, 8 for
    // AT and 12 for AQ.
    if (kind < 0 || sel < 0 || ComboText(IDC_HMI_ANALOG_INPUT_ITEM) == " ") {
        m_pEdit->BlankCursorRow();
        AfterItem();
        return;
    }
    const char letter = kAnalogKinds[kind].letter;
    if (letter == 'O') {
        // Entry 7 is 7 / 3 + 1 = 3 with remainder 1, the value row of AQ03.
        const int n = sel / 3 + 1;
        if (sel % 3 < 2)
            InsertRow(sel % 3 == 0 ? HMI_CODE_PRESET_ROW : HMI_CODE_VALUE_ROW, 'O', n, 1);
        else
            InsertInline('O', n, 6, 1, 10, TRUE);
    } else {
        const int n = sel / 2 + 1;
        if (sel % 2 == 0)
            InsertRow(HMI_CODE_VALUE_ROW, letter, n, 0);
        else if (letter == 'A')
            InsertInline('A', n, 5, 1, 11, TRUE, 60);
        else
            InsertInline('W', n, 7, 1, 9, TRUE, 60);
    }
    AfterItem();
}
