// The keys of the FBD block editor. Nothing changes the program before OK
// (or DEL): SEL, Up, Down, Left and Right only choose, ESC drops what was
// chosen. OK and DEL go through the program's panel doors, one undo step
// each. The shown element and the stack are names, so an element an edit
// removed is never pointed at.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation_EditorLooks.h"
#include "panel_fbd/FbdMenuPages.h"

#include <algorithm>

namespace {

// The sources an input may take in place: a row per kind.
struct SourceKind {
    const char* text;
    int type; // 0: none ("Nop")
};
const SourceKind kSources[] = {
    {"I", ELEM_INPUT}, {"X", ELEM_XINPUT}, {"Q", ELEM_OUTPUT}, {"Y", ELEM_YOUTPUT}, {"M", ELEM_MARKER},
    {"N", ELEM_NMARKER}, {"Hi", ELEM_HIGH}, {"Lo", ELEM_LOW}, {"Nop", 0},
};
const int kSourceCount = int(sizeof kSources / sizeof kSources[0]);
const int kSourceNop = kSourceCount - 1;

bool Numbered(int kind) { return kSources[kind].type != 0 && !KindHasFlag(kSources[kind].type, KIND_FIXED_LEVEL); }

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
const int kNewBlockCount = int(sizeof kNewBlocks / sizeof kNewBlocks[0]);

int Wrap(int value, int count) { return ((value % count) + count) % count; }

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

// ---- the source under edit ----

// A fast counter's input 1 counts a high-speed input, shown as the input
// it is wired to (HS-I02 as I02).
bool FbdPanelStation::EditorOnHighSpeedPin() const
{
    return m_p.m_nEditorPin == 1 && IsHighSpeedCounter(m_p.m_ItemList.FindByName(m_p.m_strEditorElement));
}

CString FbdPanelStation::EditorSourceName() const
{
    if (EditorOnHighSpeedPin()) {
        const std::vector<CString> names = m_p.PanelOperandNames(ELEM_HSINPUT);
        const int n = m_p.m_nEditorOperand;
        return n >= 1 && n <= int(names.size()) ? names[size_t(n - 1)] : CString();
    }
    const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
    if (kind == kSourceNop)
        return CString();
    if (!Numbered(kind))
        return kSources[kind].text;
    const std::vector<CString> names = m_p.PanelOperandNames(kSources[kind].type);
    const int n = m_p.m_nEditorOperand;
    return n >= 1 && n <= int(names.size()) ? names[size_t(n - 1)] : CString();
}

// The operands the source kind under edit offers (0: not numbered).
int FbdPanelStation::EditorOperandCount() const
{
    if (EditorOnHighSpeedPin())
        return int(m_p.PanelOperandNames(ELEM_HSINPUT).size());
    const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
    return Numbered(kind) ? int(m_p.PanelOperandNames(kSources[kind].type).size()) : 0;
}

CString FbdPanelStation::EditorSourceText() const
{
    if (EditorOnHighSpeedPin())
        return EditorSourceName().Right(3);
    const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
    return Numbered(kind) ? EditorSourceName() : CString(kSources[kind].text);
}

// ---- the cursor's stops while browsing ----

std::vector<int> FbdPanelStation::EditorStops() const
{
    std::vector<int> stops;
    if (FbdEditorIsOutput(m_p.m_nEditorElementType)) {
        if (m_p.m_EditorStack.empty()) {
            stops.push_back(FBD_EDITOR_OUTPUT_CELL);
            stops.push_back(FBD_EDITOR_OUTPUT_CELL + 1);
            stops.push_back(FBD_EDITOR_OUTPUT_CELL + 2);
        }
    } else {
        stops.push_back(FBD_EDITOR_NAME_CELL);
        if (FbdEditorStepsMode(m_p.m_ItemList.FindByName(m_p.m_strEditorElement)))
            stops.push_back(FBD_EDITOR_KIND_CELL);
    }
    for (int line : EditorRowLines())
        stops.push_back(LCD_COLUMNS * line);
    if (EditorHasPar())
        stops.push_back(FBD_EDITOR_PAR_CELL);
    std::sort(stops.begin(), stops.end());
    return stops;
}

int FbdPanelStation::EditorStopOrDefault(int cell) const
{
    const std::vector<int> stops = EditorStops();
    if (stops.empty())
        return 0;
    cell = EditorRowStart(cell);
    if (std::find(stops.begin(), stops.end(), cell) != stops.end())
        return cell;
    const int first = FbdEditorIsOutput(m_p.m_nEditorElementType) ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL;
    return std::find(stops.begin(), stops.end(), first) != stops.end() ? first : stops.front();
}

// ---- entering and walking ----

void FbdPanelStation::EditorShowElement(CPanelMachine& m, const CString& name, int cursor)
{
    m_p.m_strEditorElement = name;
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    // An output not yet in the program keeps the kind the output menu chose
    // (H01 is an HMI output there, not the constant high).
    const std::vector<CString> names = m_p.PanelOperandNames(m_p.m_nEditorElementType);
    const bool chosen = !e && std::find(names.begin(), names.end(), name) != names.end();
    if (e)
        m_p.m_nEditorElementType = e->m_nType;
    else if (!chosen && m_p.GetTypeByName(name))
        m_p.m_nEditorElementType = m_p.GetTypeByName(name);
    m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_p.m_bEditorValuePage = 0;
    m_p.m_nPanelCursor = cursor;
    EditorShow(m);
}

void FbdPanelStation::EditorEnter(CPanelMachine& m)
{
    m_p.m_EditorStack.clear();
    m_p.m_nEditorPin = 0;
    m_p.m_nEditorElementType = ELEM_OUTPUT;
    EditorShowElement(m, "Q01", FBD_EDITOR_OUTPUT_CELL);
}

// SEL chooses the next pin row (the first from browsing), its source's way
// back to an operand.
void FbdPanelStation::EditorSel(CPanelMachine& m)
{
    int& state = m_p.m_nPanelEditState;
    if (state != FBD_EDITOR_BROWSE && state != FBD_EDITOR_SELECT)
        return;
    const std::vector<int> pins = EditorRowPins();
    const size_t rows = pins.size();
    if (rows == 0)
        return;
    size_t next = 0;
    if (state == FBD_EDITOR_SELECT) {
        const auto at = std::find(pins.begin(), pins.begin() + long(rows), m_p.m_nEditorPin);
        next = (size_t(at - pins.begin()) + 1) % rows;
    }
    m_p.m_nEditorPin = pins[next];
    m_p.m_nEditorCategory = 0;
    state = FBD_EDITOR_SELECT;
    EditorShow(m);
}

// The high digit of an output's number: 16 up or down; past the capacity
// it keeps the low digit.
static int StepHighDigit(int n, int direction, int capacity)
{
    if (direction > 0)
        return n + 16 > capacity ? n % 16 : n + 16;
    return n - 16 < 1 ? (capacity / 16) * 16 + n % 16 : n - 16;
}

void FbdPanelStation::EditorStepOutput(CPanelMachine& m, int direction)
{
    const int cell = m_p.m_nPanelCursor;
    int type = m_p.m_nEditorElementType, number = CFBDProgram::GetElementNumber(m_p.m_strEditorElement);
    std::vector<CString> names = m_p.PanelOperandNames(type);
    if (cell == FBD_EDITOR_OUTPUT_CELL) {
        const int count = m_p.IsSeries3() ? int(sizeof kOutputs / sizeof kOutputs[0]) : kOutputsOlder;
        int at = 0;
        while (at < count && kOutputs[at] != type)
            ++at;
        // A kind the model has no operands of is passed over.
        for (int tries = 0; tries < count; ++tries) {
            at = Wrap(at + direction, count);
            names = m_p.PanelOperandNames(kOutputs[at]);
            if (!names.empty())
                break;
        }
        type = kOutputs[at];
        number = 1;
    } else if (cell == FBD_EDITOR_OUTPUT_CELL + 1) {
        number = StepHighDigit(number, direction, int(names.size()));
    } else {
        number += direction;
    }
    if (names.empty())
        return;
    number = Wrap(number - 1, int(names.size())) + 1;
    m_p.m_nEditorElementType = type;
    EditorShowElement(m, names[size_t(number - 1)], cell);
}

// Up and Down on a fast counter's input 1: the next high-speed input free
// for it; with the other one taken the choice stays.
void FbdPanelStation::EditorStepHighSpeed(CPanelMachine& m, int direction)
{
    const std::vector<CString> free = m_p.PanelHighSpeedChoices(m_p.m_strEditorElement);
    if (!free.empty()) {
        const long at = std::find(free.begin(), free.end(), EditorSourceName()) - free.begin();
        const int next = at == long(free.size()) ? 0 : Wrap(int(at) + direction, int(free.size()));
        m_p.m_nEditorOperand = CFBDProgram::GetElementNumber(free[size_t(next)]);
    }
    EditorShow(m);
}

void FbdPanelStation::EditorStepSource(CPanelMachine& m, int direction)
{
    if (EditorOnHighSpeedPin()) {
        EditorStepHighSpeed(m, direction);
        return;
    }
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    if (m_p.m_nPanelCursor == row) {
        m_p.m_nEditorSourceKind = Wrap(m_p.m_nEditorSourceKind + direction, kSourceCount);
        m_p.m_nEditorOperand = 1;
    } else {
        const int count = EditorOperandCount();
        if (count > 0)
            m_p.m_nEditorOperand = Wrap(m_p.m_nEditorOperand - 1 + direction, count) + 1;
    }
    EditorShow(m);
}

void FbdPanelStation::EditorStep(CPanelMachine& m, int direction)
{
    switch (m_p.m_nPanelEditState) {
    case FBD_EDITOR_SELECT:
        m_p.m_nEditorCategory = Wrap(m_p.m_nEditorCategory + direction, 3);
        EditorShow(m);
        break;
    case FBD_EDITOR_SOURCE: EditorStepSource(m, direction); break;
    case FBD_EDITOR_NEW_BLOCK:
        m_p.m_nEditorNewBlock = Wrap(m_p.m_nEditorNewBlock + direction, kNewBlockCount);
        EditorShow(m);
        break;
    default: {
        if (EditorStepMode(m, direction))
            break;
        const int cell = m_p.m_nPanelCursor;
        if (FbdEditorIsOutput(m_p.m_nEditorElementType) && m_p.m_EditorStack.empty() && cell >= FBD_EDITOR_OUTPUT_CELL
            && cell <= FBD_EDITOR_OUTPUT_CELL + 2)
            EditorStepOutput(m, direction);
        else
            EditorWalkRows(m, direction);
    }
    }
}

// A row's cursor stands on its line start, or on the cell after it when the
// start is blank (a source name of three characters).
int FbdPanelStation::EditorRowStart(int cell) const
{
    const std::vector<int> lines = EditorRowLines();
    const int line = cell / LCD_COLUMNS;
    const bool row = std::find(lines.begin(), lines.end(), line) != lines.end() || (line == 3 && EditorHasPar());
    return row && cell % LCD_COLUMNS == 1 ? cell - 1 : cell;
}

int FbdPanelStation::EditorSettle(const CPanelMachine& m, int cell) const
{
    const bool start = cell % LCD_COLUMNS == 0 && EditorRowStart(cell + 1) == cell;
    if (!start)
        return cell;
    // The page as the program draws it, never the cells shown.
    CPanelLcd drawn(m.Lcd().Shape());
    ShowEditorPage(drawn);
    return drawn.Cell(cell) == LCD_GLYPH_BLANK ? cell + 1 : cell;
}

// Up and Down while browsing walk the rows of the element's look and its
// value row, round the page (Up upwards); the walk of a look with one stop
// stays. Outputs walk only the rows of their own (PWM, shift).
void FbdPanelStation::EditorWalkRows(CPanelMachine& m, int direction)
{
    const FbdEditorLook* look = EditorLook();
    if (!look)
        return;
    std::vector<int> stops;
    for (int line : EditorRowLines())
        stops.push_back(LCD_COLUMNS * line);
    if (EditorHasPar())
        stops.push_back(FBD_EDITOR_PAR_CELL);
    if (stops.size() < 2 && FbdEditorIsOutput(m_p.m_nEditorElementType))
        return;
    if (stops.empty())
        return;
    const int cell = EditorRowStart(m_p.m_nPanelCursor);
    const long at = std::find(stops.begin(), stops.end(), cell) - stops.begin();
    const int count = int(stops.size());
    int next = 0;
    if (at == count)
        next = direction > 0 ? count - 1 : 0;
    else
        next = Wrap(int(at) - direction, count);
    m.MoveCursor(EditorSettle(m, stops[size_t(next)]));
}

// Left on a row fed by a function block descends into it; Right climbs
// back to the element it feeds. Otherwise the arrows walk: on an output
// from its input row to the letter and the number's digits, on a block
// between its rows, its kind cell and its name.
void FbdPanelStation::EditorMove(CPanelMachine& m, int direction)
{
    const int state = m_p.m_nPanelEditState;
    if (state == FBD_EDITOR_SOURCE) {
        const int row = EditorRowOfPin(m_p.m_nEditorPin);
        if (Numbered(Wrap(m_p.m_nEditorSourceKind, kSourceCount)))
            m.MoveCursor(direction > 0 ? row + 2 : row);
        return;
    }
    if (state != FBD_EDITOR_BROWSE)
        return;
    const int cell = EditorRowStart(m_p.m_nPanelCursor);
    const int pin = EditorPinAt(cell);
    if (direction < 0)
        EditorMoveLeft(m, cell, pin);
    else
        EditorMoveRight(m, cell, pin);
}

void FbdPanelStation::EditorMoveLeft(CPanelMachine& m, int cell, int pin)
{
    if (pin > 0) {
        EditorDescend(m, pin);
        return;
    }
    const std::vector<int> lines = EditorRowLines();
    const int firstRow = lines.empty() ? -1 : EditorSettle(m, LCD_COLUMNS * lines.front());
    const std::vector<int> stops = EditorStops();
    const bool kindStop = std::find(stops.begin(), stops.end(), int(FBD_EDITOR_KIND_CELL)) != stops.end();
    if (FbdEditorIsOutput(m_p.m_nEditorElementType)) {
        if (cell == FBD_EDITOR_OUTPUT_CELL + 1 || cell == FBD_EDITOR_OUTPUT_CELL + 2)
            m.MoveCursor(cell - 1);
        else if (cell == FBD_EDITOR_OUTPUT_CELL && firstRow >= 0)
            m.MoveCursor(firstRow);
    } else if (cell == FBD_EDITOR_NAME_CELL && kindStop) {
        // The kind cell, where Up and Down step the mode or the gate kind.
        m.MoveCursor(FBD_EDITOR_KIND_CELL);
    } else if ((cell == FBD_EDITOR_NAME_CELL || cell == FBD_EDITOR_KIND_CELL) && firstRow >= 0) {
        m.MoveCursor(firstRow);
    }
}

void FbdPanelStation::EditorMoveRight(CPanelMachine& m, int cell, int pin)
{
    if (FbdEditorIsOutput(m_p.m_nEditorElementType)) {
        // An output's page never climbs: it is where the chain starts.
        if (pin > 0 && m_p.m_EditorStack.empty())
            m.MoveCursor(FBD_EDITOR_OUTPUT_CELL);
        else if (cell == FBD_EDITOR_OUTPUT_CELL || cell == FBD_EDITOR_OUTPUT_CELL + 1)
            m.MoveCursor(cell + 1);
        return;
    }
    if (pin > 0 || cell == FBD_EDITOR_KIND_CELL) {
        m.MoveCursor(FBD_EDITOR_NAME_CELL);
        return;
    }
    if (m_p.m_EditorStack.empty())
        return;
    const CString parent = m_p.m_EditorStack.back();
    m_p.m_EditorStack.pop_back();
    const CItemBase* e = m_p.m_ItemList.FindByName(parent);
    const bool output = e ? FbdEditorIsOutput(e->m_nType) : m_p.m_EditorStack.empty();
    EditorShowElement(m, parent, output ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL);
}

// Only a function block (a source named B...) is entered; an operand, a
// constant or an analog value (Z, V, AT, AQ ...) leaves the page as it is.
void FbdPanelStation::EditorDescend(CPanelMachine& m, int pin)
{
    const CString source = m_p.PanelPinSource(m_p.m_strEditorElement, pin);
    const CItemBase* feeder = source.Left(1) == "B" ? m_p.m_ItemList.FindByName(source) : nullptr;
    if (!feeder || FbdEditorIsOutput(feeder->m_nType) || KindHasFlag(*feeder, KIND_FIXED_LEVEL))
        return;
    m_p.m_EditorStack.push_back(m_p.m_strEditorElement);
    EditorShowElement(m, source, FBD_EDITOR_NAME_CELL);
}
