// The mode sits in the high nibble of record byte 1; the low nibble belongs
// to the screen and is kept as it is. Mode changes go into the working
// table only, so a change of number brings the saved record back.
#include "ladder_editor/CHMIPageDlg.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "resource.h"

namespace {

const int kModeByte = 1;

} // namespace

BEGIN_MESSAGE_MAP(CHMIPage, CInstructionPage)
    ON_CBN_SELCHANGE(IDC_H_MODE, OnSelchangeMode)
    ON_BN_CLICKED(IDC_H_EDIT, OnEdit)
END_MESSAGE_MAP()

CHMIPage::CHMIPage() : CInstructionPage(IDD_H_PAGE, OPKIND_H, SCREENS)
{
}

BOOL CHMIPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    SetDlgItemText(IDC_PAGE_RANGE, "(01-1F)");
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_H_MODE));
    modes->ResetContent();
    modes->AddString("1");
    modes->AddString("2");
    return TRUE;
}

std::vector<int> CHMIPage::LockedControls() const
{
    return {IDC_H_MODE};
}

void CHMIPage::ShowRecord()
{
    const BYTE* r = Record();
    m_nMode = r[kModeByte] >> 4;
    static_cast<CComboBox*>(GetDlgItem(IDC_H_MODE))->SetCurSel(m_nMode >= 1 && m_nMode <= 2 ? m_nMode - 1 : -1);
    SetDlgItemText(IDC_H_MODE_RANGE, "(1~2)");
    CString text;
    if (m_nMode == MODE_SHOWN)
        text.LoadString(IDS_HMI_SHOWN);
    else if (m_nMode == MODE_NOT_SHOWN)
        text.LoadString(IDS_HMI_NOT_SHOWN);
    SetDlgItemText(IDC_H_MODE_TEXT, text);
}

void CHMIPage::OnSelchangeMode()
{
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_H_MODE))->GetCurSel();
    BYTE* r = Record();
    if (selected < 0 || !r)
        return;
    r[kModeByte] = BYTE((selected + 1) * 16 + (r[kModeByte] & 0x0F));
    SelectNumber(m_nNumber);
    GetDlgItem(IDC_H_MODE)->SetFocus();
}

// The HMI/Text screen editor is not part of the program yet: the user is
// told so rather than nothing happening.
void CHMIPage::OnEdit()
{
    ReportCommandNotBuilt(IDC_H_EDIT);
}
