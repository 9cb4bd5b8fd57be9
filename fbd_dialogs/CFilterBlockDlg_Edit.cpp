// The filter dialog: source, samples, mode and number.
#include "fbd_dialogs/CFilterBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/PinRework.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

int OpenFilter(EditContext& c)
{
    CFilter& f = static_cast<CFilter&>(c.item);
    CFilterBlockDlg d(c.parent);
    const BOOL editable = !c.Live();
    d.m_bNameEnabled = editable;
    d.m_pKind = c.Kind();
    d.m_strSymbol = f.m_strSymbol;
    d.m_nCurSource = f.m_nCurSource;
    d.m_nCurSn = f.m_nCurSn;
    // A wired preset input supplies the value: the dialog shows 0.
    d.m_nSource = IsInputPinConnected(c.program, f, 2) ? 0 : f.m_nPreset;
    d.m_nSn = f.m_nMode == 1 && IsInputPinConnected(c.program, f, 3) ? 0 : f.m_nSn;
    d.m_nMode = f.m_nMode - 1;
    d.m_nSampling = f.m_nSampling - 1;
    d.m_nTimeBase = f.m_nTimeBase - 1;
    d.m_strNumber = NumberText(f.m_nNumber);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    f.SetSymbol(d.m_strSymbol);
    if (editable) {
        f.m_nCurSource = d.m_nCurSource;
        f.m_nCurSn = d.m_nCurSn;
    }
    f.m_nPreset = d.m_nSource;
    f.m_nSn = d.m_nSn;
    const int oldMode = f.m_nMode;
    f.m_nMode = d.m_nMode + 1;
    f.m_nSampling = d.m_nSampling + 1;
    f.m_nTimeBase = d.m_nTimeBase + 1;
    ReworkPinsForMode(c.program, f, oldMode);
    MoveBlockNumber(c, f.m_nNumber, BlockNumberValue(d.m_strNumber));
    return result;
}

} // namespace blockedit
