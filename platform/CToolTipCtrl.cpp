// Tooltips as the toolkit's widget tooltips of each tool window.
#include "platform/CToolTipCtrl.h"

#include "platform/CWnd.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

// Keeps the text of each tool window in m_tools and copies it to the widget's own tooltip through
// Apply. The texts stay in the map while deactivated, so Activate can bring them back. Create must
// come first, as AddTool refuses without a parent.
BOOL CToolTipCtrl::Create(CWnd* pParentWnd)
{
    if (!pParentWnd)
        return FALSE;
    m_pParent = pParentWnd;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* lpszText)
{
    if (!m_pParent || !pWnd || !pWnd->IsWindow())
        return FALSE;
    m_tools[pWnd] = lpszText ? lpszText : "";
    Apply(pWnd);
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const char* lpszText, CWnd* pWnd)
{
    auto it = m_tools.find(pWnd);
    if (it == m_tools.end())
        return;
    it->second = lpszText ? lpszText : "";
    Apply(pWnd);
}

void CToolTipCtrl::DelTool(CWnd* pWnd)
{
    // Only a pointer found in the map is dereferenced.
    if (m_tools.erase(pWnd) && pWnd->IsWindow())
        if (QWidget* w = CWnd::Impl::WidgetOf(pWnd))
            w->setToolTip(QString());
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_bActive = bActivate;
    for (auto& tool : m_tools)
        Apply(tool.first);
}

CString CToolTipCtrl::GetToolText(const CWnd* pWnd) const
{
    auto it = m_tools.find(const_cast<CWnd*>(pWnd));
    return it != m_tools.end() && m_bActive ? it->second : CString();
}

// The window must be in m_tools: at() throws on an unknown key.
void CToolTipCtrl::Apply(CWnd* pWnd) const
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (w)
        w->setToolTip(m_bActive ? ToQString(m_tools.at(pWnd)) : QString());
}
