// PWM block: defaults, copy, its drawing (texts only while live) and the
// decoding of uploaded source codes.
#include "fbd/CPWM.h"

#include "fbd/ModelFit.h"

#include "fbd/CItemPin.h"

#include "fbd/CFBDProgram.h"
#include "fbd/SourceText.h"
#include "platform/CDC.h"
#include "resource.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CPWM, CItemBase)

CPWM::CPWM()
    : m_nWidth(), m_nWidthSrc(), m_nPeriodSrc(), m_nLivePeriod(0), m_nLivePulse(0), m_nSpare(0),
      m_nSelPair(0), m_nConst16(16), m_nMode(1), m_nOutput(1), m_nSpareSetting(0)
{
    m_nType = ELEM_PWM;
    std::fill(std::begin(m_nPeriod), std::end(m_nPeriod), 1);
}

void CPWM::CopyOwnFrom(const CPWM& src)
{
    std::copy(std::begin(src.m_nWidth), std::end(src.m_nWidth), m_nWidth);
    std::copy(std::begin(src.m_nPeriod), std::end(src.m_nPeriod), m_nPeriod);
    std::copy(std::begin(src.m_nWidthSrc), std::end(src.m_nWidthSrc), m_nWidthSrc);
    std::copy(std::begin(src.m_nPeriodSrc), std::end(src.m_nPeriodSrc), m_nPeriodSrc);
    m_nMode = src.m_nMode;
    m_nOutput = src.m_nOutput;
    m_nSpareSetting = src.m_nSpareSetting;
}

bool CPWM::SameOwnData(const CPWM& other) const
{
    auto same = [](const int* a, const int* b) { return std::equal(a, a + PWM_PAIRS, b); };
    return same(m_nWidth, other.m_nWidth) && same(m_nPeriod, other.m_nPeriod) &&
           same(m_nWidthSrc, other.m_nWidthSrc) && same(m_nPeriodSrc, other.m_nPeriodSrc) &&
           m_nMode == other.m_nMode && m_nOutput == other.m_nOutput &&
           m_nSpareSetting == other.m_nSpareSetting;
}

int CPWM::ParseSourceText(const CString& text, int& number)
{
    // The PWM kinds count one further than the shared kinds from V on.
    const ESourceKind kind = ParseSourceCode(text, number);
    return kind == SOURCE_CONSTANT ? PWM_SOURCE_N : int(kind) + 1;
}

// The texts appear only while the station is simulated or monitored; the
// pair modes show the selected pair, the PN/PF modes their pulse counts.
CString CPWM::LiveText(const CFBDProgram* program) const
{
    CString text;
    if (!program || !program->m_bLiveDisplay)
        return text;
    if (IsPairMode()) {
        text.Format("%s%d\n", LoadLabel(IDS_FBD_OUTPUT).GetString(), m_nSelPair + 1);
        text.AppendFormat("%s%d %s%d", "T:", m_nLivePeriod, "t:", m_nLivePulse);
    } else if (m_nMode == 2 || m_nMode == 4 || m_nMode == 5) {
        text.Format("%s%d \r\n%s%d", "PN:", m_nLivePulse, "PF:", m_nLivePeriod);
    }
    return text;
}

void CPWM::Draw(const CDrawPlace& where) const
{
    const CString text = LiveText(where.program);
    CDrawPlace place = where;
    if (!PlaceVisible(place))
        return;
    CElementFont font(where.pDC, where.zoom, ELEM_FONT_TEXT);
    DrawNames(place);
    DrawCellPicture(place, IsPairMode() ? PickLivePicture(IDB_ELEM_PWM, IDB_ELEM_PWM_SIM,
                                                          IDB_ELEM_PWM_MON)
                                        : PickLivePicture(IDB_ELEM_PWM_PN, IDB_ELEM_PWM_PN_SIM,
                                                          IDB_ELEM_PWM_PN_MON));
    if (!text.IsEmpty())
        DrawTextBelow(place, text, ELEM_CELL, FALSE);
    DrawSelectionHandles(place);
}

void CPWM::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CPWM::Fields(CElementFields& io)
{
    if (io.Rules().pwmSettings) {
        io.Int(m_nMode);
        io.Int(m_nOutput);
        io.Int(m_nSpareSetting);
        io.Ints(m_nWidthSrc, PWM_PAIRS);
        io.Ints(m_nPeriodSrc, PWM_PAIRS);
    }
    io.Ints(m_nWidth, PWM_PAIRS);
    io.Ints(m_nPeriod, PWM_PAIRS);
}

// The pair modes have the three source inputs beside the enable input.
int CPWM::ModePinCount() const
{
    return m_nMode == 1 || m_nMode == 3 ? 4 : 1;
}

// Inputs 2 to 4 come and go with the pair modes. Judged by the pins the
// block has, so modes of the same pin count change no pins.
CString CPWM::ModeChangeSteps(int) const
{
    const bool had = m_nPinCount > 1, has = ModePinCount() > 1;
    if (had == has)
        return CString();
    return has ? "add 2; add 3; add 4" : "remove 2; remove 3; remove 4";
}

// Inputs spread as if there were five pins, whatever the mode.
CPoint CPWM::PinOffset(int number, int) const
{
    return CPoint(0, ELEM_CELL / 5 * number);
}

void CPWM::TallyFit(CFitTally& tally) const
{
    // The output Q1 or Q2 is the channel, counted from 0 here.
    tally.Raise(m_nType, m_nOutput - 1);
    const auto constant = [](int source) { return source == 0; };
    tally.smallSeries &= m_nMode <= 1 && std::all_of(m_nWidthSrc, m_nWidthSrc + PWM_PAIRS, constant) &&
                         std::all_of(m_nPeriodSrc, m_nPeriodSrc + PWM_PAIRS, constant);
}
