/*
 * Adds a link to the FBD view's chain of element editors that answers the HMI/Text command with a
 * modal dialog. The view's selection decides the starting block, and a callback lets the dialog
 * open the analog settings.
 */
#include "app/FbdHmiEditor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "hmi/CFBDHMITextDlg.h"
#include "settings/CAnalogSetDlg.h"

namespace {

// An H block's own dialog (name, symbol, mode) opens like every element's;
// the HMI/Text command opens the editor on the H block selected alone.
class FbdHmiEditors : public CFBDElementEditorsLink {
public:
    int EditHmiText(CWnd*, CFBDView* view) override { return RunEditor(view, SelectedHmiBlock(*view)); }

private:
    static int SelectedHmiBlock(const CFBDView& view)
    {
        const CFBDProgram* program = view.GetProgram();
        // Two selected items, even both H blocks, give -1 like an empty selection.
        if (!program || view.m_selItems.size() != 1)
            return -1;
        const int index = view.m_selItems.front();
        const CItemList& items = program->m_ItemList;
        const int hmi = ElementTypeOfPrefix("H");
        // The range test comes before GetAt, so a stale index yields -1 instead of a lookup.
        return index >= 0 && index < items.GetCount() && items.GetAt(index)->IsKind(hmi) ? index : -1;
    }

    static int RunEditor(CFBDView* view, int startBlock)
    {
        CFBDHMITextDlg dlg(view);
        // Set before DoModal; -1 still opens the dialog.
        dlg.m_nStartBlock = startBlock;
        dlg.m_runAnalogSettings = [] {
            CAnalogSetDlg analog;
            analog.DoModal();
        };
        return int(dlg.DoModal());
    }
};

// Static, so the link outlives the installing call.
FbdHmiEditors g_fbdHmiEditors;

} // namespace

void InstallFbdHmiEditor()
{
    g_fbdHmiEditors.InstallInFront();
}
