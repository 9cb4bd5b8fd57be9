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
