// The data register dialog: preset, current value and number.
#include "fbd_dialogs/CDRBlockDlg.h"

#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>

namespace blockedit {

// Loads a register element into its dialog, runs it, and writes the fields back only on OK, so a
// cancelled dialog returns before the element is touched. The current value is written back only
// when the dialog was not opened live.
int OpenDr(EditContext& c)
{
    CItemBase& dr = c.item;
    CDRBlockDlg d(c.parent);
    d.m_bNameEnabled = !c.Live();
    d.m_bSigned = c.program.m_nRegisterType != 0;
    d.m_pKind = c.Kind();
    d.m_strSymbol = dr.m_strSymbol;
    d.m_strPreset = ParamText(dr, "preset");
    d.m_nCurrent = ParamInt(dr, "current");
    d.m_bLinked = IsInputPinConnected(c.program, dr, 2);
    d.m_strNumber = NumberText(ParamInt(dr, "number"));
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    dr.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled)
        SetParamValue(dr, "current", d.m_nCurrent);
    // An empty preset is stored as 0, which is what atoi gives without digits.
    SetParamValue(dr, "preset", std::atoi(d.m_strPreset.GetString()));
    MoveBlockNumber(c, *dr.NumberField(), BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;
    return result;
}

} // namespace blockedit
