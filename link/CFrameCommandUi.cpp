// Boxes and timers of a station frame for the generic device commands.
#include "link/CFrameCommandUi.h"

#include "platform/CFrameWnd.h"
#include "platform/Shell.h"

void CFrameCommandUi::ShowMessage(const CString& text)
{
    AfxMessageBox(text);
}

void CFrameCommandUi::SetStationTimer(UINT timer, UINT period)
{
    if (m_pFrame)
        m_pFrame->SetTimer(timer, period);
}
