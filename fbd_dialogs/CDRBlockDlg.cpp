// The number is bounded while typed by F0 and by the kind's capacity.
#include "fbd_dialogs/CDRBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "ladder_editor/CDRPageDlg.h"
#include "link/CBlockNameTable.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Checks a register's number and preset as they are typed, and the number again at OK. Each change
// handler copies the old text, reads the controls, and has the old text put back if the new one
// does not pass. Both handlers return at once while m_bShowing is set, so the fields being written
// by ShowFields are not taken for typing.
enum : int { LAST_REGISTER = 0xF0 };

} // namespace

BEGIN_MESSAGE_MAP(CDRBlockDlg, CBlockDlg)
    ON_EN_CHANGE(IDC_FD_NUMBER, OnChangeNumber)
    ON_EN_CHANGE(IDC_FD_PRESET, OnChangePreset)
END_MESSAGE_MAP()

CDRBlockDlg::CDRBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_DR, pParentWnd)
{
}

BOOL CDRBlockDlg::IsPresetText(const CString& text, BOOL isSigned)
{
    // Six characters are what -32768 needs; the range check then refuses 65536 when unsigned, or
    // 32768 when signed.
    const ValueFieldRule rule = isSigned ? ValueFieldRule{TRUE, 6, -32768, 32767} : ValueFieldRule{FALSE, 6, 0, 65535};
    return IsValueFieldText(text, rule);
}

void CDRBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FD_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_FD_PRESET, m_strPreset);
    DDX_Text(pDX, IDC_FD_CURRENT, m_nCurrent);
}

BOOL CDRBlockDlg::OnInitDialog()
{
    InitControls();
    m_nOldNumber = BlockNumberValue(m_strNumber);
    if (m_bLinked || !m_bNameEnabled)
        GetDlgItem(IDC_FD_PRESET)->EnableWindow(FALSE);
    if (!m_bNameEnabled)
        GetDlgItem(IDC_FD_NUMBER)->EnableWindow(FALSE);
    ShowRegisterText(m_nOldNumber);
    return TRUE;
}

void CDRBlockDlg::ShowRegisterText(int n)
{
    // Descriptions count from zero, so register 1 asks for entry 0; number 0 clears the note.
    SetDlgItemText(IDC_FD_NOTE, n >= 1 ? RegisterDescription(n - 1) : CString());
}

void CDRBlockDlg::OnChangeNumber()
{
    if (m_bShowing)
        return;
    const CString before = m_strNumber;
    if (!UpdateData(TRUE))
        return;
    // F0 is 240: a kind with 255 flags is still cut to 240, and no kind gives 0.
    const int capacity = std::min(int(LAST_REGISTER), int(m_pKind ? m_pKind->m_used.size() : 0));
    FilterBlockNumberTyping(*this, IDC_FD_NUMBER, m_strNumber, before, capacity);
    ShowRegisterText(BlockNumberValue(m_strNumber));
}

void CDRBlockDlg::OnChangePreset()
{
    if (m_bShowing)
        return;
    const CString before = m_strPreset;
    if (!UpdateData(TRUE) || IsPresetText(m_strPreset, m_bSigned))
        return;
    CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_FD_PRESET));
    int start = 0, end = 0;
    edit->GetSel(start, end);
    m_strPreset = before;
    ShowFields();
    // The old text may be shorter than the caret position: a character refused at the end of 12
    // leaves the caret at 3, which is clamped to 2.
    edit->SetSel(std::min(start, before.GetLength()), -1);
}

void CDRBlockDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int n = TakeBlockNumber(*this, IDC_FD_NUMBER, m_strNumber);
    if (n != m_nOldNumber && IsBlockNumberUsed(m_pKind, n)) {
        RefuseBlockNumber(*this, IDC_FD_NUMBER, DoubleUsedText("DR ", n));
        return;
    }
    CDialog::OnOK();
}
