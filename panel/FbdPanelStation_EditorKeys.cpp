// The keys of the FBD block editor. Nothing changes the program before OK
// (or DEL): SEL, Up, Down, Left and Right only choose, ESC drops what was
// chosen. OK and DEL go through the program's panel doors, one undo step
// each. The shown element and the stack are names, so an element an edit
// removed is never pointed at.
#include "panel/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel/FbdMenuPages.h"

#include <algorithm>

namespace {

// The sources an input may take in place: a row per kind.
struct SourceKind {
    // For Hi and Lo this is also the name that gets committed. Numbered kinds take their names
    // from PanelOperandNames instead.
    const char* text;
    int type; // 0: none ("Nop")
};
// SourceKindOf in the commit code returns indexes into this table, so the two must change
// together. "Nop" has to stay last, as kSourceNop is taken from the count.
const SourceKind kSources[] = {
    {"I", ELEM_INPUT}, {"X", ELEM_XINPUT}, {"Q", ELEM_OUTPUT}, {"Y", ELEM_YOUTPUT}, {"M", ELEM_MARKER},
    {"N", ELEM_NMARKER}, {"Hi", ELEM_HIGH}, {"Lo", ELEM_LOW}, {"Nop", 0},
};
const int kSourceCount = int(sizeof kSources / sizeof kSources[0]);
const int kSourceNop = kSourceCount - 1;

// Tells whether the kind has an operand number to step. It indexes the table directly, so the kind
// must already be wrapped.
bool Numbered(int kind) { return kSources[kind].type != 0 && kSources[kind].type != ELEM_HIGH && kSources[kind].type != ELEM_LOW; }

// The outputs an output page steps through on its letter.
const int kOutputs[] = {ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER};

// The order is the one Up and Down step through, and OK on "Fn" starts at row 0. Each mode of a
// kind is a row of its own. ELEM_DIF, ELEM_DDIF, ELEM_PID, ELEM_AR and ELEM_MU can be drawn but
// are not offered here.
const FbdEditorNewBlock kNewBlocks[] = {
    {ELEM_TIMER, 0}, {ELEM_TIMER, 1}, {ELEM_TIMER, 2}, {ELEM_TIMER, 3}, {ELEM_TIMER, 4}, {ELEM_TIMER, 5},
    {ELEM_TIMER, 6}, {ELEM_TIMER, 7}, {ELEM_COUNTER, 0}, {ELEM_COUNTER, 1}, {ELEM_COUNTER, 2},
    {ELEM_COUNTER, 3}, {ELEM_COUNTER, 4}, {ELEM_COUNTER, 5}, {ELEM_RTC, 0}, {ELEM_RTC, 1}, {ELEM_RTC, 2},
    {ELEM_ANALOG_COMPARE, 0}, {ELEM_ANALOG_COMPARE, 1}, {ELEM_ANALOG_COMPARE, 2}, {ELEM_ANALOG_COMPARE, 3},
    {ELEM_ANALOG_COMPARE, 4}, {ELEM_AND, 0}, {ELEM_AND_EDGE, 0}, {ELEM_NAND, 0}, {ELEM_NAND_EDGE, 0},
    {ELEM_OR, 0}, {ELEM_NOR, 0}, {ELEM_XOR, 0}, {ELEM_RS, 0}, {ELEM_NOT, 0}, {ELEM_PULSE, 0},
    {ELEM_DR, 0}, {ELEM_AS, 0}, {ELEM_MD, 0}, {ELEM_MX, 0}, {ELEM_BL, 0},
};
const int kNewBlockCount = int(sizeof kNewBlocks / sizeof kNewBlocks[0]);

// The second step is needed because % keeps the sign in C++: for -1 and 9 the remainder is -1,
// then 8 after adding the count. The count must not be 0, so callers check for empty lists first.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

} // namespace

int FbdEditorNewBlockCount() { return kNewBlockCount; }
// Any row number is valid here, since it is wrapped into the table.
const FbdEditorNewBlock& FbdEditorNewBlockRow(int row) { return kNewBlocks[Wrap(row, kNewBlockCount)]; }

int FbdEditorNewBlockRowOf(int type, int mode)
{
    for (int i = 0; i < kNewBlockCount; ++i)
        if (kNewBlocks[i].type == type && kNewBlocks[i].mode == mode)
            return i;
    return -1;
}

// Judges the state passed in, not the station's own program. All three conditions must hold,
// otherwise the result is -1.
int FbdPanelStation::PageIdOf(const CPanelState& s) const
{
    const bool editor = s.m_nPanelScreenMode == PANEL_MODE_MENU && s.m_nPanelMenuItem == FBD_MENU_ITEM_FBD
                        && s.m_nPanelFbdPage == FBD_PAGE_BLOCK_EDITOR;
    return editor ? PANEL_PAGE_FBD_EDITOR : -1;
}

// ---- the source under edit ----

CString FbdPanelStation::EditorSourceName() const
{
    // The result is what OK commits, and an empty string means no source.
    const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
    if (kind == kSourceNop)
        return CString();
    if (!Numbered(kind))
        return kSources[kind].text;
    const std::vector<CString> names = m_p.PanelOperandNames(kSources[kind].type);
    const int n = m_p.m_nEditorOperand;
    // The operand counts from one, so 3 picks names[2]. An operand beyond the list gives an empty
    // name, as does a kind that has no operands.
    return n >= 1 && n <= int(names.size()) ? names[size_t(n - 1)] : CString();
}

CString FbdPanelStation::EditorSourceText() const
{
    const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
    // Differs from EditorSourceName for "Nop", which has to be visible on the page although its
    // committed name is empty.
    return Numbered(kind) ? EditorSourceName() : CString(kSources[kind].text);
}

// ---- the cursor's stops while browsing ----

std::vector<int> FbdPanelStation::EditorStops() const
{
    std::vector<int> stops;
    if (FbdEditorIsOutput(m_p.m_nEditorElementType)) {
        // EditorStep uses the same condition to let Up and Down change the output. The two must
        // agree, or the cursor could rest on a cell that does not respond.
        if (m_p.m_EditorStack.empty()) {
            stops.push_back(FBD_EDITOR_OUTPUT_CELL);
            stops.push_back(FBD_EDITOR_OUTPUT_CELL + 2);
        }
    } else {
        stops.push_back(FBD_EDITOR_NAME_CELL);
    }
    for (int line : EditorRowLines())
        stops.push_back(LCD_COLUMNS * line);
    const FbdEditorKind* kind = FbdEditorKindOf(m_p.m_nEditorElementType);
    // The value page reads and writes a stored element, so there is no stop for one that is not in
    // the program. EditorOk makes the same check.
    if (kind && kind->values && m_p.m_ItemList.FindByName(m_p.m_strEditorElement))
        stops.push_back(FBD_EDITOR_PAR_CELL);
    // Cell numbers grow line by line, so sorting gives reading order, which EditorMove relies on.
    std::sort(stops.begin(), stops.end());
    return stops;
}

int FbdPanelStation::EditorStopOrDefault(int cell) const
{
    // Keeps a cursor that is still on a stop. Otherwise it goes to the output's letter or the
    // block's name, then to the first stop if that one is not available.
    const std::vector<int> stops = EditorStops();
    if (stops.empty())
        return 0;
    if (std::find(stops.begin(), stops.end(), cell) != stops.end())
        return cell;
    const int first = FbdEditorIsOutput(m_p.m_nEditorElementType) ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL;
    return std::find(stops.begin(), stops.end(), first) != stops.end() ? first : stops.front();
}

// ---- entering and walking ----

void FbdPanelStation::EditorShowElement(CPanelMachine& m, const CString& name, int cursor)
{
    // Element changes go through here, so that state, value page and cursor are reset together.
    // The name must not refer to a stack entry already popped; callers pass a copy.
    m_p.m_strEditorElement = name;
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    // An output not yet in the program gets its type from its name. If that fails too, the type
    // the caller set beforehand stays.
    if (e)
        m_p.m_nEditorElementType = e->m_nType;
    else if (m_p.GetTypeByName(name))
        m_p.m_nEditorElementType = m_p.GetTypeByName(name);
    m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_p.m_bEditorValuePage = 0;
    m_p.m_nPanelCursor = cursor;
    EditorShow(m);
}

void FbdPanelStation::EditorEnter(CPanelMachine& m)
{
    // The stack has to be empty before the page is drawn, because the stops on the output's letter
    // and number depend on it. Pin 0 means that no pin is chosen.
    m_p.m_EditorStack.clear();
    m_p.m_nEditorPin = 0;
    m_p.m_nEditorElementType = ELEM_OUTPUT;
    EditorShowElement(m, "Q01", FBD_EDITOR_OUTPUT_CELL);
}

// SEL chooses the next pin row (the first from browsing), its source's way
// back to an operand; on the value page it starts the value's edit.
void FbdPanelStation::EditorSel(CPanelMachine& m)
{
    int& state = m_p.m_nPanelEditState;
    if (m_p.m_bEditorValuePage) {
        if (state == FBD_EDITOR_VALUE || FbdEditorFieldsOf(m_p.m_nEditorElementType).empty())
            return;
        // This drawing must come before the state changes: ShowValuePage loads the stored digits
        // only outside the edit state. The other way round, the edit would start from whatever
        // digits were left over.
        EditorShow(m); // the digits of the stored value
        const std::vector<FbdEditorField> fields = FbdEditorFieldsOf(m_p.m_nEditorElementType);
        state = FBD_EDITOR_VALUE;
        // The edit starts on the lowest digit, cell 37 for an integer and 38 for a real.
        m_p.m_nPanelCursor = FbdEditorDigitCells(fields[size_t(m_p.m_nEditorValueField) % fields.size()].real)[4];
        EditorShow(m);
        return;
    }
    if (state != FBD_EDITOR_BROWSE && state != FBD_EDITOR_SELECT)
        return;
    const std::vector<int> pins = EditorPins();
    // There can be fewer rows than pins, and only pins with a row can be chosen. The search below
    // therefore ends at the row count.
    const size_t rows = EditorRowLines().size();
    if (rows == 0)
        return;
    size_t next = 0;
    if (state == FBD_EDITOR_SELECT) {
        const auto at = std::find(pins.begin(), pins.begin() + long(rows), m_p.m_nEditorPin);
        // After the last row comes the first again: with three rows and the third chosen, (2 + 1)
        // % 3 is 0.
        next = (size_t(at - pins.begin()) + 1) % rows;
    }
    m_p.m_nEditorPin = pins[next];
    m_p.m_nEditorCategory = 0;
    state = FBD_EDITOR_SELECT;
    EditorShow(m);
}

void FbdPanelStation::EditorStepOutput(CPanelMachine& m, int direction)
{
    const int cell = m_p.m_nPanelCursor;
    int type = m_p.m_nEditorElementType, number = CFBDProgram::GetElementNumber(m_p.m_strEditorElement);
    // On the letter cell the kind of output changes and the number starts again at 1; on the
    // number cell the kind stays.
    if (cell == FBD_EDITOR_OUTPUT_CELL) {
        const int count = int(sizeof kOutputs / sizeof kOutputs[0]);
        int at = 0;
        while (at < count && kOutputs[at] != type)
            ++at;
        type = kOutputs[Wrap(at + direction, count)];
        number = 1;
    } else {
        number += direction;
    }
    const std::vector<CString> names = m_p.PanelOperandNames(type);
    if (names.empty())
        return;
    // Numbers count from one, hence the shift around the wrap. With eight names, 9 becomes 1 and 0
    // becomes 8.
    number = Wrap(number - 1, int(names.size())) + 1;
    // Set before the element is shown, since EditorShowElement may find no other source for the
    // type.
    m_p.m_nEditorElementType = type;
    EditorShowElement(m, names[size_t(number - 1)], cell);
}

void FbdPanelStation::EditorStepSource(CPanelMachine& m, int direction)
{
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    // At the start of the row the kind is stepped, on the cell further right the operand number.
    if (m_p.m_nPanelCursor == row) {
        m_p.m_nEditorSourceKind = Wrap(m_p.m_nEditorSourceKind + direction, kSourceCount);
        // Each kind has its own list of operands, so the old number need not exist in the new one.
        m_p.m_nEditorOperand = 1;
    } else {
        const int kind = Wrap(m_p.m_nEditorSourceKind, kSourceCount);
        // Stays 0 for Hi, Lo, Nop and for an empty list, which also keeps Wrap from dividing by 0.
        const int count = Numbered(kind) ? int(m_p.PanelOperandNames(kSources[kind].type).size()) : 0;
        if (count > 0)
            m_p.m_nEditorOperand = Wrap(m_p.m_nEditorOperand - 1 + direction, count) + 1;
    }
    EditorShow(m);
}

void FbdPanelStation::EditorStepValue(CPanelMachine& m, int direction)
{
    const std::vector<FbdEditorField> fields = FbdEditorFieldsOf(m_p.m_nEditorElementType);
    if (fields.empty())
        return;
    // Before SEL starts the edit, Up and Down leaf through the values of the block.
    if (m_p.m_nPanelEditState != FBD_EDITOR_VALUE) {
        m_p.m_nEditorValueField = Wrap(m_p.m_nEditorValueField + direction, int(fields.size()));
        EditorShow(m);
        return;
    }
    const FbdEditorField& f = fields[size_t(m_p.m_nEditorValueField) % fields.size()];
    const int cell = m_p.m_nPanelCursor;
    const int* cells = FbdEditorDigitCells(f.real);
    // The sign flips in either direction.
    if (cell == FBD_EDITOR_VALUE_SIGN)
        m_p.m_PanelDigits[5] ^= 1;
    // Each digit turns on its own, 9 going to 0 without a carry. The field's limits are applied
    // only when OK commits the value.
    for (int i = 0; i < 5; ++i)
        if (cells[i] == cell)
            m_p.m_PanelDigits[i] = Wrap(m_p.m_PanelDigits[i] + direction, 10);
    EditorShow(m);
}

void FbdPanelStation::EditorStep(CPanelMachine& m, int direction)
{
    // Must come first, because the value page shares the browse state with the element's page.
    if (m_p.m_bEditorValuePage) {
        EditorStepValue(m, direction);
        return;
    }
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
        const int cell = m_p.m_nPanelCursor;
        if (FbdEditorIsOutput(m_p.m_nEditorElementType) && m_p.m_EditorStack.empty()
            && (cell == FBD_EDITOR_OUTPUT_CELL || cell == FBD_EDITOR_OUTPUT_CELL + 2))
            EditorStepOutput(m, direction);
        else
            EditorMove(m, direction > 0 ? -1 : 1); // Up walks up the page
    }
    }
}

void FbdPanelStation::EditorMove(CPanelMachine& m, int direction)
{
    const int state = m_p.m_nPanelEditState, cell = m_p.m_nPanelCursor;
    if (m_p.m_bEditorValuePage) {
        if (state != FBD_EDITOR_VALUE)
            return;
        const std::vector<FbdEditorField> fields = FbdEditorFieldsOf(m_p.m_nEditorElementType);
        const bool real = !fields.empty() && fields[size_t(m_p.m_nEditorValueField) % fields.size()].real;
        // The cursor walks from the sign over the five digits and stops at both ends instead of
        // wrapping. In a real it steps from cell 35 to 37, over the point.
        std::vector<int> stops = {FBD_EDITOR_VALUE_SIGN};
        stops.insert(stops.end(), FbdEditorDigitCells(real), FbdEditorDigitCells(real) + 5);
        const long at = std::find(stops.begin(), stops.end(), cell) - stops.begin();
        m.MoveCursor(stops[size_t(std::clamp(at + direction, 0L, long(stops.size()) - 1))]);
        return;
    }
    if (state == FBD_EDITOR_SOURCE) {
        const int row = EditorRowOfPin(m_p.m_nEditorPin);
        // Hi, Lo and Nop have no number field, so the cursor stays where it is.
        if (Numbered(Wrap(m_p.m_nEditorSourceKind, kSourceCount)))
            m.MoveCursor(direction > 0 ? row + 2 : row);
        return;
    }
    if (state != FBD_EDITOR_BROWSE)
        return;
    // Right on a row fed by a block walks into that block.
    const CString source = m_p.PanelPinSource(m_p.m_strEditorElement, EditorPinAt(cell));
    // The source is matched by name, so an operand without an element in the program gives null
    // and the cursor just moves on.
    const CItemBase* feeder = source.IsEmpty() ? nullptr : m_p.m_ItemList.FindByName(source);
    if (direction > 0 && feeder && !FbdEditorIsOutput(feeder->m_nType) && feeder->m_nType != ELEM_HIGH
        && feeder->m_nType != ELEM_LOW) {
        // The shown name has to be pushed before EditorShowElement replaces it; ESC pops it to
        // find the way back.
        m_p.m_EditorStack.push_back(m_p.m_strEditorElement);
        EditorShowElement(m, source, FBD_EDITOR_NAME_CELL);
        return;
    }
    const std::vector<int> stops = EditorStops();
    const long at = std::find(stops.begin(), stops.end(), cell) - stops.begin();
    // Here the walk wraps, from the last stop to the first and back, unlike on the value page.
    if (!stops.empty())
        m.MoveCursor(stops[size_t(Wrap(int(at) + direction, int(stops.size())))]);
}
