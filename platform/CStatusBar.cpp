// The status bar over the toolkit's status bar, one label per pane.
#include "platform/CStatusBar.h"

#include "platform/CCmdUI.h"
#include "platform/CFrameWnd.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// Keeps a list of panes, each paired with a QLabel in the toolkit's status bar. Create must
// succeed before SetIndicators, which builds the panes and labels together. Later changes go into
// the pane first and reach the screen through ShowPane. The command update pass asks the target
// frame about each pane that has an id.
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* mw = qobject_cast<QMainWindow*>(Impl::WidgetOf(pParentWnd));
    // Refuses a second Create, and a parent whose widget is not a QMainWindow.
    if (IsWindow() || !mw)
        return FALSE;
    auto* bar = new QStatusBar(mw);
    bar->setSizeGripEnabled(false);
    mw->setStatusBar(bar);
    // The wrapper must own a widget before InitBar sets up the rest.
    GetImpl()->Attach(bar);
    return InitBar(pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = qobject_cast<QStatusBar*>(Impl::WidgetOf(this));
    // A null array is accepted with a count of 0, which just removes the panes.
    if (!bar || (!lpIDArray && nIDCount))
        return FALSE;
    // The labels are children of the bar and would stay visible if only the pane list were
    // cleared.
    for (Pane& p : m_panes)
        delete static_cast<QLabel*>(p.label);
    m_panes.clear();
    for (int i = 0; i < nIDCount; i++) {
        Pane pane;
        pane.id = lpIDArray[i];
        if (pane.id)
            pane.text.LoadString(pane.id);
        auto* label = new QLabel(bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.label = label;
        // Only a first pane with id 0 stretches; an id of 0 further on makes an ordinary pane with
        // empty text.
        if (i == 0 && pane.id == 0) {
            pane.style = SBPS_STRETCH;
            bar->addWidget(label, 1);
        } else {
            // Room for the loaded string plus 8 pixels: a text 30 wide gives a minimum of 38.
            label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(ToQString(pane.text)) + 8);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back(pane);
        ShowPane(m_panes.back());
    }
    return TRUE;
}

void CStatusBar::ShowPane(const Pane& pane)
{
    auto* label = static_cast<QLabel*>(pane.label);
    // Disabling blanks only the label; pane.text is kept and shows again on enabling.
    if (label)
        label->setText((pane.style & SBPS_DISABLED) ? QString() : ToQString(pane.text));
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[size_t(nIndex)];
    pane.text = lpszNewText ? lpszNewText : "";
    auto* label = static_cast<QLabel*>(pane.label);
    if (label && !(pane.style & SBPS_STRETCH))
        label->setMinimumWidth(qMax(label->minimumWidth(),
                                    QFontMetrics(label->font()).horizontalAdvance(ToQString(pane.text)) + 8));
    ShowPane(pane);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[size_t(nIndex)].text : CString();
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[size_t(nIndex)];
    pane.id = nID;
    // Replaces the whole style, so a disabled pane becomes enabled unless nStyle includes
    // SBPS_DISABLED.
    pane.style = nStyle;
    if (auto* label = static_cast<QLabel*>(pane.label))
        if (cxWidth > 0 && !(nStyle & SBPS_STRETCH))
            label->setFixedWidth(cxWidth);
    ShowPane(pane);
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[size_t(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins when ids repeat.
    for (int i = 0; i < GetCount(); i++)
        if (m_panes[size_t(i)].id == nIDFind)
            return i;
    return -1;
}

BOOL CStatusBar::IsPaneEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() && !(m_panes[size_t(nIndex)].style & SBPS_DISABLED);
}

// Panes without an update handler keep their state.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CCmdUI state;
    state.m_pOther = this;
    for (Pane& pane : m_panes) {
        if (!pane.id)
            continue;
        state.m_nID = pane.id;
        state.DoUpdate(pTarget, FALSE);
        // Touches only the disabled bit, so the stretch style survives.
        if (state.m_bEnableChanged)
            pane.style = state.m_bEnabled ? (pane.style & ~SBPS_DISABLED) : (pane.style | SBPS_DISABLED);
        if (state.m_bTextChanged)
            pane.text = state.m_strText;
        ShowPane(pane);
    }
}
