// The LG dialog: its preset and the kind of it, through the kind's
// parameter description.
#include "fbd_dialogs/CLGBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

int OpenLg(EditContext& c)
{
    CItemBase& lg = c.item;
    CLGBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nPresetType = ParamInt(lg, "presetKind");
    d.m_nPreset = ParamInt(lg, "preset");
    const int oldIndex = d.FindNameIndex(lg.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    lg.SetSymbol(d.m_strSymbol);
    SetParamValue(lg, "presetKind", d.m_nPresetType);
    SetParamValue(lg, "preset", d.m_nPreset);
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit
