// The dialogs of the blocks with a column of presets (AS, MD, MX, PID).
#include "fbd_dialogs/CPresetBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>
#include <memory>

namespace blockedit {

// Where the dialog's presets live in the element, with the input pin that
// supplies each when wired.
struct PresetBinding {
    int count;
    int* values[PRESET_FIELDS_MAX];
    int pins[PRESET_FIELDS_MAX];
    int* current;
    int* number;
    int* decimals;
};

template <class TBlock>
PresetBinding BindArithmetic(CItemBase& item)
{
    CArithmeticFields& a = static_cast<TBlock&>(item);
    return {3, {&a.m_nV1, &a.m_nV2, &a.m_nV3}, {2, 3, 4}, &a.m_nCurrent, &a.m_nNumber, nullptr};
}

PresetBinding BindMx(CItemBase& item)
{
    CMX& m = static_cast<CMX&>(item);
    return {4, {&m.m_nPreset[0], &m.m_nPreset[1], &m.m_nPreset[2], &m.m_nPreset[3]}, {4, 5, 6, 7},
            &m.m_nCurrent, &m.m_nNumber, &m.m_nDecimals};
}

PresetBinding BindPid(CItemBase& item)
{
    CPID& p = static_cast<CPID&>(item);
    return {6, {&p.m_nSV, &p.m_nPV, &p.m_nTs, &p.m_nKp, &p.m_nTi, &p.m_nTd}, {2, 3, 4, 5, 6, 7},
            &p.m_nMV, &p.m_nNumber, &p.m_nDecimals};
}

template <class Dialog>
std::unique_ptr<CPresetBlockDlg> MakePresetDialog(CWnd* parent)
{
    return std::make_unique<Dialog>(parent);
}

void FillPresetDialog(EditContext& c, CPresetBlockDlg& d, const PresetBinding& b)
{
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = c.item.m_strSymbol;
    d.m_nCurrent = *b.current;
    for (int i = 0; i < b.count; ++i) {
        d.m_strValue[i].Format("%d", *b.values[i]);
        d.m_bLinked[i] = IsInputPinConnected(c.program, c.item, b.pins[i]);
    }
    d.m_strNumber = NumberText(*b.number);
    if (b.decimals)
        d.m_nDecimals = *b.decimals;
}

using PresetDialogMaker = std::unique_ptr<CPresetBlockDlg> (*)(CWnd*);

int OpenPresetWith(EditContext& c, PresetDialogMaker make, PresetBinding (*bind)(CItemBase&))
{
    const PresetBinding b = bind(c.item);
    std::unique_ptr<CPresetBlockDlg> d = make(c.parent);
    FillPresetDialog(c, *d, b);
    const int result = d->DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d->m_strSymbol);
    if (d->m_bNameEnabled)
        *b.current = d->m_nCurrent;
    for (int i = 0; i < b.count; ++i)
        *b.values[i] = std::atoi(d->m_strValue[i].GetString());
    if (b.decimals)
        *b.decimals = d->m_nDecimals;
    MoveBlockNumber(c, *b.number, BlockNumberValue(d->m_strNumber));
    return result;
}

int OpenAs(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CASBlockDlg>, BindArithmetic<CAS>); }
int OpenMd(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CMDBlockDlg>, BindArithmetic<CMD>); }
int OpenMx(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CMXBlockDlg>, BindMx); }
int OpenPid(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CPIDBlockDlg>, BindPid); }

} // namespace blockedit
