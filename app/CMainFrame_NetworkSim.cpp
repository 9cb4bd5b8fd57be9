// The main frame's Simulate Control and Network Set commands: each copies
// the current station's settings into its dialog, runs it modally and takes
// the edited copy back only on OK.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "link/CProgramBase.h"
#include "settings/CSimControlDlg.h"
#include "resource.h"

void CMainFrame::OnSimulatorControl()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    CSimControlDlg dlg(this);
    dlg.m_rules = program->m_SimRules;
    if (dlg.DoModal() != IDOK)
        return;
    program->m_SimRules = dlg.m_rules;
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}
