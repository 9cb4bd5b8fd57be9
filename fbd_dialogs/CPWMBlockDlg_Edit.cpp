// The PWM dialog: the width and period pairs, mode and output.
#include "fbd_dialogs/CPWMBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

int CountFree(const CBlockKindEntry& kind)
{
    int free = 0;
    for (BYTE used : kind.m_used)
        free += used == 0;
    return free;
}

int OpenPwm(EditContext& c)
{
    CPWM& p = static_cast<CPWM&>(c.item);
    CPWMBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strNumber = p.m_strName;
    for (int i = 0; i < PWM_PAIRS; ++i) {
        d.m_anWidth[i] = p.m_nWidth[i];
        d.m_anPeriod[i] = p.m_nPeriod[i];
        d.m_anWidthSource[i] = p.m_nWidthSrc[i];
        d.m_anPeriodSource[i] = p.m_nPeriodSrc[i];
    }
    d.m_nPair = p.m_nSelPair;
    d.m_nModeIndex = p.m_nMode - 1;
    d.m_nOutputIndex = p.m_nOutput - 1;
    const int oldIndex = d.FindNameIndex(p.m_strName);
    const int oldMode = p.m_nMode;
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    p.SetSymbol(d.m_strSymbol);
    for (int i = 0; i < PWM_PAIRS; ++i) {
        p.m_nWidth[i] = d.m_anWidth[i];
        p.m_nPeriod[i] = d.m_anPeriod[i];
        p.m_nWidthSrc[i] = d.m_anWidthSource[i];
        p.m_nPeriodSrc[i] = d.m_anPeriodSource[i];
    }
    p.m_nMode = d.m_nModeIndex + 1;
    p.m_nOutput = d.m_nOutputIndex + 1;
    p.m_nSelPair = d.m_nPair;
    if (p.m_nMode != oldMode)
        ReworkPinsForMode(c.program, p, oldMode);
    CBlockKindEntry* kind = d.m_pKind;
    MoveName(c, kind, oldIndex, "P" + d.m_strNumber);
    // The shared modes take both outputs: no other PWM block may be placed.
    if (kind && CPWM::IsSharedMode(p.m_nMode))
        kind->m_freeCount = 0;
    else if (kind && CPWM::IsSharedMode(oldMode))
        kind->m_freeCount = CountFree(*kind);
    return result;
}

} // namespace blockedit
