// PID block: defaults, copy and its drawing.
#include "fbd/CPID.h"

#include "fbd/CItemPin.h"

#include "resource.h"

// Keeps the PID loop's parameters and output and draws them as lines of text, the same on screen
// and on paper. CopyOwnFrom and SameOwnData cover the same ten members and leave out the
// controller history that Simulate works with. A block copied onto another therefore leaves the
// target's own history in place, and two blocks that differ only in history compare equal.
IMPLEMENT_DYNCREATE(CPID, CItemBase)

CPID::CPID()
    : m_nNumber(0), m_nSV(0), m_nPV(0), m_nTs(1), m_nKp(1), m_nTi(1), m_nTd(1), m_nDecimals(0),
      m_nSpare(0), m_nMV(0), m_nPrevError(0), m_nPrevPV(0), m_nPrevPV2(0), m_llLastStep(0),
      m_fAccum(0.0f)
{
}

void CPID::CopyOwnFrom(const CPID& src)
{
    m_nMV = src.m_nMV;
    m_nSV = src.m_nSV;
    m_nPV = src.m_nPV;
    m_nTd = src.m_nTd;
    m_nTi = src.m_nTi;
    m_nKp = src.m_nKp;
    m_nTs = src.m_nTs;
    m_nDecimals = src.m_nDecimals;
    m_nSpare = src.m_nSpare;
    m_nNumber = src.m_nNumber;
}

bool CPID::SameOwnData(const CPID& other) const
{
    return m_nMV == other.m_nMV && m_nSV == other.m_nSV && m_nPV == other.m_nPV &&
           m_nTd == other.m_nTd && m_nTi == other.m_nTi && m_nKp == other.m_nKp &&
           m_nTs == other.m_nTs && m_nDecimals == other.m_nDecimals &&
           m_nSpare == other.m_nSpare && m_nNumber == other.m_nNumber;
}

CString CPID::BuildText() const
{
    // The order of this table is the order of the lines on the block. The values are printed as
    // the raw integers held, without scaling: an m_nTs of 50, half a second, reads 50.
    const struct {
        UINT label;
        int value;
    } lines[] = {{IDS_FBD_CUR_VALUE, m_nMV}, {IDS_FBD_TARGET_VALUE, m_nSV},
                 {IDS_FBD_TEST_VALUE, m_nPV}, {IDS_FBD_SAMP_TIME, m_nTs},
                 {IDS_FBD_PROP_GAIN, m_nKp}, {IDS_FBD_INTE_TIME, m_nTi},
                 {IDS_FBD_DIFF_TIME, m_nTd}};
    CString text;
    text.Format("%s%.2X\n", LoadLabel(IDS_FBD_PID).GetString(), unsigned(m_nNumber));
    for (const auto& line : lines)
        text.AppendFormat("%s%d\n", LoadLabel(line.label).GetString(), line.value);
    return text;
}

void CPID::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_PID, IDB_ELEM_PID_SIM, IDB_ELEM_PID_MON), text,
                  ELEM_TALL_CELL);
}

void CPID::PrintDraw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_PID, IDB_ELEM_PID_SIM, IDB_ELEM_PID_MON),
                  BuildText(), ELEM_TALL_CELL);
}

void CPID::Fields(CElementFields& io)
{
    // m_nSpare takes part in copying and comparing but not here, so two blocks can be unequal
    // although io gets the same nine values from both.
    for (int* v : {&m_nSV, &m_nTs, &m_nKp, &m_nDecimals, &m_nNumber, &m_nTi, &m_nTd, &m_nMV,
                   &m_nPV})
        io.Int(*v);
}

int* CPID::NumberField()
{
    return &m_nNumber;
}

CPoint CPID::PinOffset(int number, int direction) const
{
    return TallPinOffset(number, direction, 120);
}

// Each key stands for a single value, so the index is not used, unlike the multiplexer's presets.
int CPID::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"sv", 2}, {"pv", 3}, {"ts", 4}, {"kp", 5}, {"ti", 6}, {"td", 7}}, key);
}
