// The value forms of an HMI preset field in the edit session: a constant
// (its digits, a register's sign) or a reference to another operand (its
// kind, stepped by SEL, and its number, stepped by Up and Down). OK stores
// the held reference in the record's own reference layout.
#include "panel_ladder/LadderHmiFields.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/ParamCell.h"
#include "link/HmiScreenRender.h"
#include "panel/OperandNumbers.h"
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel_ladder/ParamPageRules.h"

#include <string>

namespace {

enum : int { MAX_DIGITS = 6 };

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

// Where a kind's value starts, how many cells a change of its form
// rewrites, and whether "AR" returns to a zero constant in the kind's own
// form (the kinds that never take the network prefixes).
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

int LineStart(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS * LCD_COLUMNS; }

// The zero constant a field returns to after AR: a timer in its time base
// (00.00, 000.0, 0000), the others as 00.00.
std::string ZeroConstant(CPanelMachine& m, const BYTE* codes)
{
    int base = 1;
    if (codes[1] == 'T') {
        const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'T', HexNumber(codes[2], codes[3]));
        base = r ? r[TIMER_MODE_BASE] & 0x0F : 1;
    }
    return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 ";
}

// The fields of a constant drawn as `pattern` ('0' a digit, '.' the point,
// a blank) from `cell`, with the digits' value and, on a signed register,
// the sign cell before them.
std::vector<PanelField> ConstantFields(CPanelMachine& m, const KindCycle& k, int cell, const std::string& pattern,
                                       long value, bool negative)
{
    std::vector<PanelField> fields;
    if (k.kind == 'D' && m.Station().SignedRegisters())
        fields.push_back(PanelFlagField(cell - 1, PANEL_FIELD_SIGN, negative));
    std::vector<int> digits;
    for (size_t i = 0; i < pattern.size() && digits.size() < MAX_DIGITS; ++i)
        if (pattern[i] == '0')
            digits.push_back(cell + int(i));
    fields.push_back(PanelDigitCellsField(digits, value));
    return fields;
}

// A stored preset read from its record's text: a reference's operand
// kind and number, or a constant's digits and sign.
struct PresetValue {
    int kind = -1; // none for a constant
    int number = 0;
    std::string digits;
    bool negative = false;
};

bool AllDigits(const std::string& t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

bool ReadPreset(const std::string& text, PresetValue& v)
{
    if (text.size() == 4 && text[1] != ' ' && !AllDigits(text.substr(0, 2)) && OperandKindOf(text[0], text[1]) >= 0) {
        const int hi = HexDigitValue(text[2]), lo = HexDigitValue(text[3]);
        v.kind = OperandKindOf(text[0], text[1]);
        v.number = hi < 0 || lo < 0 ? 0 : 16 * hi + lo;
        return true;
    }
    const bool signedText = !text.empty() && (text[0] == ' ' || text[0] == '-');
    v.negative = signedText && text[0] == '-';
    v.digits = signedText ? text.substr(1) : text;
    if (v.digits.size() > MAX_DIGITS)
        v.digits.resize(MAX_DIGITS);
    return AllDigits(v.digits);
}

// Where a constant's point stands as the field draws it: a timer by its
// time base, a compare counter's interval and the two-place values as
// 00.00, the other counters and registers as plain digits.
std::string ConstantPattern(CPanelMachine& m, const BYTE* codes, size_t digits)
{
    switch (codes[1]) {
    case 'T': {
        const std::string zero = ZeroConstant(m, codes);
        return zero == "0000 " ? "0000" : zero;
    }
    case 'C': return digits == 4 ? "00.00" : std::string(digits, '0');
    case 'G':
    case 'O': return "00.00";
    default: return std::string(digits, '0');
    }
}

std::vector<PanelField> ReferenceFields(int cell, int kind, int number)
{
    PanelField source = PanelOperandSourceField(cell, OperandKindRing(), kind);
    source.stop = false; // SEL steps the kind; the walk stays on the number
    return {source, PanelOperandNumberField(cell + 2, 0xFF, number)};
}

// The cells a form change rewrites: the pattern's points and blanks drawn,
// the rest left to the fields.
void DrawPattern(CPanelMachine& m, int cell, int count, const std::string& pattern)
{
    for (int i = 0; i < count; ++i) {
        const char c = i < int(pattern.size()) ? pattern[size_t(i)] : ' ';
        m.Lcd().Put(cell + i, c == '.' ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK);
    }
}

const PanelField* SourceField(const PanelFieldEditor& s)
{
    for (const PanelField& f : s.Fields())
        if (f.kind == PANEL_FIELD_OPERAND_SOURCE)
            return &f;
    return nullptr;
}

// The held reference as its letters and number; FALSE for a constant.
bool HeldReference(const PanelFieldEditor& s, char letters[2], int& number)
{
    const PanelField* source = SourceField(s);
    if (!source)
        return false;
    const std::string kind = OperandKindRing()[size_t(source->value)];
    letters[0] = kind[0];
    letters[1] = kind[1];
    number = int(s.FieldValue(source->cell + 2));
    return true;
}

// The held reference as the text the record codecs read ("AT01").
void ReferenceText(const PanelFieldEditor& s, char text[5])
{
    int number = 0;
    HeldReference(s, text, number);
    text[2] = HexDigitChar(number / 16);
    text[3] = HexDigitChar(number % 16);
    text[4] = 0;
}

// The record layouts number their sources as the operand source names do
// (V first, F last); the text parser counts F first.
int RecordSource(int textSource) { return textSource == PSRC_F ? 15 : textSource - 1; }

std::vector<PanelEdit> Code3(EBlockTable t, int number, int a, int b, int c, int code)
{
    return {{t, number, a, (code >> 16) & 0xFF}, {t, number, b, (code >> 8) & 0xFF}, {t, number, c, code & 0xFF}};
}

std::vector<PanelEdit> CounterReference(CPanelMachine& m, int code, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    if (compareMode && format == '1')
        return Code3(BLOCK_C, number, COUNTER_PRESET_LAST, COUNTER_PRESET_LAST + 1, PARAM_FIELD_COUNTER_INTERVAL_LOW,
                     code);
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

bool LadderHmiLoadPreset(CPanelMachine& m, int line)
{
    const BYTE* codes = PresetRow(m);
    if (!codes)
        return false;
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LCD_COLUMNS * line + k.first;
    const std::string text = ProgramOf(m)->HmiPresetText(char(codes[1]), HexNumber(codes[2], codes[3]), codes[5] - '0');
    PresetValue v;
    if (!ReadPreset(text, v))
        return false;
    if (v.kind >= 0)
        m.Fields() = PanelFieldEditor(ReferenceFields(cell, v.kind, v.number));
    else
        m.Fields() = PanelFieldEditor(
            ConstantFields(m, k, cell, ConstantPattern(m, codes, v.digits.size()), std::stol(v.digits), v.negative));
    return true;
}

bool LadderHmiCycleKind(CPanelMachine& m)
{
    const BYTE* codes = PresetRow(m);
    if (!codes || !m.Fields().HasFields())
        return false;
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LineStart(m) + k.first;
    const PanelField* source = SourceField(m.Fields());
    const int kind = source ? int(source->value) : -2;
    const int next = NextOperandKind(kind, m.Station().IsSeries3() && !k.toConstant);
    const int count = int(OperandKindRing().size());
    int cursor = m.State().m_nPanelCursor;
    if (next >= 0 && next < count) {
        m.Fields() = PanelFieldEditor(ReferenceFields(cell, next, 1));
        DrawPattern(m, cell, k.count, "");
        cursor = cell + 3;
    } else if (next == count) {
        const bool fromAr = kind == 11;
        std::string pattern = fromAr && k.toConstant ? ZeroConstant(m, codes) : std::string(size_t(k.count), '0');
        if (k.kind == 'G')
            pattern[2] = '.';
        m.Fields() = PanelFieldEditor(ConstantFields(m, k, cell, pattern, 0, false));
        DrawPattern(m, cell, k.count, pattern);
        cursor = cell;
    }
    if (k.kind == 'D')
        m.Lcd().Put(cell - 1, LCD_GLYPH_BLANK);
    m.Fields().Render(m.Lcd());
    m.State().m_nPanelCursor = cursor;
    m.Fields().SetCursor(cursor);
    m.MoveCursor(cursor);
    return true;
}

bool LadderHmiStepReference(CPanelMachine& m, int step)
{
    PanelFieldEditor& s = m.Fields();
    char letters[2];
    int number = 0;
    const int cursor = m.State().m_nPanelCursor;
    if (!HeldReference(s, letters, number))
        return false;
    const PanelField* f = s.FieldAt(cursor);
    if (f && f->kind == PANEL_FIELD_OPERAND_NUMBER) {
        s.SetFieldValue(cursor, StepOperandNumber(letters, number, s.PositionOf(cursor) == 1,
                                                  m.Station().IsSeries3(), step > 0));
        s.Render(m.Lcd());
    }
    m.PlaceCursor(cursor);
    return true;
}

std::vector<PanelEdit> LadderHmiReferenceEdits(CPanelMachine& m, const unsigned char* codes)
{
    const PanelFieldEditor& s = m.Fields();
    if (!SourceField(s))
        return {};
    const KindCycle k = CycleOf(m, codes);
    const int number = HexNumber(codes[2], codes[3]);
    char text[5];
    ReferenceText(s, text);
    switch (k.kind) {
    case 'T': return Code3(BLOCK_T, number, TIMER_PRESET, TIMER_PRESET + 1, TIMER_BLOCK, ParamTextToCode(text));
    case 'C': {
        char letters[2];
        int held = 0;
        HeldReference(s, letters, held);
        return CounterReference(m, OperandRefCode(letters, held), number, char(codes[5]));
    }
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

int LadderHmiHeldDigits(const PanelFieldEditor& s, int* digits, int count, bool& negative)
{
    negative = false;
    int n = 0;
    for (const PanelField& f : s.Fields()) {
        if (f.kind == PANEL_FIELD_SIGN) {
            negative = f.value != 0;
            continue;
        }
        if (f.kind != PANEL_FIELD_DIGIT)
            return 0;
        const int width = int(PanelFieldCells(f).size());
        long p = 1;
        for (int i = 1; i < width; ++i)
            p *= 10;
        for (int i = 0; i < width && n < count; ++i, p /= 10)
            digits[n++] = int(f.value / p % 10);
    }
    return n;
}
