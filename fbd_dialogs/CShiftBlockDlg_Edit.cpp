// The shift register dialog: its coils.
#include "fbd_dialogs/CShiftBlockDlg.h"

#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

// Fills the shift dialog from the stored parameters and writes them back after OK alone. Kind and
// first coil travel in one number: kind 2 with coil 5 is 517, which / 256 and % 256 split again.
int OpenShift(EditContext& c)
{
    CItemBase& shift = c.item;
    CShiftBlockDlg d(c.parent);
    d.m_strSymbol = shift.m_strSymbol;
    d.m_nCoil = ParamInt(shift, "coilKind") * 256 + ParamInt(shift, "firstCoil");
    d.m_nBits = ParamInt(shift, "coilCount");
    d.m_bLive = c.Live();
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    shift.SetSymbol(d.m_strSymbol);
    SetParamValue(shift, "coilKind", d.m_nCoil / 256);
    SetParamValue(shift, "firstCoil", d.m_nCoil % 256);
    SetParamValue(shift, "coilCount", d.m_nBits);
    return result;
}

} // namespace blockedit
