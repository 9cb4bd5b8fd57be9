// The FBD station's block editor: the page of the shown element (a box, its
// inputs' sources on the left at the line starts 0, 16, 32, 48, a block's
// name top right and the element it feeds below), and the value page of a
// block. The keys are in FbdPanelStation_EditorKeys.cpp.
#include "panel/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The left column of a box is picked line by line from corner, side, pin and Par glyphs. An
// output's box spans columns 4 to 10, a block's 4 to 11.
enum : int {
    GLYPH_TOP_LEFT = 477, GLYPH_SIDE = 371, GLYPH_PIN = 407, GLYPH_BOTTOM_LEFT = 472, GLYPH_PAR_LEFT = 372,
    GLYPH_TOP_RIGHT = 476, GLYPH_OUT = 374, GLYPH_BOTTOM_RIGHT = 474, GLYPH_EDGE = 292,
};

const FbdEditorKind kKinds[] = {
    {ELEM_PULSE, "P", false, false},   {ELEM_RS, "RS", false, false},
    {ELEM_DIF, "D", false, false},     {ELEM_DDIF, "d", false, false},
    {ELEM_TIMER, "T", true, true},     {ELEM_COUNTER, "C", true, true},
    {ELEM_RTC, "R", true, true},       {ELEM_ANALOG_COMPARE, "G", true, true},
    {ELEM_AND, "AND", false, false},   {ELEM_AND_EDGE, "AND^", false, false},
    {ELEM_NAND, "NAND", false, false}, {ELEM_NAND_EDGE, "NAN^", false, false},
    {ELEM_OR, "OR", false, false},     {ELEM_NOR, "NOR", false, false},
    {ELEM_XOR, "XOR", false, false},   {ELEM_NOT, "NOT", false, false},
    {ELEM_DR, "DR", false, true},      {ELEM_AS, "AS", false, true},
    {ELEM_MD, "MD", false, true},      {ELEM_PID, "PI", false, true},
    {ELEM_MX, "MX", false, true},      {ELEM_AR, "AR", true, true},
    {ELEM_MU, "MU", false, true},      {ELEM_BL, "BL", false, false},
};

} // namespace

// Callers test for null: a kind without a row is still drawn as a block, but without label, mode
// digit or Par row.
const FbdEditorKind* FbdEditorKindOf(int type)
{
    for (const FbdEditorKind& k : kKinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

// Rests on the order of the element enum: whatever is numbered below ELEM_HIGH gets the closed
// box. Hi and Lo themselves do not count as outputs here, so EditorMove has to exclude them by
// type.
bool FbdEditorIsOutput(int type) { return type < ELEM_HIGH || type == ELEM_KOUTPUT; }

// ---- what the page shows ----

std::vector<int> FbdPanelStation::EditorPins() const
{
    // An output that is not in the program yet still offers pin 1, so that it can be given its
    // first source. A block that is missing has no pins.
    if (!m_p.m_ItemList.FindByName(m_p.m_strEditorElement))
        return FbdEditorIsOutput(m_p.m_nEditorElementType) ? std::vector<int>{1} : std::vector<int>();
    return m_p.PanelInputPins(m_p.m_strEditorElement);
}

// The lines of the pin rows: an output's one input on line 2; a block's
// from line 1 (line 0 when it has four, or a value row on line 3).
std::vector<int> FbdPanelStation::EditorRowLines() const
{
    const std::vector<int> pins = EditorPins();
    const int type = m_p.m_nEditorElementType;
    std::vector<int> lines;
    if (FbdEditorIsOutput(type)) {
        const int first = pins.size() == 1 ? 2 : 0;
        // Entry i of the result belongs to entry i of EditorPins. Pins that do not fit get no
        // line, so callers loop over the lines, never over the pins.
        for (size_t i = 0; i < pins.size() && first + int(i) < 4; ++i)
            lines.push_back(first + int(i));
        return lines;
    }
    const FbdEditorKind* kind = FbdEditorKindOf(type);
    const bool par = kind && kind->values;
    const int last = par ? 2 : 3;
    const int first = par || pins.size() >= 4 ? 0 : 1;
    for (size_t i = 0; i < pins.size() && first + int(i) <= last; ++i)
        lines.push_back(first + int(i));
    return lines;
}

int FbdPanelStation::EditorRowOfPin(int pin) const
{
    const std::vector<int> pins = EditorPins(), lines = EditorRowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (pins[i] == pin)
            return LCD_COLUMNS * lines[i];
    return -1;
}

int FbdPanelStation::EditorPinAt(int cell) const
{
    const std::vector<int> pins = EditorPins(), lines = EditorRowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (cell / LCD_COLUMNS == lines[i] && cell % LCD_COLUMNS < 4)
            return pins[i];
    return 0;
}

void FbdPanelStation::DrawOutputBox(LcdWriter& w) const
{
    const int left[4] = {GLYPH_TOP_LEFT, GLYPH_SIDE, GLYPH_PIN, GLYPH_BOTTOM_LEFT};
    const int right[4] = {GLYPH_TOP_RIGHT, GLYPH_SIDE, GLYPH_SIDE, GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < 4; ++line) {
        w.Glyph(line, 4, left[line]);
        w.Glyph(line, 10, right[line]);
    }
    for (int c = 5; c <= 9; ++c) {
        w.Glyph(0, c, GLYPH_EDGE);
        w.Glyph(3, c, GLYPH_EDGE);
    }
    w.Text(2, 6, m_p.m_strEditorElement, 0, 3);
}

// Kind, mode and name come as arguments so that a block not yet in the program can be drawn too.
void FbdPanelStation::DrawBlockBox(LcdWriter& w, int type, int mode, const CString& name) const
{
    const FbdEditorKind* kind = FbdEditorKindOf(type);
    const bool par = kind && kind->values;
    const std::vector<int> lines = EditorRowLines();
    for (int line = 0; line < 4; ++line) {
        const bool row = std::find(lines.begin(), lines.end(), line) != lines.end();
        int glyph = row ? GLYPH_PIN : GLYPH_SIDE;
        // The corners give way to a pin glyph when the first or last line carries a pin row.
        if (line == 0 && !row)
            glyph = GLYPH_TOP_LEFT;
        if (line == 3 && !row)
            glyph = par ? GLYPH_PAR_LEFT : GLYPH_BOTTOM_LEFT;
        w.Glyph(line, 4, glyph);
    }
    const int right[4] = {GLYPH_TOP_RIGHT, GLYPH_SIDE, GLYPH_OUT, GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < 4; ++line)
        w.Glyph(line, 11, right[line]);
    w.Text(0, 12, name, 0, 4);
    // The top of the stack is the element from which this block was entered, and the one ESC
    // returns to.
    if (!m_p.m_EditorStack.empty())
        w.Text(2, 12, m_p.m_EditorStack.back(), 0, 4);
    if (kind) {
        w.Text(1, 6, kind->label, 0, 4);
        // The kind cell holds one character, so only the last digit of the mode is shown.
        if (kind->moded)
            w.Char(0, FBD_EDITOR_KIND_CELL, char('0' + mode % 10));
        if (par)
            w.Text(3, 0, "Par");
    }
}

void FbdPanelStation::DrawSources(LcdWriter& w) const
{
    const std::vector<int> pins = EditorPins(), lines = EditorRowLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const CString source = m_p.PanelPinSource(m_p.m_strEditorElement, pins[i]);
        w.Text(lines[i], 0, source.IsEmpty() ? CString("Nop") : source, 0, 4);
    }
}

// Draws what the program holds. EditorShow lays a choice not yet committed over this page
// afterwards.
void FbdPanelStation::ShowEditorPage(CPanelLcd& lcd) const
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    lcd.m_nLcdTopLine = 0;
    LcdWriter w(lcd, 0);
    const int type = m_p.m_nEditorElementType;
    if (FbdEditorIsOutput(type)) {
        DrawOutputBox(w);
    } else {
        // The element is looked up by name at each drawing, since an edit may have removed it.
        // Mode 0 then stands in.
        const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
        DrawBlockBox(w, type, e ? e->BlockMode() : 0, m_p.m_strEditorElement);
    }
    DrawSources(w);
}

// A new block being chosen: its kind and mode in place of the shown block.
void FbdPanelStation::ShowNewBlockPage(CPanelLcd& lcd) const
{
    const FbdEditorNewBlock& row = FbdEditorNewBlockRow(m_p.m_nEditorNewBlock);
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    LcdWriter w(lcd, 0);
    // The block gets its real name from PanelInsertBlock, once OK is pressed.
    DrawBlockBox(w, row.type, row.mode, "B...");
    // The pin it will feed stands where the block's parent is shown.
    w.Text(2, 12, m_p.m_strEditorElement, 0, 4);
}

void FbdPanelStation::ShowCategory(CPanelLcd& lcd, int row) const
{
    // The order is the one EditorOk acts on: 0 edits the source in place, 1 inserts an AND block
    // at once, 2 opens the table of new blocks.
    static const char* const kCategories[] = {"Co", "Nr", "Fn"};
    LcdWriter w(lcd, row);
    w.Blank(0, 0, 3);
    w.Text(0, 0, kCategories[m_p.m_nEditorCategory % 3]);
}

void FbdPanelStation::ShowSourceField(CPanelLcd& lcd, int row) const
{
    LcdWriter w(lcd, row);
    w.Blank(0, 0, 3);
    w.Text(0, 0, EditorSourceText());
}

// ---- the value page ----

std::vector<FbdEditorField> FbdEditorFieldsOf(int type)
{
    std::vector<FbdEditorField> fields;
    const CKindParams* params = FindKindParams(type);
    if (!params)
        return fields;
    for (int i = 0; i < params->count; ++i) {
        const CParamField& f = params->fields[i];
        // The digit cells can only edit numbers. The mode is left out because it is shown in the
        // kind cell and chosen with the new block.
        if ((f.form != PARAM_INT && f.form != PARAM_REAL) || std::string(f.key) == "mode")
            continue;
        // An array yields one field per element, so a repeat of 3 gives the indexes 0, 1 and 2.
        // m_nEditorValueField counts through this flat list.
        for (int k = 0; k < f.repeat; ++k)
            fields.push_back({f.key, k, f.form == PARAM_REAL, f.low, f.high});
    }
    return fields;
}

// The digit cells of a field: five after the sign, a real's point before
// its last two.
const int* FbdEditorDigitCells(bool real)
{
    // Both tables keep the same digit order as m_PanelDigits, highest first. Cell 36 is missing
    // from the real one because the point stands there.
    static const int kInt[5] = {33, 34, 35, 36, 37};
    static const int kReal[5] = {33, 34, 35, 37, 38};
    return real ? kReal : kInt;
}

void FbdPanelStation::ShowValuePage(CPanelLcd& lcd) const
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    lcd.m_nLcdTopLine = 0;
    LcdWriter w(lcd, 0);
    w.Text(0, 0, m_p.m_strEditorElement, 0, 4);
    const std::vector<FbdEditorField> fields = FbdEditorFieldsOf(m_p.m_nEditorElementType);
    if (fields.empty())
        return;
    const FbdEditorField& f = fields[size_t(m_p.m_nEditorValueField) % fields.size()];
    CString label(f.key);
    // Array elements are labelled from one: index 0 shows the bare key, index 1 the key followed
    // by 2.
    if (f.index > 0)
        label.Format("%s%d", f.key, f.index + 1);
    w.Text(1, 0, label, 0, 16);
    const int* cells = FbdEditorDigitCells(f.real);
    if (f.real)
        w.Glyph(2, 4, LCD_GLYPH_DOT);
    int* digits = m_p.m_PanelDigits;
    // Outside the edit state each drawing reloads the digits from the element, which is how ESC
    // drops an edit. During the edit they hold the user's input and must not be overwritten.
    if (m_p.m_nPanelEditState != FBD_EDITOR_VALUE) {
        const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
        const double v = e ? ParamValue(*e, f.key, f.index) : 0;
        FbdEditorSplitValue(v, f.real, digits);
    }
    if (digits[5])
        lcd.Put(FBD_EDITOR_VALUE_SIGN, LCD_GLYPH_MINUS_SIGN);
    for (int i = 0; i < 5; ++i)
        lcd.Put(cells[i], LCD_GLYPH_DIGIT0 + digits[i]);
}

void FbdEditorSplitValue(double value, bool real, int* digits)
{
    // Rounding rather than truncating keeps hundredths exact: 0.29 times 100 falls just below 29
    // in a double. A real -7.5 becomes 750, so the digits are 0 0 7 5 0 with the sign set.
    long n = std::lround(std::fabs(value) * (real ? 100.0 : 1.0));
    // Five digits are all there is room for, so larger values show as 99999, or 999.99 for a real.
    n = std::min(n, 99999L);
    for (int i = 4; i >= 0; --i, n /= 10)
        digits[i] = int(n % 10);
    digits[5] = value < 0 ? 1 : 0;
}

double FbdEditorJoinValue(const int* digits, bool real)
{
    // The reverse of FbdEditorSplitValue: 0 1 2 5 0 with the sign set is 1250, hence -12.50 as a
    // real and -1250 as an integer.
    long n = 0;
    for (int i = 0; i < 5; ++i)
        n = 10 * n + digits[i];
    const double v = real ? n / 100.0 : double(n);
    return digits[5] ? -v : v;
}

// ---- the cursor by state ----

void FbdPanelStation::EditorShow(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    // The flag is tested before the state, because the value page uses the browse state too while
    // no digits are being edited.
    if (m_p.m_bEditorValuePage) {
        ShowValuePage(lcd);
        const bool editing = m_p.m_nPanelEditState == FBD_EDITOR_VALUE;
        m.PlaceCursor(editing ? m_p.m_nPanelCursor : LCD_COLUMNS);
        return;
    }
    const int state = m_p.m_nPanelEditState;
    if (state == FBD_EDITOR_NEW_BLOCK) {
        ShowNewBlockPage(lcd);
        m.PlaceCursor(FBD_EDITOR_KIND_CELL);
        return;
    }
    // The program's page is drawn first, then the field under choice is written over the pin's own
    // row.
    ShowEditorPage(lcd);
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    if (state == FBD_EDITOR_SELECT && row >= 0) {
        ShowCategory(lcd, row);
        m.PlaceCursor(row);
    } else if (state == FBD_EDITOR_SOURCE && row >= 0) {
        ShowSourceField(lcd, row);
        const int at = m_p.m_nPanelCursor;
        // The cursor may stand on any of the four cells of the source field. A position left over
        // from elsewhere goes to its start.
        m.PlaceCursor(at >= row && at < row + 4 ? at : row);
    } else {
        // Also reached from selecting or source editing when the chosen pin has no row. The state
        // is then reset, and the cursor goes to a cell that is a stop on this page.
        m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
        m.PlaceCursor(EditorStopOrDefault(m_p.m_nPanelCursor));
    }
}
