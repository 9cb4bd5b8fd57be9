// The FBD view's commands on how the diagram is shown: the three zoom
// steps, and Properties, which lists the selected elements' parameters.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "platform/CCmdUI.h"
#include "platform/CWinApp.h"

namespace {

const double kZoomStepOut = 0.8, kZoomStepIn = 1.25;
// Out stops below this, in above the other: from 0.8 about 0.21 and 4.77.
const double kZoomOutFloor = 0.2402, kZoomInCeiling = 4.16;
const float kZoomHome = 0.8f;

} // namespace

void CFBDView::OnZoomOut()
{
    if (BindProgram() && m_pProgram->m_fZoom > kZoomOutFloor)
        m_pProgram->m_fZoom = float(m_pProgram->m_fZoom * kZoomStepOut);
    RefreshAfterZoom();
}

void CFBDView::OnZoomIn()
{
    if (BindProgram() && m_pProgram->m_fZoom < kZoomInCeiling)
        m_pProgram->m_fZoom = float(m_pProgram->m_fZoom * kZoomStepIn);
    RefreshAfterZoom();
}

void CFBDView::OnZoomBack()
{
    if (BindProgram())
        m_pProgram->m_fZoom = kZoomHome;
    RefreshAfterZoom();
}

// The zoom is the program's own view state: the document stays unmodified.
void CFBDView::RefreshAfterZoom()
{
    if (CWnd* main = AfxGetMainWnd())
        main->Invalidate();
    UpdateScrollSizes();
    Invalidate();
}

// The parameter list of the selected elements; without one installed, the
// first selected element's own dialog.
void CFBDView::OnProperties()
{
    if (!BindProgram() || m_selItems.empty() || m_pProgram->m_bMonitoring)
        return;
    CFBDElementEditors* editors = GetFBDElementEditors();
    if (editors && editors->ShowParameterList(this, *this, TRUE) != -1)
        return;
    EditElementProperties(m_selItems.front());
}

void CFBDView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BindProgram() && !m_selItems.empty() && !m_pProgram->m_bMonitoring);
}
