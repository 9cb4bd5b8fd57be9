// The dialog writes into its two hexadecimal edits itself with m_bUpdating
// set, so that their change handlers take only what the user types.
#include "fbd_dialogs/CMUBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/CMUPageDlg.h"
#include "link/AppGlobals.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The members hold the state and the controls are drawn from it: most handlers change one member
// and call RefreshMUControls, which sets the lists, edits, hints and radios anew. m_nAddrDR
// decides the kind of address, 0 for a constant and otherwise the register number. The slave and
// address edits work the other way round, their change handlers storing what is typed.
enum : int { REGISTERS = 0xF0, LAST_MU = 0xFA, LAST_SLAVE = 0x7F };

CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }

} // namespace

BEGIN_MESSAGE_MAP(CMUBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FM_MODE, OnSelchangeMode)
    ON_BN_CLICKED(IDC_FM_ADDR_CONSTANT, OnAddressConstant)
    ON_BN_CLICKED(IDC_FM_ADDR_DR, OnAddressDR)
    ON_BN_CLICKED(IDC_FM_RS485, OnPortRs485)
    ON_BN_CLICKED(IDC_FM_TCPIP, OnPortTcpIp)
    ON_CBN_SELCHANGE(IDC_FM_ADDR_LIST, OnSelchangeAddrDR)
    ON_CBN_SELCHANGE(IDC_FM_DATA_LIST, OnSelchangeDataDR)
    ON_EN_CHANGE(IDC_FM_SLAVE, OnChangeSlave)
    ON_EN_CHANGE(IDC_FM_ADDRESS, OnChangeAddress)
    ON_EN_CHANGE(IDC_FM_NUMBER, OnChangeNumber)
END_MESSAGE_MAP()

CMUBlockDlg::CMUBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_MU, pParentWnd)
{
}

void CMUBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    // These two edits are only attached here. Their values reach m_nSlave and m_nAddress through
    // the change handlers, so UpdateData does not read them.
    DDX_Control(pDX, IDC_FM_SLAVE, m_edSlave);
    DDX_Control(pDX, IDC_FM_ADDRESS, m_edAddress);
    DDX_Text(pDX, IDC_FM_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
}

BOOL CMUBlockDlg::OnInitDialog()
{
    InitControls();
    for (int id : {IDC_FM_DATA_LIST, IDC_FM_ADDR_LIST})
        for (int n = 1; n <= REGISTERS; ++n) {
            CString item;
            item.Format("%.2X", n);
            Combo(*this, id)->AddString(item);
        }
    for (const char* item : {"1", "2", "3", "4", "5", "6"})
        Combo(*this, IDC_FM_MODE)->AddString(item);
    m_edAddress.SetMask("####");
    m_edSlave.SetMask("##");
    // The number the block came with is kept for AcceptBlockNumber at OK, since m_strNumber
    // changes as the user types.
    m_nOldNumber = BlockNumberValue(m_strNumber);
    Combo(*this, IDC_FM_MODE)->SetCurSel(m_nMode - 1);
    GetDlgItem(IDC_FM_RS485)->EnableWindow(m_bRs485);
    // Without RS485 the port becomes TCP/IP before the first refresh, so the radios do not show a
    // port that cannot be chosen.
    if (!m_bRs485)
        m_nPort = 1;
    RefreshMUControls();
    ShowFields();
    return TRUE;
}

// Checking a radio button may notify its click: the handlers stand by.
void CMUBlockDlg::ShowChoices()
{
    // The earlier value is restored rather than cleared, so a call made while the dialog is
    // already showing its fields does not end that state too soon.
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    CheckDlgButton(IDC_FM_RS485, m_nPort == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FM_TCPIP, m_nPort == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FM_ADDR_CONSTANT, m_nAddrSource == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FM_ADDR_DR, m_nAddrSource == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_bShowing = was;
}

void CMUBlockDlg::RefreshMUControls()
{
    CString slave, address;
    slave.Format("%.2X", m_nSlave);
    const BOOL inRegister = m_nAddrDR != 0;
    // With a register in use the edit shows a fixed 0001, but m_nAddress keeps the constant. A
    // constant of 1234 is therefore back when the user returns to the constant address.
    if (inRegister)
        address = "0001";
    else
        address.Format("%.4X", m_nAddress);
    Combo(*this, IDC_FM_ADDR_LIST)->SetCurSel(inRegister ? m_nAddrDR - 1 : 0);
    GetDlgItem(IDC_FM_ADDRESS)->EnableWindow(!inRegister);
    GetDlgItem(IDC_FM_ADDR_LIST)->EnableWindow(inRegister);
    m_nAddrSource = inRegister ? 1 : 0;
    // SetText triggers the edit's change notification. Without the flag, OnChangeAddress would
    // store the 0001 shown for a register as the constant address.
    m_bUpdating = TRUE;
    m_edAddress.SetText(address);
    m_bUpdating = TRUE;
    m_edSlave.SetText(slave);
    m_bUpdating = FALSE;
    Combo(*this, IDC_FM_DATA_LIST)->SetCurSel(m_nDataDR - 1);
    SetDlgItemText(IDC_FM_FUNCTION, MuFunctionName(m_nMode));
    // This has to follow the EnableWindow calls above, which would otherwise enable the address
    // fields again. The port radios are not in the list, so the port can still be changed.
    if (!m_bNameEnabled)
        for (int id : {IDC_FM_MODE, IDC_FM_NUMBER, IDC_FM_SLAVE, IDC_FM_ADDRESS, IDC_FM_ADDR_LIST, IDC_FM_ADDR_CONSTANT,
                       IDC_FM_ADDR_DR, IDC_FM_DATA_LIST})
            GetDlgItem(id)->EnableWindow(FALSE);
    CString first, second;
    MuHintLines(m_nMode, inRegister, m_nAddrDR, m_nDataDR, first, second);
    const CString brand = LoadBrandWord();
    // For these brand words both hint lines are blanked with a space.
    if (brand == "NEB" || brand == "TALVIR")
        first = second = " ";
    SetDlgItemText(IDC_FM_HINT1, first);
    SetDlgItemText(IDC_FM_HINT2, second);
    // The radios are set from m_nAddrSource, so this comes after its update above.
    ShowChoices();
}

void CMUBlockDlg::OnSelchangeMode()
{
    if (m_bShowing)
        return;
    // The typed number and symbol are taken into their members first, so that showing the fields
    // again does not put older text back.
    UpdateData(TRUE);
    m_nMode = Combo(*this, IDC_FM_MODE)->GetCurSel() + 1;
    RefreshMUControls();
    ShowFields();
}

void CMUBlockDlg::OnAddressConstant()
{
    if (m_bShowing)
        return;
    UpdateData(TRUE);
    m_nAddrDR = 0;
    RefreshMUControls();
    ShowFields();
}

void CMUBlockDlg::OnAddressDR()
{
    if (m_bShowing)
        return;
    UpdateData(TRUE);
    // Switching to a register starts at 01; a register chosen before the change to a constant is
    // not remembered.
    m_nAddrDR = 1;
    RefreshMUControls();
    ShowFields();
    GetDlgItem(IDC_FM_ADDR_LIST)->SetFocus();
}

void CMUBlockDlg::OnPortRs485()
{
    if (m_bShowing || !IsDlgButtonChecked(IDC_FM_RS485))
        return;
    m_nPort = 0;
    RefreshMUControls();
}

void CMUBlockDlg::OnPortTcpIp()
{
    if (m_bShowing || !IsDlgButtonChecked(IDC_FM_TCPIP))
        return;
    m_nPort = 1;
    RefreshMUControls();
}

void CMUBlockDlg::OnSelchangeAddrDR()
{
    if (m_bShowing)
        return;
    UpdateData(TRUE);
    // The index counts from 0 and the registers from 1, so the result is at least 1 for a selected
    // entry and cannot be mistaken for the 0 that means a constant.
    m_nAddrDR = Combo(*this, IDC_FM_ADDR_LIST)->GetCurSel() + 1;
    RefreshMUControls();
    ShowFields();
}

void CMUBlockDlg::OnSelchangeDataDR()
{
    if (m_bShowing)
        return;
    UpdateData(TRUE);
    m_nDataDR = Combo(*this, IDC_FM_DATA_LIST)->GetCurSel() + 1;
    RefreshMUControls();
}

void CMUBlockDlg::OnChangeAddress()
{
    if (!m_bUpdating && !m_bShowing)
        m_nAddress = CHexMaskFormat::HexToInt(m_edAddress.GetText());
}

// A slave ID above 7F puts the previous one back.
void CMUBlockDlg::OnChangeSlave()
{
    if (m_bUpdating || m_bShowing)
        return;
    const int value = CHexMaskFormat::HexToInt(m_edSlave.GetText());
    // Only accepted values reach m_nSlave, so it still holds the ID to put back: typing 80 after
    // 12 brings 12 back.
    if (value <= LAST_SLAVE) {
        m_nSlave = value;
        return;
    }
    CString previous;
    previous.Format("%.2X", m_nSlave);
    m_bUpdating = TRUE;
    m_edSlave.SetText(previous);
    m_bUpdating = FALSE;
}

void CMUBlockDlg::OnChangeNumber()
{
    FilterTypedNumber(IDC_FM_NUMBER, m_strNumber, BlockNumberBound(m_pKind, LAST_MU));
}

// Two hexadecimal keys typed into a register list choose a register.
BOOL CMUBlockDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
        for (int id : {IDC_FM_ADDR_LIST, IDC_FM_DATA_LIST})
            if (pMsg->hwnd == GetDlgItem(id)) {
                // m_nLastKey lasts from one key press to the next, so that the second key can be
                // combined with the first.
                const int item = TwoKeyListEntry(*Combo(*this, id), REGISTERS, int(pMsg->wParam), m_nLastKey);
                // A key that was not taken leaves the loop and gets the normal handling below.
                if (item == TWO_KEY_NOT_TAKEN)
                    break;
                // A selection made by the program sends no CBN_SELCHANGE, so it is sent here to
                // make the list's handler store the register. A key that was taken but gives no
                // entry yet is just consumed.
                if (item >= 0)
                    SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
                return TRUE;
            }
    return CBlockDlg::PreTranslateMessage(pMsg);
}

void CMUBlockDlg::OnOK()
{
    // UpdateData has to run first, because AcceptBlockNumber works on the m_strNumber it fills. If
    // either one fails, the dialog stays open.
    if (!UpdateData(TRUE) || !AcceptBlockNumber(*this, IDC_FM_NUMBER, m_strNumber, m_nOldNumber, m_pKind, "MU "))
        return;
    CDialog::OnOK();
}
