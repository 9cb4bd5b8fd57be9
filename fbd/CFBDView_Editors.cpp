// Where the block parameter dialogs of the layer above are installed.
#include "fbd/CFBDView_Editors.h"

namespace {

CFBDElementEditors* g_pFbdElementEditors = nullptr;

} // namespace

void SetFBDElementEditors(CFBDElementEditors* editors)
{
    g_pFbdElementEditors = editors;
}

CFBDElementEditors* GetFBDElementEditors()
{
    return g_pFbdElementEditors;
}

void CFBDElementEditorsLink::InstallInFront()
{
    if (g_pFbdElementEditors == this)
        return;
    m_pNext = g_pFbdElementEditors;
    g_pFbdElementEditors = this;
}
