// The main frame's settings commands that open the FBD form of a settings
// window: the FBD station keeps its values in its own records, the dialogs
// are the ones ladder stations use.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDProgram.h"
#include "resource.h"
#include "settings/CAnalogSetDlg.h"

// The FBD station's analog calibration: gain, offset and sign as integers;
// the dialog stores and, when linked, sends all eight channels itself.
void CMainFrame::OnFbdAnalogSet()
{
    CHX5Doc* doc = GetDocument();
    CFBDProgram* program = doc ? doc->GetCurrentFbdProgram() : nullptr;
    if (!program)
        return;
    CAnalogSetDlg dlg(this);
    dlg.m_pFbdProgram = program;
    dlg.m_bLadderStation = 0;
    if (dlg.DoModal() == IDOK)
        doc->SetModifiedFlag();
}
