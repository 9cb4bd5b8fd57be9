// The project document's station list and current station. The document
// owns every program object and deletes it with its station.
#include "app/CHX5Doc.h"

#include "app/CMainFrame.h"
#include "project/ProjectFileFormat.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "link/AppGlobals.h"
#include "platform/CFile.h"
#include "platform/Shell.h"

// Holds the stations in one vector that owns their program objects, with an index and two typed
// pointers marking the current one. NewProject and LoadProject fill the vector, SelectStation sets
// the index and pointers, and the getters check the index and kind before giving a program out.
// LoadProject leaves no station current, so a SelectStation call has to follow it. Saving and
// loading pass through a temporary list that shares the program pointers.
IMPLEMENT_DYNCREATE(CHX5Doc, CDocument)

namespace {

// Line capacity of a new ladder station by series and contact layout.
int NewLineCapacity(const CLadderProgram& program)
{
    // The five-contact layout gets two thirds of the lines of the other one: 400 against 600 here,
    // 200 against 300 below.
    if (program.IsSeries3())
        return program.m_bFiveContact ? 400 : 600;
    return program.m_bFiveContact ? 200 : 300;
}

} // namespace

CHX5Doc::CHX5Doc()
    : m_nModelId(0), m_bFbdProject(0), m_nCurStation(-1), m_nSeries(0),
      m_pCurLadProgram(nullptr), m_pCurFbdProgram(nullptr)
{
}

CHX5Doc::~CHX5Doc()
{
    DeleteAllStations();
}

BOOL CHX5Doc::AddStation(int position, const CString& name, int kind, CFile* file)
{
    CStationEntry entry;
    // Only the new entry gets this index. After an insert at 1 into three stations, the entry
    // pushed to slot 2 still says 1 until RenumberStations runs.
    entry.m_nIndex = position;
    entry.m_strName = name;
    entry.m_nKind = kind;
    // Any kind other than STATION_FBD builds a ladder program. The program is made before the list
    // is touched, so a failed load changes nothing.
    entry.m_pProgram = kind == STATION_FBD ? CreateFbdStation(file)
                                           : CreateLadderStation(file);
    if (!entry.m_pProgram)
        return FALSE;
    // A negative position appends too, just like one past the end.
    if (position >= 0 && position < int(m_stations.size()))
        m_stations.insert(m_stations.begin() + position, entry);
    else
        m_stations.push_back(entry);
    return TRUE;
}

CProgramBase* CHX5Doc::CreateLadderStation(CFile* file)
{
    CLadderProgram* program = new CLadderProgram;
    if (file) {
        // A loaded body skips the document's model, series and capacity defaults set below; they
        // serve empty new stations only.
        if (program->Load(file) == LADDER_LOAD_OK)
            return program;
        delete program;
        return nullptr;
    }
    program->m_nModelCode = m_nModelId;
    program->m_nModel = m_nModelId;
    program->m_nSeries = m_nSeries;
    program->LoadModelTables();
    program->m_nRowCapacity = program->IsSeries3() ? HX5_ROW_CAPACITY : HX4_ROW_CAPACITY;
    program->m_nLineCapacity = NewLineCapacity(*program);
    program->m_nRowCount = program->m_nLineCapacity;
    program->ApplyLayoutLimits();
    // A new station is empty, so every cell counts as free: 300 lines of, say, 10 cells would give
    // 3000.
    program->m_nFreeCells = program->m_nLineCapacity * program->CellsPerLine();
    return program;
}

CProgramBase* CHX5Doc::CreateFbdStation(CFile* file)
{
    CFBDProgram* program = new CFBDProgram;
    if (file) {
        if (program->Load(file))
            return program;
        delete program;
        return nullptr;
    }
    program->m_nModelCode = m_nModelId;
    program->m_nModel = m_nModelId;
    program->m_nSeries = m_nSeries;
    program->LoadModelTables();
    return program;
}

void CHX5Doc::DeleteStation(int index)
{
    if (index < 0 || index >= int(m_stations.size()))
        return;
    delete m_stations[index].m_pProgram;
    m_stations.erase(m_stations.begin() + index);
    // Closes the gap in the numbering: after station 1 of 0, 1, 2 goes, the old 2 becomes 1.
    RenumberStations();
}

void CHX5Doc::DeleteAllStations()
{
    for (CStationEntry& entry : m_stations)
        delete entry.m_pProgram;
    m_stations.clear();
    // The index and both typed pointers are reset with the list, so the getters answer null
    // instead of pointing at deleted programs.
    m_nCurStation = -1;
    m_pCurLadProgram = nullptr;
    m_pCurFbdProgram = nullptr;
}

int CHX5Doc::RenumberStations()
{
    for (size_t i = 0; i < m_stations.size(); ++i)
        m_stations[i].m_nIndex = int(i);
    return int(m_stations.size());
}

BOOL CHX5Doc::SelectStation(int index)
{
    // The unsigned cast turns -1 into a huge number, so one comparison rejects both ends. An index
    // out of range keeps the current station and still gives TRUE.
    if (index == m_nCurStation || unsigned(index) >= m_stations.size())
        return TRUE;
    const CStationEntry& entry = m_stations[index];
    // Both pointers are cleared first, so at most one is set afterwards. The casts below rely on
    // m_nKind matching the class that was created for the entry.
    m_pCurLadProgram = nullptr;
    m_pCurFbdProgram = nullptr;
    if (entry.m_nKind == STATION_FBD)
        m_pCurFbdProgram = static_cast<CFBDProgram*>(entry.m_pProgram);
    else
        m_pCurLadProgram = static_cast<CLadderProgram*>(entry.m_pProgram);
    m_nCurStation = index;
    return TRUE;
}

const CStationEntry* CHX5Doc::CurrentEntry() const
{
    // The initial -1 becomes larger than any list size here and gives null.
    if (unsigned(m_nCurStation) >= m_stations.size())
        return nullptr;
    return &m_stations[m_nCurStation];
}

int CHX5Doc::GetCurrentStationKind() const
{
    const CStationEntry* entry = CurrentEntry();
    return entry ? entry->m_nKind : STATION_NONE;
}

CLadderProgram* CHX5Doc::GetCurrentLadProgram() const
{
    return GetCurrentStationKind() == STATION_LADDER ? m_pCurLadProgram : nullptr;
}

CFBDProgram* CHX5Doc::GetCurrentFbdProgram() const
{
    return GetCurrentStationKind() == STATION_FBD ? m_pCurFbdProgram : nullptr;
}

CProgramBase* CHX5Doc::GetCurrentProgram() const
{
    const CStationEntry* entry = CurrentEntry();
    return entry ? entry->m_pProgram : nullptr;
}

BOOL CHX5Doc::HoldsProgram(const CProgramBase* program) const
{
    // Only addresses are compared and the program is never dereferenced; a null argument matches
    // nothing.
    for (const CStationEntry& entry : m_stations)
        if (program && entry.m_pProgram == program)
            return TRUE;
    return FALSE;
}

BOOL CHX5Doc::NewProject(CFile* file)
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    CMainFrame* frame = CMainFrame::Get();
    CString name = frame ? frame->m_strStationName : CString("Station");
    if (!AddStation(0, name, m_bFbdProject ? STATION_FBD : STATION_LADDER, file))
        return FALSE;
    SelectStation(0);
    ShowFirstStation();
    return TRUE;
}

void CHX5Doc::ShowFirstStation()
{
    CMainFrame* frame = CMainFrame::Get();
    if (!frame)
        return;
    // The tree is built and the frame's index set before SelectTreeItem runs.
    frame->SelectStation(0);
    frame->InitStationTree();
    frame->m_nCurStation = 0;
    frame->SelectTreeItem();
}

BOOL CHX5Doc::SaveProject(const CString& path)
{
    ProjectStationList stations;
    for (const CStationEntry& entry : m_stations) {
        ProjectStation station;
        station.nIndex = entry.m_nIndex;
        station.strName = entry.m_strName;
        station.nKind = entry.m_nKind;
        // Only the pointer is lent to the list; the document still owns the program after the
        // save.
        station.pProgram = entry.m_pProgram;
        stations.push_back(station);
    }
    BOOL bNameCut = FALSE;
    const BOOL bSaved = ReplaceProjectFile(path, stations, ProjectBrandFlag(LoadBrandWord()), &bNameCut);
    // The cut-name message depends on its own flag, not on whether the save succeeded.
    if (bNameCut)
        AfxMessageBox("ERROR5");
    return bSaved;
}

BOOL CHX5Doc::LoadProject(const CString& path)
{
    ProjectStationList stations;
    // The file is read into a separate list first, so a failed read leaves the open project
    // untouched.
    if (!ReadProjectFile(path, stations))
        return FALSE;
    DeleteAllStations();
    for (const ProjectStation& station : stations) {
        CStationEntry entry;
        entry.m_nIndex = station.nIndex;
        entry.m_strName = station.strName;
        entry.m_nKind = station.nKind;
        // Ownership of the program passes to the document here, as the temporary list ends with
        // this method.
        entry.m_pProgram = station.pProgram;
        m_stations.push_back(entry);
    }
    // List order overrides the indices from the file: 0, 2, 5 become 0, 1, 2.
    RenumberStations();
    return TRUE;
}
