// The parameter item's value fields: Up and Down walk the cursor between the
// fields of the shown block, SEL starts an edit of the field under the
// cursor, Left and Right move between its digits, Up and Down step the digit
// and OK stores the value through the program's edit door. Which cells hold
// which setting is one table row per sheet and page mode.
#include "panel_fbd/FbdMenuPages.h"

#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdBlockSheets.h"
#include "panel_fbd/FbdParameterBlocks.h"
#include "panel_fbd/FbdParameterPages.h"
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

const std::vector<PanelTransition>& FbdParameterFieldRows();

namespace {

// How a field's cells show its value and how Up and Down step it.
enum FieldForm {
    FORM_DIGITS,  // decimal digits, a point where the page writes one; digit by digit
    FORM_SIGNED,  // the same with a sign cell before the first digit
    FORM_HEX,     // hexadecimal digits, digit by digit
    FORM_RANGED,  // one number, stepped whole within the setting's range
    FORM_WEEKDAY, // a weekday's two letters, stepped whole
};

// A setting shown on the page: the cells of its number, in walk order of
// the Up/Down keys; `modes` picks the modes of the sheet that show it.
struct ParamPageField {
    int sheet;
    bool (*modes)(int mode);
    const char* key;
    int first, last;
    FbdFieldFormat format; // as the page writes the value into the cells
    double scale = 1; // the stored value is the shown number times this
    int page = 0;     // of a two-page block: 1 or 2; 0 for any
    FieldForm form = FORM_DIGITS;
    int index = 0;    // of an array setting
    int low = 0, high = -1; // the range where the description states none
    int tagCell = -1; // shown only while this cell holds `tag`
    char tag = 0;
};

bool AnyMode(int) { return true; }
bool ComparedPair(int mode) { return mode < 3; }
bool RampMode1(int mode) { return mode == 1; }
bool RampOtherMode(int mode) { return mode != 1; }

const ParamPageField kParamFields[] = {
    {FBD_SHEET_TIMER, AnyMode, "preset1", 36, 40, FBD_FIELD_TIME},
    {FBD_SHEET_TIMER_TWO, AnyMode, "preset1", 36, 40, FBD_FIELD_TIME},
    {FBD_SHEET_TIMER_TWO, AnyMode, "preset2", 52, 56, FBD_FIELD_TIME},
    {FBD_SHEET_COUNTER, AnyMode, "preset", 36, 41, FBD_FIELD_COUNT},
    {FBD_SHEET_COUNTER_INTERVAL, AnyMode, "fixedTime", 20, 24, FBD_FIELD_REAL},
    {FBD_SHEET_COUNTER_INTERVAL, AnyMode, "upper", 36, 41, FBD_FIELD_COUNT},
    {FBD_SHEET_COMPARE, AnyMode, "ax", 20, 24, FBD_FIELD_REAL},
    {FBD_SHEET_COMPARE, ComparedPair, "ay", 36, 40, FBD_FIELD_REAL},
    {FBD_SHEET_COMPARE, AnyMode, "reference", 52, 56, FBD_FIELD_REAL},
    {FBD_SHEET_ADD_SUB, AnyMode, "v1", 21, 25, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_ADD_SUB, AnyMode, "v2", 37, 41, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_ADD_SUB, AnyMode, "v3", 53, 57, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_MUL_DIV, AnyMode, "v1", 21, 25, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_MUL_DIV, AnyMode, "v2", 37, 41, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_MUL_DIV, AnyMode, "v3", 53, 57, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_REGISTER, AnyMode, "preset", 39, 43, FBD_FIELD_PADDED, 1, 0, FORM_SIGNED},
    {FBD_SHEET_PID, AnyMode, "sv", 21, 25, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED},
    {FBD_SHEET_PID, AnyMode, "pv", 37, 41, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED},
    {FBD_SHEET_PID, AnyMode, "ts", 53, 58, FBD_FIELD_HUNDREDTHS, 100, 1},
    {FBD_SHEET_PID, AnyMode, "kp", 21, 25, FBD_FIELD_PADDED, 1, 2},
    {FBD_SHEET_PID, AnyMode, "ti", 37, 42, FBD_FIELD_TENTHS, 10, 2},
    {FBD_SHEET_PID, AnyMode, "td", 53, 58, FBD_FIELD_HUNDREDTHS, 100, 2},
    // The clock switch: weekly ON and OFF times, the ON time to the second
    // (its second kept in the OFF minute), or two dates.
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "onWeekday", 36, 37, FBD_FIELD_WHOLE, 1, 0, FORM_WEEKDAY},
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "onHour", 39, 40, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "onMinute", 42, 43, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "offWeekday", 52, 53, FBD_FIELD_WHOLE, 1, 0, FORM_WEEKDAY},
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "offHour", 55, 56, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_WEEKLY, AnyMode, "offMinute", 58, 59, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_SECONDS, AnyMode, "onWeekday", 49, 50, FBD_FIELD_WHOLE, 1, 0, FORM_WEEKDAY},
    {FBD_SHEET_CLOCK_SECONDS, AnyMode, "onHour", 52, 53, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_SECONDS, AnyMode, "onMinute", 55, 56, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_SECONDS, AnyMode, "offMinute", 58, 59, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "onYear", 36, 37, FBD_FIELD_YEAR},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "onMonth", 39, 40, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "onDay", 42, 43, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "offYear", 52, 53, FBD_FIELD_YEAR},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "offMonth", 55, 56, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    {FBD_SHEET_CLOCK_DATES, AnyMode, "offDay", 58, 59, FBD_FIELD_WHOLE, 1, 0, FORM_RANGED},
    // The multiplexer's four values, two a page.
    {FBD_SHEET_MUX, AnyMode, "preset", 21, 25, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED, 0},
    {FBD_SHEET_MUX, AnyMode, "preset", 37, 41, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED, 1},
    {FBD_SHEET_MUX, AnyMode, "preset", 21, 25, FBD_FIELD_PADDED, 1, 2, FORM_SIGNED, 2},
    {FBD_SHEET_MUX, AnyMode, "preset", 37, 41, FBD_FIELD_PADDED, 1, 2, FORM_SIGNED, 3},
    // The analog ramp: the levels on its first page, the ramp on its second.
    {FBD_SHEET_RAMP, AnyMode, "level1", 21, 25, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED},
    {FBD_SHEET_RAMP, AnyMode, "level2", 37, 41, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED},
    {FBD_SHEET_RAMP, AnyMode, "maxLevel", 53, 57, FBD_FIELD_PADDED, 1, 1, FORM_SIGNED},
    {FBD_SHEET_RAMP, RampMode1, "startStop", 5, 9, FBD_FIELD_PADDED, 1, 2},
    {FBD_SHEET_RAMP, RampMode1, "rate", 21, 25, FBD_FIELD_PADDED, 1, 2},
    {FBD_SHEET_RAMP, RampMode1, "gain", 37, 41, FBD_FIELD_REAL_TO_LAST, 1, 2},
    {FBD_SHEET_RAMP, RampMode1, "offset", 53, 57, FBD_FIELD_PADDED, 1, 2, FORM_SIGNED},
    {FBD_SHEET_RAMP, RampOtherMode, "startStop", 21, 25, FBD_FIELD_PADDED, 1, 2},
    {FBD_SHEET_RAMP, RampOtherMode, "rate", 37, 41, FBD_FIELD_PADDED, 1, 2},
    {FBD_SHEET_RAMP, RampOtherMode, "gain", 53, 58, FBD_FIELD_REAL_TENTHS, 1, 2},
    // The Modbus block: the slave's ID, the address (a constant, or the
    // register after "DR") and the data register.
    {FBD_SHEET_MODBUS, AnyMode, "slaveId", 20, 21, FBD_FIELD_HEX2, 1, 0, FORM_HEX},
    {FBD_SHEET_MODBUS, AnyMode, "constAddr", 36, 39, FBD_FIELD_HEX4, 1, 0, FORM_HEX},
    {FBD_SHEET_MODBUS, AnyMode, "addrRegister", 38, 39, FBD_FIELD_HEX2, 1, 0, FORM_HEX, 0, 1, 0xFF, 37, 'R'},
    {FBD_SHEET_MODBUS, AnyMode, "dataRegister", 54, 55, FBD_FIELD_HEX2, 1, 0, FORM_HEX, 0, 1, 0xFF},
};

// The input pin that may supply the field's setting in place of its
// constant (0: none).
int InputOf(const FbdBlockFacts& e, const ParamPageField& f) { return e.InputPin(f.key, f.index); }

int HexCharValue(char c) { return HexDigitValue(c, -1, true); }

bool IsDigit(int glyph) { return glyph >= LCD_GLYPH_DIGIT0 && glyph <= LCD_GLYPH_DIGIT0 + 9; }
bool IsHexLetter(int glyph) { return glyph >= CharToLcdGlyph('A') && glyph <= CharToLcdGlyph('F'); }

// The station's answers; only asked on a station that has them.
IFbdParameterBlocks& Blocks(const CPanelMachine& m) { return *FbdParameterBlocksOf(m); }

// The source wired to the input that may supply the field's setting, as
// the program has it (-1 for none).
int SourceWired(const CPanelMachine& m, const FbdBlockFacts& e, const ParamPageField& f)
{
    const int pin = InputOf(e, f);
    return pin > 0 ? Blocks(m).SourceOfText(SheetCode(e.Code(pin)).GetString()) : -1;
}

const CString& ShownName(const CPanelMachine& m) { return m.State().m_strPanelElement; }

// The block the page shows; not `found` on a station without blocks.
FbdBlockFacts ShownBlock(const CPanelMachine& m)
{
    const IFbdParameterBlocks* blocks = FbdParameterBlocksOf(m);
    return blocks ? blocks->Block(ShownName(m)) : FbdBlockFacts{};
}

// The page of a two-page block shown, held by the station.
int PageShown(const CPanelMachine& m)
{
    IFbdParameterPages* pages = FbdParameterPagesOf(m);
    return pages ? pages->PageMarks().blockPage : 1;
}

// The page drawn from the program with the held page of a two-page block.
void ShowPage(const CPanelMachine& m, CPanelLcd& lcd) { Blocks(m).ShowBlockPage(lcd, ShownName(m), PageShown(m)); }

// The blocks whose values fill two pages (the indicator in cell 63).
bool TwoPageBlock(const FbdBlockFacts& e) { return FbdTwoPageSheet(e.sheet); }

bool IsSign(int glyph) { return glyph == LCD_GLYPH_BLANK || glyph == LCD_GLYPH_DASH; }

// The weekday the two cells name, -1 for none.
int WeekdayAt(const CPanelLcd& lcd, int first)
{
    for (int d = 0; d <= 6; ++d) {
        const CString name = WeekdayAbbrevEn(d);
        if (lcd.Cell(first) == CharToLcdGlyph(name[0]) && lcd.Cell(first + 1) == CharToLcdGlyph(name[1]))
            return d;
    }
    return -1;
}

// The cell of the field's sign, -1 when it has none.
int SignCell(const ParamPageField& f) { return f.form == FORM_SIGNED ? f.first - 1 : -1; }
int FirstCell(const ParamPageField& f) { return f.form == FORM_SIGNED ? f.first - 1 : f.first; }
bool SteppedWhole(const ParamPageField& f) { return f.form == FORM_RANGED || f.form == FORM_WEEKDAY; }

// ---- the page as the program draws it ----

// The shown block's page drawn from the program into a store of its own
// (the shown page of a two-page block): which fields the page has and where
// a browsed value's digits and point stand are read from here, never from
// the cells the user sees. The values themselves come from the block's
// settings.
CPanelLcd Drawn(const CPanelMachine& m)
{
    CPanelLcd lcd(m.Lcd().Shape());
    ShowPage(m, lcd);
    return lcd;
}

bool HexShown(const CPanelLcd& lcd, const ParamPageField& f)
{
    for (int c = f.first; c <= f.last; ++c)
        if (!IsDigit(lcd.Cell(c)) && !IsHexLetter(lcd.Cell(c)))
            return false;
    return true;
}

// Whether a field's cells show a value of its form, one row per form.
bool (*const kFormShows[])(const CPanelLcd&, const ParamPageField&) = {
    [](const CPanelLcd& lcd, const ParamPageField& f) { return IsDigit(lcd.Cell(f.last)); },
    [](const CPanelLcd& lcd, const ParamPageField& f) {
        return IsSign(lcd.Cell(f.first - 1)) && IsDigit(lcd.Cell(f.last));
    },
    HexShown,
    [](const CPanelLcd& lcd, const ParamPageField& f) { return IsDigit(lcd.Cell(f.last)); },
    [](const CPanelLcd& lcd, const ParamPageField& f) { return WeekdayAt(lcd, f.first) >= 0; },
};

bool ShowsConstant(const CPanelLcd& lcd, const ParamPageField& f)
{
    if (f.tagCell >= 0 && lcd.Cell(f.tagCell) != CharToLcdGlyph(f.tag))
        return false;
    return kFormShows[f.form](lcd, f);
}

std::vector<const ParamPageField*> FieldsShown(const CPanelMachine& m)
{
    std::vector<const ParamPageField*> fields;
    const FbdBlockFacts e = ShownBlock(m);
    if (!e.found)
        return fields;
    const CPanelLcd drawn = Drawn(m);
    const int mode = e.Int("mode");
    for (const ParamPageField& f : kParamFields) {
        if (f.sheet == e.sheet && f.modes(mode) && (f.page == 0 || f.page == PageShown(m))
            && (ShowsConstant(drawn, f) || SourceWired(m, e, f) >= 0))
            fields.push_back(&f);
    }
    return fields;
}

const ParamPageField* FieldAt(const CPanelMachine& m, int cell)
{
    for (const ParamPageField* f : FieldsShown(m)) {
        if (cell >= FirstCell(*f) && cell <= f->last)
            return f;
    }
    return nullptr;
}

bool OnParameterPage(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return FbdPageOf(m) == FBD_PAGE_NONE && s.m_nPanelScreenMode == PANEL_MODE_MENU
           && s.m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER && !m.Station().IsLive()
           && ShownBlock(m).found;
}

bool Editing(const CPanelMachine& m)
{
    return OnParameterPage(m) && m.State().m_nPanelEditState == PANEL_EDIT_FIELD && FieldAt(m, m.State().m_nPanelCursor);
}

bool Browsing(const CPanelMachine& m)
{
    return OnParameterPage(m) && m.State().m_nPanelEditState != PANEL_EDIT_FIELD
           && (!FieldsShown(m).empty() || TwoPageBlock(ShownBlock(m)));
}

bool OnAField(const CPanelMachine& m) { return Browsing(m) && FieldAt(m, m.State().m_nPanelCursor); }

// ---- the value being edited ----

FbdPageMarks* MarksOf(const CPanelMachine& m)
{
    IFbdParameterPages* pages = FbdParameterPagesOf(m);
    return pages ? &pages->PageMarks() : nullptr;
}

FbdParamEdit& EditOf(const CPanelMachine& m) { return MarksOf(m)->paramEdit; }

bool EditOpen(const CPanelMachine& m) { return m.State().m_nPanelEditState == PANEL_EDIT_FIELD; }

// A constant held from its text (the cells from the field's first): each
// digit a field of the editor, the point (and a minus the field shows)
// kept in the layout; the sign a field of its own.
void HoldConstant(FbdParamEdit& edit, const ParamPageField& f, const std::string& text, bool minus)
{
    std::vector<PanelField> fields;
    if (f.form == FORM_SIGNED)
        fields.push_back(PanelFlagField(SignCell(f), PANEL_FIELD_SIGN, minus));
    for (size_t k = 0; k < text.size(); ++k) {
        const int cell = f.first + int(k);
        const char c = text[k];
        if (f.form == FORM_HEX && HexCharValue(c) >= 0)
            fields.push_back(PanelHexField(cell, 1, HexCharValue(c)));
        else if (std::isdigit(static_cast<unsigned char>(c)))
            fields.push_back(PanelDigitsField(cell, 1, c - '0'));
    }
    edit.fields = PanelFieldEditor(fields);
    edit.layout = text;
    edit.source = -1;
    edit.fromSetting = false;
}

// A value stepped whole: within the row's range, else the description's
// (a value without either stays as it is).
PanelField WholeField(const CPanelMachine& m, const ParamPageField& f, int value)
{
    if (f.form == FORM_WEEKDAY) {
        std::vector<std::string> days;
        for (int d = 0; d <= 6; ++d)
            days.push_back(WeekdayAbbrevEn(d).GetString());
        return PanelChoiceField(f.first, PanelChoiceTexts(days), value);
    }
    const FbdBlockFacts e = ShownBlock(m);
    const FbdSettingFact* d = e.Setting(f.key, f.index);
    int low = f.low, high = f.high;
    if (low > high && d && d->low <= d->high)
        low = int(d->low), high = int(d->high);
    if (low > high)
        low = high = value;
    return PanelNumberField(f.first, low, high, value);
}

double FieldNumber(const CPanelMachine& m, const ParamPageField& f);

// The setting's constant in the field's digits, written by the format the
// page writes it with: the cell before the field (the sign's) and then the
// field's cells.
void HoldSetting(const CPanelMachine& m, const FbdBlockFacts& e, const ParamPageField& f)
{
    const std::string cells = FbdFieldCells(e, f.format, f.key, f.index, f.last - f.first + 1);
    FbdParamEdit& edit = EditOf(m);
    HoldConstant(edit, f, cells.substr(1), SignCell(f) >= 0 && cells[0] == '-');
    edit.loaded = FieldNumber(m, f);
    edit.fromSetting = true;
}

// SEL: the edit starts from the program: the source wired to the setting,
// or its constant.
void LoadEdit(const CPanelMachine& m, const ParamPageField& f)
{
    FbdParamEdit& edit = EditOf(m);
    edit = FbdParamEdit{};
    const FbdBlockFacts e = ShownBlock(m);
    const int source = SourceWired(m, e, f);
    if (source >= 0)
        edit.source = source;
    else if (SteppedWhole(f))
        edit.fields = PanelFieldEditor({WholeField(m, f, e.Int(f.key, f.index))});
    else
        HoldSetting(m, e, f);
}

bool ShowsSource(const CPanelMachine& m, const ParamPageField& f)
{
    return EditOpen(m) ? EditOf(m).source >= 0 : SourceWired(m, ShownBlock(m), f) >= 0;
}

// The page drawn from the program with the value being edited in its field.
void ShowEdit(CPanelMachine& m)
{
    const int cursor = m.State().m_nPanelCursor;
    const ParamPageField* f = FieldAt(m, cursor);
    ShowPage(m, m.Lcd());
    const FbdParamEdit& edit = EditOf(m);
    if (f && edit.source >= 0) {
        if (SignCell(*f) >= 0)
            m.Lcd().Put(SignCell(*f), LCD_GLYPH_BLANK);
        const CString text = Blocks(m).SourceText(edit.source);
        for (int c = f->first; c <= f->last; ++c)
            m.Lcd().Put(c, c - f->first < text.GetLength() ? CharToLcdGlyph(text[c - f->first]) : LCD_GLYPH_BLANK);
    } else if (f) {
        for (size_t k = 0; k < edit.layout.size(); ++k)
            m.Lcd().Put(f->first + int(k), edit.layout[k] == '.' ? LCD_GLYPH_DOT : CharToLcdGlyph(edit.layout[k]));
        edit.fields.Render(m.Lcd());
    }
    m.MoveCursor(cursor);
}

// A cell Left and Right stop on within a digit field: a digit or the sign
// of the value being edited, else of the page as drawn; and a point they
// pass over.
bool DigitStop(const CPanelMachine& m, const ParamPageField& f, int cell)
{
    if (cell == SignCell(f))
        return true;
    if (EditOpen(m))
        return EditOf(m).fields.FieldAt(cell) != nullptr;
    const int g = Drawn(m).Cell(cell);
    return IsDigit(g) || (f.form == FORM_HEX && IsHexLetter(g));
}

bool PointAt(const CPanelMachine& m, const ParamPageField& f, int cell)
{
    if (!EditOpen(m))
        return Drawn(m).Cell(cell) == LCD_GLYPH_DOT;
    const std::string& layout = EditOf(m).layout;
    const size_t k = size_t(cell - f.first);
    return cell >= f.first && k < layout.size() && layout[k] == '.';
}

// Where the cursor stands on entering a field: its first digit, or the
// last cell of a value stepped whole.
int EntryCell(const CPanelMachine& m, const ParamPageField& f)
{
    if (ShowsSource(m, f))
        return f.first + 3;
    if (SteppedWhole(f))
        return f.last;
    for (int c = f.first; c <= f.last; ++c)
        if (DigitStop(m, f, c))
            return c;
    return f.first;
}

// The other page of a two-page block, drawn from the element.
void TurnPage(CPanelMachine& m)
{
    int& page = FbdParameterPagesOf(m)->PageMarks().blockPage;
    page = page == 2 ? 1 : 2;
    ShowPage(m, m.Lcd());
}

// Down: cell 0, then each field, back to cell 0; Up the other way. A
// two-page block turns its page where the walk passes cell 0: Down past
// the last field shows the other page on cell 0, Up from cell 0 its last
// field.
void WalkFields(CPanelMachine& m, int direction)
{
    std::vector<const ParamPageField*> fields = FieldsShown(m);
    const ParamPageField* at = FieldAt(m, m.State().m_nPanelCursor);
    int pos = -1;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == at)
            pos = int(i);
    int count = int(fields.size());
    const int stops = count + 1; // cell 0 is the stop after the last field
    const int here = pos < 0 ? count : pos;
    int next = (here + (direction > 0 ? 1 : -1) + stops) % stops;
    if (TwoPageBlock(ShownBlock(m)) && (direction > 0 ? next == count : here == count)) {
        TurnPage(m);
        fields = FieldsShown(m);
        count = int(fields.size());
        next = direction > 0 || count == 0 ? count : count - 1;
    }
    m.MoveCursor(next == count ? 0 : EntryCell(m, *fields[size_t(next)]));
}

void BeginEdit(CPanelMachine& m)
{
    const ParamPageField* f = FieldAt(m, m.State().m_nPanelCursor);
    if (!f)
        return;
    LoadEdit(m, *f);
    m.State().m_nPanelEditState = PANEL_EDIT_FIELD;
    if (!DigitStop(m, *f, m.State().m_nPanelCursor))
        m.State().m_nPanelCursor = EntryCell(m, *f);
    ShowEdit(m);
}

// Left and Right stay on the field's digits (and its sign), passing over
// its point; a value stepped whole keeps the cursor.
void MoveInField(CPanelMachine& m, int direction)
{
    const ParamPageField& f = *FieldAt(m, m.State().m_nPanelCursor);
    if (SteppedWhole(f) || ShowsSource(m, f))
        return;
    for (int c = m.State().m_nPanelCursor + direction; c >= FirstCell(f) && c <= f.last; c += direction) {
        if (DigitStop(m, f, c)) {
            m.MoveCursor(c);
            return;
        }
        if (!PointAt(m, f, c))
            return;
    }
}

// A source's number steps: an operand's two hexadecimal digits round
// 01-FF; a block reference through the other blocks by number, and one
// not among them stays as it is.
void StepSourceNumber(CPanelMachine& m, int direction)
{
    int& source = EditOf(m).source;
    const int kind = source / 1000, number = source % 1000;
    if (Blocks(m).BlockOutputOf(source) != 0) {
        const std::vector<CString> blocks = Blocks(m).OtherBlocks(ShownName(m));
        CString name;
        name.Format("B%.3d", number);
        const long at = std::find(blocks.begin(), blocks.end(), name) - blocks.begin();
        const long count = long(blocks.size());
        if (at == count)
            return;
        source = kind * 1000 + std::atoi(blocks[size_t((at + direction + count) % count)].Mid(1));
        return;
    }
    source = kind * 1000 + (number + direction > 0xFF ? 1 : number + direction < 1 ? 0xFF : number + direction);
}

// ---- digits kept within the block's limits ----

// The field's digits (its point passed over) and which of them the cursor
// is on (-1 for none).
struct FieldDigits {
    std::vector<int> cells, values;
    int at = -1;
    bool negative = false;
};

FieldDigits DigitsOf(const CPanelMachine& m, const ParamPageField& f, int cursor)
{
    const PanelFieldEditor& held = EditOf(m).fields;
    FieldDigits d;
    for (int c = f.first; c <= f.last; ++c) {
        if (!held.FieldAt(c))
            continue;
        if (c == cursor)
            d.at = int(d.cells.size());
        d.cells.push_back(c);
        d.values.push_back(int(held.FieldValue(c)));
    }
    d.negative = SignCell(f) >= 0 && held.FieldValue(SignCell(f)) != 0;
    return d;
}

int DigitsValue(const std::vector<int>& digits, size_t from, size_t to)
{
    int n = 0;
    for (size_t k = from; k < to && k < digits.size(); ++k)
        n = 10 * n + digits[k];
    return n;
}

// Add/subtract and multiply/divide: each digit within the largest the
// column may hold for a value up to 32767 (Up past it gives 0, Down before
// 0 gives it).
int ColumnMaxDigit(const CPanelMachine&, const ParamPageField&, const FieldDigits& d, int direction)
{
    static const std::vector<int> kTop = {3, 2, 7, 6, 7};
    const size_t at = size_t(d.at);
    int max = 9;
    if (d.values.size() == kTop.size() && DigitsValue(d.values, 0, at) == DigitsValue(kTop, 0, at))
        max = kTop[at] - (DigitsValue(d.values, at + 1, kTop.size()) > DigitsValue(kTop, at + 1, kTop.size()) ? 1 : 0);
    const int next = d.values[at] + direction;
    return next > max ? 0 : next < 0 ? max : next;
}

struct Limits {
    int low, high;
};

// An analog ramp's limits by its mode, the page shown and the cursor's
// line.
Limits RampLimits(const CPanelMachine& m, const ParamPageField&, int cursor)
{
    const bool page2 = PageShown(m) == 2;
    if (ShownBlock(m).Int("mode") != 1)
        return page2 && cursor >= 52 && cursor <= 62 ? Limits{1, 32767} : Limits{0, 32767};
    if (!page2)
        return {-10000, 20000};
    static const struct {
        int first, last;
        Limits limits;
    } kRampPage2[] = {{4, 9, {0, 20000}}, {20, 25, {1, 10000}}, {36, 41, {0, 1000}}};
    for (const auto& row : kRampPage2)
        if (cursor >= row.first && cursor <= row.last)
            return row.limits;
    return {-10000, 10000};
}

const Limits kSigned{-32768, 32767}, kUnsigned{0, 65535};

// A register's by the station's signed registers setting.
Limits RegisterLimits(const CPanelMachine& m, const ParamPageField&, int)
{
    return Blocks(m).SignedRegisters() ? kSigned : kUnsigned;
}

// PID's and MX's by the sign the field has.
Limits FormLimits(const CPanelMachine&, const ParamPageField& f, int)
{
    return f.form == FORM_SIGNED ? kSigned : kUnsigned;
}

struct KindDigitRule;
const KindDigitRule* DigitRuleOf(const CPanelMachine& m);
Limits LimitsOf(const CPanelMachine& m, const ParamPageField& f, int cursor);

// The registers, PID, MX and AR: Up past the limit writes 0; Down goes on
// down until the value is inside (the digit stays when none is).
int LimitedDigit(const CPanelMachine& m, const ParamPageField& f, const FieldDigits& d, int direction)
{
    const Limits limits = LimitsOf(m, f, m.State().m_nPanelCursor);
    const size_t at = size_t(d.at);
    int weight = 1;
    for (size_t k = at + 1; k < d.values.size(); ++k)
        weight *= 10;
    const int sign = d.negative ? -1 : 1;
    const int rest = sign * (DigitsValue(d.values, 0, d.values.size()) - d.values[at] * weight);
    const auto inside = [&](int digit) {
        const int v = rest + sign * digit * weight;
        return v >= limits.low && v <= limits.high;
    };
    if (direction > 0) {
        const int next = (d.values[at] + 1) % 10;
        return inside(next) ? next : 0;
    }
    for (int k = 1; k <= 10; ++k) {
        const int next = (d.values[at] - k + 10) % 10;
        if (inside(next))
            return next;
    }
    return d.values[at];
}

// A kind's digits that step within limits (the column maxima, or the
// limits of the row's function); the others round 0-9.
struct KindDigitRule {
    int sheet;
    int (*step)(const CPanelMachine&, const ParamPageField&, const FieldDigits&, int direction);
    Limits (*limits)(const CPanelMachine&, const ParamPageField&, int cursor);
};
const KindDigitRule kDigitRules[] = {
    {FBD_SHEET_ADD_SUB, ColumnMaxDigit, nullptr},      {FBD_SHEET_MUL_DIV, ColumnMaxDigit, nullptr},
    {FBD_SHEET_REGISTER, LimitedDigit, RegisterLimits}, {FBD_SHEET_PID, LimitedDigit, FormLimits},
    {FBD_SHEET_MUX, LimitedDigit, FormLimits},         {FBD_SHEET_RAMP, LimitedDigit, RampLimits},
};

const KindDigitRule* DigitRuleOf(const CPanelMachine& m)
{
    const FbdBlockFacts e = ShownBlock(m);
    for (const KindDigitRule& rule : kDigitRules)
        if (e.found && rule.sheet == e.sheet)
            return &rule;
    return nullptr;
}

Limits LimitsOf(const CPanelMachine& m, const ParamPageField& f, int cursor)
{
    const KindDigitRule* rule = DigitRuleOf(m);
    return rule && rule->limits ? rule->limits(m, f, cursor) : kSigned;
}

// The sign toggles where the value may fall below 0.
bool SignSteps(const CPanelMachine& m, const ParamPageField& f, int cell)
{
    const KindDigitRule* rule = DigitRuleOf(m);
    return !rule || !rule->limits || LimitsOf(m, f, cell).low < 0;
}

int SteppedDigit(const CPanelMachine& m, const ParamPageField& f, int cell, int direction)
{
    const int digit = int(EditOf(m).fields.FieldValue(cell));
    const KindDigitRule* rule = DigitRuleOf(m);
    const FieldDigits d = DigitsOf(m, f, cell);
    if (!rule || d.at < 0)
        return (digit + direction + 10) % 10;
    return rule->step(m, f, d, direction);
}

// Up and Down: a digit steps round 0-9 (a hexadecimal one round 0-F), the
// sign cell toggles the minus, a value stepped whole steps within its range.
void StepDigit(CPanelMachine& m, int direction)
{
    const int cell = m.State().m_nPanelCursor;
    const ParamPageField& f = *FieldAt(m, cell);
    PanelFieldEditor& held = EditOf(m).fields;
    const PanelField* at = held.FieldAt(cell);
    if (ShowsSource(m, f))
        StepSourceNumber(m, direction);
    else if (SteppedWhole(f) || f.form == FORM_HEX)
        held.Change(cell, direction);
    else if (cell == SignCell(f) && SignSteps(m, f, cell))
        held.Change(cell, 1);
    else if (at && at->kind == PANEL_FIELD_DIGIT)
        held.SetFieldValue(cell, SteppedDigit(m, f, cell, direction));
    ShowEdit(m);
}

// The number the field holds, a point and a minus where its layout has one.
double FieldNumber(const CPanelMachine& m, const ParamPageField& f)
{
    const FbdParamEdit& edit = EditOf(m);
    if (SteppedWhole(f))
        return edit.fields.FieldValue(f.first);
    if (f.form == FORM_HEX)
        return edit.fields.Value();
    std::string text = SignCell(f) >= 0 && edit.fields.FieldValue(SignCell(f)) ? "-" : "";
    for (size_t k = 0; k < edit.layout.size(); ++k) {
        const int cell = f.first + int(k);
        if (edit.fields.FieldAt(cell))
            text += char('0' + edit.fields.FieldValue(cell));
        else if (edit.layout[k] == '.' || (edit.layout[k] == '-' && text.empty()))
            text += edit.layout[k];
    }
    return std::atof(text.c_str());
}

// The value OK stores, in the setting's units: the setting as it was while
// the digits loaded from it are as loaded, else the number they make.
double HeldValue(const CPanelMachine& m, const ParamPageField& f, const FbdSettingFact& described)
{
    const FbdParamEdit& edit = EditOf(m);
    const double number = FieldNumber(m, f);
    return edit.fromSetting && number == edit.loaded ? described.Number() : number * f.scale;
}

// SEL on a field being edited: the next source of a setting an input may
// supply (constant, V01, A01, AT01, AQ01, the first other block, constant).
bool EditingASettingWithInput(const CPanelMachine& m)
{
    if (!Editing(m))
        return false;
    return InputOf(ShownBlock(m), *FieldAt(m, m.State().m_nPanelCursor)) > 0;
}

void ChooseSource(CPanelMachine& m)
{
    const ParamPageField& f = *FieldAt(m, m.State().m_nPanelCursor);
    FbdParamEdit& edit = EditOf(m);
    const int next = Blocks(m).NextSource(ShownName(m), edit.source);
    const bool second = next >= 0 && Blocks(m).BlockOutputOf(next) == 2;
    if (next >= 0) {
        edit.source = next;
        edit.fields = PanelFieldEditor();
        edit.layout.clear();
        if (!second)
            m.State().m_nPanelCursor = f.first + 3;
    } else {
        const char page = char('0' + PageShown(m));
        const int width = f.last - f.first + 1;
        HoldConstant(edit, f, Blocks(m).ConstantLayout(ShownName(m), f.first / LCD_COLUMNS, page, width), false);
        m.State().m_nPanelCursor = f.first;
    }
    ShowEdit(m);
}

// The kinds whose references OK tests: a counter's and a comparator's
// values take only an analog source (Ai, V, AT, AQ), a timer's and a
// register's are tested on those and take a block.
struct SourceTest {
    int sheet;
    bool blocks; // a block's output is accepted
};
const SourceTest kSourceTests[] = {
    {FBD_SHEET_COUNTER, false},          {FBD_SHEET_COUNTER_COIL, false}, {FBD_SHEET_COUNTER_INTERVAL, false},
    {FBD_SHEET_COUNTER_OTHER, false},    {FBD_SHEET_COMPARE, false},      {FBD_SHEET_TIMER, true},
    {FBD_SHEET_TIMER_TWO, true},         {FBD_SHEET_TIMER_COIL, true},    {FBD_SHEET_REGISTER, true}};

bool RefusesShownSource(const IFbdParameterBlocks& blocks, const FbdBlockFacts& e, int source)
{
    const bool block = blocks.BlockOutputOf(source) != 0;
    for (const SourceTest& t : kSourceTests)
        if (t.sheet == e.sheet)
            return block ? !t.blocks : !blocks.SourceAvailable(e.name, source);
    return false;
}

// The refusal mark in column 6 of the cursor's line; the edit goes on.
void MarkRefused(CPanelMachine& m)
{
    const int cell = m.State().m_nPanelCursor / LCD_COLUMNS * LCD_COLUMNS + 6;
    MarksOf(m)->paramMarkCell = cell;
    ShowEdit(m);
    m.Lcd().Put(cell, CharToLcdGlyph('x'));
    m.MoveCursor(m.State().m_nPanelCursor);
}

bool MarkShown(const CPanelMachine& m)
{
    const FbdPageMarks* s = MarksOf(m);
    return s && s->paramMarkCell >= 0;
}

// The next key takes the mark away first, then acts as it would.
template <int Key>
void UnmarkThenAct(CPanelMachine& m)
{
    MarksOf(m)->paramMarkCell = -1;
    ShowEdit(m);
    for (const PanelTransition& row : FbdParameterFieldRows())
        if (row.key == Key && (!row.guard || row.guard(m))) {
            if (row.action)
                row.action(m);
            return;
        }
}

// The page shows the stored settings again, the edit closed.
void CloseEdit(CPanelMachine& m)
{
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    EditOf(m) = FbdParamEdit{};
    ShowPage(m, m.Lcd());
    m.MoveCursor(m.State().m_nPanelCursor);
}

// OK: the held number within the setting's range, stored through the
// station's edit door; the page then shows what was stored.
void StoreField(CPanelMachine& m)
{
    const ParamPageField& f = *FieldAt(m, m.State().m_nPanelCursor);
    const IFbdParameterBlocks& blocks = Blocks(m);
    const FbdBlockFacts e = ShownBlock(m);
    const FbdSettingFact* described = e.Setting(f.key, f.index);
    const int source = EditOf(m).source;
    if (source >= 0 && RefusesShownSource(blocks, e, source)) {
        MarkRefused(m);
        return;
    }
    if (!described) {
        CloseEdit(m);
        return;
    }
    const int input = InputOf(e, f);
    if (source >= 0) {
        m.ApplyParameter(blocks.SourceEdit(e.name, input, source));
        CloseEdit(m);
        return;
    }
    if (input > 0 && e.Code(input) != " ")
        FbdParameterPagesOf(m)->SetReplacedSourcePin(input);
    double value = HeldValue(m, f, *described);
    if (f.low <= f.high)
        value = std::max<double>(f.low, std::min<double>(f.high, value));
    if (described->low <= described->high)
        value = std::max(described->low, std::min(described->high, value));
    if (described->real)
        value *= 100.0;
    value += value < 0 ? -0.5 : 0.5;
    m.ApplyParameter(blocks.SettingEdit(e.name, f.key, f.index, int(value)));
    CloseEdit(m);
}

// ESC drops the edit: the page shows the stored setting again.
void DropEdit(CPanelMachine& m) { CloseEdit(m); }

} // namespace

const std::vector<PanelTransition>& FbdParameterFieldRows()
{
    static const std::vector<PanelTransition> rows = {
        {PANEL_KEY_SEL, MarkShown, UnmarkThenAct<PANEL_KEY_SEL>, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, MarkShown, UnmarkThenAct<PANEL_KEY_UP>, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, MarkShown, UnmarkThenAct<PANEL_KEY_DOWN>, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, MarkShown, UnmarkThenAct<PANEL_KEY_LEFT>, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, MarkShown, UnmarkThenAct<PANEL_KEY_RIGHT>, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, MarkShown, UnmarkThenAct<PANEL_KEY_OK>, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, MarkShown, UnmarkThenAct<PANEL_KEY_ESC>, PANEL_PAGE_SAME},
        {PANEL_KEY_SEL, OnAField, BeginEdit, PANEL_PAGE_SAME},
        {PANEL_KEY_SEL, EditingASettingWithInput, ChooseSource, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { WalkFields(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { WalkFields(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, Editing, [](CPanelMachine& m) { MoveInField(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, Editing, [](CPanelMachine& m) { MoveInField(m, -1); }, PANEL_PAGE_SAME},
        // Browsing, the arrows walk the digits too: SEL edits the one under
        // the cursor.
        {PANEL_KEY_RIGHT, OnAField, [](CPanelMachine& m) { MoveInField(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, OnAField, [](CPanelMachine& m) { MoveInField(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { StepDigit(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { StepDigit(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, Editing, StoreField, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, Editing, DropEdit, PANEL_PAGE_SAME},
    };
    return rows;
}
