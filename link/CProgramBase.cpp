// Life cycle and settings of the program base: the defaults every new
// station starts from, the network and mail settings, the firmware gates,
// and the globals that name the current station.
#include "link/CProgramBase.h"

#include "link/AppGlobals.h"
#include "link/CBlockNameTable.h"
#include "link/CMyThread.h"
#include "link/MonitorCycle.h"
#include "link/ProgramBaseUi.h"
#include "platform/Settings.h"

#include "resource.h"

#include <cmath>
#include <cstring>

namespace {

CProgramBase* s_pActiveProgram = nullptr;

} // namespace

CProgramBase* const& g_pActiveProgram = s_pActiveProgram;

void PublishActiveStation(CProgramBase* program)
{
    s_pActiveProgram = program;
}

void ClearActiveStation()
{
    s_pActiveProgram = nullptr;
}

namespace {

const char kInitialVersionText[] = " PHX5 Ver:0.05";
const int kVersionTextLength = 14;

// The built-in mail account when the settings store names none ("Mail",
// "DefaultServer", "DefaultPort", "DefaultSender", "DefaultCode"): a
// documentation address, since the real account is a setting of each
// delivered build.
const char kDefaultMailServer[] = "192.0.2.25";
const int kDefaultMailPort = MAIL_PORT_USUAL;
const char kDefaultMailSender[] = "relay-alarm@example.com";
const char kDefaultMailCode[] = "hxfivealarmsmtpa";

const int kDaylightRuleDefaults[3][5] = {{3, 0, 1, 10, 0}, {3, 2, 2, 11, 1}, {1, 1, 1, 1, 1}};
const int kSimValueDefaults[9] = {0, 1, 1, 1, 1, 1, 1, 1, 0};

// The "DefaultPort" setting when it names a port; else the built-in port,
// said once per refused value (every new station reads the setting again).
int CheckedDefaultMailPort(int port)
{
    static int s_lastRefused = 0;
    if (port >= MAIL_PORT_MIN && port <= MAIL_PORT_MAX)
        return port;
    if (port != s_lastRefused)
        ProgramBaseUi().ShowMessage(LoadText(IDS_MAIL_DEFAULT_PORT_ILLEGAL));
    s_lastRefused = port;
    return kDefaultMailPort;
}

// The built-in account as the settings name it, with one look at the
// settings file for all four values: every program object made or loaded
// asks for them. The port is checked by the caller.
CMailServerSettings ReadMailDefaults()
{
    CSettingsReadScope settingsOnce;
    CMailServerSettings account;
    account.m_strServerIp = GetProfileString("Mail", "DefaultServer", kDefaultMailServer);
    account.m_nPort = GetProfileInt("Mail", "DefaultPort", kDefaultMailPort);
    account.m_strSender = GetProfileString("Mail", "DefaultSender", kDefaultMailSender);
    account.m_strPassword = GetProfileString("Mail", "DefaultCode", kDefaultMailCode);
    return account;
}

template <typename T, size_t N>
void Fill(T (&array)[N], T value)
{
    for (T& item : array)
        item = value;
}

bool AllEmpty(const CNetMapEntry* entries, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!entries[i].IsEmpty())
            return false;
    }
    return true;
}

// A new station's mapping entry holds no address yet (the entry's own
// defaults); it gets its kind and number.
void NumberMapEntry(CNetMapEntry& entry, int type, int number)
{
    entry.m_nType = type;
    entry.m_nNumber = number;
}

// "Can not  find the relative files,You should reinstall HX5!"
const UINT kModelFilesMissingText = 62448;

} // namespace

CProgramBase::CProgramBase()
{
    InitDefaults();
    InitNetworkSettings();
    m_nMuCapacity = MU_CAPACITY_RELOAD;
    ModelTables tables;
    if (ReadModelTables(MU_CAPACITY_RELOAD, tables))
        CommitModelTables(tables);
    else
        ProgramBaseUi().ShowErrorString(kModelFilesMissingText);
    m_pCurModelType = std::make_unique<CModelType>();
    m_pBlockNames = new CBlockNameTable(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    InitStateTexts();
    LoadMenuGlyphs();
    std::memset(m_UserGlyphs, 0, sizeof m_UserGlyphs);
    std::memset(m_VersionLine, ' ', sizeof m_VersionLine);
    std::memcpy(m_VersionLine, kInitialVersionText, kVersionTextLength);
    m_pProgress = ProgramBaseUi().CreateProgressWindow(*this);
}

std::unique_ptr<CMonitorCycle> CProgramBase::PlanMonitorCycle()
{
    return nullptr;
}

CProgramBase::~CProgramBase()
{
    // The worker's end is applied to the station: it goes first.
    EndMonitorWorker(*this);
    ProgramBaseUi().DestroyProgressWindow(m_pProgress);
    m_pProgress = nullptr;
    m_pLinkBits.reset();
    if (m_bLinked)
        m_serial.Close();
    delete m_pBlockNames;
    m_pBlockNames = nullptr;
    // Never leave the active station pointing at a station that is gone.
    if (g_pActiveProgram == this)
        ClearActiveStation();
}

void CProgramBase::InitDefaults()
{
    m_pMonitorThread = nullptr;
    m_bRelayRunning = 0;
    m_nSdOperation = 0;
    m_nNetworkRole = 1;
    m_fFirmwareVersion = 0.1f;
    m_nModel = 0;
    m_nStationId = 1;
    m_bMonitoring = m_bDownloading = m_bUploading = m_bLinkLost = 0;
    m_nModelCount = 0;
    m_pBlockNames = nullptr;
    m_nPassword = 0;
    Fill(m_TransferFlags, 0);
    m_nMenuLanguage = 1;
    m_nSysSetting1 = 0;
    m_nSysSetting2 = 1;
    m_nSysSetting3 = m_nSysSetting4 = m_nSysSetting5 = 0;
    m_bFiveContact = 0;
    Fill(m_PanelDigits, 0);
    Fill(m_HmiEditCells, 0);
    m_nFindIdOption = 0;
    m_nSearchFirst = m_nSearchLast = 0;
    m_bModelConflict = m_bRelinkPending = 0;
    m_nLinkedModel = 0;
    m_bLinked = 0;
    m_bTcpIp = 0;
    m_nModelCode = 52;
    m_pLinkBits = std::make_unique<CLinkBitTable>();
    m_pProgress = nullptr;
    m_nSeries = 0;
    m_nKind = -1;
    m_nNetSetting1 = 0;
    m_nNetSetting2 = 1;
    m_nNetSetting3 = 0;
    m_nTransferState = 0;
    Fill(m_CharMap, 0);
    m_nCharSet = 0;
    m_nSysSetting6 = m_nSysSetting7 = m_nSysSetting8 = m_nSysSetting9 = m_nSysSetting10 = 0;
    m_bExpansionCountKnown = FALSE;
    m_nSysSetting11 = 3;
    m_nRegisterType = 0;
    m_nDaylightSaving = 0;
    std::memcpy(m_DaylightRules, kDaylightRuleDefaults, sizeof m_DaylightRules);
    m_nSysSetting12 = m_nSysSetting13 = m_nSysSetting14 = 0;
    m_nSysSetting15 = 1;
    m_bSimulating = 0;
    Fill(m_StatusImage, 0);
    Fill(m_AnalogValues, 0.0f);
    std::memcpy(m_SimValues, kSimValueDefaults, sizeof m_SimValues);
    m_SimControl[0] = m_SimControl[1] = m_SimControl[2] = m_SimControl[4] = 0;
    m_SimControl[3] = 1;
    m_nNetMode = 0;
    m_bMailUserDefined = 0;
}

void CProgramBase::InitNetworkSettings()
{
    for (int i = 0; i < NET_INPUT_COUNT; ++i)
        NumberMapEntry(m_NetInputs[i], 6, i + 1);
    for (int i = 0; i < NET_OUTPUT_COUNT; ++i)
        NumberMapEntry(m_NetOutputs[i], 6, i + 64);
    for (CNetMapEntry& entry : m_NetAnalogInputs)
        NumberMapEntry(entry, 7, 1);
    for (CNetMapEntry& entry : m_NetAnalogOutputs)
        NumberMapEntry(entry, 7, 1);
    for (CIpEntry& entry : m_IpEntries)
        entry = CIpEntry();
    m_mailUser = CMailServerSettings();
    m_mailUserUrl = CMailUrlSettings();
    m_mailDefault = ReadMailDefaults();
    if (!ParseIpv4(m_mailDefault.m_strServerIp, m_mailDefault.m_serverIp)) {
        m_mailDefault.m_strServerIp = kDefaultMailServer;
        ParseIpv4(kDefaultMailServer, m_mailDefault.m_serverIp);
    }
    m_mailDefault.m_nPort = CheckedDefaultMailPort(m_mailDefault.m_nPort);
    ParseIpv4("0.0.0.0", m_ipAddress);
    ParseIpv4("255.255.255.0", m_ipMask);
    ParseIpv4("0.0.0.0", m_ipGateway);
    ParseIpv4("0.0.0.0", m_ipMaster);
}

void CProgramBase::InitStateTexts()
{
    std::memset(m_StateTexts, 0, sizeof m_StateTexts);
    for (int i = 0; i < STATE_TEXT_COUNT; ++i) {
        // The 8th and the 18th texts start empty.
        if (i == 7 || i == 17)
            continue;
        std::memset(m_StateTexts[i], '0', STATE_TEXT_LENGTH - 1);
    }
}

BOOL CProgramBase::IsMappingTableEmpty(char table) const
{
    switch (table) {
    case '$': return AllEmpty(m_NetInputs, NET_INPUT_COUNT);
    case '%': return AllEmpty(m_NetOutputs, NET_OUTPUT_COUNT);
    case '&': return AllEmpty(m_NetAnalogInputs, NET_ANALOG_INPUT_COUNT);
    default: return AllEmpty(m_NetAnalogOutputs, NET_ANALOG_OUTPUT_COUNT);
    }
}

BOOL CProgramBase::HasNetworkExtras() const
{
    // Versions carry at most three decimals; compare in thousandths so that a
    // version equal to the threshold is never taken as above it.
    const long version = std::lround(double(m_fFirmwareVersion) * 1000.0);
    if (LoadBrandWord() == "TALVIR")
        return version > 390;
    return version > 1270;
}

int CProgramBase::SendRun()
{
    BYTE request[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    BuildRU(request);
    return SendCommand(*this, request, CMD_RU, reply);
}
