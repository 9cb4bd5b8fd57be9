// The main frame's Simulate Control and Network Set commands: each copies
// the current station's settings into its dialog, runs it modally and takes
// the edited copy back only on OK.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "controls/CMsgYesNoDlg.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLadderFrame.h"
#include "link/AppGlobals.h"
#include "link/CProgramBase.h"
#include "platform/Shell.h"
#include "resource.h"
#include "settings/CNetworkSetDlg.h"
#include "settings/CSimControlDlg.h"

#include <algorithm>
#include <cmath>

void CMainFrame::OnSimulatorControl()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program)
        return;
    CSimControlDlg dlg(this);
    dlg.m_rules = program->m_SimRules;
    if (dlg.DoModal() != IDOK)
        return;
    program->m_SimRules = dlg.m_rules;
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}

namespace {

CString DottedText(const BYTE ip[4])
{
    CString text;
    text.Format("%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
    return text;
}

// Text that is no dotted address keeps the station's address as it was,
// rather than storing a made-up one.
void TakeAddress(const CString& text, BYTE ip[4])
{
    BYTE parsed[4];
    if (ParseIpv4(text, parsed))
        std::copy(parsed, parsed + 4, ip);
}

template <size_t N> void CopyTable(const CNetMapEntry (&from)[N], CNetMapEntry (&to)[N])
{
    for (size_t i = 0; i < N; ++i)
        to[i].CopyFrom(from[i]);
}

void FillNetworkDialog(const CProgramBase& program, CNetworkSetDlg& dlg)
{
    dlg.m_mailServer = program.m_mailUser;
    dlg.m_mailUrl = program.m_mailUserUrl;
    dlg.m_mailAccountChoice = program.m_bMailUserDefined;
    dlg.m_modbusMode = program.m_nNetMode;
    dlg.m_isNetworkMaster = program.m_nNetworkRole;
    CopyTable(program.m_NetInputs, dlg.m_netInputMap);
    CopyTable(program.m_NetOutputs, dlg.m_netOutputMap);
    CopyTable(program.m_NetAnalogInputs, dlg.m_netAnalogInputMap);
    CopyTable(program.m_NetAnalogOutputs, dlg.m_netAnalogOutputMap);
    for (int i = 0; i < NET_MODBUS_CHANNELS; ++i)
        dlg.m_modbusChannels[i] = program.m_IpEntries[i];
    dlg.m_ipAddressText = DottedText(program.m_ipAddress);
    dlg.m_maskText = DottedText(program.m_ipMask);
    dlg.m_gatewayText = DottedText(program.m_ipGateway);
    dlg.m_masterText = DottedText(program.m_ipMaster);
}

void TakeNetworkDialog(const CNetworkSetDlg& dlg, CProgramBase& program)
{
    program.m_nNetworkRole = dlg.m_isNetworkMaster;
    program.m_nNetMode = dlg.m_modbusMode;
    program.m_bMailUserDefined = dlg.m_mailAccountChoice;
    CopyTable(dlg.m_netInputMap, program.m_NetInputs);
    CopyTable(dlg.m_netOutputMap, program.m_NetOutputs);
    CopyTable(dlg.m_netAnalogInputMap, program.m_NetAnalogInputs);
    CopyTable(dlg.m_netAnalogOutputMap, program.m_NetAnalogOutputs);
    for (int i = 0; i < NET_MODBUS_CHANNELS; ++i)
        program.m_IpEntries[i] = dlg.m_modbusChannels[i];
    TakeAddress(dlg.m_ipAddressText, program.m_ipAddress);
    TakeAddress(dlg.m_maskText, program.m_ipMask);
    TakeAddress(dlg.m_gatewayText, program.m_ipGateway);
    TakeAddress(dlg.m_masterText, program.m_ipMaster);
    program.m_mailUser = dlg.m_mailServer;
    program.m_mailUserUrl = dlg.m_mailUrl;
}

// Whether a linked module takes the network settings written: firmware above
// 1.16, or above 0.19 for the "TALVIR" brand word.
BOOL NetworkWriteGate(BOOL bLinked, float firmwareVersion, const CString& brand)
{
    if (!bLinked)
        return FALSE;
    const long version = std::lround(double(firmwareVersion) * 1000.0);
    return version > 1160 || (version > 190 && brand == "TALVIR");
}

// The network exchanges of the station frame of the current station's kind.
class NetworkFrame {
public:
    NetworkFrame(CLadderFrame* ladder, CFBDFrame* fbd) : m_ladder(ladder), m_fbd(fbd) {}
    BOOL Exists() const { return m_ladder || m_fbd; }
    void ReadAddresses() { m_ladder ? m_ladder->ReadIpSettings() : m_fbd->ReadNetworkSettings(); }
    void ReadRole() { m_ladder ? m_ladder->ReadNetworkMode() : m_fbd->ReadNetworkRole(); }
    BOOL WriteAddresses() { return m_ladder ? m_ladder->WriteIpSettings() : m_fbd->WriteNetworkSettings(); }
    BOOL WriteRole() { return m_ladder ? m_ladder->WriteNetworkMode() : m_fbd->WriteNetworkRole(); }
    void Stop() { m_ladder ? m_ladder->OnStop() : m_fbd->OnStop(); }

private:
    CLadderFrame* m_ladder;
    CFBDFrame* m_fbd;
};

// Network Set's write to a linked module, stopping a running controller
// first only after a Yes, and offering its run afterwards.
void WriteNetworkSettings(NetworkFrame& frame, CProgramBase& program, BOOL writeRole)
{
    const BOOL stopped = program.m_bRelayRunning;
    if (stopped) {
        CString question;
        question.LoadString(IDS_STOP_FOR_SETTINGS);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
        frame.Stop();
        if (program.m_bRelayRunning)
            return;
    }
    if (!frame.WriteAddresses() || (writeRole && !frame.WriteRole()))
        return;
    if (!stopped)
        return;
    CMsgYesNoDlg ask;
    ask.m_strText.LoadString(IDS_RUN_STOPPED_RELAY);
    if (ask.DoModal() == IDOK)
        program.SendRun();
}

} // namespace

// The linked station's module settings are read before the dialog and,
// with "Write" ticked, written back after it through the station frame.
void CMainFrame::OnNetworkSet()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program)
        return;
    NetworkFrame frame(program->m_nKind == STATION_LADDER ? m_pLadderFrame : nullptr,
                       program->m_nKind == STATION_FBD ? m_pFbdFrame : nullptr);
    const BOOL linked = program->m_bLinked && frame.Exists();
    if (linked) {
        frame.ReadAddresses();
        if (program->HasNetworkExtras())
            frame.ReadRole();
    }
    CNetworkSetDlg dlg(this);
    FillNetworkDialog(*program, dlg);
    const CString brand = LoadBrandWord();
    dlg.m_writeAvailable = NetworkWriteGate(linked, program->m_fFirmwareVersion, brand);
    dlg.m_roleAvailable = CNetworkSetDlg::RoleGate(program->m_bLinked != 0, program->m_fFirmwareVersion, brand);
    if (dlg.DoModal() != IDOK)
        return;
    program = GetTakeActiveProgram();
    if (!program)
        return;
    TakeNetworkDialog(dlg, *program);
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
    if (linked && dlg.m_writeAvailable && dlg.m_writeToModule && program->m_bLinked)
        WriteNetworkSettings(frame, *program, dlg.m_roleAvailable);
}
