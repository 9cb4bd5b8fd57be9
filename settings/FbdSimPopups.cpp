// The high-speed value popup opened from a simulated FBD diagram.
#include "settings/FbdSimPopups.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "resource.h"

// Reopens one shared dialog object at the clicked point, loaded with the block's type, index and
// "setValue". A block without the high-speed flag leaves an open popup as it is; otherwise the old
// window goes first, since the object holds one window at a time.
void FbdSimPopups::OpenHighSpeedValue(CFBDView& view, CFBDProgram& program, int elemIndex, CPoint screenPoint)
{
    const CItemBase* block = program.m_ItemList.GetAt(elemIndex);
    if (!KindHasFlag(*block, KIND_HIGH_SPEED))
        return;
    CloseHighSpeedValue();
    CAnalogValueDlg& dlg = m_highSpeedValue;
    if (!dlg.Create(IDD_HS_VALUE, nullptr))
        return;
    dlg.m_view = &view;
    dlg.m_program = &program;
    dlg.m_elemType = block->m_nType;
    dlg.m_elemIndex = elemIndex;
    dlg.m_value = float(ParamValue(*block, "setValue"));
    dlg.SetupRange();
    // SWP_NOSIZE makes the zero width and height ignored.
    dlg.SetWindowPos(nullptr, screenPoint.x, screenPoint.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
}

void FbdSimPopups::CloseHighSpeedValue()
{
    if (m_highSpeedValue.IsWindow())
        m_highSpeedValue.DestroyWindow();
}

FbdSimPopups& InstalledFbdSimPopups()
{
    // Built on the first call, so the pointer given to SetFBDSimPopups stays valid until exit.
    static FbdSimPopups popups;
    return popups;
}

void InstallFbdSimPopups()
{
    SetFBDSimPopups(&InstalledFbdSimPopups());
}
