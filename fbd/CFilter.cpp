// Filter block: defaults, copy and its drawing; printing draws as the screen.
#include "fbd/CFilter.h"

#include "fbd/CItemPin.h"

#include "resource.h"

// Derives the block's text, picture, pins and program words from m_nMode, with the average (mode
// 2) differing most from the rest. Drawing builds its text afresh from the fields on each call, so
// a changed setting needs no separate refresh of the text. Copying and comparing cover the same
// seven settings and leave the simulation's working data out.
CFilter::CFilter()
    : m_nCurrent(0), m_nPreset(0), m_nSn(0), m_nWork(), m_nMode(FILTER_MODE_FILTER),
      m_nNumber(1), m_nCurSource(0), m_nCurSn(0), m_nTimeBase(1), m_nSampling(1), m_nWork2()
{
    for (std::vector<int>& samples : m_samples)
        samples.assign(5, 0);
}

// A field added here belongs in SameOwnData too, since IsSameData promises to compare what a clone
// copies. The target's samples and work values stay as they were.
void CFilter::CopyOwnFrom(const CFilter& src)
{
    m_nMode = src.m_nMode;
    m_nCurrent = src.m_nCurrent;
    m_nPreset = src.m_nPreset;
    m_nSn = src.m_nSn;
    m_nNumber = src.m_nNumber;
    m_nTimeBase = src.m_nTimeBase;
    m_nSampling = src.m_nSampling;
}

bool CFilter::SameOwnData(const CFilter& other) const
{
    return m_nMode == other.m_nMode && m_nCurrent == other.m_nCurrent &&
           m_nPreset == other.m_nPreset && m_nSn == other.m_nSn &&
           m_nNumber == other.m_nNumber && m_nTimeBase == other.m_nTimeBase &&
           m_nSampling == other.m_nSampling;
}

CString CFilter::BuildText() const
{
    const CString preset = LoadLabel(IDS_FBD_PRE_VALUE);
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), m_nMode);
    // The block number is shown in hexadecimal with at least two digits, so 10 appears as 0A.
    text.AppendFormat("%s%.2X\n", LoadLabel(IDS_FBD_FILTER).GetString(), unsigned(m_nNumber));
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_CUR_VALUE).GetString(), m_nCurrent);
    text.AppendFormat("%s%d\n", preset.GetString(), m_nPreset);
    if (m_nMode != FILTER_MODE_AVERAGE)
        return text;
    // m_nSn is a whole count of time base units: 250 prints as 2.50 in base 1, 25.0 in base 2 and
    // 250 in the others.
    if (m_nTimeBase == 1)
        text.AppendFormat("%s%2.2f\n", preset.GetString(), m_nSn / 100.0);
    else if (m_nTimeBase == 2)
        text.AppendFormat("%s%3.1f\n", preset.GetString(), m_nSn / 10.0);
    else
        text.AppendFormat("%s%d\n", preset.GetString(), m_nSn);
    return text;
}

void CFilter::Draw(const CDrawPlace& where) const
{
    // Maximum and minimum share the plain filter's pictures.
    const UINT picture =
        m_nMode == FILTER_MODE_AVERAGE
            ? PickLivePicture(IDB_ELEM_FILTER_AVG, IDB_ELEM_FILTER_AVG_SIM, IDB_ELEM_FILTER_AVG_MON)
            : PickLivePicture(IDB_ELEM_FILTER, IDB_ELEM_FILTER_SIM, IDB_ELEM_FILTER_MON);
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT, picture, text);
}

void CFilter::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

// The order is the stored order, so moving an entry would put old values into the wrong fields.
// m_nValue comes from the base class and is not among the copied settings.
void CFilter::Fields(CElementFields& io)
{
    for (int* v : {&m_nMode, &m_nValue, &m_nCurrent, &m_nNumber, &m_nSampling, &m_nTimeBase,
                   &m_nPreset, &m_nSn})
        io.Int(*v);
}

// The average (mode 2) has a third input, for its time.
int CFilter::ModePinCount() const
{
    return m_nMode == 2 ? 5 : 4;
}

// The average's time input 3 comes and goes; the pins the block has tell
// whether it had it.
CString CFilter::ModeChangeSteps(int) const
{
    // m_nPinCount still holds the old mode's count here. Going from 4 pins to mode 2 gives the
    // adding steps, while going from mode 3 to 1 needs none.
    if ((m_nPinCount >= 5) == (ModePinCount() >= 5))
        return CString();
    return m_nMode == 2 ? "take 2; add 3; rejoin; take 1; rejoin" : "take 2; remove 3; rejoin; take 1; rejoin";
}

int CFilter::ModeProgramWords() const
{
    return m_nMode == 1 ? 12 : 10;
}

int* CFilter::NumberField()
{
    return &m_nNumber;
}

int CFilter::ModeInputCount() const
{
    return m_nMode == 1 || m_nMode == 2 ? 3 : 2;
}

CPoint CFilter::PinOffset(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return CPoint(ELEM_CELL, 20 * (number + 1));
    // Four inputs fit the average at 0, 15, 30 and 45; the other modes place theirs at 0, 20 and
    // 40.
    return CPoint(0, (m_nMode == 2 ? 15 : 20) * number);
}
