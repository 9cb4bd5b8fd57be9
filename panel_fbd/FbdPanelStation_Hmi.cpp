// The HMI screens of an FBD station on the panel's status screen: browsing
// starts with SEL held, the screen is drawn by the one HMI renderer with the
// FBD description, and each further SEL press steps a field's edit: select
// the first editable field, begin its edit (a marker's state read, a wired
// setting's source shown), step the source.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "panel/PanelWeekdays.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

enum : int { HMI_SCREENS = 31, SYSTEM_REGISTERS = 40, FIRST_AQ_MODE_REGISTER = 208 };

CString ScreenName(int screen)
{
    CString name;
    name.Format("H%.2X", unsigned(screen));
    return name;
}

} // namespace

namespace {

const CItemBase* ScreenElement(const CFBDProgram& p, int screen)
{
    const CItemBase* e = p.m_ItemList.FindByName(ScreenName(screen));
    return e && e->ScreenCodes() ? e : nullptr;
}

} // namespace

const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e ? e->ScreenCodes() : nullptr;
}

bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e && ParamInt(*e, "mode") == HMI_MODE_SHOWN;
}

namespace {

// The shown screen through the one renderer: each AQ channel's output mode
// (1 and 3: current) where the run keeps it, DR208-DR211; the weekdays in
// the menu's language.
void RenderShown(const CFBDProgram& p, int language, CFBDHmiRender& out)
{
    int registers[SYSTEM_REGISTERS] = {};
    for (int ch = 0; ch < CFBDProgram::AQ_CHANNELS; ++ch)
        registers[FIRST_AQ_MODE_REGISTER - 201 + ch] = p.m_nAqMode[ch];
    out.systemRegisters = registers;
    out.weekdayGlyphs = [language](int weekday, int glyphs[2]) {
        CPanelLcd cells;
        LcdPutWeekdayAbbrev(cells, language, weekday, 0, 1);
        glyphs[0] = cells.Cell(0), glyphs[1] = cells.Cell(1);
    };
    RenderHMIScreen(p, p.m_nPanelHmiScreen, out);
    out.systemRegisters = nullptr;
}

} // namespace

void FbdPanelStation::LcdShowHmiScreen(CPanelLcd& lcd)
{
    const bool editing = m_p.m_bPanelHmiFieldEditing != 0;
    if (!editing) {
        m_nHmiMarkCell = -1; // the line is drawn again from the program
        m_hmiEdit = FbdHmiFieldEdit{};
    }
    CFBDHmiRender out;
    out.active = IsLive();
    RenderShown(m_p, MenuLanguage(), out);
    for (int c = 0; c < HMI_SCREEN_CELLS; ++c) {
        lcd.Put(c, out.lcd[c]);
        m_p.m_HmiEditCells[c] = out.editCells[c];
        // A date's years edited are held in the digits until OK.
        if (!editing)
            m_p.m_PanelDigits[c] = out.editDigits[c];
    }
    if (editing)
        ShowHmiEdit(lcd);
}

void FbdPanelStation::DrawHmiScreen(int* cells, bool live, bool constants) const
{
    CFBDHmiRender out;
    out.active = live;
    if (constants)
        out.operandCode = [](const CItemBase&, int) { return CString(" "); };
    RenderShown(m_p, MenuLanguage(), out);
    std::copy(std::begin(out.lcd), std::end(out.lcd), cells);
}

FbdPanelStation::EditedFieldKind FbdPanelStation::EditedField(const BYTE*& text) const
{
    const BYTE* screen = FbdHmiScreenCodes(m_p, m_p.m_nPanelHmiScreen);
    const int cursor = m_p.m_nPanelCursor;
    text = nullptr;
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return HMI_EDITED_NONE;
    const int line = cursor - cursor % LCD_COLUMNS;
    text = screen + line;
    if (m_hmiEdit.line == line)
        return HMI_EDITED_HELD;
    if (text[0] == HMI_CODE_PRESET_ROW && text[1] == 'R')
        return HMI_EDITED_CLOCK;
    return HmiBitOperand(screen, cursor) ? HMI_EDITED_BIT : HMI_EDITED_NONE;
}

void FbdPanelStation::ShowHmiEdit(CPanelLcd& lcd)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    if (!text)
        return;
    const int cursor = m_p.m_nPanelCursor;
    const int line = cursor - cursor % LCD_COLUMNS;
    int drawn[HMI_SCREEN_CELLS] = {};
    DrawHmiScreen(drawn, IsLive(), false);
    for (int c = line; c < line + LCD_COLUMNS; ++c)
        lcd.Put(c, drawn[c]);
    if (kind == HMI_EDITED_HELD) {
        HmiRenderFieldEdit(m_hmiEdit, lcd);
    } else if (kind == HMI_EDITED_CLOCK) {
        PutHmiClockValues(lcd, text, line);
    } else if (kind == HMI_EDITED_BIT) {
        const char* word = m_p.m_nPanelHmiBitValue ? "ON " : "OFF";
        for (int k = 0; k < 3 && cursor % LCD_COLUMNS + k < LCD_COLUMNS; ++k)
            lcd.Put(cursor + k, CharToLcdGlyph(word[k]));
    }
    if (m_nHmiMarkCell >= 0)
        lcd.Put(m_nHmiMarkCell, CharToLcdGlyph('x'));
    lcd.m_nCursorGlyph = lcd.Cell(cursor);
}

// The edited field's value held from the program: a marker's state, a
// clock line's values, a preset line's source (the cursor goes onto its
// number) or constant.
void FbdPanelStation::BeginHmiFieldEdit(CPanelLcd& lcd, const BYTE* screen)
{
    int& cursor = m_p.m_nPanelCursor;
    const BYTE* text = screen + LCD_COLUMNS * (cursor / LCD_COLUMNS);
    m_p.m_nPanelHmiBitValue = HmiReadFieldValue(m_p, screen, cursor);
    if (text[0] == HMI_CODE_PRESET_ROW && text[1] == 'R')
        LoadClockField(text);
    int drawn[HMI_SCREEN_CELLS] = {};
    DrawHmiScreen(drawn, false, true);
    if (HmiLoadFieldEdit(m_p, screen, cursor, drawn, m_hmiEdit) && m_hmiEdit.source >= 0)
        cursor = m_hmiEdit.first + 3;
    ShowHmiEdit(lcd);
}

// The first screen from 1 that an HMI element of the first mode holds.
bool FbdPanelStation::BeginHmiBrowsing()
{
    for (int screen = 1; screen <= HMI_SCREENS; ++screen) {
        if (!FbdHmiScreenBrowsed(m_p, screen))
            continue;
        m_p.m_bPanelHmiBrowse = 1;
        m_p.m_bPanelHmiFieldSelected = 0;
        m_p.m_bPanelHmiFieldEditing = 0;
        m_p.m_nPanelHmiScreen = screen;
        m_p.m_nPanelEditState = PANEL_EDIT_NONE;
        return true;
    }
    return false;
}

namespace {

// The block a field line names: the kind by its letter, matched by number
// (AQ outputs by the decimal number their name ends in).
struct FieldKind {
    char letter;
    int type;
    bool byName;
};
const FieldKind kFieldKinds[] = {
    {'T', ELEM_TIMER, false}, {'C', ELEM_COUNTER, false}, {'G', ELEM_ANALOG_COMPARE, false},
    {'D', ELEM_DR, false},    {'O', ELEM_AQ, true},         {'R', ELEM_RTC, false},
    {'W', ELEM_AT, true},
};

bool MatchesNumber(const CItemBase& e, const FieldKind& kind, int number)
{
    if (kind.byName)
        return std::atoi(e.m_strName.Right(2)) == number;
    return ParamInt(e, "number") == number
           || (FindParamField(e.m_nType, "number2") && ParamInt(e, "number2") == number);
}

} // namespace

const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const FieldKind* kind = nullptr;
    for (const FieldKind& k : kFieldKinds)
        if (k.letter == char(line[1]))
            kind = &k;
    if (!kind)
        return nullptr;
    const CItemBase* found = nullptr;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        const int type = e->m_nType;
        if (type == kind->type && MatchesNumber(*e, *kind, number))
            found = e; // the last one wins
    }
    return found;
}

void FbdPanelStation::HmiFieldPress(CPanelLcd& lcd)
{
    CPanelState& s = m_p;
    if (!s.m_bPanelHmiFieldSelected) {
        // The first editable field; none: nothing changes.
        const int* first = std::find(std::begin(s.m_HmiEditCells), std::end(s.m_HmiEditCells), 1);
        if (first == std::end(s.m_HmiEditCells))
            return;
        s.m_nPanelCursor = int(first - std::begin(s.m_HmiEditCells));
        lcd.m_nCursorGlyph = lcd.Cell(s.m_nPanelCursor);
        s.m_bPanelHmiFieldSelected = 1;
        return;
    }
    const BYTE* screen = FbdHmiScreenCodes(m_p, s.m_nPanelHmiScreen);
    if (!screen)
        return;
    if (s.m_bPanelHmiFieldEditing) {
        ClearRefusalMark(lcd);
        const CItemBase* block = m_p.m_ItemList.FindByName(s.m_strPanelElement);
        const int line = LCD_COLUMNS * (s.m_nPanelCursor / LCD_COLUMNS);
        if (!block || m_hmiEdit.line != line)
            return;
        s.m_nPanelCursor = HmiCycleFieldSource(m_p, *block, m_hmiEdit, s.m_nPanelCursor);
        ShowHmiEdit(lcd);
        return;
    }
    s.m_bPanelHmiFieldEditing = 1;
    BeginHmiFieldEdit(lcd, screen);
    const BYTE* text = screen + LCD_COLUMNS * (s.m_nPanelCursor / LCD_COLUMNS);
    const CItemBase* block = FbdHmiFieldBlock(m_p, text);
    s.m_strPanelElement = block ? block->m_strName : CString();
}
