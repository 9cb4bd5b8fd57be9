// What the station views read of the project document: the current station
// and its program. The project document implements it; the views below the
// application reach their document through it and know nothing above.
#pragma once

#include "platform/CDocument.h"

class CFBDProgram;
class CLadderProgram;
class CProgramBase;

class CStationDocument : public CDocument {
public:
    // EStationKind of the current station, -1 when there is none.
    virtual int GetCurrentStationKind() const = 0;
    // The current station's program, null when it is of the other kind.
    virtual CLadderProgram* GetCurrentLadProgram() const = 0;
    virtual CFBDProgram* GetCurrentFbdProgram() const = 0;
    virtual CProgramBase* GetCurrentProgram() const = 0;
    // TRUE while the program is one of the project's stations (a window that
    // outlives a deleted station must not write into its program).
    virtual BOOL HoldsProgram(const CProgramBase* program) const = 0;
};

// The view's document as a station document, null for any other.
inline CStationDocument* StationDocumentOf(CDocument* pDoc)
{
    return dynamic_cast<CStationDocument*>(pDoc);
}
