// The ladder frame's password commands, through the station frames'
// password windows.
#include "ladder/CLadderFrame.h"

#include "ladder/CLadderProgram.h"

void CLadderFrame::OnPassword()
{
    TakeActiveProgram();
    if (!m_pProgram || !ReadModel())
        return;
    MarkModified();
    m_passwords.Show(*this, *m_pProgram, GetActiveDocument(), m_model.bPassword);
}

void CLadderFrame::OnPasswordSettings()
{
    TakeActiveProgram();
    if (m_pProgram)
        m_passwords.RunModulePasswords(*m_pProgram);
}

void CLadderFrame::DestroyPasswordWindows()
{
    m_passwords.Destroy();
}
