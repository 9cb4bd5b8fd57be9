// Update requests: what the first update handler sets, or, without one, the
// item enabled exactly when some target would run the command.
#include "platform/CCmdUI.h"

#include "platform/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    m_bCheckChanged = TRUE;
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    m_bRadio = TRUE;
}

void CCmdUI::SetText(const char* lpszText)
{
    m_strText = lpszText ? lpszText : "";
    m_bTextChanged = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    m_bCheckChanged = FALSE;
    m_bTextChanged = FALSE;
    if (!pTarget)
        return FALSE;
    if (pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this))
        return TRUE;
    if (bDisableIfNoHandler)
        Enable(pTarget->OnCmdMsg(m_nID, CN_PROBE_COMMAND, nullptr));
    return FALSE;
}
