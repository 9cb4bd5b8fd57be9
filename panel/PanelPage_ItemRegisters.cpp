// The data register item: the list of every register, one a line, with its
// stored value (a signed five-digit constant or a reference); while the
// station runs, the four shown lines carry the live values. SEL edits the
// value of the cursor's line, Up and Down step the sign, a digit or the
// reference's number, OK stores it into the station.
#include "panel/PanelItemPages.h"

#include "link/ParamText.h"
#include "panel/DigitSteppers.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum : int {
    VALUE_COLUMN = 5, // the sign, then five digits in columns 6-10
    NUMBER_COLUMN = 3,
    SOURCE_V = 2,
    SOURCE_A = 3,
};

// The number range of each reference kind (the cell's high nibble 2-13).
int SourceLimit(int source)
{
    static const int kLimits[14] = {0, 0, 8, 8, 0x1F, 0x1F, 4, 4, 0xF0, 0x1F, 0x1F, 0x0F, 0x0F, 0x0F};
    return source >= 0 && source < 14 ? kLimits[source] : 0;
}

// The stored value of a register as the edit holds it.
struct RegisterValue {
    int source = 0; // 0 a constant, else the kind of the reference
    int value = 0;  // the constant, or the reference's number
};

int Bcd(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }
BYTE ToBcd(int v) { return BYTE(v / 10 % 10 * 16 + v % 10); }

// One layout for the panel, the instruction pages and the image: a constant
// is the ten-thousands digit (plus 0x10 when negative) and four BCD digits;
// a reference is the kind in the high nibble and its number (BCD for V and
// A, plain otherwise), then 0.
RegisterValue Decode(const BYTE cell[3])
{
    const int high = cell[0] >> 4;
    if (high <= 1) {
        const int magnitude = (cell[0] & 0x0F) * 10000 + Bcd(cell[1]) * 100 + Bcd(cell[2]);
        return {0, high ? -magnitude : magnitude};
    }
    const bool decimal = high == SOURCE_V || high == SOURCE_A;
    return {high, decimal ? Bcd(cell[1]) : cell[1]};
}

void Encode(const RegisterValue& v, BYTE cell[3])
{
    if (v.source == 0) {
        const int magnitude = std::abs(v.value) % 100000;
        cell[0] = BYTE((v.value < 0 ? 0x10 : 0) + magnitude / 10000);
        cell[1] = ToBcd(magnitude / 100);
        cell[2] = ToBcd(magnitude);
        return;
    }
    const bool decimal = v.source == SOURCE_V || v.source == SOURCE_A;
    cell[0] = BYTE(v.source << 4);
    cell[1] = decimal ? ToBcd(v.value) : BYTE(v.value);
    cell[2] = 0;
}

// The value's text as the list shows it from column 5: a constant as a
// sign or blank and five digits, a reference shifted by one blank.
CString ValueText(const BYTE cell[3])
{
    CString text = FormatParam(cell, 6, 2);
    if (text.IsEmpty())
        return text;
    if (text[0] == '0')
        return " " + text.Mid(1);
    if (text[0] == '-')
        return "-" + text.Mid(2);
    return " " + text;
}

void PutLine(CPanelLcd& lcd, int number, const BYTE cell[3], const CString& source = CString())
{
    LcdWriter w(lcd, LCD_COLUMNS * (number - 1));
    w.Text(0, 0, "DR");
    PutHex2(lcd, w.At(0, 2), number);
    w.Glyph(0, 4, LCD_GLYPH_SEPARATOR);
    w.Blank(0, VALUE_COLUMN, 15);
    if (source.GetLength() == 3 || source.GetLength() == 4)
        w.Text(0, 10 - source.GetLength(), source);
    else
        w.Text(0, VALUE_COLUMN, ValueText(cell));
}

int CursorLine(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS; }
int CursorColumn(const CPanelMachine& m) { return m.State().m_nPanelCursor % LCD_COLUMNS; }

// The edited value lives in the panel's digit cells while SEL's edit lasts.
RegisterValue EditedValue(const CPanelState& s) { return {s.m_PanelDigits[0], s.m_PanelDigits[1]}; }
void KeepEdited(CPanelState& s, const RegisterValue& v)
{
    s.m_PanelDigits[0] = v.source;
    s.m_PanelDigits[1] = v.value;
}

void DrawEditedLine(CPanelMachine& m)
{
    BYTE cell[3];
    Encode(EditedValue(m.State()), cell);
    PutLine(m.Lcd(), CursorLine(m) + 1, cell);
}

void DrawRegisters(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.Clear();
    const IPanelItems& items = ItemsOf(m);
    for (int n = 1; n <= items.RegisterCount(); ++n) {
        BYTE cell[3] = {};
        items.RegisterCell(n, cell);
        PutLine(lcd, n, cell, items.RegisterSourceText(n));
    }
    if (Editing(m))
        DrawEditedLine(m);
}

// The live values over the shown lines (the line under edit keeps its edit).
void DrawLiveValues(CPanelMachine& m)
{
    if (!m.Station().IsLive())
        return;
    const int top = m.Lcd().m_nRegisterTopLine;
    for (int line = top; line < top + LCD_LINES && line < ItemsOf(m).RegisterCount(); ++line) {
        if (Editing(m) && line == CursorLine(m))
            continue;
        CString text = PadNumber(ItemsOf(m).RegisterValue(line + 1), 5);
        if (text.GetLength() < 6)
            text = " " + text;
        LcdWriter(m.Lcd(), LCD_COLUMNS * line).Text(0, VALUE_COLUMN, text, 0, 6);
    }
}

// ---- browsing ----

void MoveToLine(CPanelMachine& m, int line)
{
    const int last = ItemsOf(m).RegisterCount() - 1;
    int column = CursorColumn(m);
    if (line < 0) {
        line = 0;
        column = NUMBER_COLUMN;
    }
    if (line > last)
        line = last;
    int& top = m.Lcd().m_nRegisterTopLine;
    if (line < top)
        top = line;
    else if (line > top + LCD_LINES - 1)
        top = line - (LCD_LINES - 1);
    const int cell = LCD_COLUMNS * line + column;
    if (column >= VALUE_COLUMN && !IsDigitGlyph(m.Lcd().Cell(cell)))
        column = 9;
    PutCursor(m, LCD_COLUMNS * line + column);
}

// SEL held: the list pages by four lines, the shown lines with the cursor;
// past either end the cursor goes to the end line's number.
void PageBy(CPanelMachine& m, int step)
{
    const int last = ItemsOf(m).RegisterCount() - 1;
    int& top = m.Lcd().m_nRegisterTopLine;
    top = std::clamp(top + step, 0, std::max(0, last - (LCD_LINES - 1)));
    const int line = CursorLine(m) + step;
    if (line < 0 || line > last)
        m.State().m_nPanelCursor = LCD_COLUMNS * std::clamp(line, 0, last) + NUMBER_COLUMN;
    MoveToLine(m, std::clamp(line, 0, last));
}

bool PagesHeld(const CPanelMachine& m) { return !Editing(m) && m.State().m_bSelHeld; }

// ---- editing ----

// The ladder list's keys: Left and Right browse, SEL starts on a value cell
// and steps the source, no block cursor while live. An FBD station's list
// edits its constants from the units digit.
bool LadderList(const CPanelMachine& m) { return m.Station().LadderProgram() != nullptr; }

bool SignedList(const CPanelMachine& m) { return BaseOf(const_cast<CPanelMachine&>(m)).m_nRegisterType != 0; }

// The cells of a value on the cursor's line: the sign (signed registers)
// and the digits of a constant, the two digits of a reference's number.
std::vector<int> ValueCells(const CPanelMachine& m, const RegisterValue& v)
{
    const int base = LCD_COLUMNS * CursorLine(m);
    std::vector<int> cells;
    if (v.source != 0)
        return {base + 8, base + 9}; // the number of "DRnn" drawn from column 6
    if (SignedList(m))
        cells.push_back(base + VALUE_COLUMN);
    for (int c = 6; c <= 10; ++c)
        cells.push_back(base + c);
    return cells;
}

std::vector<int> EditCells(const CPanelMachine& m) { return ValueCells(m, EditedValue(m.State())); }

// The stored value of the cursor's line; FALSE for a register the station
// does not hold (an FBD line without its DR block).
bool StoredValue(const CPanelMachine& m, RegisterValue& v)
{
    BYTE cell[3] = {};
    if (!ItemsOf(m).RegisterCell(CursorLine(m) + 1, cell))
        return false;
    v = Decode(cell);
    return true;
}

// Browsing, Left and Right walk the register's number and its value's cells.
void WalkLine(CPanelMachine& m, int direction)
{
    RegisterValue v;
    std::vector<int> cells = {LCD_COLUMNS * CursorLine(m) + NUMBER_COLUMN};
    if (StoredValue(m, v))
        for (int cell : ValueCells(m, v))
            cells.push_back(cell);
    PutCursor(m, WalkCells(cells, m.State().m_nPanelCursor, direction));
}

// SEL starts the edit on a value cell, the cursor staying where it is.
void EditRegister(CPanelMachine& m)
{
    RegisterValue v;
    const bool onValue = CursorColumn(m) > (SignedList(m) ? VALUE_COLUMN - 1 : VALUE_COLUMN);
    if ((LadderList(m) && !onValue) || !StoredValue(m, v))
        return;
    KeepEdited(m.State(), v);
    m.State().m_nPanelEditState = ITEM_EDITING;
    DrawEditedLine(m);
    const std::vector<int> cells = EditCells(m);
    const int cursor = m.State().m_nPanelCursor;
    const bool kept = LadderList(m) && std::find(cells.begin(), cells.end(), cursor) != cells.end();
    PutCursor(m, kept ? cursor : cells.back());
}

// SEL while editing: the value's source stepped, a constant, then each
// reference kind from V to AR with its number 01, then a constant again.
void StepSource(CPanelMachine& m)
{
    RegisterValue v = EditedValue(m.State());
    v.source = v.source == 0 ? SOURCE_V : v.source < 13 ? v.source + 1 : 0;
    v.value = v.source == 0 ? 0 : 1;
    KeepEdited(m.State(), v);
    DrawEditedLine(m);
    PutCursor(m, v.source == 0 ? EditCells(m).front() : EditCells(m).back());
}

void StepRegister(CPanelMachine& m, bool up)
{
    RegisterValue v = EditedValue(m.State());
    const int column = CursorColumn(m);
    if (v.source == 0 && column >= VALUE_COLUMN && column <= 10) {
        v.value = StepSignedDigit(v.value, column - VALUE_COLUMN, RegisterRange(BaseOf(m).m_nRegisterType != 0), up);
    } else if (v.source != 0 && (column == 8 || column == 9)) {
        const int limit = SourceLimit(v.source);
        const bool decimal = v.source == SOURCE_V || v.source == SOURCE_A;
        const int step = column == 8 ? (decimal ? 10 : 16) : 1;
        int n = v.value + (up ? step : -step);
        v.value = n < 1 ? limit : n > limit ? 1 : n;
    }
    KeepEdited(m.State(), v);
    DrawEditedLine(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

void CommitRegister(CPanelMachine& m)
{
    BYTE cell[3];
    Encode(EditedValue(m.State()), cell);
    ItemsOf(m).StoreRegisterCell(CursorLine(m) + 1, cell);
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawRegisters(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

void Escape(CPanelMachine& m)
{
    if (!Editing(m)) {
        BackToMenuList(m);
        return;
    }
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawRegisters(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

bool Browsing(const CPanelMachine& m) { return !Editing(m); }
bool LadderBrowsing(const CPanelMachine& m) { return Browsing(m) && LadderList(m); }
bool LadderEditing(const CPanelMachine& m) { return Editing(m) && LadderList(m); }

class RegistersPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = PANEL_EDIT_NONE;
        DrawRegisters(m);
        DrawLiveValues(m);
        PutCursor(m, LCD_COLUMNS * m.Lcd().m_nRegisterTopLine + NUMBER_COLUMN);
    }
    void Draw(CPanelMachine& m) const override
    {
        DrawRegisters(m);
        DrawLiveValues(m);
    }
    // The shown lines hold the cursor's again.
    void RedrawFromProgram(CPanelMachine& m) const override
    {
        Draw(m);
        MoveToLine(m, CursorLine(m));
    }
    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nRegisterTopLine; }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_SEL, Browsing, EditRegister, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, LadderEditing, StepSource, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Editing, CommitRegister, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { StepRegister(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { StepRegister(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, PagesHeld, [](CPanelMachine& m) { PageBy(m, -LCD_LINES); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, PagesHeld, [](CPanelMachine& m) { PageBy(m, LCD_LINES); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { MoveToLine(m, CursorLine(m) - 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { MoveToLine(m, CursorLine(m) + 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(EditCells(m), m.State().m_nPanelCursor, -1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(EditCells(m), m.State().m_nPanelCursor, 1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, LadderBrowsing, [](CPanelMachine& m) { WalkLine(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, LadderBrowsing, [](CPanelMachine& m) { WalkLine(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, Escape, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // Live, the list is browsed without the block cursor.
    int CursorStyle(const CPanelMachine& m) const override
    {
        if (Editing(m))
            return PANEL_CURSOR_UNDERLINE;
        return LadderList(m) && m.Station().IsLive() ? PANEL_CURSOR_NONE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

const CPanelPage& RegistersItemPage()
{
    static const RegistersPage page;
    return page;
}
