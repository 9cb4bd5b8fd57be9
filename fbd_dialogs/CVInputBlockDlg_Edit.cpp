// The V dialog: the value of its analog channel and the Ai it follows.
#include "fbd_dialogs/CVInputBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

#include <cstdlib>

namespace blockedit {

// Opens the V dialog directly on the program's channel tables, which the dialog writes itself in
// ReadOwnFields. After OK the scaled result goes into the V element, the unscaled value into the
// matching Ai element, and the chosen name replaces the old one.
int OpenV(EditContext& c)
{
    CVInputBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_pProgram = &c.program;
    const int n = CVInputBlockDlg::ChannelOf(c.item.m_strName);
    if (n) {
        const CFBDProgram& p = c.program;
        d.m_strResult.Format("%4.2f", double(p.m_nAnalogGain[n]) * double(p.m_fAiValue[n]) + double(p.m_nAnalogOffset[n]));
        d.m_fValue = p.m_fAiValue[n];
    }
    // Looked up before the dialog runs, because MoveName needs the place of the old name.
    const int oldIndex = d.FindNameIndex(c.item.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d.m_strSymbol);
    const float value = float(std::atof(d.m_strValueText.GetString()));
    SetParamValue(c.item, "value", double(float(d.m_nGain) * value + float(std::atoi(d.m_strOffset.GetString()))));
    const CString ai = "Ai" + d.m_strName.Mid(1, 2);
    // The program may hold no such Ai element, and then this step is skipped.
    if (CItemBase* input = c.program.m_ItemList.FindByName(ai))
        SetParamValue(*input, "value", double(value));
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit
