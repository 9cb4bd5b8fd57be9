// The FBD program object as far as the application shell needs it today.
#include "fbd/CFBDProgram.h"

CFBDProgram::CFBDProgram()
    : m_nUndoPosition(0), m_nUndoCount(0), m_nIODisplay(0)
{
}

CFBDProgram::~CFBDProgram() = default;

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

void CFBDProgram::ResetUndoHistory()
{
    m_nUndoPosition = 0;
    m_nUndoCount = 0;
}
