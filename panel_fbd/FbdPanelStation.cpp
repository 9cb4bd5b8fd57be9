// The FBD station as the panel sees it: the one file of this folder that
// knows the FBD program. It answers the panel's station interface and its
// roles (status pages, item pages, the block editor's diagram, HMI fields,
// parameter blocks) by translating between the pages' values and the
// program's elements, and takes every edit through the program's door.

#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CAQ.h"
#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "fbd/FbdAnalogRequest.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"
#include "link/CBlockNameTable.h"
#include "ladder/image/SettingsReplies.h"
#include "link/CModelType.h"
#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/StationExchange.h"
#include "link/StationSettingFields.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel/PanelCalendar.h"
#include "panel/PanelFieldEditor.h"
#include "panel/PanelSettingsCommit.h"
#include "panel/PanelStation.h"
#include "panel/PanelWeekdays.h"
#include "panel/StatusRows.h"
#include "panel_fbd/FbdBlockFacts.h"
#include "panel_fbd/FbdBlockSheets.h"
#include "panel_fbd/FbdItemPages.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdOutputPages.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The FBD station's main menu by line (the item is the line + 1).
const PanelMenuRow kFbdMenu[] = {
    {"FBD", "FBD", "FBD", "FBD"},
    {"PARAMETER", "PARAMETER", "PARAMETER", "PARAMETER"},
    {"RUN", "STOP", "RUN", "STOP"},
    {"DATA REGISTER", "DATA REGISTER", "DATA REGISTER", "DATA REGISTER"},
    {"CLEAR PROG.", "WRITE", "CLEAR PROG.", "WRITE"},
    {"PLC->SD", "SET RTC", "WRITE", "SET RTC"},
    {"SD->PLC", "PASSWORD", "READ", "PASSWORD"},
    {"SET", "LANGUAGE", "SET", "LANGUAGE"},
    {"SET RTC", "OUTPUT RECORD", "SET RTC", "OUTPUT RECORD"},
    {"ANALOG SET", "NET I/O STATUS", "ANALOG SET", "NET I/O STATUS"},
    {"PASSWORD", nullptr, "PASSWORD", nullptr},
    {"LANGUAGE", nullptr, "LANGUAGE", nullptr},
    {"INITIAL", nullptr, "INITIAL", nullptr},
    {"OUTPUT RECORD", nullptr, nullptr, nullptr},
    {"FORMAT CARD", nullptr, nullptr, nullptr},
    {"NET CONFIG", nullptr, nullptr, nullptr},
    {"NET I/O SET", nullptr, nullptr, nullptr},
    {"MODBUS SET", nullptr, nullptr, nullptr},
    {"MAIL DATA", nullptr, nullptr, nullptr},
};

const int kFbdMenuLines = int(sizeof kFbdMenu / sizeof kFbdMenu[0]);

} // namespace

FbdPanelStation::FbdPanelStation(CFBDProgram& program, std::function<void()> markModified)
    : ProgramPanelStation(program, kFbdMenu, kFbdMenuLines, std::move(markModified)), m_p(program)
{
}

// The panel's changes to the diagram go through the program's edit door;
// the AQ set value is the only field of its own so far.
bool FbdPanelStation::ApplyParameter(const PanelEdit& edit)
{
    if (edit.field != FBD_EDIT_SET_VALUE)
        return ApplyHmiEdit(edit);
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        const CItemBase& e = *m_p.m_ItemList.GetAt(i);
        if (!e.IsKind(edit.table) || e.m_strName.Right(2) != PadNumber(edit.number, 2))
            continue;
        const BOOL stored = m_p.EditParameters(i, [&](CItemBase& item, BOOL, BOOL&) {
            SetParamValue(item, "preset", edit.value);
            return IDOK;
        });
        if (stored)
            MarkModified();
        return stored;
    }
    return false;
}

void FbdPanelStation::EndSession()
{
    m_nHmiEditPin = 0;
    m_marks.specialPending = -1;
    m_marks.pwmKind = -1;
    m_hmi.EndSession();
    // The page is drawn again from the program: a refusal mark has nothing
    // left to cover.
    m_marks.paramMarkCell = -1;
    m_marks.paramEdit = FbdParamEdit{};
    m_p.EndPanelEdits();
}

// The I/O display settings keep an FBD station's mask in this word of the
// program; pages 1-5 use bits 1-5, the analog pages 6-9 bits 10-13, page 0
// is always shown.
static const int kHiddenPagesWord = 15;

bool FbdPanelStation::StatusPageHidden(int page) const
{
    if (page < 1 || page > FBD_STATUS_PAGE_LAST)
        return false;
    const int bit = page <= 5 ? page : page + 4;
    return (m_p.m_MiscWords[kHiddenPagesWord] >> bit) & 1;
}

const CPanelPage& FbdPanelStation::KindPage(int id) const
{
    switch (id) {
    case PANEL_PAGE_MAIN_MENU: return MainMenuPanelPage();
    case PANEL_PAGE_FBD_ITEM: return FbdItemPanelPage();
    case PANEL_PAGE_FBD_EDITOR: return FbdEditorPanelPage();
    default: return StatusPanelPage();
    }
}

IFbdParameterPages* FbdParameterPagesOf(const CPanelMachine& m)
{
    IFbdPanelSettings* settings = m.Station().FbdSettings();
    return settings ? &settings->ParameterPages() : nullptr;
}


// The diagram's facts the output pages, the parameter item's block walk and
// the data register values read: elements found by name, their settings by
// key and the edits that store them, the model's operands. Only here do
// those pages meet the diagram's classes.

// The pages read a PWM block's sources as it stores them.
static_assert(int(FBD_PWM_CONSTANT) == int(PWM_SOURCE_N) && int(FBD_PWM_V) == int(PWM_SOURCE_V)
              && int(FBD_PWM_A) == int(PWM_SOURCE_A) && int(FBD_PWM_AT) == int(PWM_SOURCE_AT)
              && int(FBD_PWM_AQ) == int(PWM_SOURCE_AQ) && int(FBD_PWM_BLOCK) == int(PWM_SOURCE_B)
              && int(FBD_PWM_STEPS) == int(PWM_PAIRS));

namespace {

struct OutputKindRow {
    int type;
    int kind;
};
const OutputKindRow kOutputKinds[] = {
    {ELEM_HMI, FBD_OUTPUT_HMI},
    {ELEM_PWM, FBD_OUTPUT_PWM},
    {ELEM_SHIFT, FBD_OUTPUT_SHIFT},
    {ELEM_LINK, FBD_OUTPUT_LINK},
};

int OutputKindOfType(int type)
{
    for (const OutputKindRow& row : kOutputKinds)
        if (row.type == type)
            return row.kind;
    return FBD_OUTPUT_NONE;
}

enum : int { FBD_ELEMENT_REGISTERS = 200 };
// The DR block's input that feeds its value in place of the constant.
const int kRegisterValuePin = 2;

// The element kinds of the operands by FbdOperandKind.
const int kOperandTypes[] = {ELEM_INPUT,  ELEM_XINPUT, ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER,
                             ELEM_NMARKER, ELEM_VINPUT, ELEM_AINPUT, ELEM_AT,      ELEM_AQ};

int SettingPlace(int type, const char* key)
{
    const CKindParams* params = FindKindParams(type);
    for (int k = 0; params && k < params->count; ++k)
        if (std::strcmp(params->fields[k].key, key) == 0)
            return k;
    return -1;
}

class FbdDiagramFacts : public IFbdBlockFacts {
public:
    explicit FbdDiagramFacts(CFBDProgram& program) : m_p(program) {}

    bool HasElement(const CString& name) const override { return Find(name) != nullptr; }

    int OutputKindOf(const CString& name) const override
    {
        const CItemBase* e = Find(name);
        return e ? OutputKindOfType(e->m_nType) : FBD_OUTPUT_NONE;
    }

    int SettingOf(const CString& name, const char* key, int index) const override
    {
        const CItemBase* e = Find(name);
        return e ? ParamInt(*e, key, index) : 0;
    }

    bool SettingEdit(const CString& name, const char* key, int value, int index, PanelEdit& edit) const override
    {
        const CItemBase* e = Find(name);
        const int place = e ? SettingPlace(e->m_nType, key) : -1;
        if (place < 0)
            return false;
        edit = {e->m_nType, NumberInList(e), FBD_EDIT_SETTING + place + FBD_EDIT_SETTING_INDEX * index, value};
        return true;
    }

    int OperandCount(int kind) const override
    {
        const int kinds = int(sizeof kOperandTypes / sizeof kOperandTypes[0]);
        return kind >= 0 && kind < kinds ? int(m_p.PanelOperandNames(kOperandTypes[kind]).size()) : 0;
    }

    int StationNumber() const override { return m_p.m_nStationId; }

    int PwmStepShown(const CString& name) const override
    {
        const CItemBase* e = Find(name);
        if (!m_p.m_bSimulating || !e || OutputKindOfType(e->m_nType) != FBD_OUTPUT_PWM)
            return 1;
        return static_cast<const CPWM&>(*e).m_nSelPair + 1;
    }

    bool RegisterCurrent(int number, int& value) const override { return RegisterSetting(number, "current", value); }
    bool RegisterPreset(int number, int& value) const override { return RegisterSetting(number, "preset", value); }

    CString RegisterSource(int number) const override
    {
        const CItemBase* dr = RegisterBlock(number);
        return dr ? m_p.GetOperandCode(*dr, kRegisterValuePin) : CString();
    }

    bool StoreRegisterPreset(int number, int value) override
    {
        const CItemBase* dr = RegisterBlock(number);
        if (!dr)
            return false;
        return m_p.EditParameters(NumberInList(dr) - 1, [&](CItemBase& item, BOOL, BOOL&) {
            SetParamValue(item, "preset", value);
            m_p.UnwireInput(item, kRegisterValuePin);
            return IDOK;
        }) != 0;
    }

    // A timer, counter, clock switch or comparator in a mode with values,
    // and the value blocks: their block editor page has a value row.
    std::vector<CString> ParameterBlocks() const override
    {
        std::vector<CString> names;
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
            const CItemBase* e = m_p.m_ItemList.GetAt(i);
            if (e->m_strName.IsEmpty() || e->m_strName[0] != 'B')
                continue;
            const FbdEditorLook* look = FbdEditorLookOf(e->m_nType, e->BlockMode());
            if (look && look->par)
                names.push_back(e->m_strName);
        }
        return names;
    }

    bool TwoPageBlock(const CString& name) const override { return FbdTwoPageBlock(Find(name)); }

private:
    const CItemBase* Find(const CString& name) const { return m_p.m_ItemList.FindByName(name); }

    // DR201-DR240 are the run's own.
    const CItemBase* RegisterBlock(int number) const
    {
        if (number < 1 || number > FBD_ELEMENT_REGISTERS)
            return nullptr;
        const CItemBase* found = nullptr;
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (m_p.m_ItemList.GetAt(i)->DataRegister() == number)
                found = m_p.m_ItemList.GetAt(i);
        return found;
    }

    bool RegisterSetting(int number, const char* key, int& value) const
    {
        const CItemBase* dr = RegisterBlock(number);
        if (dr)
            value = ParamInt(*dr, key);
        return dr != nullptr;
    }

    int NumberInList(const CItemBase* e) const
    {
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (m_p.m_ItemList.GetAt(i) == e)
                return i + 1;
        return 0;
    }

    CFBDProgram& m_p;
};

} // namespace

IFbdBlockFacts& FbdPanelStation::BlockFacts()
{
    if (!m_blockFacts)
        m_blockFacts = std::make_shared<FbdDiagramFacts>(m_p);
    return *m_blockFacts;
}

bool FbdHasSpecialPage(int type) { return OutputKindOfType(type) != FBD_OUTPUT_NONE; }

bool FbdShowSpecialBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending)
{
    return e && FbdDrawOutputPage(FbdDiagramFacts(p), lcd, e->m_strName, cursor, pending);
}


// The block pages' facts read from the diagram: the sheet a block's kind and
// mode give, its settings through the kind's parameter description, the
// operands wired to its inputs and its live values; and the edits and
// sources the parameter item asks of the diagram.

// ---- the page writer of the blocks with pages of their own ----

void FbdPageWriter::Put(int cell, int glyph) const { SheetPut(lcd, cell, glyph); }
void FbdPageWriter::Text(int cell, const CString& text, int count) const { SheetText(lcd, cell, text, count); }
void FbdPageWriter::RightTo(int last, const CString& text) const { SheetRightTo(lcd, last, text); }
void FbdPageWriter::Number(int cell, int number) const { SheetNumber(lcd, cell, number); }
void FbdPageWriter::Two(int cell, const CString& text) const { SheetTwo(lcd, cell, text); }
void FbdPageWriter::Two(int cell, int value) const { SheetTwo(lcd, cell, value); }
CString FbdPageWriter::Code(int pin) const { return SheetCode(p.GetOperandCode(e, pin)); }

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

int CounterSheet(int mode)
{
    if (mode <= 6)
        return FBD_SHEET_COUNTER;
    if (mode == COUNTER_MODE_COIL)
        return FBD_SHEET_COUNTER_COIL;
    return mode == COUNTER_MODE_HS_COMPARE ? FBD_SHEET_COUNTER_INTERVAL : FBD_SHEET_COUNTER_OTHER;
}

int ClockSheet(int mode)
{
    if (mode == 0 || mode == 1)
        return FBD_SHEET_CLOCK_WEEKLY;
    return mode == RTC_MODE_COMPENSATE ? FBD_SHEET_CLOCK_SECONDS : FBD_SHEET_CLOCK_DATES;
}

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
    int sheet;
    int (*byMode)(int mode);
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
    for (const SheetKind& row : kSheetKinds)
        if (e.IsKind(row.type))
            return &row;
    return nullptr;
}

// The inputs whose wired operands a page may show.
const int kShownPins = 16;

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
            s.intValue = ParamInt(e, f.key, index);
            s.realValue = ParamReal(e, f.key, index);
            s.text = ParamText(e, f.key, index);
            s.real = f.form == PARAM_REAL;
            s.isText = f.form == PARAM_TEXT;
            s.low = f.low;
            s.high = f.high;
            s.inputPin = e.SettingInputPin(f.key, index);
            settings.push_back(s);
        }
    }
    return settings;
}

FbdBlockFacts FactsOf(const CFBDProgram& p, const CItemBase* e)
{
    FbdBlockFacts b;
    if (!e)
        return b;
    b.found = true;
    b.name = e->m_strName;
    b.settings = SettingsOf(*e);
    for (int pin = 1; pin <= kShownPins; ++pin)
        b.codes.push_back(p.GetOperandCode(*e, pin));
    b.live.output = e->m_nValue != 0;
    if (const SheetKind* row = SheetKindOf(*e)) {
        b.sheet = row->byMode ? row->byMode(ParamInt(*e, "mode")) : row->sheet;
        if (row->live)
            row->live(*e, b.live);
    }
    b.running = p.m_bSimulating || p.m_bMonitoring;
    b.monitoring = p.m_bMonitoring != 0;
    return b;
}

// The setting's place in its kind's description, -1 when it has none.
// The element's place in the list + 1, as the edit door numbers it.
int NumberOf(const CFBDProgram& p, const CItemBase* e)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i) == e)
            return i + 1;
    return 0;
}

} // namespace

void FbdShowBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                      PanelClockSource pcClock, int page)
{
    const int moved = FbdDrawBlockSheet(FactsOf(p, e), lcd, cursor, pending, pcClock, page);
    if (moved >= 0)
        p.m_nPanelCursor = moved;
}

void FbdShowElementPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                        PanelClockSource pcClock, int page)
{
    if (!FbdShowSpecialBlockPage(p, lcd, e, cursor, pending))
        FbdShowBlockPage(p, lcd, e, cursor, pending, pcClock, page);
}

bool FbdTwoPageBlock(const CItemBase* e)
{
    const SheetKind* row = e ? SheetKindOf(*e) : nullptr;
    return row && FbdTwoPageSheet(row->sheet);
}

// ---- the parameter item's questions ----

FbdBlockFacts FbdPanelStation::Block(const CString& name) const
{
    return FactsOf(m_p, m_p.m_ItemList.FindByName(name));
}

void FbdPanelStation::ShowBlockPage(CPanelLcd& lcd, const CString& name, int page)
{
    FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(name), -1, -1, PcPanelClock, page);
}

PanelEdit FbdPanelStation::SettingEdit(const CString& name, const char* key, int index, int value) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    PanelEdit edit;
    if (!e)
        return edit;
    edit.table = e->m_nType;
    edit.field = FBD_EDIT_SETTING + SettingPlace(e->m_nType, key) + FBD_EDIT_SETTING_INDEX * index;
    edit.number = NumberOf(m_p, e);
    edit.value = value;
    return edit;
}

PanelEdit FbdPanelStation::SourceEdit(const CString& name, int pin, int source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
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
    return e && m_p.IsPanelSourceAvailable(*e, source / 1000, source % 1000);
}

int FbdPanelStation::BlockOutputOf(int source) const
{
    const int kind = source / 1000;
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

IFbdParameterBlocks* FbdParameterBlocksOf(const CPanelMachine& m)
{
    IFbdPanelSettings* settings = m.Station().FbdSettings();
    return settings ? &settings->ParameterBlocks() : nullptr;
}


// The FBD station's answers to the block editor (panel_fbd/FbdBlockEditor.h):
// the diagram's elements, pins and sources by name, the kinds' tables (the
// output menu, the sources in place, the new blocks) and the editor's edits
// through the program's panel doors, one undo step each.

namespace {

// The output menu an output page steps through on its letter: Q Y M N, the
// HMI, link, PWM and shift outputs, and on the newer series LG and K.
const int kOutputs[] = {ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER, ELEM_HMI,
                        ELEM_LINK,   ELEM_PWM,     ELEM_SHIFT,  ELEM_LG,      ELEM_KOUTPUT};
const int kOutputsOlder = 8;

// The blocks the two ways of a new source put in front of a pin: "Nr" a
// plain gate, "Fn" a timer, whose mode the kind cell steps before OK.
const FbdKindMode kPlainGate{ELEM_AND, 0};
const FbdKindMode kNewFunctionBlock{ELEM_TIMER, 0};

int Wrap(int value, int count) { return ((value % count) + count) % count; }

// The sources an input may take in place: a row per kind, "Nop" last.
std::vector<FbdSourceChoice> MakeSourceChoices()
{
    static const struct {
        const char* text;
        int type;
    } kSources[] = {
        {"I", ELEM_INPUT}, {"X", ELEM_XINPUT}, {"Q", ELEM_OUTPUT}, {"Y", ELEM_YOUTPUT}, {"M", ELEM_MARKER},
        {"N", ELEM_NMARKER}, {"Hi", ELEM_HIGH}, {"Lo", ELEM_LOW}, {"Nop", 0},
    };
    std::vector<FbdSourceChoice> choices;
    for (const auto& row : kSources)
        choices.push_back({row.text, row.type, row.type != 0 && !KindHasFlag(row.type, KIND_FIXED_LEVEL)});
    return choices;
}

// Values a look shows in hexadecimal digits: the channel of a MU block and
// the truth table of a BL block.
struct HexSetting {
    int type;
    const char* key;
    int line, column, digits;
};
const HexSetting kHexSettings[] = {{ELEM_MU, "modeWord", 1, 8, 1}, {ELEM_BL, "truthTable", 2, 6, 4}};

// Where the cursor starts on a block's parameter page opened from "Par":
// the kind's first value cell (the editor goes on to a digit of its line).
struct ParStart {
    int type;
    int (*cell)(const CPanelLcd& lcd, int mode);
};
const ParStart kParStarts[] = {
    {ELEM_TIMER, [](const CPanelLcd& lcd, int) { return lcd.Cell(40) == LCD_GLYPH_BLANK ? 39 : 36; }},
    {ELEM_COUNTER, [](const CPanelLcd&, int mode) { return mode == 7 ? 20 : 36; }},
    {ELEM_RTC, [](const CPanelLcd&, int mode) { return mode <= 1 ? 37 : mode == 3 ? 50 : 36; }},
    {ELEM_DR, [](const CPanelLcd&, int) { return 39; }},
    {ELEM_MX, [](const CPanelLcd&, int) { return 39; }},
    {ELEM_MU, [](const CPanelLcd&, int) { return 21; }},
};
const int kParStartOther = 52; // the comparator, AS, MD, PID and AR

} // namespace

int FbdPanelStation::PageIdOf(const CPanelState& s) const
{
    const bool menu = s.m_nPanelScreenMode == PANEL_MODE_MENU;
    const bool editor = menu && s.m_nPanelMenuItem == FBD_MENU_ITEM_FBD && s.m_nPanelFbdPage == FBD_PAGE_BLOCK_EDITOR;
    // A block's parameter page opened from the editor's "Par" row: the
    // parameter item's page under the editor's keys, so ESC comes back.
    const bool par = menu && s.m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER && s.m_bEditorValuePage;
    return editor || par ? PANEL_PAGE_FBD_EDITOR : -1;
}

// ---- the kinds ----

bool FbdPanelStation::IsTerminal(int kind) const { return KindHasFlag(kind, KIND_PANEL_TERMINAL); }
bool FbdPanelStation::IsFixedLevel(int kind) const { return KindHasFlag(kind, KIND_FIXED_LEVEL); }
bool FbdPanelStation::StoresSettings(int kind) const { return FindKindParams(kind) != nullptr; }
const FbdEditorLook* FbdPanelStation::LookOf(int kind, int mode) const { return FbdEditorLookOf(kind, mode); }
std::vector<CString> FbdPanelStation::OperandNames(int kind) const { return m_p.PanelOperandNames(kind); }
std::vector<CString> FbdPanelStation::HighSpeedInputs() const { return m_p.PanelOperandNames(ELEM_HSINPUT); }

std::vector<int> FbdPanelStation::OutputMenu() const
{
    return std::vector<int>(kOutputs, kOutputs + (m_p.IsSeries3() ? int(std::size(kOutputs)) : kOutputsOlder));
}

const std::vector<FbdSourceChoice>& FbdPanelStation::SourceChoices() const
{
    static const std::vector<FbdSourceChoice> choices = MakeSourceChoices();
    return choices;
}

FbdKindMode FbdPanelStation::PlainGate() const { return kPlainGate; }
FbdKindMode FbdPanelStation::NewFunctionBlock() const { return kNewFunctionBlock; }

// ---- the elements ----

int FbdPanelStation::ElementKind(const CString& name) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    return e ? e->m_nType : 0;
}

int FbdPanelStation::KindOfName(const CString& name) const { return m_p.GetTypeByName(name); }

int FbdPanelStation::ElementMode(const CString& name) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    return e ? e->BlockMode() : 0;
}

int FbdPanelStation::NumberOfName(const CString& name) const { return CFBDProgram::GetElementNumber(name); }
std::vector<int> FbdPanelStation::InputPins(const CString& name) const { return m_p.PanelInputPins(name); }
CString FbdPanelStation::PinSource(const CString& name, int pin) const { return m_p.PanelPinSource(name, pin); }

bool FbdPanelStation::IsHighSpeedCounter(const CString& name) const
{
    return ::IsHighSpeedCounter(m_p.m_ItemList.FindByName(name));
}

std::vector<CString> FbdPanelStation::HighSpeedChoices(const CString& counter) const
{
    return m_p.PanelHighSpeedChoices(counter);
}

std::vector<FbdHexShown> FbdPanelStation::HexShown(const CString& name) const
{
    std::vector<FbdHexShown> shown;
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    const int kind = e ? e->m_nType : 0;
    for (const HexSetting& s : kHexSettings)
        if (s.type == kind)
            shown.push_back({s.line, s.column, s.digits, ParamInt(*e, s.key)});
    return shown;
}

CString FbdPanelStation::NewBlockName(int kind) const
{
    return m_p.MakeUniqueName(CFBDProgram::GetTypePrefix(kind));
}

// ---- the edits ----

bool FbdPanelStation::SetPinSource(int kind, const CString& element, int pin, const CString& source)
{
    return m_p.PanelSetPinSource(kind, element, pin, source);
}

bool FbdPanelStation::DeleteElement(const CString& name) { return m_p.PanelDeleteElement(name); }

bool FbdPanelStation::InsertBlock(int kind, const CString& element, int pin, FbdKindMode block, CString& name)
{
    return m_p.PanelInsertBlock(kind, element, pin, block.kind, block.mode, name);
}

// ---- the value page behind "Par" ----

void FbdPanelStation::DrawValuePage(CPanelLcd& lcd, const CString& name)
{
    FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(name), -1, -1, m_pcClock, m_marks.blockPage);
}

int FbdPanelStation::ValuePageStart(const CPanelLcd& drawn, const CString& name) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    if (!e)
        return kParStartOther;
    for (const ParStart& row : kParStarts)
        if (row.type == e->m_nType)
            return row.cell(drawn, e->BlockMode());
    return kParStartOther;
}


// The block editor's looks: one row per kind and mode.

namespace {

using Texts = std::initializer_list<std::pair<int, const char*>>;

std::vector<FbdLookPut> Pic(std::initializer_list<FbdLookPut> puts, Texts texts = {})
{
    std::vector<FbdLookPut> all(puts);
    for (const auto& t : texts)
        for (int i = 0; t.second[i]; ++i)
            all.push_back({t.first + i, LookChar(t.second[i])});
    return all;
}

// Four glyphs from a cell.
std::vector<FbdLookPut> Run(int cell, int a, int b, int c, int d, std::vector<FbdLookPut> more = {})
{
    std::vector<FbdLookPut> all = {{cell, a}, {cell + 1, b}, {cell + 2, c}, {cell + 3, d}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

std::vector<FbdLookPut> Join(std::vector<FbdLookPut> a, const std::vector<FbdLookPut>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A block of a mode without values: the "off" picture, its letter in 55
// (54 for the counter) and the box closed on line 3.
std::vector<FbdLookPut> Closed(int letterCell, char letter)
{
    return Join(Join(Run(22, 266, 512, 486, 408), Run(38, 266, 512, 486, 408)),
                {{letterCell, LookChar(letter)}, {52, 472}});
}

std::vector<FbdLookPut> CounterPic(std::vector<FbdLookPut> mode)
{
    return Join(Join(Join(Run(6, 342, 408, 408, 408), Run(22, 342, 342, 805, 408)), Run(38, 342, 342, 342, 408)),
                mode);
}

#define OUT_LEFT {477, 371, 407, 472}
#define GATE {477, 407, 407, 372}
#define ONE_IN {477, 407, 371, 472}
#define VALUE_ONE {477, 407, 371, 372}
#define VALUE_THREE {373, 407, 407, 372}

const std::vector<FbdEditorLook>& Looks()
{
    static const std::vector<FbdEditorLook> looks = {
        // Outputs: a closed box, the input on line 2 (PWM and shift their own).
        {ELEM_PWM, 1, {373, 407, 407, 372}, {1, 2, 3, 4}, SOURCE_AT_ONE, false, {}},
        {ELEM_PWM, -1, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_AT_ONE, false, {}},
        {ELEM_SHIFT, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, {}},
        {0, -1, OUT_LEFT, {0, 0, 1, 0}, SOURCE_AT_ONE, false, {}},

        {ELEM_PULSE, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false,
         Join(Join(Pic({}, {{6, "P"}}), Run(22, 265, 342, 265, 342)), Run(38, 266, 486, 267, 342))},
        {ELEM_RS, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, Pic({}, {{24, "S"}, {40, "R"}})},
        // The edge blocks' letter stands inside the box, clear of the source.
        {ELEM_DIF, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{23, "D"}})},
        {ELEM_DDIF, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{23, "d"}})},

        {ELEM_TIMER, 0, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Run(22, 266, 512, 486, 408), Run(38, 342, 268, 805, 408))},
        {ELEM_TIMER, 1, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 265, 266, 486, 408), Run(38, 342, 342, 342, 266)), Run(54, 342, 342, 266, 408))},
        {ELEM_TIMER, 2, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 267, 342), Run(38, 342, 342, 342, 342)), Run(54, 266, 486, 269, 408))},
        {ELEM_TIMER, 3, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 267, 342), Run(38, 342, 342, 342, 342)), Run(54, 342, 342, 270, 408))},
        {ELEM_TIMER, 4, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Run(22, 266, 486, 486, 408), Run(38, 266, 267, 266, 408))},
        {ELEM_TIMER, 5, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 486, 408), Run(38, 342, 342, 342, 408)), Run(54, 266, 267, 266, 408))},
        {ELEM_TIMER, 6, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 486, 408), Run(38, 266, 408, 266, 408)), {{54, 296}, {55, 297}})},
        {ELEM_TIMER, 7, {477, 407, 371, 472}, {0, 1, 0, 0}, SOURCE_RIGHT, false,
         Join(Join(Run(22, 266, 512, 486, 408), Run(38, 266, 512, 486, 408)), {{54, 331}})},

        {ELEM_COUNTER, 1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic({{55, 309}})},
        {ELEM_COUNTER, 2, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({}, {{56, "PD"}}))},
        {ELEM_COUNTER, 3, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({{55, 309}}, {{56, "PD"}}))},
        {ELEM_COUNTER, 4, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({{56, 309}}, {{55, "C"}}))},
        {ELEM_COUNTER, 5, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 309}}, {{54, "C"}, {56, "PD"}}))},
        {ELEM_COUNTER, 6, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 294}}, {{54, "1"}, {56, "HZ"}}))},
        {ELEM_COUNTER, 7, {373, 407, 371, 372}, {1, 2, 0, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 294}}, {{54, "2"}, {56, "HZ"}}))},
        {ELEM_COUNTER, 8, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_RIGHT, false, Closed(54, 'C')},
        {ELEM_COUNTER, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic({})},

        {ELEM_RTC, 0, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "DD"}}), Run(38, 266, 408, 266, 408))},
        {ELEM_RTC, 1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "WW"}}), Run(38, 266, 486, 486, 408))},
        {ELEM_RTC, 3, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "30S"}}), Run(38, 162, 163, 162, 162))},
        {ELEM_RTC, 4, {477, 407, 371, 472}, {0, 1, 0, 0}, SOURCE_RIGHT, false, Closed(55, 'R')},
        {ELEM_RTC, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "MD"}}), Run(38, 266, 486, 486, 408))},

        {ELEM_ANALOG_COMPARE, 0, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true,
         Pic({{24, 292}, {38, 494}, {41, 494}, {56, 290}}, {{22, "Ay"}, {25, "R"}, {39, "Ax"}, {54, "Ay"}, {57, "R"}})},
        {ELEM_ANALOG_COMPARE, 1, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 494}}, {{22, "Ax"}, {40, "Ay"}})},
        {ELEM_ANALOG_COMPARE, 2, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 495}}, {{22, "Ax"}, {40, "Ay"}})},
        {ELEM_ANALOG_COMPARE, 3, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 495}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 4, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 494}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 5, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_RIGHT, false, Closed(55, 'G')},
        {ELEM_ANALOG_COMPARE, 6, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 308}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 7, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true,
         Pic({{38, 307}, {39, 309}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, -1, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, {}},

        {ELEM_AND, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{23, "AND"}})},
        {ELEM_AND_EDGE, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({{40, 496}, {41, 265}}, {{23, "AND"}})},
        {ELEM_NAND, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{22, "NAND"}})},
        {ELEM_NAND_EDGE, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({{40, 497}, {41, 265}}, {{22, "NAND"}})},
        {ELEM_OR, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{24, "OR"}})},
        {ELEM_NOR, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{23, "NOR"}})},
        {ELEM_XOR, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, Pic({}, {{23, "XOR"}})},
        {ELEM_NOT, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{22, "NOT"}})},

        {ELEM_DR, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 312}, {40, 509}, {54, 315}, {55, 329}})},
        {ELEM_AS, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 290}, {24, 292}, {39, 312}, {40, 509}, {54, 312}, {55, 330}})},
        {ELEM_MD, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 289}, {24, 264}, {39, 312}, {40, 509}, {54, 324}, {55, 315}})},
        {ELEM_PID, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 263}, {24, 292}, {39, 312}, {40, 509}, {54, 327}, {55, 320}, {56, 315}})},
        {ELEM_MX, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 292}, {39, 312}, {40, 509}, {54, 324}, {55, 335}})},
        {ELEM_AR, 2, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 512}, {25, 339}, {39, 312}, {40, 509}, {54, 312}, {55, 329}})},
        {ELEM_AR, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 512}, {25, 806}, {39, 312}, {40, 509}, {54, 312}, {55, 329}})},
        {ELEM_MU, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 295}, {39, 330}, {40, 509}, {54, 324}, {55, 332}})},
        {ELEM_BL, -1, VALUE_THREE, {1, 2, 3, 4}, SOURCE_AT_ONE, false, Pic({}, {{23, "BL"}})},
    };
    return looks;
}

const FbdEditorLook* LookOfKey(int key, int mode)
{
    const FbdEditorLook* any = nullptr;
    for (const FbdEditorLook& look : Looks()) {
        if (look.type != key)
            continue;
        if (look.mode == mode)
            return &look;
        if (look.mode < 0)
            any = &look;
    }
    return any;
}

} // namespace

// An I/O page without a look of its own shows the shared output look (key 0).
const FbdEditorLook* FbdEditorLookOf(int type, int mode)
{
    const std::vector<FbdEditorLook>& looks = Looks();
    const bool own = std::any_of(looks.begin(), looks.end(), [type](const FbdEditorLook& l) { return l.type == type; });
    return LookOfKey(own || !KindHasFlag(type, KIND_PANEL_TERMINAL) ? type : 0, mode);
}

std::vector<int> FbdEditorLookStops(const FbdEditorLook& look)
{
    std::vector<int> stops;
    for (int line = 0; line < 4; ++line)
        if (look.pins[line] || (line == 3 && look.par))
            stops.push_back(16 * line);
    return stops;
}


// The kind cell of the block editor: the kinds whose mode picks their
// function step round their own cycle of modes, a gate round the gate
// kinds. What is stepped is held by the editor; OK changes the block in
// one edit that keeps its name, its values and what it feeds.

namespace {

// A kind's modes that Up and Down walk round; a counter's high-speed modes
// form a cycle of their own. `lastShort` ends the cycle on a model whose
// timer-mode selector is 1 (the timers' modes 0-5). A mode outside every
// cycle (a timer's coil mode, a clock switch's pulse) is not stepped: the
// next mode of the description's rule is one the kind lacks.
struct ModeCycle {
    int type;
    int first, last, lastShort;
};
const ModeCycle kModeCycles[] = {
    {ELEM_TIMER, 0, 6, 5}, {ELEM_COUNTER, 0, 5, 5}, {ELEM_COUNTER, 6, 7, 7}, {ELEM_RTC, 0, 2, 2},
    {ELEM_ANALOG_COMPARE, 0, 4, 4},
};

// The gate kinds, in the order Up steps them.
const int kGateCycle[] = {ELEM_AND, ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_OR,
                          ELEM_NOR, ELEM_XOR,      ELEM_RS,   ELEM_NOT,       ELEM_PULSE};
const int kGateCount = int(std::size(kGateCycle));

// The model's timer-mode selector: the capacity its block table holds in
// its sixteenth place (the P entry).
int TimerModeSelector(const CFBDProgram& p)
{
    return p.m_pBlockNames ? int(p.m_pBlockNames->m_P.m_used.size()) : 0;
}

const ModeCycle* CycleOf(int type, int mode)
{
    for (const ModeCycle& c : kModeCycles)
        if (c.type == type && mode >= c.first && mode <= c.last)
            return &c;
    return nullptr;
}

int GateAt(int type)
{
    return int(std::find(kGateCycle, kGateCycle + kGateCount, type) - kGateCycle);
}

} // namespace

bool FbdPanelStation::NextOnKindCell(FbdKindMode at, int direction, FbdKindMode& next) const
{
    const int gate = GateAt(at.kind);
    if (gate < kGateCount) {
        next = {kGateCycle[Wrap(gate + direction, kGateCount)], 0};
        return true;
    }
    const ModeCycle* cycle = CycleOf(at.kind, at.mode);
    if (!cycle)
        return false;
    const int last = TimerModeSelector(m_p) == 1 ? cycle->lastShort : cycle->last;
    const int count = last - cycle->first + 1;
    next = {at.kind, cycle->first + Wrap(std::min(at.mode, last) - cycle->first + direction, count)};
    return true;
}

bool FbdPanelStation::SetKind(const CString& name, FbdKindMode to)
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    if (!e)
        return false;
    if (GateAt(e->m_nType) < kGateCount && GateAt(to.kind) < kGateCount)
        return m_p.PanelSetGateKind(name, to.kind);
    // Another mode of the block's own cycle only.
    const ModeCycle* cycle = CycleOf(to.kind, to.mode);
    return cycle && cycle == CycleOf(e->m_nType, ParamInt(*e, "mode")) && m_p.PanelSetBlockMode(name, to.mode);
}


// The HMI screens of an FBD station as the browsing page sees them: the
// screens' codes, the screen drawn by the one HMI renderer with the FBD
// description, and the block a field line names. The page's keys reach the
// browsing page (FbdHmiBrowse.cpp).

namespace {

enum : int { SYSTEM_REGISTERS = 40, FIRST_AQ_MODE_REGISTER = 208 };

CString ScreenName(int screen)
{
    CString name;
    name.Format("H%.2X", unsigned(screen));
    return name;
}

const CItemBase* ScreenElement(const CFBDProgram& p, int screen)
{
    const CItemBase* e = p.m_ItemList.FindByName(ScreenName(screen));
    return e && e->ScreenCodes() ? e : nullptr;
}

} // namespace

const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e ? e->ScreenCodes() : nullptr;
}

bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e && ParamInt(*e, "mode") == HMI_MODE_SHOWN;
}

namespace {

// The shown screen through the one renderer: each AQ channel's output mode
// (1 and 3: current) where the run keeps it, DR208-DR211; the weekdays in
// the menu's language.
void RenderShown(const CFBDProgram& p, int language, CFBDHmiRender& out)
{
    int registers[SYSTEM_REGISTERS] = {};
    for (int ch = 0; ch < CFBDProgram::AQ_CHANNELS; ++ch)
        registers[FIRST_AQ_MODE_REGISTER - 201 + ch] = p.m_nAqMode[ch];
    out.systemRegisters = registers;
    out.weekdayGlyphs = [days = PanelWeekdayAbbrevChoices(language)](int weekday, int glyphs[2]) {
        const bool known = weekday >= 0 && weekday < int(days.size());
        glyphs[0] = known ? days[size_t(weekday)][0] : LCD_GLYPH_BLANK;
        glyphs[1] = known ? days[size_t(weekday)][1] : LCD_GLYPH_BLANK;
    };
    RenderHMIScreen(p, p.m_nPanelHmiScreen, out);
    out.systemRegisters = nullptr;
}

} // namespace

void FbdPanelStation::LcdShowHmiScreen(CPanelLcd& lcd)
{
    m_hmi.Show(lcd);
}

bool FbdPanelStation::BeginHmiBrowsing()
{
    return m_hmi.BeginBrowsing();
}

void FbdPanelStation::HmiFieldPress(CPanelLcd& lcd)
{
    m_hmi.FieldPress(lcd);
}

void FbdPanelStation::HmiArrowKey(CPanelLcd& lcd, int key)
{
    m_hmi.ArrowKey(lcd, key);
}

const BYTE* FbdPanelStation::HmiScreenCodes(int screen) const
{
    return FbdHmiScreenCodes(m_p, screen);
}

bool FbdPanelStation::HmiScreenBrowsed(int screen) const
{
    return FbdHmiScreenBrowsed(m_p, screen);
}

void FbdPanelStation::DrawHmiScreen(FbdHmiDrawn& drawn, bool live, bool constants) const
{
    CFBDHmiRender out;
    out.active = live;
    if (constants)
        out.operandCode = [](const CItemBase&, int) { return CString(" "); };
    RenderShown(m_p, MenuLanguage(), out);
    std::copy(std::begin(out.lcd), std::end(out.lcd), drawn.lcd);
    std::copy(std::begin(out.editCells), std::end(out.editCells), drawn.editCells);
    std::copy(std::begin(out.editDigits), std::end(out.editDigits), drawn.editDigits);
}

namespace {

// The block a field line names: the kind by its letter, matched by number
// (AQ outputs by the decimal number their name ends in).
struct FieldKind {
    char letter;
    int type;
    bool byName;
};
const FieldKind kFieldKinds[] = {
    {'T', ELEM_TIMER, false}, {'C', ELEM_COUNTER, false}, {'G', ELEM_ANALOG_COMPARE, false},
    {'D', ELEM_DR, false},    {'O', ELEM_AQ, true},         {'R', ELEM_RTC, false},
    {'W', ELEM_AT, true},
};

bool MatchesNumber(const CItemBase& e, const FieldKind& kind, int number)
{
    if (kind.byName)
        return std::atoi(e.m_strName.Right(2)) == number;
    return ParamInt(e, "number") == number
           || (FindParamField(e.m_nType, "number2") && ParamInt(e, "number2") == number);
}

} // namespace

const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const FieldKind* kind = nullptr;
    for (const FieldKind& k : kFieldKinds)
        if (k.letter == char(line[1]))
            kind = &k;
    if (!kind)
        return nullptr;
    const CItemBase* found = nullptr;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        const int type = e->m_nType;
        if (type == kind->type && MatchesNumber(*e, *kind, number))
            found = e; // the last one wins
    }
    return found;
}

CString FbdPanelStation::HmiLineBlock(const BYTE* line) const
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    return block ? block->m_strName : CString();
}

int FbdPanelStation::HmiMarkerState(const BYTE* operand) const
{
    CString name;
    name.Format("%c%c%c", operand[0], operand[1], operand[2]);
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    return e ? e->m_nValue : 0;
}

namespace {

// What a clock block's mode edits on its line.
FbdHmiClockForm ClockForm(int mode)
{
    if (mode == RTC_MODE_MONTH)
        return FBD_HMI_CLOCK_DATE;
    if (mode == RTC_MODE_COMPENSATE)
        return FBD_HMI_CLOCK_SECONDS;
    return mode < RTC_MODE_COMPENSATE ? FBD_HMI_CLOCK_WEEK : FBD_HMI_CLOCK_NONE;
}

} // namespace

bool FbdPanelStation::HmiClockBlock(const BYTE* line, FbdHmiClockBlock& out) const
{
    const CItemBase* r = FbdHmiFieldBlock(m_p, line);
    if (!r)
        return false;
    const auto v = [r](const char* key) { return ParamInt(*r, key); };
    out.form = ClockForm(v("mode"));
    out.onWeekday = v("onWeekday"), out.offWeekday = v("offWeekday");
    out.onHour = v("onHour"), out.onMinute = v("onMinute");
    out.offHour = v("offHour"), out.offMinute = v("offMinute");
    out.onMonth = v("onMonth"), out.onDay = v("onDay");
    out.offMonth = v("offMonth"), out.offDay = v("offDay");
    out.onYear = std::atoi(ParamText(*r, "onYear")), out.offYear = std::atoi(ParamText(*r, "offYear"));
    return true;
}


// OK on an FBD HMI field being edited: the value the browsing page held
// since its edit began turned into the change it stands for, and the change
// applied through the program's doors.
// A marker's state (a monitored controller gets the force too) and a
// block's constant setting are each one edit through the program's door.

namespace {

int HexValue(BYTE c)
{
    return CFBDProgram::HexCharToInt(char(c));
}

// The input pin that feeds the setting a field line names (number and
// selector as the line gives them).
int LineSettingPin(const CItemBase& e, int number, int setting)
{
    return e.SettingInputPin(e.PresetLineSetting(number, setting));
}

// A register or an output takes only a source the diagram has or the
// station names; the other fields' sources are the wiring's to refuse.
const int kSourceCheckedKinds[] = {ELEM_DR, ELEM_AQ};

bool RefusesSource(const CFBDProgram& p, const CItemBase& block, int source)
{
    if (std::none_of(std::begin(kSourceCheckedKinds), std::end(kSourceCheckedKinds),
                     [&](int kind) { return block.IsKind(kind); }))
        return false;
    const int kind = source / 1000, number = source % 1000;
    const bool blockSource = kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2;
    return source < 0 || !p.IsPanelSourceAvailable(block, blockSource ? 0 : kind, number, kind == FBD_SOURCE_BLOCK2);
}

int IndexOf(const CItemBase* e, const CFBDProgram& p)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i) == e)
            return i;
    return -1;
}

bool BitEdit(BYTE letter, BYTE hi, BYTE lo, int value, PanelEdit& edit)
{
    if (letter != 'M' && letter != 'N')
        return false;
    edit = {letter == 'M' ? ELEM_MARKER : ELEM_NMARKER, HexValue(hi) * 16 + HexValue(lo), FBD_EDIT_STATE, value};
    return true;
}

// The marker kinds a state edit sets, by the edit's table (N for any other):
// the status bits each kind's states start at.
struct StateKind {
    int type;
    int statusBase;
};
const StateKind kStateKinds[] = {{ELEM_MARKER, STATUS_M}, {ELEM_NMARKER, STATUS_N}};

const StateKind& StateKindOf(int table)
{
    for (const StateKind& kind : kStateKinds)
        if (kind.type == table)
            return kind;
    return kStateKinds[1];
}

// The marker an edit's state names ("M0A", "N01").
CString StateMarkerName(const PanelEdit& edit)
{
    CString name;
    name.Format("%s%.2X", FindElementKind(StateKindOf(edit.table).type)->prefix, unsigned(edit.number));
    return name;
}

} // namespace

bool FbdPanelStation::HmiFieldEdit(CPanelLcd& lcd, PanelEdit& edit)
{
    m_nHmiEditPin = 0;
    return m_hmi.FieldEdit(lcd, edit);
}

bool FbdPanelStation::HmiStateEdit(const BYTE* operand, int state, PanelEdit& edit) const
{
    return BitEdit(operand[0], operand[1], operand[2], state, edit);
}

bool FbdPanelStation::HmiClockEdit(const BYTE* line, PanelEdit& edit) const
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    if (!block)
        return false;
    edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_CLOCK, HexValue(line[5])};
    return true;
}

FbdHmiCommit FbdPanelStation::HmiPresetEdit(const BYTE* line, int source, double held, PanelEdit& edit)
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    if (!block)
        return FBD_HMI_COMMIT_NONE;
    const int number = HexValue(line[2]) * 16 + HexValue(line[3]);
    const int setting = HexValue(line[5]);
    if (source >= 0) {
        if (RefusesSource(m_p, *block, source))
            return FBD_HMI_COMMIT_REFUSED;
        edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_SOURCE + LineSettingPin(*block, number, setting), source};
        return FBD_HMI_COMMIT_EDIT;
    }
    // An analog output's line sets its value (a quarter of it in modes 1 and 3).
    if (line[1] == 'O') {
        const int channel = std::atoi(block->m_strName.Right(2));
        const int v = int(std::lround(held * 100));
        edit = {block->m_nType, channel, FBD_EDIT_SET_VALUE, HmiCurrentOutput(block->m_strName) ? v / 4 : v};
        return FBD_HMI_COMMIT_EDIT;
    }
    const char* key = block->PresetLineSetting(number, setting);
    const CKindParams* params = FindKindParams(block->m_nType);
    for (int k = 0; key && params && k < params->count; ++k) {
        if (std::strcmp(params->fields[k].key, key) != 0)
            continue;
        const bool real = params->fields[k].form == PARAM_REAL;
        const int value = int(std::lround(real ? held * 100 : held));
        edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_SETTING + k, value};
        m_nHmiEditPin = LineSettingPin(*block, number, setting);
        return FBD_HMI_COMMIT_EDIT;
    }
    return FBD_HMI_COMMIT_NONE;
}

bool FbdPanelStation::ApplyHmiEdit(const PanelEdit& edit)
{
    if (edit.field == FBD_EDIT_STATE) {
        const CString name = StateMarkerName(edit);
        int index = 0;
        while (index < m_p.m_ItemList.GetCount() && m_p.m_ItemList.GetAt(index)->m_strName != name)
            ++index;
        const int state = edit.value ? 1 : 0;
        if (index == m_p.m_ItemList.GetCount() || edit.number < 1 || !m_p.EditParameters(index, [&](CItemBase& e, BOOL, BOOL&) {
                e.m_nValue = state;
                return IDOK;
            }))
            return false;
        SetStatusBit(StateKindOf(edit.table).statusBase + edit.number - 1, state);
        MarkModified();
        return true;
    }
    if (edit.field == FBD_EDIT_CLOCK)
        return ApplyHmiClock(edit);
    if (edit.field >= FBD_EDIT_SOURCE)
        return ApplyHmiSource(edit);
    return ApplySettings({edit});
}

// The settings of one element, each checked against its kind's description:
// all stored in one step of the program's edit door, or none.
bool FbdPanelStation::ApplySettings(const std::vector<PanelEdit>& edits)
{
    struct Setting {
        const CParamField* field;
        int valueIndex;
        double value;
    };
    std::vector<Setting> settings;
    const int index = edits.empty() ? -1 : edits.front().number - 1;
    if (index < 0 || index >= m_p.m_ItemList.GetCount())
        return false;
    CItemBase& e = *m_p.m_ItemList.GetAt(index);
    const CKindParams* params = FindKindParams(e.m_nType);
    for (const PanelEdit& edit : edits) {
        const int k = (edit.field - FBD_EDIT_SETTING) % FBD_EDIT_SETTING_INDEX;
        const int valueIndex = (edit.field - FBD_EDIT_SETTING) / FBD_EDIT_SETTING_INDEX;
        if (!params || edit.number != index + 1 || edit.table != e.m_nType || edit.field < FBD_EDIT_SETTING
            || edit.field >= FBD_EDIT_SOURCE || k >= params->count || valueIndex >= params->fields[k].repeat)
            return false;
        const CParamField& field = params->fields[k];
        settings.push_back({&field, valueIndex, field.form == PARAM_REAL ? edit.value / 100.0 : edit.value});
    }
    const BOOL stored = m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
        for (const Setting& s : settings) {
            if (s.field->form == PARAM_TEXT) {
                CString text;
                text.Format("%.2d", int(s.value));
                SetParamText(item, s.field->key, text);
            } else {
                SetParamValue(item, s.field->key, s.value, s.valueIndex);
            }
        }
        // The constant takes the place of a source the setting had.
        if (m_nHmiEditPin > 0)
            m_p.UnwireInput(item, m_nHmiEditPin);
        return IDOK;
    });
    m_nHmiEditPin = 0;
    if (!stored)
        return false;
    m_p.ClampSimValueToPreset(e.m_strName);
    MarkModified();
    return true;
}

bool FbdPanelStation::ApplyParameters(const std::vector<PanelEdit>& edits)
{
    return edits.size() > 1 ? ApplySettings(edits) : !edits.empty() && ApplyParameter(edits.front());
}

// A marker's state goes to a monitored controller as a force; settings are
// written with the program.
bool FbdPanelStation::ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const
{
    if (edit.field != FBD_EDIT_STATE)
        return false;
    const CString name = StateMarkerName(edit);
    out.command = CMD_FBD_CW;
    out.bytes.assign(RELAY_BUFFER_SIZE, 0);
    m_p.BoundLink().BuildCW(out.bytes.data(), name, edit.value, out.command);
    out.bytes.resize(size_t(RelayRequestLength(out.command)));
    return true;
}


// What an FBD HMI field's edit needs of the diagram: the constant each
// kind lays out, the sources a setting may be wired to and their order, the
// setting a preset line shows and the source wired to it.

namespace {

// ---- the constant of each kind ----

struct Constant {
    std::vector<char> cells; // six places; the field shows `width` of them
    int width;
    int line;
    int lastCell; // the character of the last LCD cell (a two-page block's page)
};

// The second time's field is on line 3 of a two-time timer's page; every
// other field (an HMI line anywhere on the screen too) is the first time's.
void TimerConstant(Constant& c, const CItemBase& e)
{
    const bool second = c.line == 3 && ParamInt(e, "mode") == TIMER_MODE_FLASH2;
    const int base = ParamInt(e, second ? "base2" : "base1");
    if (base <= 1)
        c.cells[2] = '.';
    else
        c.cells[3] = ' ';
}

void CounterConstant(Constant& c, const CItemBase&)
{
    if (c.line == 1) {
        std::fill(c.cells.begin() + 5, c.cells.end(), ' ');
        c.cells[2] = '.';
    }
}

void PointedConstant(Constant& c, const CItemBase&)
{
    c.cells[2] = '.';
}

void PidConstant(Constant& c, const CItemBase&)
{
    c.cells[5] = ' ';
    if (c.lastCell == '1') {
        if (c.line == 3)
            c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
        return;
    }
    if (c.line == 2)
        c.cells[4] = '.', c.cells[5] = '0', c.width = 6;
    else if (c.line == 3)
        c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
}

void RampConstant(Constant& c, const CItemBase& e)
{
    if (c.lastCell != '2')
        return;
    if (ParamInt(e, "mode") == 1 && c.line == 2)
        c.cells[2] = '.';
    else if (ParamInt(e, "mode") != 1 && c.line == 3)
        c.cells[4] = '.', c.cells[5] = '1';
}

struct ConstantKind {
    int type;
    void (*layout)(Constant&, const CItemBase&);
};
const ConstantKind kConstants[] = {
    {ELEM_TIMER, TimerConstant},   {ELEM_COUNTER, CounterConstant}, {ELEM_ANALOG_COMPARE, PointedConstant},
    {ELEM_AQ, PointedConstant},    {ELEM_PID, PidConstant},         {ELEM_AR, RampConstant},
};

Constant ConstantOf(const CItemBase* item, int line, char lastCell, int width)
{
    Constant c{std::vector<char>(6, '0'), width, line, lastCell};
    if (!item)
        return c;
    const int type = item->m_nType;
    for (const ConstantKind& kind : kConstants)
        if (kind.type == type)
            kind.layout(c, *item);
    return c;
}

// ---- the choices ----

int BlockNumberOf(const CString& name)
{
    return std::atoi(name.Mid(1));
}

} // namespace

std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item)
{
    std::vector<CString> names;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        if (e != item && e->m_strName.GetLength() == 4 && e->m_strName[0] == 'B' && BlockNumberOf(e->m_strName) > 0)
            names.push_back(e->m_strName);
    }
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return BlockNumberOf(a) < BlockNumberOf(b); });
    return names;
}

std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width)
{
    const Constant c = ConstantOf(item, line, lastCell, width);
    return std::string(c.cells.begin(), c.cells.begin() + std::min<long>(c.width, long(c.cells.size())));
}

// ---- sources ----

int FbdSourceOfText(const std::string& text)
{
    if (text.size() < 4)
        return -1;
    const char a = text[0], b = text[1];
    if (a == 'B' || a == 'b') {
        const std::string digits = text.substr(1, 3);
        const bool number = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int n = number ? std::atoi(digits.c_str()) : 0;
        return n < 1 ? -1 : (a == 'B' ? FBD_SOURCE_BLOCK : FBD_SOURCE_BLOCK2) * 1000 + n;
    }
    const int hi = HexDigitValue(text[2], -1, true), lo = HexDigitValue(text[3], -1, true);
    const int kind = ElementTypeOfPanelSource(a, b);
    return kind == 0 || hi < 0 || lo < 0 || 16 * hi + lo < 1 ? -1 : kind * 1000 + 16 * hi + lo;
}

CString FbdSourceText(int source)
{
    const int kind = source / 1000, number = source % 1000;
    CString text;
    if (kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2) {
        text.Format("%c%.3d", kind == FBD_SOURCE_BLOCK ? 'B' : 'b', number);
        return text;
    }
    const CElementKind* row = FindElementKind(kind);
    text.Format("%s%.2X", row && row->panelSource ? row->panelSource : "  ", unsigned(number));
    return text;
}

namespace {

bool BlockSource(int source)
{
    return source / 1000 == FBD_SOURCE_BLOCK || source / 1000 == FBD_SOURCE_BLOCK2;
}

} // namespace

int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source)
{
    static const char* const kAnalog[] = {" V", " A", "AT", "AQ"};
    const auto kindOf = [](const char* letters) { return ElementTypeOfPanelSource(letters[0], letters[1]); };
    if (source < 0)
        return kindOf(kAnalog[0]) * 1000 + 1;
    const int kind = source / 1000, number = source % 1000;
    for (size_t i = 0; i + 1 < std::size(kAnalog); ++i)
        if (kind == kindOf(kAnalog[i])) {
            // The analog output AQ01 is offered AQ02, every other element AQ01.
            const bool self = i + 2 == std::size(kAnalog) && e.m_strName == "AQ01";
            return kindOf(kAnalog[i + 1]) * 1000 + (self ? 2 : 1);
        }
    if (kind == kindOf(kAnalog[std::size(kAnalog) - 1])) {
        const std::vector<CString> blocks = OtherBlockNames(p, &e);
        return blocks.empty() ? -1 : FBD_SOURCE_BLOCK * 1000 + std::atoi(blocks.front().Mid(1));
    }
    CString name;
    name.Format("B%.3d", number);
    const CItemBase* block = p.m_ItemList.FindByName(name);
    const bool second = kind == FBD_SOURCE_BLOCK && block && IsTwoTimeTimer(*block);
    return second ? FBD_SOURCE_BLOCK2 * 1000 + number : -1;
}

// ---- a preset line's setting ----

namespace {

// The settings whose edit starts on the first analog input while no
// input supplies them (a comparator's compared values).
const char* const kAnalogFirstSettings[] = {"ax", "ay"};

// The setting a preset line shows, null for none.
const char* LineSetting(const CItemBase* e, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const int selector = CFBDProgram::HexCharToInt(char(line[5]));
    return e ? e->PresetLineSetting(number, selector) : nullptr;
}

// The source wired to the setting `key` of `e`; -1 for none.
int SettingSource(const CFBDProgram& p, const CItemBase& e, const char* key)
{
    CString code = p.GetOperandCode(e, e.SettingInputPin(key));
    const bool analogFirst = std::any_of(std::begin(kAnalogFirstSettings), std::end(kAnalogFirstSettings),
                                         [key](const char* k) { return std::strcmp(k, key) == 0; });
    if (code == " ")
        return analogFirst ? FbdSourceOfText(" A01") : -1;
    while (code.GetLength() < 4)
        code = " " + code;
    return FbdSourceOfText(code.GetString());
}

} // namespace

FbdHmiPresetSetting FbdPanelStation::HmiPresetSetting(const BYTE* line) const
{
    FbdHmiPresetSetting setting;
    const CItemBase* e = FbdHmiFieldBlock(m_p, line);
    const char* key = LineSetting(e, line);
    if (!key)
        return setting;
    setting.fixedTime = std::strcmp(key, "fixedTime") == 0;
    setting.source = SettingSource(m_p, *e, key);
    return setting;
}

std::string FbdPanelStation::HmiConstantLayout(const BYTE* line, int row, int width) const
{
    return FbdConstantLayout(FbdHmiFieldBlock(m_p, line), row, '1', width);
}

FbdHmiSource FbdPanelStation::HmiSource(int source) const
{
    FbdHmiSource shown;
    shown.text = FbdSourceText(source);
    const CString letters = shown.text.Left(2).Trim();
    shown.last = BlockSource(source) ? 250 : std::max(1, OperandNumberLimit(letters.GetString()));
    shown.secondOutput = source / 1000 == FBD_SOURCE_BLOCK2;
    return shown;
}

bool FbdPanelStation::HmiNextSource(const CString& block, int& source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(block);
    if (!e)
        return false;
    source = FbdNextPinSource(m_p, *e, source);
    return true;
}

bool FbdPanelStation::HmiRegistersSigned() const
{
    return m_p.m_nRegisterType != 0;
}

int FbdPanelStation::AqOutputMode(const CString& block) const
{
    const int channel = std::atoi(block.Right(2));
    return channel >= 1 && channel <= CFBDProgram::AQ_CHANNELS ? m_p.m_nAqMode[channel - 1] : 0;
}

bool FbdPanelStation::HmiCurrentOutput(const CString& block) const
{
    const int mode = AqOutputMode(block);
    return mode == 1 || mode == 3;
}


// OK on an FBD HMI field that names a source or a clock block's settings:
// the source wired to the setting's input in the diagram, the clock values
// edited on the line stored into the block. Each is one undo step of the
// diagram; settings are the program's, written to a controller with it.

bool FbdPanelStation::ApplyHmiSource(const PanelEdit& edit)
{
    const int index = edit.number - 1, pin = edit.field - FBD_EDIT_SOURCE;
    const int kind = edit.value / 1000, number = edit.value % 1000;
    if (index < 0 || index >= m_p.m_ItemList.GetCount() || m_p.m_ItemList.GetAt(index)->m_nType != edit.table)
        return false;
    const bool block = kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2;
    if (!m_p.WireInputToOperand(index, pin, block ? 0 : kind, number, kind == FBD_SOURCE_BLOCK2))
        return false;
    m_p.ClampSimValueToPreset(m_p.m_ItemList.GetAt(index)->m_strName);
    MarkModified();
    return true;
}

namespace {

CString TwoDigitYear(int year)
{
    CString text;
    text.Format("%.2d", year % 100);
    return text;
}

int ClampDay(int year, int month, int day)
{
    return std::max(1, std::min(day, PanelDaysInMonth(2000 + year, std::max(1, std::min(month, 12)))));
}

// The values the line's group stands for, from the panel's clock edit
// values (the first time or date in `on`, the second in m_nPanelRtc*) and,
// for the years, the digits of the line.
void StoreClockGroup(CItemBase& r, const FbdClockValues& on, CPanelState& s, int group, int line)
{
    const auto set = [&r](const char* key, int value) { SetParamValue(r, key, value); };
    const int mode = ParamInt(r, "mode");
    const bool weekly = mode == 0 || mode == 1;
    if (weekly || mode == RTC_MODE_COMPENSATE) {
        if (group == 1 && weekly)
            set("onWeekday", on.weekday), set("offWeekday", s.m_nPanelRtcWeekday);
        else if (group == 1)
            set("onWeekday", s.m_nPanelRtcWeekday);
        else if (group == 2)
            set("onHour", on.hour), set("onMinute", on.minute);
        else if (group == 3)
            set("offHour", s.m_nPanelRtcHour), set("offMinute", s.m_nPanelRtcMinute);
        return;
    }
    if (mode != RTC_MODE_MONTH)
        return;
    const int* d = s.m_PanelDigits + line;
    if (group == 1) {
        SetParamText(r, "onYear", TwoDigitYear(10 * d[5] + d[6]));
        SetParamText(r, "offYear", TwoDigitYear(10 * d[8] + d[9]));
    } else if (group == 2) {
        set("onMonth", on.month), set("onDay", on.day);
    } else if (group == 3) {
        set("offMonth", s.m_nPanelRtcMonth), set("offDay", s.m_nPanelRtcDay);
    }
    // A day the month (or the year's February) lacks is its last.
    const auto year = [&r](const char* key) { return std::atoi(ParamText(r, key)); };
    set("onDay", ClampDay(year("onYear"), ParamInt(r, "onMonth"), ParamInt(r, "onDay")));
    set("offDay", ClampDay(year("offYear"), ParamInt(r, "offMonth"), ParamInt(r, "offDay")));
}

} // namespace

bool FbdPanelStation::ApplyHmiClock(const PanelEdit& edit)
{
    const int index = edit.number - 1;
    if (index < 0 || index >= m_p.m_ItemList.GetCount() || !m_p.m_ItemList.GetAt(index)->IsKind(edit.table))
        return false;
    const int line = LCD_COLUMNS * (m_p.m_nPanelCursor / LCD_COLUMNS);
    CPanelState& s = m_p;
    const BOOL stored = m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
        StoreClockGroup(item, m_hmi.ClockOn(), s, edit.value, line);
        return IDOK;
    });
    if (stored)
        MarkModified();
    return stored != FALSE;
}


// The inputs an FBD station's panel switches: the status image entry (the
// analog table) and the diagram's element of the same name, which the
// simulation scan reads.

namespace {

// The operand an input slot of the status image stands for, "" for none.
CString InputNameOfSlot(int slot)
{
    struct Range {
        char letter;
        int first, count;
    };
    static const Range ranges[] = {{'I', STATUS_I, 12}, {'X', STATUS_X, 12}, {'Z', STATUS_Z, 4}};
    CString name;
    for (const Range& r : ranges)
        if (slot >= r.first && slot < r.first + r.count)
            name.Format("%c%.2X", r.letter, unsigned(slot - r.first + 1));
    return name;
}

} // namespace

void FbdPanelStation::SetStatusBit(int slot, int value)
{
    ProgramPanelStation::SetStatusBit(slot, value);
    const CString name = InputNameOfSlot(slot);
    if (name.IsEmpty())
        return;
    if (CItemBase* e = m_p.m_ItemList.FindByName(name)) {
        e->m_nPrevValue = e->m_nValue;
        e->m_nValue = value;
    }
}

void FbdPanelStation::SetAnalogInput(int n, float volts)
{
    ProgramPanelStation::SetAnalogInput(n, volts);
    if (n < 0 || n >= 4)
        return;
    m_p.m_fAiValue[n + 1] = volts;
    CString name;
    name.Format("Ai%.2d", n + 1);
    if (CItemBase* ai = m_p.m_ItemList.FindByName(name))
        ai->SetSimulatedInput(volts);
}


// The FBD station's item pages on the panel: their view of the station,
// the element pages drawn from the diagram.

FbdItemsHost FbdPanelStation::ItemsHost()
{
    return {m_p, *this, BlockFacts(), m_systemRegisters, m_pcClock,
            [this](CPanelLcd& lcd, const CString& name, int page) {
                FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(name), -1, -1, m_pcClock, page);
            }};
}

IPanelItems* FbdPanelStation::Items()
{
    if (!m_items)
        m_items = MakeFbdPanelItems(ItemsHost());
    return m_items.get();
}

int FbdPanelStation::OpenBlockPage(CPanelLcd& lcd, const CString& name, int page)
{
    return FbdOpenBlockPage(ItemsHost(), lcd, name, page);
}

void FbdPanelStation::RedisplayItemPage(CPanelLcd& lcd) { FbdRedisplayItemPage(ItemsHost(), lcd); }

void FbdPanelStation::RedrawItemPage(CPanelLcd& lcd) { FbdRedrawItemPage(ItemsHost(), lcd); }


// The FBD station's settings as its menu pages show and commit them: the
// module system settings (the members the Module System window edits), the
// analog calibration (the Analog Set window's integers and its "AW"
// sending), the menu language and the password, and the exchanges with a
// linked controller.

namespace {

int Digit(const BYTE* reply, int pos) { return reply[pos] - '0'; }
bool IsDecimal(BYTE c) { return c >= '0' && c <= '9'; }
int Decimal2(const BYTE* reply, int pos) { return Digit(reply, pos) * 10 + Digit(reply, pos + 1); }

} // namespace

FbdSystemSettings FbdPanelStation::System() const
{
    CFBDProgram& p = m_p;
    FbdSystemSettings s;
    s.moduleId = ModuleId(p);
    s.remoteIo = RemoteIoMode(p);
    s.backlight = BacklightOn(p);
    s.mRetainOff = MRetainOff(p);
    s.expansion = ExpansionIoCount(p);
    s.ioAlarmOff = IoAlarmOff(p);
    s.cRetain = CRetainOn(p);
    s.zKeys = ZSetOn(p);
    s.rs485Format = Rs485FormatIndex(p);
    s.rs485Baud = Rs485BaudIndex(p);
    s.signedRegisters = SignedDataRegisters(p);
    s.stateMemory = StateMemoryCode(p);
    return s;
}

void FbdPanelStation::SetSystem(const FbdSystemSettings& s)
{
    CFBDProgram& p = m_p;
    if (s.moduleId != ModuleId(p)) {
        ModuleId(p) = s.moduleId;
        p.UpdateLinkCoils();
    }
    RemoteIoMode(p) = s.remoteIo;
    BacklightOn(p) = s.backlight;
    MRetainOff(p) = s.mRetainOff;
    if (s.expansion != ExpansionIoCount(p)) {
        ExpansionIoCount(p) = s.expansion;
        p.m_bExpansionCountKnown = TRUE;
    }
    IoAlarmOff(p) = s.ioAlarmOff;
    CRetainOn(p) = s.cRetain;
    ZSetOn(p) = s.zKeys;
    Rs485FormatIndex(p) = s.rs485Format;
    Rs485BaudIndex(p) = s.rs485Baud;
    SignedDataRegisters(p) = s.signedRegisters;
    StateMemoryCode(p) = s.stateMemory;
}

void FbdPanelStation::ReadSystem()
{
    CFBDProgram& p = m_p;
    CStationExchange x(p);
    if (x.Send(&CRelayLink::BuildIR, CMD_IR) && IsDecimal(x.reply[7]) && IsDecimal(x.reply[8]))
        x.SetStation(Decimal2(x.reply, 7));
    // A reply with anything but digits where they are read is passed over.
    if (x.Send(&CRelayLink::BuildSR, CMD_SR))
        DecodeSystemDigits(p, x.reply);
    if (x.Send(&CRelayLink::BuildSRM, CMD_SRM))
        DecodeFbdBlockM(p, x.reply);
    if (x.Send(&CRelayLink::BuildXR, CMD_XR))
        DecodeExpansionDigits(p, x.reply);
    // The state memory is the fourth field of the 'U' block.
    if (x.SendBuilt([](CRelayLink& l, BYTE* f) { l.BuildSRValue(f, 'U', CMD_SR_VALUE); }, CMD_SR_VALUE)
        && IsDecimal(x.reply[14]) && IsDecimal(x.reply[15]))
        StateMemoryCode(p) = Decimal2(x.reply, 14);
}

int FbdPanelStation::WriteSystem(int subPage, int cell)
{
    return SendSystemSettingLine(m_p, FBD_SETTINGS_COMMIT, subPage, cell, ModuleId(m_p));
}

FbdAnalogChannel FbdPanelStation::Analog(int channel) const
{
    FbdAnalogChannel c;
    if (channel < 1 || channel > FBD_ANALOG_CHANNELS)
        return c;
    c.gain = m_p.m_nAnalogGain[channel];
    c.offset = m_p.m_nAnalogOffset[channel];
    c.plus = m_p.m_nAnalogSetFlag[channel] ? 1 : 0;
    return c;
}

void FbdPanelStation::SetAnalog(int channel, const FbdAnalogChannel& c)
{
    if (channel < 1 || channel > FBD_ANALOG_CHANNELS)
        return;
    m_p.m_nAnalogGain[channel] = c.gain;
    m_p.m_nAnalogOffset[channel] = c.offset;
    m_p.m_nAnalogSetFlag[channel] = c.plus;
}

void FbdPanelStation::ReadAnalog()
{
    CStationExchange x(m_p);
    for (int c = 1; c <= FBD_ANALOG_CHANNELS; ++c) {
        // A channel answered with anything but its digits and sign keeps
        // what the station holds.
        FbdAnalogChannel value;
        if (!x.SendBuilt([c](CRelayLink& l, BYTE* f) { l.BuildAR(f, c); }, CMD_AR)
            || !DecodeFbdAnalogReply(x.reply, &value.gain, &value.offset))
            continue;
        value.plus = x.reply[10] == '+' ? 1 : 0;
        SetAnalog(c, value);
    }
}

int FbdPanelStation::WriteAnalog()
{
    CRelayLink link = m_p.BoundLink();
    return SendFbdAnalogChannels(link, m_p);
}

int FbdPanelStation::AnalogInputCount() const
{
    return m_p.m_pCurModelType ? m_p.m_pCurModelType->m_nAnalogInputs : 0;
}

int FbdPanelStation::Language() const
{
    return m_p.m_nMenuLanguage;
}

// Languages 9 and 10 are the controller's one "other" language in its two
// character sets.
void FbdPanelStation::SetLanguage(int language)
{
    if (language < 1 || language > FBD_LANGUAGES)
        return;
    m_p.m_nMenuLanguage = language;
    if (language >= FBD_LANGUAGES - 1)
        m_p.m_nCharSet = language - (FBD_LANGUAGES - 1);
    m_p.BuildCharMap();
}

int FbdPanelStation::LanguageExtra() const
{
    return m_p.m_nCharSet == 1 ? 1 : 0;
}

void FbdPanelStation::SetPassword(int password)
{
    m_p.m_nPassword = password;
}

void FbdPanelStation::ClearProgram()
{
    FbdSelection all;
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
        all.items.push_back(i);
    for (int i = 0; i < m_p.m_CommentList.GetCount(); ++i)
        all.comments.push_back(i);
    for (int i = 0; i < m_p.m_WireList.GetCount(); ++i)
        all.wires.push_back(i);
    m_p.DeleteSelection(all);
    m_p.m_nPassword = 0;
    MarkModified();
}


// The status screen of an FBD station: ten pages rebuilt from the station's
// I/O images, analog values and clock each time they are shown (I/O and
// clock, expansion I/O and date, markers M and N, analog inputs A01-A04 and
// A05-A08, temperatures, analog outputs).

void FbdPanelStation::LcdShowStatusScreen(CPanelLcd& lcd)
{
    m_p.m_nPanelScreenMode = PANEL_MODE_STATUS;
    lcd.m_bBlockPageAtTop = 0;
    lcd.m_nLcdTopLine = 0;
    if (m_p.m_bPanelHmiBrowse && m_p.m_nPanelHmiScreen >= 1 && m_p.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE) {
        LcdShowHmiScreen(lcd);
        return;
    }
    lcd.ClearRange(0, FBD_STATUS_CELLS);
    m_p.m_nPanelCursor = 0;
    const int page = m_p.m_nPanelStatusPage;
    switch (page) {
    case 0: StatusIoPage(lcd); break;
    case 1: StatusExpansionPage(lcd); break;
    case 2: case 3: StatusMarkerGrid(lcd, m_p.m_StatusImage, 'M', STATUS_M, 2 * (page - 2)); break;
    case 4: case 5: StatusMarkerGrid(lcd, m_p.m_StatusImage, 'N', STATUS_N, 2 * (page - 4)); break;
    case 6: StatusAnalogPage(lcd, 1); break;
    case 7: StatusAnalogPage(lcd, 5); break;
    case 8: StatusTemperaturePage(lcd); break;
    case 9: StatusOutputPage(lcd); break;
    default: break; // a page outside 0-9 leaves the LCD blank
    }
}

void FbdPanelStation::StatusIoPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    StatusStateRow(lcd, m_p.m_StatusImage, 0, 'I', STATUS_I, 12);
    const bool keys = KeyInputsEnabled();
    StatusStateRow(lcd, m_p.m_StatusImage, 1, 'Z', STATUS_Z, 4, keys);
    w.Glyph(1, 14, keys ? LCD_GLYPH_CHECK : LCD_GLYPH_KEYS_OFF);
    StatusStateRow(lcd, m_p.m_StatusImage, 2, 'Q', STATUS_Q, 8);
    w.Text(3, 0, IsLive() ? "RUN" : "STOP");
    const PanelClock c = Clock();
    LcdPutWeekdayName(lcd, m_p.m_nMenuLanguage, c.weekday, w.At(3, 5), w.At(3, 6));
    w.Text(3, 10, PadNumber(c.hour, 2));
    w.Text(3, 13, PadNumber(c.minute, 2));
    m_p.m_nPanelCursor = 45;
}

// The date comes from the relay only while it is monitored.
void FbdPanelStation::StatusExpansionPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    StatusStateRow(lcd, m_p.m_StatusImage, 0, 'X', STATUS_X, 12);
    StatusStateRow(lcd, m_p.m_StatusImage, 1, 'Y', STATUS_Y, 12);
    w.Text(2, 0, "EXT");
    w.Glyph(2, 3, LCD_GLYPH_DOT);
    const int groups = std::min(3, std::max(0, ExpansionGroups()));
    for (int k = 0; k < groups; ++k)
        w.Glyph(2, 4 + k, LCD_GLYPH_EXPANSION_UNIT);
    const PanelClock c = m_p.m_bMonitoring ? RelayPanelClock() : m_pcClock();
    w.Text(3, 4, PadNumber(c.year, 4));
    w.Glyph(3, 8, LCD_GLYPH_DOT);
    w.Text(3, 9, PadNumber(c.month, 2));
    w.Glyph(3, 11, LCD_GLYPH_DOT);
    w.Text(3, 12, PadNumber(c.day, 2));
}

void FbdPanelStation::StatusAnalogPage(CPanelLcd& lcd, int first)
{
    const bool current = first == 5 && m_p.m_bAnalogPageAltScale;
    StatusAnalogRows(lcd, m_p.m_AnalogValues, first, current, 0.0f);
}

void FbdPanelStation::StatusTemperaturePage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    const bool fahrenheit = m_p.m_bTempPageFahrenheit != 0;
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AT0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        if (fahrenheit) {
            const float f = (m_p.m_AnalogValues[9 + line] - 10) * 9 / 5 + 50;
            const CString text = FormatFixedDecimals(f, 4, 1);
            w.Text(line, 13 - text.GetLength(), text);
        } else {
            // Tenths of a degree: sign or blank, four digits, the point, the
            // tenth in column 12.
            const int v = m_p.m_nAtValue[line + 1];
            CString text;
            text.Format(v < 0 ? "%.5d" : " %.5d", v);
            w.Text(line, 6, text, 0, 5);
            w.Glyph(line, 11, LCD_GLYPH_DOT);
            w.Text(line, 12, text, 5, 1);
        }
        w.Glyph(line, 13, LCD_GLYPH_DEGREE);
        w.Char(line, 14, fahrenheit ? 'F' : 'C');
    }
}

void FbdPanelStation::StatusOutputPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        const bool current = m_p.m_nAqMode[line] == 1 || m_p.m_nAqMode[line] == 3;
        w.Text(line, 1, "AQ0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        w.Text(line, 11, current ? "mA" : "V");
        if (IsLive()) {
            const float v = m_p.m_nAqValue[line + 1] / (current ? 25.0f : 100.0f);
            w.Text(line, 6, StatusAnalogText(v), 0, 5);
        } else {
            w.Text(line, 6, "00.00");
        }
    }
    if (!IsLive())
        StatusOutputSources(lcd);
}

// Offline, each output AQ01-AQ04 shows its source or its set value on its
// line.
void FbdPanelStation::StatusOutputSources(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        const CItemBase* e = m_p.m_ItemList.FindByName("AQ" + PadNumber(line + 1, 2));
        if (!e)
            continue;
        const CString source = m_p.GetOperandCode(*e, 1);
        if (source.GetLength() == 3 || source.GetLength() == 4) {
            w.Blank(line, 6, 10);
            w.Text(line, source.GetLength() == 3 ? 7 : 6, source);
            continue;
        }
        int v = ParamInt(*e, "preset");
        if (v == 0)
            continue;
        if (m_p.m_nAqMode[line] == 1 || m_p.m_nAqMode[line] == 3)
            v *= 4;
        CString text;
        text.Format("%.4d", v);
        w.Text(line, 6, text, 0, 2);
        w.Glyph(line, 8, LCD_GLYPH_DOT);
        w.Text(line, 9, text, 2, 2);
    }
}
