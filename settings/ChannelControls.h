// The channel control group that the expansion analog and AT temperature
// tools share: per channel an edit (ids given per tool), a spin and a slider
// whose position is value x scale + offset.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CDialog;
class CScrollBar;
class CSliderCtrl;

// The edit ids of channels 0..3 (A5..A8, AT1..AT4).
extern const int kChannelEditIds[4];
// The channel of an edit, spin or slider id; -1 for another control.
int ChannelOfEdit(int id);
// A value formatted for an edit ("%4.2f", "%4.1f" ...).
CString FormatChannelValue(const char* format, double value);

// A group's spin and slider positions: value x scale + offset, within
// 0..maximum; the value moves by `page` on a page step.
struct ChannelScale {
    double scale;
    int offset;
    int maximum;
    double page;
};

// The four sliders (bound by the dialog) and spins over 0..maximum.
void SetChannelRanges(CDialog& dlg, CSliderCtrl* sliders, const ChannelScale& s);
// The channel's slider and spin at the position.
void ShowChannelPosition(CDialog& dlg, CSliderCtrl* sliders, int channel, int position);
// The channel of a spin id, -1 for another control; the spin's position.
int ChannelOfSpin(int id);
int SpinPosition(CDialog& dlg, int channel);
// The channel of a slider's scroll report, -1 for another control.
int ChannelOfSlider(CScrollBar* pScrollBar);
// The value a slider report leaves: a page step moves it by the page within
// the range, the thumb (moved by mouse or keys) sets its position's value;
// FALSE for a report that changes nothing.
BOOL SliderValue(const ChannelScale& s, UINT code, UINT pos, double& value);
