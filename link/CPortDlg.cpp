// The port dialog: the port list, the unit search and the open. A port that
// does not open says why and leaves the dialog up for another choice.
#include "link/CPortDlg.h"

#include "controls/CErrorDlg.h"
#include "controls/RadioIdGroup.h"
#include "link/CAssignIpDlg.h"
#include "link/PortMemoryFile.h"
#include "platform/CDataExchange.h"
#include "platform/NetAdapters.h"
#include "platform/ProgramDir.h"
#include "platform/Shell.h"
#include "platform/Sync.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The unit search, the address assignment, the open and the close in this dialog all work on this
// one object. OnOK puts the chosen unit's address into it before the port is opened.
CSerialEx g_serialPort;

namespace {

const char TCPIP_PREFIX[] = "TCPIP";
const char TCPIP_ENTRY_PREFIX[] = "TCPIP:";
const char DEVICE_PREFIX[] = "\\\\.\\";
// Up to this length a name is opened as it stands, such as "COM9"; Windows needs the device prefix
// from "COM10" on.
const int SHORT_DEVICE_NAME = 4;
const DWORD ASSIGN_IP_SETTLE_MS = 1000;

// The controls that move up when the TCP/IP row is hidden.
const int kMovingControls[] = {
    IDC_PORT_SEPARATOR, IDC_MODE_GROUP, IDC_MODE_SINGLE, IDC_MODE_FIND_ID,
    IDC_PORT_RANGE_LABEL, IDC_PORT_FIRST_ID, IDC_PORT_RANGE_DASH, IDC_PORT_LAST_ID,
    IDOK, IDC_PORT_DISCONNECT, IDC_PORT_END,
};
// Shown with the TCP/IP layout only: the unit row and the unit buttons
// below it, which the serial layout's mode group moves over.
const int kTcpRowControls[] = { IDC_UNIT_LABEL, IDC_UNIT_LIST, IDC_UNIT_IP, IDC_PORT_REFRESH, IDC_ASSIGN_IP };

// Name and trailing number: "COM10" -> ("COM", 10); no digits -> -1.
std::pair<CString, long> NameKey(const CString& name)
{
    // Only digits at the very end count. A name without them gets -1 and so sorts before the same
    // name with any number.
    int end = name.GetLength();
    int start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start == end)
        return { name, -1 };
    return { name.Left(start), strtol(name.Mid(start).GetString(), nullptr, 10) };
}

// MoveWindow on a child expects the parent's client coordinates while GetWindowRect gives screen
// ones, hence the conversion before a rectangle is compared or shifted.
CRect ClientRectOf(CWnd* parent, CWnd* child)
{
    CRect rect;
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

} // namespace

BEGIN_MESSAGE_MAP(CPortDlg, CDialog)
    ON_BN_CLICKED(IDC_PORT_DISCONNECT, OnDisconnect)
    ON_CBN_SELCHANGE(IDC_PORT_LIST, OnSelectPort)
    ON_CBN_EDITCHANGE(IDC_PORT_LIST, OnEditPort)
    ON_CBN_SELCHANGE(IDC_UNIT_LIST, OnSelectUnit)
    ON_BN_CLICKED(IDC_PORT_REFRESH, OnRefresh)
    ON_BN_CLICKED(IDC_ASSIGN_IP, OnAssignIp)
    ON_BN_CLICKED(IDC_MODE_SINGLE, OnSingle)
    ON_BN_CLICKED(IDC_MODE_FIND_ID, OnFindId)
    ON_EN_CHANGE(IDC_PORT_FIRST_ID, OnChangeFirstId)
    ON_EN_CHANGE(IDC_PORT_LAST_ID, OnChangeLastId)
END_MESSAGE_MAP()

CPortDlg::CPortDlg(CWnd* pParentWnd) : CDialog(IDD_PORT, pParentWnd) {}

// ---- port entries ----

std::vector<CString> CPortDlg::SortPortNames(const std::vector<CString>& names)
{
    // The first occurrence of a repeated name is kept. The names are then ordered by text and
    // after that by number, which puts "COM2" before "COM10" where a plain text sort would not.
    // The stable sort leaves names with equal keys, such as "COM1" and "COM01", in the order
    // given.
    std::vector<CString> sorted;
    for (const CString& name : names)
        if (std::find(sorted.begin(), sorted.end(), name) == sorted.end())
            sorted.push_back(name);
    std::stable_sort(sorted.begin(), sorted.end(), [](const CString& a, const CString& b) {
        return NameKey(a) < NameKey(b);
    });
    return sorted;
}

// AdapterAddressOfEntry takes this text apart again, so the prefix and the parenthesis must stay
// the same in both places.
CString CPortDlg::AdapterEntry(const CString& address, const CString& description)
{
    CString entry;
    entry.Format("TCPIP:%s(%s)", address.GetString(), description.GetString());
    return entry;
}

// Only the start of the text is compared, so the bare word and a full adapter entry both count.
// The comparison is case-sensitive, and a shorter text does not match.
BOOL CPortDlg::IsTcpIpEntry(const CString& entry)
{
    CString text = entry;
    text.Trim();
    return text.Left(int(strlen(TCPIP_PREFIX))) == TCPIP_PREFIX;
}

// The address is what lies between the colon and the first parenthesis: "TCPIP:a(b)" gives "a",
// and without a parenthesis the whole rest is returned. An entry without the colon gives an empty
// string.
CString CPortDlg::AdapterAddressOfEntry(const CString& entry)
{
    CString text = entry;
    text.Trim();
    if (text.Left(int(strlen(TCPIP_ENTRY_PREFIX))) != TCPIP_ENTRY_PREFIX)
        return CString();
    text = text.Mid(int(strlen(TCPIP_ENTRY_PREFIX)));
    int paren = text.Find('(');
    return paren < 0 ? text : text.Left(paren);
}

// Each TCP/IP entry comes down to the same bare device name; which unit is meant travels
// separately in m_tcpAddress. Otherwise the length decides: "COM3" stays as it is, while the five
// characters of "COM10" get the device prefix.
CString CPortDlg::DeviceNameForEntry(const CString& entry)
{
    CString device = entry;
    device.Trim();
    if (IsTcpIpEntry(device))
        return TCPIP_PREFIX;
    if (device.GetLength() > SHORT_DEVICE_NAME)
        device = DEVICE_PREFIX + device;
    return device;
}

// ---- data ----

void CPortDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORT_LIST, m_cbPort);
    DDX_Control(pDX, IDC_UNIT_LIST, m_cbUnit);
    DDX_Control(pDX, IDC_UNIT_IP, m_btnUnitIp);
    DDX_Control(pDX, IDC_PORT_REFRESH, m_btnRefresh);
    DDX_Control(pDX, IDC_ASSIGN_IP, m_btnAssignIp);
    DDX_Control(pDX, IDOK, m_btnConnect);
    DDX_Control(pDX, IDC_PORT_DISCONNECT, m_btnDisconnect);
    DDX_Control(pDX, IDC_PORT_FIRST_ID, m_edFirstId);
    DDX_Control(pDX, IDC_PORT_LAST_ID, m_edLastId);
    DDX_Radio(pDX, IDC_MODE_SINGLE, m_nMode);
    DDX_Text(pDX, IDC_PORT_FIRST_ID, m_nFirstId);
    DDX_Text(pDX, IDC_PORT_LAST_ID, m_nLastId);
    DDX_RadioIds(pDX, { IDC_KIND_PORT, IDC_KIND_TCPIP }, m_nLinkKind);
}

CString CPortDlg::PortEntryText() const
{
    CString text;
    m_cbPort.GetWindowText(text);
    text.Trim();
    return text;
}

// Serial ports come first in sorted order, then the network adapters as the system lists them. The
// selection falls to the first of these that works: the remembered entry, a remembered path that
// still exists, the previous index if it is still in range, the first entry. An empty list gives
// -1. Callers store the result in m_nPortIndex, where the next fill finds it.
int CPortDlg::FillPortList()
{
    std::vector<CString> names;
    for (const std::string& path : CSerial::ListPorts())
        names.push_back(CString(path.c_str()));
    std::vector<CString> entries = SortPortNames(names);
    for (const NetAdapter& adapter : ListNetAdapters())
        entries.push_back(AdapterEntry(adapter.address, adapter.description));
    PortMemory memory;
    ReadPortMemory(memory);
    m_cbPort.ResetContent();
    for (const CString& entry : entries)
        m_cbPort.AddString(entry);
    int selected = m_cbPort.FindStringExact(-1, memory.m_strPort);
    // A port typed last time (a pseudo-terminal, a by-path name) is offered
    // again while it exists.
    if (selected < 0 && memory.m_strPort.Left(1) == "/" && PathExists(memory.m_strPort))
        selected = m_cbPort.AddString(memory.m_strPort);
    if (selected < 0 && m_cbPort.GetCount() > 0)
        selected = m_nPortIndex >= 0 && m_nPortIndex < m_cbPort.GetCount() ? m_nPortIndex : 0;
    m_cbPort.SetCurSel(selected);
    return selected;
}

// ---- the unit search ----

int CPortDlg::SearchUnits()
{
    // The list serves as input and output: its single element carries the chosen adapter's address
    // into the search, and afterwards the list holds the units that were found.
    m_units.assign(1, CSearchResult());
    m_units[0].m_strIp = AdapterAddressOfEntry(PortEntryText());
    g_serialPort.SearchDevices(m_units, m_searchOptions);
    // One more try when nothing was found. The list is empty by now, so this search is given no
    // adapter address.
    if (m_units.empty())
        g_serialPort.SearchDevices(m_units, m_searchOptions);
    m_cbUnit.ResetContent();
    if (m_units.empty())
        return -1;
    // The position in the box doubles as the index into m_units, for ShowUnitCaption and OnOK
    // alike, so both must be filled in the same order and changed together.
    for (const CSearchResult& unit : m_units)
        m_cbUnit.AddString(unit.m_strMac);
    NameUnitsFromMemory();
    UpdateData(FALSE);
    return int(m_units.size());
}

void CPortDlg::NameUnitsFromMemory()
{
    PortMemory memory;
    if (!ReadPortMemory(memory))
        return;
    if (memory.m_strPort == TCPIP_PREFIX)
        m_strUnit = memory.m_strUnit;
    // Names are matched by exact MAC text. A unit not in the memory keeps the name the search gave
    // it, and if the memory lists a MAC twice the later name wins.
    for (const PortMemoryUnit& known : memory.m_units)
        for (CSearchResult& unit : m_units)
            if (unit.m_strMac == known.m_strMac)
                unit.m_strName = known.m_strName;
}

// The tip is kept equal to the caption because ShowOpenFailure uses it to name the unit that did
// not answer.
void CPortDlg::SetUnitCaption(const CString& caption)
{
    m_btnUnitIp.SetWindowText(caption);
    m_strTip = caption;
}

void CPortDlg::ShowUnitCaption()
{
    // With nothing selected, or an index beyond the last search, the present caption stays.
    int sel = m_cbUnit.GetCurSel();
    if (sel < 0 || sel >= int(m_units.size()))
        return;
    const CSearchResult& unit = m_units[size_t(sel)];
    SetUnitCaption(unit.m_strIp + "(" + unit.m_strName + ")");
}

void CPortDlg::SelectRememberedUnit(const CString& mac)
{
    // The first unit is the fallback when the MAC is not among those found, so callers need a
    // search that found at least one.
    m_cbUnit.SetCurSel(0);
    for (size_t i = 0; i < m_units.size(); ++i)
        if (m_units[i].m_strMac.CompareNoCase(mac) == 0)
            m_cbUnit.SetCurSel(int(i));
}

// The TCP/IP entry is chosen: search and show what answered.
void CPortDlg::ShowTcpIpChoice()
{
    SetLinkKind(LINK_KIND_TCPIP);
    m_btnUnitIp.EnableWindow(TRUE);
    // When no unit is found the link kind stays TCP/IP with m_units empty, so OnOK refuses to
    // connect until a later search finds one.
    if (SearchUnits() < 0) {
        SetUnitCaption(LoadText(IDS_FIND_IP));
        m_cbUnit.EnableWindow(FALSE);
        GetDlgItem(IDC_KIND_TCPIP)->EnableWindow(FALSE);
        m_btnUnitIp.EnableWindow(FALSE);
        return;
    }
    // The first unit is selected beforehand, so that there is a valid selection even if the
    // remembered one did not answer this time.
    m_cbUnit.SetCurSel(0);
    int remembered = m_cbUnit.FindStringExact(-1, m_strUnit);
    if (remembered >= 0)
        m_cbUnit.SetCurSel(remembered);
    ShowUnitCaption();
    m_cbUnit.EnableWindow(TRUE);
}

void CPortDlg::SetLinkKind(int kind)
{
    // Only the member and the layout change here. The radio buttons follow at the next
    // UpdateData(FALSE), which the callers' handlers run afterwards.
    m_nLinkKind = kind;
    m_bTcpLayout = kind == LINK_KIND_TCPIP;
    ApplyLayout();
}

// ---- life cycle ----

BOOL CPortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetWindowRect(&m_rcDialog);
    // The range edits start disabled; they are opened by OnFindId and closed again by OnSingle.
    m_edFirstId.EnableWindow(FALSE);
    m_edLastId.EnableWindow(FALSE);
    m_nPortIndex = FillPortList();
    if (m_bTcpIp)
        m_nLinkKind = LINK_KIND_TCPIP;
    // While linked, no search is made: the unit shown comes from the memory and the open
    // connection, and the controls that would choose another are locked.
    if (m_bLinked) {
        PortMemory memory;
        ReadPortMemory(memory);
        if (m_bTcpIp) {
            m_strUnit = memory.m_strUnit.IsEmpty() ? m_strUnit : memory.m_strUnit;
            m_cbUnit.AddString(m_strUnit);
            m_cbUnit.SetCurSel(0);
            CString ip;
            // Bytes 4 to 7 are printed as the dotted address. A sockaddr_in has its IPv4 address
            // at that place, after two bytes of family and two of port.
            const BYTE* a = g_serialPort.m_tcpAddress + 4;
            ip.Format("%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
            SetUnitCaption(ip);
        } else {
            SetUnitCaption(LoadText(IDS_FIND_IP));
            GetDlgItem(IDC_KIND_TCPIP)->EnableWindow(FALSE);
        }
        m_cbUnit.EnableWindow(FALSE);
        GetDlgItem(IDC_KIND_PORT)->EnableWindow(FALSE);
        m_btnUnitIp.EnableWindow(FALSE);
        m_btnAssignIp.EnableWindow(FALSE);
    }
    BOOL tcp = IsTcpIpEntry(PortEntryText());
    // The search runs while the dialog is still being initialised, so with a TCP/IP entry selected
    // the window is ready only after the units had their time to answer.
    if (!m_bLinked && tcp) {
        ShowTcpIpChoice();
        GetDlgItem(IDC_KIND_PORT)->EnableWindow(TRUE);
    } else if (!m_bLinked) {
        SetUnitCaption(LoadText(IDS_FIND_IP));
        m_cbUnit.EnableWindow(FALSE);
        GetDlgItem(IDC_KIND_TCPIP)->EnableWindow(FALSE);
        m_btnUnitIp.EnableWindow(FALSE);
    }
    // This part runs after the branches above and has the last word on the enabled state. The unit
    // list opens only when there is no link and the search found something.
    if (tcp) {
        m_nLinkKind = LINK_KIND_TCPIP;
        m_bTcpLayout = TRUE;
        m_cbUnit.EnableWindow(!m_bLinked && !m_units.empty());
        m_btnUnitIp.EnableWindow(TRUE);
    } else if (!(m_bLinked && m_bTcpIp)) {
        // Skipped while linked over TCP/IP, so the kind set earlier survives even if the port list
        // came up with a serial entry selected.
        m_nLinkKind = LINK_KIND_SERIAL;
        m_bTcpLayout = FALSE;
        m_cbUnit.EnableWindow(FALSE);
        m_btnUnitIp.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    m_btnUnitIp.GetWindowText(m_strTip);
    // Connecting and disconnecting exclude each other: an existing link has to be closed before
    // another port can be chosen.
    m_btnConnect.EnableWindow(!m_bLinked);
    m_cbPort.EnableWindow(!m_bLinked);
    m_btnDisconnect.EnableWindow(m_bLinked);
    ApplyLayout();
    return TRUE;
}

// ---- layout ----

// The template is drawn with the TCP/IP row; without it, the mode group and
// the buttons move up into its place and the dialog ends that much sooner.
void CPortDlg::ApplyLayout()
{
    // Shifts are relative to where the controls stand now, so repeating one for the layout already
    // shown would move them a second time.
    if (m_bLayoutApplied && m_bShownTcpLayout == m_bTcpLayout)
        return;
    CWnd* row = GetDlgItem(IDC_UNIT_LIST);
    CWnd* separator = GetDlgItem(IDC_PORT_SEPARATOR);
    if (!row || !separator)
        return;
    // Measured once, while the controls still stand where the template put them. With the row at
    // 60 and the separator at 90 the rise is 30; after a shift the separator would be at 60 and
    // the same sum would give 0.
    if (!m_bLayoutApplied)
        m_nRowRise = ClientRectOf(this, separator).top - ClientRectOf(this, row).top;
    // Switching between layouts moves by the full rise: with 30, down 30 for TCP/IP and up 30 for
    // serial. The first call starts from the template, which already has the TCP/IP positions, so
    // it moves by 0 or up 30.
    int shift = m_bTcpLayout ? m_nRowRise : -m_nRowRise;
    if (!m_bLayoutApplied)
        shift = m_bTcpLayout ? 0 : -m_nRowRise;
    for (int id : kTcpRowControls)
        GetDlgItem(id)->ShowWindow(m_bTcpLayout ? SW_SHOW : SW_HIDE);
    if (shift != 0) {
        for (int id : kMovingControls) {
            CWnd* control = GetDlgItem(id);
            CRect rect = ClientRectOf(this, control);
            rect.OffsetRect(0, shift);
            control->MoveWindow(rect);
        }
        // Sized from the client area: the window rectangle includes the
        // frame the window manager adds, and sizing from it would grow the
        // dialog by that frame at every switch.
        CRect client;
        GetClientRect(&client);
        SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() + shift,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Recorded only once the controls have moved. The early return for an absent control leaves
    // the flags alone, so the next call tries again.
    m_bLayoutApplied = TRUE;
    m_bShownTcpLayout = m_bTcpLayout;
}

// ---- handlers ----

void CPortDlg::OnSelectPort()
{
    if (m_bLinked)
        return;
    // The entered values are taken into the members first, because UpdateData(FALSE) at the end
    // writes the members back over the controls.
    UpdateData(TRUE);
    m_nPortIndex = m_cbPort.GetCurSel();
    if (IsTcpIpEntry(PortEntryText()))
        ShowTcpIpChoice();
    else
        ShowSerialChoice();
    UpdateData(FALSE);
}

void CPortDlg::OnEditPort()
{
    // Typing matters only when it turns a TCP/IP choice into a serial one. Text that still reads
    // as TCP/IP starts no search at each keystroke, and with the serial kind already set there is
    // nothing to switch.
    if (m_bLinked || IsTcpIpEntry(PortEntryText()) || m_nLinkKind == LINK_KIND_SERIAL)
        return;
    UpdateData(TRUE);
    ShowSerialChoice();
    UpdateData(FALSE);
}

void CPortDlg::ShowSerialChoice()
{
    SetLinkKind(LINK_KIND_SERIAL);
    m_cbUnit.EnableWindow(FALSE);
    m_btnUnitIp.EnableWindow(FALSE);
}

void CPortDlg::OnSelectUnit()
{
    ShowUnitCaption();
}

void CPortDlg::OnRefresh()
{
    // The list is rebuilt and FillPortList selects anew, so the entry shown afterwards may differ
    // from the one before. Only a TCP/IP entry leads to a new unit search.
    m_nPortIndex = FillPortList();
    if (IsTcpIpEntry(PortEntryText()))
        ShowTcpIpChoice();
    UpdateData(FALSE);
}

void CPortDlg::OnAssignIp()
{
    CAssignIpDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    BeginWaitCursor();
    // The unit is addressed by its MAC, as its IP address is the very thing being changed. On
    // failure the unit list stays as it was.
    if (!g_serialPort.setIPAddress(dlg.m_strIp, dlg.m_strMac)) {
        EndWaitCursor();
        MessageBox("set IP address failed!");
        return;
    }
    // The unit gets a moment to take up its new address before the search asks for it. The GUI
    // thread sleeps meanwhile, under the wait cursor.
    Sleep(ASSIGN_IP_SETTLE_MS);
    if (SearchUnits() < 0) {
        SetUnitCaption(LoadText(IDS_FIND_IP));
    } else {
        // The search has refilled the list, so the unit is found again by MAC and its caption then
        // shows the address it reports now.
        SelectRememberedUnit(dlg.m_strMac);
        ShowUnitCaption();
        UpdateData(FALSE);
        GetDlgItem(IDC_KIND_PORT)->EnableWindow(TRUE);
    }
    EndWaitCursor();
}

void CPortDlg::OnSingle()
{
    m_edFirstId.EnableWindow(FALSE);
    m_edLastId.EnableWindow(FALSE);
}

void CPortDlg::OnFindId()
{
    m_edFirstId.EnableWindow(TRUE);
    m_edLastId.EnableWindow(TRUE);
}

// A number of 100 or more puts the previous one back; a negative one
// becomes the end of the range it stands for.
void CPortDlg::ClampStationNumber(int nID, int& value, int negativeValue)
{
    BOOL ok = FALSE;
    int typed = int(GetDlgItemInt(nID, &ok, TRUE));
    // An empty field or a lone minus sign is not a number yet. It is left alone so that typing can
    // go on, and the stored value stays.
    if (!ok)
        return;
    // For example, 100 typed over a stored 10 shows 10 again, while -1 becomes 0 in the first
    // field and 99 in the last. The replacement is stored before the text is set, so a change
    // notice raised by that text finds a value in range and merely stores it.
    if (typed >= STATION_NUMBER_LIMIT)
        SetDlgItemInt(nID, UINT(value), TRUE);
    else if (typed < 0)
        SetDlgItemInt(nID, UINT(value = negativeValue), TRUE);
    else
        value = typed;
}

void CPortDlg::OnChangeFirstId()
{
    ClampStationNumber(IDC_PORT_FIRST_ID, m_nFirstId, 0);
}

void CPortDlg::OnChangeLastId()
{
    ClampStationNumber(IDC_PORT_LAST_ID, m_nLastId, STATION_NUMBER_LIMIT - 1);
}

void CPortDlg::OnDisconnect()
{
    // The flags are cleared only when the port really closed. The dialog ends with IDCANCEL either
    // way, so the flags and not the result tell whether the link is gone.
    if (m_bLinked && g_serialPort.Close() == 0) {
        m_bLinked = 0;
        m_bTcpIp = 0;
        m_bOpened = FALSE;
    }
    EndDialog(IDCANCEL);
}

// ---- connecting ----

void CPortDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString device = DeviceNameForEntry(PortEntryText());
    // The link kind decides here, not the entry text: with TCP/IP chosen the device name is fixed,
    // and the selected unit supplies the address.
    if (m_nLinkKind == LINK_KIND_TCPIP) {
        device = TCPIP_PREFIX;
        int sel = m_cbUnit.GetCurSel();
        if (m_units.empty() || sel < 0 || sel >= int(m_units.size())) {
            MessageBox("No unit!Refresh!");
            return;
        }
        // This must happen before OpenChosenPort, which opens with the address it finds in the
        // global object.
        memcpy(g_serialPort.m_tcpAddress, m_units[size_t(sel)].m_addr,
               sizeof g_serialPort.m_tcpAddress);
    }
    if (device.IsEmpty())
        return;
    if (!OpenChosenPort(device))
        return;
    EndDialog(IDOK);
}

BOOL CPortDlg::OpenChosenPort(const CString& device)
{
    // Another station's link may still sit in the global object; this
    // station gets a connection of its own instead of closing that one.
    if (!m_bLinked && g_serialPort.IsOpen()) {
        // Only the TCP port and the unit address are carried over. Without the copy, the address
        // OnOK has just stored would be lost with the old object.
        CSerialEx fresh;
        fresh.m_nTcpPort = g_serialPort.m_nTcpPort;
        memcpy(fresh.m_tcpAddress, g_serialPort.m_tcpAddress, sizeof fresh.m_tcpAddress);
        g_serialPort = fresh;
    }
    // Set after the possible replacement above, which does not carry these two over.
    g_serialPort.m_nTcpMode = 1;
    g_serialPort.m_nTcpKind = 3;
    LONG result = g_serialPort.Open(device, 19200, 2048, 2048);
    if (result != SERIAL_OK) {
        ShowOpenFailure(result, device);
        return FALSE;
    }
    m_bOpened = TRUE;
    BeginWaitCursor();
    // The line settings follow the successful open because they apply to an open port; they are
    // made for either kind of link.
    g_serialPort.Setup(CSerial::EBaud19200, CSerial::EData8, CSerial::EParNone, CSerial::EStop1);
    g_serialPort.SetupHandshaking(CSerial::EHandshakeSoftware);
    // Saved only after the port opened, so a choice that failed does not replace the remembered
    // one.
    SaveChoice();
    EndWaitCursor();
    m_cbUnit.GetWindowText(m_strUnit);
    return TRUE;
}

void CPortDlg::ShowOpenFailure(LONG result, const CString& device)
{
    CErrorDlg box(this);
    // The order of the tests decides the message. A port in use is reported as such for both kinds
    // of link; any other TCP/IP failure counts as a unit that did not answer, whatever its code.
    // Only serial ports get as far as the missing-port text and the general one with the error
    // number.
    if (result == SERIAL_ERROR_ACCESS_DENIED || result == SERIAL_ERROR_ALREADY_OPEN) {
        box.SetTextFromString(IDS_PORT_IN_USE);
    } else if (device == TCPIP_PREFIX) {
        CString unit;
        m_cbUnit.GetWindowText(unit);
        box.m_strText.Format(LoadText(IDS_UNIT_NO_ANSWER), (m_strTip.IsEmpty() ? unit : m_strTip).GetString());
    } else if (result == SERIAL_ERROR_FILE_NOT_FOUND) {
        box.m_strText.Format(LoadText(IDS_PORT_MISSING), PortEntryText().GetString());
    } else {
        box.m_strText.Format(LoadText(IDS_PORT_OPEN_FAILED), PortEntryText().GetString(), int(result));
    }
    box.DoModal();
}

void CPortDlg::SaveChoice()
{
    PortMemory memory;
    // The whole entry text is stored, not the device name, because FillPortList looks for an exact
    // match among the entries.
    memory.m_strPort = PortEntryText();
    m_cbUnit.GetWindowText(memory.m_strUnit);
    // All units of the last search are stored, not just the connected one, so that
    // NameUnitsFromMemory can name each of them by its MAC later.
    for (const CSearchResult& unit : m_units)
        memory.m_units.push_back({ unit.m_strMac, unit.m_strName });
    WritePortMemory(memory);
}
