// The logic blocks' and the BL block's dialogs.
#include "fbd_dialogs/CLogicBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"

namespace blockedit {

// High and Low name themselves in the title (`titleType`); the other logic
// blocks show their function.
int OpenLogicTitled(EditContext& c, int titleType)
{
    CLogicBlockDlg d(c.parent);
    d.m_strSymbol = c.item.m_strSymbol;
    if (titleType)
        d.m_nType = titleType;
    d.m_strFunction = CLogicBlockDlg::FunctionText(c.item);
    const int result = d.DoModal();
    if (result == IDOK)
        c.item.SetSymbol(d.m_strSymbol);
    return result;
}

int OpenLogic(EditContext& c) { return OpenLogicTitled(c, 0); }
int OpenHigh(EditContext& c) { return OpenLogicTitled(c, ELEM_HIGH); }
int OpenLow(EditContext& c) { return OpenLogicTitled(c, ELEM_LOW); }

int OpenBL(EditContext& c)
{
    CBLBlockDlg d(c.parent);
    d.m_bEditable = !c.Live();
    d.m_nFunction = ParamInt(c.item, "truthTable");
    d.m_strSymbol = c.item.m_strSymbol;
    const int result = d.DoModal();
    if (result == IDOK) {
        c.item.SetSymbol(d.m_strSymbol);
        SetParamValue(c.item, "truthTable", d.m_nFunction);
    }
    return result;
}

} // namespace blockedit
