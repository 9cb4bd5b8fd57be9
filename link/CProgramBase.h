// The common base of both program kinds of a station (ladder and FBD): the
// station's link (it is a CRelayLink), its controller model and model
// tables, the settings written with every program, the emulated panel's
// state, the status image of simulation and monitoring, and the LCD map.
// Model code: windows are reached only through ProgramBaseUi.h.
#pragma once

#include "link/CModelType.h"
#include "link/CRelayLink.h"
#include "link/MenuGlyphs.h"
#include "link/PanelState.h"
#include "link/RelayExchangeHost.h"
#include "link/SharedList.h"
#include "link/SharedTexts.h"
#include "link/StationSettings.h"
#include "link/StatusImage.h"
#include "platform/CString.h"

#include <functional>
#include <memory>
#include <vector>

class CBlockNameTable;
class CMonitorCycle;
class CMyThread;
class CProgressDlg;

enum : int {
    USER_GLYPH_COUNT = 60,
    GLYPH_BYTES = 32,
    GLYPH_HEX_CHARS = 64,
    STATE_TEXT_COUNT = 20,
    STATE_TEXT_LENGTH = 200,
    VERSION_LINE_LENGTH = 28,
    NET_INPUT_COUNT = 63,
    NET_OUTPUT_COUNT = 63,
    NET_ANALOG_INPUT_COUNT = 31,
    NET_ANALOG_OUTPUT_COUNT = 15,
    IP_ENTRY_COUNT = 8,
    MODEL_CODE_HX5 = 0x80,
};

// The MU capacity a model record gets, by the reader that reads it.
enum : int {
    MU_CAPACITY_LOAD = 250,   // LoadModelTables
    MU_CAPACITY_RELOAD = 240, // construction and ReloadModelTables
};

// ApplyModelCode results.
enum : int {
    MODEL_CODE_FITS = -1,
    MODEL_CODE_FEATURE_CONFLICT = 1,
    MODEL_CODE_UNKNOWN = -2,
};

// The network settings written with every program: the four mapping
// tables, the module's own addresses, the Modbus units and mode and the
// three network words. Assigned whole where a copy is kept.
struct CNetworkSettings {
    CNetMapEntry m_NetInputs[NET_INPUT_COUNT];
    CNetMapEntry m_NetOutputs[NET_OUTPUT_COUNT];
    CNetMapEntry m_NetAnalogInputs[NET_ANALOG_INPUT_COUNT];
    CNetMapEntry m_NetAnalogOutputs[NET_ANALOG_OUTPUT_COUNT];
    BYTE m_ipAddress[4];
    BYTE m_ipMask[4];
    BYTE m_ipGateway[4];
    BYTE m_ipMaster[4];
    CIpEntry m_IpEntries[IP_ENTRY_COUNT];
    int m_nNetMode;
    int m_nNetSetting1;
    int m_nNetSetting2;
    int m_nNetSetting3;
};

// The mail accounts the module sends with: the user's and the default one.
struct CMailSettings {
    CMailServerSettings m_mailUser;
    CMailUrlSettings m_mailUserUrl;
    int m_bMailUserDefined;
    CMailServerSettings m_mailDefault;
    CMailUrlSettings m_mailDefaultUrl;
};

// The analog values of simulation and monitoring.
struct CAnalogValues {
    float m_AnalogValues[13]; // indexed 1-12
};

class CProgramBase : public CRelayLink,
                     public CNetworkSettings,
                     public CMailSettings,
                     public CAnalogValues,
                     public CPanelState {
public:
    CProgramBase();
    ~CProgramBase() override;
    CProgramBase(const CProgramBase&) = delete;
    CProgramBase& operator=(const CProgramBase&) = delete;

    // ---- virtual operations -------------------------------------------
    // Empty here; the ladder program refreshes its link coils.
    virtual void UpdateLinkCoils() {}
    // The next read cycle of the monitor worker, planned on the GUI thread:
    // the frames the worker exchanges and the steps that apply their
    // replies here. Each kind of program plans its own; null (the base's)
    // gives a worker that reads nothing.
    virtual std::unique_ptr<CMonitorCycle> PlanMonitorCycle();

    // ---- model and model tables (CProgramBase_Models.cpp) --------------
    void SetModel(int model, int stationId);
    // The code byte of a model index for the brand, plus 0x80 in HX5.
    int GetModelCode(int model) const;
    // Returns the current record (caller owns it) and keeps `record`.
    std::unique_ptr<CModelType> SetModelType(std::unique_ptr<CModelType> record);
    void LoadModelTables();
    void ReloadModelTables();
    // Per kind the most numbers any model of either series offers; null when
    // neither series' model files can be read.
    static std::unique_ptr<CBlockNameTable> LargestModelNameTable();
    // MODEL_CODE_FITS, MODEL_CODE_FEATURE_CONFLICT or MODEL_CODE_UNKNOWN
    // (also when the code's model lies beyond this station's table).
    int ApplyModelCode(int code, BOOL bCheckOnly);
    BOOL IsSeries3() const { return m_nSeries == 0; }
    BOOL IsTinyModel() const { return FALSE; }
    BOOL IsNarrowModel() const { return m_nModelCode < MODEL_CODE_HX5; }
    static int OldModelCode(int index);
    static int OldModelCodeShort(int index);
    // Table entry `index`; null outside the table.
    const CModelType* ModelTypeAt(int index) const;
    // The name of the station's own model (m_nModel), empty when unknown.
    CString StationModelName() const;

    // ---- settings (CProgramBase.cpp) ---------------------------------
    // '$' NI inputs, '%' NQ outputs, '&' analog inputs, other analog outputs.
    BOOL IsMappingTableEmpty(char table) const;
    BOOL HasNetworkExtras() const;
    int SendRun();

    // ---- LCD character map and glyphs (CProgramBase_Lcd.cpp) -----------
    void BuildCharMap();
    static void HexToGlyph(const char* hex, BYTE* glyph);
    static void GlyphToHex(const BYTE* glyph, char* hex);
    static BYTE HexValue(char c);
    static char HexChar(int v);

    // ---- utilities for simulation and panel (CProgramBase_Utils.cpp) ---
    static int IndexOfMax(const int* v, int n);
    static int IndexOfMin(const int* v, int n);
    static int TrimmedMean(const int* v, int n);
    static int SumValues(const int* v, int n);
    static CString TrimTrailingBlanks(CString s);
    void SplitIpDigits(int cell, DWORD ip);
    void JoinIpDigits(int cell, BYTE* out) const;
    static CString FormatOperandName(int type, int number);
    static void CycleOperandType(int* type, int* high, int* low, int direction);
    static void StepOperandNumber(int* type, int* high, int* low, int direction, int digit);

    // ---- members, in the documented order (the grouped settings sit in the bases)
    BYTE m_UserGlyphs[USER_GLYPH_COUNT][GLYPH_BYTES];
    CMyThread* m_pMonitorThread;
    int m_bRelayRunning;
    int m_nSdOperation;
    int m_nNetworkRole;
    CString m_strSpare;
    float m_fFirmwareVersion;
    int m_nModel;
    CString m_strRelayBrand;
    int m_bMonitoring;
    int m_bDownloading;
    int m_bUploading;
    int m_bLinkLost;
    // Failures the link layer has told the user of: a command that ends on
    // a failed exchange tells it only when this did not move.
    int m_nLinkErrorsTold = 0;
    int m_nModelCount;
    CBlockNameTable* m_pBlockNames;
    CString m_strFirmware;
    int m_nPassword;
    // The password typed for an SD copy: it unlocks the controller and is
    // not the station's own.
    int m_nEnteredPassword = 0;
    int m_TransferFlags[3];
    int m_nMenuLanguage;
    int m_nSysSetting1;
    int m_nSysSetting2;
    int m_nSysSetting3;
    int m_nSysSetting4;
    int m_nSysSetting5;
    int m_bFiveContact;
    char m_VersionLine[VERSION_LINE_LENGTH];
    int m_nFindIdOption;
    int m_nSearchFirst;
    int m_nSearchLast;
    int m_bModelConflict;
    int m_bRelinkPending;
    int m_nLinkedModel;
    BYTE m_bLinked;
    BYTE m_bTcpIp;
    int m_nModelCode;
    CSharedList<CModelType> m_ModelTypes;
    std::unique_ptr<CModelType> m_pCurModelType;
    std::unique_ptr<CLinkBitTable> m_pLinkBits;
    CProgressDlg* m_pProgress;
    CSharedTexts m_ModelDescriptions;
    int m_nSeries;
    int m_nKind;
    int m_nTransferState;
    int m_nMuCapacity;
    CString m_strHeader;
    int m_CharMap[256];
    int m_nCharSet;
    int m_nSysSetting6;
    // Whether m_nSysSetting6 (the expansion count, not kept in the station
    // file) was given by the user or read from the controller since the
    // station was opened; until then a Write asks the controller for it.
    BOOL m_bExpansionCountKnown;
    int m_nSysSetting7;
    int m_nSysSetting8;
    int m_nSysSetting9;
    int m_nSysSetting10;
    int m_nSysSetting11;
    int m_nRegisterType;
    int m_nDaylightSaving;
    int m_DaylightRules[3][5];
    int m_nSysSetting12;
    int m_nSysSetting13;
    int m_nSysSetting14;
    int m_nSysSetting15;
    int m_bSimulating;
    int m_bSimPaused = 0;
    // The first scan after the simulator starts: M31 on, counters record
    // their input but do not count; the scan clears it.
    int m_bFirstScan = 0;
    // The run command is due after the upload that Monitor started; no
    // monitor worker starts until it went out.
    int m_bRunAfterUpload = 0;
    // This station's Write stopped a running controller: its run is offered
    // afterwards, and the next Monitor does not offer to read the program.
    int m_bStoppedForWrite = 0;
    // Forces sent while monitoring: a cycle planned before one read the
    // old state and does not apply its states.
    unsigned m_nMonitorForces = 0;
    void NoteMonitorForce() { ++m_nMonitorForces; }
    // Told when a monitor cycle's values were all applied (GUI thread); set
    // by the window that shows the station, which clears it before it goes.
    std::function<void()> m_onMonitorApplied;
    int m_StatusImage[STATUS_IMAGE_SIZE];
    // Fixed-width texts, NUL-terminated in their last byte.
    char m_StateTexts[STATE_TEXT_COUNT][STATE_TEXT_LENGTH];
    int m_SimValues[9];
    int m_SimControl[5];
    std::vector<CSimRule> m_SimRules;

private:
    void InitDefaults();
    void InitNetworkSettings();
    void InitStateTexts();
    struct ModelTables {
        CSharedTexts descriptions;
        CSharedList<CModelType> types;
    };
    BOOL ReadModelTables(int muCapacity, ModelTables& tables) const;
    void CommitModelTables(ModelTables& tables);
    void TakeCurrentModel();
    void AdoptLinkedModel();
};

// The active station: the user's current station, the program the operand
// names and the station windows work on. It is written only by the main
// frame's station switch, on the GUI thread; exchanges name their station.
extern CProgramBase* const& g_pActiveProgram;
void PublishActiveStation(CProgramBase* program);
void ClearActiveStation();

// The relay exchange's host over one station: its connection and flags, its
// boxes through the program base's window interface.
class CStationExchangeHost : public CRelayExchangeHost {
public:
    explicit CStationExchangeHost(CProgramBase& station);

    CSerialEx* ActiveConnection() override;
    int StationKind() override;
    BOOL IsLinked() override;
    void SetLinked(BOOL linked) override;
    BOOL IsMonitoring() override;
    void EndTransfers() override;
    void SetLinkLost() override;
    int StationId() override;
    void SetStationId(int id) override;
    void HideProgress() override;
    void UpdateLinkCoils() override;
    void PostLinkLost() override;
    void ShowError(const CString& text) override;
    BOOL AskYesNo(const CString& text) override;
    void ShowMessage(const CString& text) override;

private:
    CProgramBase& m_station;
};
