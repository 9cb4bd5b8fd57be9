// The expansion analog tool: volts and milliamps of A5..A8. A volt edit's
// change handler is the one place that parses a voltage and writes the
// program; the mA edits feed it while the current column is shown.
#include "settings/CExpandAnalogToolDlg.h"

#include "fbd/CItemBase.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "platform/CDataExchange.h"
#include "platform/CSpinButtonCtrl.h"
#include "resource.h"
#include "settings/CAnalogInputToolDlg.h"
#include "settings/ChannelControls.h"
#include "settings/StationToolWindows.h"

#include <algorithm>
#include <cstdlib>

namespace {

const float MAX_VOLTS = 9.99f;
const double MAX_MILLIAMPS = 39.96;
// 4 mA per volt, so MAX_VOLTS and MAX_MILLIAMPS describe the same limit: 39.96 * 0.25 = 9.99.
// Change them together.
const double VOLTS_PER_MILLIAMP = 0.25;
const int FIRST_RAW_REGISTER = 236;     // DREC..DREF
const int FIRST_CURRENT_REGISTER = 228; // DRE4..DRE7
const int CURRENT_REGISTER_MAX = 2000;
const int FIRST_EXPANSION_INPUT = 5;    // A5 in the program's analog values
// Hundredths of a volt over 0.00..9.99; a page step is a volt.
const ChannelScale kScale = {100, 0, 999, 1.0};

// Converts volts to whole hundredths, cutting off the rest. The small addend makes up for binary
// fractions that fall just short: 0.29 * 100 is 28.999... and would otherwise give 28 instead of
// 29.
int Position(double value)
{
    return int(value * 100 + 0.0001);
}

// Register numbers count from 1 and the array from 0, so DREC (236) is element 235. The number is
// not checked.
void SetRegister(CLadderProgram& p, int number, int value)
{
    p.m_RegisterValues[number - 1] = value;
}

} // namespace

BEGIN_MESSAGE_MAP(CExpandAnalogToolDlg, CDialog)
    ON_BN_CLICKED(IDC_EXP_TOGGLE, OnToggleCurrent)
END_MESSAGE_MAP()

CExpandAnalogToolDlg::CExpandAnalogToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_EXPAND_ANALOG_TOOL, pParentWnd)
{
}

void CExpandAnalogToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int ch = 0; ch < 4; ++ch)
        DDX_Control(pDX, IDC_CHANNEL_SLIDER_FIRST + ch, m_slider[ch]);
}

// m_station must be set before the window is created, because the column state and the voltages
// are read from its program here.
BOOL CExpandAnalogToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetChannelRanges(*this, m_slider, kScale);
    CProgramBase* program = m_station.Program();
    m_showCurrent = program ? program->m_SimValues[SIMVAL_SHOW_CURRENT] : 0;
    for (int ch = 0; ch < 4; ++ch)
        SetDlgItemText(IDC_EXP_CURRENT_FIRST + ch, "00.00");
    // Both sizes must be known before ApplyCurrentColumn, which resizes the window to one of them.
    // The narrow one ends at the left edge of the border control; if that control is absent, both
    // are equal.
    GetWindowRect(&m_fullRect);
    m_narrowRect = m_fullRect;
    if (CWnd* border = GetDlgItem(IDC_EXP_BORDER)) {
        CRect line;
        border->GetWindowRect(&line);
        m_narrowRect.right = line.left;
    }
    ApplyCurrentColumn();
    for (int ch = 0; ch < 4; ++ch) {
        m_value[ch] = program ? program->m_AnalogValues[FIRST_EXPANSION_INPUT + ch] : 0.0f;
        SetChannelValue(ch, m_value[ch]);
    }
    return TRUE;
}

// The mA column shown: its edits drive the values and the volt controls rest.
void CExpandAnalogToolDlg::ApplyCurrentColumn()
{
    const BOOL bShow = m_showCurrent != 0;
    CProgramBase* program = m_station.Program();
    const BOOL bMonitoring = program && program->m_bMonitoring;
    for (int ch = 0; ch < 4; ++ch) {
        if (CWnd* group = GetDlgItem(IDC_EXP_CURRENT_GROUP_FIRST + ch)) {
            group->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
            group->EnableWindow(!bMonitoring);
        }
        // The volt controls are enabled only while the current column is hidden and the station is
        // not monitoring, so just one column drives the values at a time.
        for (int id : {kChannelEditIds[ch], IDC_CHANNEL_SPIN_FIRST + ch, IDC_CHANNEL_SLIDER_FIRST + ch})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(!bShow && !bMonitoring);
        if (bMonitoring)
            if (CWnd* w = GetDlgItem(IDC_EXP_CURRENT_FIRST + ch))
                w->EnableWindow(FALSE);
    }
    CString text;
    text.LoadString(bShow ? IDS_HIDE_CURRENT : IDS_SHOW_CURRENT);
    SetDlgItemText(IDC_EXP_TOGGLE, text);
    const CRect& size = bShow ? m_fullRect : m_narrowRect;
    CRect now;
    GetWindowRect(&now);
    // Only the size changes; the window keeps its present top left corner.
    MoveWindow(now.left, now.top, size.Width(), size.Height());
}

void CExpandAnalogToolDlg::OnToggleCurrent()
{
    if (CProgramBase* program = m_station.Program()) {
        // The flag lives in the program, so a tool window opened later for the same program starts
        // with the same column state. Without a program only the dialog's own copy changes.
        int& flag = program->m_SimValues[SIMVAL_SHOW_CURRENT];
        flag = flag ? 0 : 1;
        m_showCurrent = flag;
    } else {
        m_showCurrent = !m_showCurrent;
    }
    ApplyCurrentColumn();
}

void CExpandAnalogToolDlg::SetChannelValue(int channel, float value)
{
    if (channel < 0 || channel > 3)
        return;
    const int p = Position(value);
    if (CLadderProgram* ladder = m_station.Ladder()) {
        // Integer arithmetic on hundredths: 5.00 V is p = 500, giving raw 500 * 4096 / 1000 = 2048
        // and current 500 * 4 = 2000 (20.00 mA). Higher voltages keep raising the raw value, but
        // the current stays at 2000.
        SetRegister(*ladder, FIRST_RAW_REGISTER + channel, p * 4096 / 1000);
        SetRegister(*ladder, FIRST_CURRENT_REGISTER + channel, std::min(p * 4, CURRENT_REGISTER_MAX));
    }
    m_position[channel] = p;
    ShowChannelPosition(*this, m_slider, channel, p);
    // Setting the text raises EN_CHANGE, so OnChangeAnalog runs from here, stores m_value and
    // pushes to the program. m_value is not set in this method, and without a window that step
    // does not happen.
    if (IsWindow())
        SetDlgItemText(kChannelEditIds[channel], FormatChannelValue("%4.2f", value));
}

// Runs for typed text as well as for text set by the slider, the spin or the mA edits. Empty or
// non-numeric text parses as 0.
void CExpandAnalogToolDlg::OnChangeAnalog(int channel)
{
    CString text;
    GetDlgItemText(kChannelEditIds[channel], text);
    // Without a masked edit a typed value may leave the range: bound it.
    const double value = std::max(0.0, std::min(std::atof(text), double(MAX_VOLTS)));
    m_value[channel] = float(value);
    m_position[channel] = Position(value);
    ShowChannelPosition(*this, m_slider, channel, m_position[channel]);
    const double milliamps = value / VOLTS_PER_MILLIAMP;
    CString current = FormatChannelValue("%4.2f", milliamps);
    // Pads to the two integer digits of the initial "00.00", so 2.00 V shows as "08.00".
    if (current.GetLength() < 5)
        current = CString("0") + current;
    // While the mA column is shown its edits are the source; writing back here would replace the
    // text being typed and call OnChangeCurrent again.
    if (milliamps != 0 && !m_showCurrent)
        SetDlgItemText(IDC_EXP_CURRENT_FIRST + channel, current);
    PushToSimulation(channel, m_value[channel]);
}

void CExpandAnalogToolDlg::OnChangeCurrent(int channel)
{
    // While the column is hidden, OnChangeAnalog fills these edits itself, and those changes must
    // not be fed back as input.
    if (!m_showCurrent)
        return;
    CString text;
    GetDlgItemText(IDC_EXP_CURRENT_FIRST + channel, text);
    double milliamps = std::max(0.0, std::atof(text));
    if (milliamps > MAX_MILLIAMPS) {
        milliamps = MAX_MILLIAMPS;
        // This raises EN_CHANGE and re-enters the handler with 39.96, which is not above the
        // limit, so the nesting ends there.
        SetDlgItemText(IDC_EXP_CURRENT_FIRST + channel, FormatChannelValue("%4.2f", milliamps));
    }
    m_value[channel] = float(milliamps * VOLTS_PER_MILLIAMP);
    // The volt edit's handler runs inside this call and reparses the two-decimal text into
    // m_value. For 10.25 mA, 2.5625 V becomes "2.56", so the lines below work with 2.56 and
    // position 256.
    SetDlgItemText(kChannelEditIds[channel], FormatChannelValue("%4.2f", m_value[channel]));
    m_position[channel] = Position(m_value[channel]);
    ShowChannelPosition(*this, m_slider, channel, m_position[channel]);
    PushToSimulation(channel, m_value[channel]);
}

BOOL CExpandAnalogToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(DWORD(wParam)));
    const UINT code = HIWORD(DWORD(wParam));
    if (code == EN_CHANGE) {
        if (ChannelOfEdit(id) >= 0)
            OnChangeAnalog(ChannelOfEdit(id));
        else if (id >= IDC_EXP_CURRENT_FIRST && id < IDC_EXP_CURRENT_FIRST + 4)
            OnChangeCurrent(id - IDC_EXP_CURRENT_FIRST);
    } else if (code == UDN_DELTAPOS && ChannelOfSpin(id) >= 0) {
        const int channel = ChannelOfSpin(id);
        // Only the edit is written, and its change handler does the rest: spin position 250
        // becomes "2.50".
        SetDlgItemText(kChannelEditIds[channel], FormatChannelValue("%4.2f", SpinPosition(*this, channel) / 100.0));
    }
    // The base still gets every command; the toggle button is dispatched from there through the
    // message map.
    return CDialog::OnCommand(wParam, lParam);
}

void CExpandAnalogToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int channel = ChannelOfSlider(pScrollBar);
    // The present voltage goes in as the starting point for page steps, and SliderValue replaces
    // it with the new one.
    double value = channel >= 0 ? m_value[channel] : 0;
    if (channel >= 0 && SliderValue(kScale, nSBCode, nPos, value))
        SetChannelValue(channel, float(value));
}

// The FBD diagram's expansion inputs Ai05..Ai08 take the voltage, DREC..DREF
// its raw value and DRE4..DRE7 its current in hundredths of a mA.
void CExpandAnalogToolDlg::PushToFbd(CFBDProgram& program, int channel, float value)
{
    program.m_fAiValue[FIRST_EXPANSION_INPUT + channel] = value;
    CFBDFrame* frame = m_station.pFbdFrame;
    SetFbdSystemRegister(frame, FIRST_RAW_REGISTER + channel, AnalogRawValue(value));
    // The FBD station's current register has no 20 mA limit.
    SetFbdSystemRegister(frame, FIRST_CURRENT_REGISTER + channel, int(value / VOLTS_PER_MILLIAMP * 100 + 0.5));
    if (CItemBase* analog = FbdElementNamed(program, "Ai", FIRST_EXPANSION_INPUT + channel))
        analog->SetSimulatedInput(value);
    if (frame)
        if (CView* view = frame->GetActiveView())
            view->Invalidate(TRUE);
}

void CExpandAnalogToolDlg::PushToSimulation(int channel, float value)
{
    CProgramBase* program = m_station.Program();
    if (!program || channel < 0 || channel > 3)
        return;
    // The shared analog table is written for either kind of station. An FBD program then takes the
    // value and ends the method, so the ladder registers are written only when there is none.
    // Channels 0-3 land at indexes 5-8.
    program->m_AnalogValues[FIRST_EXPANSION_INPUT + channel] = value;
    CStationDocument* doc = m_station.Document();
    if (CFBDProgram* fbd = doc ? doc->GetCurrentFbdProgram() : nullptr) {
        PushToFbd(*fbd, channel, value);
        return;
    }
    CLadderProgram* ladder = m_station.Ladder();
    if (!ladder)
        return;
    SetRegister(*ladder, FIRST_RAW_REGISTER + channel, AnalogRawValue(value));
    // The limit corresponds to 20.00 mA: 3.25 V gives 1300, while 6.00 V would give 2400 and is
    // held at 2000.
    SetRegister(*ladder, FIRST_CURRENT_REGISTER + channel, std::min(Position(value) * 4, CURRENT_REGISTER_MAX));
    if (m_station.pFrame)
        if (CLADView* view = m_station.pFrame->GetLadderView())
            view->Invalidate(TRUE);
}
