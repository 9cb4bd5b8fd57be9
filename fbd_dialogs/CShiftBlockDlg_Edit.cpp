// The shift register dialog: its coils.
#include "fbd_dialogs/CShiftBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

int OpenShift(EditContext& c)
{
    CShift& shift = static_cast<CShift&>(c.item);
    CShiftBlockDlg d(c.parent);
    d.m_strSymbol = shift.m_strSymbol;
    d.m_nCoil = shift.m_nCoilKind * 256 + shift.m_nFirstCoil;
    d.m_nBits = shift.m_nCoilCount;
    d.m_bLive = c.Live();
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    shift.SetSymbol(d.m_strSymbol);
    shift.m_nCoilKind = d.m_nCoil / 256;
    shift.m_nFirstCoil = d.m_nCoil % 256;
    shift.m_nCoilCount = d.m_nBits;
    return result;
}

} // namespace blockedit
