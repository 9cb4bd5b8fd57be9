// The one answer of commands still to be built.
#include "controls/CommandNotBuilt.h"

#include "platform/Shell.h"
#include "resource.h"

namespace {

UINT g_nLastCommandNotBuilt = 0;

} // namespace

void ReportCommandNotBuilt(UINT nID)
{
    g_nLastCommandNotBuilt = nID;
    AfxMessageBox(IDS_NOT_BUILT);
}

UINT LastCommandNotBuilt()
{
    return g_nLastCommandNotBuilt;
}

void ResetLastCommandNotBuilt()
{
    g_nLastCommandNotBuilt = 0;
}
