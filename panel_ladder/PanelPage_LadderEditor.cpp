// The LCD ladder display and editor page (the LADDER item): entering it,
// its key table, and the keys that only move between its states (SEL, ESC).
#include "panel_ladder/LadderEditor.h"

#include "panel/PanelPage.h"

#include <algorithm>

// The editor keeps no state of its own: each key handler builds one on the stack, and cursor, edit
// state and held fields live in the machine. p may be null, which Lines() allows for, so the
// handlers test Usable() before they dereference it.
LadderEditor::LadderEditor(CPanelMachine& machine)
    : m(machine), s(machine.State()), lcd(machine.Lcd()), p(machine.Station().LadderProgram())
{
}

int LadderEditor::Drawn(int cell) const
{
    return LadderProgramGlyph(*p, lcd, cell);
}

HeldElement LadderEditor::LoadElement() const
{
    HeldElement h;
    const int c = Cursor();
    if (Column() >= 12) {
        h.kind = LADDER_ELEMENT_COIL;
        h.cell = LCD_COLUMNS * Line() + 12;
        h.coil = LadderCoilOf(*p, Line());
    } else if (c % 4 == 3) {
        h.kind = LADDER_ELEMENT_LINK;
        h.cell = c;
        h.link = Drawn(c);
        h.above = Line() > 0 ? Drawn(c - LCD_COLUMNS) : int(LCD_GLYPH_BLANK);
    } else {
        h.cell = c - c % 4;
        h.contact = LadderContactOf(*p, Line(), Column() / 4);
        // The link to the right travels with the contact because CycleContact() may blank it
        // together with a wire.
        h.link = Drawn(h.cell + 3);
    }
    return h;
}

void LadderEditor::Hold(const HeldElement& element)
{
    m.Fields() = PanelFieldEditor(LadderElementFields(element));
    m.Fields().Render(lcd);
}

int LadderEditor::Lines() const
{
    return p ? std::max(1, LadderDisplayLines(*p, lcd)) : 1;
}

void LadderEditor::Place(int cell)
{
    // The lower bound is applied last, so a negative LastCell() still gives cell 0.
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

// Mode 0 redraws, scrolls to the top and shows the header for a while; mode 2 only redraws,
// keeping edit state and cursor; other modes redraw and reset both.
void PanelEnterLadderDisplay(CPanelMachine& m, int mode)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    e.s.m_nPanelScreenMode = PANEL_MODE_MENU;
    e.s.m_nPanelMenuItem = PANEL_ITEM_LADDER;
    e.lcd.m_bBlockPageAtTop = 0;
    // The mode is not looked at for such a program, so even mode 2 goes on to the reset of edit
    // state and cursor below.
    if (e.p->FiveContact()) {
        LcdShowFiveContactNotice(e.lcd);
    } else {
        e.Redraw();
        if (mode == 2)
            return;
        if (mode == 0) {
            e.lcd.m_nLcdTopLine = 0;
            e.s.m_nLadderHeaderLine = 0;
            // Saved after the redraw and before the header is drawn, so that the restore brings
            // back the ladder and not the header.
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

HeldContact NewContact() { return HeldContact{'I', 1}; }

HeldCoil NewCoil()
{
    HeldCoil c;
    c.kind = "Q";
    c.mark = LCD_GLYPH_COIL;
    c.number = 1;
    return c;
}

void StartEdit(LadderEditor& e, const HeldElement& h)
{
    e.s.m_nPanelEditState = PANEL_EDIT_LADDER_CELL;
    e.Hold(h);
}

void SelBrowsing(LadderEditor& e)
{
    e.Redraw();
    HeldElement h = e.LoadElement();
    if (h.kind == LADDER_ELEMENT_CONTACT) {
        if (!h.contact.Operand())
            h.contact = NewContact();
        StartEdit(e, h);
    } else if (h.kind == LADDER_ELEMENT_LINK) {
        if (e.Line() > 0) {
            StartEdit(e, h);
            PanelCycleLinkGlyph(e);
            // The first SEL has already cycled the link, so the flag makes the next one in
            // SelEditing() drop that change.
            e.s.m_bLinkEdited = 1;
        }
    } else if (h.coil.MarkCellGlyph() == LCD_GLYPH_BLANK) {
        h.coil = NewCoil();
        StartEdit(e, h);
    } else if (e.Column() > 12 || h.coil.MarkEditable()) {
        StartEdit(e, h);
    }
}

// SEL on a contact: normally open, normally closed, a wire, nothing, I01.
void CycleContact(LadderEditor& e)
{
    HeldElement h = e.Held();
    HeldContact& c = h.contact;
    if (c.Operand() && c.letter >= 'A' && c.letter <= 'Z') {
        // Lower case is the normally closed form: 'I' (73) becomes 'i' (105), the number
        // unchanged. The letter then fails the A to Z test, so the next SEL turns it into a wire.
        c.letter = char(c.letter + 32);
    } else if (c.Operand()) {
        c = HeldContact{'-', 0};
    } else if (c.Wire()) {
        c = HeldContact{};
        // Only a plain horizontal link goes with the wire; any other link glyph is kept.
        if (h.link == LCD_GLYPH_HLINK)
            h.link = LCD_GLYPH_BLANK;
    } else {
        c = NewContact();
    }
    e.Hold(h);
}

// Column 12 matches no branch, so SEL leaves the coil's mark alone here. Changes go to the held
// fields and the screen, not to the program.
void SelEditing(LadderEditor& e)
{
    const int c = e.Cursor();
    const int col = e.Column();
    if (col < 12 && c % 4 != 3) {
        CycleContact(e);
    } else if (col < 12) {
        if (e.s.m_bLinkEdited) {
            // The pending piece dropped: the program's again.
            e.Redraw();
            e.Hold(e.LoadElement());
            e.s.m_bLinkEdited = 0;
        } else {
            PanelCycleLinkGlyph(e);
            e.s.m_bLinkEdited = 1;
        }
    } else if (col > 12) {
        HeldElement h = e.Held();
        h.coil = h.coil.Empty() ? NewCoil() : HeldCoil{};
        e.Hold(h);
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

// The block page the station's state names again, from the program (a
// field edit or a clear dropped).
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
        // The first ESC shows the following T block, for example T4 when block 3 was shown, and
        // stays in the page state. With the flag cleared, the next ESC goes back to the ladder.
        if (s.m_bPulseTimerPair) {
            s.m_bPulseTimerPair = 0;
            e.p->ShowBlockPage(e.lcd, ' ', 'T', s.m_nShownBlockNumber + 1);
            e.Place(base + 36);
        } else {
            s.m_bPanelPidArPage = 0;
            // The current cursor belongs to the block page, so the ladder position saved earlier
            // is used.
            BackToDisplay(e, s.m_nEditorCursorSaved);
        }
        break;
    default: // a clear asked or a field edit on the block page: the page again
        ReshowShownBlock(e);
        e.Place(e.Cursor());
        break;
    }
    // Cleared after every case, so that the next ESC while browsing passes Browsing() and leaves
    // for the menu.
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
    // A restore still armed would otherwise bring the ladder screen back over the menu.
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
        // Armed() has to be asked before Kill() disarms the timer.
        shown = shown || m.Armed(timer);
        m.Kill(timer);
    }
    // Without a message on show, the saved screen may be out of date and must not replace the
    // current one.
    if (shown) {
        m.State().m_bRestorePending = 0;
        m.Lcd().RestoreScreen();
    }
}

// Wraps a key handler into a plain function that fits the transition table, with the message ended
// first.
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
        // The guarded ESC row stands ahead of the unguarded one, which would accept the key in any
        // state.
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
        // A redraw now would wipe the header before its time is up.
        const bool message = m.Armed(PANEL_TIMER_RESTORE_SCREEN) || m.Armed(PANEL_TIMER_RESTORE_EDIT);
        if (e.s.m_nPanelEditState == PANEL_EDIT_NONE && !message && e.p->FiveContact()) {
            if (e.lcd.Cell(0) == LCD_GLYPH_BLANK)
                LcdShowFiveContactNotice(e.lcd);
        } else if (e.s.m_nPanelEditState == PANEL_EDIT_NONE && !message) {
            e.Redraw();
            // Comes after Redraw(), which would draw over the marks.
            LcdMarkEnergisedLadderCells(*e.p, e.lcd, e.Live());
        } else if (e.s.m_nPanelEditState == PANEL_EDIT_PAGE)
            m.Station().RedisplayItemPage(e.lcd);
        // Taken last, so the glyph matches what was just drawn under the cursor.
        e.lcd.m_nCursorGlyph = e.lcd.Cell(e.Cursor());
    }

    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nLcdTopLine; }

    // An element being edited or the line delete asked.
    bool EditOpen(const CPanelMachine& m) const override
    {
        // An open block page counts as well, since only browsing gives false.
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
        // At most one of the two calls moves the top line; a cursor already in view leaves it
        // alone.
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

// One shared page is enough because it has no fields; everything that changes is in the machine
// passed in.
const CPanelPage& LadderEditorPanelPage()
{
    static const LadderEditorPage page;
    return page;
}
