// The Modbus page reads and writes its record through the record codec. The
// link shown is the link the record holds: a link the station cannot use
// (RS485 without the link port, TCP/IP on an HX4) is replaced in the record
// by the one shown, so that OK writes what the page showed.
#include "ladder_editor/CMUPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

const int MODEL_HAS_LINK_PORT = 0x20;  // the RS485 port the I/O link also uses
const int ADDRESS_REGISTERS = 0xEF;    // the register after it holds the count
const int DATA_REGISTERS = 0xF0;

// A string id of 0 stands for no hint: Formatted then returns an empty text.
struct FunctionTexts { UINT text, label, hintRegister, hintConstant, dataRegister, dataConstant; };
// By function 1-6: its text, the data register's caption, and the string of
// each hint line for an address held in a DR and for a constant address.
const FunctionTexts kFunctions[6] = {
    {IDS_MU_FUNCTION1, IDS_MU_SAVED_IN, IDS_MU_HINT_READ_REGISTERS, IDS_MU_HINT_READ_ONE, IDS_MU_HINT_STORED_FROM, IDS_MU_HINT_STORED_IN},
    {IDS_MU_FUNCTION2, IDS_MU_DATA, IDS_MU_HINT_WRITE_ADDRESS, 0, IDS_MU_HINT_WRITE_VALUE, IDS_MU_HINT_WRITE_VALUE},
    {IDS_MU_FUNCTION3, IDS_MU_DATA, IDS_MU_HINT_READ_REGISTERS, IDS_MU_FUNCTION2, IDS_MU_HINT_WRITE_FROM, IDS_MU_HINT_WRITE_VALUE},
    {IDS_MU_FUNCTION4, IDS_MU_SAVED_IN, IDS_MU_HINT_READ_COILS, IDS_MU_HINT_READ_ONE_COIL, IDS_MU_HINT_COILS_FROM, IDS_MU_HINT_COILS_IN},
    {IDS_MU_FUNCTION5, IDS_MU_DATA, IDS_MU_HINT_COIL_ADDRESS, 0, IDS_MU_HINT_COIL_VALUE, IDS_MU_HINT_COIL_DATA},
    {IDS_MU_FUNCTION6, IDS_MU_SAVED_IN, IDS_MU_HINT_READ_REGISTERS, IDS_MU_HINT_READ_ONE, IDS_MU_HINT_STORED_FROM, IDS_MU_HINT_STORED_IN},
};

CString Formatted(UINT id, int a, int b)
{
    CString format, text;
    if (id)
        format.LoadString(id);
    text.Format(format, a, b);
    return text;
}

// Item n - 1 stands for number n, so 10 hexadecimal is item 15. The code that selects or stores a
// register subtracts or adds this one.
void FillNumbers(CComboBox* list, int last)
{
    list->ResetContent();
    for (int n = 1; n <= last; ++n) {
        CString item;
        item.Format("%.2X", n);
        list->AddString(item);
    }
}

} // namespace

CString MuFunctionName(int function)
{
    CString text;
    if (function >= 1 && function <= 6)
        text.LoadString(kFunctions[function - 1].text);
    return text;
}

// Here a is the register that holds the address and d the data register. The first line is also
// given a + 1, the register with the count, so an address in DR 05 passes 5 and 6. An unknown
// function leaves a single blank in both lines.
void MuHintLines(int function, BOOL addressInRegister, int a, int d, CString& first, CString& second)
{
    first = second = " ";
    if (function < 1 || function > 6)
        return;
    const FunctionTexts& f = kFunctions[function - 1];
    first = Formatted(addressInRegister ? f.hintRegister : f.hintConstant, a, a + 1);
    second = Formatted(addressInRegister ? f.dataRegister : f.dataConstant, d, 0);
}

BEGIN_MESSAGE_MAP(CMUPage, CInstructionPage)
    ON_CBN_SELCHANGE(IDC_MU_FUNCTION, OnSelchangeFunction)
    ON_BN_CLICKED(IDC_MU_RS485, OnLinkRs485)
    ON_BN_CLICKED(IDC_MU_TCPIP, OnLinkTcpIp)
    ON_BN_CLICKED(IDC_MU_ADDRESS_CONSTANT, OnAddressConstant)
    ON_BN_CLICKED(IDC_MU_ADDRESS_REGISTER, OnAddressRegister)
    ON_CBN_SELCHANGE(IDC_MU_ADDRESS_LIST, OnSelchangeAddressRegister)
    ON_CBN_SELCHANGE(IDC_MU_DATA_LIST, OnSelchangeDataRegister)
    ON_EN_CHANGE(IDC_MU_ADDRESS, OnChangeAddress)
    ON_EN_CHANGE(IDC_MU_SLAVE, OnChangeSlaveId)
END_MESSAGE_MAP()

CMUPage::CMUPage() : CInstructionPage(IDD_MU_PAGE, OPKIND_MU, 0x0F)
{
}

BOOL CMUPage::HasLinkPort() const
{
    return m_pProgram && (m_pProgram->m_nModelCode & MODEL_HAS_LINK_PORT);
}

void CMUPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MU_ADDRESS, m_address);
    DDX_Control(pDX, IDC_MU_SLAVE, m_slaveId);
}

BOOL CMUPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    auto* functions = static_cast<CComboBox*>(GetDlgItem(IDC_MU_FUNCTION));
    functions->ResetContent();
    for (int f = 1; f <= 6; ++f)
        functions->AddString(CString(char('0' + f)));
    FillNumbers(static_cast<CComboBox*>(GetDlgItem(IDC_MU_DATA_LIST)), DATA_REGISTERS);
    FillNumbers(static_cast<CComboBox*>(GetDlgItem(IDC_MU_ADDRESS_LIST)), ADDRESS_REGISTERS);
    m_address.SetMask("####");
    m_slaveId.SetMask("##");
    // Written through WriteHexFields so that these starting texts are not taken for typed input.
    WriteHexFields("0000", "00");
    // The RS485 button is disabled once, here, as the model's port does not depend on the record.
    // The TCP/IP button is set on every show by AllowedLink.
    if (!HasLinkPort()) {
        m_nLink = 1;
        GetDlgItem(IDC_MU_RS485)->EnableWindow(FALSE);
    }
    return TRUE;
}

// The link radios are locked with the rest of the record.
std::vector<int> CMUPage::LockedControls() const
{
    return {IDC_MU_FUNCTION, IDC_MU_SLAVE, IDC_MU_ADDRESS, IDC_MU_ADDRESS_LIST, IDC_MU_DATA_LIST,
            IDC_MU_ADDRESS_CONSTANT, IDC_MU_ADDRESS_REGISTER, IDC_MU_RS485, IDC_MU_TCPIP};
}

// RS485 needs the model's link port, TCP/IP the HX5 series.
int CMUPage::AllowedLink(int stored)
{
    // Any stored value other than 1 counts as 0, so a nibble of 5 is shown as RS485 and ShowRecord
    // then corrects it in the record.
    int link = stored == 1 ? 1 : 0;
    if (!HasLinkPort())
        link = 1;
    const BOOL series3 = m_pProgram && m_pProgram->IsSeries3();
    if (!series3)
        link = 0;
    // This may enable the button while the station runs; SelectNumber calls RunLock after
    // ShowRecord, which disables it again.
    GetDlgItem(IDC_MU_TCPIP)->EnableWindow(series3);
    return link;
}

void CMUPage::ShowRecord()
{
    BYTE* r = Record();
    // One byte holds both settings, the function in the high nibble and the link in the low one:
    // 31 hexadecimal is function 3 over TCP/IP.
    const int function = r[MU_FUNCTION_LINK] >> 4;
    const BOOL known = function >= 1 && function <= 6;
    static_cast<CComboBox*>(GetDlgItem(IDC_MU_FUNCTION))->SetCurSel(known ? function - 1 : -1);
    CString text;
    if (known)
        text.LoadString(kFunctions[function - 1].text);
    SetDlgItemText(IDC_MU_FUNCTION_TEXT, text);
    const int stored = r[MU_FUNCTION_LINK] & 0x0F;
    m_nLink = AllowedLink(stored);
    // Only the low nibble is replaced, so the function survives. The change goes into the working
    // table, which the host writes on OK.
    if (m_nLink != stored)
        r[MU_FUNCTION_LINK] = BYTE((r[MU_FUNCTION_LINK] & 0xF0) | m_nLink);
    // A high nibble other than zero marks an address held in a register, whose number is then in
    // the next byte. ShowHints and ShowRadios read m_nAddressForm, so it is settled before they
    // are called.
    m_nAddressForm = (r[MU_ADDRESS] >> 4) == 0 ? 0 : 1;
    GetDlgItem(IDC_MU_ADDRESS)->EnableWindow(m_nAddressForm == 0);
    GetDlgItem(IDC_MU_ADDRESS_LIST)->EnableWindow(m_nAddressForm == 1);
    CString address, slave;
    // In the register form the text stays empty, which clears the constant field.
    if (m_nAddressForm == 0)
        address.Format("%.4X", MuAddressConstant(r));
    else
        static_cast<CComboBox*>(GetDlgItem(IDC_MU_ADDRESS_LIST))->SetCurSel(r[MU_ADDRESS + 1] - 1);
    text.Empty();
    if (known)
        text.LoadString(kFunctions[function - 1].label);
    SetDlgItemText(IDC_MU_DATA_LABEL, text);
    // A register of 0 gives -1, which leaves the list without a selection.
    static_cast<CComboBox*>(GetDlgItem(IDC_MU_DATA_LIST))->SetCurSel(r[MU_REGISTER] - 1);
    ShowHints(function);
    slave.Format("%.2X", MuSlaveId(r));
    ShowRadios();
    // Both fields are written in one step at the end, under the loading flag, so that showing a
    // record never changes it through the fields.
    WriteHexFields(address, slave);
}

// While the station runs the slave ID and address fields show what the
// block uses now, renewed like every page's live values.
void CMUPage::ShowLiveValues()
{
    // The number is an index into the simulation states, so it is checked against their count. The
    // program needs no test here: SelectNumber and OnTimer call this only while a station runs.
    if (m_nNumber < 0 || m_nNumber >= SIM_SMALL_COUNT)
        return;
    const SimMuState& live = m_pProgram->m_SimMu[m_nNumber];
    CString address, slave;
    address.Format("%.4X", live.p1);
    slave.Format("%.4X", live.number);
    WriteHexFields(address, slave);
}

void CMUPage::ShowHints(int function)
{
    const BYTE* r = Record();
    CString first, second;
    MuHintLines(function, m_nAddressForm == 1, r[MU_ADDRESS + 1], r[MU_REGISTER], first, second);
    if (LoadBrandWord() == "TALVIR")
        first = second = " ";
    SetDlgItemText(IDC_MU_HINT1, first);
    SetDlgItemText(IDC_MU_HINT2, second);
}

void CMUPage::ShowRadios()
{
    CheckDlgButton(IDC_MU_RS485, m_nLink == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MU_TCPIP, m_nLink == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MU_ADDRESS_CONSTANT, m_nAddressForm == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MU_ADDRESS_REGISTER, m_nAddressForm == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// The page's own writes into the two hexadecimal fields are no input.
void CMUPage::WriteHexFields(const CString& address, const CString& slave)
{
    // Setting the text raises EN_CHANGE at once, and both change handlers return while this flag
    // is set. It is cleared and not restored, so a call must not be nested in a longer loading
    // section.
    m_bLoading = TRUE;
    m_address.SetText(address);
    m_slaveId.SetText(slave);
    m_bLoading = FALSE;
}

void CMUPage::OnSelchangeFunction()
{
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_MU_FUNCTION))->GetCurSel();
    BYTE* r = Record();
    if (item < 0 || !r)
        return;
    // The low nibble keeps the link: item 2 with link 1 gives 31 hexadecimal. The caption and the
    // hints depend on the function, hence the new show.
    r[MU_FUNCTION_LINK] = BYTE((item + 1) << 4 | (r[MU_FUNCTION_LINK] & 0x0F));
    SelectNumber(m_nNumber);
}

// The link is put into the low nibble unmasked, so it has to be 0 or 1. The show that follows
// passes it through AllowedLink once more.
void CMUPage::ChooseLink(int link)
{
    BYTE* r = Record();
    if (!r)
        return;
    m_nLink = link;
    r[MU_FUNCTION_LINK] = BYTE((r[MU_FUNCTION_LINK] & 0xF0) | link);
    SelectNumber(m_nNumber);
}

void CMUPage::OnAddressConstant()
{
    BYTE* r = Record();
    if (!r)
        return;
    // The address held before is dropped, as its bytes mean something else in the other form. The
    // zero in the first byte is what ShowRecord recognises as a constant.
    r[MU_ADDRESS] = 0;
    r[MU_ADDRESS + 1] = 0;
    r[MU_ADDRESS + 2] = 1;
    SelectNumber(m_nNumber);
}

void CMUPage::OnAddressRegister()
{
    BYTE* r = Record();
    if (!r)
        return;
    r[MU_ADDRESS] = MU_ADDRESS_IN_REGISTER;
    // The register form starts at the first list item, DR 01, so that the list has a valid
    // selection at once.
    r[MU_ADDRESS + 1] = 1;
    r[MU_ADDRESS + 2] = 0;
    SelectNumber(m_nNumber);
    // The focus can only be set after SelectNumber, because ShowRecord enables the list there and
    // a disabled control does not take the focus.
    GetDlgItem(IDC_MU_ADDRESS_LIST)->SetFocus();
}

void CMUPage::OnSelchangeAddressRegister()
{
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_MU_ADDRESS_LIST))->GetCurSel();
    BYTE* r = Record();
    // In the constant form this byte is part of the address itself, so a list selection must not
    // overwrite it.
    if (item < 0 || !r || m_nAddressForm != 1)
        return;
    r[MU_ADDRESS + 1] = BYTE(item + 1);
    SelectNumber(m_nNumber);
}

void CMUPage::OnSelchangeDataRegister()
{
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_MU_DATA_LIST))->GetCurSel();
    BYTE* r = Record();
    if (item < 0 || !r)
        return;
    r[MU_REGISTER] = BYTE(item + 1);
    SelectNumber(m_nNumber);
}

// An address above FFFF puts the stored one back.
void CMUPage::OnChangeAddress()
{
    BYTE* r = Record();
    // The loading test also keeps live values out of the record: ShowLiveValues writes them into
    // this same field while the station runs.
    if (m_bLoading || !r || m_nAddressForm != 0)
        return;
    if (SetMuAddressConstant(r, CHexMaskFormat::HexToInt(m_address.GetText())))
        return;
    CString stored;
    stored.Format("%.4X", MuAddressConstant(r));
    // The slave field is given its own present text, so that only the address goes back.
    WriteHexFields(stored, m_slaveId.GetText());
}

// A slave ID above 7F puts the stored one back.
void CMUPage::OnChangeSlaveId()
{
    BYTE* r = Record();
    if (m_bLoading || !r)
        return;
    // 7F is stored and 80 is refused. After a refusal the address field is rewritten with the text
    // it already has.
    if (SetMuSlaveId(r, CHexMaskFormat::HexToInt(m_slaveId.GetText())))
        return;
    CString stored;
    stored.Format("%.2X", MuSlaveId(r));
    WriteHexFields(m_address.GetText(), stored);
}

BOOL CMUPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        const int key = int(pMsg->wParam);
        // ListKeyEntry reports its selection as CBN_SELCHANGE, so the list's own handler stores
        // the register. Typing 1 and then A selects item 25, register 1A. F and then F would be
        // above EF, so the second key counts alone and selects 0F.
        if (pMsg->hwnd == GetDlgItem(IDC_MU_ADDRESS_LIST)
            && ListKeyEntry(IDC_MU_ADDRESS_LIST, ADDRESS_REGISTERS, key))
            return TRUE;
        if (pMsg->hwnd == GetDlgItem(IDC_MU_DATA_LIST)
            && ListKeyEntry(IDC_MU_DATA_LIST, DATA_REGISTERS, key))
            return TRUE;
    }
    // Keys that are no hexadecimal digit, Enter and Esc among them, come through to the base
    // class, which also handles the keying of the block number.
    return CInstructionPage::PreTranslateMessage(pMsg);
}
