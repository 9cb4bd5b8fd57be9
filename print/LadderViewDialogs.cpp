// The instruction editors with the Print Title dialog and the symbol window
// added, and the ladder view's printer.
#include "print/LadderViewDialogs.h"

#include "ladder_editor/LadderElementEditors.h"
#include "lists/CLadderSymbolDlg.h"
#include "ladder/CLADView_Print.h"
#include "print/CPrintTitleDlg.h"
#include "print/LadderViewPrinter.h"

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

    std::unique_ptr<CLadderSymbolList> MakeSymbolList() override
    {
        return std::make_unique<CLadderSymbolDlg>();
    }
};

LadderViewDialogs g_ladderViewDialogs;

} // namespace

void InstallLadderViewDialogs()
{
    SetLadderElementEditors(&g_ladderViewDialogs);
    SetLadderViewPrinter(LadderPagesPrinter());
}
