// The guard is kept across nested calls: a field written while another is
// being shown leaves the outer write guarded.
#include "fbd_dialogs/CBlockDlg.h"

void CBlockDlg::InitControls()
{
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    CDialog::OnInitDialog();
    m_bShowing = was;
}

void CBlockDlg::ShowFields()
{
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = was;
}
