// The PARAMETER item's page: one block's parameters, browsed field by field
// with Up and Down, the kind and number chosen on the header, a value held
// as typed fields while edited and stored with OK. SEL held while Up or Down is released
// steps the block number from any sub-state.
#include "panel_ladder/PanelPage_Parameter.h"

#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"
#include "panel_ladder/ParamPageRules.h"

#include <algorithm>
#include <string>

namespace {

// The kinds in Up's order on the kind cell (Down goes backwards); the
// two-page kinds and the last number.
struct KindStep {
    char prefix;
    char letter;
    int last;
    bool twoPages;
};
const KindStep kKindOrder[] = {
    {' ', 'T', 31, false}, {' ', 'C', 31, false}, {' ', 'R', 31, false}, {' ', 'G', 31, false},
    {'A', 'S', 31, false}, {'M', 'D', 31, false}, {'P', 'I', 15, true},  {'M', 'X', 15, true},
    {'A', 'R', 15, true},  {'M', 'U', 15, false},
};
const int kKindCount = int(sizeof kKindOrder / sizeof kKindOrder[0]);

int KindIndex(const ParamRef& ref)
{
    for (int i = 0; i < kKindCount; ++i)
        if (kKindOrder[i].letter == ref.letter && (ref.letter != 'R' || (kKindOrder[i].prefix == 'A') == (ref.prefix == 'A')))
            return i;
    return -1;
}

int State(const CPanelMachine& m) { return m.State().m_nPanelEditState; }
int Cursor(const CPanelMachine& m) { return m.State().m_nPanelCursor; }
bool In(const CPanelMachine& m, int state) { return State(m) == state; }
bool Held(const CPanelMachine& m) { return m.State().m_bSelHeld != 0; }
bool Browsing(const CPanelMachine& m) { return In(m, PANEL_EDIT_PAGE); }
bool Editing(const CPanelMachine& m) { return In(m, PANEL_EDIT_BLOCK_FIELD); }
bool Choosing(const CPanelMachine& m) { return In(m, PANEL_EDIT_BLOCK_KIND); }

// A kind choice holds the block chosen so far (the kind's index in the
// order above, the number); the station's state keeps the block shown
// before it until OK, so that ESC, or the end of the panel session, shows
// that one again.
PanelFieldEditor ChoiceSession(int kind, int number)
{
    std::vector<std::string> letters;
    for (const KindStep& k : kKindOrder)
        letters.push_back(std::string(1, k.letter));
    PanelField k = PanelChoiceField(PARAM_KIND_CELL, PanelChoiceTexts(letters), kind);
    return PanelFieldEditor({k, PanelNumberField(PARAM_NUMBER_CELL - 1, 1, kKindOrder[kind].last, number)});
}

bool HoldsChoice(const CPanelMachine& m) { return Choosing(m) && m.Fields().FieldAt(PARAM_KIND_CELL); }

// The block the page is about: the one chosen so far while a kind is
// chosen, else the shown one.
ParamRef Ref(const CPanelMachine& m)
{
    ParamRef ref = ShownParamRef(m.State(), m.Station());
    if (!HoldsChoice(m))
        return ref;
    const KindStep& kind = kKindOrder[m.Fields().FieldValue(PARAM_KIND_CELL)];
    ref.prefix = kind.prefix;
    ref.letter = kind.letter;
    ref.number = int(m.Fields().FieldValue(PARAM_NUMBER_CELL));
    ref.subPage2 = false;
    const unsigned char* r = m.Station().BlockRecordOf(ref.prefix == ' ' ? 0 : ref.prefix, ref.letter, ref.number);
    ref.mode = r ? r[1] >> 4 : 0;
    return ref;
}

// Draws a block's page on a sheet (sheet 2 only for a two-page kind); the
// station's state keeps which block and sheet it is, and the drawing
// follows it.
void Draw(CPanelMachine& m, const KindStep& kind, int number, bool sheet2)
{
    CPanelState& s = m.State();
    s.m_bPanelPidArPage = kind.twoPages ? 1 : 0;
    s.m_nShownBlockPrefix = kind.prefix;
    s.m_nShownBlockLetter = kind.letter;
    s.m_nShownBlockNumber = number;
    s.m_bShownBlockSheet2 = kind.twoPages && sheet2 ? 1 : 0;
    m.Station().LcdShowParameterPage(m.Lcd(), kind.prefix, kind.letter, number);
}

// The shown block's page from the program alone, on the sheet it showed.
void DrawShownBlock(CPanelMachine& m)
{
    const ParamRef ref = Ref(m);
    const int i = KindIndex(ref);
    if (i < 0)
        Draw(m, kKindOrder[0], 1, false);
    else
        Draw(m, kKindOrder[i], ref.number, ref.subPage2);
}

// The shown block's other sheet (the same page for a one-page kind).
void DrawOtherSheet(CPanelMachine& m, const ParamRef& ref)
{
    const int i = KindIndex(ref);
    if (i >= 0)
        Draw(m, kKindOrder[i], ref.number, !ref.subPage2);
}

// The same sheet again, the cursor kept on its field.
void RedrawSameSheet(CPanelMachine& m)
{
    const int cursor = Cursor(m);
    DrawShownBlock(m);
    m.State().m_nPanelCursor = cursor;
}

// A block chosen on the header shown, its first sheet: held while a kind
// is chosen, else the shown block.
void ShowChosen(CPanelMachine& m, int kind, int number)
{
    if (!HoldsChoice(m)) {
        Draw(m, kKindOrder[kind], number, false);
        return;
    }
    CPanelState& s = m.State();
    const int shown[4] = {s.m_nShownBlockPrefix, s.m_nShownBlockLetter, s.m_nShownBlockNumber, s.m_bShownBlockSheet2};
    Draw(m, kKindOrder[kind], number, false);
    s.m_nShownBlockPrefix = shown[0];
    s.m_nShownBlockLetter = shown[1];
    s.m_nShownBlockNumber = shown[2];
    s.m_bShownBlockSheet2 = shown[3];
    m.Fields() = ChoiceSession(kind, number);
}

// ---- SEL held: the block number ----

void StepNumber(CPanelMachine& m, int direction)
{
    const ParamRef ref = Ref(m);
    const int i = KindIndex(ref);
    if (i < 0)
        return;
    const int last = kKindOrder[i].last;
    int number = ref.number + direction;
    number = number > last ? 1 : number < 1 ? last : number;
    ShowChosen(m, i, number);
}

// A field edit ends unstored; a kind choice goes on from the new number.
void HeldStep(CPanelMachine& m, int direction)
{
    if (Editing(m)) {
        m.Fields() = PanelFieldEditor();
        m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    }
    StepNumber(m, direction);
    m.MoveCursor(PARAM_KIND_CELL);
}
void HeldUp(CPanelMachine& m) { HeldStep(m, 1); }
void HeldDown(CPanelMachine& m) { HeldStep(m, -1); }

// ---- kind and number on the header ----

void ChooseKind(CPanelMachine& m, int direction)
{
    const ParamRef ref = Ref(m);
    const int cursor = Cursor(m);
    if (cursor == PARAM_NUMBER_CELL) {
        StepNumber(m, direction);
    } else if (cursor == PARAM_KIND_CELL) {
        const int i = KindIndex(ref);
        if (i >= 0)
            ShowChosen(m, (i + direction + kKindCount) % kKindCount, 1);
    }
    m.MoveCursor(cursor);
}

// ---- browsing ----

int RampBrowse(CPanelMachine& m, const ParamRef& ref, int cursor, int direction)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    const int sameColumn = column < 4 ? 5 : column;
    auto other = [&](int target) {
        DrawOtherSheet(m, ref);
        return target;
    };
    if (direction > 0) {
        if (cursor == PARAM_KIND_CELL)
            return LCD_COLUMNS + 5;
        if (line == 3)
            return other(PARAM_KIND_CELL);
        return line == 0 ? cursor : (line + 1) * LCD_COLUMNS + sameColumn;
    }
    if (!ref.subPage2) {
        if (cursor == PARAM_KIND_CELL)
            return other(3 * LCD_COLUMNS + 5);
        return line == 1 ? PARAM_KIND_CELL : line >= 2 ? (line - 1) * LCD_COLUMNS + sameColumn : cursor;
    }
    if (line == 0)
        return other(3 * LCD_COLUMNS + 5);
    if (line == 1)
        return ref.mode == 1 ? sameColumn : PARAM_KIND_CELL;
    return (line - 1) * LCD_COLUMNS + sameColumn;
}

void Browse(CPanelMachine& m, int direction)
{
    const ParamRef ref = Ref(m);
    const int cursor = Cursor(m);
    int target = cursor, walk = PARAM_WALK_SKIP;
    if (ref.letter == 'R' && ref.prefix == 'A') {
        target = RampBrowse(m, ref, cursor, direction);
    } else if (const ParamBrowseRow* row = FindBrowseRow(ref)) {
        target = BrowseTarget(*row, cursor, direction);
        walk = row->walk;
        // PI and MX walk through both sheets as AR does: past the last
        // line Down shows the other sheet, Up on the kind cell too.
        const int i = KindIndex(ref);
        const int last = BrowseTarget(*row, PARAM_KIND_CELL, -1);
        if (i >= 0 && kKindOrder[i].twoPages && direction > 0 && target == PARAM_KIND_CELL && cursor != target) {
            DrawOtherSheet(m, ref);
        } else if (i >= 0 && kKindOrder[i].twoPages && direction < 0 && cursor == PARAM_KIND_CELL) {
            DrawOtherSheet(m, ref);
            target = last;
        }
    } else {
        return; // a block without parameters: no stops
    }
    if (walk == PARAM_WALK_TIMER && direction < 0 && target != PARAM_KIND_CELL)
        target = target / LCD_COLUMNS * LCD_COLUMNS;
    m.MoveCursor(SettleCursor(m.Lcd(), target, walk, direction > 0));
}

// ---- SEL ----

// The cell of the field on the cursor's line of the stored page: the
// cursor's own when it shows a digit there, else where browsing settles.
int StoredFieldCell(const CPanelMachine& m, const ParamRef& ref, int cursor)
{
    const CPanelLcd& lcd = m.Lcd();
    if (IsDigitGlyph(lcd.Cell(cursor)))
        return cursor;
    const ParamBrowseRow* row = FindBrowseRow(ref);
    if (!row)
        return SettleCursor(lcd, cursor, PARAM_WALK_SKIP, true);
    for (int stop : row->stops)
        if (stop && stop != PARAM_KIND_CELL && stop / LCD_COLUMNS == cursor / LCD_COLUMNS)
            return SettleCursor(lcd, stop, row->walk, true);
    return cursor;
}

// ---- the held values ----

// A field edit holds the page's values as typed fields loaded from the
// stored record when the edit starts (a live page too: an edit begins from
// the stored value, a reference as the reference it is); the keys step the
// held values and show them, and OK stores what they hold, never what the
// LCD shows.
void ShowHeld(CPanelMachine& m) { RenderParamFields(m.Lcd(), Ref(m), m.Fields()); }

void HoldStoredValues(CPanelMachine& m)
{
    const ParamRef ref = Ref(m);
    const int cursor = Cursor(m);
    IPanelStation& station = m.Station();
    const char prefix = ref.prefix == ' ' ? 0 : ref.prefix;
    station.LcdShowStoredParameterPage(m.Lcd(), ref.prefix, ref.letter, ref.number);
    m.State().m_nPanelCursor = cursor;
    unsigned char beside[3] = {0, 0, 0};
    const bool kept = station.BlockCellBeside(prefix, ref.letter, ref.number, beside);
    m.Fields() = PanelFieldEditor(LoadParamFields(ref, station.BlockRecordOf(prefix, ref.letter, ref.number),
                                                  kept ? beside : nullptr, station.MenuLanguage()));
    ShowHeld(m);
}

bool HoldsPage(const CPanelMachine& m) { return m.Fields().HasFields(); }

void StartFieldEdit(CPanelMachine& m)
{
    HoldStoredValues(m);
    m.State().m_nPanelEditState = PANEL_EDIT_BLOCK_FIELD;
}

// The chosen block becomes the shown one.
void TakeChoice(CPanelMachine& m)
{
    if (HoldsChoice(m)) {
        const ParamRef chosen = Ref(m);
        m.Fields() = PanelFieldEditor();
        ShowChosen(m, KindIndex(chosen), chosen.number);
    }
}

void ConfirmKindChoice(CPanelMachine& m)
{
    TakeChoice(m);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
}

void SelOnPage(CPanelMachine& m)
{
    CPanelState& s = m.State();
    if (Cursor(m) == PARAM_KIND_CELL) {
        const ParamRef shown = Ref(m);
        s.m_nPanelEditState = PANEL_EDIT_BLOCK_KIND;
        m.Fields() = ChoiceSession(std::max(0, KindIndex(shown)), shown.number);
    } else {
        StartFieldEdit(m);
        if (m.Station().IsLive())
            s.m_nPanelCursor = StoredFieldCell(m, Ref(m), Cursor(m));
        // An edit begun on a reference's letters starts on its number's
        // low digit, which Up and Down step.
        s.m_nPanelCursor = ReferenceNumberCell(m.Fields(), Cursor(m));
    }
    m.MoveCursor(Cursor(m));
}

void SelOnKind(CPanelMachine& m)
{
    if (Cursor(m) == PARAM_KIND_CELL) {
        ChooseKind(m, 1);
    } else {
        TakeChoice(m);
        StartFieldEdit(m);
    }
    m.MoveCursor(Cursor(m));
}

void SelOnField(CPanelMachine& m)
{
    if (!HoldsPage(m))
        return;
    const int cursor = SelParamField(m.Fields(), Ref(m), Cursor(m));
    ShowHeld(m);
    m.MoveCursor(cursor);
}

// ---- field editing and OK ----

void EditField(CPanelMachine& m, int direction)
{
    if (HoldsPage(m) && StepParamField(m.Fields(), Ref(m), Cursor(m), direction))
        ShowHeld(m);
    m.MoveCursor(Cursor(m));
}

void Commit(CPanelMachine& m)
{
    const ParamRef ref = Ref(m);
    const char prefix = ref.prefix == ' ' ? 0 : ref.prefix;
    IPanelStation& station = m.Station();
    std::vector<PanelEdit> edits;
    if (HoldsPage(m))
        edits = CommitParamField(m.Fields(), ref, station.BlockRecordOf(prefix, ref.letter, ref.number), Cursor(m));
    m.Fields() = PanelFieldEditor();
    const int table = station.BlockTableOf(prefix, ref.letter);
    for (PanelEdit& e : edits) {
        e.table = table;
        e.number = ref.number;
    }
    if (!edits.empty())
        m.StoreParameters(edits);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    // A timer's cursor settles on the preset's first digit again.
    if (ref.letter == 'T')
        m.MoveCursor(SettleCursor(m.Lcd(), Cursor(m), PARAM_WALK_TIMER, false));
    m.MoveCursor(Cursor(m));
}

// ---- ESC ----

void DropEdit(CPanelMachine& m)
{
    m.Fields() = PanelFieldEditor();
    RedrawSameSheet(m);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    m.MoveCursor(Cursor(m));
}

// The block shown again is the one before the choice.
void DropKindChoice(CPanelMachine& m)
{
    m.Fields() = PanelFieldEditor();
    DrawShownBlock(m);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    m.MoveCursor(PARAM_KIND_CELL);
}

// ---- Left and Right ----

// Choosing the block: between the kind letter and the number's low digit.
void WalkChoice(CPanelMachine& m, int direction)
{
    if (Cursor(m) == (direction > 0 ? PARAM_KIND_CELL : PARAM_NUMBER_CELL))
        m.MoveCursor(direction > 0 ? PARAM_NUMBER_CELL : PARAM_KIND_CELL);
}

void Walk(CPanelMachine& m, int direction)
{
    const int q = ParamWalkTarget(m.Lcd(), Ref(m), Cursor(m), direction, Editing(m));
    if (q >= 0)
        m.MoveCursor(q);
}

void LeaveToMenu(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_bPanelPidArPage = 0;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = LCD_COLUMNS * (PANEL_ITEM_PARAMETER - 1);
}

class ParameterPage : public CPanelPage {
public:
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, Held, HeldUp, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Held, HeldDown, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Choosing, [](CPanelMachine& m) { ChooseKind(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Choosing, [](CPanelMachine& m) { ChooseKind(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { EditField(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { EditField(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { Browse(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { Browse(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Editing, Commit, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Choosing, ConfirmKindChoice, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Browsing, SelOnPage, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Choosing, SelOnKind, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Editing, SelOnField, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, Held, [](CPanelMachine&) {}, PANEL_PAGE_SAME}, // SEL held: ESC does nothing
            {PANEL_KEY_ESC, Editing, DropEdit, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, Choosing, DropKindChoice, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, LeaveToMenu, PANEL_PAGE_MAIN_MENU},
            {PANEL_KEY_LEFT, Choosing, [](CPanelMachine& m) { WalkChoice(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Choosing, [](CPanelMachine& m) { WalkChoice(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Browsing, [](CPanelMachine& m) { Walk(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Browsing, [](CPanelMachine& m) { Walk(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing, [](CPanelMachine& m) { Walk(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing, [](CPanelMachine& m) { Walk(m, 1); }, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // The page follows the program while it is browsed, live or stopped
    // (a Read or an Undo changed it); an edit keeps its cells.
    void Refresh(CPanelMachine& m) const override
    {
        if (!Browsing(m))
            return;
        RedrawSameSheet(m);
        m.PlaceCursor(Cursor(m));
    }

    bool EditOpen(const CPanelMachine& m) const override { return Editing(m) || Choosing(m); }

    void RedrawFromProgram(CPanelMachine& m) const override
    {
        DrawShownBlock(m);
        m.PlaceCursor(Cursor(m));
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        return Editing(m) ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

const CPanelPage& ParameterPanelPage()
{
    static const ParameterPage page;
    return page;
}

void PanelEnterParameterPage(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = PANEL_ITEM_PARAMETER;
    s.m_nPanelEditState = PANEL_EDIT_PAGE;
    CPanelLcd& lcd = m.Lcd();
    lcd.m_nLcdTopLine = 0;
    lcd.m_bBlockPageAtTop = 0;
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    Draw(m, kKindOrder[0], 1, false);
    m.MoveCursor(PARAM_KIND_CELL);
}
