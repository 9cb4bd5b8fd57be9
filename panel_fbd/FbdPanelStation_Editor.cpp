// The FBD station's block editor: the page of the shown element (a box, its
// inputs' sources on the left at the line starts 0, 16, 32, 48, a block's
// name top right and the element it feeds below, its picture by kind and
// mode from the looks table). The keys are in FbdPanelStation_EditorKeys.cpp.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation_EditorLooks.h"
#include "panel_fbd/FbdPanelStation_Pages.h"
#include "platform/CString.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum : int {
    GLYPH_SIDE = 371,
    GLYPH_TOP_RIGHT = 476, GLYPH_OUT = 374, GLYPH_BOTTOM_RIGHT = 474, GLYPH_EDGE = 292,
};

// Values a look shows in hexadecimal digits: the channel of a MU block and
// the truth table of a BL block.
struct HexShown {
    int type;
    const char* key;
    int line, column, digits;
};
const HexShown kHexShown[] = {{ELEM_MU, "modeWord", 1, 8, 1}, {ELEM_BL, "truthTable", 2, 6, 4}};

} // namespace

bool FbdEditorIsOutput(int type) { return KindHasFlag(type, KIND_PANEL_TERMINAL); }

// ---- what the page shows ----

std::vector<int> FbdPanelStation::EditorPins() const
{
    if (!m_p.m_ItemList.FindByName(m_p.m_strEditorElement))
        return FbdEditorIsOutput(m_p.m_nEditorElementType) ? std::vector<int>{1} : std::vector<int>();
    return m_p.PanelInputPins(m_p.m_strEditorElement);
}

const FbdEditorLook* FbdPanelStation::EditorLook() const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
    return FbdEditorLookOf(m_p.m_nEditorElementType, e ? e->BlockMode() : 0);
}

// The lines of the pin rows, as the element's look places them; a pin the
// element does not have shows no row.
std::vector<int> FbdPanelStation::EditorRowLines() const
{
    std::vector<int> lines;
    const FbdEditorLook* look = EditorLook();
    const std::vector<int> pins = EditorPins();
    for (int line = 0; look && line < 4; ++line)
        if (look->pins[line] && std::find(pins.begin(), pins.end(), look->pins[line]) != pins.end())
            lines.push_back(line);
    return lines;
}

std::vector<int> FbdPanelStation::EditorRowPins() const
{
    std::vector<int> pins;
    const FbdEditorLook* look = EditorLook();
    for (int line : EditorRowLines())
        pins.push_back(look->pins[line]);
    return pins;
}

bool FbdPanelStation::EditorHasPar() const
{
    const FbdEditorLook* look = EditorLook();
    return look && look->par && !FbdEditorIsOutput(m_p.m_nEditorElementType)
           && m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
}

int FbdPanelStation::EditorRowOfPin(int pin) const
{
    const std::vector<int> pins = EditorRowPins(), lines = EditorRowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (pins[i] == pin)
            return LCD_COLUMNS * lines[i];
    return -1;
}

int FbdPanelStation::EditorPinAt(int cell) const
{
    const std::vector<int> pins = EditorRowPins(), lines = EditorRowLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (cell / LCD_COLUMNS == lines[i] && cell % LCD_COLUMNS < 4)
            return pins[i];
    return 0;
}

void FbdPanelStation::DrawOutputBox(LcdWriter& w, const FbdEditorLook& look) const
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
    w.Text(2, 6, m_p.m_strEditorElement, 0, 3);
}

void FbdPanelStation::DrawBlockBox(LcdWriter& w, const FbdEditorLook& look, const CItemBase* e, const CString& name) const
{
    for (int line = 0; line < 4; ++line)
        w.Glyph(line, 4, look.left[line]);
    const int right[4] = {GLYPH_TOP_RIGHT, GLYPH_SIDE, GLYPH_OUT, GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < 4; ++line)
        w.Glyph(line, 11, right[line]);
    w.Text(0, 12, name, 0, 4);
    if (!m_p.m_EditorStack.empty())
        w.Text(2, 12, m_p.m_EditorStack.back(), 0, 4);
    for (const FbdLookPut& put : look.picture)
        w.Glyph(put.cell / LCD_COLUMNS, put.cell % LCD_COLUMNS, put.glyph);
    for (const HexShown& shown : kHexShown) {
        if (!e || shown.type != look.type)
            continue;
        const int value = ParamInt(*e, shown.key);
        for (int i = 0; i < shown.digits; ++i)
            w.Char(shown.line, shown.column + i, HexDigitChar((value >> (4 * (shown.digits - 1 - i))) & 0x0F));
    }
    if (look.par)
        w.Text(3, 1, "Par");
}

// A source name in its row's four cells, placed as the look says.
static void PlaceSource(LcdWriter& w, int line, CString s, FbdSourcePlacement placement)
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

void FbdPanelStation::DrawSources(LcdWriter& w, const FbdEditorLook& look) const
{
    const std::vector<int> pins = EditorRowPins(), lines = EditorRowLines();
    const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
    const bool fast = IsHighSpeedCounter(e);
    for (size_t i = 0; i < lines.size(); ++i) {
        const CString source = m_p.PanelPinSource(m_p.m_strEditorElement, pins[i]);
        if (fast && lines[i] == 0) {
            // A fast counter counts a high-speed input: its last three
            // characters, or the first free one when none is wired.
            const std::vector<CString> free = m_p.PanelHighSpeedChoices(m_p.m_strEditorElement);
            const CString shown = !source.IsEmpty() ? source : free.empty() ? CString("I01") : free.front();
            w.Text(0, 1, shown.Right(3), 0, 3);
            continue;
        }
        PlaceSource(w, lines[i], source, look.placement);
    }
}

// A block the looks table has no row for (an LG output) shows only its name,
// the element it feeds and the box's right side.
static const FbdEditorLook& BareBlockLook()
{
    static const FbdEditorLook bare{-1, -1, {LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK},
                                    {0, 0, 0, 0}, SOURCE_AT_ONE, false, {}};
    return bare;
}

void FbdPanelStation::ShowEditorPage(CPanelLcd& lcd) const
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    lcd.m_nLcdTopLine = 0;
    LcdWriter w(lcd, 0);
    const FbdEditorLook* look = EditorLook();
    if (!look)
        look = &BareBlockLook();
    if (FbdEditorIsOutput(m_p.m_nEditorElementType)) {
        DrawOutputBox(w, *look);
    } else {
        DrawBlockBox(w, *look, m_p.m_ItemList.FindByName(m_p.m_strEditorElement), m_p.m_strEditorElement);
    }
    DrawSources(w, *look);
}

// A new block being chosen: its kind and mode in place of the shown block.
void FbdPanelStation::ShowNewBlockPage(CPanelLcd& lcd) const
{
    const FbdEditorNewBlock& row = FbdEditorNewBlockRow(m_p.m_nEditorNewBlock);
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    LcdWriter w(lcd, 0);
    const FbdEditorLook* look = FbdEditorLookOf(row.type, row.mode);
    if (look)
        DrawBlockBox(w, *look, nullptr, "B...");
    // The pin it will feed stands where the block's parent is shown.
    w.Text(2, 12, m_p.m_strEditorElement, 0, 4);
}

void FbdPanelStation::ShowCategory(CPanelLcd& lcd, int row) const
{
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

// ---- the cursor by state ----

void FbdPanelStation::EditorShow(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    if (m_p.m_bEditorValuePage) {
        FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(m_p.m_strPanelElement), -1, -1, m_pcClock,
                           m_marks.blockPage);
        m.PlaceCursor(m_p.m_nPanelCursor);
        return;
    }
    const int state = m_p.m_nPanelEditState;
    if (state == FBD_EDITOR_NEW_BLOCK) {
        ShowNewBlockPage(lcd);
        m.PlaceCursor(FBD_EDITOR_KIND_CELL);
        return;
    }
    ShowEditorPage(lcd);
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    if (state == FBD_EDITOR_SELECT && row >= 0) {
        ShowCategory(lcd, row);
        m.PlaceCursor(row);
    } else if (state == FBD_EDITOR_SOURCE && row >= 0) {
        ShowSourceField(lcd, row);
        const int at = m_p.m_nPanelCursor;
        m.PlaceCursor(at >= row && at < row + 4 ? at : row);
    } else {
        m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
        m.PlaceCursor(EditorSettle(m, EditorStopOrDefault(m_p.m_nPanelCursor)));
    }
}
