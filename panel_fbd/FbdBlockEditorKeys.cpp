// The keys of the FBD block editor that only choose: SEL, Up, Down, Left
// and Right change nothing in the diagram (a kind or mode stepped on the
// kind cell is held until OK). The shown element and the stack are names,
// so an element an edit removed is never pointed at.
#include "panel_fbd/FbdBlockEditor.h"

#include "panel/CPanelMachine.h"

#include <algorithm>

namespace {

int Wrap(int value, int count) { return ((value % count) + count) % count; }

// The high digit of an output's number: 16 up or down; past the capacity
// it keeps the low digit.
int StepHighDigit(int n, int direction, int capacity)
{
    if (direction > 0)
        return n + 16 > capacity ? n % 16 : n + 16;
    return n - 16 < 1 ? (capacity / 16) * 16 + n % 16 : n - 16;
}

} // namespace

// ---- the source under edit ----

const FbdSourceChoice& CFbdBlockEditor::SourceChoice() const
{
    const std::vector<FbdSourceChoice>& choices = m_k.SourceChoices();
    return choices[size_t(Wrap(m_s.m_nEditorSourceKind, int(choices.size())))];
}

// A fast counter's input 1 counts a high-speed input, shown as the input
// it is wired to (HS-I02 as I02).
bool CFbdBlockEditor::OnHighSpeedPin() const
{
    return m_s.m_nEditorPin == 1 && m_d.IsHighSpeedCounter(m_s.m_strEditorElement);
}

CString CFbdBlockEditor::SourceName() const
{
    const FbdSourceChoice& choice = SourceChoice();
    if (!OnHighSpeedPin()) {
        if (choice.kind == 0)
            return CString();
        if (!choice.numbered)
            return choice.text;
    }
    const std::vector<CString> names = OnHighSpeedPin() ? m_k.HighSpeedInputs() : m_k.OperandNames(choice.kind);
    const int n = m_s.m_nEditorOperand;
    return n >= 1 && n <= int(names.size()) ? names[size_t(n - 1)] : CString();
}

// The operands the source kind under edit offers (0: not numbered).
int CFbdBlockEditor::OperandCount() const
{
    if (OnHighSpeedPin())
        return int(m_k.HighSpeedInputs().size());
    const FbdSourceChoice& choice = SourceChoice();
    return choice.numbered ? int(m_k.OperandNames(choice.kind).size()) : 0;
}

CString CFbdBlockEditor::SourceText() const
{
    if (OnHighSpeedPin())
        return SourceName().Right(3);
    return SourceChoice().numbered ? SourceName() : CString(SourceChoice().text);
}

// ---- the cursor's stops while browsing ----

std::vector<int> CFbdBlockEditor::Stops() const
{
    std::vector<int> stops;
    if (ShownIsOutput()) {
        if (m_s.m_EditorStack.empty()) {
            stops.push_back(FBD_EDITOR_OUTPUT_CELL);
            stops.push_back(FBD_EDITOR_OUTPUT_CELL + 1);
            stops.push_back(FBD_EDITOR_OUTPUT_CELL + 2);
        }
    } else {
        stops.push_back(FBD_EDITOR_NAME_CELL);
        // The kind cell, where OK leaves the cursor after placing a block.
        stops.push_back(FBD_EDITOR_KIND_CELL);
    }
    for (int line : RowLines())
        stops.push_back(LCD_COLUMNS * line);
    if (HasPar())
        stops.push_back(FBD_EDITOR_PAR_CELL);
    std::sort(stops.begin(), stops.end());
    return stops;
}

int CFbdBlockEditor::StopOrDefault(int cell) const
{
    const std::vector<int> stops = Stops();
    if (stops.empty())
        return 0;
    cell = RowStart(cell);
    if (std::find(stops.begin(), stops.end(), cell) != stops.end())
        return cell;
    const int first = ShownIsOutput() ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL;
    return std::find(stops.begin(), stops.end(), first) != stops.end() ? first : stops.front();
}

// A row's cursor stands on its line start, or on the cell after it when the
// start is blank (a source name of three characters).
int CFbdBlockEditor::RowStart(int cell) const
{
    const std::vector<int> lines = RowLines();
    const int line = cell / LCD_COLUMNS;
    const bool row = std::find(lines.begin(), lines.end(), line) != lines.end() || (line == 3 && HasPar());
    return row && cell % LCD_COLUMNS == 1 ? cell - 1 : cell;
}

int CFbdBlockEditor::Settle(int cell) const
{
    const bool start = cell % LCD_COLUMNS == 0 && RowStart(cell + 1) == cell;
    if (!start)
        return cell;
    // The page as the diagram draws it, never the cells shown.
    CPanelLcd drawn(m_m.Lcd().Shape());
    ShowEditorPage(drawn);
    return drawn.Cell(cell) == LCD_GLYPH_BLANK ? cell + 1 : cell;
}

// ---- entering and walking ----

void CFbdBlockEditor::ShowElement(const CString& name, int cursor)
{
    m_s.m_strEditorElement = name;
    const int kind = m_d.ElementKind(name);
    // An output not yet in the diagram keeps the kind the output menu chose
    // (H01 is an HMI output there, not the constant high).
    const std::vector<CString> names = m_k.OperandNames(m_s.m_nEditorElementType);
    const bool chosen = !kind && std::find(names.begin(), names.end(), name) != names.end();
    if (kind)
        m_s.m_nEditorElementType = kind;
    else if (!chosen && m_d.KindOfName(name))
        m_s.m_nEditorElementType = m_d.KindOfName(name);
    m_s.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_s.m_bEditorValuePage = 0;
    m_s.m_nPanelCursor = cursor;
    Show();
}

void CFbdBlockEditor::Enter()
{
    m_s.m_EditorStack.clear();
    ReleaseHeld();
    m_s.m_nEditorPin = 0;
    m_s.m_nEditorElementType = m_k.OutputMenu().front();
    ShowElement("Q01", FBD_EDITOR_OUTPUT_CELL);
}

// SEL chooses the next pin row (the first from browsing), its source's way
// back to an operand.
void CFbdBlockEditor::Sel()
{
    int& state = m_s.m_nPanelEditState;
    if (Holding() || (state != FBD_EDITOR_BROWSE && state != FBD_EDITOR_SELECT))
        return;
    const std::vector<int> pins = RowPins();
    const size_t rows = pins.size();
    if (rows == 0)
        return;
    size_t next = 0;
    if (state == FBD_EDITOR_SELECT) {
        const auto at = std::find(pins.begin(), pins.begin() + long(rows), m_s.m_nEditorPin);
        next = (size_t(at - pins.begin()) + 1) % rows;
    }
    m_s.m_nEditorPin = pins[next];
    m_s.m_nEditorCategory = 0;
    state = FBD_EDITOR_SELECT;
    Show();
}

void CFbdBlockEditor::StepOutput(int direction)
{
    const int cell = m_s.m_nPanelCursor;
    int kind = m_s.m_nEditorElementType, number = m_d.NumberOfName(m_s.m_strEditorElement);
    std::vector<CString> names = m_k.OperandNames(kind);
    if (cell == FBD_EDITOR_OUTPUT_CELL) {
        const std::vector<int> menu = m_k.OutputMenu();
        const int count = int(menu.size());
        int at = 0;
        while (at < count && menu[size_t(at)] != kind)
            ++at;
        // A kind the model has no operands of is passed over.
        for (int tries = 0; tries < count; ++tries) {
            at = Wrap(at + direction, count);
            names = m_k.OperandNames(menu[size_t(at)]);
            if (!names.empty())
                break;
        }
        kind = menu[size_t(at)];
        number = 1;
    } else if (cell == FBD_EDITOR_OUTPUT_CELL + 1) {
        number = StepHighDigit(number, direction, int(names.size()));
    } else {
        number += direction;
    }
    if (names.empty())
        return;
    number = Wrap(number - 1, int(names.size())) + 1;
    m_s.m_nEditorElementType = kind;
    ShowElement(names[size_t(number - 1)], cell);
}

// Up and Down on a fast counter's input 1: the next high-speed input free
// for it; with the other one taken the choice stays.
void CFbdBlockEditor::StepHighSpeed(int direction)
{
    const std::vector<CString> free = m_d.HighSpeedChoices(m_s.m_strEditorElement);
    if (!free.empty()) {
        const long at = std::find(free.begin(), free.end(), SourceName()) - free.begin();
        const int next = at == long(free.size()) ? 0 : Wrap(int(at) + direction, int(free.size()));
        m_s.m_nEditorOperand = m_d.NumberOfName(free[size_t(next)]);
    }
    Show();
}

void CFbdBlockEditor::StepSource(int direction)
{
    if (OnHighSpeedPin()) {
        StepHighSpeed(direction);
        return;
    }
    const int row = RowOfPin(m_s.m_nEditorPin);
    if (m_s.m_nPanelCursor == row) {
        m_s.m_nEditorSourceKind = Wrap(m_s.m_nEditorSourceKind + direction, int(m_k.SourceChoices().size()));
        m_s.m_nEditorOperand = 1;
    } else {
        const int count = OperandCount();
        if (count > 0)
            m_s.m_nEditorOperand = Wrap(m_s.m_nEditorOperand - 1 + direction, count) + 1;
    }
    Show();
}

// Up and Down on the kind cell: the held block's next gate kind or mode.
void CFbdBlockEditor::StepKindCell(int direction)
{
    FbdKindMode next{};
    if (m_d.NextOnKindCell(ShownKind(), direction, next)) {
        m_s.m_nEditorHeldKind = next.kind;
        m_s.m_nEditorHeldMode = next.mode;
    }
    Show();
}

void CFbdBlockEditor::Hold(FbdKindMode block, bool isNew)
{
    m_s.m_nEditorHeldKind = block.kind;
    m_s.m_nEditorHeldMode = block.mode;
    m_s.m_bEditorHeldNew = isNew;
    Show();
}

void CFbdBlockEditor::ReleaseHeld()
{
    m_s.m_nEditorHeldKind = 0;
    m_s.m_nEditorHeldMode = 0;
    m_s.m_bEditorHeldNew = 0;
}

void CFbdBlockEditor::Step(int direction)
{
    if (Holding()) {
        StepKindCell(direction);
        return;
    }
    switch (m_s.m_nPanelEditState) {
    case FBD_EDITOR_SELECT:
        m_s.m_nEditorCategory = Wrap(m_s.m_nEditorCategory + direction, 3);
        Show();
        break;
    case FBD_EDITOR_SOURCE: StepSource(direction); break;
    default: {
        const int cell = m_s.m_nPanelCursor;
        if (ShownIsOutput() && m_s.m_EditorStack.empty() && cell >= FBD_EDITOR_OUTPUT_CELL
            && cell <= FBD_EDITOR_OUTPUT_CELL + 2)
            StepOutput(direction);
        else if (cell != FBD_EDITOR_KIND_CELL)
            WalkRows(direction);
    }
    }
}

// Up and Down while browsing walk the rows of the element's look and its
// value row, round the page (Up upwards); the walk of a look with one stop
// stays. Outputs walk only the rows of their own (PWM, shift).
void CFbdBlockEditor::WalkRows(int direction)
{
    if (!Look())
        return;
    std::vector<int> stops;
    for (int line : RowLines())
        stops.push_back(LCD_COLUMNS * line);
    if (HasPar())
        stops.push_back(FBD_EDITOR_PAR_CELL);
    if (stops.size() < 2 && ShownIsOutput())
        return;
    if (stops.empty())
        return;
    const int cell = RowStart(m_s.m_nPanelCursor);
    const long at = std::find(stops.begin(), stops.end(), cell) - stops.begin();
    const int count = int(stops.size());
    int next = 0;
    if (at == count)
        next = direction > 0 ? count - 1 : 0;
    else
        next = Wrap(int(at) - direction, count);
    m_m.MoveCursor(Settle(stops[size_t(next)]));
}

// Left on a row fed by a function block descends into it; Right climbs
// back to the element it feeds. Otherwise the arrows walk: on an output
// from its input row to the letter and the number's digits, on a block
// between its rows, its kind cell and its name.
void CFbdBlockEditor::Move(int direction)
{
    const int state = m_s.m_nPanelEditState;
    if (Holding()) {
        // The shown block's kind cell goes back to the source; a new block
        // stays on its kind cell until OK or ESC.
        if (!m_s.m_bEditorHeldNew && direction < 0) {
            ReleaseHeld();
            StartSource();
        }
        return;
    }
    if (state == FBD_EDITOR_SOURCE) {
        MoveInSource(direction);
        return;
    }
    if (state != FBD_EDITOR_BROWSE)
        return;
    const int cell = RowStart(m_s.m_nPanelCursor);
    const int pin = PinAt(cell);
    if (direction < 0)
        MoveLeft(cell, pin);
    else
        MoveRight(cell, pin);
}

// While a source is chosen the arrows go between its kind and its number;
// Right past the end of the source enters the box on the kind cell, where
// Up and Down step the block's gate kind or mode (the source choice is
// dropped: the row shows the pin's source again).
void CFbdBlockEditor::MoveInSource(int direction)
{
    const int row = RowOfPin(m_s.m_nEditorPin);
    const bool numbered = SourceChoice().numbered;
    const bool atEnd = !numbered || m_s.m_nPanelCursor == row + 2;
    if (direction > 0 && atEnd && HasKindCell()) {
        Hold(ShownKind(), false);
        return;
    }
    if (numbered)
        m_m.MoveCursor(direction > 0 ? row + 2 : row);
}

void CFbdBlockEditor::MoveLeft(int cell, int pin)
{
    if (pin > 0) {
        Descend(pin);
        return;
    }
    const std::vector<int> lines = RowLines();
    const int firstRow = lines.empty() ? -1 : Settle(LCD_COLUMNS * lines.front());
    if (ShownIsOutput()) {
        if (cell == FBD_EDITOR_OUTPUT_CELL + 1 || cell == FBD_EDITOR_OUTPUT_CELL + 2)
            m_m.MoveCursor(cell - 1);
        else if (cell == FBD_EDITOR_OUTPUT_CELL && firstRow >= 0)
            m_m.MoveCursor(firstRow);
    } else if (cell == FBD_EDITOR_NAME_CELL && firstRow >= 0) {
        m_m.MoveCursor(firstRow);
    }
}

void CFbdBlockEditor::MoveRight(int cell, int pin)
{
    if (ShownIsOutput()) {
        // An output's page never climbs: it is where the chain starts.
        if (pin > 0 && m_s.m_EditorStack.empty())
            m_m.MoveCursor(FBD_EDITOR_OUTPUT_CELL);
        else if (cell == FBD_EDITOR_OUTPUT_CELL || cell == FBD_EDITOR_OUTPUT_CELL + 1)
            m_m.MoveCursor(cell + 1);
        return;
    }
    if (pin > 0) {
        m_m.MoveCursor(FBD_EDITOR_NAME_CELL);
        return;
    }
    if (m_s.m_EditorStack.empty())
        return;
    const CString parent = m_s.m_EditorStack.back();
    m_s.m_EditorStack.pop_back();
    const int kind = m_d.ElementKind(parent);
    const bool output = kind ? IsOutput(kind) : m_s.m_EditorStack.empty();
    ShowElement(parent, output ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL);
}

// Only a function block (a source named B...) is entered; an operand, a
// constant or an analog value (Z, V, AT, AQ ...) leaves the page as it is.
void CFbdBlockEditor::Descend(int pin)
{
    const CString source = m_d.PinSource(m_s.m_strEditorElement, pin);
    const int kind = source.Left(1) == "B" ? m_d.ElementKind(source) : 0;
    if (!kind || IsOutput(kind) || m_k.IsFixedLevel(kind))
        return;
    m_s.m_EditorStack.push_back(m_s.m_strEditorElement);
    ShowElement(source, FBD_EDITOR_NAME_CELL);
}
