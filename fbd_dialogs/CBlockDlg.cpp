// The guard is kept across nested calls: a field written while another is
// being shown leaves the outer write guarded.
#include "fbd_dialogs/CBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"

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

void CBlockDlg::FilterTypedNumber(int editId, CString& number, int bound)
{
    if (m_bShowing)
        return;
    const CString before = number;
    if (UpdateData(TRUE))
        FilterBlockNumberTyping(*this, editId, number, before, bound);
}

void CBlockDlg::PutBack(int editId, CString& field, const CString& before)
{
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    RestoreValueField(*this, editId, field, before);
    m_bShowing = was;
}
