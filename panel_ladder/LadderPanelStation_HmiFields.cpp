// HMI field editing on a ladder station's status screen (LadderHmiFields.h):
// the editable fields of the shown screen are marked from its codes, the
// digits of the chosen field are stepped on the LCD, and OK turns the
// shown digits into the block's record bytes through the edit door.
#include "panel_ladder/LadderHmiFields.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/HmiScreenRender.h"
#include "link/StationSettingFields.h"
#include "link/StatusImage.h"
#include "panel_ladder/LadderPages.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/LcdFieldParsers.h"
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

// ---- stepping ----

// The signed five-digit value of a register field: the sign in column 6,
// the digits in 7-11; `step` on the cursor's column within the range.
void StepSignedField(CPanelMachine& m, int step)
{
    CPanelLcd& lcd = m.Lcd();
    const int base = LCD_COLUMNS * CursorLine(m);
    const bool signedRange = m.Station().SignedRegisters();
    const int column = CursorColumn(m);
    const bool negative = lcd.Cell(base + REGISTER_SIGN) == LCD_GLYPH_DASH;
    if (column == REGISTER_SIGN) {
        if (!signedRange)
            return;
        lcd.Put(base + REGISTER_SIGN, negative ? LCD_GLYPH_BLANK : LCD_GLYPH_DASH);
        if (!negative && step > 0)
            for (int c = REGISTER_SIGN + 1; c <= REGISTER_SIGN + 5; ++c)
                lcd.Put(base + c, DigitGlyph(0));
        return;
    }
    if (column <= REGISTER_SIGN || column > REGISTER_SIGN + 5)
        return;
    int d[5];
    for (int i = 0; i < 5; ++i)
        d[i] = IsDigitGlyph(lcd.Cell(base + REGISTER_SIGN + 1 + i)) ? lcd.Cell(base + REGISTER_SIGN + 1 + i) - LCD_GLYPH_DIGIT0 : 0;
    const int k = column - REGISTER_SIGN - 1;
    auto inRange = [&](int digit) {
        int magnitude = 0;
        for (int i = 0; i < 5; ++i)
            magnitude = 10 * magnitude + (i == k ? digit : d[i]);
        const int v = negative ? -magnitude : magnitude;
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
    lcd.Put(base + column, DigitGlyph(next));
}

void StepBit(CPanelMachine& m)
{
    const int cell = m.State().m_nPanelCursor;
    const bool on = m.Lcd().Cell(cell + 1) == CharToLcdGlyph('N');
    LcdWriter(m.Lcd(), cell).Text(0, 0, on ? "OFF" : "ON ");
}

void StepDigit(CPanelMachine& m, int step)
{
    const int cell = m.State().m_nPanelCursor;
    const int g = m.Lcd().Cell(cell);
    if (IsDigitGlyph(g))
        m.Lcd().Put(cell, DigitGlyph((g - LCD_GLYPH_DIGIT0 + step + 10) % 10));
}

void StepValue(CPanelMachine& m, int step)
{
    if (LadderHmiClockStep(m, step) || LadderHmiStepReference(m, step))
        return;
    const BYTE* codes = LineCodes(m, CursorLine(m));
    if (!codes)
        return;
    if (m.Lcd().Cell(m.State().m_nPanelCursor) == CharToLcdGlyph('O') && codes[1] != 'R')
        StepBit(m);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'D')
        StepSignedField(m, step);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'O')
        StepOutputValue(m.Lcd(), m.State().m_nPanelCursor,
                        ProgramOf(m)->CurrentAqOutput(HexNumber(codes[2], codes[3])), step > 0);
    else
        StepDigit(m, step);
    m.PlaceCursor(m.State().m_nPanelCursor);
}

// ---- storing ----

// The digits shown from column 5 on, the decimal point passed over; FALSE
// when a cell is neither (a reference is shown).
bool ShownDigits(CPanelMachine& m, int line, int count, int* digits)
{
    int n = 0;
    for (int c = VALUE_COLUMN; c <= LAST_VALUE_COLUMN && n < count; ++c) {
        const int g = CellAt(m, line, c);
        if (g == LCD_GLYPH_DOT)
            continue;
        if (!IsDigitGlyph(g))
            return false;
        digits[n++] = g - LCD_GLYPH_DIGIT0;
    }
    return n == count;
}

int Bcd(const int* d) { return 16 * d[0] + d[1]; }

// The record bytes of a counter field as shown: the preset (format 1 or 2)
// or the second preset (3); a mode-8 counter keeps them where its mode
// puts them, and its interval (format 1, four digits) in bytes 8 and 9
// and the table's extra byte.
std::vector<PanelEdit> CounterEdits(CPanelMachine& m, int line, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    int d[6];
    if (compareMode && format == '1')
        return ShownDigits(m, line, 4, d)
                   ? std::vector<PanelEdit>{{BLOCK_C, number, COUNTER_PRESET_LAST, Bcd(d)},
                                            {BLOCK_C, number, COUNTER_PRESET_LAST + 1, Bcd(d + 2)},
                                            {BLOCK_C, number, PARAM_FIELD_COUNTER_INTERVAL_LOW, 0}}
                   : std::vector<PanelEdit>{};
    if (!r || !ShownDigits(m, line, 6, d))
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

// A comparator's value as shown (two digits, a point, two digits): the
// compare value (format 3), the Ax or Ay input's constant (1, 2).
std::vector<PanelEdit> ComparatorEdits(CPanelMachine& m, int line, int number, char format)
{
    int d[4];
    if (!ShownDigits(m, line, 4, d))
        return {};
    const int high = format == '3' ? CMP_REF : format == '1' ? CMP_AX_HIGH : CMP_AY_HIGH;
    const int low = format == '3' ? CMP_REF + 1 : format == '1' ? CMP_AX_LOW : CMP_AY_LOW;
    return {{BLOCK_G, number, high, Bcd(d)}, {BLOCK_G, number, low, Bcd(d + 2)}};
}

// A register's constant as shown, in the register record's form: the
// ten-thousands digit (plus 0x10 when negative), then four BCD digits.
std::vector<PanelEdit> RegisterEdits(CPanelMachine& m, int line, int number)
{
    int d[5];
    int magnitude = 0;
    for (int i = 0; i < 5; ++i) {
        const int g = CellAt(m, line, REGISTER_SIGN + 1 + i);
        if (!IsDigitGlyph(g))
            return {};
        d[i] = g - LCD_GLYPH_DIGIT0;
        magnitude = 10 * magnitude + d[i];
    }
    const bool negative = magnitude > 0 && CellAt(m, line, REGISTER_SIGN) == LCD_GLYPH_DASH;
    return {{BLOCK_DR, number, REGISTER_VALUE, d[0] + (negative ? 0x10 : 0)},
            {BLOCK_DR, number, REGISTER_VALUE + 1, Bcd(d + 1)},
            {BLOCK_DR, number, REGISTER_VALUE + 2, Bcd(d + 3)}};
}

// An analog output's constant as shown (dd.dd from column 6): volts as
// their four digits, a current output's milliamperes in quarter steps
// (the record keeps a quarter of the value shown).
std::vector<PanelEdit> OutputEdits(CPanelMachine& m, int line, int number)
{
    int d[4];
    const int columns[4] = {6, 7, 9, 10};
    for (int k = 0; k < 4; ++k) {
        const int g = CellAt(m, line, columns[k]);
        if (!IsDigitGlyph(g) || CellAt(m, line, 8) != LCD_GLYPH_DOT)
            return {};
        d[k] = g - LCD_GLYPH_DIGIT0;
    }
    int high = Bcd(d), low = Bcd(d + 2);
    if (ProgramOf(m)->CurrentAqOutput(number)) {
        const int v = ((1000 * d[0] + 100 * d[1] + 10 * d[2] + d[3]) + 2) / 4;
        high = BcdByte(v / 100);
        low = BcdByte(v % 100);
    }
    return {{BLOCK_AQ, number, 1, 0}, {BLOCK_AQ, number, 2, high}, {BLOCK_AQ, number, 3, low}};
}

// The record bytes of a whole-row preset field as shown; empty when
// nothing is stored.
std::vector<PanelEdit> PresetEdits(CPanelMachine& m, int line, const BYTE* codes)
{
    const int number = HexNumber(codes[2], codes[3]);
    std::vector<PanelEdit> reference = LadderHmiReferenceEdits(m, line, codes);
    if (!reference.empty())
        return reference;
    int d[6];
    if (codes[1] == 'T' && ShownDigits(m, line, 4, d))
        return {{BLOCK_T, number, TIMER_PRESET, Bcd(d)}, {BLOCK_T, number, TIMER_PRESET + 1, Bcd(d + 2)},
                {BLOCK_T, number, TIMER_BLOCK, 0}};
    if (codes[1] == 'C')
        return CounterEdits(m, line, number, char(codes[5]));
    if (codes[1] == 'G')
        return ComparatorEdits(m, line, number, char(codes[5]));
    if (codes[1] == 'D')
        return RegisterEdits(m, line, number);
    if (codes[1] == 'O')
        return OutputEdits(m, line, number);
    return {};
}

// A marker's state as shown goes into the status image; while monitoring
// the controller's bit is forced.
void StoreBit(CPanelMachine& m, int number)
{
    const int cell = m.State().m_nPanelCursor;
    const int value = m.Lcd().Cell(cell + 1) == CharToLcdGlyph('N') ? 1 : 0;
    const int slot = STATUS_M + number - 1;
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
        const std::vector<PanelEdit> edits = PresetEdits(m, line, codes);
        if (!edits.empty())
            m.ApplyParameters(edits);
    } else if (!clock && codes) {
        const int column = CursorColumn(m);
        const BYTE* field = codes[0] == HMI_CODE_INLINE ? nullptr : codes;
        if (!field && codes[column] == HMI_CODE_INLINE)
            field = codes + column;
        if (field && field[1] == 'M')
            StoreBit(m, HexNumber(field[2], field[3]));
    }
    s.m_bPanelHmiFieldEditing = 0;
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
        s.m_bPanelHmiFieldEditing = 1;
        // The edit starts from the stored preset, not the run-time one.
        if (m.Station().IsRunning())
            static_cast<LadderPanelStation&>(m.Station()).LcdShowHmiStoredLine(m.Lcd(), CursorLine(m));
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
