// The FBD station's answers to the block editor (panel_fbd/FbdBlockEditor.h):
// the diagram's elements, pins and sources by name, the kinds' tables (the
// output menu, the sources in place, the new blocks) and the editor's edits
// through the program's panel doors, one undo step each.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdPanelStation_EditorLooks.h"
#include "panel_fbd/FbdPanelStation_Pages.h"

#include <iterator>

namespace {

// The output menu an output page steps through on its letter: Q Y M N, the
// HMI, link, PWM and shift outputs, and on the newer series LG and K.
const int kOutputs[] = {ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER, ELEM_HMI,
                        ELEM_LINK,   ELEM_PWM,     ELEM_SHIFT,  ELEM_LG,      ELEM_KOUTPUT};
const int kOutputsOlder = 8;

const FbdEditorNewBlock kNewBlocks[] = {
    {ELEM_TIMER, 0}, {ELEM_TIMER, 1}, {ELEM_TIMER, 2}, {ELEM_TIMER, 3}, {ELEM_TIMER, 4}, {ELEM_TIMER, 5},
    {ELEM_TIMER, 6}, {ELEM_TIMER, 7}, {ELEM_COUNTER, 0}, {ELEM_COUNTER, 1}, {ELEM_COUNTER, 2},
    {ELEM_COUNTER, 3}, {ELEM_COUNTER, 4}, {ELEM_COUNTER, 5}, {ELEM_COUNTER, 6}, {ELEM_COUNTER, 7}, {ELEM_RTC, 0}, {ELEM_RTC, 1}, {ELEM_RTC, 2},
    {ELEM_ANALOG_COMPARE, 0}, {ELEM_ANALOG_COMPARE, 1}, {ELEM_ANALOG_COMPARE, 2}, {ELEM_ANALOG_COMPARE, 3},
    {ELEM_ANALOG_COMPARE, 4}, {ELEM_AND, 0}, {ELEM_AND_EDGE, 0}, {ELEM_NAND, 0}, {ELEM_NAND_EDGE, 0},
    {ELEM_OR, 0}, {ELEM_NOR, 0}, {ELEM_XOR, 0}, {ELEM_RS, 0}, {ELEM_NOT, 0}, {ELEM_PULSE, 0},
    {ELEM_DR, 0}, {ELEM_AS, 0}, {ELEM_MD, 0}, {ELEM_MX, 0}, {ELEM_BL, 0}, {ELEM_PID, 0}, {ELEM_AR, 0},
    {ELEM_MU, 0},
};
const int kNewBlockCount = int(std::size(kNewBlocks));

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

int FbdEditorNewBlockCount() { return kNewBlockCount; }
const FbdEditorNewBlock& FbdEditorNewBlockRow(int row) { return kNewBlocks[Wrap(row, kNewBlockCount)]; }

int FbdEditorNewBlockRowOf(int type, int mode)
{
    for (int i = 0; i < kNewBlockCount; ++i)
        if (kNewBlocks[i].type == type && kNewBlocks[i].mode == mode)
            return i;
    return -1;
}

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

int FbdPanelStation::NewBlockCount() const { return kNewBlockCount; }

const FbdEditorLook* FbdPanelStation::NewBlockLook(int row) const
{
    const FbdEditorNewBlock& block = FbdEditorNewBlockRow(row);
    return FbdEditorLookOf(block.type, block.mode);
}

int FbdPanelStation::PlainGateRow() const { return FbdEditorNewBlockRowOf(ELEM_AND, 0); }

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

bool FbdPanelStation::StepsMode(const CString& name) const
{
    return FbdEditorStepsMode(m_p.m_ItemList.FindByName(name));
}

// ---- the edits ----

bool FbdPanelStation::SetPinSource(int kind, const CString& element, int pin, const CString& source)
{
    return m_p.PanelSetPinSource(kind, element, pin, source);
}

bool FbdPanelStation::DeleteElement(const CString& name) { return m_p.PanelDeleteElement(name); }

bool FbdPanelStation::InsertBlock(int kind, const CString& element, int pin, int row, CString& name)
{
    const FbdEditorNewBlock& block = FbdEditorNewBlockRow(row);
    return m_p.PanelInsertBlock(kind, element, pin, block.type, block.mode, name);
}

void FbdPanelStation::StepMode(const CString& name, int direction)
{
    FbdEditorStepMode(m_p, name, direction);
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
