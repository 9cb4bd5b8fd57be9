// The main frame's settings commands on the current station: model
// selection, the ladder layout switch between three and five contacts per
// line, and the menu language. The model code always follows the series the
// user chose, so a later link compares the controller against the right table.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "app/CLanguageDlg.h"
#include "app/CSelectModelDlg.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstring>
#include <vector>

namespace {

enum : int {
    FIVE_LINE_WIDTH = 24,
    THREE_LINE_WIDTH = 16,
    LAYOUT_LINE_SLOTS = 400,
    HEAD_CELL_BYTES = 12,   // the first three contact cells
    COIL_BYTES = 4,
};

// Lines a layout switch adds or removes: the five-contact capacity is
// two thirds of the three-contact one.
int CapacityGrowth(const CLadderProgram& program)
{
    return program.IsSeries3() ? 200 : 100;
}

// The fourth and fifth contact cells of a five-contact program, and the
// vertical links into them, must be unused before they can go.
BOOL FitsThreeContacts(const CLadderProgram& program)
{
    const char* text = program.m_LadderText;
    const char* attr = program.m_CellAttr;
    for (int line = 0; line < program.m_nLineCapacity; ++line) {
        const int p = line * FIVE_LINE_WIDTH;
        if (text[p + 13] != ' ' || text[p + 14] != ' ' || text[p + 17] != ' ' || text[p + 18] != ' ')
            return FALSE;
        const int next = p + FIVE_LINE_WIDTH;
        if (line + 1 < program.m_nLineCapacity && (attr[next + 14] != 0 || attr[next + 18] != 0))
            return FALSE;
    }
    return TRUE;
}

// A three-contact line is unused when its text is blank and its
// attributes clear; anything else would be lost by the switch.
BOOL IsThreeContactLineBlank(const CLadderProgram& program, int line)
{
    const int p = line * THREE_LINE_WIDTH;
    for (int i = 0; i < THREE_LINE_WIDTH; ++i) {
        const char c = program.m_LadderText[p + i];
        if ((c != ' ' && c != 0) || program.m_CellAttr[p + i] != 0)
            return FALSE;
    }
    return TRUE;
}

// Rewrites text and attributes from one line width to the other, keeping
// the first three contact cells and the coil at the line's end.
void ConvertLines(char* buffer, char blank, int fromWidth, int toWidth, int lines)
{
    std::vector<char> old(buffer, buffer + LADDER_TEXT_BYTES);
    std::memset(buffer, blank, LADDER_TEXT_BYTES);
    for (int line = lines - 1; line >= 0; --line) {
        const char* from = old.data() + line * fromWidth;
        char* to = buffer + line * toWidth;
        std::memcpy(to, from, HEAD_CELL_BYTES);
        std::memcpy(to + toWidth - COIL_BYTES, from + fromWidth - COIL_BYTES, COIL_BYTES);
    }
}

void ResetUndoRing(CLadderProgram& program)
{
    program.m_UndoRing.m_nUndoDepth = -1;
    program.m_UndoRing.m_nRedoCount = 0;
}

} // namespace

// ---- contact layout ----

CLADView* CMainFrame::GetActiveLadderView()
{
    CFrameWnd* frame = GetActiveStationFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view && view->IsKindOf(RUNTIME_CLASS(CLADView)) ? static_cast<CLADView*>(view) : nullptr;
}

void CMainFrame::OnThreeContact()
{
    CLADView* view = GetActiveLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program || !program->m_bFiveContact)
        return;
    if (!FitsThreeContacts(*program)) {
        AfxMessageBox(IDS_NO_THREE_CONTACT);
        return;
    }
    ConvertLines(program->m_LadderText, ' ', FIVE_LINE_WIDTH, THREE_LINE_WIDTH, LAYOUT_LINE_SLOTS);
    ConvertLines(program->m_CellAttr, 0, FIVE_LINE_WIDTH, THREE_LINE_WIDTH, LAYOUT_LINE_SLOTS);
    program->m_bFiveContact = 0;
    program->m_nRowCount += CapacityGrowth(*program);
    FinishLayoutSwitch(view, program);
}

void CMainFrame::OnFiveContact()
{
    CLADView* view = GetActiveLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program || program->m_bFiveContact)
        return;
    const int newCapacity = program->m_nLineCapacity * 4 / 6;
    for (int line = newCapacity; line < program->m_nLineCapacity; ++line) {
        if (!IsThreeContactLineBlank(*program, line)) {
            AfxMessageBox(IDS_NO_FIVE_CONTACT);
            return;
        }
    }
    ConvertLines(program->m_LadderText, ' ', THREE_LINE_WIDTH, FIVE_LINE_WIDTH, newCapacity);
    ConvertLines(program->m_CellAttr, 0, THREE_LINE_WIDTH, FIVE_LINE_WIDTH, newCapacity);
    program->m_bFiveContact = 1;
    program->m_nRowCount -= CapacityGrowth(*program);
    FinishLayoutSwitch(view, program);
}

// A layout switch starts a new undo history from the converted program.
void CMainFrame::FinishLayoutSwitch(CLADView* view, CLadderProgram* program)
{
    program->ApplyLayoutLimits();
    program->m_nFreeCells = program->m_nLineCapacity * program->CellsPerLine();
    ResetUndoRing(*program);
    view->SendMessage(WM_INITIALUPDATE);
    view->PushUndoSnapshot();
    view->Invalidate();
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}

// ---- model ----

namespace {

// The station's count of expansion I/O modules (0-3), kept among the
// controller's system settings.
int& ExpansionModules(CProgramBase& program)
{
    return program.m_nSysSetting6;
}

// Line capacity of the ladder layout in the program's series.
int LadderLineCapacity(const CLadderProgram& program)
{
    if (program.IsSeries3())
        return program.m_bFiveContact ? 400 : 600;
    return program.m_bFiveContact ? 200 : 300;
}

} // namespace

// The Select Model dialog on the station's model, series and expansion count.
BOOL CMainFrame::AskModel(CProgramBase& program, CSelectModelDlg& dlg)
{
    dlg.m_nModel = program.m_nModel;
    dlg.m_nSeries = program.m_nSeries;
    dlg.m_nExpansion = ExpansionModules(program);
    dlg.m_pProgram = &program;
    return dlg.DoModal() == IDOK;
}

void CMainFrame::OnSelectModel()
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    if (CFBDProgram* fbd = doc->GetCurrentFbdProgram())
        SelectFbdModel(*fbd);
    else if (CLadderProgram* ladder = doc->GetCurrentLadProgram())
        SelectLadderModel(*ladder);
}

void CMainFrame::SelectLadderModel(CLadderProgram& program)
{
    CSelectModelDlg dlg(this);
    if (!AskModel(program, dlg))
        return;
    const BOOL seriesChanged = dlg.m_nSeries != program.m_nSeries;
    dlg.ApplyChoice(program);
    if (seriesChanged)
        program.LoadModelTables();
    ExpansionModules(program) = dlg.m_nExpansion;
    if (m_pLadderFrame)
        m_pLadderFrame->SetStatusPane(3, dlg.m_strModelText);
    GetDocument()->SetModifiedFlag();
    program.m_nRowCount = LadderLineCapacity(program);
    program.ApplyLayoutLimits();
    program.m_nFreeCells = program.m_nLineCapacity * program.CellsPerLine();
    if (CLADView* view = GetActiveLadderView()) {
        view->BuildPanelLayout(1, 0, 0);
        view->Invalidate();
    }
    Invalidate();
}

// An FBD station changes only when the model or the series does; its
// tables then follow the series and a new undo history starts.
void CMainFrame::SelectFbdModel(CFBDProgram& program)
{
    program.m_strFitReport.Empty();
    program.FitsModel();
    CSelectModelDlg dlg(this);
    if (!AskModel(program, dlg))
        return;
    if (dlg.m_nModel == program.m_nModel && dlg.m_nSeries == program.m_nSeries)
        return;
    dlg.ApplyChoice(program);
    program.LoadModelTablesKeepingNumbers();
    if (program.m_pCurModelType && program.m_pCurModelType->m_nNMarkers == 0)
        ExpansionModules(program) = 0;
    if (m_pFbdFrame) {
        m_pFbdFrame->SetStatusPane(3, program.m_pCurModelType ? program.m_pCurModelType->m_strName : CString());
        if (CFBDView* view = m_pFbdFrame->GetFbdView())
            view->BuildPanelLayout(1, 0, 0);
        m_pFbdFrame->Invalidate();
    }
    program.ResetUndoHistory();
    GetDocument()->SetModifiedFlag();
}

// ---- menu language ----

void CMainFrame::OnLanguage()
{
    CHX5Doc* doc = GetDocument();
    CProgramBase* program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!program)
        return;
    UseStationExchangeHost();
    CLanguageDlg dlg(this);
    dlg.m_pProgram = program;
    if (dlg.DoModal() == IDOK)
        doc->SetModifiedFlag();
}
