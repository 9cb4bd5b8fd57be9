#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "panel/PanelStation.h"
#include "panel_fbd/FbdMenuPages.h"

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

// The panel's changes to the diagram go through the program's edit door;
// the AQ set value is the only field of its own so far.
bool FbdPanelStation::ApplyParameter(const PanelEdit& edit)
{
    if (edit.field != FBD_EDIT_SET_VALUE)
        return ApplyHmiEdit(edit);
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        const CItemBase& e = *m_p.m_ItemList.GetAt(i);
        if (!e.IsKind(edit.table) || e.m_strName.Right(2) != PadNumber(edit.number, 2))
            continue;
        const BOOL stored = m_p.EditParameters(i, [&](CItemBase& item, BOOL, BOOL&) {
            SetParamValue(item, "preset", edit.value);
            return IDOK;
        });
        if (stored)
            MarkModified();
        return stored;
    }
    return false;
}

void FbdPanelStation::EndSession()
{
    m_nHmiEditPin = 0;
    m_marks.specialPending = -1;
    m_marks.pwmKind = -1;
    m_hmi.EndSession();
    // The page is drawn again from the program: a refusal mark has nothing
    // left to cover.
    m_marks.paramMarkCell = -1;
    m_marks.paramEdit = FbdParamEdit{};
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

const CPanelPage& FbdPanelStation::KindPage(int id) const
{
    switch (id) {
    case PANEL_PAGE_MAIN_MENU: return MainMenuPanelPage();
    case PANEL_PAGE_FBD_ITEM: return FbdItemPanelPage();
    case PANEL_PAGE_FBD_EDITOR: return FbdEditorPanelPage();
    default: return StatusPanelPage();
    }
}

IFbdParameterPages* FbdParameterPagesOf(const CPanelMachine& m)
{
    IFbdPanelSettings* settings = m.Station().FbdSettings();
    return settings ? &settings->ParameterPages() : nullptr;
}
