#include "panel/FbdPanelStation.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "panel/PanelStation.h"

namespace {

// The FBD station's main menu by line (the item is the line + 1).
const PanelMenuRow kFbdMenu[] = {
    {"FBD", "FBD", "FBD", "FBD"},
    {"PARAMETER", "PARAMETER", "PARAMETER", "PARAMETER"},
    {"RUN", "STOP", "RUN", "STOP"},
    {"DATA REGISTER", "DATA REGISTER", "DATA REGISTER", "DATA REGISTER"},
    {"CLEAR PROG.", "WRITE", "CLEAR PROG.", "WRITE"},
    {"PLC->SD", "SET RTC", "WRITE", "SET RTC"},
    {"SD->PLC", "PASSWORD", "READ", "PASSWORD"},
    {"SET", "LANGUAGE", "SET", "LANGUAGE"},
    {"SET RTC", "OUTPUT RECORD", "SET RTC", "OUTPUT RECORD"},
    {"ANALOG SET", "NET I/O STATUS", "ANALOG SET", "NET I/O STATUS"},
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
    : ProgramPanelStation(program, kFbdMenu, kFbdMenuLines, std::move(markModified)), m_p(program)
{
}

// The panel's changes to the diagram are one undo step, pushed when the
// panel is left (m_bPanelEdited); the set value is the only field so far.
bool FbdPanelStation::ApplyParameter(const PanelEdit& edit)
{
    if (edit.field != FBD_EDIT_SET_VALUE)
        return ApplyHmiEdit(edit);
    // Only an AQ's set value is edited so far.
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CAQ* aq = dynamic_cast<CAQ*>(m_p.m_ItemList.GetAt(i));
        if (!aq || !aq->IsKind(edit.table) || aq->m_strName.Right(2) != PadNumber(edit.number, 2))
            continue;
        aq->m_nPreset = edit.value;
        m_p.m_bPanelEdited = 1;
        MarkModified();
        return true;
    }
    return false;
}

void FbdPanelStation::EndSession()
{
    m_nHmiEditPin = 0;
    m_nSpecialPending = -1;
    m_nHmiMarkCell = -1;
    m_p.EndPanelEdits();
}

// The I/O display settings keep an FBD station's mask in this word of the
// program; pages 1-5 use bits 1-5, the analog pages 6-9 bits 10-13, page 0
// is always shown.
static const int kHiddenPagesWord = 15;

bool FbdPanelStation::StatusPageHidden(int page) const
{
    if (page < 1 || page > FBD_STATUS_PAGE_LAST)
        return false;
    const int bit = page <= 5 ? page : page + 4;
    return (m_p.m_MiscWords[kHiddenPagesWord] >> bit) & 1;
}
