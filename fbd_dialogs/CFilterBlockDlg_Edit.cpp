// The filter dialog: source, samples, mode and number. The stored fields go
// through the kind's parameter description; the values shown live are the
// filter's own, outside the stored fields. The dialog counts choices from 0
// where the fields count from 1.
#include "fbd_dialogs/CFilterBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

namespace blockedit {

void FillFilter(EditContext& c, CFilterBlockDlg& d)
{
    CItemBase& f = c.item;
    const int mode = ParamInt(f, "mode");
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = f.m_strSymbol;
    d.m_nCurSource = static_cast<CFilter&>(f).m_nCurSource;
    d.m_nCurSn = static_cast<CFilter&>(f).m_nCurSn;
    // A wired preset input supplies the value: the dialog shows 0.
    d.m_nSource = IsInputPinConnected(c.program, f, 2) ? 0 : ParamInt(f, "preset");
    d.m_nSn = mode == 1 && IsInputPinConnected(c.program, f, 3) ? 0 : ParamInt(f, "sn");
    d.m_nMode = mode - 1;
    d.m_nSampling = ParamInt(f, "sampling") - 1;
    d.m_nTimeBase = ParamInt(f, "timeBase") - 1;
    d.m_strNumber = NumberText(ParamInt(f, "number"));
}

int OpenFilter(EditContext& c)
{
    CItemBase& f = c.item;
    CFilterBlockDlg d(c.parent);
    FillFilter(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    f.SetSymbol(d.m_strSymbol);
    if (d.m_bNameEnabled) {
        static_cast<CFilter&>(f).m_nCurSource = d.m_nCurSource;
        static_cast<CFilter&>(f).m_nCurSn = d.m_nCurSn;
    }
    SetParamValue(f, "preset", d.m_nSource);
    SetParamValue(f, "sn", d.m_nSn);
    SetParamValue(f, "sampling", d.m_nSampling + 1);
    SetParamValue(f, "timeBase", d.m_nTimeBase + 1);
    c.program.ApplyMode(f, d.m_nMode + 1);
    MoveBlockNumber(c, *f.NumberField(), BlockNumberValue(d.m_strNumber));
    return result;
}

} // namespace blockedit
