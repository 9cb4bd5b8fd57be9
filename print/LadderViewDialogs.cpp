// The instruction editors with the Print Title dialog added.
#include "print/LadderViewDialogs.h"

#include "ladder_editor/LadderElementEditors.h"
#include "print/CPrintTitleDlg.h"

namespace {

class LadderViewDialogs : public LadderInstructionEditors {
public:
    int EditPrintTitle(CWnd* parent, PrintTitleRecord& record) override
    {
        CPrintTitleDlg dlg(parent);
        dlg.TakeRecord(record);
        const int result = int(dlg.DoModal());
        if (result == IDOK)
            dlg.StoreRecord(record);
        return result;
    }
};

LadderViewDialogs g_ladderViewDialogs;

} // namespace

void InstallLadderViewDialogs()
{
    SetLadderElementEditors(&g_ladderViewDialogs);
}
