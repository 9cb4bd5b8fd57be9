// A block page of the two LCD editors (the function block item, and a
// block coil's page over the LCD ladder display): fields browsed with Up and
// Down, SEL starts an edit (or chooses the kind on the function block item),
// Up and Down step the held field, OK stores it, ESC drops it.
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/PanelPage_Parameter.h"

#include "panel_ladder/BlockEditRules.h"
#include "panel_ladder/BlockEditValues.h"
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

// ---- the held page ----

// A field edit holds the page's fields with their values, loaded from the
// block's record when the edit starts; the keys change the held values and
// show them, and OK stores what they hold, never what the LCD shows.
bool HoldsPage(const CPanelMachine& m) { return Editing(m) && m.Fields().HasFields(); }

// The block shown, as the state names it; while a page is held, its mode is
// the held mode (Up and Down may have changed it).
BlockRef Ref(const CPanelMachine& m)
{
    BlockRef ref = ShownBlockRef(m.State(), m.Station());
    const int at = BlockModePos(ref);
    const PanelField* f = at >= 0 && HoldsPage(m) ? m.Fields().FieldAt(m.Lcd().PageBase() + at) : nullptr;
    if (f)
        ref.mode = int(f->value);
    return ref;
}

const unsigned char* RecordOf(const CPanelMachine& m, const BlockRef& ref)
{
    if (ref.registerPage)
        return m.Station().BlockRecordOf('D', 'R', ref.number);
    return m.Station().BlockRecordOf(PrefixArg(ref), ref.letter, ref.number);
}

BlockValueContext Context(CPanelMachine& m)
{
    const BlockRef ref = Ref(m);
    const IPanelStation& station = m.Station();
    const int table =
        ref.registerPage ? station.BlockTableOf('D', 'R') : station.BlockTableOf(PrefixArg(ref), ref.letter);
    return {ref, RecordOf(m, ref), m.Lcd().PageBase(), station.MenuLanguage(), station.IsSeries3(), &station, table};
}

// The shown block's page drawn from the program alone into `lcd`, on the
// sheet the state names; the cursor stays.
void DrawShownBlock(CPanelMachine& m, CPanelLcd& lcd)
{
    const int cursor = m.State().m_nPanelCursor;
    lcd.ClearRange(lcd.PageBase(), LCD_PAGE_CELLS);
    m.Station().LcdRedrawBlockPage(lcd);
    m.State().m_nPanelCursor = cursor;
}

// The page under the held fields: the shown block drawn from the program,
// in the held mode once a step changed it.
void DrawHeldBase(CPanelMachine& m, CPanelLcd& lcd)
{
    const BlockRef ref = Ref(m);
    if (HoldsPage(m) && m.State().m_bPanelBlockModeChanged && ref.mode >= 0)
        m.Station().LcdShowBlockPageForMode(lcd, PrefixArg(ref), ref.letter, ref.number, ref.mode);
    else
        DrawShownBlock(m, lcd);
}

// The held fields shown over the page they belong to.
void ShowHeld(CPanelMachine& m)
{
    DrawHeldBase(m, m.Lcd());
    m.Fields().Render(m.Lcd());
}

// The edit starts: the shown block's fields loaded from its record.
void HoldShownBlock(CPanelMachine& m)
{
    m.Fields() = PanelFieldEditor(LoadBlockValues(Context(m)));
    ShowHeld(m);
}

// The held fields over their page, as the walk and browse rules read it.
CPanelLcd HeldPage(CPanelMachine& m)
{
    CPanelLcd page(m.Lcd());
    DrawHeldBase(m, page);
    m.Fields().Render(page);
    return page;
}

// The page the rules read: the held one during an edit, else the shown
// block drawn from the program (live values while running, as shown).
CPanelLcd RulesPage(CPanelMachine& m)
{
    if (HoldsPage(m))
        return HeldPage(m);
    CPanelLcd drawn(m.Lcd());
    if (m.State().m_nShownBlockLetter)
        DrawShownBlock(m, drawn);
    return drawn;
}

// The mode-changed mark belongs to the page shown: it goes with the edit,
// and so does the held page.
void EndEdit(CPanelMachine& m)
{
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    m.State().m_bPanelBlockModeChanged = 0;
    m.Fields() = PanelFieldEditor();
}

// ---- Up and Down ----

void Browse(CPanelMachine& m, int direction)
{
    CPanelLcd drawn = RulesPage(m);
    const BlockPageCells page{drawn, drawn.PageBase()};
    const BlockRef ref = Ref(m);
    bool otherSheet = false;
    const int p = BlockBrowseTarget(page, ref, Position(m), direction, Item2(m), otherSheet);
    if (p < 0)
        return;
    if (otherSheet) {
        m.State().m_bShownBlockSheet2 = ref.sheet != 2;
        DrawShownBlock(m, m.Lcd());
    }
    MoveTo(m, p);
}

// The held values as the record edits OK would make of them, in the mode
// their fields belong to (the mode itself aside).
std::vector<PanelEdit> HeldEdits(const PanelFieldEditor& held, const BlockValueContext& c)
{
    std::vector<PanelEdit> edits;
    for (const PanelField& f : held.Fields()) {
        int mode = -1;
        const std::vector<PanelEdit> more = CommitBlockValue(held, c, f.cell - c.base, mode);
        edits.insert(edits.end(), more.begin(), more.end());
    }
    return edits;
}

// A step changed the mode: the new mode's fields, loaded from the held
// values as the mode change of the page leaves them.
void HoldMode(CPanelMachine& m, const BlockValueContext& before)
{
    // The new mode's page shows its first sheet.
    m.State().m_bShownBlockSheet2 = 0;
    BlockValueContext c = Context(m);
    const std::vector<unsigned char> record = m.Station().BlockRecordInMode(
        PrefixArg(c.ref), c.ref.letter, c.ref.number, c.ref.mode, HeldEdits(m.Fields(), before));
    if (record.empty())
        return;
    c.record = record.data();
    const int cursor = m.Fields().Cursor();
    m.Fields() = PanelFieldEditor(LoadBlockValues(c));
    m.Fields().SetCursor(cursor);
}

void StepValue(CPanelMachine& m, int delta)
{
    const int p = Position(m);
    const BlockValueContext before = Context(m);
    bool modeChanged = false;
    if (!StepBlockValue(m.Fields(), before, p, delta, modeChanged))
        return;
    if (modeChanged) {
        m.State().m_bPanelBlockModeChanged = 1;
        HoldMode(m, before);
    }
    ShowHeld(m);
    MoveTo(m, p);
}

void Step(CPanelMachine& m, int delta)
{
    if (HoldsPage(m))
        StepValue(m, delta);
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

// The kinds the function block item steps through with Down (Up the other
// way), with the count of their blocks; a row off the cycle only counts.
struct KindRow {
    char prefix, letter;
    int count;
    int flag;   // a model flag bit the station needs, 0 none
    bool cycle; // on the kind step's cycle
};

const KindRow kKindRows[] = {
    {' ', 'T', 31, 0, true},    {'M', 'U', 15, 0, true},    {'A', 'R', 15, 0, true},   {'M', 'X', 15, 0, true},
    {'P', 'I', 15, 0, true},    {'M', 'D', 31, 0, true},    {'A', 'S', 31, 0, true},   {' ', 'S', 1, 0, true},
    {' ', 'P', 2, 0x04, true},  {' ', 'L', 8, 0x20, true},  {' ', 'H', 31, 0, true},   {' ', 'G', 31, 0, true},
    {' ', 'R', 31, 0, true},    {' ', 'C', 31, 0, true},    {'L', 'G', 15, 0, false},  {' ', 'F', 31, 0, false},
};
const int kKindRowCount = int(sizeof kKindRows / sizeof kKindRows[0]);

int KindRowOf(const BlockRef& ref)
{
    const char prefix = ref.prefix == 'A' || ref.prefix == 'M' || ref.prefix == 'P' || ref.prefix == 'L' ? ref.prefix
                                                                                                          : ' ';
    for (int i = 0; i < kKindRowCount; ++i)
        if (kKindRows[i].letter == ref.letter && kKindRows[i].prefix == prefix && !ref.registerPage)
            return i;
    return -1;
}

// Opens a page on the function block item keeping the edit state it had.
void ReopenKeepingState(CPanelMachine& m, const KindRow& row, int number, int cursor)
{
    const int state = State(m);
    PanelOpenBlockPage(m, row.prefix, row.letter, number, true);
    m.State().m_nPanelEditState = state;
    MoveTo(m, cursor);
}

// The block number shown, stepped by one within the kind's count (wrapping).
void StepNumber(CPanelMachine& m, int delta, int cursor)
{
    const BlockRef ref = Ref(m);
    const int i = KindRowOf(ref);
    if (i < 0)
        return;
    const int count = kKindRows[i].count;
    const int n = ref.number + delta > count ? 1 : ref.number + delta < 1 ? count : ref.number + delta;
    ReopenKeepingState(m, kKindRows[i], n, cursor);
}

// Choosing the kind: Down and Up step the kind on its letter (an LG page
// steps as G), the number on its low digit.
void StepKindChoice(CPanelMachine& m, int direction)
{
    const int p = Position(m);
    if (p == BLOCK_KIND_POS + 2) {
        StepNumber(m, -direction, p);
        return;
    }
    if (p != BLOCK_KIND_POS)
        return;
    BlockRef ref = Ref(m);
    if (ref.prefix == 'L' && ref.letter == 'G')
        ref.prefix = ' ';
    const int i = KindRowOf(ref);
    if (i < 0 || !kKindRows[i].cycle)
        return;
    const int model = m.Station().ModelCode();
    for (int k = 1, j = i; k < kKindRowCount; ++k) {
        j = (j + (direction > 0 ? 1 : kKindRowCount - 1)) % kKindRowCount;
        const KindRow& row = kKindRows[j];
        if (row.cycle && (row.flag == 0 || (model & row.flag))) {
            ReopenKeepingState(m, row, 1, BLOCK_KIND_POS);
            return;
        }
    }
}

// Left and Right: within the fields of the page; choosing the kind,
// between the kind letter and the number's low digit.
void Walk(CPanelMachine& m, int direction)
{
    const int p = Position(m);
    if (Choosing(m)) {
        if (p == (direction > 0 ? BLOCK_KIND_POS : BLOCK_KIND_POS + 2))
            MoveTo(m, p + 2 * direction);
        return;
    }
    CPanelLcd shown = RulesPage(m);
    const BlockPageCells page{shown, shown.PageBase()};
    const int q = BlockWalkTarget(page, Ref(m), p, direction, Browsing(m), Item2(m), m.Station().SignedRegisters());
    if (q >= 0)
        MoveTo(m, q);
}

bool OnPage(const CPanelMachine& m) { return Browsing(m) || Editing(m) || Choosing(m); }

bool HeldOnItem2(const CPanelMachine& m) { return m.State().m_bSelHeld && Item2(m); }

// SEL held with Up or Down on the function block item: the next or the
// previous block of the kind, the cursor on the kind letter.
void HeldNumberStep(CPanelMachine& m, int delta) { StepNumber(m, delta, BLOCK_KIND_POS); }

// The block shown before a kind choice, held as values on the cells of its
// name for ESC: the prefix, the letter, the number and the sheet.
std::vector<PanelField> HeldBlockName(const CPanelState& s, int base)
{
    const std::string prefix(1, s.m_nShownBlockPrefix ? char(s.m_nShownBlockPrefix) : ' ');
    const std::string letter(1, char(s.m_nShownBlockLetter));
    return {PanelChoiceField(base + BLOCK_PREFIX_POS, PanelChoiceTexts({prefix}), 0),
            PanelChoiceField(base + BLOCK_KIND_POS, PanelChoiceTexts({letter}), 0),
            PanelHexField(base + BLOCK_KIND_POS + 1, 2, s.m_nShownBlockNumber),
            PanelDigitsField(base + BLOCK_SUBPAGE_POS, 1, s.m_bShownBlockSheet2 ? 2 : 1)};
}

char HeldLetter(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_CHOICE ? LcdGlyphToChar(f->choices[0][0]) : ' ';
}

void SelOnPage(CPanelMachine& m)
{
    const int p = Position(m);
    CPanelState& s = m.State();
    if (Item2(m) && p == BLOCK_KIND_POS) {
        // The choice opens the pages it steps through; the block shown
        // before it is held for ESC.
        m.Fields() = PanelFieldEditor(HeldBlockName(s, m.Lcd().PageBase()));
        s.m_nPanelEditState = PANEL_EDIT_BLOCK_KIND;
    } else if (m.Station().IsLive()) {
        // Live values are shown: no edit, the cursor to the value column.
        if (p != BLOCK_KIND_POS)
            MoveTo(m, 42);
    } else if (p != BLOCK_KIND_POS) {
        s.m_nPanelEditState = PANEL_EDIT_BLOCK_FIELD;
        s.m_bPanelBlockModeChanged = 0;
        s.m_nSavedBlockCursor = p;
        HoldShownBlock(m);
    }
    MoveTo(m, Position(m));
}

void SelOnKind(CPanelMachine& m)
{
    if (Position(m) != BLOCK_KIND_POS) {
        m.State().m_nPanelEditState = PANEL_EDIT_BLOCK_FIELD;
        HoldShownBlock(m);
        return;
    }
    const BlockRef ref = Ref(m);
    const KindChoice next = NextKind(ref, m.Station().ModelCode(), m.Station().IsSeries3());
    PanelOpenBlockPage(m, next.prefix, next.letter, 1, true);
    m.State().m_nPanelEditState = PANEL_EDIT_BLOCK_KIND;
}

void SelOnField(CPanelMachine& m)
{
    if (!HoldsPage(m))
        return;
    const int p = SelBlockValue(m.Fields(), Context(m), Position(m));
    ShowHeld(m);
    MoveTo(m, p);
}

// ---- OK ----

void Commit(CPanelMachine& m)
{
    const BlockRef ref = Ref(m);
    IPanelStation& station = m.Station();
    const char prefix = ref.registerPage ? 'D' : PrefixArg(ref);
    const char letter = ref.registerPage ? 'R' : ref.letter;
    int mode = -1;
    std::vector<PanelEdit> edits;
    if (HoldsPage(m))
        edits = CommitBlockValue(m.Fields(), Context(m), Position(m), mode);
    const int table = station.BlockTableOf(prefix, letter);
    for (PanelEdit& e : edits) {
        e.table = table;
        e.number = ref.number;
    }
    if (!edits.empty())
        m.StoreParameters(edits);
    // The mode digit is stored only when Up or Down changed it on this page
    // (the filter's whenever OK is given on it).
    if (mode >= 0 && (m.State().m_bPanelBlockModeChanged || ref.letter == 'F'))
        station.ApplyBlockMode(prefix, letter, ref.number, mode);
    EndEdit(m);
    // The page shows what was stored, not the cells the keys left.
    DrawShownBlock(m, m.Lcd());
    MoveTo(m, Position(m));
}

// ---- ESC ----

// The page drawn again from the records: on the function block item the
// cursor goes back where SEL started the edit; over the ladder display it
// stays, off a blank or a point onto the cell after it.
void DropEdit(CPanelMachine& m)
{
    EndEdit(m);
    DrawShownBlock(m, m.Lcd());
    int p = Item2(m) ? m.State().m_nSavedBlockCursor : Position(m);
    const int g = Cells(m).Get(p);
    if (!Item2(m) && (g == LCD_GLYPH_BLANK || g == LCD_GLYPH_DOT) && (p + 1) % LCD_COLUMNS != 0)
        ++p;
    m.State().m_nSavedBlockCursor = 0;
    MoveTo(m, p);
}

void DropKindChoice(CPanelMachine& m)
{
    const PanelFieldEditor held = m.Fields();
    const int base = m.Lcd().PageBase();
    EndEdit(m);
    // The block shown again is the one before the choice.
    CPanelState& s = m.State();
    s.m_nShownBlockPrefix = HeldLetter(held, base + BLOCK_PREFIX_POS);
    s.m_nShownBlockLetter = HeldLetter(held, base + BLOCK_KIND_POS);
    s.m_nShownBlockNumber = int(held.FieldValue(base + BLOCK_KIND_POS + 1));
    s.m_bShownBlockSheet2 = held.FieldValue(base + BLOCK_SUBPAGE_POS) == 2;
    DrawShownBlock(m, m.Lcd());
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

// The clear-block question of the function block item: asked, answered
// and dropped as over the ladder display.
bool ClearBlockAsked(const CPanelMachine& m)
{
    return State(m) == PANEL_EDIT_CONFIRM_CLEAR_BLOCK && m.Station().LadderProgram();
}
bool HeldBrowsingItem2(const CPanelMachine& m) { return HeldOnItem2(m) && Browsing(m) && m.Station().LadderProgram(); }

void Nothing(CPanelMachine&) {}

// The block the station says the page shows, on its sheet, from the
// records alone (the store may be a rebuilt machine's blank one).
void RedrawShownBlock(CPanelMachine& m)
{
    const CPanelState& s = m.State();
    if (!s.m_nShownBlockLetter)
        return;
    CPanelLcd& lcd = m.Lcd();
    if (Item2(m)) {
        lcd.m_bBlockPageAtTop = 1;
        lcd.m_nLcdTopLine = 0;
    }
    const int cursor = s.m_nPanelCursor;
    DrawHeldBase(m, lcd);
    if (HoldsPage(m))
        m.Fields().Render(lcd);
    m.PlaceCursor(cursor);
}

class BlockEditPage : public CPanelPage {
public:
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            // SEL held on the function block item: ESC does nothing, Up and
            // Down step the block number, DEL asks to clear the block.
            {PANEL_KEY_ESC, HeldOnItem2, Nothing, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, HeldOnItem2, [](CPanelMachine& m) { HeldNumberStep(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, HeldOnItem2, [](CPanelMachine& m) { HeldNumberStep(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DEL, HeldBrowsingItem2, LadderKeyDel, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, ClearBlockAsked, LadderKeyEsc, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, ClearBlockAsked, LadderKeyOk, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Choosing, [](CPanelMachine& m) { StepKindChoice(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Choosing, [](CPanelMachine& m) { StepKindChoice(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, OnPage, [](CPanelMachine& m) { Walk(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, OnPage, [](CPanelMachine& m) { Walk(m, 1); }, PANEL_PAGE_SAME},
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

    // A field, a kind choice or a clear question; over the ladder display
    // the page itself, which ESC leaves for the display's cell.
    bool EditOpen(const CPanelMachine& m) const override
    {
        return Editing(m) || Choosing(m) || ClearBlockAsked(m) || OverLadderDisplay(m);
    }

    void RedrawFromProgram(CPanelMachine& m) const override { RedrawShownBlock(m); }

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
