// The LG dialog: its preset and the kind of it.
#include "fbd_dialogs/CLGBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

int OpenLg(EditContext& c)
{
    CLG& lg = static_cast<CLG&>(c.item);
    CLGBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nPresetType = lg.m_nPresetKind;
    d.m_nPreset = lg.m_nPreset;
    const int oldIndex = d.FindNameIndex(lg.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    lg.SetSymbol(d.m_strSymbol);
    lg.m_nPresetKind = d.m_nPresetType;
    lg.m_nPreset = d.m_nPreset;
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit
