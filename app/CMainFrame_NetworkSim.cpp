// The main frame's Simulate Control and Network Set commands: each copies
// the current station's settings into its dialog, runs it modally and takes
// the edited copy back only on OK.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "link/AppGlobals.h"
#include "link/CProgramBase.h"
#include "resource.h"
#include "settings/CNetworkSetDlg.h"
#include "settings/CSimControlDlg.h"

#include <algorithm>

void CMainFrame::OnSimulatorControl()
{
    CProgramBase* program = GetActiveProgram();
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

} // namespace

void CMainFrame::OnNetworkSet()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    CNetworkSetDlg dlg(this);
    FillNetworkDialog(*program, dlg);
    // The station frames cannot yet read or write the module's network
    // settings, so the dialog offers no "Write" instead of one that does nothing.
    dlg.m_writeAvailable = 0;
    dlg.m_roleAvailable = CNetworkSetDlg::RoleGate(program->m_bLinked != 0,
                                                   program->m_fFirmwareVersion, LoadBrandWord());
    if (dlg.DoModal() != IDOK)
        return;
    program = GetActiveProgram();
    if (!program)
        return;
    TakeNetworkDialog(dlg, *program);
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}
