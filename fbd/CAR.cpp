// Analog ramp: defaults, copy and its drawing (screen and paper alike).
#include "fbd/CAR.h"

#include "fbd/CItemPin.h"

#include "resource.h"

#include <algorithm>

// Holds the analog ramp's settings and working values, copies, compares and exchanges them, and
// draws them as labelled lines with the picture. The mode steers much of this: it picks the
// picture, the lines shown and the number of pins, and any value other than 1 is handled as mode
// 2. The same fields serve both modes with different meanings, so the text must follow the mode.
// When the mode changes, the wire steps needed for the new pin set are returned as text.
CAR::CAR()
    : m_nMode(1), m_nNumber(0), m_nCurrent(0), m_nLevel(), m_nRate(1), m_fGain(0.0f),
      m_nOffset(0), m_nDecimals(0), m_fRamp(0.0f), m_llStamp(0), m_bStartPhase(0), m_bStop(0)
{
}

// The ramp's working value m_fRamp is left out here and in SameOwnData, so both agree on what
// belongs to the element's own data. A field added to one needs adding to the other.
void CAR::CopyOwnFrom(const CAR& src)
{
    m_nMode = src.m_nMode;
    m_nNumber = src.m_nNumber;
    m_nCurrent = src.m_nCurrent;
    std::copy(std::begin(src.m_nLevel), std::end(src.m_nLevel), m_nLevel);
    m_nRate = src.m_nRate;
    m_fGain = src.m_fGain;
    m_nOffset = src.m_nOffset;
    m_nDecimals = src.m_nDecimals;
    m_llStamp = src.m_llStamp;
    m_bStartPhase = src.m_bStartPhase;
    m_bStop = src.m_bStop;
}

bool CAR::SameOwnData(const CAR& other) const
{
    return m_nMode == other.m_nMode && m_nNumber == other.m_nNumber &&
           m_nCurrent == other.m_nCurrent &&
           std::equal(std::begin(m_nLevel), std::end(m_nLevel), other.m_nLevel) &&
           m_nRate == other.m_nRate && m_fGain == other.m_fGain && m_nOffset == other.m_nOffset &&
           m_nDecimals == other.m_nDecimals && m_llStamp == other.m_llStamp &&
           m_bStartPhase == other.m_bStartPhase && m_bStop == other.m_bStop;
}

CString CAR::BuildText() const
{
    auto line = [](CString& text, UINT label, int value) {
        text.AppendFormat("%s%d\n", LoadLabel(label).GetString(), value);
    };
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), m_nMode);
    // The number is shown in hexadecimal with at least two digits, so number 10 appears as 0A.
    text.AppendFormat("%s%.2X\n", LoadLabel(IDS_FBD_AR).GetString(), unsigned(m_nNumber));
    line(text, IDS_FBD_CUR_VALUE, m_nCurrent);
    if (m_nMode == 1) {
        line(text, IDS_FBD_LEVEL1, m_nLevel[0]);
        line(text, IDS_FBD_LEVEL2, m_nLevel[1]);
        line(text, IDS_FBD_MAXL, m_nLevel[2]);
        line(text, IDS_FBD_STSP, m_nLevel[3]);
        line(text, IDS_FBD_RATE, m_nRate);
        text.AppendFormat("%s%.2f\n", LoadLabel(IDS_FBD_GAIN).GetString(), double(m_fGain));
        line(text, IDS_FBD_OFFSET, m_nOffset);
        return text;
    }
    const CString level = LoadLabel(IDS_FBD_LEVEL);
    for (int i = 0; i < 4; ++i)
        text.AppendFormat("%s%d:%d\n", level.GetString(), i, m_nLevel[i]);
    // In this mode m_nRate holds the maximum level and m_fGain the ramp time, hence the labels
    // that differ from those above.
    line(text, IDS_FBD_MAXL, m_nRate);
    text.AppendFormat("%s:%.1f\n", LoadLabel(IDS_FBD_TA).GetString(), double(m_fGain));
    return text;
}

void CAR::Draw(const CDrawPlace& where) const
{
    const UINT picture = m_nMode == 1
                             ? PickLivePicture(IDB_ELEM_AR1, IDB_ELEM_AR1_SIM, IDB_ELEM_AR1_MON)
                             : PickLivePicture(IDB_ELEM_AR2, IDB_ELEM_AR2_SIM, IDB_ELEM_AR2_MON);
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT, picture, text, ELEM_TALL_CELL);
}

void CAR::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CAR::Fields(CElementFields& io)
{
    // Without this rule the mode is not exchanged and m_nMode keeps the value it had, which is 1
    // for a new element.
    if (io.Rules().arMode)
        io.Int(m_nMode);
    io.Float(m_fGain);
    // The values carry no names, so their order is what identifies them. The fourth level comes
    // last, after the rate; moving it would put stored values into the wrong fields.
    for (int* v : {&m_nNumber, &m_nCurrent, &m_nLevel[0], &m_nLevel[1], &m_nLevel[2], &m_nOffset,
                   &m_nDecimals, &m_nRate, &m_nLevel[3]})
        io.Int(*v);
}

// Mode 2 has one analog input less.
int CAR::ModePinCount() const
{
    return m_nMode == 1 ? 12 : 11;
}

// Mode 2 lacks input 10; every wire is joined again from its pin's place.
CString CAR::ModeChangeSteps(int oldMode) const
{
    // Modes are compared as 1 or not 1, so a change from 2 to 3 needs no steps and gives an empty
    // text.
    const int oldTwo = oldMode == 1 ? 0 : 1, newTwo = m_nMode == 1 ? 0 : 1;
    if (oldTwo == newTwo)
        return CString();
    CString steps = newTwo ? "remove 10" : "add 10";
    // Pin 10 exists only in mode 1, so the loop stops at 9 for mode 2. Going from 1 to 2 gives
    // "remove 10; take 0; rejoin; take 1; rejoin" and so on up to "take 9; rejoin".
    const int last = newTwo ? 9 : 10;
    for (int n = 0; n <= last; ++n) {
        CString step;
        step.Format("; take %d; rejoin", n);
        steps += step;
    }
    return steps;
}

int* CAR::NumberField()
{
    return &m_nNumber;
}

CPoint CAR::PinOffset(int number, int direction) const
{
    return TallPinOffset(number, direction, 130);
}

int CAR::SettingInputPin(const char* key, int) const
{
    return PinOfSetting(
        {{"level1", 4}, {"level2", 5}, {"maxLevel", 6}, {"startStop", 7}, {"rate", 8}, {"offset", 10}}, key);
}
