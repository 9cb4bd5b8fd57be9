// The system settings item: three sub-pages of settings, one a line with
// its value in columns 13-14. Up and Down walk the lines across the
// sub-pages, SEL edits the sub-page, Up and Down step the value under the
// cursor, OK stores the sub-page and, while linked, writes the line under
// the cursor to the controller.
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include "panel/DigitSteppers.h"
#include "panel/PanelSettingsCommit.h"

namespace {

// One setting: its sub-page and cell, its range, the station member and how
// it shows (its value a digit, or one of two or three glyphs).
enum SettingShow : int { SHOW_DIGIT, SHOW_SET_WHEN_ZERO, SHOW_SET_WHEN_NONZERO, SHOW_SET_WHEN_ONE, SHOW_IO_MODE,
                         SHOW_SIGN_KIND };
struct Setting {
    int subPage;
    int cell;
    int low, high;
    int CProgramBase::*member;
    int show;
};
// The module ID is one value in two cells (tens in 13, units in 14); the
// RS-485 format and rate are two settings of one line.
const Setting kSettings[] = {
    {1, 13, 0, 9, &CProgramBase::m_nStationId, SHOW_DIGIT},
    {1, 14, 0, 9, &CProgramBase::m_nStationId, SHOW_DIGIT},
    {1, 30, 1, 3, &CProgramBase::m_nSysSetting2, SHOW_IO_MODE},          // remote I/O
    {1, 46, 0, 1, &CProgramBase::m_nSysSetting3, SHOW_SET_WHEN_NONZERO}, // backlight
    {1, 62, 0, 1, &CProgramBase::m_nSysSetting1, SHOW_SET_WHEN_ZERO},    // M not kept
    {2, 14, 0, 3, &CProgramBase::m_nSysSetting6, SHOW_DIGIT},            // expansion units
    {2, 30, 0, 1, &CProgramBase::m_nSysSetting15, SHOW_SET_WHEN_ZERO},   // I/O alarm off
    {2, 46, 0, 1, &CProgramBase::m_nSysSetting4, SHOW_SET_WHEN_ONE},     // counters kept
    {2, 62, 0, 1, &CProgramBase::m_nSysSetting12, SHOW_SET_WHEN_ONE},    // keys as inputs
    {3, 13, 0, 2, &CProgramBase::m_nSysSetting10, SHOW_DIGIT},           // RS-485 format
    {3, 14, 0, 5, &CProgramBase::m_nSysSetting11, SHOW_DIGIT},           // RS-485 rate
    {3, 30, 0, 1, &CProgramBase::m_nRegisterType, SHOW_SIGN_KIND},
    {3, 46, 0, 8, &CProgramBase::m_nSysSetting5, SHOW_DIGIT},            // state memory
};

// The labels of each sub-page's lines; -1 for a line without one.
const int kLabels[3][4] = {
    {MENU_LABEL_SET_MODULE_ID, MENU_LABEL_SET_REMOTE_IO, MENU_LABEL_SET_BACKLIGHT, MENU_LABEL_SET_M_KEEP},
    {MENU_LABEL_SET_IO_NUMBER, MENU_LABEL_SET_IO_ALARM, MENU_LABEL_SET_C_KEEP, MENU_LABEL_SET_Z_KEYS},
    {MENU_LABEL_SET_RS485, MENU_LABEL_SET_REGISTERS, MENU_LABEL_SET_RETENTIVE, -1},
};

bool IsModuleIdCell(const Setting& s) { return s.subPage == 1 && s.cell <= 14 && s.cell >= 13; }

int StoredValue(CProgramBase& b, const Setting& s)
{
    const int v = b.*s.member;
    if (IsModuleIdCell(s))
        return s.cell == 13 ? v / 10 % 10 : v % 10;
    return v;
}

int GlyphOf(const Setting& s, int v)
{
    switch (s.show) {
    case SHOW_SET_WHEN_ZERO: return v == 0 ? LCD_GLYPH_CHECK_WIDE : LCD_GLYPH_CROSS;
    case SHOW_SET_WHEN_NONZERO: return v != 0 ? LCD_GLYPH_CHECK_WIDE : LCD_GLYPH_CROSS;
    case SHOW_SET_WHEN_ONE: return v == 1 ? LCD_GLYPH_CHECK_WIDE : LCD_GLYPH_CROSS;
    case SHOW_IO_MODE:
        return v == 1 ? LCD_GLYPH_LETTER_N : v == 2 ? LCD_GLYPH_LETTER_M : v == 3 ? LCD_GLYPH_LETTER_S : int(LCD_GLYPH_BLANK);
    case SHOW_SIGN_KIND: return v == 0 ? LCD_GLYPH_LETTER_U : LCD_GLYPH_LETTER_S;
    default: return DigitGlyph(v);
    }
}

int SubPage(const CPanelMachine& m) { return m.State().m_nSetSubPage; }

void DrawSettings(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    const int sub = SubPage(m);
    if (sub < 1 || sub > 3)
        return;
    LcdWriter w(lcd, 0);
    for (int line = 0; line < 4; ++line)
        if (kLabels[sub - 1][line] >= 0)
            LcdPutMenuLabel(lcd, kLabels[sub - 1][line], LanguageOf(m), LCD_COLUMNS * line);
    for (const Setting& s : kSettings)
        if (s.subPage == sub)
            lcd.Put(s.cell, GlyphOf(s, Editing(m) ? m.State().m_PanelDigits[s.cell] : StoredValue(BaseOf(m), s)));
}

// ---- browsing: the cursor on a line's value ----

int LastLine(int sub) { return sub == 3 ? 2 : 3; }
// Sub-page 1's first line starts on the module ID's tens; the RS-485 line
// of sub-page 3 is reached on its rate (cell 14), as every other line.
int LineCell(int sub, int line) { return line == 0 && sub == 1 ? 13 : LCD_COLUMNS * line + 14; }

void GoToLine(CPanelMachine& m, int sub, int line)
{
    m.State().m_nSetSubPage = sub;
    DrawSettings(m);
    PutCursor(m, LineCell(sub, line));
}

void LineDown(CPanelMachine& m)
{
    const int sub = SubPage(m);
    const int line = m.State().m_nPanelCursor / LCD_COLUMNS + 1;
    if (line <= LastLine(sub))
        GoToLine(m, sub, line);
    else if (sub < 3)
        GoToLine(m, sub + 1, 0);
}

void LineUp(CPanelMachine& m)
{
    const int sub = SubPage(m);
    const int line = m.State().m_nPanelCursor / LCD_COLUMNS - 1;
    if (line >= 0)
        GoToLine(m, sub, line);
    else if (sub > 1)
        GoToLine(m, sub - 1, 0);
    else
        GoToLine(m, sub, 0);
}

// ---- editing ----

const Setting* SettingAt(int sub, int cell)
{
    for (const Setting& s : kSettings)
        if (s.subPage == sub && s.cell == cell)
            return &s;
    return nullptr;
}

std::vector<int> SettingCells(int sub)
{
    std::vector<int> cells;
    for (const Setting& s : kSettings)
        if (s.subPage == sub)
            cells.push_back(s.cell);
    return cells;
}

void EditSettings(CPanelMachine& m)
{
    const int sub = SubPage(m);
    for (const Setting& s : kSettings)
        if (s.subPage == sub) {
            const int v = StoredValue(BaseOf(m), s);
            m.State().m_PanelDigits[s.cell] = v < s.low || v > s.high ? s.low : v;
        }
    m.State().m_nPanelEditState = ITEM_EDITING;
    DrawSettings(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

void StepSetting(CPanelMachine& m, bool up)
{
    CPanelState& st = m.State();
    if (const Setting* s = SettingAt(SubPage(m), st.m_nPanelCursor))
        st.m_PanelDigits[s->cell] = StepWrap(st.m_PanelDigits[s->cell], s->low, s->high, up);
    DrawSettings(m);
    PutCursor(m, st.m_nPanelCursor);
}

// OK: the sub-page's values into the station, then the line under the
// cursor to a linked controller. A new module ID addresses the controller
// only once the controller took it.
void CommitSettings(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    const int sub = SubPage(m);
    const int* d = m.State().m_PanelDigits;
    const int moduleId = 10 * d[13] + d[14];
    const bool linked = m.Station().IsLinked();
    for (const Setting& s : kSettings)
        if (s.subPage == sub && !IsModuleIdCell(s))
            b.*s.member = d[s.cell];
    if (sub == 1 && !linked)
        b.m_nStationId = moduleId;
    m.Station().MarkModified();
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    if (linked) {
        const int cursor = m.State().m_nPanelCursor;
        const int idToSend = cursor == 13 || cursor == 14 ? moduleId : b.m_nStationId;
        if (const char* text = SettingsCommitMessage(SendSystemSettingLine(b, LADDER_SETTINGS_COMMIT, sub, cursor, idToSend)))
            m.Effects().message = text;
    }
    DrawSettings(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

void EscapeSettings(CPanelMachine& m)
{
    if (!Editing(m)) {
        BackToMenuList(m);
        return;
    }
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawSettings(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

bool Browsing(const CPanelMachine& m) { return !Editing(m); }

class SettingsPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = PANEL_EDIT_NONE;
        GoToLine(m, 1, 0);
        m.PlaceCursor(14);
    }
    void Draw(CPanelMachine& m) const override { DrawSettings(m); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_SEL, Browsing, EditSettings, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Editing, CommitSettings, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { StepSetting(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { StepSetting(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Browsing, LineUp, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, LineDown, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(SettingCells(SubPage(m)), m.State().m_nPanelCursor, -1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(SettingCells(SubPage(m)), m.State().m_nPanelCursor, 1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, EscapeSettings, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

} // namespace

const CPanelPage& SettingsItemPage()
{
    static const SettingsPage page;
    return page;
}
