// The project document: the ordered list of stations, each with its program
// object, and the current station. Everything that works on a station reaches
// its program through here; the project file is read and written by
// LoadProject and SaveProject, never by the framework's serialisation.
#pragma once

#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CString.h"

#include <vector>

class CFBDProgram;
class CFile;
class CLadderProgram;
class CProgramBase;

// The kind of a station's program: STATION_LADDER (CLadderProgram) or
// STATION_FBD (CFBDProgram), defined with the relay exchange; STATION_NONE
// while no station is current.
typedef int EStationKind;
enum : int { STATION_NONE = -1 };

// One station: copied by value; a copy shares the program, which the
// document alone deletes.
struct CStationEntry {
    int m_nReserved = 0;
    int m_nKind = STATION_LADDER;
    CProgramBase* m_pProgram = nullptr;
    CString m_strName;
    int m_nIndex = 0;
};

class CHX5Doc : public CStationDocument {
    DECLARE_DYNCREATE(CHX5Doc)
public:
    CHX5Doc();
    ~CHX5Doc() override;

    // ---- project ----
    // A new project with one station, shown in the main frame; the file, when
    // given, is the first station's body (FALSE, and no station, when it
    // cannot be read).
    virtual BOOL NewProject(CFile* file);
    BOOL SaveProject(const CString& path);
    BOOL LoadProject(const CString& path);

    // ---- station list ----
    // Inserts before the station at position, or appends when position is
    // past the end; with a file the program body is read from it, and a body
    // that cannot be read adds nothing and gives FALSE.
    BOOL AddStation(int position, const CString& name, int kind, CFile* file);
    void DeleteStation(int index);
    void DeleteAllStations();
    int RenumberStations();
    std::vector<CStationEntry>& GetStationList() { return m_stations; }
    const std::vector<CStationEntry>& GetStationList() const { return m_stations; }

    // ---- current station ----
    BOOL SelectStation(int index);
    int GetCurrentIndex() const { return m_nCurStation; }
    // STATION_NONE and null programs while no station is current, so that
    // routing on the current station does nothing.
    int GetCurrentStationKind() const override;
    CLadderProgram* GetCurrentLadProgram() const override;
    CFBDProgram* GetCurrentFbdProgram() const override;
    CProgramBase* GetCurrentProgram() const override;
    BOOL HoldsProgram(const CProgramBase* program) const override;

    std::vector<CStationEntry> m_stations;
    int m_nModelId;
    int m_bFbdProject;
    int m_nCurStation;
    int m_nSeries;
    CLadderProgram* m_pCurLadProgram;
    CFBDProgram* m_pCurFbdProgram;

private:
    const CStationEntry* CurrentEntry() const;
    CProgramBase* CreateLadderStation(CFile* file);
    CProgramBase* CreateFbdStation(CFile* file);
    void ShowFirstStation();
};
