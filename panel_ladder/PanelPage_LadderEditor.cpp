// The LCD ladder display and editor page (the LADDER item): entering it,
// its key table, and the keys that only move between its states (SEL, ESC).
#include "panel_ladder/LadderEditor.h"

#include "panel/PanelPage.h"

#include <algorithm>

LadderEditor::LadderEditor(CPanelMachine& machine)
    : m(machine), s(machine.State()), lcd(machine.Lcd()), p(machine.Station().LadderProgram())
{
}

PanelField* LadderEditor::Held(int cell) const
{
    PanelField* f = s.m_nPanelEditState == PANEL_EDIT_LADDER_CELL ? m.Fields().FieldAt(cell) : nullptr;
    return f && f->kind == PANEL_FIELD_GLYPH ? f : nullptr;
}

int LadderEditor::Glyph(int cell) const
{
    const PanelField* f = Held(cell);
    return f ? int(f->value) : lcd.Cell(cell);
}

void LadderEditor::Put(int cell, int glyph)
{
    if (PanelField* f = Held(cell))
        f->value = glyph;
    lcd.Put(cell, glyph);
}

void LadderEditor::HoldLine()
{
    CPanelLcd drawn(lcd);
    LcdShowLadderProgram(*p, drawn);
    m.Fields() = PanelFieldEditor(PanelGlyphFields(drawn, LCD_COLUMNS * Line(), LCD_COLUMNS));
}

int LadderEditor::Lines() const
{
    return p ? std::max(1, LadderDisplayLines(*p, lcd)) : 1;
}

void LadderEditor::Place(int cell)
{
    m.MoveCursor(std::max(0, std::min(cell, LastCell())));
}

void LadderEditor::FollowCursorDown()
{
    if (Line() >= LCD_LINES && Line() > lcd.m_nLcdTopLine + LCD_LINES - 1)
        lcd.m_nLcdTopLine = Line() - (LCD_LINES - 1);
}

void LadderEditor::FollowCursorUp()
{
    lcd.m_nLcdTopLine = std::min(lcd.m_nLcdTopLine, Line());
}

void PanelEnterLadderDisplay(CPanelMachine& m, int mode)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    e.s.m_nPanelScreenMode = PANEL_MODE_MENU;
    e.s.m_nPanelMenuItem = PANEL_ITEM_LADDER;
    e.lcd.m_bBlockPageAtTop = 0;
    if (e.p->FiveContact()) {
        LcdShowFiveContactNotice(e.lcd);
    } else {
        e.Redraw();
        if (mode == 2)
            return;
        if (mode == 0) {
            e.lcd.m_nLcdTopLine = 0;
            e.s.m_nLadderHeaderLine = 0;
            e.lcd.SaveScreen();
            m.Arm(PANEL_TIMER_RESTORE_SCREEN, PANEL_MESSAGE_MS);
            LcdShowLadderHeader(e.lcd, m.Station().IsRunning(), 0);
        }
    }
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    e.s.m_bLinkEdited = 0;
    e.Place(0);
}

// ---- SEL: start an element edit and cycle what the cell holds ----

namespace {

bool IsLetterGlyph(int g)
{
    const char c = LcdGlyphToChar(g);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsUpperGlyph(int g)
{
    const char c = LcdGlyphToChar(g);
    return c >= 'A' && c <= 'Z';
}

void PutOperand(LadderEditor& e, int first, int g0, char c1, char c2)
{
    e.Put(first, g0);
    e.Put(first + 1, CharToLcdGlyph(c1));
    e.Put(first + 2, CharToLcdGlyph(c2));
}

// The coil letters whose mark cell the cursor may edit.
bool MarkEditable(int letterGlyph)
{
    switch (LcdGlyphToChar(letterGlyph)) {
    case 'Q': case 'T': case 'Z': case 'M': return true;
    default: return false;
    }
}

void SelBrowsing(LadderEditor& e)
{
    e.Redraw();
    e.HoldLine();
    const int c = e.Cursor();
    const int col = e.Column();
    const int line = LCD_COLUMNS * e.Line();
    if (col < 12 && c % 4 != 3) {
        const int b = c - c % 4;
        e.s.m_nPanelEditState = PANEL_EDIT_LADDER_CELL;
        if (!IsLetterGlyph(e.Glyph(b)))
            PutOperand(e, b, CharToLcdGlyph('I'), '0', '1');
    } else if (col < 12) {
        if (e.Line() > 0) {
            e.s.m_nPanelEditState = PANEL_EDIT_LADDER_CELL;
            PanelCycleLinkGlyph(e, c);
            e.s.m_bLinkEdited = 1;
        }
    } else if (e.Blank(line + 12)) {
        e.s.m_nPanelEditState = PANEL_EDIT_LADDER_CELL;
        e.Put(line + 12, LCD_GLYPH_COIL);
        PutOperand(e, line + 13, CharToLcdGlyph('Q'), '0', '1');
    } else if (col > 12 || MarkEditable(e.Glyph(line + 13))) {
        e.s.m_nPanelEditState = PANEL_EDIT_LADDER_CELL;
    }
}

void CycleContact(LadderEditor& e, int b)
{
    const int g = e.Glyph(b);
    if (IsUpperGlyph(g)) {
        e.Put(b, g + 32);
    } else if (IsLetterGlyph(g)) {
        for (int k = 0; k < 3; ++k)
            e.Put(b + k, LCD_GLYPH_HLINK);
    } else if (g == LCD_GLYPH_HLINK) {
        for (int k = 0; k < 3; ++k)
            e.Put(b + k, LCD_GLYPH_BLANK);
        if (e.Glyph(b + 3) == LCD_GLYPH_HLINK)
            e.Put(b + 3, LCD_GLYPH_BLANK);
    } else {
        PutOperand(e, b, CharToLcdGlyph('I'), '0', '1');
    }
}

void SelEditing(LadderEditor& e)
{
    const int c = e.Cursor();
    const int col = e.Column();
    const int line = LCD_COLUMNS * e.Line();
    if (col < 12 && c % 4 != 3) {
        CycleContact(e, c - c % 4);
    } else if (col < 12) {
        if (e.s.m_bLinkEdited) {
            e.Redraw();
            e.s.m_bLinkEdited = 0;
        } else {
            PanelCycleLinkGlyph(e, c);
            e.s.m_bLinkEdited = 1;
        }
    } else if (col > 12) {
        if (e.Blank(line + 13) && e.Blank(line + 14)) {
            e.Put(line + 12, LCD_GLYPH_COIL);
            PutOperand(e, line + 13, CharToLcdGlyph('Q'), '0', '1');
        } else {
            for (int k = 12; k < 16; ++k)
                e.Put(line + k, LCD_GLYPH_BLANK);
        }
    }
}

} // namespace

void LadderKeySel(CPanelMachine& m)
{
    LadderEditor e(m);
    if (!e.Usable() || e.Live() || e.p->FiveContact())
        return;
    if (e.s.m_nPanelEditState == PANEL_EDIT_NONE)
        SelBrowsing(e);
    else if (e.s.m_nPanelEditState == PANEL_EDIT_LADDER_CELL)
        SelEditing(e);
    e.Place(e.Cursor());
}

// ---- ESC: one level back ----

namespace {

void BackToDisplay(LadderEditor& e, int cursor)
{
    e.s.m_nPanelCursor = cursor;
    BackToLadder(e);
}

// The block page again from its own cells (a clear dropped).
void ReshowBlockPage(LadderEditor& e, const int key[4])
{
    const int number = 16 * HexDigitOf(key[2]) + HexDigitOf(key[3]);
    e.p->ShowBlockPage(e.lcd, LcdGlyphToChar(key[0]), LcdGlyphToChar(key[1]), number);
    e.s.m_nPanelEditState = PANEL_EDIT_PAGE;
}

// The block page the station's state names again, from the program (a
// field edit dropped).
void ReshowShownBlock(LadderEditor& e)
{
    const char prefix = e.s.m_nShownBlockPrefix ? char(e.s.m_nShownBlockPrefix) : ' ';
    e.p->ShowBlockPage(e.lcd, prefix, char(e.s.m_nShownBlockLetter), e.s.m_nShownBlockNumber);
    e.s.m_nPanelEditState = PANEL_EDIT_PAGE;
}

} // namespace

void LadderKeyEsc(CPanelMachine& m)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    CPanelState& s = e.s;
    const int base = e.lcd.PageBase();
    switch (s.m_nPanelEditState) {
    case PANEL_EDIT_NONE: // SEL held: the header names the cursor's line for a second
        s.m_nLadderHeaderLine = e.Line();
        e.lcd.SaveScreen();
        LcdShowLadderHeader(e.lcd, m.Station().IsRunning(), e.Line());
        m.Arm(PANEL_TIMER_RESTORE_EDIT, PANEL_MESSAGE_MS);
        e.Place(e.Cursor());
        break;
    case PANEL_EDIT_LADDER_CELL:
    case PANEL_EDIT_CONFIRM_DEL_LINE:
        BackToDisplay(e, e.Cursor());
        break;
    case PANEL_EDIT_PAGE:
        if (s.m_bPulseTimerPair) {
            s.m_bPulseTimerPair = 0;
            e.p->ShowBlockPage(e.lcd, ' ', 'T', s.m_nShownBlockNumber + 1);
            e.Place(base + 36);
        } else {
            s.m_bPanelPidArPage = 0;
            BackToDisplay(e, s.m_nEditorCursorSaved);
        }
        break;
    case PANEL_EDIT_CONFIRM_CLEAR_BLOCK:
        ReshowBlockPage(e, s.m_ClearBlockKey);
        e.Place(e.Cursor());
        break;
    default: // a field edit on the block page: the page again
        ReshowShownBlock(e);
        e.Place(e.Cursor());
        break;
    }
    s.m_bSelHeld = 0;
}

// ---- the page ----

namespace {

bool Browsing(const CPanelMachine& m)
{
    return m.State().m_nPanelEditState == PANEL_EDIT_NONE && !m.State().m_bSelHeld;
}

void LeaveToList(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = LCD_COLUMNS * (PANEL_ITEM_LADDER - 1);
    s.m_bLinkEdited = 0;
    m.Lcd().m_nLcdTopLine = 0;
    m.Kill(PANEL_TIMER_RESTORE_SCREEN);
    m.Kill(PANEL_TIMER_RESTORE_EDIT);
    m.Kill(PANEL_TIMER_RESTORE_LINE);
}

// A key ends a transient message over the display (the header, a refused
// number) before it acts: the screen under it comes back.
void EndTransientMessage(CPanelMachine& m)
{
    bool shown = false;
    for (int timer : {PANEL_TIMER_RESTORE_SCREEN, PANEL_TIMER_RESTORE_LINE, PANEL_TIMER_RESTORE_EDIT}) {
        shown = shown || m.Armed(timer);
        m.Kill(timer);
    }
    if (shown) {
        m.State().m_bRestorePending = 0;
        m.Lcd().RestoreScreen();
    }
}

template <void (*Key)(CPanelMachine&)>
void AfterMessage(CPanelMachine& m)
{
    EndTransientMessage(m);
    Key(m);
}

class LadderEditorPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override { PanelEnterLadderDisplay(m, 0); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_ESC, Browsing, LeaveToList, PANEL_PAGE_MAIN_MENU},
            {PANEL_KEY_ESC, nullptr, AfterMessage<LadderKeyEsc>, PANEL_PAGE_SAME},
            {PANEL_KEY_DEL, nullptr, AfterMessage<LadderKeyDel>, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, nullptr, AfterMessage<LadderKeySel>, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, AfterMessage<LadderKeyOk>, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, AfterMessage<LadderKeyUp>, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, AfterMessage<LadderKeyDown>, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, nullptr, AfterMessage<LadderKeyLeft>, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, nullptr, AfterMessage<LadderKeyRight>, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // While browsing the display follows the program (a station shown anew,
    // an upload) and its links the scan; a block page over the display
    // shows its live values.
    void Refresh(CPanelMachine& m) const override
    {
        LadderEditor e(m);
        if (!e.Usable())
            return;
        const bool message = m.Armed(PANEL_TIMER_RESTORE_SCREEN) || m.Armed(PANEL_TIMER_RESTORE_EDIT);
        if (e.s.m_nPanelEditState == PANEL_EDIT_NONE && !message && e.p->FiveContact()) {
            if (e.Blank(0))
                LcdShowFiveContactNotice(e.lcd);
        } else if (e.s.m_nPanelEditState == PANEL_EDIT_NONE && !message) {
            e.Redraw();
            LcdMarkEnergisedLadderCells(*e.p, e.lcd, e.Live());
        } else if (e.s.m_nPanelEditState == PANEL_EDIT_PAGE)
            m.Station().RedisplayItemPage(e.lcd);
        e.lcd.m_nCursorGlyph = e.Glyph(e.Cursor());
    }

    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nLcdTopLine; }

    // An element being edited or the line delete asked.
    bool EditOpen(const CPanelMachine& m) const override
    {
        return m.State().m_nPanelEditState != PANEL_EDIT_NONE;
    }

    // The display from the program, its shown lines holding the cursor.
    void RedrawFromProgram(CPanelMachine& m) const override
    {
        LadderEditor e(m);
        if (!e.Usable())
            return;
        if (e.p->FiveContact()) {
            LcdShowFiveContactNotice(e.lcd);
            return;
        }
        e.Redraw();
        e.FollowCursorDown();
        e.FollowCursorUp();
        e.Place(e.Cursor());
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        switch (m.State().m_nPanelEditState) {
        case PANEL_EDIT_NONE: case PANEL_EDIT_PAGE: return PANEL_CURSOR_BLOCK;
        case PANEL_EDIT_CONFIRM_DEL_LINE: case PANEL_EDIT_CONFIRM_CLEAR_BLOCK: return PANEL_CURSOR_NONE;
        default: return PANEL_CURSOR_UNDERLINE;
        }
    }
};

} // namespace

const CPanelPage& LadderEditorPanelPage()
{
    static const LadderEditorPage page;
    return page;
}
