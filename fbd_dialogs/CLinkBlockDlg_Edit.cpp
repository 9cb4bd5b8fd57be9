// The I/O link dialog: direction, operands and words.
#include "fbd_dialogs/CLinkBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

// Copies the link block's parameters into the dialog, runs it and, on OK alone, writes them back
// and moves the name. Everything is set before DoModal because OnInitDialog already uses the
// direction, the kind, the capacities and the station's own block.
int OpenLink(EditContext& c)
{
    CItemBase& link = c.item;
    CLinkBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nDirection = ParamInt(link, "direction");
    d.m_nKind = ParamInt(link, "operandKind");
    d.m_nStart = ParamInt(link, "firstOperand");
    d.m_nWStart = ParamInt(link, "firstWord");
    d.m_nPoints = ParamInt(link, "pointCount");
    d.m_nOwnWBlock = CLinkBlockDlg::OwnWBlockOf(c.program.m_nStationId);
    static const int kCoilTypes[6] = {ELEM_INPUT, ELEM_XINPUT, ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER};
    // Without a block name table each capacity is 0, so the dialog opens but refuses any run at
    // OK.
    for (int k = 0; k < 6; ++k)
        d.m_anCapacity[k] = c.program.m_pBlockNames ? KindCapacity(BlockKindOf(*c.program.m_pBlockNames, kCoilTypes[k])) : 0;
    const int oldIndex = d.FindNameIndex(link.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    link.SetSymbol(d.m_strSymbol);
    SetParamValue(link, "direction", d.m_nDirection);
    SetParamValue(link, "operandKind", d.m_nKind);
    SetParamValue(link, "firstOperand", d.m_nStart);
    SetParamValue(link, "firstWord", d.m_nWStart);
    SetParamValue(link, "pointCount", d.m_nPoints);
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit
