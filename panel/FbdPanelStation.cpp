#include "panel/FbdPanelStation.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "panel/PanelStation.h"

namespace {

struct FbdMenuRow {
    const char* stop5;
    const char* run5;
    const char* stop4;
    const char* run4;
};

// The FBD station's main menu by line (the item is the line + 1).
const FbdMenuRow kFbdMenu[] = {
    {"FBD", "FBD", "FBD", "FBD"},
    {"PARAMETER", "PARAMETER", "PARAMETER", "PARAMETER"},
    {"RUN", "STOP", "RUN", "STOP"},
    {"DATA REGISTER", "DATA REGISTER", "DATA REGISTER", "DATA REGISTER"},
    {"CLEAR PROG.", "WRITE", "CLEAR PROG.", "WRITE"},
    {"PLC->SD", "SET RTC", "WRITE", "SET RTC"},
    {"SD->PLC", "PASSWORD", "READ", "PASSWORD"},
    {"SET", "LANGUAGE", "SET", "LANGUAGE"},
    {"SET RTC", "OUTPUT RECORD", "SET RTC", nullptr},
    {"ANALOG SET", "NET I/O STATUS", "ANALOG SET", nullptr},
    {"PASSWORD", nullptr, "PASSWORD", nullptr},
    {"LANGUAGE", nullptr, "LANGUAGE", nullptr},
    {"INITIAL", nullptr, "INITIAL", nullptr},
    {"OUTPUT RECORD", nullptr, nullptr, nullptr},
    {"FORMAT CARD", nullptr, nullptr, nullptr},
    {"NET CONFIG", nullptr, nullptr, nullptr},
    {"NET I/O SET", nullptr, nullptr, nullptr},
    {"MODBUS SET", nullptr, nullptr, nullptr},
    {"MAIL DATA", nullptr, nullptr, nullptr},
};

const int kFbdMenuLines = int(sizeof kFbdMenu / sizeof kFbdMenu[0]);

} // namespace

FbdPanelStation::FbdPanelStation(CFBDProgram& program, std::function<void()> markModified)
    : m_p(program), m_markModified(std::move(markModified))
{
}

CPanelState& FbdPanelStation::State() { return m_p; }
bool FbdPanelStation::IsSeries3() const { return m_p.IsSeries3(); }
int FbdPanelStation::MenuLanguage() const { return m_p.m_nMenuLanguage; }
int FbdPanelStation::Password() const { return m_p.m_nPassword; }
int FbdPanelStation::ModelCode() const { return m_p.m_nModelCode; }
int FbdPanelStation::ExpansionGroups() const { return ExpansionGroupCount(m_p); }
bool FbdPanelStation::KeyInputsEnabled() const { return ::KeyInputsEnabled(m_p); }
bool FbdPanelStation::IsSimulating() const { return m_p.m_bSimulating != 0; }
bool FbdPanelStation::IsMonitoring() const { return m_p.m_bMonitoring != 0; }
bool FbdPanelStation::IsLinked() const { return m_p.m_bLinked != 0; }

bool FbdPanelStation::IsRunning() const
{
    return IsStationRunning(m_p);
}

PanelClock FbdPanelStation::Clock() const
{
    return m_p.m_bLinked ? RelayPanelClock() : m_pcClock();
}

int FbdPanelStation::StatusBit(int slot) const
{
    return slot >= 0 && slot < STATUS_IMAGE_SIZE ? m_p.m_StatusImage[slot] : 0;
}

void FbdPanelStation::SetStatusBit(int slot, int value)
{
    if (slot >= 0 && slot < STATUS_IMAGE_SIZE)
        m_p.m_StatusImage[slot] = value;
}

float FbdPanelStation::AnalogInput(int n) const
{
    return n >= 0 && n < 4 ? m_p.m_AnalogValues[n + 1] : 0.0f;
}

void FbdPanelStation::SetAnalogInput(int n, float volts)
{
    if (n >= 0 && n < 4)
        m_p.m_AnalogValues[n + 1] = volts;
}

int FbdPanelStation::MenuLineCount() const
{
    return kFbdMenuLines;
}

PanelMenuLine FbdPanelStation::MenuLine(int line) const
{
    if (line < 0 || line >= kFbdMenuLines)
        return {nullptr, nullptr};
    const FbdMenuRow& row = kFbdMenu[line];
    return m_p.IsSeries3() ? PanelMenuLine{row.stop5, row.run5} : PanelMenuLine{row.stop4, row.run4};
}

// The panel's changes to the diagram are one undo step, pushed when the
// panel is left (m_bPanelEdited); the set value is the only field so far.
bool FbdPanelStation::ApplyParameter(const PanelEdit& edit)
{
    if (edit.table != ELEM_AQ || edit.field != 0)
        return false;
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CItemBase* e = m_p.m_ItemList.GetAt(i);
        if (!e || e->m_nType != ELEM_AQ || e->m_strName.Right(2) != PadNumber(edit.number, 2))
            continue;
        static_cast<CAQ*>(e)->m_nPreset = edit.value;
        m_p.m_bPanelEdited = 1;
        MarkModified();
        return true;
    }
    return false;
}

void FbdPanelStation::MarkModified()
{
    if (m_markModified)
        m_markModified();
}
