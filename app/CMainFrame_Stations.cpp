// The station tree, the station switch and the station frames: at most one
// station frame exists; a station of the same kind re-points its view, one
// of the other kind replaces the frame. The document survives every switch.
#include "app/CMainFrame.h"

#include "app/CHX5App.h"
#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CDocTemplate.h"
#include "platform/CMenu.h"
#include "platform/Shell.h"
#include "resource.h"
#include "settings/StationToolWindows.h"

namespace {

const char kRootName[] = "New Project";
const DWORD kStationFrameStyle = WS_CHILD | WS_CAPTION | WS_THICKFRAME;

CString ModelNameOf(const CProgramBase* program)
{
    return program ? program->StationModelName() : CString();
}

} // namespace

// The document comes from the creation context, not from the active frame, so it is still found
// while no station frame exists, as between closing one kind and showing the other. The result is
// null when the context holds no document.
CHX5Doc* CMainFrame::GetDocument() const
{
    return DYNAMIC_DOWNCAST(CHX5Doc, m_context.m_pCurrentDoc);
}

// ---- tree ----

void CMainFrame::InitStationTree()
{
    m_wndStationTree.DeleteAllItems();
    HTREEITEM root = m_wndStationTree.InsertItem(kRootName);
    // Item data is the station's index plus one. The value 0 is kept for the root, so the tree
    // handlers can tell the root from the station with index 0.
    m_wndStationTree.SetItemData(root, 0);
    HTREEITEM station = m_wndStationTree.InsertItem(m_strStationName, root);
    m_wndStationTree.SetItemData(station, 1);
    // The root is expanded too, or the one station would stay hidden.
    m_wndStationTree.Expand(root, TVE_EXPAND);
    m_wndStationTree.Expand(station, TVE_EXPAND);
    m_wndStationTree.SetFocus();
}

// Rebuilds the tree from the document's station list; without a document only the root remains.
// m_strStationName is reused for each entry and so ends up holding the last station's name.
void CMainFrame::FillStationTree()
{
    m_wndStationTree.DeleteAllItems();
    HTREEITEM root = m_wndStationTree.InsertItem(kRootName, TVI_ROOT, TVI_LAST);
    m_wndStationTree.SetItemData(root, 0);
    CHX5Doc* doc = GetDocument();
    if (doc) {
        const std::vector<CStationEntry>& stations = doc->GetStationList();
        for (size_t i = 0; i < stations.size(); ++i) {
            m_strStationName = stations[i].m_strName;
            HTREEITEM item = m_wndStationTree.InsertItem(m_strStationName, root, TVI_LAST);
            // The station at index 2 is stored as 3, and OnTreeSelChanged subtracts one to get 2
            // back. SelectTreeItem compares against m_nCurStation + 1 for the same reason.
            m_wndStationTree.SetItemData(item, DWORD(i + 1));
        }
    }
    m_wndStationTree.Expand(root, TVE_EXPAND);
    m_wndStationTree.SetFocus();
}

// Moves the highlight to the current station by searching the root's children. With m_nCurStation
// at -1 it looks for 0, which no station item carries, so the selection stays as it is.
void CMainFrame::SelectTreeItem()
{
    HTREEITEM root = m_wndStationTree.GetRootItem();
    HTREEITEM item = root ? m_wndStationTree.GetChildItem(root) : nullptr;
    for (; item; item = m_wndStationTree.GetNextSiblingItem(item)) {
        if (m_wndStationTree.GetItemData(item) == DWORD(m_nCurStation + 1)) {
            m_wndStationTree.SelectItem(item);
            return;
        }
    }
}

LRESULT CMainFrame::OnTreeSelChanged(WPARAM, LPARAM)
{
    HTREEITEM item = m_wndStationTree.GetSelectedItem();
    const DWORD data = item ? m_wndStationTree.GetItemData(item) : 0;
    // SelectStation refuses while the shown program is monitoring or simulating; the highlight
    // then goes back to the station still current. Should that raise another selection change,
    // SelectStation finds the index unchanged and returns TRUE, so it does not loop.
    if (data > 0 && !SelectStation(int(data) - 1))
        SelectTreeItem();
    return 0;
}

LRESULT CMainFrame::OnTreeRightClick(WPARAM, LPARAM)
{
    HTREEITEM item = m_wndStationTree.GetSelectedItem();
    const DWORD data = item ? m_wndStationTree.GetItemData(item) : 0;
    if (data == 0)
        return 0;
    SelectStation(int(data) - 1);
    CMenu menu;
    if (!menu.LoadMenu(IDR_TREE_MENU) || !menu.GetSubMenu(0))
        return 0;
    // TrackPopupMenu takes screen coordinates, and GetCursorPos already delivers them, so no
    // conversion is needed.
    CPoint pointer;
    GetCursorPos(&pointer);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pointer.x, pointer.y, this);
    return 0;
}

// ---- station switch ----

void CMainFrame::EndShownPanelSession()
{
    if (CLADView* view = m_pLadderFrame ? m_pLadderFrame->GetLadderView() : nullptr)
        view->EndPanelSession();
    if (CFBDView* view = m_pFbdFrame ? m_pFbdFrame->GetFbdView() : nullptr)
        view->EndPanelSession();
}

// Returns FALSE only when a running monitor or simulation forbids the switch. An unchanged index
// or a missing document counts as success, so the caller does not reset the tree.
BOOL CMainFrame::SelectStation(int nIndex)
{
    CHX5Doc* doc = GetDocument();
    // Choosing the current station again normally does nothing. During print-all it still goes
    // through ShowStationFrame, which sends the print command to the view.
    if (nIndex == m_nCurStation) {
        if (m_bPrintAll && doc)
            ShowStationFrame(doc->GetCurrentStationKind());
        return TRUE;
    }
    if (!doc)
        return TRUE;
    CFrameWnd* active = GetActiveStationFrame();
    if (CProgramBase* program = active && active->GetActiveView() ? GetTakeActiveProgram() : nullptr) {
        if (program->m_bMonitoring) {
            AfxMessageBox(IDS_MONITOR_NO_SWITCH);
            return FALSE;
        }
        if (program->m_bSimulating) {
            AfxMessageBox(IDS_SIMULATOR_NO_SWITCH);
            return FALSE;
        }
        if (m_pFbdFrame && m_pFbdFrame->GetFbdView() && doc->GetCurrentStationKind() == STATION_FBD)
            m_pFbdFrame->GetFbdView()->ClearSelection();
    }
    // The frame on screen decides whether the kind changes, so that the
    // first station of a project gets its frame too.
    const int oldKind = m_nShownKind;
    // Panel sessions and settings windows belong to the station being left, so they are ended
    // before the document moves to the new index.
    EndShownPanelSession();
    CloseSettingsWindows();
    doc->SelectStation(nIndex);
    const int newKind = doc->GetCurrentStationKind();
    m_nCurStation = nIndex;
    // After CloseProject the shown kind is -1, which differs from either station kind, so the
    // first station chosen takes this branch. Publishing follows SwitchKind because it binds the
    // view of the frame just created.
    if (oldKind != newKind) {
        SwitchKind(newKind);
        PublishCurrentStation();
        return TRUE;
    }
    PublishCurrentStation();
    if (newKind == STATION_LADDER && m_pLadderFrame && m_pLadderFrame->GetActiveView()) {
        m_pLadderFrame->UpdateStatusPanes();
        // The view is reused for another station of the same kind, so its initial update is run
        // again on the newly bound program.
        m_pLadderFrame->GetActiveView()->SendMessage(WM_INITIALUPDATE);
        CProgramBase* program = g_pActiveProgram;
        if (program && program->m_bMonitoring) {
            m_pLadderFrame->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
            ReopenLadderToolWindows(m_pLadderFrame);
        } else if (program && program->m_bLinked) {
            m_pLadderFrame->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
        } else {
            // Ladder stations share one frame and therefore one timer. Without this, a timer
            // started for a linked station would go on running for an unlinked one.
            m_pLadderFrame->KillTimer(TIMER_LINK_WATCH);
        }
    } else if (newKind == STATION_FBD && m_pFbdFrame && m_pFbdFrame->GetActiveView()) {
        m_pFbdFrame->UpdateStatusPanes();
    }
    RefreshActiveView();
    return TRUE;
}

// The one place that names the user's current station, of either kind:
// the station switch, the project opening and a station import come here.
void CMainFrame::PublishCurrentStation()
{
    CHX5Doc* doc = GetDocument();
    if (!doc) {
        ClearActiveStation();
        return;
    }
    if (doc->GetCurrentStationKind() == STATION_LADDER) {
        if (CLADView* view = m_pLadderFrame ? m_pLadderFrame->GetLadderView() : nullptr)
            view->AttachProgram();
    } else if (CFBDView* view = m_pFbdFrame ? m_pFbdFrame->GetFbdView() : nullptr) {
        view->BindProgram();
    }
    PublishActiveStation(doc->GetCurrentProgram());
}

// Closes the other kind's frame before showing the new one, which keeps at most one station frame
// alive. The document template is put into the context first, as LoadFrame is handed that context.
BOOL CMainFrame::SwitchKind(int nKind)
{
    if (nKind == m_nShownKind)
        return TRUE;
    if (CHX5App* app = static_cast<CHX5App*>(AfxGetApp()))
        m_context.m_pNewDocTemplate = app->GetFirstDocTemplate();
    if (nKind == STATION_LADDER) {
        if (m_pFbdFrame)
            CloseStationFrame(STATION_FBD);
        ShowStationFrame(STATION_LADDER);
    } else if (nKind == STATION_FBD) {
        if (m_pLadderFrame)
            CloseStationFrame(STATION_LADDER);
        ShowStationFrame(STATION_FBD);
    }
    m_nShownKind = nKind;
    return TRUE;
}

void CMainFrame::CloseStationFrame(int nKind)
{
    CFrameWnd* frame = nKind == STATION_FBD ? static_cast<CFrameWnd*>(m_pFbdFrame)
                                            : static_cast<CFrameWnd*>(m_pLadderFrame);
    if (!frame)
        return;
    CHX5Doc* doc = GetDocument();
    // In MFC a document with m_bAutoDelete set closes itself when its last view goes. The flag is
    // held FALSE while the frame is destroyed and then restored, so the project outlives its
    // frame.
    const BOOL autoDelete = doc ? doc->m_bAutoDelete : FALSE;
    if (doc)
        doc->m_bAutoDelete = FALSE;
    frame->DestroyWindow();
    if (doc)
        doc->m_bAutoDelete = autoDelete;
    // Destroying the window can already have cleared the member through ChildDestroyed. The old
    // pointer is only compared here, not dereferenced, since the frame object may be gone.
    if (nKind == STATION_LADDER && m_pLadderFrame == frame)
        m_pLadderFrame = nullptr;
    if (nKind == STATION_FBD && static_cast<CFrameWnd*>(m_pFbdFrame) == frame)
        m_pFbdFrame = nullptr;
}

// Creates the frame of the given kind if there is none; an existing frame is only laid out again
// and, during print-all, told to print. Any other kind returns FALSE.
BOOL CMainFrame::ShowStationFrame(int nKind)
{
    if (nKind != STATION_LADDER && nKind != STATION_FBD)
        return FALSE;
    CFrameWnd* frame = nKind == STATION_FBD ? static_cast<CFrameWnd*>(m_pFbdFrame)
                                            : static_cast<CFrameWnd*>(m_pLadderFrame);
    if (!frame) {
        if (nKind == STATION_FBD) {
            m_pFbdFrame = new CFBDFrame;
            frame = m_pFbdFrame;
            m_context.m_pNewViewClass = RUNTIME_CLASS(CFBDView);
        } else {
            m_pLadderFrame = new CLadderFrame;
            frame = m_pLadderFrame;
            m_context.m_pNewViewClass = RUNTIME_CLASS(CLADView);
        }
        if (!frame->LoadFrame(IDR_HX5TYPE, kStationFrameStyle, this, &m_context)) {
            // The pointer is dropped so that the next call tries a new frame and does not take the
            // failed one for a usable frame.
            if (nKind == STATION_FBD)
                m_pFbdFrame = nullptr;
            else
                m_pLadderFrame = nullptr;
            return FALSE;
        }
        LoadStationMenu(nKind);
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        frame->SetTitle(StationFrameTitle(nKind));
        m_nShownKind = nKind;
        frame->InitialUpdateFrame(GetDocument(), TRUE);
        MakeStationToolWindows(nKind);
        if (nKind == STATION_FBD) {
            // GetTakeActiveProgram reads the program from the active view, so this has to wait
            // until the frame and its view exist. A null program gives an empty pane text.
            m_pFbdFrame->SetStatusPane(3, ModelNameOf(GetTakeActiveProgram()));
            if (CFBDView* view = m_pFbdFrame->GetFbdView())
                view->SetFocus();
        } else {
            m_pLadderFrame->UpdateStatusPanes();
            if (CLADView* view = m_pLadderFrame->GetLadderView())
                view->StartUndoHistoryIfEmpty();
        }
        ShowStationBars(nKind);
        RecalcLayout();
    }
    // Placed outside the creation block so that new and existing frames both print.
    if (m_bPrintAll && frame->GetActiveView()) {
        const UINT print = nKind == STATION_FBD ? ID_PRINT_FBD_STATION : ID_PRINT_LADDER_STATION;
        frame->GetActiveView()->SendMessage(WM_COMMAND, print);
    }
    RecalcLayout();
    return TRUE;
}

// A new station frame's tool windows exist (without windows) from the
// start, so its first simulation or monitoring opens the ones it shows.
void CMainFrame::MakeStationToolWindows(int nKind)
{
    if (nKind == STATION_FBD && m_pFbdFrame)
        ToolWindowsOf(*m_pFbdFrame);
    else if (nKind == STATION_LADDER && m_pLadderFrame)
        ToolWindowsOf(*m_pLadderFrame);
}

BOOL CMainFrame::LoadStationMenu(int nKind)
{
    const UINT id = nKind == STATION_FBD ? IDR_FBD_MENU
                    : nKind == STATION_LADDER ? IDR_LADDER_MENU : IDR_MAINFRAME;
    CMenu menu;
    if (!menu.LoadMenu(id))
        return FALSE;
    SetMenu(&menu);
    LoadMenuAccelerators(id);
    DrawMenuBar();
    // The window goes on using the menu handle. Without Detach, the CMenu destructor would destroy
    // it on return.
    menu.Detach();
    return TRUE;
}

void CMainFrame::ShowStationBars(int nKind)
{
    // Any other kind, such as the -1 that CloseProject passes, hides both bars.
    ShowControlBar(&m_wndStationBar, nKind == STATION_LADDER || nKind == STATION_FBD, FALSE);
    ShowControlBar(&m_wndFbdBar, nKind == STATION_FBD, FALSE);
    RecalcLayout();
}

CString CMainFrame::StationFrameTitle(int nKind) const
{
    CString title = GetProjectFileTitle();
    if (title.IsEmpty())
        title.LoadString(nKind == STATION_FBD ? IDS_CREATE_FBD : IDS_CREATE_LADDER);
    return title;
}

void CMainFrame::RefreshActiveView()
{
    CFrameWnd* frame = GetActiveStationFrame();
    CView* active = frame ? frame->GetActiveView() : nullptr;
    if (!active)
        return;
    // The class of the active view decides here, not the document's station kind. During print-all
    // the view receives the print command in place of the repaint.
    if (CLADView* view = DYNAMIC_DOWNCAST(CLADView, active)) {
        view->OnStationActivated();
        if (m_bPrintAll) {
            view->SendMessage(WM_COMMAND, ID_PRINT_LADDER_STATION);
        } else {
            view->BuildPanelLayout(1, 0, 0);
            view->Invalidate();
            view->AttachProgram();
        }
    } else if (CFBDView* view = DYNAMIC_DOWNCAST(CFBDView, active)) {
        view->BindProgram();
        if (m_bPrintAll)
            view->SendMessage(WM_COMMAND, ID_PRINT_FBD_STATION);
        else
            view->Invalidate();
    }
}

CFrameWnd* CMainFrame::GetActiveStationFrame()
{
    CFrameWnd* frame = GetActiveFrame();
    // GetActiveFrame returns the main frame itself when no child is active; callers get null for
    // that case.
    return frame && frame != this ? frame : nullptr;
}

void CMainFrame::CloseProject()
{
    CHX5Doc* doc = GetDocument();
    // The programs go with the document; nothing may point at them after.
    CloseSettingsWindows();
    ClearActiveStation();
    if (doc) {
        // Opposite to CloseStationFrame: here the document is meant to go, so closing it must also
        // delete it.
        doc->m_bAutoDelete = TRUE;
        doc->OnCloseDocument();
    }
    m_pLadderFrame = nullptr;
    m_pFbdFrame = nullptr;
    m_wndStationTree.DeleteAllItems();
    // With -1 in both fields, choosing index 0 of the next project counts as a change of station
    // and of kind, and so creates a frame.
    m_nCurStation = -1;
    m_nShownKind = -1;
    m_context.m_pCurrentDoc = nullptr;
    ShowStationBars(-1);
    LoadStationMenu(-1);
}

// Clears the matching frame pointer however the child came to be destroyed, so that no later call
// uses a dead frame.
void CMainFrame::ChildDestroyed(CMDIChildWnd* pChild)
{
    if (m_pLadderFrame && m_pLadderFrame == pChild)
        m_pLadderFrame = nullptr;
    if (m_pFbdFrame && m_pFbdFrame == pChild)
        m_pFbdFrame = nullptr;
    CMDIFrameWnd::ChildDestroyed(pChild);
}

// Returns the program the active view holds, provided the document has a current program of that
// kind. The result is null without an active view, or while the view's class does not fit the
// station kind, as between the document's switch and SwitchKind.
CProgramBase* CMainFrame::GetTakeActiveProgram() const
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return nullptr;
    CFrameWnd* frame = const_cast<CMainFrame*>(this)->GetActiveStationFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (doc->GetCurrentStationKind() == STATION_FBD) {
        CFBDView* fbd = DYNAMIC_DOWNCAST(CFBDView, view);
        return doc->GetCurrentFbdProgram() && fbd ? fbd->GetProgram() : nullptr;
    }
    CLADView* ladder = DYNAMIC_DOWNCAST(CLADView, view);
    return doc->GetCurrentLadProgram() && ladder ? ladder->GetProgram() : nullptr;
}

// Asks the document alone, so unlike GetTakeActiveProgram it can name a kind while no frame or
// view is active.
int CMainFrame::GetActiveKind() const
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return ACTIVE_KIND_NONE;
    if (doc->GetCurrentStationKind() == STATION_FBD && doc->GetCurrentFbdProgram())
        return STATION_FBD;
    if (doc->GetCurrentStationKind() == STATION_LADDER && doc->GetCurrentLadProgram())
        return STATION_LADDER;
    return ACTIVE_KIND_NONE;
}
