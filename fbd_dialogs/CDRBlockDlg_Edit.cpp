// The data register dialog: preset, current value and number.
#include "fbd_dialogs/CDRBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>

namespace blockedit {

int OpenDr(EditContext& c)
{
    CDR& dr = static_cast<CDR&>(c.item);
    CDRBlockDlg d(c.parent);
    d.m_bNameEnabled = !c.Live();
    d.m_bSigned = c.program.m_nRegisterType != 0;
    d.m_pKind = c.Kind();
    d.m_strSymbol = dr.m_strSymbol;
    d.m_strPreset.Format("%d", dr.m_nPreset);
    d.m_nCurrent = dr.m_nCurrent;
    d.m_bLinked = IsInputPinConnected(c.program, dr, 2);
    d.m_strNumber = NumberText(dr.m_nRegister);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    dr.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        dr.m_nCurrent = d.m_nCurrent;
    dr.m_nPreset = std::atoi(d.m_strPreset.GetString());
    MoveBlockNumber(c, dr.m_nRegister, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
