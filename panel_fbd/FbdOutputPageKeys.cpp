// The keys of the HMI, PWM, shift register and I/O link pages. The page is
// drawn by FbdDrawOutputPage from the element; a value being stepped
// is kept apart (specialPending) and shown in its field until OK stores
// it, so ESC has nothing to undo. The fields are one table row each.
#include "panel_fbd/FbdOutputPages.h"

#include "panel/CPanelMachine.h"
#include "panel/PanelFieldEditor.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdParameterPages.h"

#include <algorithm>

namespace {

// The shown page: the diagram's facts, the element and the panel state.
struct Special {
    CPanelMachine& m;
    FbdPageMarks& marks;
    const IFbdBlockFacts& facts;
    CString name;
    int kind; // FbdOutputKind

    FbdPageMarks& S() const { return marks; }
    CPanelLcd& Lcd() const { return m.Lcd(); }
    int Int(const char* key, int index = 0) const { return facts.SettingOf(name, key, index); }
    int Capacity(int operand) const { return facts.OperandCount(operand); }
};

enum SpecialForm {
    FORM_WHOLE, // one value stepped whole within its range
    FORM_PWM,   // a PWM value's five cells: a constant's digits or a source
};

// ---- the ranges, by kind ----

// A shift register's coil letters by its coil kind, and the bound a run
// of each ends before.
const char kShiftCoilLetters[] = "QYMN";
const int kShiftRunBound[4] = {9, 13, 64, 64};
int ShiftBound(const Special& s) { return kShiftRunBound[std::clamp(s.Int("coilKind"), 0, 3)]; }

// The coils an I/O link moves: I X Q Y M N.
const int kLinkOperands[6] = {FBD_OPERAND_I, FBD_OPERAND_X, FBD_OPERAND_Q,
                              FBD_OPERAND_Y, FBD_OPERAND_M, FBD_OPERAND_N};
int LinkCapacity(const Special& s, int kind) { return kind >= 0 && kind < 6 ? s.Capacity(kLinkOperands[kind]) : 0; }
int LinkCapacity(const Special& s) { return LinkCapacity(s, s.Int("operandKind")); }
bool LinkReceives(const Special& s) { return s.Int("direction") == 1; }

// The words of the W table a link may use (W01-W64), eight a station.
enum : int { LINK_LAST_WORD_GROUP = 57, LINK_WORD_STEP = 8, LINK_MAX_POINTS = 8, SHIFT_MAX_COILS = 8 };

bool Always(const Special&) { return true; }
bool PwmSteps(const Special& s) { return s.Int("mode") == 1; }

using Edits = std::vector<PanelEdit>;

struct SpecialField {
    int kind; // FbdOutputKind
    int first, last;   // the cells the cursor stops on
    int pendingCell;   // where the page shows the value being stepped
    SpecialForm form;
    bool (*shown)(const Special&);
    // A whole value: what the field shows stored, its range and step, the
    // direction Up takes, and the settings OK stores.
    int (*stored)(const Special&) = nullptr;
    int (*high)(const Special&) = nullptr;
    int low = 1, step = 1, up = 1;
    void (*store)(const Special&, int value, Edits&) = nullptr;
    // What the page does not draw from the pending value (the ends of a
    // range that follows it).
    void (*patch)(const Special&, int value) = nullptr;
    // A value Up and Down pass over (null: none).
    bool (*skipped)(const Special&, int value) = nullptr;
    // A PWM value: its setting and the setting of its source kind.
    const char* key = nullptr;
    const char* sourceKey = nullptr;
};

void Set(const Special& s, Edits& edits, const char* key, int value, int index = 0)
{
    PanelEdit edit;
    if (s.facts.SettingEdit(s.name, key, value, index, edit))
        edits.push_back(edit);
}

void Hex2(const Special& s, int cell, int value)
{
    CString text;
    text.Format("%.2X", unsigned(value));
    s.Lcd().Put(cell, CharToLcdGlyph(text[0]));
    s.Lcd().Put(cell + 1, CharToLcdGlyph(text[1]));
}

// A sending link sends into its station's own eight W words, as its
// dialog stores them; every store of a sending link keeps them so.
void SendWords(const Special& s, Edits& e, int direction)
{
    if (direction == 0)
        Set(s, e, "firstWord", FbdLinkSendWord(s.facts.StationNumber()));
}

// ---- the fields ----

const SpecialField kFields[] = {
    // HMI: shown (mode 1) or not (mode 2).
    {FBD_OUTPUT_HMI, 22, 22, 22, FORM_WHOLE, Always, [](const Special& s) { return s.Int("mode") + 1; },
     [](const Special&) { return 2; }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) { Set(s, e, "mode", v - 1); }},
    // PWM in mode 1: the step 1-8 whose values lines 2 and 3 show; a
    // choice of the page, not a setting.
    {FBD_OUTPUT_PWM, 21, 21, 21, FORM_WHOLE, PwmSteps, [](const Special& s) { return s.S().specialStep; },
     [](const Special&) { return int(FBD_PWM_STEPS); }, 1, 1, 1,
     [](const Special& s, int v, Edits&) { s.S().specialStep = v; }},
    {FBD_OUTPUT_PWM, 37, 41, -1, FORM_PWM, Always, nullptr, nullptr, 1, 1, 1, nullptr, nullptr, nullptr, "width", "widthSource"},
    {FBD_OUTPUT_PWM, 53, 57, -1, FORM_PWM, Always, nullptr, nullptr, 1, 1, 1, nullptr, nullptr, nullptr, "period", "periodSource"},
    // Shift register: the coils' letter (Up: Q N M Y), the first coil and
    // the count; the run stays within the kind's coils.
    {FBD_OUTPUT_SHIFT, 38, 38, 38, FORM_WHOLE, Always, [](const Special& s) { return s.Int("coilKind") + 1; },
     [](const Special&) { return 4; }, 1, 1, -1,
     [](const Special& s, int v, Edits& e) {
         Set(s, e, "coilKind", v - 1);
         Set(s, e, "firstCoil", 1);
         Set(s, e, "coilCount", std::min(s.Int("coilCount"), kShiftRunBound[v - 1] - 1));
     },
     [](const Special& s, int v) {
         const int count = std::min(s.Int("coilCount"), kShiftRunBound[v - 1] - 1);
         Hex2(s, 39, 1);
         s.Lcd().Put(42, CharToLcdGlyph(kShiftCoilLetters[v - 1]));
         Hex2(s, 43, count);
     }},
    {FBD_OUTPUT_SHIFT, 39, 40, -1, FORM_WHOLE, Always, [](const Special& s) { return s.Int("firstCoil"); },
     [](const Special& s) { return ShiftBound(s) - s.Int("coilCount"); }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) { Set(s, e, "firstCoil", v); },
     [](const Special& s, int v) {
         Hex2(s, 39, v);
         Hex2(s, 43, v + s.Int("coilCount") - 1);
     }},
    {FBD_OUTPUT_SHIFT, 54, 54, 54, FORM_WHOLE, Always, [](const Special& s) { return s.Int("coilCount"); },
     [](const Special& s) { return std::min<int>(SHIFT_MAX_COILS, ShiftBound(s) - s.Int("firstCoil")); }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) { Set(s, e, "coilCount", v); },
     [](const Special& s, int v) { Hex2(s, 43, s.Int("firstCoil") + v - 1); }},
    // I/O link: sending (mode 1, into the station's own W words) or
    // receiving (mode 2, from the W words chosen), the points, the coils'
    // letter, the first coil and the first W word.
    {FBD_OUTPUT_LINK, 22, 22, 22, FORM_WHOLE, Always, [](const Special& s) { return s.Int("direction") + 1; },
     [](const Special&) { return 2; }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) {
         Set(s, e, "direction", v - 1);
         SendWords(s, e, v - 1);
     }},
    {FBD_OUTPUT_LINK, 28, 28, 28, FORM_WHOLE, Always, [](const Special& s) { return s.Int("pointCount"); },
     [](const Special& s) { return std::min<int>(LINK_MAX_POINTS, LinkCapacity(s) - s.Int("firstOperand") + 1); }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) {
         Set(s, e, "pointCount", v);
         SendWords(s, e, s.Int("direction"));
     }},
    {FBD_OUTPUT_LINK, 35, 35, 35, FORM_WHOLE, Always, [](const Special& s) { return s.Int("operandKind") + 1; },
     [](const Special&) { return 6; }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) {
         Set(s, e, "operandKind", v - 1);
         Set(s, e, "firstOperand", 1);
         Set(s, e, "pointCount", std::max(1, std::min(s.Int("pointCount"), LinkCapacity(s, v - 1))));
         SendWords(s, e, s.Int("direction"));
     },
     nullptr, [](const Special& s, int v) { return LinkCapacity(s, v - 1) < 1; }},
    {FBD_OUTPUT_LINK, 37, 37, 37, FORM_WHOLE, Always, [](const Special& s) { return s.Int("firstOperand"); },
     [](const Special& s) { return LinkCapacity(s) - s.Int("pointCount") + 1; }, 1, 1, 1,
     [](const Special& s, int v, Edits& e) {
         Set(s, e, "firstOperand", v);
         SendWords(s, e, s.Int("direction"));
     }},
    {FBD_OUTPUT_LINK, 40, 40, 40, FORM_WHOLE, LinkReceives, [](const Special& s) { return s.Int("firstWord"); },
     [](const Special&) { return int(LINK_LAST_WORD_GROUP); }, 1, LINK_WORD_STEP, 1,
     [](const Special& s, int v, Edits& e) { Set(s, e, "firstWord", v); }},
};

// The page's first field, where OK from the editor puts the cursor; the
// PWM page shows its chosen step wherever the cursor stands.
struct SpecialEntry {
    int kind;
    int cell;
    bool showsStep;
};
const SpecialEntry kEntries[] = {
    {FBD_OUTPUT_HMI, 22, false},
    {FBD_OUTPUT_PWM, 39, true},
    {FBD_OUTPUT_SHIFT, 38, false},
    {FBD_OUTPUT_LINK, 22, false},
};

const SpecialEntry* EntryOf(int kind)
{
    for (const SpecialEntry& e : kEntries)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

// The kind of page of the shown element, FBD_OUTPUT_NONE when it has none.
int ShownKind(const CPanelMachine& m)
{
    const IFbdBlockFacts* facts = FbdBlockFactsOf(m);
    return facts ? facts->OutputKindOf(m.State().m_strPanelElement) : FBD_OUTPUT_NONE;
}

// The guards see the machine const; the page's cells are read only there.
Special At(const CPanelMachine& m)
{
    CPanelMachine& page = const_cast<CPanelMachine&>(m);
    return Special{page, FbdParameterPagesOf(m)->PageMarks(), *FbdBlockFactsOf(m), m.State().m_strPanelElement,
                   ShownKind(m)};
}

// ---- a PWM value's cells ----

// The value the field edits: the step's while browsing, the one held
// since SEL while it is edited.
bool HoldsPwmValue(const Special& s, const SpecialField& f)
{
    return s.S().pwmKind >= 0 && s.m.State().m_nPanelEditState == PANEL_EDIT_FIELD
           && s.m.State().m_nPanelCursor >= f.first && s.m.State().m_nPanelCursor <= f.last;
}

int PwmIndex(const Special& s) { return s.Int("mode") == 1 ? s.S().specialStep - 1 : 0; }

// The source kind of the field's value (FbdPwmSource).
int PwmKindShown(const Special& s, const SpecialField& f)
{
    return HoldsPwmValue(s, f) ? s.S().pwmKind : s.Int(f.sourceKey, PwmIndex(s));
}

int PwmValueShown(const Special& s, const SpecialField& f)
{
    return HoldsPwmValue(s, f) ? s.S().pwmValue : s.Int(f.key, PwmIndex(s));
}

// The cells of the number: a constant's five digits, an operand's two
// hexadecimal ones, a block's three.
bool PwmStop(const Special& s, const SpecialField& f, int cell)
{
    const int kind = PwmKindShown(s, f);
    if (kind == FBD_PWM_CONSTANT)
        return cell >= f.first && cell < f.first + 5;
    if (kind == FBD_PWM_BLOCK)
        return cell >= f.first + 1 && cell <= f.first + 3;
    return cell == f.first + 2 || cell == f.first + 3;
}

// The number a source may name: a block's three digits, else the model's
// operands of the kind.
int PwmSourceLast(const Special& s, int kind)
{
    static const int kOperands[] = {-1, -1, FBD_OPERAND_V, FBD_OPERAND_A, FBD_OPERAND_AT, FBD_OPERAND_AQ};
    if (kind == FBD_PWM_BLOCK)
        return 999;
    return kind > 1 && kind < FBD_PWM_BLOCK ? s.Capacity(kOperands[kind]) : 0;
}

void ShowPwmValue(const Special& s, const SpecialField& f)
{
    const CString text = FbdPwmValueText(PwmKindShown(s, f), PwmValueShown(s, f));
    for (int i = 0; i < 5; ++i)
        s.Lcd().Put(f.first + i, CharToLcdGlyph(i < text.GetLength() ? text[i] : ' '));
}

// ---- the walk ----

bool FieldShown(const Special& s, const SpecialField& f) { return f.kind == s.kind && f.shown(s); }

bool IsStop(const Special& s, const SpecialField& f, int cell)
{
    if (cell < f.first || cell > f.last)
        return false;
    return f.form == FORM_PWM ? PwmStop(s, f, cell) : true;
}

const SpecialField* FieldAt(const Special& s, int cell)
{
    for (const SpecialField& f : kFields)
        if (FieldShown(s, f) && IsStop(s, f, cell))
            return &f;
    return nullptr;
}

std::vector<int> Stops(const Special& s)
{
    std::vector<int> stops;
    for (const SpecialField& f : kFields)
        for (int c = f.first; FieldShown(s, f) && c <= f.last; ++c)
            if (IsStop(s, f, c))
                stops.push_back(c);
    std::sort(stops.begin(), stops.end());
    return stops;
}

// Up and Down: the first stop of the line above or below that has one,
// round the page.
int LineStop(const Special& s, int cell, int direction)
{
    const std::vector<int> stops = Stops(s);
    for (int k = 1; k <= 4; ++k) {
        const int line = ((cell / LCD_COLUMNS + direction * k) % 4 + 4) % 4;
        for (int c : stops)
            if (c / LCD_COLUMNS == line)
                return c;
    }
    return cell;
}

// Left and Right: the next stop on the cursor's line; within a field being
// edited, only its own.
int NextStop(const Special& s, int cell, int direction, const SpecialField* within)
{
    for (int c = cell + direction; c / LCD_COLUMNS == cell / LCD_COLUMNS && c >= 0; c += direction) {
        const SpecialField* f = FieldAt(s, c);
        if (f && (!within || f == within))
            return c;
    }
    return cell;
}

// ---- drawing ----

int ShownPending(const Special& s, const SpecialField* f)
{
    if (f && f->form == FORM_WHOLE && s.S().specialPending >= 0)
        return s.S().specialPending;
    // The PWM step shows wherever the cursor stands.
    return EntryOf(s.kind)->showsStep ? s.S().specialStep : -1;
}

void Redraw(const Special& s)
{
    const int cursor = s.m.State().m_nPanelCursor;
    const SpecialField* f = FieldAt(s, cursor);
    const int pending = ShownPending(s, f);
    FbdDrawOutputPage(s.facts, s.Lcd(), s.name, f ? f->pendingCell : -1, pending);
    if (f && f->patch && s.S().specialPending >= 0)
        f->patch(s, s.S().specialPending);
    if (f && f->form == FORM_PWM && HoldsPwmValue(s, *f))
        ShowPwmValue(s, *f);
    s.m.MoveCursor(cursor);
}

// ---- the keys ----

bool OnSpecialPage(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return FbdPageOf(m) == FBD_PAGE_NONE && s.m_nPanelScreenMode == PANEL_MODE_MENU
           && s.m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER && !m.Station().IsLive() && EntryOf(ShownKind(m));
}

bool Editing(const CPanelMachine& m) { return OnSpecialPage(m) && m.State().m_nPanelEditState == PANEL_EDIT_FIELD; }
bool EditingAField(const CPanelMachine& m) { return Editing(m) && FieldAt(At(m), m.State().m_nPanelCursor); }
bool Browsing(const CPanelMachine& m) { return OnSpecialPage(m) && m.State().m_nPanelEditState != PANEL_EDIT_FIELD; }

bool OnAField(const CPanelMachine& m)
{
    if (!Browsing(m))
        return false;
    return FieldAt(At(m), m.State().m_nPanelCursor) != nullptr;
}

bool EditingAPwmValue(const CPanelMachine& m)
{
    if (!Editing(m))
        return false;
    const SpecialField* f = FieldAt(At(m), m.State().m_nPanelCursor);
    return f && f->form == FORM_PWM;
}

void Walk(CPanelMachine& m, int direction)
{
    const Special s = At(m);
    m.MoveCursor(LineStop(s, m.State().m_nPanelCursor, direction));
}

void Move(CPanelMachine& m, int direction)
{
    const Special s = At(m);
    const int cell = m.State().m_nPanelCursor;
    const SpecialField* within = m.State().m_nPanelEditState == PANEL_EDIT_FIELD ? FieldAt(s, cell) : nullptr;
    m.MoveCursor(NextStop(s, cell, direction, within));
}

void BeginEdit(CPanelMachine& m)
{
    const Special s = At(m);
    const SpecialField& f = *FieldAt(s, m.State().m_nPanelCursor);
    s.S().specialPending = f.form == FORM_WHOLE ? f.stored(s) : -1;
    if (f.form == FORM_PWM) {
        s.S().pwmKind = PwmKindShown(s, f);
        s.S().pwmValue = PwmValueShown(s, f);
    }
    m.State().m_nPanelEditState = PANEL_EDIT_FIELD;
    Redraw(s);
}

// SEL on a PWM value being edited: its source kind steps constant, V, A,
// AT, AQ, block and back; a kind the model has none of is passed over.
void NextPwmSource(CPanelMachine& m)
{
    static const int kOrder[] = {FBD_PWM_CONSTANT, FBD_PWM_V, FBD_PWM_A, FBD_PWM_AT, FBD_PWM_AQ, FBD_PWM_BLOCK};
    const int count = int(sizeof kOrder / sizeof kOrder[0]);
    const Special s = At(m);
    const SpecialField& f = *FieldAt(s, m.State().m_nPanelCursor);
    int at = int(std::find(kOrder, kOrder + count, s.S().pwmKind) - kOrder);
    for (int tries = 0; tries < count; ++tries) {
        at = (at + 1) % count;
        if (kOrder[at] == FBD_PWM_CONSTANT || PwmSourceLast(s, kOrder[at]) > 0)
            break;
    }
    s.S().pwmKind = kOrder[at];
    s.S().pwmValue = kOrder[at] == FBD_PWM_CONSTANT ? 0 : 1;
    ShowPwmValue(s, f);
    m.MoveCursor(f.first + (kOrder[at] == FBD_PWM_CONSTANT ? 4 : 3));
}

// A constant's digit steps round 0-9; a value above 32767 is refused and
// the digit stays.
void StepPwmDigit(const Special& s, const SpecialField& f, int cell, int direction)
{
    PanelFieldEditor digits({PanelDigitsField(f.first, 5, s.S().pwmValue)});
    digits.Change(cell, direction);
    if (digits.Value() <= 32767)
        s.S().pwmValue = int(digits.Value());
    ShowPwmValue(s, f);
}

// A source's number runs the other way from a digit: Up counts down, as
// the relay's own menu does, wrapping at both ends.
void StepPwmSource(const Special& s, const SpecialField& f, int direction)
{
    const int last = PwmSourceLast(s, s.S().pwmKind);
    if (last < 1)
        return;
    const int next = s.S().pwmValue - direction;
    s.S().pwmValue = next > last ? 1 : next < 1 ? last : next;
    ShowPwmValue(s, f);
}

int StepWhole(const Special& s, const SpecialField& f, int value, int direction)
{
    const int high = std::max(f.low, f.high(s));
    const int count = (high - f.low) / f.step + 1;
    int at = (std::clamp(value, f.low, high) - f.low) / f.step;
    for (int tries = 0; tries < count; ++tries) {
        at = ((at + direction * f.up) % count + count) % count;
        if (!f.skipped || !f.skipped(s, f.low + at * f.step))
            break;
    }
    return f.low + at * f.step;
}

void Step(CPanelMachine& m, int direction)
{
    const Special s = At(m);
    const int cell = m.State().m_nPanelCursor;
    const SpecialField* f = FieldAt(s, cell);
    if (!f)
        return;
    if (f->form == FORM_WHOLE) {
        s.S().specialPending = StepWhole(s, *f, s.S().specialPending, direction);
        Redraw(s);
        return;
    }
    if (s.S().pwmKind == FBD_PWM_CONSTANT)
        StepPwmDigit(s, *f, cell, direction);
    else
        StepPwmSource(s, *f, direction);
    m.MoveCursor(cell);
}

// A block the value names must be in the program.
bool PwmSourceExists(const Special& s, int kind, int value)
{
    if (kind != FBD_PWM_BLOCK)
        return value >= 1 && value <= PwmSourceLast(s, kind);
    CString name;
    name.Format("B%.3d", value);
    return s.facts.HasElement(name);
}

// OK: the value stored through the edit door; a source the program lacks
// is refused with an 'x' after the field and the edit goes on.
void Store(CPanelMachine& m)
{
    const Special s = At(m);
    const int cell = m.State().m_nPanelCursor;
    const SpecialField& f = *FieldAt(s, cell);
    Edits edits;
    if (f.form == FORM_WHOLE) {
        f.store(s, s.S().specialPending, edits);
    } else {
        const int kind = s.S().pwmKind, value = s.S().pwmValue;
        if (kind != FBD_PWM_CONSTANT && !PwmSourceExists(s, kind, value)) {
            m.Lcd().Put(f.last + 2, CharToLcdGlyph('x'));
            m.MoveCursor(cell);
            return;
        }
        Set(s, edits, f.key, value, PwmIndex(s));
        Set(s, edits, f.sourceKey, kind, PwmIndex(s));
    }
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    s.S().specialPending = -1;
    s.S().pwmKind = -1;
    if (!edits.empty())
        m.ApplyParameters(edits);
    Redraw(At(m));
}

void Drop(CPanelMachine& m)
{
    const Special s = At(m);
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    s.S().specialPending = -1;
    s.S().pwmKind = -1;
    Redraw(s);
}

} // namespace

void FbdOpenSpecialPage(CPanelMachine& m)
{
    if (!EntryOf(ShownKind(m)))
        return;
    const Special s = At(m);
    s.S().specialStep = 1;
    s.S().specialPending = -1;
    s.S().pwmKind = -1;
    m.State().m_nPanelEditState = PANEL_EDIT_PAGE;
    const int entry = EntryOf(s.kind)->cell;
    m.State().m_nPanelCursor = FieldAt(s, entry) ? entry : LineStop(s, entry - LCD_COLUMNS, 1);
    Redraw(s);
}

const std::vector<PanelTransition>& FbdSpecialPageRows()
{
    static const std::vector<PanelTransition> rows = {
        {PANEL_KEY_SEL, OnAField, BeginEdit, PANEL_PAGE_SAME},
        {PANEL_KEY_SEL, EditingAPwmValue, NextPwmSource, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, Browsing, [](CPanelMachine& m) { Walk(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, Browsing, [](CPanelMachine& m) { Walk(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, OnSpecialPage, [](CPanelMachine& m) { Move(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, OnSpecialPage, [](CPanelMachine& m) { Move(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, EditingAField, [](CPanelMachine& m) { Step(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, EditingAField, [](CPanelMachine& m) { Step(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, EditingAField, Store, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, Editing, Drop, PANEL_PAGE_SAME},
        // The page's other keys do nothing while a value is edited.
        {PANEL_KEY_SEL, Editing, nullptr, PANEL_PAGE_SAME},
        {PANEL_KEY_DEL, OnSpecialPage, nullptr, PANEL_PAGE_SAME},
    };
    return rows;
}
