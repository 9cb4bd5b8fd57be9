#include "app/FbdHmiEditor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "hmi/CFBDHMITextDlg.h"
#include "settings/CAnalogSetDlg.h"

namespace {

class FbdHmiEditors : public CFBDElementEditorsLink {
public:
    // A placed H block is not yet in the program: its screen is edited
    // once it stands in the diagram.
    int EditElement(CWnd* parent, FbdElementEditRequest& request) override
    {
        if (request.element && request.element->m_nType == ELEM_HMI && !request.placing && request.view)
            return RunEditor(request.view, IndexOf(*request.view, request.element));
        return CFBDElementEditorsLink::EditElement(parent, request);
    }

    int EditHmiText(CWnd*, CFBDView* view) override { return RunEditor(view, -1); }

private:
    static int IndexOf(CFBDView& view, const CItemBase* element)
    {
        const CItemList& items = view.GetProgram()->m_ItemList;
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetAt(i) == element)
                return i;
        return -1;
    }

    static int RunEditor(CFBDView* view, int startBlock)
    {
        CFBDHMITextDlg dlg(view);
        dlg.m_nStartBlock = startBlock;
        dlg.m_runAnalogSettings = [] {
            CAnalogSetDlg analog;
            analog.DoModal();
        };
        return int(dlg.DoModal());
    }
};

FbdHmiEditors g_fbdHmiEditors;

} // namespace

void InstallFbdHmiEditor()
{
    g_fbdHmiEditors.InstallInFront();
}
