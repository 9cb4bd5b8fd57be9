// The dialogs of the blocks with a column of presets (AS, MD, MX, PID).
#include "fbd_dialogs/CPresetBlockDlg.h"

#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/ElementPins.h"

#include <cstdlib>
#include <memory>

namespace blockedit {

// The dialog's presets as fields of the kind's parameter description, each
// with the input pin that supplies it when wired; the current value's field
// and whether the kind keeps decimals.
struct PresetField {
    const char* key;
    // Tells apart values that share one key, as the MX presets do with "preset" 0 to 3.
    int index;
    int pin;
};

// The count must equal the fieldCount of the dialog's shape, since both index m_strValue and
// m_bLinked from 0.
struct PresetBinding {
    int count;
    PresetField values[PRESET_FIELDS_MAX];
    const char* current;
    bool decimals;
};

// Serves both AS and MD, whose three presets have the same keys and pins.
const PresetBinding kArithmetic = {3, {{"v1", 0, 2}, {"v2", 0, 3}, {"v3", 0, 4}}, "current", false};
const PresetBinding kMx = {
    4, {{"preset", 0, 4}, {"preset", 1, 5}, {"preset", 2, 6}, {"preset", 3, 7}}, "current", true};
const PresetBinding kPid = {
    6, {{"sv", 0, 2}, {"pv", 0, 3}, {"ts", 0, 4}, {"kp", 0, 5}, {"ti", 0, 6}, {"td", 0, 7}}, "mv", true};

// Gives the dialog classes one function type, so OpenPresetWith can take the maker as a plain
// pointer.
template <class Dialog>
std::unique_ptr<CPresetBlockDlg> MakePresetDialog(CWnd* parent)
{
    return std::make_unique<Dialog>(parent);
}

void FillPresetDialog(EditContext& c, CPresetBlockDlg& d, const PresetBinding& b)
{
    // In a live view the number, presets and decimals are locked, while OpenPresetWith still
    // stores the symbol.
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_strSymbol = c.item.m_strSymbol;
    d.m_nCurrent = ParamInt(c.item, b.current);
    for (int i = 0; i < b.count; ++i) {
        d.m_strValue[i] = ParamText(c.item, b.values[i].key, b.values[i].index);
        d.m_bLinked[i] = IsInputPinConnected(c.program, c.item, b.values[i].pin);
    }
    d.m_strNumber = NumberText(ParamInt(c.item, "number"));
    if (b.decimals)
        d.m_nDecimals = ParamInt(c.item, "decimals");
}

using PresetDialogMaker = std::unique_ptr<CPresetBlockDlg> (*)(CWnd*);

// The element is written only after IDOK; any other result returns with it untouched. The dialog
// object outlives DoModal, so its members can still be read afterwards.
int OpenPresetWith(EditContext& c, PresetDialogMaker make, const PresetBinding& b)
{
    std::unique_ptr<CPresetBlockDlg> d = make(c.parent);
    FillPresetDialog(c, *d, b);
    const int result = d->DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d->m_strSymbol);
    // In a live view the current value shown at opening may be out of date by now, so it is not
    // written back.
    if (d->m_bNameEnabled)
        SetParamValue(c.item, b.current, d->m_nCurrent);
    // Locked or wired presets are written too, but their edits were disabled, so they carry the
    // values loaded at opening. An empty text is stored as 0, which is what atoi returns for it.
    for (int i = 0; i < b.count; ++i)
        SetParamValue(c.item, b.values[i].key, std::atoi(d->m_strValue[i].GetString()), b.values[i].index);
    if (b.decimals)
        SetParamValue(c.item, "decimals", d->m_nDecimals);
    // The number goes through MoveBlockNumber rather than SetParamValue, unlike the other values.
    MoveBlockNumber(c, *c.item.NumberField(), BlockNumberValue(d->m_strNumber));
    return result;
}

int OpenAs(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CASBlockDlg>, kArithmetic); }
int OpenMd(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CMDBlockDlg>, kArithmetic); }
int OpenMx(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CMXBlockDlg>, kMx); }
int OpenPid(EditContext& c) { return OpenPresetWith(c, MakePresetDialog<CPIDBlockDlg>, kPid); }

} // namespace blockedit
