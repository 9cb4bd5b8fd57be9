// The Link command for either station kind, run here while the station
// frames' own OnLink is a stand-in: the port dialog opens g_serialPort and
// exchanges identify the controller. A second run after a model change
// always ends the pending re-link, so a failed one keeps the port dialog.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "controls/CErrorDlg.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLadderFrame.h"
#include "ladder/OperandNames.h"
#include "ladder/image/ReplyDigits.h"
#include "link/AppGlobals.h"
#include "link/CConnectPortDlg.h"
#include "link/CPortDlg.h"
#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>

namespace {

const UINT kLinkWatchTimer = 6;
const UINT kLinkWatchPeriod = 400;
const float kHx4VersionReadAbove = 3.0f;

// Reply bytes of the model read ("MR").
enum : int {
    MR_BRAND = 4,
    MR_RUNNING = 7,
    MR_MAJOR = 8,
    MR_MINOR = 9,
    MR_CODE_HIGH = 10,
    MR_CODE_LOW = 11,
    IR_TENS = 7,
    IR_UNITS = 8,
    VERSION_X = 8,
    VERSION_Y = 9,
    VERSION_Z = 10,
};

BOOL IsErrorReply(const BYTE* reply)
{
    return reply[0] == RELAY_STX && reply[1] == '%';
}

CString TwoDigitVersion(const BYTE* reply)
{
    CString text;
    text.Format("%d.%d", reply[MR_MAJOR] - '0', reply[MR_MINOR] - '0');
    return text;
}

CString ThreeDigitVersion(const BYTE* reply)
{
    const char y = char(reply[VERSION_Y]);
    const char z = char(reply[VERSION_Z]);
    CString text;
    if (z < 'A')
        text.Format("%d.%d%d", reply[VERSION_X] - '0', y - '0', z - '0');
    else
        text.Format("%d.%d%c", reply[VERSION_X] - '0', y - '0', z);
    return text;
}

// What the model reply tells about the controller.
void TakeModelReply(CProgramBase& program, const BYTE* reply)
{
    program.m_bRelayRunning = reply[MR_RUNNING] == '1';
    program.m_fFirmwareVersion = (reply[MR_MAJOR] - '0') + (reply[MR_MINOR] - '0') * 0.1f;
    program.m_strRelayBrand = reply[MR_BRAND] == '2' ? "YRO" : "";
    program.m_strFirmware = TwoDigitVersion(reply);
}

// The station number of the ID reply, two decimal digits; -1 for anything
// else, which no controller sends.
int StationNumberOf(const BYTE* reply)
{
    const BYTE tens = reply[IR_TENS];
    const BYTE units = reply[IR_UNITS];
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

int ModelCodeOf(const BYTE* reply)
{
    return UpperHexDigitValue(char(reply[MR_CODE_HIGH])) * 16 + UpperHexDigitValue(char(reply[MR_CODE_LOW]));
}

} // namespace

// One exchange of the station: the exchange takes the active program's
// connection, so the station is made the active one first.
class CStationExchange {
public:
    explicit CStationExchange(CProgramBase& program) : m_program(program)
    {
        m_link.m_serial = program.m_serial;
        m_link.m_nFrameStation = program.m_nFrameStation;
    }

    BOOL Send(void (CRelayLink::*build)(BYTE*), int command)
    {
        std::fill(std::begin(m_frame), std::end(m_frame), 0);
        std::fill(std::begin(reply), std::end(reply), 0);
        (m_link.*build)(m_frame);
        return Run(command);
    }

    BOOL SendVersionRead()
    {
        std::fill(std::begin(reply), std::end(reply), 0);
        m_link.BuildSRValue(m_frame, 'V', CMD_SR_VERSION);
        return Run(CMD_SR_VERSION);
    }

    void SetStation(int station)
    {
        m_link.m_nFrameStation = station;
        m_program.m_nFrameStation = station;
    }

    // Closes the connection; a station whose port is gone is not linked.
    void Close()
    {
        if (m_program.m_serial.Close() == 0)
            m_program.m_bLinked = 0;
    }

    BYTE reply[RELAY_BUFFER_SIZE] = {};

private:
    BOOL Run(int command)
    {
        PublishActiveStation(&m_program);
        return m_link.SendCommand(m_frame, command, reply) != EXCHANGE_FAILED;
    }

    CProgramBase& m_program;
    CRelayLink m_link;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
};

// ---- link ----

// Exchanges go over the active station's connection unless a host was set
// before (tests set their own).
void CMainFrame::UseStationExchangeHost()
{
    if (!GetRelayExchangeHost())
        SetRelayExchangeHost(ActiveProgramExchangeHost());
}

void CMainFrame::OnLink()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    UseStationExchangeHost();
    if (program->m_bRelinkPending)
        RelinkStation(*program);
    else
        LinkStation(*program);
}

void CMainFrame::LinkStation(CProgramBase& program)
{
    CPortDlg dlg(this);
    dlg.m_bLinked = program.m_bLinked;
    dlg.m_bTcpIp = program.m_bTcpIp;
    if (program.m_bLinked)
        g_serialPort = program.m_serial;
    const int result = dlg.DoModal();
    if (program.m_bLinked && !dlg.m_bLinked)
        EndStationLink(program);
    if (result != IDOK || !dlg.m_bOpened)
        return;
    program.m_nFindIdOption = dlg.m_nMode;
    program.m_nSearchFirst = std::min(dlg.m_nFirstId, dlg.m_nLastId);
    program.m_nSearchLast = std::max(dlg.m_nFirstId, dlg.m_nLastId);
    program.m_serial = g_serialPort;
    CStationExchange exchange(program);
    if (!exchange.Send(&CRelayLink::BuildMR, CMD_MR) && !FindLinkStation(program, exchange))
        return;
    if (!IdentifyController(program, exchange))
        return;
    const int code = ModelCodeOf(exchange.reply);
    if (!MatchesStationSeries(program, code, exchange))
        return;
    if (program.ApplyModelCode(code, FALSE) != MODEL_CODE_FITS) {
        program.m_bModelConflict = 1;
        program.m_bRelinkPending = 1;
        program.SetModel(program.m_nLinkedModel, program.m_nLinkStation);
        RelinkStation(program);
        return;
    }
    program.m_bLinked = 1;
    if (dlg.m_nLinkKind == LINK_KIND_TCPIP)
        program.m_bTcpIp = 1;
    program.UpdateLinkCoils();
    SetStationPane(0, program.m_strFirmware);
    CString id;
    id.Format("%.2d", program.m_nLinkStation);
    SetStationPane(4, id);
    if (!ReadFirmwareVersion(program, exchange, TRUE))
        return;
    FinishLink(program);
}

// After a failed first model read: an error answer or the single-station
// mode ends the link; the find-ID mode searches the range for a station.
BOOL CMainFrame::FindLinkStation(CProgramBase& program, CStationExchange& exchange)
{
    BOOL found = FALSE;
    if (!IsErrorReply(exchange.reply) && program.m_nFindIdOption == PORT_MODE_FIND_ID) {
        CConnectPortDlg search(this);
        search.m_link.m_serial = program.m_serial;
        search.m_nFirst = program.m_nSearchFirst;
        search.m_nLast = program.m_nSearchLast;
        PublishActiveStation(&program);
        found = search.DoModal() == IDOK && search.m_bFound;
    }
    if (!found) {
        exchange.Close();
        ShowErrorString(IDS_COMM_ERROR, this);
    }
    return found;
}

// Station number, settings and a second model read.
BOOL CMainFrame::IdentifyController(CProgramBase& program, CStationExchange& exchange)
{
    // No answer, an error answer or a number no controller sends: the
    // connection is closed so that the next Link can open it again.
    const int station = exchange.Send(&CRelayLink::BuildIR, CMD_IR) ? StationNumberOf(exchange.reply) : -1;
    if (station < 0) {
        exchange.Close();
        ShowErrorString(IDS_COMM_ERROR, this);
        return FALSE;
    }
    exchange.SetStation(station);
    program.m_nStationId = station;
    program.m_nLinkStation = station;
    if (!exchange.Send(&CRelayLink::BuildSR, CMD_SR) || !exchange.Send(&CRelayLink::BuildMR, CMD_MR)) {
        exchange.Close();
        ShowErrorString(IDS_COMM_ERROR, this);
        return FALSE;
    }
    TakeModelReply(program, exchange.reply);
    return TRUE;
}

// Codes from 0x80 up are HX5 units; a unit of the other series is refused.
BOOL CMainFrame::MatchesStationSeries(CProgramBase& program, int code, CStationExchange& exchange)
{
    const BOOL hx5Unit = code >= MODEL_CODE_HX5;
    if (hx5Unit == BOOL(program.IsSeries3()))
        return TRUE;
    exchange.Close();
    AfxMessageBox(hx5Unit ? "HX4 connect with a HX5 unit, Link failed!"
                          : "HX5 connect with a HX4 unit, Link failed!");
    return FALSE;
}

// The three-digit firmware version: always on HX5, above 3.0 on HX4.
BOOL CMainFrame::ReadFirmwareVersion(CProgramBase& program, CStationExchange& exchange, BOOL bText)
{
    const BOOL hx5 = program.IsSeries3();
    if (hx5 || program.m_fFirmwareVersion > kHx4VersionReadAbove) {
        if (!exchange.SendVersionRead())
            return FALSE;
        const BYTE* r = exchange.reply;
        if (hx5)
            program.m_fFirmwareVersion = VersionDigitsToFloat(char(r[VERSION_X]), char(r[VERSION_Y]), char(r[VERSION_Z]));
        else
            program.m_fFirmwareVersion = HexDigitValue(char(r[VERSION_X])) + HexDigitValue(char(r[VERSION_Y])) * 0.1f +
                                         HexDigitValue(char(r[VERSION_Z])) * 0.01f;
        if (bText)
            program.m_strFirmware = ThreeDigitVersion(r);
    }
    program.m_nSeries = hx5 ? 0 : 1;
    return TRUE;
}

void CMainFrame::FinishLink(CProgramBase& program)
{
    SetStationPane(0, program.m_strFirmware);
    CString online;
    online.LoadString(IDS_ONLINE);
    SetStationPane(2, online);
    RecalcLayout();
    AfxMessageBox(IDS_LINK_OK);
    if (program.m_bRelayRunning)
        OnMonitor();
    else
        RestartLinkWatch(program);
}

void CMainFrame::RestartLinkWatch(CProgramBase& program)
{
    CFrameWnd* frame = GetActiveStationFrame();
    if (!frame)
        return;
    frame->KillTimer(kLinkWatchTimer);
    if (program.m_bLinked)
        frame->SetTimer(kLinkWatchTimer, kLinkWatchPeriod);
}

// The second run after the station took over the controller's model: no
// port dialog, one model read, the settings and the version.
void CMainFrame::RelinkStation(CProgramBase& program)
{
    program.m_bRelinkPending = 0;
    CStationExchange exchange(program);
    if (!exchange.Send(&CRelayLink::BuildMR, CMD_MR)) {
        exchange.Close();
        return;
    }
    TakeModelReply(program, exchange.reply);
    SetStationPane(0, program.m_strFirmware);
    CString online;
    online.LoadString(IDS_ONLINE);
    SetStationPane(2, online);
    const CModelType* model = program.ModelTypeAt(program.m_nModel);
    SetStationPane(3, model ? model->m_strName : CString());
    RecalcLayout();
    program.UpdateLinkCoils();
    program.m_bLinked = 1;
    AfxMessageBox(IDS_LINK_OK);
    if (program.m_bRelayRunning) {
        OnMonitor();
    } else {
        if (!exchange.Send(&CRelayLink::BuildSR, CMD_SR))
            return;
        RestartLinkWatch(program);
    }
    ReadFirmwareVersion(program, exchange, FALSE);
    if (CFrameWnd* frame = GetActiveStationFrame())
        frame->Invalidate();
}

// The port dialog's Disconnect closed the station's port: the station is
// offline from now on, not linked over a closed handle.
void CMainFrame::EndStationLink(CProgramBase& program)
{
    program.m_bLinked = 0;
    program.m_bTcpIp = 0;
    if (CFrameWnd* frame = GetActiveStationFrame())
        frame->KillTimer(kLinkWatchTimer);
    CString offline;
    offline.LoadString(IDS_OFFLINE);
    SetStationPane(2, offline);
}

void CMainFrame::SetStationPane(int nPane, const CString& text)
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    if (doc->GetCurrentStationKind() == STATION_FBD && m_pFbdFrame)
        m_pFbdFrame->SetStatusPane(nPane, text);
    else if (doc->GetCurrentStationKind() == STATION_LADDER && m_pLadderFrame)
        m_pLadderFrame->SetStatusPane(nPane, text);
}
