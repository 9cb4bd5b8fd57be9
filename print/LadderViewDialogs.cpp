// The instruction editors with the Print Title dialog and the symbol window
// added, the ladder view's printer and the FBD view's page format window.
#include "print/LadderViewDialogs.h"

#include "hmi/CLadderHMITextDlg.h"
#include "ladder_editor/LadderElementEditors.h"
#include "lists/CLadderFindDlg.h"
#include "lists/CLadderReplaceDlg.h"
#include "lists/CLadderSymbolDlg.h"
#include "fbd/CFBDView_Print.h"
#include "ladder/CLADView_Print.h"
#include "print/CPrintTitleDlg.h"
#include "print/FbdViewPrinter.h"
#include "print/LadderViewPrinter.h"
#include "settings/CAnalogSetDlg.h"

#include <cstring>

namespace {

class LadderViewDialogs : public LadderInstructionEditors {
public:
    int EditPrintTitle(CWnd* parent, PrintTitleRecord& record) override
    {
        CPrintTitleDlg dlg(parent);
        // The dialog works from the record it is given here, and StoreRecord runs only after IDOK,
        // so closing it any other way writes nothing back through this method.
        dlg.TakeRecord(record);
        const int result = int(dlg.DoModal());
        if (result == IDOK)
            dlg.StoreRecord(record);
        return result;
    }

    int EditHmiText(CWnd*, HmiTextRequest& request) override
    {
        CLadderHMITextDlg dlg(request.program, request.view);
        // The byte count comes from the dialog's member, so request.showFlags must point to at
        // least that many bytes.
        std::memcpy(dlg.m_showFlags, request.showFlags, sizeof dlg.m_showFlags);
        dlg.m_nScreen = request.screen;
        // The lambda captures nothing, so it holds no reference to this call's locals; each run
        // makes a new settings dialog.
        dlg.m_runAnalogSettings = [] {
            CAnalogSetDlg analog;
            analog.DoModal();
        };
        return int(dlg.DoModal());
    }

    std::unique_ptr<CLadderSymbolList> MakeSymbolList() override
    {
        // The caller owns the returned window, as with the find and replace windows below.
        return std::make_unique<CLadderSymbolDlg>();
    }

    std::unique_ptr<CLadderSearchWindow> MakeFindWindow() override
    {
        return std::make_unique<CLadderFindDlg>();
    }

    std::unique_ptr<CLadderSearchWindow> MakeReplaceWindow() override
    {
        return std::make_unique<CLadderReplaceDlg>();
    }
};

// Has static lifetime because InstallLadderViewDialogs hands out its address.
LadderViewDialogs g_ladderViewDialogs;

} // namespace

void InstallLadderViewDialogs()
{
    SetLadderElementEditors(&g_ladderViewDialogs);
    SetLadderViewPrinter(LadderPagesPrinter());
    SetFBDViewPrinter(FbdPagesPrinter());
}
