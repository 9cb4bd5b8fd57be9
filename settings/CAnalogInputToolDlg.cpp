// The analog input tool: SetChannelValue is the only way a value reaches the
// controls and the edit's change handler the only place that parses it, so
// the bit follows the value in one place and every path writes the program.
#include "settings/CAnalogInputToolDlg.h"

#include "fbd/CItemBase.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "settings/StationToolWindows.h"

#include <cstdio>
#include <cstdlib>

namespace {

const float ON_VOLTS = 9.80f;
const float OFF_VOLTS = 4.99f;
const float MAX_VOLTS = 9.99f;
const int FIRST_RAW_REGISTER = 232;   // DRE8..DREB
const int FLAG_FOUR_CHANNELS = 0x10;

int Hundredths(float value)
{
    return int(value * 100 + 0.1);
}

} // namespace

int AnalogRawValue(float volts)
{
    return int(volts * 4096 / 10 + 0.5);
}

CAnalogInputToolDlg::CAnalogInputToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_ANALOG_INPUT_TOOL, pParentWnd)
{
    for (CDecimalMaskEdit& edit : m_edit)
        edit.StoreMask("#.##");
}

void CAnalogInputToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int ch = 0; ch < ANALOG_TOOL_CHANNELS; ++ch) {
        DDX_Control(pDX, IDC_ANALOG_ON_FIRST + 2 * ch, m_onButton[ch]);
        DDX_Control(pDX, IDC_ANALOG_OFF_FIRST + 2 * ch, m_offButton[ch]);
        DDX_Control(pDX, IDC_ANALOG_EDIT_FIRST + ch, m_edit[ch]);
        DDX_Control(pDX, IDC_ANALOG_SLIDER_FIRST + ch, m_slider[ch]);
    }
}

// Models whose flags lack 0x10 have channels 1 and 2 only: the window ends
// where channel 3's group begins (as far above its field as channel 1's
// group is above its own), so nothing of that group shows.
BOOL CAnalogInputToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int ch = 0; ch < ANALOG_TOOL_CHANNELS; ++ch) {
        m_onButton[ch].SetFlat(FALSE, TRUE);
        m_offButton[ch].SetFlat(FALSE, TRUE);
        m_slider[ch].SetRange(0, Hundredths(MAX_VOLTS));
        Spin(ch).SetRange32(0, Hundredths(MAX_VOLTS));
        SetChannelValue(ch, m_value[ch]);
    }
    CProgramBase* program = m_station.Program();
    const int flags = program ? program->m_nModelCode : 0;
    if (!(flags & FLAG_FOUR_CHANNELS)) {
        CRect window, client, first, third;
        GetWindowRect(&window);
        GetClientRect(&client);
        m_edit[0].GetWindowRect(&first);
        m_edit[2].GetWindowRect(&third);
        window.bottom -= client.Height() - (third.top - first.top);
        MoveWindow(window);
    }
    return TRUE;
}

void CAnalogInputToolDlg::UpdateChannelBit(int channel, int hundredths)
{
    if (!IsChannel(channel))
        return;
    int& bit = m_bitState[channel];
    if ((bit == 1 && hundredths <= ANALOG_BIT_OFF_HUNDREDTHS) || (bit == 0 && hundredths >= ANALOG_BIT_ON_HUNDREDTHS))
        bit = bit ? 0 : 1;
    m_onButton[channel].SetPressedLook(bit != 0);
    m_offButton[channel].SetPressedLook(bit == 0);
}

void CAnalogInputToolDlg::SetChannelValue(int channel, float value)
{
    if (!IsChannel(channel))
        return;
    m_position[channel] = Hundredths(value);
    if (IsWindow()) {
        m_slider[channel].SetPos(m_position[channel]);
        Spin(channel).SetPos32(m_position[channel]);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    if (IsWindow())
        SetDlgItemText(IDC_ANALOG_EDIT_FIRST + channel, text);
}

void CAnalogInputToolDlg::OnChangeAnalog(int channel)
{
    CString text;
    GetDlgItemText(IDC_ANALOG_EDIT_FIRST + channel, text);
    int h = Hundredths(float(std::atof(text)));
    // The mask keeps the value within 0.00-9.99; a set text may still not.
    if (h < 0)
        h = 0;
    if (h > Hundredths(MAX_VOLTS))
        h = Hundredths(MAX_VOLTS);
    m_value[channel] = float(h) / 100;
    m_position[channel] = h;
    m_slider[channel].SetPos(h);
    Spin(channel).SetPos32(h);
    UpdateChannelBit(channel, h);
    PushToSimulation(channel, m_value[channel]);
}

BOOL CAnalogInputToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(DWORD(wParam)));
    const int code = int(HIWORD(DWORD(wParam)));
    if (code == EN_CHANGE && IsChannel(id - IDC_ANALOG_EDIT_FIRST)) {
        OnChangeAnalog(id - IDC_ANALOG_EDIT_FIRST);
    } else if (code == UDN_DELTAPOS && IsChannel(id - IDC_ANALOG_SPIN_FIRST)) {
        const int channel = id - IDC_ANALOG_SPIN_FIRST;
        SetChannelValue(channel, float(Spin(channel).GetPos32()) / 100);
    } else if (code == BN_CLICKED && id >= IDC_ANALOG_ON_FIRST && id < IDC_ANALOG_ON_FIRST + 2 * ANALOG_TOOL_CHANNELS) {
        const int channel = (id - IDC_ANALOG_ON_FIRST) / 2;
        m_value[channel] = (id - IDC_ANALOG_ON_FIRST) % 2 == 0 ? ON_VOLTS : OFF_VOLTS;
        SetChannelValue(channel, m_value[channel]);
        // The edit's handler has switched the bit unless the text stood
        // unchanged; either way the bit follows the new value now.
        UpdateChannelBit(channel, Hundredths(m_value[channel]));
        PushToSimulation(channel, m_value[channel]);
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A slider moved by the user sets its channel's value: the position the
// report carries, which the slider takes as its value only afterwards.
void CAnalogInputToolDlg::OnHScroll(UINT, UINT nPos, CScrollBar* pScrollBar)
{
    CSliderCtrl* slider = CSliderCtrl::FromScrollBar(pScrollBar);
    const int channel = slider ? slider->GetDlgCtrlID() - IDC_ANALOG_SLIDER_FIRST : -1;
    if (IsChannel(channel))
        SetChannelValue(channel, float(int(nPos)) / 100);
}

CSpinButtonCtrl& CAnalogInputToolDlg::Spin(int channel)
{
    return *static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ANALOG_SPIN_FIRST + channel));
}

// The FBD diagram's shared input I09..I0C takes the channel's bit, its
// analog input Ai01..Ai04 the voltage the simulation reads and DRE8..DREB
// the converter's raw value.
void CAnalogInputToolDlg::PushToFbd(CFBDProgram& program, int channel, float value)
{
    program.m_fAiValue[channel + 1] = value;
    SetFbdSystemRegister(m_station.pFbdFrame, FIRST_RAW_REGISTER + channel, AnalogRawValue(value));
    if (CItemBase* input = FbdElementNamed(program, "I", channel + 9))
        SetFbdElementState(m_station.pFbdFrame, *input, m_bitState[channel]);
    if (CItemBase* analog = FbdElementNamed(program, "Ai", channel + 1))
        analog->SetSimulatedInput(value);
    if (CFBDFrame* frame = m_station.pFbdFrame) {
        ToolWindowsOf(*frame).inputStatus.UpdateFromFBD(frame);
        if (CView* view = frame->GetActiveView())
            view->Invalidate(TRUE);
    }
}

void CAnalogInputToolDlg::PushToSimulation(int channel, float value)
{
    CStationDocument* doc = m_station.Document();
    CProgramBase* program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!IsChannel(channel) || !program)
        return;
    program->m_AnalogValues[channel + 1] = value;
    program->m_StatusImage[STATUS_I + 8 + channel] = m_bitState[channel];
    if (doc->GetCurrentStationKind() == STATION_FBD) {
        PushToFbd(*doc->GetCurrentFbdProgram(), channel, value);
        return;
    }
    if (doc->GetCurrentStationKind() != STATION_LADDER)
        return;
    CLadderProgram* ladder = doc->GetCurrentLadProgram();
    ladder->m_RegisterValues[FIRST_RAW_REGISTER + channel - 1] = AnalogRawValue(value);
    if (CLadderFrame* frame = m_station.pFrame) {
        ToolWindowsOf(*frame).inputStatus.UpdateFromLadder(frame);
        if (CLADView* view = frame->GetLadderView())
            view->Invalidate(TRUE);
    }
}
