// The mode sits in the high nibble of record byte 1; the low nibble belongs
// to the screen and is kept as it is. Mode changes go into the working
// table only, so a change of number brings the saved record back.
#include "ladder_editor/CHMIPageDlg.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLADView.h"
#include "ladder/CLADView_Editors.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/PageFields.h"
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
    m_rcPicture = AnalogPictureArea(*this, IDC_H_PICTURE);
    GetDlgItem(IDC_H_PICTURE)->ShowWindow(SW_HIDE); // the grid is painted in its place
    return TRUE;
}

void CHMIPage::OnPaint()
{
    PaintPictureGrid(m_rcPicture);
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
    if (IsRetitlingBrand())
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, LoadText(IDS_CONTACT_TITLE_H));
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

// The HMI/Text editor opens on this page's screen with the show flags of
// the page's working table; what it stores comes back into that table, so
// the page's own OK keeps it.
void CHMIPage::OnEdit()
{
    CLadderElementEditors* editors = GetLadderElementEditors();
    if (!m_pProgram || m_nNumber < 0) {
        return;
    }
    HmiTextRequest request;
    request.program = m_pProgram;
    request.view = OwningView();
    request.screen = m_nNumber;
    for (int s = 0; s < SCREENS; ++s) {
        const BYTE* r = RecordInTable(m_table.data(), BLOCK_H, s + 1);
        request.showFlags[s] = r && IsHmiModeShown(r[kModeByte]);
    }
    const int result = editors ? editors->EditHmiText(this, request) : -1;
    if (result < 0) {
        ReportCommandNotBuilt(IDC_H_EDIT);
        return;
    }
    if (result != IDOK)
        return;
    for (int s = 1; s <= SCREENS; ++s) {
        const BYTE* stored = m_pProgram->BlockRecord(BLOCK_H, s);
        for (std::vector<BYTE>* table : {&m_table, &m_tableSaved})
            if (BYTE* r = RecordInTable(table->data(), BLOCK_H, s))
                if (stored)
                    r[kModeByte] = stored[kModeByte];
    }
    SelectNumber(m_nNumber);
}

// The ladder view the coil editor was opened from, found up the parents.
CLADView* CHMIPage::OwningView() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* view = dynamic_cast<CLADView*>(w))
            return view;
    return nullptr;
}
