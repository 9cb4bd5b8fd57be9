// HMI field editing on a ladder station's status screen (LadderHmiFields.h):
// the editable fields of the shown screen are marked from its codes; the
// edit of the chosen field is a session of held values, loaded from the
// program's drawing of the stored line when it starts, stepped by the keys
// and turned into the block's record bytes by OK through the edit door.
#include "panel_ladder/LadderHmiFields.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/HmiRender.h"
#include "ladder/LadderLines.h"
#include "link/HmiScreenRender.h"
#include "link/StationSettingFields.h"
#include "link/StatusImage.h"
#include "panel_ladder/LadderPages.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/DigitSteppers.h"
#include "panel_ladder/ParamPageRules.h"

namespace {

enum : int {
    VALUE_COLUMN = 5, // the first value cell of a whole-row field
    LAST_VALUE_COLUMN = 12,
    REGISTER_SIGN = 6, // a register field: "DRnn=", the sign, five digits
    HMI_SCREENS = 31,
};

IPanelLadderProgram* ProgramOf(CPanelMachine& m) { return m.Station().LadderProgram(); }

// The codes of the shown screen's line, null when no screen is shown.
const BYTE* LineCodes(CPanelMachine& m, int line)
{
    IPanelLadderProgram* p = ProgramOf(m);
    const int screen = m.State().m_nPanelHmiScreen;
    if (!p || screen < 1 || screen > HMI_SCREENS || line < 0 || line >= LCD_LINES)
        return nullptr;
    return p->HmiScreenCodes(screen) + LCD_COLUMNS * line;
}

int HexNumber(BYTE hi, BYTE lo)
{
    const int h = HexDigitValue(char(hi)), l = HexDigitValue(char(lo));
    return h < 0 || l < 0 ? 0 : 16 * h + l;
}

int CellAt(CPanelMachine& m, int line, int column) { return m.Lcd().Cell(LCD_COLUMNS * line + column); }
bool DigitAt(CPanelMachine& m, int line, int column) { return IsDigitGlyph(CellAt(m, line, column)); }

// The column of a whole-row preset field's mark, -1 when not editable.
int PresetMark(CPanelMachine& m, int line, const BYTE* codes)
{
    IPanelLadderProgram& p = *ProgramOf(m);
    const bool running = m.Station().IsRunning();
    switch (codes[1]) {
    case 'M': return running ? VALUE_COLUMN : -1;
    case 'T': case 'C': case 'G': return DigitAt(m, line, 5) ? 5 : 8;
    case 'O': return DigitAt(m, line, 6) ? 6 : 9;
    case 'D': return DigitAt(m, line, 7) ? 7 : 9;
    case 'R': {
        const BYTE* r = p.BlockRecord(' ', 'R', HexNumber(codes[2], codes[3]));
        const int mode = r ? RecordMode(r) : 0;
        if (mode < RTC_MODE_DAY_INTERVAL || mode > RTC_MODE_MONTH_INTERVAL)
            return -1; // the adjust and sun switches have no HMI preset to edit
        return mode == RTC_MODE_MONTH_INTERVAL ? 5 : 6;
    }
    default: return -1;
    }
}

// The column marked on one line, -1 none: marker fields only while the
// relay runs, bit fields of I, X and Z never.
int MarkOfLine(CPanelMachine& m, int line)
{
    const BYTE* codes = LineCodes(m, line);
    if (!codes)
        return -1;
    const bool running = m.Station().IsRunning();
    if (codes[0] == HMI_CODE_PRESET_ROW)
        return PresetMark(m, line, codes);
    if (codes[0] == HMI_CODE_VALUE_ROW)
        return codes[1] == 'M' && running ? VALUE_COLUMN : -1;
    for (int j = 0; j + 1 < LCD_COLUMNS; ++j)
        if (codes[j] == HMI_CODE_INLINE)
            return codes[j + 1] == 'M' && running ? j : -1;
    return -1;
}

bool FieldShown(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return (s.m_nActiveHmiScreens > 0 || s.m_bPanelHmiFieldMode) && s.m_nPanelHmiScreen >= 1
           && s.m_nPanelHmiScreen <= HMI_SCREENS;
}

int CursorLine(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS; }
int CursorColumn(const CPanelMachine& m) { return m.State().m_nPanelCursor % LCD_COLUMNS; }

// ---- stepping the held values ----

// The signed five-digit value of a register field: the sign (column 6)
// and the digits (7-11) held; `step` on the cursor's cell within the range.
void StepRegister(CPanelMachine& m, int step)
{
    PanelFieldEditor& s = m.Fields();
    const int base = LCD_COLUMNS * CursorLine(m);
    const int cursor = m.State().m_nPanelCursor;
    const bool signedRange = m.Station().SignedRegisters();
    const int signCell = base + REGISTER_SIGN;
    const bool negative = s.FieldValue(signCell) != 0;
    PanelField* digits = s.FieldAt(signCell + 1);
    if (!digits)
        return;
    if (cursor == signCell) {
        if (!signedRange)
            return;
        s.SetFieldValue(signCell, negative ? 0 : 1);
        if (!negative && step > 0)
            digits->value = 0;
        return;
    }
    const int k = s.PositionOf(cursor);
    if (k < 0 || s.FieldAt(cursor) != digits)
        return;
    int d[5];
    for (int i = 0, p = 10000; i < 5; ++i, p /= 10)
        d[i] = int(digits->value / p % 10);
    auto magnitudeWith = [&](int digit) {
        int magnitude = 0;
        for (int i = 0; i < 5; ++i)
            magnitude = 10 * magnitude + (i == k ? digit : d[i]);
        return magnitude;
    };
    auto inRange = [&](int digit) {
        const int v = negative ? -magnitudeWith(digit) : magnitudeWith(digit);
        return signedRange ? v >= -32768 && v <= 32767 : v >= 0 && v <= 65535;
    };
    int next = d[k];
    if (step > 0) {
        next = d[k] == 9 && k > 0 ? 0 : d[k] + 1;
        if (!inRange(next))
            next = 0;
    } else if (d[k] > 0) {
        next = d[k] - 1;
    } else {
        for (next = 9; next > 0 && !inRange(next); --next) {
        }
    }
    digits->value = magnitudeWith(next);
}

// An analog output's dd.dd held as hundredths, within 20.00 for a current
// output, 10.00 otherwise.
void StepOutput(CPanelMachine& m, const BYTE* codes, int step)
{
    PanelFieldEditor& s = m.Fields();
    const int cursor = m.State().m_nPanelCursor;
    const int position = s.PositionOf(cursor);
    if (position < 0)
        return;
    const bool current = ProgramOf(m)->CurrentAqOutput(HexNumber(codes[2], codes[3]));
    s.SetFieldValue(cursor, StepOutputDigit(int(s.FieldValue(cursor)), position, current ? 2000 : 1000, step > 0));
}

void StepValue(CPanelMachine& m, int step)
{
    if (LadderHmiClockStep(m, step) || LadderHmiStepReference(m, step))
        return;
    const BYTE* codes = LineCodes(m, CursorLine(m));
    if (!codes)
        return;
    PanelFieldEditor& s = m.Fields();
    const PanelField* f = s.FieldAt(m.State().m_nPanelCursor);
    const int cursor = m.State().m_nPanelCursor;
    if (f && f->kind == PANEL_FIELD_CHOICE)
        s.Change(cursor, step);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'D')
        StepRegister(m, step);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'O')
        StepOutput(m, codes, step);
    else
        s.Change(cursor, step);
    s.Render(m.Lcd());
    m.PlaceCursor(cursor);
}

// ---- loading the session ----

// The codes of the marker field at `column` of a line (a whole line's or an
// inline one's); null when the cursor is on no marker field.
const BYTE* MarkerField(const BYTE* codes, int column)
{
    const BYTE* field = codes[0] == HMI_CODE_INLINE ? nullptr : codes;
    if (!field && codes[column] == HMI_CODE_INLINE)
        field = codes + column;
    return field && field[1] == 'M' ? field : nullptr;
}

int MarkerSlot(const BYTE* field) { return STATUS_M + HexNumber(field[2], field[3]) - 1; }

// A marker's state, OFF or ON at the field's cell, as the status image
// holds it.
void LoadBit(CPanelMachine& m, int cell, const BYTE* field)
{
    const bool on = m.Station().StatusBit(MarkerSlot(field)) != 0;
    m.Fields() = PanelFieldEditor({PanelChoiceField(cell, PanelChoiceTexts({"OFF", "ON "}), on ? 1 : 0)});
}

// The edit of the cursor's field begins: its values as the records hold
// them (not the run-time value a running station shows).
void LoadSession(CPanelMachine& m)
{
    const int line = CursorLine(m), cursor = m.State().m_nPanelCursor;
    m.Fields() = PanelFieldEditor();
    const BYTE* codes = LineCodes(m, line);
    if (LadderHmiLoadClock(m) || !codes)
        return;
    if (const BYTE* marker = codes[1] != 'R' ? MarkerField(codes, CursorColumn(m)) : nullptr)
        LoadBit(m, cursor, marker);
    else
        LadderHmiLoadPreset(m, line);
    m.Fields().SetCursor(cursor);
}

// ---- storing ----

int Bcd(const int* d) { return 16 * d[0] + d[1]; }

// The held digits of the field: exactly `count`, else FALSE (a reference
// is held, or a form of another length).
bool HeldDigits(CPanelMachine& m, int count, int* digits)
{
    bool negative = false;
    int all[8];
    const int n = LadderHmiHeldDigits(m.Fields(), all, 8, negative);
    if (n < count)
        return false;
    for (int i = 0; i < count; ++i)
        digits[i] = all[i];
    return true;
}

// The record bytes of a counter field as held: the preset (format 1 or 2)
// or the second preset (3); a mode-8 counter keeps them where its mode
// puts them, and its interval (format 1, four digits) in bytes 8 and 9
// and the table's extra byte.
std::vector<PanelEdit> CounterEdits(CPanelMachine& m, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    int d[6];
    if (compareMode && format == '1')
        return HeldDigits(m, 4, d)
                   ? std::vector<PanelEdit>{{BLOCK_C, number, COUNTER_PRESET_LAST, Bcd(d)},
                                            {BLOCK_C, number, COUNTER_PRESET_LAST + 1, Bcd(d + 2)},
                                            {BLOCK_C, number, PARAM_FIELD_COUNTER_INTERVAL_LOW, 0}}
                   : std::vector<PanelEdit>{};
    if (!r || !HeldDigits(m, 6, d))
        return {};
    const bool second = format == '3';
    int first = second ? COUNTER_PRESET + 2 : COUNTER_PRESET;
    int last = second ? COUNTER_RESET + 1 : COUNTER_PRESET_LAST;
    if (compareMode) {
        first = second ? COUNTER_DIRECTION : COUNTER_PRESET;
        last = second ? COUNTER_RESET + 1 : COUNTER_RESET;
    }
    return {{BLOCK_C, number, first, Bcd(d)}, {BLOCK_C, number, first + 1, Bcd(d + 2)},
            {BLOCK_C, number, last, Bcd(d + 4)}};
}

// A comparator's value as held (dd.dd): the compare value (format 3), the
// Ax or Ay input's constant (1, 2).
std::vector<PanelEdit> ComparatorEdits(CPanelMachine& m, int number, char format)
{
    int d[4];
    if (!HeldDigits(m, 4, d))
        return {};
    const int high = format == '3' ? CMP_REF : format == '1' ? CMP_AX_HIGH : CMP_AY_HIGH;
    const int low = format == '3' ? CMP_REF + 1 : format == '1' ? CMP_AX_LOW : CMP_AY_LOW;
    return {{BLOCK_G, number, high, Bcd(d)}, {BLOCK_G, number, low, Bcd(d + 2)}};
}

// A register's constant as held, in the register record's form: the
// ten-thousands digit (plus 0x10 when negative), then four BCD digits.
std::vector<PanelEdit> RegisterEdits(CPanelMachine& m, int number)
{
    int d[8];
    bool negative = false;
    if (LadderHmiHeldDigits(m.Fields(), d, 8, negative) != 5)
        return {};
    const int magnitude = 10000 * d[0] + 1000 * d[1] + 100 * d[2] + 10 * d[3] + d[4];
    negative = negative && magnitude > 0;
    return {{BLOCK_DR, number, REGISTER_VALUE, d[0] + (negative ? 0x10 : 0)},
            {BLOCK_DR, number, REGISTER_VALUE + 1, Bcd(d + 1)},
            {BLOCK_DR, number, REGISTER_VALUE + 2, Bcd(d + 3)}};
}

// An analog output's constant as held (dd.dd): volts as their four
// digits, a current output's milliamperes in quarter steps (the record
// keeps a quarter of the value shown).
std::vector<PanelEdit> OutputEdits(CPanelMachine& m, int number)
{
    int d[4];
    if (!HeldDigits(m, 4, d))
        return {};
    int high = Bcd(d), low = Bcd(d + 2);
    if (ProgramOf(m)->CurrentAqOutput(number)) {
        const int v = ((1000 * d[0] + 100 * d[1] + 10 * d[2] + d[3]) + 2) / 4;
        high = BcdByte(v / 100);
        low = BcdByte(v % 100);
    }
    return {{BLOCK_AQ, number, 1, 0}, {BLOCK_AQ, number, 2, high}, {BLOCK_AQ, number, 3, low}};
}

// The record bytes of a whole-row preset field as held; empty when
// nothing is stored.
std::vector<PanelEdit> PresetEdits(CPanelMachine& m, const BYTE* codes)
{
    const int number = HexNumber(codes[2], codes[3]);
    std::vector<PanelEdit> reference = LadderHmiReferenceEdits(m, codes);
    if (!reference.empty())
        return reference;
    int d[6];
    if (codes[1] == 'T' && HeldDigits(m, 4, d))
        return {{BLOCK_T, number, TIMER_PRESET, Bcd(d)}, {BLOCK_T, number, TIMER_PRESET + 1, Bcd(d + 2)},
                {BLOCK_T, number, TIMER_BLOCK, 0}};
    if (codes[1] == 'C')
        return CounterEdits(m, number, char(codes[5]));
    if (codes[1] == 'G')
        return ComparatorEdits(m, number, char(codes[5]));
    if (codes[1] == 'D')
        return RegisterEdits(m, number);
    if (codes[1] == 'O')
        return OutputEdits(m, number);
    return {};
}

// A marker's state as held goes into the status image; while monitoring
// the controller's bit is forced.
void StoreBit(CPanelMachine& m, const BYTE* field)
{
    const PanelField* f = m.Fields().FieldAt(m.State().m_nPanelCursor);
    if (!f || f->kind != PANEL_FIELD_CHOICE)
        return;
    const int value = int(f->value);
    const int slot = MarkerSlot(field);
    m.Station().SetStatusBit(slot, value);
    m.Effects().forcedSlot = slot;
    m.Effects().forcedValue = value;
}

void Commit(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int line = CursorLine(m);
    const BYTE* codes = LineCodes(m, line);
    const bool clock = LadderHmiClockCommit(m);
    if (!clock && codes && codes[0] == HMI_CODE_PRESET_ROW && codes[1] != 'M') {
        const std::vector<PanelEdit> edits = PresetEdits(m, codes);
        if (!edits.empty())
            m.ApplyParameters(edits);
    } else if (!clock && codes) {
        if (const BYTE* marker = MarkerField(codes, CursorColumn(m)))
            StoreBit(m, marker);
    }
    s.m_bPanelHmiFieldEditing = 0;
    m.Fields() = PanelFieldEditor();
    const int cursor = s.m_nPanelCursor;
    ShowCurrentPage(m);
    m.PlaceCursor(cursor);
}

} // namespace

int LadderMarkEditableFields(CPanelMachine& m)
{
    CPanelState& s = m.State();
    int first = -1;
    for (int& cell : s.m_HmiEditCells)
        cell = 0;
    for (int line = 0; line < LCD_LINES; ++line) {
        const int column = MarkOfLine(m, line);
        if (column < 0)
            continue;
        s.m_HmiEditCells[LCD_COLUMNS * line + column] = 1;
        if (first < 0)
            first = LCD_COLUMNS * line + column;
    }
    return first;
}

void LadderHmiFieldSel(CPanelMachine& m)
{
    CPanelState& s = m.State();
    if (!FieldShown(m) || !ProgramOf(m))
        return;
    if (!s.m_bPanelHmiFieldSelected) {
        const int first = LadderMarkEditableFields(m);
        if (first < 0)
            return;
        s.m_bPanelHmiFieldMode = 1;
        s.m_bPanelHmiFieldSelected = 1;
        m.MoveCursor(first);
    } else if (!s.m_bPanelHmiFieldEditing) {
        LoadSession(m);
        s.m_bPanelHmiFieldEditing = 1;
        // The edit starts from the stored preset, not the run-time one: the
        // line shows what the session holds.
        if (m.Station().IsRunning())
            ProgramOf(m)->LcdShowHmiStoredLine(m.Lcd(), CursorLine(m));
        m.MoveCursor(s.m_nPanelCursor);
    } else {
        LadderHmiCycleKind(m);
    }
}

void LadderHmiFieldOk(CPanelMachine& m)
{
    if (m.State().m_bPanelHmiFieldEditing && ProgramOf(m))
        Commit(m);
}

void LadderHmiFieldArrow(CPanelMachine& m, int step)
{
    CPanelState& s = m.State();
    if (!s.m_bPanelHmiFieldSelected || !ProgramOf(m))
        return;
    if (s.m_bPanelHmiFieldEditing) {
        StepValue(m, step);
        return;
    }
    // Down: the first mark on the lines below; Up: on the lines above, in
    // each line's first 12 cells.
    const int line = CursorLine(m);
    for (int l = line - step; l >= 0 && l < LCD_LINES; l -= step)
        for (int c = 0; c < (step > 0 ? 12 : LCD_COLUMNS); ++c)
            if (s.m_HmiEditCells[LCD_COLUMNS * l + c]) {
                m.MoveCursor(LCD_COLUMNS * l + c);
                return;
            }
}

namespace {

// The sign cell of a register field, a stop while registers are signed.
bool SignCell(CPanelMachine& m, int line, int column)
{
    const BYTE* codes = LineCodes(m, line);
    return column == REGISTER_SIGN && codes && codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'D'
           && m.Station().SignedRegisters();
}

} // namespace

void LadderHmiFieldMove(CPanelMachine& m, int step)
{
    const CPanelState& s = m.State();
    if (!s.m_bPanelHmiFieldSelected || LadderHmiClockMove(m, step))
        return;
    const int cursor = s.m_nPanelCursor;
    if (s.m_bPanelHmiFieldEditing && m.Fields().FieldAt(cursor)) {
        m.MoveCursor(m.Fields().Step(cursor, step));
        return;
    }
    // Not yet editing: over the digits the line shows.
    const int line = CursorLine(m);
    for (int c = CursorColumn(m) + step; c >= VALUE_COLUMN && c <= LAST_VALUE_COLUMN; c += step) {
        const int g = CellAt(m, line, c);
        if (IsDigitGlyph(g) || (c == VALUE_COLUMN && g == LCD_GLYPH_DASH) || SignCell(m, line, c)) {
            m.MoveCursor(LCD_COLUMNS * line + c);
            return;
        }
    }
}

void LadderHmiFieldEscape(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int cursor = s.m_nPanelCursor;
    if (s.m_bPanelHmiFieldEditing) {
        s.m_bPanelHmiFieldEditing = 0; // what was typed is dropped
        m.Fields() = PanelFieldEditor();
        ShowCurrentPage(m);
        m.PlaceCursor(cursor);
    } else if (s.m_bPanelHmiFieldSelected) {
        s.m_bPanelHmiFieldSelected = 0;
    } else {
        s.m_bPanelHmiFieldMode = 0;
        s.m_bPanelHmiBrowse = 0;
        if (s.m_nActiveHmiScreens == 0)
            ShowCurrentPage(m);
        else
            OpenLadderMainMenu(m);
    }
}

const unsigned char* LadderPanelStation::HmiScreenCodes(int screen) const
{
    return screen < 1 || screen > HMI_SCREENS ? nullptr : m_p.m_HmiScreens[screen - 1].codes;
}

bool LadderPanelStation::CurrentAqOutput(int channel) const { return m_p.IsCurrentAqOutput(channel) != 0; }

std::string LadderPanelStation::HmiPresetText(char letter, int number, int format) const
{
    return ::HmiPresetText(m_p, letter, number, format).GetString();
}
