// The PWM dialog: the width and period pairs, mode and output. The stored
// fields go through the kind's parameter description; the pair the dialog
// shows first is the block's own, outside the stored fields.
#include "fbd_dialogs/CPWMBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

// The dialog's columns of the pairs, each with its field's key.
void CopyPairs(CItemBase& p, CPWMBlockDlg& d, BOOL toDialog)
{
    static int(CPWMBlockDlg::*const kColumns[4])[PWM_DLG_PAIRS] = {
        &CPWMBlockDlg::m_anWidth, &CPWMBlockDlg::m_anPeriod, &CPWMBlockDlg::m_anWidthSource,
        &CPWMBlockDlg::m_anPeriodSource};
    static const char* const kKeys[4] = {"width", "period", "widthSource", "periodSource"};
    for (int column = 0; column < 4; ++column)
        for (int i = 0; i < PWM_PAIRS; ++i) {
            int& value = (d.*kColumns[column])[i];
            if (toDialog)
                value = ParamInt(p, kKeys[column], i);
            else
                SetParamValue(p, kKeys[column], value, i);
        }
}

void FillPwm(EditContext& c, CPWMBlockDlg& d)
{
    CItemBase& p = c.item;
    FillNameDialog(c, d);
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strNumber = p.m_strName;
    CopyPairs(p, d, TRUE);
    d.m_nPair = static_cast<CPWM&>(p).m_nSelPair;
    d.m_nModeIndex = ParamInt(p, "mode") - 1;
    d.m_nOutputIndex = ParamInt(p, "output") - 1;
}

int OpenPwm(EditContext& c)
{
    CItemBase& p = c.item;
    CPWMBlockDlg d(c.parent);
    FillPwm(c, d);
    const int oldIndex = d.FindNameIndex(p.m_strName);
    const int oldMode = ParamInt(p, "mode");
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    p.SetSymbol(d.m_strSymbol);
    CopyPairs(p, d, FALSE);
    SetParamValue(p, "output", d.m_nOutputIndex + 1);
    static_cast<CPWM&>(p).m_nSelPair = d.m_nPair;
    const int mode = d.m_nModeIndex + 1;
    if (mode != oldMode)
        c.program.ApplyMode(p, mode);
    CBlockKindEntry* kind = d.m_pKind;
    MoveName(c, kind, oldIndex, "P" + d.m_strNumber);
    // The shared modes take both outputs: no other PWM block may be placed.
    if (kind && CPWM::IsSharedMode(mode))
        kind->m_freeCount = 0;
    else if (kind && CPWM::IsSharedMode(oldMode))
        kind->m_freeCount = CountUnusedNumbers(*kind);
    return result;
}

} // namespace blockedit
