// The clock item: the clock page (the relay's clock while linked, the PC's
// otherwise) and the summer/winter time page; Up and Down switch between
// them, SEL edits the shown one, OK commits it: the clock to the linked
// controller, the summer/winter rule into the station.
#include "panel/PanelItemPages.h"

#include "panel/PanelSettingsCommit.h"
#include "panel/DigitSteppers.h"
#include "panel/PanelCalendar.h"
#include "panel/PanelWeekdays.h"

namespace {

enum : int {
    CLOCK_PARK_CELL = 64, // the cursor off the page while nothing is edited
    CLOCK_COLON_CELL = 41, // between the hour and the minute
    DST_CELL_MODE = 16,
    DST_USER_MODE = 3,
};

// ---- the clock page ----

PanelClockFields EditedClock(const CPanelState& s)
{
    PanelClockFields f;
    f.yearTens = s.m_PanelDigits[CLOCK_CELL_YEAR_TENS];
    f.yearUnits = s.m_PanelDigits[CLOCK_CELL_YEAR_UNITS];
    f.month = s.m_nPanelRtcMonth;
    f.day = s.m_nPanelRtcDay;
    f.weekday = s.m_nPanelRtcWeekday;
    f.hour = s.m_nPanelRtcHour;
    f.minute = s.m_nPanelRtcMinute;
    return f;
}

void KeepEditedClock(CPanelState& s, const PanelClockFields& f)
{
    s.m_PanelDigits[18] = 2;
    s.m_PanelDigits[19] = 0;
    s.m_PanelDigits[CLOCK_CELL_YEAR_TENS] = f.yearTens;
    s.m_PanelDigits[CLOCK_CELL_YEAR_UNITS] = f.yearUnits;
    s.m_nPanelRtcMonth = f.month;
    s.m_nPanelRtcDay = f.day;
    s.m_nPanelRtcWeekday = f.weekday;
    s.m_nPanelRtcHour = f.hour;
    s.m_nPanelRtcMinute = f.minute;
}

PanelClockRules Rules(const CPanelMachine& m) { return ItemsOf(m).ClockRules(m.State()); }

// Where the cursor goes after a page switch or the clock's commit.
int ParkCell(const CPanelMachine& m) { return Rules(m).keepCursor ? m.State().m_nPanelCursor : int(CLOCK_PARK_CELL); }

PanelClock ShownClock(const CPanelMachine& m)
{
    if (!Editing(m))
        return m.Station().Clock();
    const PanelClockFields f = EditedClock(m.State());
    return {f.Year(), f.month, f.day, f.weekday, f.hour, f.minute};
}

void DrawClockPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    if (ItemsOf(m).LcdShowClockPage(lcd, false))
        return;
    lcd.ClearRange(0, 192);
    LcdWriter w(lcd, 0);
    // The caption starts with the letter the blink of the colon looks for.
    w.Text(0, 0, "RTC SET V");
    const CString& version = BaseOf(m).m_strFirmware;
    if (m.Station().IsLinked() && version.GetLength() >= 3) {
        w.Char(0, 9, version[0]);
        w.Char(0, 10, '.');
        w.Char(0, 11, version[2]);
    } else {
        w.Glyph(0, 9, LCD_GLYPH_CROSS);
        w.Char(0, 10, '.');
        w.Glyph(0, 11, LCD_GLYPH_CROSS);
    }
    const PanelClock c = ShownClock(m);
    PutDigits(lcd, w.At(1, 2), c.year, 4);
    w.Glyph(1, 6, LCD_GLYPH_DOT);
    PutDigits(lcd, w.At(1, 7), c.month, 2);
    w.Glyph(1, 9, LCD_GLYPH_DOT);
    PutDigits(lcd, w.At(1, 10), c.day, 2);
    LcdPutWeekdayName(lcd, LanguageOf(m), c.weekday, w.At(2, 2), w.At(2, 3));
    PutDigits(lcd, w.At(2, 7), c.hour, 2);
    w.Glyph(2, 9, LCD_GLYPH_COLON);
    PutDigits(lcd, w.At(2, 10), c.minute, 2);
}

// SEL: the shown clock goes into the edited fields.
void EditClock(CPanelMachine& m)
{
    if (Rules(m).clockEditNeedsLink && !m.Station().IsLinked())
        return;
    const PanelClock c = m.Station().Clock();
    PanelClockFields f;
    f.yearTens = c.year / 10 % 10;
    f.yearUnits = c.year % 10;
    f.month = c.month;
    f.day = c.day;
    f.weekday = c.weekday;
    f.hour = c.hour;
    f.minute = c.minute;
    KeepEditedClock(m.State(), f);
    m.State().m_nPanelEditState = ITEM_EDITING;
    DrawClockPage(m);
    PutCursor(m, Rules(m).editCell);
}

// The fields Left and Right walk (the weekday follows the date).
const std::vector<int>& ClockCells()
{
    static const std::vector<int> cells = {CLOCK_CELL_YEAR_TENS, CLOCK_CELL_YEAR_UNITS, CLOCK_CELL_MONTH,
                                           CLOCK_CELL_DAY, CLOCK_CELL_HOUR, CLOCK_CELL_MINUTE};
    return cells;
}

void StepClock(CPanelMachine& m, bool up)
{
    PanelClockFields f = EditedClock(m.State());
    if (StepClockField(f, m.State().m_nPanelCursor, up))
        KeepEditedClock(m.State(), f);
    DrawClockPage(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

// OK: the linked controller's clock is set to the page; the second keeps
// its last value. Offline there is no clock to set and the edit stays.
void CommitClock(CPanelMachine& m)
{
    if (!m.Station().IsLinked())
        return;
    const PanelClockFields f = EditedClock(m.State());
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    RelayClock c = RelayClockTime;
    c.year = f.Year() - 2000;
    c.month = f.month;
    c.day = PanelClampDay(f.Year(), f.month, f.day);
    c.weekday = PanelWeekdayOf(f.Year(), f.month, c.day);
    c.hour = f.hour;
    c.minute = f.minute;
    m.State().m_nPanelRtcDay = c.day;
    if (!WriteRelayClock(BaseOf(m), c))
        m.Effects().message = "The controller's clock was not set.";
    DrawClockPage(m);
    PutCursor(m, ParkCell(m));
}

// ---- the summer/winter time page ----

const char* const kDstModes[] = {"NO", "EUROPE", "USA", "OTHER"};

struct DstValues {
    int mode;
    int rule[5]; // start month, start week, hour, end month, end week
};

// The cells of the rule's two-digit values, by rule field.
const int kDstUnitsCells[5] = {42, 47, 31, 58, 63};

DstValues ShownDst(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    const int* d = m.State().m_PanelDigits;
    DstValues v{Editing(m) ? d[DST_CELL_MODE] : b.m_nDaylightSaving, {}};
    for (int k = 0; k < 5; ++k) {
        if (Editing(m))
            v.rule[k] = 10 * d[kDstUnitsCells[k] - 1] + d[kDstUnitsCells[k]];
        else if (v.mode >= 1 && v.mode <= 3)
            v.rule[k] = b.m_DaylightRules[v.mode - 1][k];
    }
    return v;
}

void DrawDstPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    if (ItemsOf(m).LcdShowClockPage(lcd, true))
        return;
    lcd.ClearRange(0, 192);
    LcdWriter w(lcd, 0);
    w.Text(0, 0, "SUM/WIN SET");
    w.Text(1, 12, "H:");
    w.Text(2, 0, "SUM");
    w.Text(3, 0, "WINTER");
    for (int line = 2; line <= 3; ++line) {
        w.Text(line, 7, "M:");
        w.Text(line, 12, "D:");
    }
    const DstValues v = ShownDst(m);
    if (v.mode < 0 || v.mode > 3)
        return;
    w.Text(1, 0, kDstModes[v.mode]);
    if (v.mode == 0)
        return;
    for (int k = 0; k < 5; ++k)
        PutDigits(lcd, kDstUnitsCells[k] - 1, v.rule[k], 2);
}

void EditDst(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    int* d = m.State().m_PanelDigits;
    const int mode = b.m_nDaylightSaving >= 0 && b.m_nDaylightSaving <= 3 ? b.m_nDaylightSaving : 0;
    d[DST_CELL_MODE] = mode;
    for (int k = 0; k < 5; ++k) {
        const int value = mode ? b.m_DaylightRules[mode - 1][k] : 0;
        d[kDstUnitsCells[k] - 1] = value / 10 % 10;
        d[kDstUnitsCells[k]] = value % 10;
    }
    m.State().m_nPanelEditState = ITEM_EDITING;
    DrawDstPage(m);
    PutCursor(m, DST_CELL_MODE);
}

// Only the user's rule has values to edit; the others are fixed.
std::vector<int> DstCells(const CPanelMachine& m)
{
    if (m.State().m_PanelDigits[DST_CELL_MODE] != DST_USER_MODE)
        return {DST_CELL_MODE};
    return {DST_CELL_MODE, 31, 42, 47, 58, 63};
}

// The next or previous mode, showing its own rule.
void StepDstMode(CPanelMachine& m, bool up)
{
    CPanelState& s = m.State();
    const int mode = StepWrap(s.m_PanelDigits[DST_CELL_MODE], 0, 3, up);
    for (int k = 0; k < 5; ++k) {
        const int value = mode ? BaseOf(m).m_DaylightRules[mode - 1][k] : 0;
        s.m_PanelDigits[kDstUnitsCells[k] - 1] = value / 10 % 10;
        s.m_PanelDigits[kDstUnitsCells[k]] = value % 10;
    }
    s.m_PanelDigits[DST_CELL_MODE] = mode;
}

void StepDst(CPanelMachine& m, bool up)
{
    CPanelState& s = m.State();
    if (s.m_nPanelCursor == DST_CELL_MODE) {
        if (!Rules(m).selStepsDstMode)
            StepDstMode(m, up);
    } else if (s.m_PanelDigits[DST_CELL_MODE] == DST_USER_MODE) {
        StepDaylightField(s.m_PanelDigits, s.m_nPanelCursor, up);
    }
    DrawDstPage(m);
    PutCursor(m, s.m_nPanelCursor);
}

// OK: the mode, and the user's rule when it is the mode, into the station;
// they reach the controller with the next program write.
void CommitDst(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    const DstValues v = ShownDst(m);
    b.m_nDaylightSaving = v.mode;
    if (v.mode == DST_USER_MODE)
        for (int k = 0; k < 5; ++k)
            b.m_DaylightRules[DST_USER_MODE - 1][k] = v.rule[k];
    m.Station().MarkModified();
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawDstPage(m);
    PutCursor(m, CLOCK_PARK_CELL);
}

// ---- the item ----

bool OnDst(const CPanelMachine& m) { return m.State().m_bPanelDstPage != 0; }
bool EditingClock(const CPanelMachine& m) { return Editing(m) && !OnDst(m); }
bool EditingDst(const CPanelMachine& m) { return Editing(m) && OnDst(m); }
bool Browsing(const CPanelMachine& m) { return !Editing(m); }
// SEL on the mode cell of the edited summer time page steps the mode (on a
// ladder station Up and Down step it as well).
bool SelOnDstMode(const CPanelMachine& m)
{
    return EditingDst(m) && Rules(m).dstModeSteps && m.State().m_nPanelCursor == DST_CELL_MODE;
}

// SEL not editing: the shown page into its edited fields, where it may be.
void EditShownPage(CPanelMachine& m)
{
    if (!OnDst(m))
        EditClock(m);
    else if (Rules(m).dstEditable)
        EditDst(m);
}

void SwitchPage(CPanelMachine& m)
{
    m.State().m_bPanelDstPage = !m.State().m_bPanelDstPage;
    if (OnDst(m))
        DrawDstPage(m);
    else
        DrawClockPage(m);
    PutCursor(m, ParkCell(m));
}

void Walk(CPanelMachine& m, int direction)
{
    if (!(OnDst(m) ? Rules(m).dstWalks : Rules(m).clockWalks))
        return;
    const std::vector<int> cells = OnDst(m) ? DstCells(m) : ClockCells();
    const int cursor = m.State().m_nPanelCursor;
    int next = WalkCells(cells, cursor, direction);
    if (next == cursor && Rules(m).wrapWalk && !cells.empty())
        next = direction > 0 ? cells.front() : cells.back();
    PutCursor(m, next);
}

// ESC while editing drops the edit; else back to the list.
void Escape(CPanelMachine& m)
{
    if (!Editing(m)) {
        BackToMenuList(m);
        return;
    }
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    if (OnDst(m))
        DrawDstPage(m);
    else
        DrawClockPage(m);
    PutCursor(m, CLOCK_PARK_CELL);
}

class ClockPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_bPanelDstPage = 0;
        m.State().m_nPanelEditState = PANEL_EDIT_NONE;
        DrawClockPage(m);
        PutCursor(m, Rules(m).entryCell);
    }

    void Draw(CPanelMachine& m) const override
    {
        if (OnDst(m))
            DrawDstPage(m);
        else
            DrawClockPage(m);
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Browsing, EditShownPage, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, SelOnDstMode,
             [](CPanelMachine& m) {
                 StepDstMode(m, true);
                 DrawDstPage(m);
                 PutCursor(m, DST_CELL_MODE);
             },
             PANEL_PAGE_SAME},
            {PANEL_KEY_OK, EditingClock, CommitClock, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, EditingDst, CommitDst, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, EditingClock, [](CPanelMachine& m) { StepClock(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, EditingClock, [](CPanelMachine& m) { StepClock(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, EditingDst, [](CPanelMachine& m) { StepDst(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, EditingDst, [](CPanelMachine& m) { StepDst(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Browsing, SwitchPage, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, SwitchPage, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing, [](CPanelMachine& m) { Walk(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing, [](CPanelMachine& m) { Walk(m, +1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, Escape, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // Not edited, the page follows the clock.
    void Refresh(CPanelMachine& m) const override
    {
        Draw(m);
        PutCursor(m, m.State().m_nPanelCursor);
    }

    // A ladder station's clock page blinks the colon between the hour and
    // the minute while nothing is edited; an edit shows it steady.
    void Decorate(const CPanelMachine& m, PanelScreen& screen) const override
    {
        if (OnDst(m) || Editing(m) || !m.Station().LadderProgram())
            return;
        screen.cells[CLOCK_COLON_CELL] = m.BlinkOn() ? LCD_GLYPH_COLON : LCD_GLYPH_BLANK;
    }
};

} // namespace

const CPanelPage& ClockItemPage()
{
    static const ClockPage page;
    return page;
}
