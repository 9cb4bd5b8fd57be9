// The block pages' facts read from the diagram: the sheet a block's kind and
// mode give, its settings through the kind's parameter description, the
// operands wired to its inputs and its live values; and the edits and
// sources the parameter item asks of the diagram.
#include "panel_fbd/FbdPanelStation_PageWriter.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdBlockSheets.h"
#include "panel_fbd/FbdPanelStation.h"

#include <cstring>

// ---- the page writer of the blocks with pages of their own ----

void FbdPageWriter::Put(int cell, int glyph) const { SheetPut(lcd, cell, glyph); }
void FbdPageWriter::Text(int cell, const CString& text, int count) const { SheetText(lcd, cell, text, count); }
void FbdPageWriter::RightTo(int last, const CString& text) const { SheetRightTo(lcd, last, text); }
void FbdPageWriter::Number(int cell, int number) const { SheetNumber(lcd, cell, number); }
void FbdPageWriter::Two(int cell, const CString& text) const { SheetTwo(lcd, cell, text); }
void FbdPageWriter::Two(int cell, int value) const { SheetTwo(lcd, cell, value); }
CString FbdPageWriter::Code(int pin) const { return SheetCode(p.GetOperandCode(e, pin)); }

// Does nothing while live is set, so a live page keeps whatever its own drawing puts in these
// cells; otherwise the window shows the code of the operand wired to the pin.
void FbdPageWriter::Window(int first, int width, int last, int pin, int blankFirst) const
{
    if (!live)
        SheetWindow(lcd, first, width, last, Code(pin), blankFirst);
}

int FbdPageWriter::Int(const char* key, int index) const { return ParamInt(e, key, index); }
float FbdPageWriter::Real(const char* key, int index) const { return ParamReal(e, key, index); }

namespace {

// ---- the sheet of a kind ----

int TimerSheet(int mode)
{
    if (mode == TIMER_MODE_FLASH2)
        return FBD_SHEET_TIMER_TWO;
    return mode == TIMER_MODE_COIL ? FBD_SHEET_TIMER_COIL : FBD_SHEET_TIMER;
}

// The range test comes first, so modes 0 to 6 share the plain counter sheet and the named modes
// are compared only above 6. A mode that matches none of them falls through to
// FBD_SHEET_COUNTER_OTHER.
int CounterSheet(int mode)
{
    if (mode <= 6)
        return FBD_SHEET_COUNTER;
    if (mode == COUNTER_MODE_COIL)
        return FBD_SHEET_COUNTER_COIL;
    return mode == COUNTER_MODE_HS_COMPARE ? FBD_SHEET_COUNTER_INTERVAL : FBD_SHEET_COUNTER_OTHER;
}

// Modes 0 and 1 are weekly; a mode that is neither these nor RTC_MODE_COMPENSATE gets the dates
// sheet.
int ClockSheet(int mode)
{
    if (mode == 0 || mode == 1)
        return FBD_SHEET_CLOCK_WEEKLY;
    return mode == RTC_MODE_COMPENSATE ? FBD_SHEET_CLOCK_SECONDS : FBD_SHEET_CLOCK_DATES;
}

// The cast is unchecked. It holds because FactsOf calls this only through the table row whose kind
// the element has matched; the counter and comparator readers rely on the same rule.
void TimerLive(const CItemBase& e, FbdLiveValues& v)
{
    const CTimer& t = static_cast<const CTimer&>(e);
    v.time1 = t.m_fCurrent1;
    v.time2 = t.m_fCurrent2;
}

void CounterLive(const CItemBase& e, FbdLiveValues& v) { v.count = static_cast<const CCounter&>(e).m_nCurrent; }

void CompareLive(const CItemBase& e, FbdLiveValues& v)
{
    const CAnalogCompare& g = static_cast<const CAnalogCompare&>(e);
    v.ax = g.m_fAx;
    v.ay = g.m_fAy;
    v.ref = g.m_fRef;
}

// One row per kind with a parameter page: its sheet (by the mode where the
// mode lays it out) and the live values it shows.
struct SheetKind {
    int type;
    // Used by FactsOf when byMode is null, and by FbdTwoPageBlock whatever the mode, so it must be
    // set even where byMode chooses the sheet.
    int sheet;
    // Null where one sheet serves the kind in every mode.
    int (*byMode)(int mode);
    // Null where the kind adds no live values; the output state is read for every block anyway.
    void (*live)(const CItemBase&, FbdLiveValues&);
};

const SheetKind kSheetKinds[] = {
    {ELEM_TIMER, FBD_SHEET_TIMER, TimerSheet, TimerLive},
    {ELEM_COUNTER, FBD_SHEET_COUNTER, CounterSheet, CounterLive},
    {ELEM_RTC, FBD_SHEET_CLOCK_WEEKLY, ClockSheet, nullptr},
    {ELEM_ANALOG_COMPARE, FBD_SHEET_COMPARE, nullptr, CompareLive},
    {ELEM_DR, FBD_SHEET_REGISTER, nullptr, nullptr},
    {ELEM_AS, FBD_SHEET_ADD_SUB, nullptr, nullptr},
    {ELEM_MD, FBD_SHEET_MUL_DIV, nullptr, nullptr},
    {ELEM_PID, FBD_SHEET_PID, nullptr, nullptr},
    {ELEM_MX, FBD_SHEET_MUX, nullptr, nullptr},
    {ELEM_AR, FBD_SHEET_RAMP, nullptr, nullptr},
    {ELEM_MU, FBD_SHEET_MODBUS, nullptr, nullptr},
};

const SheetKind* SheetKindOf(const CItemBase& e)
{
    // The first row that IsKind accepts wins, so the order of the table matters if an element can
    // answer to more than one kind.
    for (const SheetKind& row : kSheetKinds)
        if (e.IsKind(row.type))
            return &row;
    return nullptr;
}

// The inputs whose wired operands a page may show.
const int kShownPins = 16;

// Flattens the kind's description into one fact per value: a field with repeat 3 gives three facts
// with the same key and indexes 0, 1 and 2. A kind without a description gives an empty list.
std::vector<FbdSettingFact> SettingsOf(const CItemBase& e)
{
    std::vector<FbdSettingFact> settings;
    const CKindParams* params = FindKindParams(e.m_nType);
    for (int k = 0; params && k < params->count; ++k) {
        const CParamField& f = params->fields[k];
        for (int index = 0; index < f.repeat; ++index) {
            FbdSettingFact s;
            s.key = f.key;
            s.index = index;
            // The value is read as integer, real and text alike; s.real below tells the reader
            // which of the two numbers the field's form calls for.
            s.intValue = ParamInt(e, f.key, index);
            s.realValue = ParamReal(e, f.key, index);
            s.text = ParamText(e, f.key, index);
            s.real = f.form == PARAM_REAL;
            s.low = f.low;
            s.high = f.high;
            s.inputPin = e.SettingInputPin(f.key, index);
            settings.push_back(s);
        }
    }
    return settings;
}

// Gathers all a sheet needs into one value, so the drawing code works without touching the
// element. A null element returns early with the default facts, before found is set.
FbdBlockFacts FactsOf(const CFBDProgram& p, const CItemBase* e)
{
    FbdBlockFacts b;
    if (!e)
        return b;
    b.found = true;
    b.name = e->m_strName;
    b.settings = SettingsOf(*e);
    // Pins count from 1 but the vector from 0, so the code of pin 3 is codes[2]. All 16 entries
    // are filled, however many inputs the block has.
    for (int pin = 1; pin <= kShownPins; ++pin)
        b.codes.push_back(p.GetOperandCode(*e, pin));
    b.live.output = e->m_nValue != 0;
    if (const SheetKind* row = SheetKindOf(*e)) {
        // The mode function overrides the row's own sheet: a timer in TIMER_MODE_COIL gets
        // FBD_SHEET_TIMER_COIL, not FBD_SHEET_TIMER. A kind without a row keeps the default sheet.
        b.sheet = row->byMode ? row->byMode(ParamInt(*e, "mode")) : row->sheet;
        if (row->live)
            row->live(*e, b.live);
    }
    b.running = p.m_bSimulating || p.m_bMonitoring;
    b.monitoring = p.m_bMonitoring != 0;
    return b;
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

// The element's place in the list + 1, as the edit door numbers it.
int NumberOf(const CFBDProgram& p, const CItemBase* e)
{
    // Compares addresses, not names, so e must be the list's own element. The third one, at i = 2,
    // gives 3; 0 is left to mean that e is not in the list.
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i) == e)
            return i + 1;
    return 0;
}

} // namespace

void FbdShowBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                      PanelClockSource pcClock, int page)
{
    // The drawing may answer with a new cursor cell; a negative answer leaves the program's cursor
    // where it was.
    const int moved = FbdDrawBlockSheet(FactsOf(p, e), lcd, cursor, pending, pcClock, page);
    if (moved >= 0)
        p.m_nPanelCursor = moved;
}

void FbdShowElementPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                        PanelClockSource pcClock, int page)
{
    // The special page has the first say; the common sheet is drawn only when that call returns
    // false, so the two never draw over each other.
    if (!FbdShowSpecialBlockPage(p, lcd, e, cursor, pending))
        FbdShowBlockPage(p, lcd, e, cursor, pending, pcClock, page);
}

bool FbdTwoPageBlock(const CItemBase* e)
{
    const SheetKind* row = e ? SheetKindOf(*e) : nullptr;
    // Asks about the row's base sheet, not the one the mode picks, so the answer is the same for
    // every mode of a kind. A null element or a kind without a row gives false.
    return row && FbdTwoPageSheet(row->sheet);
}

// ---- the parameter item's questions ----

FbdBlockFacts FbdPanelStation::Block(const CString& name) const
{
    return FactsOf(m_p, m_p.m_ItemList.FindByName(name));
}

void FbdPanelStation::ShowBlockPage(CPanelLcd& lcd, const CString& name, int page)
{
    // The two -1 stand for no cursor cell and no pending value.
    FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(name), -1, -1, PcPanelClock, page);
}

PanelEdit FbdPanelStation::SettingEdit(const CString& name, const char* key, int index, int value) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    PanelEdit edit;
    if (!e)
        return edit;
    edit.table = e->m_nType;
    // Packs place and index into one number: place 2 at index 1 gives FBD_EDIT_SETTING + 2 +
    // FBD_EDIT_SETTING_INDEX. The numbers stay distinct only while a kind has no more fields than
    // FBD_EDIT_SETTING_INDEX.
    edit.field = FBD_EDIT_SETTING + SettingPlace(e->m_nType, key) + FBD_EDIT_SETTING_INDEX * index;
    edit.number = NumberOf(m_p, e);
    edit.value = value;
    return edit;
}

PanelEdit FbdPanelStation::SourceEdit(const CString& name, int pin, int source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    // The values go in by position, number before field, so they must follow the member order of
    // PanelEdit. An unknown name gives a default edit, as in SettingEdit.
    return e ? PanelEdit{e->m_nType, NumberOf(m_p, e), FBD_EDIT_SOURCE + pin, source} : PanelEdit{};
}

int FbdPanelStation::NextSource(const CString& name, int source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    return e ? FbdNextPinSource(m_p, *e, source) : -1;
}

int FbdPanelStation::SourceOfText(const std::string& text) const { return FbdSourceOfText(text); }
CString FbdPanelStation::SourceText(int source) const { return FbdSourceText(source); }

bool FbdPanelStation::SourceAvailable(const CString& name, int source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    // A source is one number, kind * 1000 + operand: 3012 splits into kind 3 and operand 12. An
    // unknown block has no source available.
    return e && m_p.IsPanelSourceAvailable(*e, source / 1000, source % 1000);
}

int FbdPanelStation::BlockOutputOf(int source) const
{
    const int kind = source / 1000;
    // Tells which output of a block the source takes, 1 or 2; 0 means the source is not a block.
    return kind == FBD_SOURCE_BLOCK ? 1 : kind == FBD_SOURCE_BLOCK2 ? 2 : 0;
}

std::vector<CString> FbdPanelStation::OtherBlocks(const CString& name) const
{
    return OtherBlockNames(m_p, m_p.m_ItemList.FindByName(name));
}

std::string FbdPanelStation::ConstantLayout(const CString& name, int line, char page, int width) const
{
    return FbdConstantLayout(m_p.m_ItemList.FindByName(name), line, page, width);
}

bool FbdPanelStation::SignedRegisters() const { return m_p.m_nRegisterType != 0; }

// Null when the station has no FBD settings, so callers must test it. The object belongs to the
// settings and must not be deleted by the caller.
IFbdParameterBlocks* FbdParameterBlocksOf(const CPanelMachine& m)
{
    IFbdPanelSettings* settings = m.Station().FbdSettings();
    return settings ? &settings->ParameterBlocks() : nullptr;
}
