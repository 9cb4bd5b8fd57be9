// Import and export of one station's body (*.mor ladder, *.mfb FBD). An
// import reads the station's own program only after a scratch program read
// the whole body; an export writes a sibling file renamed over the target,
// so a failure never leaves a half-written station or file.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CFile.h"
#include "platform/CFileDialog.h"
#include "platform/Shell.h"
#include "resource.h"

#include <memory>

namespace {

const char kLadderExt[] = ".mor";

CString FilterOf(const char* format, const char* pattern)
{
    CString filter;
    filter.Format(format, pattern, pattern);
    return filter;
}

// What the reader of a body looks at in the station it reads into: the
// series and model of the station. The link stays with the station: a
// scratch program never holds the shared connection.
void CarryModelState(const CProgramBase& from, CProgramBase& to)
{
    to.m_nStationId = from.m_nStationId;
    to.m_nLinkedModel = from.m_nLinkedModel;
    to.m_nSeries = from.m_nSeries;
    to.m_nModelCode = from.m_nModelCode;
}

// The station's series and model code as they were before the body was
// read, with the tables of that series.
void ReapplyStationModel(CProgramBase& program, int series, int modelCode)
{
    program.m_nSeries = series;
    program.m_nModelCode = modelCode;
    program.LoadModelTables();
    program.ApplyModelCode(program.m_nModelCode, FALSE);
}

void ShowLadderLoadFailure(int result)
{
    if (result == LADDER_LOAD_V4_IMPORT)
        AfxMessageBox(IDS_V4_FORMAT);
    else
        AfxMessageBox("can't open file!");
}

// Writes the body as the project's save writes the project: anew beside
// the target, renamed over it when whole.
template <class Program>
BOOL WriteStationFile(Program& program, const CString& path)
{
    CFile file;
    return CFile::ReplaceWith(path, file, [&program](CFile& f) { return program.Save(&f) != 0; });
}

} // namespace

// ---- import ----

void CMainFrame::OnImportStation()
{
    CHX5Doc* doc = GetDocument();
    if (!doc || !GetTakeActiveProgram())
        return;
    EndMonitorOrSimulation();
    if (doc->GetCurrentStationKind() == STATION_FBD)
        ImportFbdStation();
    else
        ImportLadderStation();
}

void CMainFrame::ImportLadderStation()
{
    CHX5Doc* doc = GetDocument();
    CLadderProgram* current = doc->GetCurrentLadProgram();
    CFileDialog dlg(TRUE, kLadderExt, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                    FilterOf("LADDER File(%s)|%s|", "*.mor"), this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (!current || dlg.DoModal() != IDOK)
        return;
    CFile file;
    if (!file.Open(dlg.GetPathName(), CFile::modeRead)) {
        AfxMessageBox("open file error!");
        return;
    }
    // The body is read whole into a scratch program first; only then into
    // the station's own program, which keeps its link, its open windows and
    // the members an older, shorter body does not carry.
    auto scratch = std::make_unique<CLadderProgram>();
    CarryModelState(*current, *scratch);
    m_bImporting = 1;
    m_bOpening = 0;
    int result = scratch->Load(&file, LADDER_LOAD_IMPORTING);
    const int series = current->m_nSeries;
    const int modelCode = current->m_nModelCode;
    if (result == LADDER_LOAD_OK) {
        file.SeekToBegin();
        result = current->Load(&file, LADDER_LOAD_IMPORTING);
    }
    m_bImporting = 0;
    file.Close();
    if (result != LADDER_LOAD_OK) {
        ShowLadderLoadFailure(result);
        return;
    }
    ReapplyStationModel(*current, series, modelCode);
    StationBodyImported();
}

void CMainFrame::ImportFbdStation()
{
    CHX5Doc* doc = GetDocument();
    CFBDProgram* current = doc->GetCurrentFbdProgram();
    CFileDialog dlg(TRUE, ".mfb", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                    FilterOf("FBD File(%s)|%s||", "*.mfb"), this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (!current || dlg.DoModal() != IDOK)
        return;
    CFile file;
    if (!file.Open(dlg.GetPathName(), CFile::modeRead))
        return;
    auto scratch = std::make_unique<CFBDProgram>();
    CarryModelState(*current, *scratch);
    BOOL loaded = scratch->Load(&file) != 0;
    const int series = current->m_nSeries;
    const int modelCode = current->m_nModelCode;
    if (loaded) {
        file.SeekToBegin();
        loaded = current->Load(&file) != 0;
    }
    file.Close();
    if (!loaded) {
        ShowStationFileUnreadable(TRUE);
        return;
    }
    ReapplyStationModel(*current, series, modelCode);
    // The station's tables were built anew: the imported diagram's numbers
    // and names are marked in use again.
    current->RecountOperandUsage();
    StationBodyImported();
}

// The station's program holds a new body: the project is modified and the
// view starts over on it.
void CMainFrame::StationBodyImported()
{
    CHX5Doc* doc = GetDocument();
    CloseSettingsWindows();
    PublishCurrentStation();
    doc->SetModifiedFlag();
    CFrameWnd* frame = GetActiveStationFrame();
    if (CView* view = frame ? frame->GetActiveView() : nullptr) {
        view->SendMessage(WM_INITIALUPDATE);
        view->Invalidate();
    }
    if (doc->GetCurrentStationKind() == STATION_LADDER && m_pLadderFrame)
        m_pLadderFrame->UpdateStatusPanes();
}

// ---- export ----

void CMainFrame::OnExportStation()
{
    CHX5Doc* doc = GetDocument();
    if (!doc || !GetTakeActiveProgram())
        return;
    if (doc->GetCurrentStationKind() == STATION_FBD)
        ExportFbdStation();
    else
        ExportLadderStation();
}

void CMainFrame::ExportLadderStation()
{
    CLadderProgram* program = GetDocument()->GetCurrentLadProgram();
    if (!program || !program->ValidateProgram())
        return;
    CFileDialog dlg(FALSE, "mor", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "LAD Files(*.mor)|*.mor|", this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    // A name that ends in the extension in any case keeps it as typed.
    CString ending = path.Right(4);
    ending.MakeLower();
    if (ending != kLadderExt)
        path += kLadderExt;
    if (!WriteStationFile(*program, path))
        AfxMessageBox("Can not write file!");
}

void CMainFrame::ExportFbdStation()
{
    CFBDProgram* program = GetDocument()->GetCurrentFbdProgram();
    CFileDialog dlg(FALSE, "mfb", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "FBD Files(*.mfb)|*.mfb||", this);
    dlg.SetInitialFolder(GetProjectFolder());
    if (!program || dlg.DoModal() != IDOK)
        return;
    if (!WriteStationFile(*program, dlg.GetPathName()))
        AfxMessageBox("Can not write the FBD station file; nothing was saved.");
}
