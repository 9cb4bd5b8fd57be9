// The input status tool: its buttons stand for operands of the status image
// (button id -> operand -> slot), a refresh paints them all, a click flips
// one by the station's kind and mode, as the simulation and the monitor
// cycle expect (cell states recomputed, force sent between two reads).
#include "settings/CInputStatusToolDlg.h"

#include "fbd/CItemBase.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderMonitorRead.h"
#include "link/CProgramBase.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CComboBox.h"
#include "platform/CString.h"
#include "resource.h"
#include "settings/StationToolWindows.h"

#include <cstdio>

namespace {

// Capability flags of the model (the model code's low bits).
enum : int {
    FLAG_NARROW_INPUTS = 0x08,
    FLAG_DIGITAL_TERMINALS = 0x10,
    FLAG_EXTRA_INPUTS = 0x40,
    // Cuts the model code to its low seven bits, so that whole codes such as 0x48 can be compared
    // whatever the higher bits hold.
    FLAG_MASK = 0x7F,
};

enum : int {
    CMD_FORCE_BIT = 50,           // the relay's one-bit force ("CW")
    SHARED_INPUT_FIRST = 8,       // I09..I0C share the analog terminals
};

const float ANALOG_ON_VOLTS = 9.8f;
const float ANALOG_OFF_VOLTS = 4.99f;

const char* const kRangeNames[2][IST_RANGE_COUNT] = {
    {"M0x", "M1x", "M2x", "M3x", "M4x", "M5x", "M6x", "M7x"},
    {"N0x", "N1x", "N2x", "N3x", "N4x", "N5x", "N6x", "N7x"},
};

// The HX5 series has all eight ranges, the HX4 series the first four.
void FillRangeCombo(CComboBox* combo, const char* const* names, BOOL bAllRanges)
{
    if (!combo)
        return;
    combo->ResetContent();
    const int count = bAllRanges ? IST_RANGE_COUNT : IST_RANGE_COUNT / 2;
    for (int i = 0; i < count; ++i)
        combo->AddString(names[i]);
    combo->SetCurSel(0);
}

CString OperandName(char letter, int index)
{
    char text[8];
    std::snprintf(text, sizeof text, "%c%02X", letter, (index + 1) & 0xFF);
    return CString(text);
}

CStationDocument* DocumentOf(CMDIChildWnd* pFrame)
{
    return StationDocumentOf(pFrame->GetActiveDocument());
}

} // namespace

BEGIN_MESSAGE_MAP(CInputStatusToolDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_IST_M_RANGE, OnSelchangeMRange)
    ON_CBN_SELCHANGE(IDC_IST_N_RANGE, OnSelchangeNRange)
END_MESSAGE_MAP()

// The force goes out on the GUI thread between the worker's exchanges (the
// connection takes turns); a cycle read before it is not applied, so the
// flipped state is not undone by a stale read.
int ForceLadderOperand(CLadderProgram& program, const char* operand, int state)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    // Exactly three characters are read, so the operand must have the form OperandName builds.
    // Switching M2A on sends "M2A1", switching it off "M2A0".
    std::string data(operand, 3);
    data += state ? '1' : '0';
    program.NoteMonitorForce();
    return ExchangeMonitorRequest(program, "CW", data, CMD_FORCE_BIT, reply);
}

CInputStatusToolDlg::CInputStatusToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_INPUT_STATUS_TOOL, pParentWnd)
{
}

BOOL CInputStatusToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CProgramBase* program = m_station.Program();
    // Without a program the window still opens, with four ranges in each list and the inputs set
    // up for model code 0.
    const BOOL bAllRanges = program && program->IsSeries3();
    FillRangeCombo(static_cast<CComboBox*>(GetDlgItem(IDC_IST_M_RANGE)), kRangeNames[0], bAllRanges);
    FillRangeCombo(static_cast<CComboBox*>(GetDlgItem(IDC_IST_N_RANGE)), kRangeNames[1], bAllRanges);
    DisableInputsByFlags(program ? program->m_nModelCode : 0);
    // Matches entry 0, which FillRangeCombo has just selected in both lists; the first marker
    // buttons are then hidden to suit range 0.
    m_mRange = m_nRange = 0;
    ShowRangeColumnZero(IDC_IST_MARKER_FIRST, 0);
    ShowRangeColumnZero(IDC_IST_NMARKER_FIRST, 0);
    return TRUE;
}

// Only disables buttons and never enables one again, so it relies on the fresh controls of
// OnInitDialog. Code 0x08 takes the list of six, I07 to I0C; 0x48 also has FLAG_EXTRA_INPUTS and
// so takes the list of four, which leaves I09 and I0A usable; 0x10 leaves all twelve enabled.
void CInputStatusToolDlg::DisableInputsByFlags(int flags)
{
    if (flags & FLAG_DIGITAL_TERMINALS)
        return;
    // Zero-based inputs: I07, I08, I0B, I0C, or I07 to I0C.
    static const int kFour[] = {6, 7, 10, 11};
    static const int kSix[] = {6, 7, 8, 9, 10, 11};
    const BOOL bSix = (flags & FLAG_NARROW_INPUTS) && !(flags & FLAG_EXTRA_INPUTS);
    const int* list = bSix ? kSix : kFour;
    const int count = bSix ? 6 : 4;
    for (int k = 0; k < count; ++k)
        if (CWnd* button = GetDlgItem(IDC_IST_INPUT_FIRST + list[k]))
            button->EnableWindow(FALSE);
}

// Operand numbers start at 1, so the first button of range 0 would stand for a marker 00 that has
// no slot. In the other ranges the same button is a real marker, such as M10 in range 1.
void CInputStatusToolDlg::ShowRangeColumnZero(UINT firstId, int range)
{
    if (CWnd* button = GetDlgItem(int(firstId)))
        button->ShowWindow(range == 0 ? SW_HIDE : SW_SHOW);
}

void CInputStatusToolDlg::OnSelchangeMRange()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_IST_M_RANGE));
    // With nothing selected the list reports a negative index; range 0 is used then, so that the
    // marker index is never computed from a negative range.
    m_mRange = combo && combo->GetCurSel() >= 0 ? combo->GetCurSel() : 0;
    ShowRangeColumnZero(IDC_IST_MARKER_FIRST, m_mRange);
}

void CInputStatusToolDlg::OnSelchangeNRange()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_IST_N_RANGE));
    m_nRange = combo && combo->GetCurSel() >= 0 ? combo->GetCurSel() : 0;
    ShowRangeColumnZero(IDC_IST_NMARKER_FIRST, m_nRange);
}

// ---- refresh ----

void CInputStatusToolDlg::UpdateFromLadder(CLadderFrame* pFrame)
{
    if (!IsWindow() || !pFrame)
        return;
    // At most one of the two frame pointers is set: binding to one kind of frame clears the other,
    // so no pointer to the earlier frame is left behind.
    m_pLadderFrame = pFrame;
    m_pFbdFrame = nullptr;
    CStationDocument* doc = DocumentOf(pFrame);
    // The program the frame itself holds goes before the document's current ladder program, which
    // serves only when the frame has none.
    const CProgramBase* program = pFrame->m_pProgram ? pFrame->m_pProgram
                                  : doc ? doc->GetCurrentLadProgram() : nullptr;
    if (program)
        Refresh(*program);
}

void CInputStatusToolDlg::UpdateFromFBD(CFBDFrame* pFrame)
{
    if (!IsWindow() || !pFrame)
        return;
    m_pFbdFrame = pFrame;
    m_pLadderFrame = nullptr;
    CStationDocument* doc = DocumentOf(pFrame);
    if (const CProgramBase* program = doc ? doc->GetCurrentFbdProgram() : nullptr)
        Refresh(*program);
}

void CInputStatusToolDlg::ShowButton(UINT nID, int state)
{
    SetDlgItemText(int(nID), state ? "1" : "0");
}

void CInputStatusToolDlg::ShowRowButtons(UINT firstId, int range, int firstSlot, const CProgramBase& program)
{
    for (int c = 0; c < IST_ROW_COLUMNS; ++c) {
        // Range 2, column 10 gives 16 * 2 + 10 - 1 = 41, the slot of M2A. Range 0, column 0 gives
        // -1 and is skipped, since it would read the slot before the row's first one.
        const int index = IST_ROW_COLUMNS * range + c - 1;
        if (index >= 0)
            ShowButton(firstId + UINT(c), program.m_StatusImage[firstSlot + index]);
    }
}

void CInputStatusToolDlg::Refresh(const CProgramBase& program)
{
    const int* image = program.m_StatusImage;
    // One loop serves the I, X and Y rows because all three have twelve buttons; IST_YOUTPUT_COUNT
    // must stay equal to IST_INPUT_COUNT for this to hold.
    for (int i = 0; i < IST_INPUT_COUNT; ++i) {
        ShowButton(IDC_IST_INPUT_FIRST + UINT(i), image[STATUS_I + i]);
        ShowButton(IDC_IST_XINPUT_FIRST + UINT(i), image[STATUS_X + i]);
        ShowButton(IDC_IST_YOUTPUT_FIRST + UINT(i), image[STATUS_Y + i]);
    }
    for (int i = 0; i < IST_OUTPUT_COUNT; ++i)
        ShowButton(IDC_IST_OUTPUT_FIRST + UINT(i), image[STATUS_Q + i]);
    for (int i = 0; i < IST_KEY_COUNT; ++i)
        ShowButton(IDC_IST_KEY_FIRST + UINT(i), image[STATUS_Z + i]);
    ShowRowButtons(IDC_IST_MARKER_FIRST, m_mRange, STATUS_M, program);
    ShowRowButtons(IDC_IST_NMARKER_FIRST, m_nRange, STATUS_N, program);
}

// ---- clicks ----

CInputStatusToolDlg::Operand CInputStatusToolDlg::OperandOfButton(UINT nID) const
{
    auto in = [nID](UINT first, int count) { return nID >= first && nID < first + UINT(count); };
    if (in(IDC_IST_INPUT_FIRST, IST_INPUT_COUNT))
        return {ROW_I, int(nID - IDC_IST_INPUT_FIRST)};
    if (in(IDC_IST_XINPUT_FIRST, IST_INPUT_COUNT))
        return {ROW_X, int(nID - IDC_IST_XINPUT_FIRST)};
    if (in(IDC_IST_KEY_FIRST, IST_KEY_COUNT))
        return {ROW_Z, int(nID - IDC_IST_KEY_FIRST)};
    // The inverse of the index formula in ShowRowButtons; the two must change together, or a click
    // would flip another marker than the one shown. The first button in range 0 gives -1, which
    // OnCommand filters out.
    if (in(IDC_IST_MARKER_FIRST, IST_ROW_COLUMNS))
        return {ROW_M, IST_ROW_COLUMNS * m_mRange + int(nID - IDC_IST_MARKER_FIRST) - 1};
    if (in(IDC_IST_NMARKER_FIRST, IST_ROW_COLUMNS))
        return {ROW_N, IST_ROW_COLUMNS * m_nRange + int(nID - IDC_IST_NMARKER_FIRST) - 1};
    // The Q and Y buttons end here as well: they display outputs, and a click on them changes
    // nothing in the status image.
    return {ROW_NONE, 0};
}

// Flip uses the result as an array index without a check, so a click may get that far only with a
// real row and an index of 0 or more. OnCommand ensures both.
int CInputStatusToolDlg::StatusSlot(const Operand& op)
{
    switch (op.row) {
    case ROW_I: return STATUS_I + op.index;
    case ROW_X: return STATUS_X + op.index;
    case ROW_Z: return STATUS_Z + op.index;
    case ROW_M: return STATUS_M + op.index;
    case ROW_N: return STATUS_N + op.index;
    default: return -1;
    }
}

char CInputStatusToolDlg::OperandLetter(ERow row)
{
    // Indexed by ERow, so the letters must keep the order of its enumerators.
    static const char kLetters[] = {'?', 'I', 'X', 'Z', 'M', 'N'};
    return kLetters[row];
}

// Counts the inputs, from I01 up, that are switched as plain bits. Code 0 gives 6 and 0x10 gives
// 8. 0x08 first gives 8 through its flag and is then set back to 6, while 0x48 and 0x4A end at 10.
// The whole-code tests must therefore come after the flag test.
int CInputStatusToolDlg::PlainInputCount(int flags) const
{
    int n = (flags & (FLAG_DIGITAL_TERMINALS | FLAG_NARROW_INPUTS | FLAG_EXTRA_INPUTS)) ? 8 : 6;
    const int low = flags & FLAG_MASK;
    if (low == 0x08 || low == 0x0A || low == 0x0B)
        n = 6;
    if (low == 0x48 || low == 0x4A)
        n = 10;
    return n;
}

// Returns the new state, 0 or 1, which the callers pass on to the force command and the FBD
// element. Any nonzero slot counts as on and becomes 0.
int CInputStatusToolDlg::Flip(CProgramBase& program, UINT nID, const Operand& op)
{
    int& slot = program.m_StatusImage[StatusSlot(op)];
    slot = slot ? 0 : 1;
    ShowButton(nID, slot);
    return slot;
}

BOOL CInputStatusToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    const Operand op = OperandOfButton(nID);
    CProgramBase* program = m_station.Program();
    // An operand button without a program has nothing to switch, and the click ends here without
    // reaching the base class.
    if (op.row != ROW_NONE && !program)
        return 0;
    if (op.row == ROW_NONE || op.index < 0)
        return CDialog::OnCommand(wParam, lParam);
    const BOOL bLadder = m_station.Kind() == STATION_LADDER;
    CLadderProgram* ladder = m_station.Ladder();
    // A ladder station whose ladder program is missing is left alone rather than treated as an FBD
    // station.
    if (bLadder && ladder)
        ClickLadder(*ladder, nID, op);
    else if (!bLadder)
        ClickFbd(*program, nID, op);
    return CDialog::OnCommand(wParam, lParam);
}

void CInputStatusToolDlg::ClickLadder(CLadderProgram& program, UINT nID, const Operand& op)
{
    const int flags = program.m_nModelCode;
    const BOOL bMonitoring = program.m_bMonitoring;
    const BOOL bSimulating = program.m_bSimulating;
    if (op.row == ROW_I) {
        const int low = flags & FLAG_MASK;
        // These two codes count ten plain inputs, but I07 and I08 among them cannot be switched;
        // DisableInputsByFlags greys the same pair.
        const BOOL bLockedPair = (low == 0x48 || low == 0x4A) && (op.index == 6 || op.index == 7);
        if (op.index >= PlainInputCount(flags)) {
            // Past the plain count only I09 to I0C can still switch, and only in simulation. With
            // code 0, which has six plain inputs, I07 and I08 stop here, I09 and I0A go through,
            // and ClickSharedInput refuses I0B and I0C. A refused click also skips the
            // recomputation below.
            if (op.index < SHARED_INPUT_FIRST || !bSimulating || !ClickSharedInput(program, nID, op))
                return;
        } else if (bLockedPair) {
            return;
        } else if (bMonitoring) {
            const int state = Flip(program, nID, op);
            ForceLadderOperand(program, OperandName('I', op.index), state);
        } else if (bSimulating) {
            Flip(program, nID, op);
        }
    } else if (op.row == ROW_X || op.row == ROW_Z) {
        if (bSimulating) {
            Flip(program, nID, op);
        } else if (bMonitoring) {
            const int state = Flip(program, nID, op);
            ForceLadderOperand(program, OperandName(OperandLetter(op.row), op.index), state);
        }
    } else {
        // Markers switch in every mode.
        const int state = Flip(program, nID, op);
        if (bMonitoring)
            ForceLadderOperand(program, OperandName(OperandLetter(op.row), op.index), state);
    }
    // Has to follow the flip, so that the cells are worked out from the new status image before
    // the view is redrawn.
    program.UpdateCellStates(2);
    if (m_pLadderFrame && m_pLadderFrame->IsWindow())
        m_pLadderFrame->Invalidate(TRUE);
}

void CInputStatusToolDlg::ClickFbd(CProgramBase& program, UINT nID, const Operand& op)
{
    // Unlike the ladder side, no mode is asked for: a plain operand flips in any mode, and
    // monitoring only adds the force. Inputs between the plain count and I09 do nothing.
    if (op.row == ROW_I && op.index >= PlainInputCount(program.m_nModelCode)) {
        if (op.index >= SHARED_INPUT_FIRST)
            ClickSharedInput(program, nID, op);
        return;
    }
    const int state = Flip(program, nID, op);
    SetFBDInputState(CString(OperandLetter(op.row)), op.index, state);
    if (program.m_bMonitoring)
        ForceFbdOperand(OperandName(OperandLetter(op.row), op.index), state);
}

// The FBD frame pauses its link watch around the force; no cycle event.
void CInputStatusToolDlg::ForceFbdOperand(const CString& operand, int state)
{
    // Without an FBD frame nothing is sent, though the status image and the button have already
    // changed.
    if (CFBDFrame* frame = m_station.pFbdFrame)
        frame->ForceOperand(operand, state);
}

BOOL CInputStatusToolDlg::ClickSharedInput(CProgramBase& program, UINT nID, const Operand& op)
{
    const int flags = program.m_nModelCode;
    const BOOL bDigitalTerminals = flags & FLAG_DIGITAL_TERMINALS;
    // Without digital terminals just I09 and I0A can be switched, and on narrow models not even
    // these. Nothing has been changed yet when FALSE is returned.
    if (!bDigitalTerminals && (op.index >= 10 || (flags & FLAG_NARROW_INPUTS)))
        return FALSE;
    const int state = Flip(program, nID, op);
    if (bDigitalTerminals && (flags & FLAG_NARROW_INPUTS)) {
        SetFBDInputState("I", op.index, state);
        return TRUE;
    }
    const int channel = op.index - SHARED_INPUT_FIRST;
    // The channel counts from 0 but the values from 1: I0A has index 9, so channel 1 and
    // m_AnalogValues[2], which becomes 9.8 when switched on and 4.99 when switched off.
    program.m_AnalogValues[channel + 1] = state ? ANALOG_ON_VOLTS : ANALOG_OFF_VOLTS;
    if (m_station.pFrame)
        SwitchAnalogToolChannel(ToolWindowsOf(*m_station.pFrame), channel, state);
    else if (m_station.pFbdFrame)
        SwitchAnalogToolChannel(ToolWindowsOf(*m_station.pFbdFrame), channel, state);
    // One terminal can appear in the FBD program as an analog and as a digital element, so both
    // are updated: I0A stands for Ai02 and I0A. On a ladder station both calls return without
    // effect.
    SetFBDInputState("Ai", channel, state);
    SetFBDInputState("I", op.index, state);
    // A ladder station needs no force here, because ClickLadder comes this way only while
    // simulating.
    if (m_station.Kind() == STATION_FBD && program.m_bMonitoring)
        ForceFbdOperand(OperandName('I', op.index), state);
    return TRUE;
}

// An analog input element also takes its channel's simulated voltage.
void CInputStatusToolDlg::SetFBDInputState(const char* prefix, int index, int state)
{
    CStationDocument* doc = m_station.Kind() == STATION_FBD ? m_station.Document() : nullptr;
    CFBDProgram* program = doc ? doc->GetCurrentFbdProgram() : nullptr;
    // The program need not contain an element of that name; the click then changes just the status
    // image and what was set before this call.
    CItemBase* element = program ? FbdElementNamed(*program, prefix, index + 1) : nullptr;
    if (!element)
        return;
    if (CString(prefix) == "Ai")
        element->SetSimulatedInput(program->m_fAiValue[index + 1]);
    SetFbdElementState(m_station.pFbdFrame, *element, state);
}
