// A block page of the two LCD editors (the function block item, and a
// block coil's page over the LCD ladder display): fields browsed with Up and
// Down, SEL starts an edit (or chooses the kind on the function block item),
// Up and Down step the field in the cells, OK stores it, ESC drops it.
#include "panel/LadderEditor.h"
#include "panel/PanelPage_Parameter.h"

#include "panel/BlockEditRules.h"
#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"

namespace {

int State(const CPanelMachine& m) { return m.State().m_nPanelEditState; }
bool Browsing(const CPanelMachine& m) { return State(m) == PANEL_EDIT_PAGE; }
bool Editing(const CPanelMachine& m) { return State(m) == PANEL_EDIT_BLOCK_FIELD; }
bool Choosing(const CPanelMachine& m) { return State(m) == PANEL_EDIT_BLOCK_KIND; }
bool Item2(const CPanelMachine& m) { return m.State().m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK; }

BlockPageCells Cells(CPanelMachine& m) { return BlockPageCells{m.Lcd(), m.Lcd().PageBase()}; }
int Position(CPanelMachine& m) { return m.State().m_nPanelCursor - m.Lcd().PageBase(); }
void MoveTo(CPanelMachine& m, int p) { m.MoveCursor(m.Lcd().PageBase() + p); }

char PrefixArg(const BlockRef& ref) { return ref.prefix == ' ' ? 0 : ref.prefix; }

// The mode-changed mark belongs to the page shown: it goes with the edit.
void EndEdit(CPanelMachine& m)
{
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    m.State().m_bPanelBlockModeChanged = 0;
}

// ---- Up and Down ----

void Browse(CPanelMachine& m, int direction)
{
    BlockPageCells page = Cells(m);
    const BlockRef ref = ReadBlockRef(page);
    bool otherSheet = false;
    const int p = BlockBrowseTarget(page, ref, Position(m), direction, Item2(m), otherSheet);
    if (p < 0)
        return;
    if (otherSheet) {
        // The page cell names the sheet shown; a redraw shows the same one,
        // so the cell is turned first.
        const int mark = page.Get(BLOCK_SUBPAGE_POS);
        page.Put(BLOCK_SUBPAGE_POS, mark == LCD_GLYPH_PAGE1 ? LCD_GLYPH_PAGE2 : LCD_GLYPH_PAGE1);
        m.Station().LcdRedrawBlockPage(m.Lcd());
    }
    MoveTo(m, p);
}

void Step(CPanelMachine& m, int delta)
{
    BlockPageCells page = Cells(m);
    const BlockRef ref = ReadBlockRef(page);
    const int p = Position(m);
    bool modeChanged = false;
    IPanelStation& station = m.Station();
    const bool stepped = StepBlockField(page, ref, p, delta, station.MenuLanguage(), station.SignedRegisters(),
                                        modeChanged);
    if (stepped && ref.letter == 'T' && p == 18)
        RedrawTimerPreset(page, station.BlockRecordOf(0, 'T', ref.number), page.Get(18) - LCD_GLYPH_DIGIT0);
    if (stepped && modeChanged) {
        m.State().m_bPanelBlockModeChanged = 1;
        const BlockRef stepped = ReadBlockRef(page);
        station.LcdShowBlockPageForMode(m.Lcd(), PrefixArg(ref), ref.letter, ref.number, stepped.mode);
    }
    MoveTo(m, p);
}

// ---- SEL ----

struct KindChoice {
    char prefix;
    char letter;
};

// The next kind of the function block item's kind choice: the first of the
// row's candidates the station has (a model flag bit, the HX5 series).
KindChoice NextKind(const BlockRef& ref, int model, bool series3)
{
    struct Candidate {
        char prefix, letter;
        int flag;     // a model flag bit the station needs, 0 none
        bool series3; // the HX5 series needed
    };
    struct Row {
        char prefix, letter;
        Candidate next[3];
    };
    static const Row rows[] = {
        {' ', 'T', {{' ', 'C', 0, false}}},
        {' ', 'C', {{' ', 'R', 0, false}}},
        {' ', 'R', {{' ', 'G', 0, false}}},
        {' ', 'G', {{' ', 'H', 0, false}}},
        {' ', 'H', {{' ', 'L', 0x20, false}, {' ', 'P', 0x04, false}, {' ', 'S', 0, false}}},
        {' ', 'L', {{' ', 'P', 0x04, false}, {' ', 'S', 0, false}}},
        {' ', 'P', {{' ', 'S', 0, false}}},
        {' ', 'S', {{' ', 'F', 0, true}, {'A', 'S', 0, false}}},
        {' ', 'F', {{'A', 'S', 0, false}}},
        {'A', 'S', {{'M', 'D', 0, false}}},
        {'M', 'D', {{'P', 'I', 0, false}}},
        {'P', 'I', {{'M', 'X', 0, false}}},
        {'M', 'X', {{'A', 'R', 0, false}}},
        {'A', 'R', {{'M', 'U', 0x20, false}, {'L', 'G', 0, true}, {' ', 'T', 0, false}}},
        {'M', 'U', {{'L', 'G', 0, true}, {' ', 'T', 0, false}}},
        {'L', 'G', {{' ', 'T', 0, false}}},
    };
    for (const Row& row : rows) {
        const bool two = row.prefix != ' ';
        if (row.letter != ref.letter || (two ? ref.prefix != row.prefix : (ref.prefix == 'A' || ref.prefix == 'L')))
            continue;
        for (const Candidate& c : row.next)
            if (c.letter && (c.flag == 0 || (model & c.flag)) && (!c.series3 || series3))
                return {c.prefix, c.letter};
    }
    return {ref.prefix, ref.letter};
}

void SelOnPage(CPanelMachine& m)
{
    const int p = Position(m);
    CPanelState& s = m.State();
    if (Item2(m) && p == BLOCK_KIND_POS) {
        m.Lcd().SaveScreen();
        s.m_nPanelEditState = PANEL_EDIT_BLOCK_KIND;
    } else if (m.Station().IsLive()) {
        // Live values are shown: no edit, the cursor to the value column.
        if (p != BLOCK_KIND_POS)
            MoveTo(m, 42);
    } else if (p != BLOCK_KIND_POS) {
        s.m_nPanelEditState = PANEL_EDIT_BLOCK_FIELD;
        s.m_bPanelBlockModeChanged = 0;
    }
    MoveTo(m, Position(m));
}

void SelOnKind(CPanelMachine& m)
{
    if (Position(m) != BLOCK_KIND_POS) {
        m.State().m_nPanelEditState = PANEL_EDIT_BLOCK_FIELD;
        return;
    }
    const BlockRef ref = ReadBlockRef(Cells(m));
    const KindChoice next = NextKind(ref, m.Station().ModelCode(), m.Station().IsSeries3());
    PanelOpenBlockPage(m, next.prefix, next.letter, 1, true);
    m.State().m_nPanelEditState = PANEL_EDIT_BLOCK_KIND;
}

void SelOnField(CPanelMachine& m)
{
    BlockPageCells page = Cells(m);
    const BlockRef ref = ReadBlockRef(page);
    const unsigned char* record = m.Station().BlockRecordOf(PrefixArg(ref), ref.letter, ref.number);
    MoveTo(m, SelBlockField(page, ref, record, Position(m)));
}

// ---- OK ----

void Commit(CPanelMachine& m)
{
    BlockPageCells page = Cells(m);
    const BlockRef ref = ReadBlockRef(page);
    IPanelStation& station = m.Station();
    const char prefix = ref.registerPage ? 'D' : PrefixArg(ref);
    const char letter = ref.registerPage ? 'R' : ref.letter;
    int mode = -1;
    std::vector<PanelEdit> edits = CommitBlockField(page, ref, station.BlockRecordOf(prefix, letter, ref.number),
                                                    Position(m), station.MenuLanguage(), mode);
    const int table = station.BlockTableOf(prefix, letter);
    for (PanelEdit& e : edits) {
        e.table = table;
        e.number = ref.number;
    }
    if (!edits.empty())
        m.ApplyParameters(edits);
    // The mode digit is stored only when Up or Down changed it on this page
    // (the filter's whenever OK is given on it).
    if (mode >= 0 && (m.State().m_bPanelBlockModeChanged || ref.letter == 'F'))
        station.ApplyBlockMode(prefix, letter, ref.number, mode);
    EndEdit(m);
    MoveTo(m, Position(m));
}

// ---- ESC ----

void DropEdit(CPanelMachine& m)
{
    m.Station().LcdRedrawBlockPage(m.Lcd());
    EndEdit(m);
    MoveTo(m, Position(m));
}

void DropKindChoice(CPanelMachine& m)
{
    m.Lcd().RestoreScreen();
    EndEdit(m);
    const BlockRef ref = ReadBlockRef(Cells(m));
    m.State().m_bPanelPidArPage = ref.letter == 'I' || (ref.letter == 'R' && ref.prefix == 'A') ? 1 : 0;
    MoveTo(m, BLOCK_KIND_POS);
}

// ESC on a shown page: back to the list, the cursor on the item's line.
void ReturnToList(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int item = s.m_nPanelMenuItem;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_bPanelBlockModeChanged = 0;
    s.m_nPanelCursor = LCD_COLUMNS * (item - 1);
    if (item == PANEL_ITEM_LADDER)
        m.Lcd().m_nLcdTopLine = 0;
}

bool OverLadderDisplay(const CPanelMachine& m)
{
    return m.State().m_nPanelMenuItem == PANEL_ITEM_LADDER && m.Station().LadderProgram();
}

class BlockEditPage : public CPanelPage {
public:
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { Browse(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { Browse(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { Step(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { Step(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Browsing, SelOnPage, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Choosing, SelOnKind, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Editing, SelOnField, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Editing, Commit, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Choosing, EndEdit, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, Editing, DropEdit, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, Choosing, DropKindChoice, PANEL_PAGE_SAME},
            // A page over the ladder display: the display's own ESC and DEL
            // (the pulse pair's second timer, back to the cell, clearing).
            {PANEL_KEY_ESC, OverLadderDisplay, LadderKeyEsc, PANEL_PAGE_SAME},
            {PANEL_KEY_DEL, OverLadderDisplay, LadderKeyDel, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, ReturnToList, PANEL_PAGE_MAIN_MENU},
        };
        return rows;
    }

    // Live values again; an edit keeps its cells.
    void Refresh(CPanelMachine& m) const override
    {
        if (!Browsing(m))
            return;
        m.Station().RedisplayItemPage(m.Lcd());
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    int TopLine(const CPanelMachine& m) const override
    {
        return m.State().m_nPanelMenuItem == PANEL_ITEM_LADDER ? m.Lcd().m_nLcdTopLine : 0;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        return Editing(m) ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

const CPanelPage& BlockEditPanelPage()
{
    static const BlockEditPage page;
    return page;
}

void PanelOpenBlockPage(CPanelMachine& m, char prefix, char letter, int number, bool atTop)
{
    CPanelState& s = m.State();
    CPanelLcd& lcd = m.Lcd();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    if (atTop) {
        s.m_nPanelMenuItem = PANEL_ITEM_FUN_BLOCK;
        lcd.m_nLcdTopLine = 0;
    }
    s.m_nPanelEditState = PANEL_EDIT_PAGE;
    s.m_bPanelBlockModeChanged = 0;
    // Only the two-page kinds keep the two-page mark; the page builders of
    // PI and AR set it again.
    s.m_bPanelPidArPage = 0;
    lcd.m_bBlockPageAtTop = atTop ? 1 : 0;
    lcd.ClearRange(lcd.PageBase(), LCD_PAGE_CELLS);
    m.Station().LcdShowBlockPage(lcd, prefix == ' ' ? 0 : prefix, letter, number);
    m.MoveCursor(lcd.PageBase() + BLOCK_KIND_POS);
}
