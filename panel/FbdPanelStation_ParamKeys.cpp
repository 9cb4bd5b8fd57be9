// The parameter item's value fields: Up and Down walk the cursor between the
// fields of the shown block, SEL starts an edit of the field under the
// cursor, Left and Right move between its digits, Up and Down step the digit
// and OK stores the value through the program's edit door. Which cells hold
// which setting is one table row per kind and page mode.
#include "panel/FbdMenuPages.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel/FbdPanelStation.h"
#include "panel/FbdPanelStation_Pages.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A setting shown on the page: the cells of its number, in walk order of
// the Up/Down keys; `modes` picks the modes whose page shows it.
struct ParamPageField {
    int type;
    bool (*modes)(int mode);
    const char* key;
    int first, last;
    double scale = 1; // the stored value is the shown number times this
    int page = 0;     // of a two-page block: 1 or 2; 0 for any
};

bool AnyTimer(int mode) { return mode != TIMER_MODE_COIL; }
bool FlashTimer(int mode) { return mode == TIMER_MODE_FLASH2; }
bool StandardCounter(int mode) { return mode <= 6; }
bool IntervalCounter(int mode) { return mode == COUNTER_MODE_HS_COMPARE; }
bool AnyMode(int) { return true; }
bool ComparedPair(int mode) { return mode < 3; }

const ParamPageField kParamFields[] = {
    {ELEM_TIMER, AnyTimer, "preset1", 36, 40},
    {ELEM_TIMER, FlashTimer, "preset2", 52, 56},
    {ELEM_COUNTER, StandardCounter, "preset", 36, 41},
    {ELEM_COUNTER, IntervalCounter, "fixedTime", 20, 24},
    {ELEM_COUNTER, IntervalCounter, "upper", 36, 41},
    {ELEM_ANALOG_COMPARE, AnyMode, "ax", 20, 24},
    {ELEM_ANALOG_COMPARE, ComparedPair, "ay", 36, 40},
    {ELEM_ANALOG_COMPARE, AnyMode, "reference", 52, 56},
    {ELEM_AS, AnyMode, "v1", 21, 25},
    {ELEM_AS, AnyMode, "v2", 37, 41},
    {ELEM_AS, AnyMode, "v3", 53, 57},
    {ELEM_MD, AnyMode, "v1", 21, 25},
    {ELEM_MD, AnyMode, "v2", 37, 41},
    {ELEM_MD, AnyMode, "v3", 53, 57},
    {ELEM_DR, AnyMode, "preset", 39, 43},
    {ELEM_PID, AnyMode, "sv", 21, 25, 1, 1},
    {ELEM_PID, AnyMode, "pv", 37, 41, 1, 1},
    {ELEM_PID, AnyMode, "ts", 53, 58, 100, 1},
    {ELEM_PID, AnyMode, "kp", 21, 25, 1, 2},
    {ELEM_PID, AnyMode, "ti", 37, 42, 10, 2},
    {ELEM_PID, AnyMode, "td", 53, 58, 100, 2},
};

int PageShown(const CPanelLcd& lcd) { return lcd.Cell(LCD_PAGE_CELLS - 1) == LCD_GLYPH_PAGE2 ? 2 : 1; }

CFBDProgram* ProgramOf(const CPanelMachine& m)
{
    auto* station = dynamic_cast<FbdPanelStation*>(&m.Station());
    return station ? &station->Program() : nullptr;
}

const CItemBase* ShownBlock(const CPanelMachine& m)
{
    const CFBDProgram* p = ProgramOf(m);
    return p ? p->m_ItemList.FindByName(m.State().m_strPanelElement) : nullptr;
}

bool IsDigit(int glyph) { return glyph >= LCD_GLYPH_DIGIT0 && glyph <= LCD_GLYPH_DIGIT0 + 9; }

// The fields of the shown block that hold a constant (a wired setting
// shows its source and is not edited here).
std::vector<const ParamPageField*> FieldsShown(const CPanelMachine& m)
{
    std::vector<const ParamPageField*> fields;
    const CItemBase* e = ShownBlock(m);
    if (!e)
        return fields;
    const int mode = ParamInt(*e, "mode");
    for (const ParamPageField& f : kParamFields) {
        if (f.type == e->m_nType && f.modes(mode) && (f.page == 0 || f.page == PageShown(m.Lcd()))
            && IsDigit(m.Lcd().Cell(f.last)))
            fields.push_back(&f);
    }
    return fields;
}

const ParamPageField* FieldAt(const CPanelMachine& m, int cell)
{
    for (const ParamPageField* f : FieldsShown(m)) {
        if (cell >= f->first && cell <= f->last)
            return f;
    }
    return nullptr;
}

bool OnParameterPage(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return FbdPageOf(m) == FBD_PAGE_NONE && s.m_nPanelScreenMode == PANEL_MODE_MENU
           && s.m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER && !m.Station().IsLive()
           && ShownBlock(m) != nullptr;
}

bool Editing(const CPanelMachine& m)
{
    return OnParameterPage(m) && m.State().m_nPanelEditState == PANEL_EDIT_FIELD && FieldAt(m, m.State().m_nPanelCursor);
}

bool Browsing(const CPanelMachine& m)
{
    return OnParameterPage(m) && m.State().m_nPanelEditState != PANEL_EDIT_FIELD && !FieldsShown(m).empty();
}

bool OnAField(const CPanelMachine& m) { return Browsing(m) && FieldAt(m, m.State().m_nPanelCursor); }

// The first digit of the field, or its first cell.
int FirstDigit(const CPanelMachine& m, const ParamPageField& f)
{
    for (int c = f.first; c <= f.last; ++c)
        if (IsDigit(m.Lcd().Cell(c)))
            return c;
    return f.first;
}

// Down: cell 0, then each field, back to cell 0; Up the other way.
void WalkFields(CPanelMachine& m, int direction)
{
    const std::vector<const ParamPageField*> fields = FieldsShown(m);
    const ParamPageField* at = FieldAt(m, m.State().m_nPanelCursor);
    int pos = -1;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == at)
            pos = int(i);
    const int count = int(fields.size());
    const int stops = count + 1; // cell 0 is the stop after the last field
    const int here = pos < 0 ? count : pos;
    const int next = (here + (direction > 0 ? 1 : -1) + stops) % stops;
    m.MoveCursor(next == count ? 0 : FirstDigit(m, *fields[size_t(next)]));
}

void BeginEdit(CPanelMachine& m)
{
    m.State().m_nPanelEditState = PANEL_EDIT_FIELD;
    const ParamPageField* f = FieldAt(m, m.State().m_nPanelCursor);
    if (f && !IsDigit(m.Lcd().Cell(m.State().m_nPanelCursor)))
        m.MoveCursor(FirstDigit(m, *f));
}

// Left and Right stay on the field's digits, passing over its point.
void MoveInField(CPanelMachine& m, int direction)
{
    const ParamPageField& f = *FieldAt(m, m.State().m_nPanelCursor);
    for (int c = m.State().m_nPanelCursor + direction; c >= f.first && c <= f.last; c += direction) {
        if (IsDigit(m.Lcd().Cell(c))) {
            m.MoveCursor(c);
            return;
        }
        if (m.Lcd().Cell(c) != LCD_GLYPH_DOT)
            return;
    }
}

void StepDigit(CPanelMachine& m, int direction)
{
    const int cell = m.State().m_nPanelCursor;
    const int glyph = m.Lcd().Cell(cell);
    if (!IsDigit(glyph))
        return;
    const int digit = (glyph - LCD_GLYPH_DIGIT0 + direction + 10) % 10;
    m.Lcd().Put(cell, LCD_GLYPH_DIGIT0 + digit);
    m.MoveCursor(cell);
}

// The number the field's cells show, a point where the page writes one.
double FieldNumber(const CPanelMachine& m, const ParamPageField& f)
{
    std::string text;
    for (int c = f.first; c <= f.last; ++c) {
        const int g = m.Lcd().Cell(c);
        if (IsDigit(g))
            text += char('0' + g - LCD_GLYPH_DIGIT0);
        else if (g == LCD_GLYPH_DOT)
            text += '.';
        else if (g == '-' + LCD_GLYPH_OFFSET)
            text += '-';
    }
    return std::atof(text.c_str());
}

// The setting's place in its kind's description, -1 when it has none.
int SettingPlace(int type, const char* key)
{
    const CKindParams* params = FindKindParams(type);
    for (int k = 0; params && k < params->count; ++k)
        if (std::strcmp(params->fields[k].key, key) == 0)
            return k;
    return -1;
}

void StoreField(CPanelMachine& m)
{
    const ParamPageField& f = *FieldAt(m, m.State().m_nPanelCursor);
    const CFBDProgram& p = *ProgramOf(m);
    const CItemBase* e = ShownBlock(m);
    const int place = SettingPlace(e->m_nType, f.key);
    const CParamField* described = FindParamField(e->m_nType, f.key);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    if (place < 0 || !described)
        return;
    double value = FieldNumber(m, f) * f.scale;
    if (described->form == PARAM_REAL)
        value *= 100.0;
    value += value < 0 ? -0.5 : 0.5;
    PanelEdit edit;
    edit.table = e->m_nType;
    edit.field = FBD_EDIT_SETTING + place;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i) == e)
            edit.number = i + 1;
    edit.value = int(value);
    m.ApplyParameter(edit);
    m.MoveCursor(m.State().m_nPanelCursor);
}

// ESC drops the edit: the page shows the stored setting again.
void DropEdit(CPanelMachine& m)
{
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    FbdShowElementPage(*ProgramOf(m), m.Lcd(), ShownBlock(m));
    m.MoveCursor(m.State().m_nPanelCursor);
}

} // namespace

const std::vector<PanelTransition>& FbdParameterFieldRows()
{
    static const std::vector<PanelTransition> rows = {
        {PANEL_KEY_SEL, OnAField, BeginEdit, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { WalkFields(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { WalkFields(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, Editing, [](CPanelMachine& m) { MoveInField(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, Editing, [](CPanelMachine& m) { MoveInField(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { StepDigit(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { StepDigit(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, Editing, StoreField, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, Editing, DropEdit, PANEL_PAGE_SAME},
    };
    return rows;
}
