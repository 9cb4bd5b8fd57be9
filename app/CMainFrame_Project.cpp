// The main frame's project commands: new, open, save and close a project,
// add and delete stations, help, the close of the main window (which asks
// about unsaved changes) and a link lost while monitoring. An import file
// chosen for a new station is checked before the project changes.
#include "app/CMainFrame.h"

#include "app/CHX5App.h"
#include "app/CHX5Doc.h"
#include "app/CNewProjectDlg.h"
#include "controls/CErrorDlg.h"
#include "controls/CommandNotBuilt.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/AppGlobals.h"
#include "link/ProgramBaseUi.h"
#include "platform/CDocTemplate.h"
#include "platform/CFile.h"
#include "platform/CFileDialog.h"
#include "platform/ModalHost.h"
#include "platform/ProgramDir.h"
#include "print/PrintAllStop.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>

namespace {

const char kDefaultStationName[] = "Station";
const char kProjectExt[] = "hxp";

enum SaveAnswer { SAVE_CANCELLED, SAVE_DONE, SAVE_DECLINED };

CString ProjectFilter()
{
    CString format;
    format.LoadString(IDS_PROJECT_FILTER);
    CString filter;
    filter.Format(format, "*.hxp", "*.hxp");
    return filter;
}

// The header text a new program carries until it is written to a controller.
void SetNewProgramHeader(CProgramBase* program, int series)
{
    if (!program)
        return;
    program->m_strHeader = series == 0 ? " PHX5 Ver:0.05" : " RT08 Ver:4.30";
}

} // namespace

// ---- save prompt ----

int CMainFrame::AskSaveModified()
{
    CHX5Doc* doc = GetDocument();
    if (!doc || !doc->IsModified())
        return SAVE_DECLINED;
    CString text, caption;
    text.LoadString(IDS_FILE_MODIFIED);
    caption.LoadString(IDS_SAVE_FILE);
    const int answer = ModalHost::Current()->MessageBox(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return SAVE_CANCELLED;
    // A save that did not happen (its file dialog cancelled, the write
    // failed) cancels the command, so the unsaved project is never dropped.
    if (answer == IDYES && m_nCurStation != -1)
        return SaveProjectAs(m_strProjectPath.IsEmpty(), FALSE) ? SAVE_DONE : SAVE_CANCELLED;
    if (answer == IDYES)
        return SAVE_DONE;
    return SAVE_DECLINED;
}

// ---- new ----

CHX5Doc* CMainFrame::CreateProjectDocument()
{
    CHX5App* app = static_cast<CHX5App*>(AfxGetApp());
    CDocTemplate* tmpl = app ? app->GetFirstDocTemplate() : nullptr;
    CDocument* doc = tmpl ? tmpl->CreateNewDocument() : nullptr;
    if (!DYNAMIC_DOWNCAST(CHX5Doc, doc)) {
        delete doc;
        return nullptr;
    }
    m_context.m_pCurrentDoc = doc;
    m_context.m_pNewDocTemplate = tmpl;
    return static_cast<CHX5Doc*>(doc);
}

void CMainFrame::EndMonitorOrSimulation()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (program && program->m_bMonitoring)
        OnMonitor();
    else if (program && program->m_bSimulating)
        OnSimulator();
}

// The new-project dialog with a proposed station name; on OK the name is
// kept and an import file is opened before anything changes, so a bad path
// leaves the project as it was. pFile stays null without an import.
BOOL CMainFrame::AskNewStation(const CString& name, CNewProjectDlg& dlg, CFile& file, CFile*& pFile)
{
    pFile = nullptr;
    dlg.m_strStationName = name;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strStationName = dlg.m_strStationName;
    if (dlg.m_nOpenMode != OPEN_MODE_IMPORT)
        return TRUE;
    if (dlg.m_strPath.IsEmpty()) {
        AfxMessageBox("enter file path!");
        return FALSE;
    }
    if (!file.Open(dlg.m_strPath, CFile::modeRead)) {
        AfxMessageBox("open file error!");
        return FALSE;
    }
    pFile = &file;
    return TRUE;
}

// A station file whose body could not be read whole, told for the kind of
// station it was meant to become.
void CMainFrame::ShowStationFileUnreadable(BOOL bFbd)
{
    AfxMessageBox(bFbd ? "Can not read the FBD station file!" : "can't open file!");
}

void CMainFrame::TakeNewStationChoice(CHX5Doc& doc, const CNewProjectDlg& dlg)
{
    doc.m_nModelId = dlg.m_nModel;
    doc.m_bFbdProject = dlg.m_nKind == STATION_FBD;
    doc.m_nSeries = dlg.m_nSeries;
}

// A station made empty takes the dialog's model and series and the header
// text its series writes until a controller gives it another.
void CMainFrame::ApplyNewStationModel(CProgramBase* program, const CHX5Doc& doc)
{
    if (!program)
        return;
    program->m_nModel = doc.m_nModelId;
    program->m_nLinkedModel = doc.m_nModelId;
    program->m_nSeries = doc.m_nSeries;
    SetNewProgramHeader(program, doc.m_nSeries);
    program->SetModel(program->m_nModel, program->m_nStationId);
}

void CMainFrame::OnNewProject()
{
    // The open project stays in view behind the dialog and closes only when
    // the user has chosen the new one.
    if (GetDocument()) {
        EndMonitorOrSimulation();
        if (AskSaveModified() == SAVE_CANCELLED)
            return;
    }
    CNewProjectDlg dlg(this);
    CFile importFile;
    CFile* file = nullptr;
    if (!AskNewStation(kDefaultStationName, dlg, importFile, file))
        return;
    if (GetDocument())
        CloseProject();
    // The new project has no file: its frame must not take the old name.
    m_strProjectPath.Empty();
    CHX5Doc* doc = CreateProjectDocument();
    if (!doc)
        return;
    TakeNewStationChoice(*doc, dlg);
    if (!doc->NewProject(file)) {
        ShowStationFileUnreadable(doc->m_bFbdProject);
        CloseProject();
        return;
    }
    m_strProjectPath.Empty();
    ShowStationFrame(doc->GetCurrentStationKind());
    if (!file)
        ApplyNewStationModel(doc->GetCurrentProgram(), *doc);
}

void CMainFrame::OnNewStation()
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    const std::vector<CStationEntry>& stations = doc->GetStationList();
    const int index = stations.empty() ? 0 : stations.back().m_nIndex + 1;
    EndMonitorOrSimulation();
    CString proposed;
    proposed.Format("station%d", index);
    CNewProjectDlg dlg(this);
    CFile importFile;
    CFile* file = nullptr;
    if (!AskNewStation(proposed, dlg, importFile, file))
        return;
    TakeNewStationChoice(*doc, dlg);
    if (!doc->AddStation(index, m_strStationName, doc->m_bFbdProject ? STATION_FBD : STATION_LADDER, file)) {
        ShowStationFileUnreadable(doc->m_bFbdProject);
        return;
    }
    InsertStationTreeItem(index);
    SelectStation(index);
    SelectTreeItem();
    // The new station starts at its top, nothing of the last one's place kept.
    if (CLADView* view = m_pLadderFrame && m_nShownKind == STATION_LADDER ? m_pLadderFrame->GetLadderView() : nullptr) {
        view->SelectCell(0, 0);
        view->ScrollToPosition(CPoint(0, 0));
        view->Invalidate();
    }
    if (!file && index < int(stations.size()))
        ApplyNewStationModel(stations[index].m_pProgram, *doc);
    doc->SetModifiedFlag();
}

void CMainFrame::InsertStationTreeItem(int index)
{
    HTREEITEM root = m_wndStationTree.GetRootItem();
    if (!root)
        return;
    HTREEITEM item = m_wndStationTree.InsertItem(m_strStationName, root);
    m_wndStationTree.SetItemData(item, DWORD(index + 1));
    m_wndStationTree.Expand(root, TVE_EXPAND);
}

void CMainFrame::OnDeleteStation()
{
    CHX5Doc* doc = GetDocument();
    HTREEITEM item = m_wndStationTree.GetSelectedItem();
    const int index = item ? int(m_wndStationTree.GetItemData(item)) - 1 : -1;
    // The root and the first station are never deleted.
    if (!doc || index <= 0)
        return;
    // A refused switch (monitoring, simulating) keeps the station: the
    // document must never point at a deleted program.
    if (index <= doc->GetCurrentIndex() && !SelectStation(index - 1))
        return;
    doc->DeleteStation(index);
    DWORD data = m_wndStationTree.GetItemData(item);
    for (HTREEITEM next = m_wndStationTree.GetNextSiblingItem(item); next;
         next = m_wndStationTree.GetNextSiblingItem(next)) {
        m_wndStationTree.SetItemData(next, data++);
    }
    m_wndStationTree.DeleteItem(item);
    // The current station's place in the list may have moved down.
    m_nCurStation = doc->GetCurrentIndex();
    SelectTreeItem();
    doc->SetModifiedFlag();
}

// ---- open ----

BOOL CMainFrame::AskOpenPath()
{
    CFileDialog dlg(TRUE, kProjectExt, "", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                    ProjectFilter(), this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strProjectPath = dlg.GetPathName();
    return TRUE;
}

BOOL CMainFrame::AskSaveAsPath()
{
    CFileDialog dlg(FALSE, kProjectExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    ProjectFilter(), this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strProjectPath = dlg.GetPathName();
    return TRUE;
}

void CMainFrame::OnOpen()
{
    if (AskSaveModified() == SAVE_CANCELLED)
        return;
    if (!AskOpenPath())
        return;
    m_bOpening = 1;
    m_bImporting = 0;
    LoadProjectAt(m_strProjectPath);
    m_bOpening = 0;
}

void CMainFrame::OnFileOpen()
{
    OnOpen();
}

void CMainFrame::DoFileOpen()
{
    OnOpen();
}

BOOL CMainFrame::OpenProject(const CString& path)
{
    if (AskSaveModified() == SAVE_CANCELLED)
        return TRUE;
    if (path.IsEmpty())
        return FALSE;
    return LoadProjectAt(path);
}

BOOL CMainFrame::LoadProjectAt(const CString& path)
{
    if (m_nCurStation != -1 || GetDocument())
        CloseProject();
    m_strProjectPath = path;
    CHX5Doc* doc = CreateProjectDocument();
    if (!doc || !doc->LoadProject(path) || doc->GetStationList().empty()) {
        AfxMessageBox("Can not open file!");
        if (doc)
            CloseProject();
        m_strProjectPath.Empty();
        return FALSE;
    }
    doc->SelectStation(0);
    m_nCurStation = 0;
    SwitchKind(doc->GetCurrentStationKind());
    PublishCurrentStation();
    FillStationTree();
    SelectTreeItem();
    AfxGetApp()->AddToRecentFileList(path);
    if (CFrameWnd* frame = GetActiveStationFrame())
        frame->SetTitle(GetProjectFileTitle());
    return TRUE;
}

// ---- save ----

BOOL CMainFrame::SaveProjectAs(BOOL bAskPath, BOOL bClearModified)
{
    CHX5Doc* doc = GetDocument();
    if (m_nCurStation == -1 || !doc)
        return FALSE;
    const CString previous = m_strProjectPath;
    if (bAskPath && !AskSaveAsPath())
        return FALSE;
    // A failed save is told, and the project keeps the path it had.
    if (!doc->SaveProject(m_strProjectPath)) {
        m_strProjectPath = previous;
        AfxMessageBox("Can not write file!");
        return FALSE;
    }
    AfxGetApp()->AddToRecentFileList(m_strProjectPath);
    if (bClearModified)
        doc->SetModifiedFlag(FALSE);
    if (CFrameWnd* frame = GetActiveStationFrame())
        frame->SetTitle(GetProjectFileTitle());
    return TRUE;
}

void CMainFrame::OnSave()
{
    SaveProjectAs(m_strProjectPath.IsEmpty(), TRUE);
}

void CMainFrame::OnFileSave()
{
    SaveProjectAs(m_strProjectPath.IsEmpty(), FALSE);
}

// The project as saved is the project on screen: Close after it asks nothing.
void CMainFrame::OnSaveAs()
{
    SaveProjectAs(TRUE, TRUE);
}

void CMainFrame::OnSaveAsCopy()
{
    OnSaveAs();
}

// The folder of the project file, "" for a new project: file dialogs open
// there, or else in the folder used last.
CString CMainFrame::GetProjectFolder() const
{
    const int slash = std::max(m_strProjectPath.ReverseFind('\\'), m_strProjectPath.ReverseFind('/'));
    return slash <= 0 ? CString() : m_strProjectPath.Left(slash);
}

CString CMainFrame::GetProjectFileTitle() const
{
    const int slash = std::max(m_strProjectPath.ReverseFind('\\'), m_strProjectPath.ReverseFind('/'));
    return slash < 0 ? CString() : m_strProjectPath.Mid(slash + 1);
}

// ---- close ----

void CMainFrame::OnCloseProject()
{
    if (GetDocument()) {
        if (AskSaveModified() == SAVE_CANCELLED)
            return;
        CloseProject();
    }
    m_strProjectPath.Empty();
}

// The FBD menu's Close: the project closes as from the ladder menu.
void CMainFrame::OnFileClose()
{
    OnCloseProject();
}

void CMainFrame::OnClose()
{
    if (CHX5Doc* doc = GetDocument()) {
        if (AskSaveModified() == SAVE_CANCELLED)
            return;
        doc->SetModifiedFlag(FALSE);
        CloseProject();
    }
    CMDIFrameWnd::OnClose();
}

// ---- other project commands ----

// Every station in list order prints through its own view while the flag is
// set (the station switch sends the view its print command) until a print
// dialog is cancelled; the station that was current is current again
// afterwards.
void CMainFrame::OnPrint()
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    const int current = m_nCurStation;
    m_bPrintAll = 1;
    ClearPrintAllStop();
    const int count = int(doc->GetStationList().size());
    for (int i = 0; i < count; ++i)
        if (!SelectStation(i) || PrintAllStopped())
            break;
    m_bPrintAll = 0;
    if (current >= 0 && current < count)
        SelectStation(current);
}

void CMainFrame::OnHowTo()
{
    const BOOL fbd = GetActiveStationFrame() && GetDocument() &&
                     GetDocument()->GetCurrentStationKind() == STATION_FBD;
    const CString path = PathJoin(g_strProgramDir, fbd ? "fbd.chm" : "lad.chm");
    // A missing file is told as such, whatever the desktop's opener reports.
    if (!PathExists(path) || !ShellOpenDocument(path))
        ShowErrorString(IDS_FILES_MISSING, this);
}

// The worker's exchange has no window of its own to touch: the station it
// reads is the active one (no switch while monitoring).
LRESULT CMainFrame::OnHideProgress(WPARAM, LPARAM)
{
    if (CProgramBase* program = GetTakeActiveProgram())
        ProgramBaseUi().HideProgressWindow(program->m_pProgress);
    return 0;
}

LRESULT CMainFrame::OnLinkLost(WPARAM, LPARAM)
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program || !program->m_bMonitoring)
        return 0;
    OnMonitor();
    if (program->m_bLinked)
        return 0;
    AfxMessageBox("Offline!");
    if (GetDocument()->GetCurrentStationKind() == STATION_FBD) {
        if (CFBDView* view = m_pFbdFrame ? m_pFbdFrame->GetFbdView() : nullptr)
            view->BuildPanelLayout(1, 0, 0);
    } else if (m_pLadderFrame) {
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        m_pLadderFrame->SetStatusPane(2, offline);
        if (CLADView* view = m_pLadderFrame->GetLadderView())
            view->BuildPanelLayout(1, 0, 0);
    }
    return 0;
}
