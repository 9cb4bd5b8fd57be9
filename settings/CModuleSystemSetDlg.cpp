// The module system window: shows the settings the station holds (read from
// the controller by the command when online), keeps the state-memory count
// and scan-time field in step with the radios, and on OK stores the settings
// and writes them to a linked controller in five requests.
#include "settings/CModuleSystemSetDlg.h"

#include "controls/RadioIdGroup.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/LinkSequence.h"
#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CView.h"
#include "platform/Shell.h"
#include "resource.h"
#include "link/StationSettingFields.h"

namespace {

// Moves a station's module settings between the program object, the dialog members and the
// controls. OnInitDialog loads the members and lets the base class push them to the controls; the
// radio and list handlers pull the controls in with UpdateData, adjust a few members and redraw.
// OnOK validates, copies everything into the program and only then talks to the controller, so the
// frames can be built partly from members and partly from program fields. A failed exchange leaves
// the window open with the program already holding the new settings.
const int kScanTimeMin = 6;
const int kScanTimeMax = 90;
// Indexed by the position in the range list. The list labels are hexadecimal: 1-10 is 16 markers,
// 1-20 is 32, 1-30 is 48, and ALL gives 63.
const int kMarkersByRange[4] = { 16, 32, 48, 63 };
const int kRegisterRecordBytes = 10;
const int kSignedMax = 32767;
const int kKindNegative = 1;
// Codes 1 to 4 belong to the M choice and 5 to 8 to the N choice; 0 means no state memory.
const int kStateMemoryNFirst = 5;

// Reads two packed decimal digits: 0x27 gives 2 * 10 + 7 = 27. The nibbles are not checked for
// being digits.
int BcdByte(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }

} // namespace

BEGIN_MESSAGE_MAP(CModuleSystemSetDlg, CDialog)
    ON_BN_CLICKED(IDC_MSS_MEMORY_NONE, OnMemoryNone)
    ON_BN_CLICKED(IDC_MSS_MEMORY_M, OnMemoryMarkers)
    ON_BN_CLICKED(IDC_MSS_MEMORY_N, OnMemoryMarkers)
    ON_CBN_SELCHANGE(IDC_MSS_MEMORY_RANGE, OnSelChangeMemoryRange)
    ON_BN_CLICKED(IDC_MSS_SCAN_NO, OnScanTimeNo)
    ON_BN_CLICKED(IDC_MSS_SCAN_USER, OnScanTimeUser)
END_MESSAGE_MAP()

CModuleSystemSetDlg::CModuleSystemSetDlg() : CDialog(IDD_MODULE_SYSTEM_SET)
{
}

int CModuleSystemSetDlg::RememberedMarkers(int stateMemory, int memoryRange)
{
    // Both members start at -1, and a list without a selection also yields -1, so the range is
    // tested before it indexes the table.
    if (stateMemory == 0 || memoryRange < 0 || memoryRange > 3)
        return 0;
    return kMarkersByRange[memoryRange];
}

void CModuleSystemSetDlg::ConvertRegisterSigns(BYTE* table, int toSigned)
{
    // Records count from 1 and follow one leading table byte. For n = 2 the cell starts at 1 + 10
    // + 1 = 12.
    for (int n = 1; n <= LADDER_DR_COUNT; ++n) {
        // Byte 0 of a record is its ID; the source cell follows it.
        BYTE* cell = table + 1 + kRegisterRecordBytes * (n - 1) + 1;
        // The high nibble of the first cell byte tells the kind: 0 is a positive constant, 1 a
        // negative one. Higher kinds are not constants and pass through both directions unchanged.
        const int kind = cell[0] >> 4;
        if (!toSigned) {
            // Three zero bytes also clear the kind nibble, so the cell becomes the positive
            // constant 0.
            if (kind == kKindNegative)
                cell[0] = cell[1] = cell[2] = 0;
            continue;
        }
        if (kind > kKindNegative)
            continue;
        // The low nibble is the ten-thousands digit; a negative constant
        // keeps its sign and is held to -32768.
        const int magnitude = (cell[0] & 0x0F) * 10000 + BcdByte(cell[1]) * 100 + BcdByte(cell[2]);
        // A negative constant may be one larger in magnitude than a positive one. The bytes 13 27
        // 69 read as 32769 and become 13 27 68.
        if (kind == kKindNegative && magnitude > kSignedMax + 1) {
            cell[0] = 0x13;
            cell[1] = 0x27;
            // The three bytes spell the limit in the cell's own coding: sign nibble 1, then the
            // digits 3, 27 and 68.
            cell[2] = 0x68;
        } else if (kind != kKindNegative && magnitude > kSignedMax) {
            // For example 04 12 34 reads as 41234 and is cut to 03 27 67, which is 32767.
            cell[0] = 0x03;
            cell[1] = 0x27;
            cell[2] = 0x67;
        }
    }
}

void CModuleSystemSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MSS_CURRENT_ID, m_currentId);
    DDX_Text(pDX, IDC_MSS_NEW_ID, m_newId);
    // An ID outside 0 to 99 makes a saving UpdateData fail, which OnOK takes as its sign to stop
    // before anything is stored.
    DDV_MinMaxInt(pDX, m_newId, 0, 99);
    DDX_RadioIds(pDX, { IDC_MSS_REMOTE_NONE, IDC_MSS_REMOTE_MASTER, IDC_MSS_REMOTE_SLAVE }, m_remoteIo);
    DDX_Check(pDX, IDC_MSS_IO_ALARM, m_ioAlarm);
    DDX_Check(pDX, IDC_MSS_M_RETAIN, m_mRetain);
    DDX_Check(pDX, IDC_MSS_C_RETAIN, m_cRetain);
    DDX_Check(pDX, IDC_MSS_BACKLIGHT, m_backlight);
    DDX_Check(pDX, IDC_MSS_Z_SET, m_zSet);
    DDX_CBIndex(pDX, IDC_MSS_RS485_FORMAT, m_rs485Format);
    DDX_CBIndex(pDX, IDC_MSS_RS485_BAUD, m_rs485Baud);
    DDX_RadioIds(pDX, { IDC_MSS_FILTER_N, IDC_MSS_FILTER_HIGH, IDC_MSS_FILTER_LOW }, m_inputFilter);
    DDX_RadioIds(pDX, { IDC_MSS_DR_UNSIGNED, IDC_MSS_DR_SIGNED }, m_drSign);
    DDX_RadioIds(pDX, { IDC_MSS_WATCHDOG_N, IDC_MSS_WATCHDOG_ALARM, IDC_MSS_WATCHDOG_ERROR }, m_watchdog);
    DDX_Text(pDX, IDC_MSS_SCAN_TIME, m_scanTime);
    // The range is checked whichever scan mode is chosen, so the field must hold a valid time even
    // while it is disabled.
    DDV_MinMaxInt(pDX, m_scanTime, kScanTimeMin, kScanTimeMax);
    DDX_RadioIds(pDX, { IDC_MSS_SCAN_NO, IDC_MSS_SCAN_USER }, m_scanTimeMode);
    DDX_RadioIds(pDX, { IDC_MSS_MEMORY_NONE, IDC_MSS_MEMORY_M, IDC_MSS_MEMORY_N }, m_stateMemory);
    DDX_CBIndex(pDX, IDC_MSS_MEMORY_RANGE, m_memoryRange);
}

void CModuleSystemSetDlg::FillLists()
{
    auto fill = [this](int id, std::initializer_list<const char*> items) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        for (const char* item : items)
            combo->AddString(item);
    };
    // The position of an item is the value that gets stored, here the expansion count itself, so
    // the order of these lists must not change.
    fill(IDC_MSS_EXPANSION, { "0", "1", "2", "3" });
    fill(IDC_MSS_RS485_FORMAT, { "8/N/2", "8/E/1", "8/O/1", "8/N/1" });
    fill(IDC_MSS_RS485_BAUD, { "4800", "9600", "19200", "38400", "57600", "115200" });
    fill(IDC_MSS_MEMORY_RANGE, { "1-10", "1-20", "1-30", "ALL" });
}

BOOL CModuleSystemSetDlg::OnInitDialog()
{
    // The lists need their items first: LoadFromProgram selects an expansion entry, and the base
    // class later selects the others by index.
    FillLists();
    // An opener may name the program beforehand; otherwise the active one is edited.
    if (!m_program)
        m_program = g_pActiveProgram;
    // On a shared line only the station's own controller may answer.
    m_nControllerId = ModuleId(*m_program);
    GetDlgItem(IDC_MSS_READ)->EnableWindow(FALSE);
    LoadFromProgram();
    ShowRememberedMarkers();
    // Called last because the base class writes the members to the controls, and these are only
    // now loaded.
    return CDialog::OnInitDialog();
}

void CModuleSystemSetDlg::LoadFromProgram()
{
    CProgramBase& p = *m_program;
    m_currentId = m_newId = ModuleId(p);
    m_backlight = BacklightOn(p);
    // The program stores this flag in the opposite sense to the check box, so it is turned here
    // and back in StoreInProgram. The I/O alarm is handled the same way.
    m_mRetain = MRetainOff(p) == 0 ? 1 : 0;
    // The program counts the remote I/O modes from 1, the radio group from 0.
    m_remoteIo = RemoteIoMode(p) - 1;
    m_cRetain = CRetainOn(p);
    m_zSet = ZSetOn(p);
    m_ioAlarm = IoAlarmOff(p) == 0 ? 1 : 0;
    // The expansion count has no member: it goes straight to the list here and is read straight
    // from it when storing.
    static_cast<CComboBox*>(GetDlgItem(IDC_MSS_EXPANSION))->SetCurSel(ExpansionIoCount(p));
    // The count is not kept in the station file: until set, it is the controller's.
    GetDlgItem(IDC_EXPANSION_SOURCE)->ShowWindow(p.m_bExpansionCountKnown ? SW_HIDE : SW_SHOW);
    m_rs485Format = Rs485FormatIndex(p);
    m_rs485Baud = Rs485BaudIndex(p);
    m_watchdog = WatchdogMode(p);
    m_inputFilter = InputFilterMode(p);
    m_drSign = SignedDataRegisters(p);
    const int scan = ScanTimeMs(p);
    // A stored time outside 6 to 90, 0 included, counts as no fixed scan time. The field then gets
    // the minimum, which keeps the range check satisfied.
    const BOOL fixedScan = scan >= kScanTimeMin && scan <= kScanTimeMax;
    m_scanTimeMode = fixedScan ? 1 : 0;
    m_scanTime = fixedScan ? scan : kScanTimeMin;
    GetDlgItem(IDC_MSS_SCAN_TIME)->EnableWindow(fixedScan);
    const int code = StateMemoryCode(p);
    if (code == 0) {
        m_stateMemory = 0;
        m_memoryRange = 0;
    } else {
        // Splits the code into a choice and a list index: 3 becomes M with index 2, 6 becomes N
        // with index 1.
        m_stateMemory = code < kStateMemoryNFirst ? 1 : 2;
        m_memoryRange = code < kStateMemoryNFirst ? code - 1 : code - kStateMemoryNFirst;
    }
    GetDlgItem(IDC_MSS_MEMORY_RANGE)->EnableWindow(code != 0);
}

void CModuleSystemSetDlg::ShowRememberedMarkers()
{
    CString text;
    text.Format("SUM=%d", RememberedMarkers(m_stateMemory, m_memoryRange));
    SetDlgItemText(IDC_MSS_MEMORY_SUM, text);
}

void CModuleSystemSetDlg::OnMemoryNone()
{
    // Pulls in whatever the user changed elsewhere, since the UpdateData(FALSE) below would
    // overwrite it with old members.
    UpdateData(TRUE);
    m_stateMemory = 0;
    ShowRememberedMarkers();
    GetDlgItem(IDC_MSS_MEMORY_RANGE)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CModuleSystemSetDlg::OnMemoryMarkers()
{
    // Both the M and the N button arrive here, and this call is what tells them apart, by setting
    // m_stateMemory before the sum is computed.
    UpdateData(TRUE);
    ShowRememberedMarkers();
    GetDlgItem(IDC_MSS_MEMORY_RANGE)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CModuleSystemSetDlg::OnSelChangeMemoryRange()
{
    UpdateData(TRUE);
    ShowRememberedMarkers();
}

void CModuleSystemSetDlg::OnScanTimeNo()
{
    UpdateData(TRUE);
    m_scanTimeMode = 0;
    // Replaces the typed time, so a value out of range cannot block OK while the field is
    // disabled. StoreInProgram writes 0 for this mode.
    m_scanTime = kScanTimeMin;
    GetDlgItem(IDC_MSS_SCAN_TIME)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CModuleSystemSetDlg::OnScanTimeUser()
{
    UpdateData(TRUE);
    m_scanTimeMode = 1;
    GetDlgItem(IDC_MSS_SCAN_TIME)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CModuleSystemSetDlg::StoreInProgram()
{
    CProgramBase& p = *m_program;
    // Only a program of kind 0 is cast to a ladder program. The comparison needs the old sign, so
    // it must come before SignedDataRegisters is overwritten below.
    if (p.m_nKind == 0 && m_drSign != SignedDataRegisters(p))
        ConvertRegisterSigns(static_cast<CLadderProgram&>(p).m_RegisterParams, m_drSign);
    // The link coils are updated only for a changed ID, and after the new one is in place.
    if (m_newId != ModuleId(p)) {
        ModuleId(p) = m_newId;
        p.UpdateLinkCoils();
    }
    MRetainOff(p) = m_mRetain == 0 ? 1 : 0;
    RemoteIoMode(p) = m_remoteIo + 1;
    CRetainOn(p) = m_cRetain;
    TakeExpansionCount(p, static_cast<CComboBox*>(GetDlgItem(IDC_MSS_EXPANSION))->GetCurSel());
    BacklightOn(p) = m_backlight;
    ZSetOn(p) = m_zSet;
    IoAlarmOff(p) = m_ioAlarm ? 0 : 1;
    Rs485FormatIndex(p) = m_rs485Format;
    Rs485BaudIndex(p) = m_rs485Baud;
    WatchdogMode(p) = m_watchdog;
    InputFilterMode(p) = m_inputFilter;
    SignedDataRegisters(p) = m_drSign;
    ScanTimeMs(p) = m_scanTimeMode == 0 ? 0 : m_scanTime;
    // The reverse of the split in LoadFromProgram: M with index 2 gives 3, N with index 1 gives 6.
    StateMemoryCode(p) = m_stateMemory == 0 ? 0
                       : m_stateMemory == 1 ? m_memoryRange + 1 : m_memoryRange + kStateMemoryNFirst;
}

void CModuleSystemSetDlg::RepaintPanel()
{
    if (!m_program->m_bPanelMode)
        return;
    if (m_pView)
        m_pView->Invalidate();
}

BOOL CModuleSystemSetDlg::Exchange(BYTE* frame, int command)
{
    // Every result other than EXCHANGE_FAILED counts as success; the reply stays in m_reply.
    return m_link.SendCommand(*m_program, frame, command, m_reply) != EXCHANGE_FAILED;
}

BOOL CModuleSystemSetDlg::WriteToController()
{
    CProgramBase& p = *m_program;
    BYTE frame[RELAY_BUFFER_SIZE];
    // The ID goes first, sent while the link still uses the address the controller had before.
    m_link.BuildIW(frame, m_newId);
    if (!Exchange(frame, CMD_IW))
        return FALSE;
    // The controller answers to its new ID from now on, the station's.
    m_nControllerId = m_newId;
    // The ID was recorded as soon as IW succeeded, so if a later request fails, a second OK
    // addresses the controller at its new ID.
    m_link.BindTo(&p);
    m_link.BuildSW(frame, p.m_nMenuLanguage, p.m_nKind, m_mRetain ? 0 : 1, m_remoteIo + 1, m_backlight,
                   m_cRetain);
    if (!Exchange(frame, CMD_SW))
        return FALSE;
    m_link.BuildSWM(frame, Rs485FormatIndex(p), Rs485BaudIndex(p), WatchdogMode(p), p.m_bFiveContact,
                    ScanTimeMs(p), SignedDataRegisters(p));
    if (!Exchange(frame, CMD_SWM))
        return FALSE;
    m_link.BuildSWExt(frame, 'U', p.m_nMenuLanguage, p.m_nCharSet, HmiEditLock(p) * 16, StateMemoryCode(p),
                      0, 0);
    if (!Exchange(frame, CMD_SW_EXT))
        return FALSE;
    // The expansion count has to be settled before the last frame, which carries it.
    if (!EnsureExpansionCount(p, m_link))
        return FALSE;
    // The last argument packs two flags: 1 for the alarm switched off and 2 for Z set, so both
    // together give 3.
    m_link.BuildXW(frame, ExpansionIoCount(p), (m_ioAlarm ? 0 : 1) + (m_zSet ? 2 : 0));
    return Exchange(frame, CMD_XW);
}

void CModuleSystemSetDlg::OnOK()
{
    if (!UpdateData(TRUE) || m_newId > 99)
        return;
    StoreInProgram();
    RepaintPanel();
    if (m_program->m_bLinked) {
        // The station holds the new ID already; the controller answers at
        // its own until it took it.
        m_link.Readdress(m_nControllerId);
        // Declining to stop the controller still closes with IDOK: the settings stay in the
        // program and none of them is sent.
        if (m_program->m_bRelayRunning) {
            if (AfxMessageBox(IDS_STOP_FOR_SETTINGS, MB_YESNO) != IDYES) {
                EndDialog(IDOK);
                return;
            }
            BYTE frame[RELAY_BUFFER_SIZE];
            m_link.BuildST(frame);
            if (!Exchange(frame, CMD_ST))
                return;
        }
        // After a failure OK can be pressed again. The register constants are not converted twice,
        // since the stored sign then already equals the chosen one.
        if (!WriteToController())
            return;
    }
    EndDialog(IDOK);
}
