// The plain station list the project file reader and writer work on: what
// the project document's station entries hold, without the document.
#pragma once

#include "link/RelayExchangeHost.h"
#include "platform/CString.h"

#include <vector>

class CProgramBase;

struct ProjectStation {
    int nIndex = 0;
    CString strName;
    int nKind = STATION_LADDER; // STATION_LADDER: CLadderProgram, STATION_FBD: CFBDProgram
    CProgramBase* pProgram = nullptr;
};

typedef std::vector<ProjectStation> ProjectStationList;

// Deletes the program objects of the list and empties it.
void DeleteStationPrograms(ProjectStationList& stations);
