// The one answer of commands still to be built.
#include "controls/CommandNotBuilt.h"

#include "platform/Shell.h"

namespace {

UINT g_nLastCommandNotBuilt = 0;

} // namespace

void ReportCommandNotBuilt(UINT nID)
{
    g_nLastCommandNotBuilt = nID;
    AfxMessageBox("This command is not available yet.");
}

UINT LastCommandNotBuilt()
{
    return g_nLastCommandNotBuilt;
}

void ResetLastCommandNotBuilt()
{
    g_nLastCommandNotBuilt = 0;
}
