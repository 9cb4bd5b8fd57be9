// The operand dialogs (I, Ai, HS-I, Q, X, Y, M, N, H, Z, AT, J, K, NI, NQ): filled from
// the element through the kind's parameter description, the answers written
// back with the program's Ai and HS-I values. The HMI screen's mode is the
// screen's own: it has no description.
#include "fbd_dialogs/COperandBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/ElementPins.h"

#include <memory>

namespace blockedit {

using OperandDialog = std::unique_ptr<COperandBlockDlg>;

OperandDialog MakePlain(EditContext& c, const OperandDlgRow& row)
{
    return std::make_unique<COperandBlockDlg>(row, c.parent);
}

OperandDialog MakeMarker(EditContext& c, const OperandDlgRow& row)
{
    return std::make_unique<CMarkerBlockDlg>(row, c.parent);
}

OperandDialog MakeNaq(EditContext& c, const OperandDlgRow& row)
{
    auto d = std::make_unique<CNAQBlockDlg>(row, c.parent);
    d->m_nPreset = ParamInt(c.item, "preset");
    d->m_bInputConnected = IsElementFed(c.program, c.item);
    return d;
}

OperandDialog MakeHmi(EditContext& c, const OperandDlgRow& row)
{
    auto d = std::make_unique<CHMIBlockDlg>(row, c.parent);
    d->m_nMode = static_cast<CHMI&>(c.item).m_nMode;
    return d;
}

OperandDialog MakeHsInput(EditContext& c, const OperandDlgRow& row)
{
    auto d = std::make_unique<CHSInputBlockDlg>(row, c.parent);
    d->m_nSetpoint = ParamInt(c.item, "setValue");
    return d;
}

OperandDialog MakeAinput(EditContext& c, const OperandDlgRow& row)
{
    auto d = std::make_unique<CAnalogInputBlockDlg>(row, c.parent);
    const int n = ElementNumberAt(c.item.m_strName, 2);
    d->m_fValue = n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS ? c.program.m_fAiValue[n] : 0.0f;
    return d;
}

// The values the five members add, written to the element and, for Ai and
// HS-I, to the program's table slot of the chosen number.
void ApplyOperandValues(EditContext& c, COperandBlockDlg& d, int newIndex)
{
    const int slot = newIndex + 1;
    if (auto* naq = dynamic_cast<CNAQBlockDlg*>(&d))
        SetParamValue(c.item, "preset", naq->m_nPreset);
    if (auto* hmi = dynamic_cast<CHMIBlockDlg*>(&d))
        static_cast<CHMI&>(c.item).m_nMode = hmi->m_nMode;
    if (auto* hsi = dynamic_cast<CHSInputBlockDlg*>(&d)) {
        SetParamValue(c.item, "setValue", hsi->m_nSetpoint);
        if (slot >= 1 && slot <= CFBDProgram::HS_INPUTS)
            c.program.m_nHsSetValue[slot] = hsi->m_nSetpoint;
    }
    if (auto* ai = dynamic_cast<CAnalogInputBlockDlg*>(&d)) {
        SetParamValue(c.item, "value", double(ai->m_fValue));
        if (slot >= 1 && slot <= CFBDProgram::ANALOG_CHANNELS)
            c.program.m_fAiValue[slot] = ai->m_fValue;
    }
}

int OpenOperandWith(EditContext& c, OperandDialog (*make)(EditContext&, const OperandDlgRow&))
{
    const OperandDlgRow* row = FindOperandDlgRow(c.item.m_nType);
    OperandDialog d = make(c, *row);
    FillNameDialog(c, *d);
    const int oldIndex = d->FindNameIndex(c.item.m_strName);
    const int result = d->DoModal();
    if (result != IDOK)
        return result;
    c.item.SetSymbol(d->m_strSymbol);
    const int newIndex = d->FindNameIndex(d->m_strName);
    ApplyOperandValues(c, *d, newIndex >= 0 ? newIndex : oldIndex);
    const CString before = c.item.m_strName;
    MoveName(c, d->m_pKind, oldIndex, d->m_strName);
    c.hmiNamesChanged = row->rebuildsHmi && c.item.m_strName != before;
    return result;
}

int OpenOperand(EditContext& c) { return OpenOperandWith(c, MakePlain); }
int OpenMarker(EditContext& c) { return OpenOperandWith(c, MakeMarker); }
int OpenNaq(EditContext& c) { return OpenOperandWith(c, MakeNaq); }
int OpenHmi(EditContext& c) { return OpenOperandWith(c, MakeHmi); }
int OpenHsInput(EditContext& c) { return OpenOperandWith(c, MakeHsInput); }
int OpenAinput(EditContext& c) { return OpenOperandWith(c, MakeAinput); }

} // namespace blockedit
