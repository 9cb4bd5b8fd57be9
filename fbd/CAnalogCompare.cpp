// Analog comparator: defaults, copy and its drawing (screen and paper alike).
#include "fbd/CAnalogCompare.h"

#include "fbd/ModelFit.h"

#include "fbd/CItemPin.h"

#include "resource.h"

// Holds a comparator block's values and derives its text, picture and pin layout from m_nMode.
// Modes 0 to 2 use a value pair and a reference, modes 3, 4, 6 and 7 one value and a reference,
// and mode 5 keeps the four-input shape but bars its value inputs. A mode change needs m_nMode set
// first and m_nPinCount still at its old count, because ModeChangeSteps compares the two.
CAnalogCompare::CAnalogCompare()
    : m_nMode(0), m_fAx(0), m_fAy(0), m_fRef(0), m_fPresetAx(0), m_fPresetAy(0), m_nHidden(1),
      m_nSpare(), m_nNumber(0)
{
    m_nType = ELEM_ANALOG_COMPARE;
    m_nPinCount = 4;
}

void CAnalogCompare::CopyOwnFrom(const CAnalogCompare& src)
{
    m_nMode = src.m_nMode;
    m_fAx = src.m_fAx;
    m_fAy = src.m_fAy;
    m_fRef = src.m_fRef;
    m_fPresetAx = src.m_fPresetAx;
    m_fPresetAy = src.m_fPresetAy;
    m_nNumber = src.m_nNumber;
}

bool CAnalogCompare::SameOwnData(const CAnalogCompare& other) const
{
    // The floats are compared exactly. m_nHidden is left out, so blocks that differ only there
    // count as equal.
    return m_nMode == other.m_nMode && m_fAx == other.m_fAx && m_fAy == other.m_fAy &&
           m_fRef == other.m_fRef && m_fPresetAx == other.m_fPresetAx &&
           m_fPresetAy == other.m_fPresetAy && m_nNumber == other.m_nNumber;
}

int CAnalogCompare::GetShownMode() const
{
    if (m_nMode == 5)
        return 0;
    return m_nMode >= 6 ? m_nMode : m_nMode + 1;
}

BOOL CAnalogCompare::HasSecondInput() const
{
    return m_nMode == 0 || m_nMode == 1 || m_nMode == 2 || m_nMode == 5;
}

CString CAnalogCompare::BuildText() const
{
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), GetShownMode());
    // The number is printed in hexadecimal with at least two digits: 10 shows as 0A and 26 as 1A.
    text.AppendFormat("%s%.2X\n", LoadLabel(IDS_FBD_ANALOG).GetString(), unsigned(m_nNumber));
    // Mode 5 has no values to show, so its text ends after the mode and number lines.
    if (m_nMode == 5)
        return text;
    text.AppendFormat("%s%4.2f\n", LoadLabel(IDS_FBD_CUR_VALUE1).GetString(), double(m_fAx));
    if (m_nMode >= 0 && m_nMode <= 2)
        text.AppendFormat("%s%4.2f\n", LoadLabel(IDS_FBD_CUR_VALUE2).GetString(), double(m_fAy));
    text.AppendFormat("%s%4.2f\n", LoadLabel(IDS_FBD_REF_VALUE).GetString(), double(m_fRef));
    return text;
}

void CAnalogCompare::Draw(const CDrawPlace& where) const
{
    // Mode 5 also gets the larger picture, as HasSecondInput holds for it, which matches the four
    // input positions of PinOffset.
    const UINT picture =
        HasSecondInput()
            ? PickLivePicture(IDB_ELEM_COMPARE3, IDB_ELEM_COMPARE3_SIM, IDB_ELEM_COMPARE3_MON)
            : PickLivePicture(IDB_ELEM_COMPARE2, IDB_ELEM_COMPARE2_SIM, IDB_ELEM_COMPARE2_MON);
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT, picture, text);
}

void CAnalogCompare::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CAnalogCompare::Fields(CElementFields& io)
{
    io.Int(m_nMode);
    io.Float(m_fRef);
    io.Int(m_nHidden);
    io.Int(m_nNumber);
    // The presets come last and only under this rule. Without it they keep what they held, which
    // is 0 in a new block, and the fields before them are unaffected.
    if (io.Rules().compareConsts) {
        io.Float(m_fPresetAx);
        io.Float(m_fPresetAy);
    }
}

// Modes 3, 4, 6 and 7 compare one value with the reference: no Ay input.
int CAnalogCompare::ModePinCount() const
{
    switch (m_nMode) {
    case 0: case 1: case 2: case 5: return 5;
    case 3: case 4: case 6: case 7: return 4;
    default: return m_nPinCount;
    }
}

// Ay sits before the reference, whose wire stays with it across the change;
// the coil mode keeps no value wires. The block's pins tell whether it had
// Ay: they agree with the old mode on every placed block.
CString CAnalogCompare::ModeChangeSteps(int) const
{
    const bool hadAy = m_nPinCount >= 5, hasAy = ModePinCount() >= 5;
    CString steps;
    // The reference moves from 3 to 4 before the new input 3 is added, so the two never share a
    // number. The other direction removes 3 before 4 takes its place.
    if (!hadAy && hasAy)
        steps = "take 2; renumber 3 4; add 3; rejoin; take 1; rejoin";
    else if (hadAy && !hasAy)
        steps = "drop 3; take 2; remove 3; renumber 4 3; rejoin; take 1; rejoin";
    // This follows the change of shape, so a block coming from mode 3 has its inputs 2 to 4 in
    // place before they are dropped.
    if (m_nMode == 5)
        steps += "; drop 2; drop 3; drop 4";
    return steps;
}

int CAnalogCompare::ModeInputCount() const
{
    return m_nMode == 3 || m_nMode == 4 || m_nMode == 6 || m_nMode == 7 ? 3 : 4;
}

int CAnalogCompare::ModeProgramWords() const
{
    return m_nMode == 5 ? 5 : 12;
}

int* CAnalogCompare::NumberField()
{
    return &m_nNumber;
}

BOOL CAnalogCompare::IsAnalogPin(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return FALSE;
    return number >= 2 && number <= (m_nMode <= 2 ? 4 : 3);
}

BOOL CAnalogCompare::TakesAnalogSource(int input) const
{
    return input != 1;
}

// Mode 5 compares nothing: its value inputs take no wire.
BOOL CAnalogCompare::IsBarredPin(int number, int) const
{
    return m_nMode == 5 && number >= 2 && number <= 4;
}

CPoint CAnalogCompare::PinOffset(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return CItemBase::PinOffset(number, direction);
    // Four inputs sit at 12, 24, 36 and 48, three at 15, 30 and 45.
    const bool four = m_nMode <= 2 || m_nMode == 5;
    return CPoint(0, (four ? 12 : 15) * number);
}

void CAnalogCompare::TallyFit(CFitTally& tally) const
{
    tally.Raise(m_nType, m_nNumber);
    // One block in mode 6 or 7, or with a nonzero preset, clears smallSeries, and the &= keeps
    // later blocks from setting it again.
    tally.smallSeries &= m_nMode <= 5 && m_fPresetAx == 0.0f && m_fPresetAy == 0.0f;
}

// The reference follows Ay where the mode compares a pair.
int CAnalogCompare::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"ax", 2}, {"ay", 3}, {"reference", m_nMode < 3 ? 4 : 3}}, key);
}

const char* CAnalogCompare::PresetLineSetting(int, int selector) const
{
    return selector == 1 ? "ax" : selector == 2 ? "ay" : "reference";
}
