// The ladder station's preset tables edited in dialogs: the data register
// sources, the analog outputs and the network analog outputs. Each dialog
// works on copies; OK copies them back and marks the project modified.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "resource.h"
#include "settings/CAQOutputSetDlg.h"
#include "settings/CDRSetDlg.h"
#include "settings/CNetAQSetDlg.h"

#include <cstring>

namespace {

// The cast is unchecked, so the kind test has to come first. A null program or one whose m_nKind
// is not 0 gives null, and the handlers below then return before they open a dialog.
CLadderProgram* LadderStation(CProgramBase* program)
{
    return program && program->m_nKind == 0 ? static_cast<CLadderProgram*>(program) : nullptr;
}

} // namespace

void CMainFrame::OnDataRegisterSet()
{
    CLadderProgram* program = LadderStation(GetTakeActiveProgram());
    if (!program)
        return;
    CDRSetDlg dlg;
    dlg.m_program = program;
    // The byte copies in both directions use the size of the program's table. If the two arrays
    // ever differ in size the build stops here, where memcpy would read or write past the smaller
    // one.
    static_assert(sizeof dlg.m_list.m_DataRegs == sizeof program->m_RegisterParams, "register table");
    std::memcpy(dlg.m_list.m_DataRegs, program->m_RegisterParams, sizeof program->m_RegisterParams);
    // The dialog takes a plain flag: register type 0 gives FALSE, any other value gives TRUE.
    dlg.m_list.m_bSignedValues = program->m_nRegisterType != 0;
    if (dlg.DoModal() != IDOK)
        return;
    std::memcpy(program->m_RegisterParams, dlg.m_list.m_DataRegs, sizeof program->m_RegisterParams);
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}

void CMainFrame::OnAnalogOutputSet()
{
    CLadderProgram* program = LadderStation(GetTakeActiveProgram());
    if (!program)
        return;
    CAQOutputSetDlg dlg;
    dlg.m_pLadderProgram = program;
    static_assert(sizeof dlg.m_aqTable == sizeof program->m_AqOutputParams, "analog output table");
    std::memcpy(dlg.m_aqTable, program->m_AqOutputParams, sizeof dlg.m_aqTable);
    std::memcpy(dlg.m_nPresetRaw, program->m_AqPresetRaw, sizeof dlg.m_nPresetRaw);
    if (dlg.DoModal() != IDOK)
        return;
    // The program is written only after IDOK, so any other answer leaves it as it was. The
    // parameters, modes and raw presets are copied together before the document is marked
    // modified.
    std::memcpy(program->m_AqOutputParams, dlg.m_aqTable, sizeof dlg.m_aqTable);
    std::memcpy(program->m_AqMode, dlg.m_nMode, sizeof dlg.m_nMode);
    std::memcpy(program->m_AqPresetRaw, dlg.m_nPresetRaw, sizeof dlg.m_nPresetRaw);
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}

void CMainFrame::OnNQOutputSet()
{
    CLadderProgram* program = LadderStation(GetTakeActiveProgram());
    if (!program)
        return;
    CNetAQSetDlg dlg;
    // As with the other tables, a size mismatch has to fail at compile time, because memcpy checks
    // no bounds.
    static_assert(sizeof dlg.m_table == sizeof program->m_NetAqParams, "network output table");
    std::memcpy(dlg.m_table, program->m_NetAqParams, sizeof dlg.m_table);
    if (dlg.DoModal() != IDOK)
        return;
    std::memcpy(program->m_NetAqParams, dlg.m_table, sizeof dlg.m_table);
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}
