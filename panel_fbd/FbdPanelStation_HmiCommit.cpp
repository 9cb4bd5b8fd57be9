// OK on an FBD HMI field being edited: the value the browsing page held
// since its edit began turned into the change it stands for, and the change
// applied through the program's doors.
// A marker's state (a monitored controller gets the force too) and a
// block's constant setting are each one edit through the program's door.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/StatusImage.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

int HexValue(BYTE c)
{
    return CFBDProgram::HexCharToInt(char(c));
}

// The input pin that feeds the setting a field line names (number and
// selector as the line gives them).
int LineSettingPin(const CItemBase& e, int number, int setting)
{
    return e.SettingInputPin(e.PresetLineSetting(number, setting));
}

// A register or an output takes only a source the diagram has or the
// station names; the other fields' sources are the wiring's to refuse.
const int kSourceCheckedKinds[] = {ELEM_DR, ELEM_AQ};

bool RefusesSource(const CFBDProgram& p, const CItemBase& block, int source)
{
    if (std::none_of(std::begin(kSourceCheckedKinds), std::end(kSourceCheckedKinds),
                     [&](int kind) { return block.IsKind(kind); }))
        return false;
    const int kind = source / 1000, number = source % 1000;
    const bool blockSource = kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2;
    return source < 0 || !p.IsPanelSourceAvailable(block, blockSource ? 0 : kind, number, kind == FBD_SOURCE_BLOCK2);
}

int IndexOf(const CItemBase* e, const CFBDProgram& p)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i) == e)
            return i;
    return -1;
}

bool BitEdit(BYTE letter, BYTE hi, BYTE lo, int value, PanelEdit& edit)
{
    if (letter != 'M' && letter != 'N')
        return false;
    edit = {letter == 'M' ? ELEM_MARKER : ELEM_NMARKER, HexValue(hi) * 16 + HexValue(lo), FBD_EDIT_STATE, value};
    return true;
}

// The marker kinds a state edit sets, by the edit's table (N for any other):
// the status bits each kind's states start at.
struct StateKind {
    int type;
    int statusBase;
};
const StateKind kStateKinds[] = {{ELEM_MARKER, STATUS_M}, {ELEM_NMARKER, STATUS_N}};

const StateKind& StateKindOf(int table)
{
    for (const StateKind& kind : kStateKinds)
        if (kind.type == table)
            return kind;
    return kStateKinds[1];
}

// The marker an edit's state names ("M0A", "N01").
CString StateMarkerName(const PanelEdit& edit)
{
    CString name;
    name.Format("%s%.2X", FindElementKind(StateKindOf(edit.table).type)->prefix, unsigned(edit.number));
    return name;
}

} // namespace

bool FbdPanelStation::HmiFieldEdit(CPanelLcd& lcd, PanelEdit& edit)
{
    m_nHmiEditPin = 0;
    return m_hmi.FieldEdit(lcd, edit);
}

bool FbdPanelStation::HmiStateEdit(const BYTE* operand, int state, PanelEdit& edit) const
{
    return BitEdit(operand[0], operand[1], operand[2], state, edit);
}

bool FbdPanelStation::HmiClockEdit(const BYTE* line, PanelEdit& edit) const
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    if (!block)
        return false;
    edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_CLOCK, HexValue(line[5])};
    return true;
}

FbdHmiCommit FbdPanelStation::HmiPresetEdit(const BYTE* line, int source, double held, PanelEdit& edit)
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    if (!block)
        return FBD_HMI_COMMIT_NONE;
    const int number = HexValue(line[2]) * 16 + HexValue(line[3]);
    const int setting = HexValue(line[5]);
    if (source >= 0) {
        if (RefusesSource(m_p, *block, source))
            return FBD_HMI_COMMIT_REFUSED;
        edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_SOURCE + LineSettingPin(*block, number, setting), source};
        return FBD_HMI_COMMIT_EDIT;
    }
    // An analog output's line sets its value (a quarter of it in modes 1 and 3).
    if (line[1] == 'O') {
        const int channel = std::atoi(block->m_strName.Right(2));
        const int v = int(std::lround(held * 100));
        edit = {block->m_nType, channel, FBD_EDIT_SET_VALUE, HmiCurrentOutput(block->m_strName) ? v / 4 : v};
        return FBD_HMI_COMMIT_EDIT;
    }
    const char* key = block->PresetLineSetting(number, setting);
    const CKindParams* params = FindKindParams(block->m_nType);
    for (int k = 0; key && params && k < params->count; ++k) {
        if (std::strcmp(params->fields[k].key, key) != 0)
            continue;
        const bool real = params->fields[k].form == PARAM_REAL;
        const int value = int(std::lround(real ? held * 100 : held));
        edit = {block->m_nType, IndexOf(block, m_p) + 1, FBD_EDIT_SETTING + k, value};
        m_nHmiEditPin = LineSettingPin(*block, number, setting);
        return FBD_HMI_COMMIT_EDIT;
    }
    return FBD_HMI_COMMIT_NONE;
}

bool FbdPanelStation::ApplyHmiEdit(const PanelEdit& edit)
{
    if (edit.field == FBD_EDIT_STATE) {
        const CString name = StateMarkerName(edit);
        int index = 0;
        while (index < m_p.m_ItemList.GetCount() && m_p.m_ItemList.GetAt(index)->m_strName != name)
            ++index;
        const int state = edit.value ? 1 : 0;
        if (index == m_p.m_ItemList.GetCount() || edit.number < 1 || !m_p.EditParameters(index, [&](CItemBase& e, BOOL, BOOL&) {
                e.m_nValue = state;
                return IDOK;
            }))
            return false;
        SetStatusBit(StateKindOf(edit.table).statusBase + edit.number - 1, state);
        MarkModified();
        return true;
    }
    if (edit.field == FBD_EDIT_CLOCK)
        return ApplyHmiClock(edit);
    if (edit.field >= FBD_EDIT_SOURCE)
        return ApplyHmiSource(edit);
    return ApplySettings({edit});
}

// The settings of one element, each checked against its kind's description:
// all stored in one step of the program's edit door, or none.
bool FbdPanelStation::ApplySettings(const std::vector<PanelEdit>& edits)
{
    struct Setting {
        const CParamField* field;
        int valueIndex;
        double value;
    };
    std::vector<Setting> settings;
    const int index = edits.empty() ? -1 : edits.front().number - 1;
    if (index < 0 || index >= m_p.m_ItemList.GetCount())
        return false;
    CItemBase& e = *m_p.m_ItemList.GetAt(index);
    const CKindParams* params = FindKindParams(e.m_nType);
    for (const PanelEdit& edit : edits) {
        const int k = (edit.field - FBD_EDIT_SETTING) % FBD_EDIT_SETTING_INDEX;
        const int valueIndex = (edit.field - FBD_EDIT_SETTING) / FBD_EDIT_SETTING_INDEX;
        if (!params || edit.number != index + 1 || edit.table != e.m_nType || edit.field < FBD_EDIT_SETTING
            || edit.field >= FBD_EDIT_SOURCE || k >= params->count || valueIndex >= params->fields[k].repeat)
            return false;
        const CParamField& field = params->fields[k];
        settings.push_back({&field, valueIndex, field.form == PARAM_REAL ? edit.value / 100.0 : edit.value});
    }
    const BOOL stored = m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
        for (const Setting& s : settings) {
            if (s.field->form == PARAM_TEXT) {
                CString text;
                text.Format("%.2d", int(s.value));
                SetParamText(item, s.field->key, text);
            } else {
                SetParamValue(item, s.field->key, s.value, s.valueIndex);
            }
        }
        // The constant takes the place of a source the setting had.
        if (m_nHmiEditPin > 0)
            m_p.UnwireInput(item, m_nHmiEditPin);
        return IDOK;
    });
    m_nHmiEditPin = 0;
    if (!stored)
        return false;
    m_p.ClampSimValueToPreset(e.m_strName);
    MarkModified();
    return true;
}

bool FbdPanelStation::ApplyParameters(const std::vector<PanelEdit>& edits)
{
    return edits.size() > 1 ? ApplySettings(edits) : !edits.empty() && ApplyParameter(edits.front());
}

// A marker's state goes to a monitored controller as a force; settings are
// written with the program.
bool FbdPanelStation::ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const
{
    if (edit.field != FBD_EDIT_STATE)
        return false;
    const CString name = StateMarkerName(edit);
    out.command = CMD_FBD_CW;
    out.bytes.assign(RELAY_BUFFER_SIZE, 0);
    m_p.BoundLink().BuildCW(out.bytes.data(), name, edit.value, out.command);
    out.bytes.resize(size_t(RelayRequestLength(out.command)));
    return true;
}
