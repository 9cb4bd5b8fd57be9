// The I/O link dialog: direction, operands and words.
#include "fbd_dialogs/CLinkBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

int OpenLink(EditContext& c)
{
    CLink& link = static_cast<CLink&>(c.item);
    CLinkBlockDlg d(c.parent);
    FillNameDialog(c, d);
    d.m_nDirection = link.m_nDirection;
    d.m_nKind = link.m_nOperandKind;
    d.m_nStart = link.m_nFirstOperand;
    d.m_nWStart = link.m_nFirstWord;
    d.m_nPoints = link.m_nPointCount;
    d.m_nOwnWBlock = CLinkBlockDlg::OwnWBlockOf(c.program.m_nStationId);
    static const int kCoilTypes[6] = {ELEM_INPUT, ELEM_XINPUT, ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER};
    for (int k = 0; k < 6; ++k)
        d.m_anCapacity[k] = c.program.m_pBlockNames ? KindCapacity(BlockKindOf(*c.program.m_pBlockNames, kCoilTypes[k])) : 0;
    const int oldIndex = d.FindNameIndex(link.m_strName);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    link.SetSymbol(d.m_strSymbol);
    link.m_nDirection = d.m_nDirection;
    link.m_nOperandKind = d.m_nKind;
    link.m_nFirstOperand = d.m_nStart;
    link.m_nFirstWord = d.m_nWStart;
    link.m_nPointCount = d.m_nPoints;
    MoveName(c, d.m_pKind, oldIndex, d.m_strName);
    return result;
}

} // namespace blockedit
