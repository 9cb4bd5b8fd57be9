// The FBD block editor's page: the shown element as a box, its inputs'
// sources on the left at the line starts 0, 16, 32, 48, a block's name top
// right and the element it feeds below, its picture from the kind's look.
// The keys are in FbdBlockEditorKeys.cpp, OK and ESC in FbdBlockEditorCommit.cpp.
#include "panel_fbd/FbdBlockEditor.h"

#include "panel/CPanelMachine.h"

#include <algorithm>

namespace {

enum : int {
    GLYPH_SIDE = 371,
    GLYPH_TOP_RIGHT = 476, GLYPH_OUT = 374, GLYPH_BOTTOM_RIGHT = 474, GLYPH_EDGE = 292,
};

// A source name in its row's four cells, placed as the look says.
void PlaceSource(LcdWriter& w, int line, CString s, FbdSourcePlacement placement)
{
    const int n = s.GetLength();
    int at = 0, count = 4;
    switch (placement) {
    case SOURCE_AT_ONE:
        if (n == 0)
            s = "Nop";
        if (n == 0 || n == 3 || n > 4)
            at = 1, count = 3;
        break;
    case SOURCE_TWO:
        if (n == 0)
            s = "Nop";
        if (n > 4)
            count = 2;
        break;
    case SOURCE_RIGHT:
        if (n == 0)
            s = "Nop";
        at = std::min(s.GetLength(), 4) == 4 ? 0 : 1;
        break;
    }
    w.Text(line, at, s, 0, count);
}

// A block the kind has no look for (an LG output) shows only its name, the
// element it feeds and the box's right side.
const FbdEditorLook& BareBlockLook()
{
    static const FbdEditorLook bare{-1, -1, {LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK},
                                    {0, 0, 0, 0}, SOURCE_AT_ONE, false, {}};
    return bare;
}

} // namespace

CFbdBlockEditor::CFbdBlockEditor(CPanelMachine& m, IFbdEditorDiagram& diagram)
    : m_m(m), m_s(m.State()), m_d(diagram), m_k(diagram.Kinds())
{
}

// ---- what the page shows ----

bool CFbdBlockEditor::IsOutput(int kind) const { return m_k.IsTerminal(kind); }
bool CFbdBlockEditor::ShownIsOutput() const { return !Holding() && IsOutput(m_s.m_nEditorElementType); }
bool CFbdBlockEditor::Exists(const CString& name) const { return m_d.ElementKind(name) != 0; }

// A block held on the kind cell: a new one in front of the shown element's
// pin, or the shown block as another kind or mode.
bool CFbdBlockEditor::Holding() const { return m_s.m_nEditorHeldKind != 0; }

FbdKindMode CFbdBlockEditor::ShownKind() const
{
    if (Holding())
        return {m_s.m_nEditorHeldKind, m_s.m_nEditorHeldMode};
    return {m_s.m_nEditorElementType, m_d.ElementMode(m_s.m_strEditorElement)};
}

// A block of the diagram whose gate kind or mode the kind cell steps.
bool CFbdBlockEditor::HasKindCell() const
{
    FbdKindMode next{};
    return !ShownIsOutput() && Exists(m_s.m_strEditorElement) && m_d.NextOnKindCell(ShownKind(), 1, next);
}

std::vector<int> CFbdBlockEditor::Pins() const
{
    if (Holding()) {
        // The held kind's inputs, as its look shows them.
        std::vector<int> pins;
        const FbdEditorLook* look = Look();
        for (int line = 0; look && line < 4; ++line)
            if (look->pins[line])
                pins.push_back(look->pins[line]);
        return pins;
    }
    if (!Exists(m_s.m_strEditorElement))
        return ShownIsOutput() ? std::vector<int>{1} : std::vector<int>();
    return m_d.InputPins(m_s.m_strEditorElement);
}

const FbdEditorLook* CFbdBlockEditor::Look() const
{
    const FbdKindMode shown = ShownKind();
    return m_k.LookOf(shown.kind, shown.mode);
}

// The lines of the pin rows, as the element's look places them; a pin the
// element does not have shows no row.
std::vector<int> CFbdBlockEditor::RowLines() const
{
    std::vector<int> lines;
    const FbdEditorLook* look = Look();
    const std::vector<int> pins = Pins();
    for (int line = 0; look && line < 4; ++line)
        if (look->pins[line] && std::find(pins.begin(), pins.end(), look->pins[line]) != pins.end())
            lines.push_back(line);
    return lines;
}

std::vector<int> CFbdBlockEditor::RowPins() const
{
    std::vector<int> pins;
    const FbdEditorLook* look = Look();
    for (int line : RowLines())
        pins.push_back(look->pins[line]);
    return pins;
}

bool CFbdBlockEditor::HasPar() const
{
    const FbdEditorLook* look = Look();
    return look && look->par && !ShownIsOutput() && Exists(m_s.m_strEditorElement);
}

int CFbdBlockEditor::RowOfPin(int pin) const
{
    const std::vector<int> pins = RowPins(), lines = RowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (pins[i] == pin)
            return LCD_COLUMNS * lines[i];
    return -1;
}

int CFbdBlockEditor::PinAt(int cell) const
{
    const std::vector<int> pins = RowPins(), lines = RowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (cell / LCD_COLUMNS == lines[i] && cell % LCD_COLUMNS < 4)
            return pins[i];
    return 0;
}

void CFbdBlockEditor::DrawOutputBox(LcdWriter& w, const FbdEditorLook& look) const
{
    const int right[4] = {GLYPH_TOP_RIGHT, GLYPH_SIDE, GLYPH_SIDE, GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < 4; ++line) {
        w.Glyph(line, 4, look.left[line]);
        w.Glyph(line, 10, right[line]);
    }
    for (int c = 5; c <= 9; ++c) {
        w.Glyph(0, c, GLYPH_EDGE);
        w.Glyph(3, c, GLYPH_EDGE);
    }
    w.Text(2, 6, m_s.m_strEditorElement, 0, 3);
}

// `element` the block whose settings the picture shows (empty: a new one),
// `name` the name drawn top right, `feeds` the element it feeds.
void CFbdBlockEditor::DrawBlockBox(LcdWriter& w, const FbdEditorLook& look, const CString& element,
                                   const CString& name, const CString& feeds) const
{
    for (int line = 0; line < 4; ++line)
        w.Glyph(line, 4, look.left[line]);
    const int right[4] = {GLYPH_TOP_RIGHT, GLYPH_SIDE, GLYPH_OUT, GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < 4; ++line)
        w.Glyph(line, 11, right[line]);
    w.Text(0, 12, name, 0, 4);
    w.Text(2, 12, feeds, 0, 4);
    for (const FbdLookPut& put : look.picture)
        w.Glyph(put.cell / LCD_COLUMNS, put.cell % LCD_COLUMNS, put.glyph);
    if (!element.IsEmpty() && m_d.ElementKind(element) == look.type)
        for (const FbdHexShown& shown : m_d.HexShown(element))
            for (int i = 0; i < shown.digits; ++i)
                w.Char(shown.line, shown.column + i,
                       HexDigitChar((shown.value >> (4 * (shown.digits - 1 - i))) & 0x0F));
    if (look.par)
        w.Text(3, 1, "Par");
}

// A new block held takes the pin's old source on its first input; the shown
// block held as another kind keeps the sources of the rows it shows now,
// as OK rewires them (a setting's source never lands on an input row).
CString CFbdBlockEditor::SourceOnRow(int pin) const
{
    const CString& name = m_s.m_strEditorElement;
    if (!Holding())
        return m_d.PinSource(name, pin);
    if (m_s.m_bEditorHeldNew) {
        const std::vector<int> pins = RowPins();
        return !pins.empty() && pin == pins.front() ? m_d.PinSource(name, m_s.m_nEditorPin) : CString();
    }
    const FbdEditorLook* own = m_k.LookOf(m_s.m_nEditorElementType, m_d.ElementMode(name));
    const bool shown = own && std::find(own->pins, own->pins + 4, pin) != own->pins + 4;
    return shown ? m_d.PinSource(name, pin) : CString();
}

void CFbdBlockEditor::DrawSources(LcdWriter& w, const FbdEditorLook& look) const
{
    const std::vector<int> pins = RowPins(), lines = RowLines();
    const CString& name = m_s.m_strEditorElement;
    const bool fast = !m_s.m_bEditorHeldNew && m_d.IsHighSpeedCounter(name);
    for (size_t i = 0; i < lines.size(); ++i) {
        const CString source = SourceOnRow(pins[i]);
        if (fast && lines[i] == 0) {
            // A fast counter counts a high-speed input: its last three
            // characters, or the first free one when none is wired.
            const std::vector<CString> free = m_d.HighSpeedChoices(name);
            const CString shown = !source.IsEmpty() ? source : free.empty() ? CString("I01") : free.front();
            w.Text(0, 1, shown.Right(3), 0, 3);
            continue;
        }
        PlaceSource(w, lines[i], source, look.placement);
    }
}

void CFbdBlockEditor::ShowEditorPage(CPanelLcd& lcd) const
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    lcd.m_nLcdTopLine = 0;
    LcdWriter w(lcd, 0);
    const FbdEditorLook* look = Look();
    if (!look)
        look = &BareBlockLook();
    const CString& name = m_s.m_strEditorElement;
    const CString feeds = m_s.m_EditorStack.empty() ? CString() : m_s.m_EditorStack.back();
    if (ShownIsOutput())
        DrawOutputBox(w, *look);
    else if (Holding() && m_s.m_bEditorHeldNew)
        // A new block: the name it will be placed under, feeding the shown element.
        DrawBlockBox(w, *look, CString(), m_d.NewBlockName(m_s.m_nEditorHeldKind), name);
    else
        DrawBlockBox(w, *look, name, name, feeds);
    DrawSources(w, *look);
}

void CFbdBlockEditor::ShowCategory(CPanelLcd& lcd, int row) const
{
    static const char* const kCategories[] = {"Co", "Nr", "Fn"};
    LcdWriter w(lcd, row);
    w.Blank(0, 0, 3);
    w.Text(0, 0, kCategories[m_s.m_nEditorCategory % 3]);
}

void CFbdBlockEditor::ShowSourceField(CPanelLcd& lcd, int row) const
{
    LcdWriter w(lcd, row);
    w.Blank(0, 0, 3);
    w.Text(0, 0, SourceText());
}

// ---- the cursor by state ----

void CFbdBlockEditor::Show()
{
    CPanelLcd& lcd = m_m.Lcd();
    if (m_s.m_bEditorValuePage) {
        m_d.DrawValuePage(lcd, m_s.m_strPanelElement);
        m_m.PlaceCursor(m_s.m_nPanelCursor);
        return;
    }
    const int state = m_s.m_nPanelEditState;
    ShowEditorPage(lcd);
    if (Holding()) {
        m_m.PlaceCursor(FBD_EDITOR_KIND_CELL);
        return;
    }
    const int row = RowOfPin(m_s.m_nEditorPin);
    if (state == FBD_EDITOR_SELECT && row >= 0) {
        ShowCategory(lcd, row);
        m_m.PlaceCursor(row);
    } else if (state == FBD_EDITOR_SOURCE && row >= 0) {
        ShowSourceField(lcd, row);
        const int at = m_s.m_nPanelCursor;
        m_m.PlaceCursor(at >= row && at < row + 4 ? at : row);
    } else {
        m_s.m_nPanelEditState = FBD_EDITOR_BROWSE;
        m_m.PlaceCursor(Settle(StopOrDefault(m_s.m_nPanelCursor)));
    }
}
