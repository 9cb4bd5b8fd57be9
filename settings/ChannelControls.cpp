// Shared pieces of the channel control groups of the expansion analog and
// AT temperature tools.
#include "settings/ChannelControls.h"

#include "platform/CDialog.h"
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "resource.h"

#include <algorithm>

#include <cstdio>

// Maps channels 0 to 3 to their controls and turns slider reports into values. Edits are looked up
// in a table, while spins and sliders are found by adding the channel to a first id, so those ids
// must stay consecutive. Nothing is remembered between calls: the caller holds the value and
// passes its own ChannelScale.
const int kChannelEditIds[4] = {IDC_CHANNEL_EDIT1, IDC_CHANNEL_EDIT2, IDC_CHANNEL_EDIT3, IDC_CHANNEL_EDIT4};

int ChannelOfEdit(int id)
{
    for (int ch = 0; ch < 4; ++ch)
        if (kChannelEditIds[ch] == id)
            return ch;
    return -1;
}

CString FormatChannelValue(const char* format, double value)
{
    // Longer text is cut to 31 characters.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return CString(text);
}

void SetChannelRanges(CDialog& dlg, CSliderCtrl* sliders, const ChannelScale& s)
{
    for (int ch = 0; ch < 4; ++ch) {
        sliders[ch].SetRange(0, s.maximum);
        if (auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_CHANNEL_SPIN_FIRST + ch)))
            spin->SetRange32(0, s.maximum);
    }
}

void ShowChannelPosition(CDialog& dlg, CSliderCtrl* sliders, int channel, int position)
{
    // The channel indexes the sliders array, so it is checked before any use; without a window the
    // call does nothing.
    if (!dlg.IsWindow() || channel < 0 || channel > 3)
        return;
    sliders[channel].SetPos(position);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_CHANNEL_SPIN_FIRST + channel)))
        spin->SetPos32(position);
}

int ChannelOfSpin(int id)
{
    const int ch = id - IDC_CHANNEL_SPIN_FIRST;
    return ch >= 0 && ch < 4 ? ch : -1;
}

int SpinPosition(CDialog& dlg, int channel)
{
    auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_CHANNEL_SPIN_FIRST + channel));
    return spin ? spin->GetPos32() : 0;
}

int ChannelOfSlider(CScrollBar* pScrollBar)
{
    CSliderCtrl* slider = CSliderCtrl::FromScrollBar(pScrollBar);
    const int ch = slider ? slider->GetDlgCtrlID() - IDC_CHANNEL_SLIDER_FIRST : -1;
    return ch >= 0 && ch < 4 ? ch : -1;
}

BOOL SliderValue(const ChannelScale& s, UINT code, UINT pos, double& value)
{
    // Positions 0 and maximum turned back into values. With scale 10, offset 200 and maximum 1000
    // they are -20 and 80: a page of 5 from 78 stops at 80, and thumb position 450 gives 25. The
    // scale must not be 0.
    const double low = -s.offset / s.scale;
    const double high = (s.maximum - s.offset) / s.scale;
    if (code == SB_PAGELEFT)
        value = std::max(low, value - s.page);
    else if (code == SB_PAGERIGHT)
        value = std::min(high, value + s.page);
    else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
        value = (int(pos) - s.offset) / s.scale;
    else
        return FALSE;
    return TRUE;
}
