// The I/O display settings dialog and where each station kind keeps its mask.
#include "lists/CIODisplaySetDlg.h"

#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// Box k stands for status page k + 1.
int BitOfBox(int box) { return 1 << (box + 1); }

// The settings word of an FBD station's body that holds the mask.
const int kFbdMaskWord = 15;

} // namespace

CIODisplaySetDlg::CIODisplaySetDlg(CWnd* pParent) : CDialog(IDD_IO_DISPLAY_SET, pParent) {}

void CIODisplaySetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int box = 0; box < IO_DISPLAY_BOXES; ++box)
        DDX_Check(pDX, IDC_IO_PAGE_XY + box, m_bShown[box]);
}

BOOL CIODisplaySetDlg::OnInitDialog()
{
    for (int box = 0; box < IO_DISPLAY_BOXES; ++box)
        m_bShown[box] = (m_nHiddenPages & BitOfBox(box)) ? 0 : 1;
    CDialog::OnInitDialog();
    return TRUE;
}

void CIODisplaySetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_nHiddenPages = 0;
    for (int box = 0; box < IO_DISPLAY_BOXES; ++box) {
        if (!m_bShown[box])
            m_nHiddenPages |= BitOfBox(box);
    }
    EndDialog(IDOK);
}

int* HiddenIoPagesOf(CProgramBase& station)
{
    if (auto* fbd = dynamic_cast<CFBDProgram*>(&station))
        return &fbd->m_MiscWords[kFbdMaskWord];
    if (auto* ladder = dynamic_cast<CLadderProgram*>(&station))
        return &ladder->m_nHiddenIoPages;
    return nullptr;
}

BOOL EditIoDisplayPages(CProgramBase& station, CWnd* parent)
{
    int* mask = HiddenIoPagesOf(station);
    if (!mask)
        return FALSE;
    CIODisplaySetDlg dlg(parent);
    dlg.m_nHiddenPages = *mask;
    if (dlg.DoModal() != IDOK || dlg.m_nHiddenPages == *mask)
        return FALSE;
    *mask = dlg.m_nHiddenPages;
    return TRUE;
}
