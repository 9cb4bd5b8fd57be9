// HMI fields whose preset is a reference to another operand: SEL while
// editing steps the operand kind shown, Up/Down step its number, and OK
// stores the reference in the record's own reference layout.
#include "panel_ladder/LadderHmiFields.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/ParamCell.h"
#include "link/HmiScreenRender.h"
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/LcdFieldParsers.h"
#include "panel_ladder/ParamPageRules.h"

namespace {

IPanelLadderProgram* ProgramOf(CPanelMachine& m) { return m.Station().LadderProgram(); }

int HexNumber(BYTE hi, BYTE lo)
{
    const int h = HexDigitValue(char(hi)), l = HexDigitValue(char(lo));
    return h < 0 || l < 0 ? 0 : 16 * h + l;
}

// The field of the cursor's line: its codes, null unless a preset row.
const BYTE* PresetRow(CPanelMachine& m)
{
    IPanelLadderProgram* p = ProgramOf(m);
    const int screen = m.State().m_nPanelHmiScreen;
    if (!p || screen < 1 || screen > 31)
        return nullptr;
    const BYTE* codes = p->HmiScreenCodes(screen) + LCD_COLUMNS * (m.State().m_nPanelCursor / LCD_COLUMNS);
    return codes[0] == HMI_CODE_PRESET_ROW ? codes : nullptr;
}

// Where a kind's value starts, how many cells the kind cycle rewrites, and
// whether "AR" returns to a zero constant in the dd.dd form (the kinds
// that never take the network prefixes).
struct KindCycle {
    char kind;
    int first, count;
    bool toConstant;
};

KindCycle CycleOf(CPanelMachine& m, const BYTE* codes)
{
    const int number = HexNumber(codes[2], codes[3]);
    switch (codes[1]) {
    case 'T': return {'T', 5, 5, true};
    case 'C': {
        const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
        const bool interval = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE && codes[5] == '1';
        return interval ? KindCycle{'C', 5, 5, true} : KindCycle{'C', 5, 6, false};
    }
    case 'G': return {'G', 5, 5, false};
    case 'O': return {'O', 6, 5, true};
    case 'D': return {'D', 7, 5, false};
    default: return {0, 0, 0, false};
    }
}

bool ShowsAr(const CPanelLcd& lcd, int cell)
{
    return LcdGlyphToChar(lcd.Cell(cell)) == 'A' && LcdGlyphToChar(lcd.Cell(cell + 1)) == 'R';
}

// The zero constant a field returns to: a timer in its time base (00.00,
// 000.0, 0000), the others as 00.00.
void PutZeroConstant(CPanelMachine& m, const BYTE* codes, int cell)
{
    int base = 1;
    if (codes[1] == 'T') {
        const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'T', HexNumber(codes[2], codes[3]));
        base = r ? r[TIMER_MODE_BASE] & 0x0F : 1;
    }
    const int dot = base == 1 ? 2 : base == 2 ? 3 : -1;
    for (int k = 0; k < 5; ++k)
        m.Lcd().Put(cell + k, k == dot ? LCD_GLYPH_DOT : k == 4 && dot < 0 ? LCD_GLYPH_BLANK : DigitGlyph(0));
}

// The first value cell of the line shows a reference (a letter or a blank
// before the kind letter).
bool ShowsReference(CPanelMachine& m, const BYTE* codes)
{
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LCD_COLUMNS * (m.State().m_nPanelCursor / LCD_COLUMNS) + k.first;
    return !IsDigitGlyph(m.Lcd().Cell(cell)) && IsDigitGlyph(m.Lcd().Cell(cell + 3))
           && LcdGlyphToChar(m.Lcd().Cell(cell + 1)) != ' ';
}

void TextAt(CPanelMachine& m, int cell, char text[5])
{
    for (int k = 0; k < 4; ++k)
        text[k] = LcdGlyphToChar(m.Lcd().Cell(cell + k));
    text[4] = 0;
}

// The record layouts number their sources as the operand source names do
// (V first, F last); the text parser counts F first.
int RecordSource(int textSource) { return textSource == PSRC_F ? 15 : textSource - 1; }

std::vector<PanelEdit> Code3(EBlockTable t, int number, int a, int b, int c, int code)
{
    return {{t, number, a, (code >> 16) & 0xFF}, {t, number, b, (code >> 8) & 0xFF}, {t, number, c, code & 0xFF}};
}

std::vector<PanelEdit> CounterReference(CPanelMachine& m, int cell, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    if (compareMode && format == '1')
        return Code3(BLOCK_C, number, COUNTER_PRESET_LAST, COUNTER_PRESET_LAST + 1, PARAM_FIELD_COUNTER_INTERVAL_LOW,
                     LcdParseOperandRef(m.Lcd(), cell, 4));
    const int code = LcdParseOperandRef(m.Lcd(), cell, 6);
    if (format == '3')
        return Code3(BLOCK_C, number, COUNTER_PRESET + 2, COUNTER_PRESET + 3, COUNTER_RESET + 1, code);
    if (compareMode)
        return Code3(BLOCK_C, number, COUNTER_PRESET, COUNTER_PRESET + 1, COUNTER_RESET, code);
    return Code3(BLOCK_C, number, COUNTER_PRESET, COUNTER_PRESET + 1, COUNTER_PRESET_LAST, code);
}

// A comparator's compare value takes the packed cell's reference form;
// its Ax and Ay constants the wide reference code.
std::vector<PanelEdit> ComparatorReference(CPanelMachine& m, int number, char format, char text[5])
{
    const int ref = ParamTextToRefCode(text);
    if (ref < 0)
        return {};
    if (format == '3') {
        BYTE c0 = 0, c1 = 0, c2 = ProgramOf(m)->BlockRecord(' ', 'G', number)[CMP_REF_NUMBER];
        SetPackedCellReference(c0, c1, c2, RecordSource(ref >> 8), ref & 0xFF);
        return {{BLOCK_G, number, CMP_REF, c0}, {BLOCK_G, number, CMP_REF + 1, c1}, {BLOCK_G, number, CMP_REF_NUMBER, c2}};
    }
    const int code = ref + 0xF000;
    const int high = format == '1' ? CMP_AX_HIGH : CMP_AY_HIGH;
    const int low = format == '1' ? CMP_AX_LOW : CMP_AY_LOW;
    return {{BLOCK_G, number, high, (code >> 8) & 0xFF}, {BLOCK_G, number, low, code & 0xFF}};
}

} // namespace

bool LadderHmiCycleKind(CPanelMachine& m)
{
    const BYTE* codes = PresetRow(m);
    if (!codes)
        return false;
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LCD_COLUMNS * (m.State().m_nPanelCursor / LCD_COLUMNS) + k.first;
    const bool ar = ShowsAr(m.Lcd(), cell);
    int cursor = LcdPutOperandPrefix(m.Lcd(), cell, k.count, m.Station().IsSeries3() && !k.toConstant,
                                     m.State().m_nPanelCursor);
    if (ar && k.toConstant) {
        PutZeroConstant(m, codes, cell);
        cursor = cell;
    }
    if (k.kind == 'G' && m.Lcd().Cell(cell + 1) == DigitGlyph(0))
        m.Lcd().Put(cell + 2, LCD_GLYPH_DOT);
    if (k.kind == 'D')
        m.Lcd().Put(cell - 1, LCD_GLYPH_BLANK);
    m.MoveCursor(cursor);
    return true;
}

bool LadderHmiStepReference(CPanelMachine& m, int step)
{
    const BYTE* codes = PresetRow(m);
    if (!codes || !ShowsReference(m, codes))
        return false;
    StepOperandDigit(m.Lcd(), m.State().m_nPanelCursor, m.Station().IsSeries3(), step > 0);
    m.PlaceCursor(m.State().m_nPanelCursor);
    return true;
}

std::vector<PanelEdit> LadderHmiReferenceEdits(CPanelMachine& m, int line, const BYTE* codes)
{
    if (!ShowsReference(m, codes))
        return {};
    const KindCycle k = CycleOf(m, codes);
    const int number = HexNumber(codes[2], codes[3]);
    const int cell = LCD_COLUMNS * line + k.first;
    char text[5];
    TextAt(m, cell, text);
    switch (k.kind) {
    case 'T': return Code3(BLOCK_T, number, TIMER_PRESET, TIMER_PRESET + 1, TIMER_BLOCK, ParamTextToCode(text));
    case 'C': return CounterReference(m, cell, number, char(codes[5]));
    case 'G': return ComparatorReference(m, number, char(codes[5]), text);
    case 'O': {
        const int code = ParamTextToWideRefCode(text);
        if (code < 0)
            return {};
        return {{BLOCK_AQ, number, 1, (code >> 8) & 0xFF}, {BLOCK_AQ, number, 2, code & 0xFF}, {BLOCK_AQ, number, 3, 0}};
    }
    case 'D': {
        const int ref = ParamTextToRefCode(text);
        if (ref < 0)
            return {};
        BYTE c[3] = {0, 0, 0};
        SetNibbleCellReference(c, RecordSource(ref >> 8), ref & 0xFF);
        return {{BLOCK_DR, number, REGISTER_VALUE, c[0]}, {BLOCK_DR, number, REGISTER_VALUE + 1, c[1]},
                {BLOCK_DR, number, REGISTER_VALUE + 2, c[2]}};
    }
    default: return {};
    }
}
