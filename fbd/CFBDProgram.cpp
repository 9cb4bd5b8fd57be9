// The FBD program object as far as the application shell and the element
// drawings need it today.
#include "fbd/CFBDProgram.h"

#include "link/CBlockNameTable.h"

CFBDProgram::CFBDProgram()
    : m_nUndoPosition(0), m_nUndoCount(0), m_nIODisplay(0), m_fZoom(0.8f), m_nPagesDown(1),
      m_nPagesAcross(1), m_bLiveDisplay(0), m_fAiValue(), m_nHsSetValue(), m_nAtValue(),
      m_nAqValue(), m_nNaqValue(), m_nAnalogOffset(), m_fVValue()
{
    for (int& gain : m_nAnalogGain)
        gain = 10;
}

CFBDProgram::~CFBDProgram()
{
    m_ItemList.DeleteAll();
}

int CFBDProgram::Load(CFile*)
{
    return 0;
}

int CFBDProgram::Save(CFile*)
{
    return 0;
}

BOOL CFBDProgram::FitsModel()
{
    return TRUE;
}

void CFBDProgram::LoadModelTablesKeepingNumbers()
{
    const CBlockNameTable previous = *m_pBlockNames;
    LoadModelTables();
    m_pBlockNames->CarryUsedFrom(previous);
}

void CFBDProgram::ResetUndoHistory()
{
    m_nUndoPosition = 0;
    m_nUndoCount = 0;
}
