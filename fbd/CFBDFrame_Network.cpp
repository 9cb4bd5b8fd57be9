// The FBD frame's network and module settings exchanges with a linked
// controller, by the link layer's procedures: the network role and the four
// addresses around the Network Set dialog, and the module settings read
// before the module system window opens.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "link/StationCommands.h"

// The reads and the address write go out on an unlinked station too: the
// exchange fails there and the link layer says so.
void CFBDFrame::ReadNetworkRole()
{
    if (CFBDProgram* program = TakeActiveProgram())
        ::ReadNetworkRole(*program);
}

// An unlinked station writes nothing and shows nothing.
BOOL CFBDFrame::WriteNetworkRole()
{
    CFBDProgram* program = TakeActiveProgram();
    return program && program->m_bLinked && ::WriteNetworkRole(*program, m_commandUi);
}

void CFBDFrame::ReadNetworkSettings()
{
    if (CFBDProgram* program = TakeActiveProgram())
        ReadNetworkAddresses(*program);
}

BOOL CFBDFrame::WriteNetworkSettings()
{
    CFBDProgram* program = TakeActiveProgram();
    return program && WriteNetworkAddresses(*program);
}

int CFBDFrame::OnModuleSystemSet()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program || !program->m_bLinked)
        return 0;
    // The controller's contact layout has no use in an FBD station, but the
    // module system window writes it back as it was read.
    if (!ReadModuleSystemSettings(*program, &program->m_bFiveContact))
        return 0;
    return program->m_nRegisterType;
}
