// The ladder program of one station: text lines of contact and coil cells
// with a parallel attribute array, row comments, the function-block parameter
// tables, HMI/Text screens, symbols and the undo ring, all in fixed arrays
// sized by the largest series and layout. Split by concern over the
// CLadderProgram_*.cpp files.
#pragma once

#include "ladder/LadderScanPlan.h"
#include "ladder/LadderSimState.h"
#include "ladder/ParamCell.h"
#include "ladder/RelayImageHelpers.h"
#include "link/CProgramBase.h"
#include "link/HmiScreenRender.h"

class CArchive;
class CElemNote;
struct LadderRowBlock;
class CFile;

// Sizes of the fixed arrays.
enum : int {
    LADDER_TEXT_BYTES = 10000,
    LADDER_MAX_ROWS = 1500,
    LADDER_COMMENT_LINES = 4,
    LADDER_COMMENT_WIDTH = 52,
    LADDER_MAX_LINES = 600,
    LADDER_HMI_SCREENS = 32,
    HMI_SCREEN_BYTES = 70,
    HMI_SCREEN_CODES = 64,
    LADDER_LEGEND_COUNT = 13,
    LADDER_UNDO_SLOTS = 4,
    LADDER_UNDO_GRID_ARRAYS = 11,
    LADDER_BLOCK_AREA_BYTES = 9870, // all block tables together
    LADDER_USED_COUNT = 31,
    LADDER_DR_COUNT = 240,
};

// Limits by series: text bytes stored and display rows.
enum : int {
    HX5_TEXT_BYTES = 9600,
    HX5_ROW_CAPACITY = 1500,
    HX4_TEXT_BYTES = 4800,
    HX4_ROW_CAPACITY = 800,
};

// One HMI/Text screen: 4 rows of 16 codes; bytes 64-69 are not stored.
// Screen Hn is record n - 1, as the program image and the HMI/Text editor
// number them; the last record holds no screen.
enum : int { LADDER_HMI_SCREEN_COUNT = 31 };
struct HmiScreen {
    BYTE codes[HMI_SCREEN_BYTES];
};

// Byte 1 of an H record: the mode in its high nibble (0x10 shown, 0x20 not
// shown), the low nibble the screen's own. The show bit alone decides.
enum : BYTE { H_MODE_SHOW_BIT = 0x10, H_MODE_HIDE_BIT = 0x20 };
inline BOOL IsHmiModeShown(BYTE modeByte) { return (modeByte & H_MODE_SHOW_BIT) != 0; }
// The mode byte with the show flag set as asked, the low nibble kept.
inline BYTE HmiModeWithShow(BYTE modeByte, BOOL shown)
{
    return BYTE((modeByte & 0x0F) | (shown ? H_MODE_SHOW_BIT : H_MODE_HIDE_BIT));
}

// The print title block, eight NUL-terminated fields.
struct PrintTitleRecord {
    char title[27];
    char company[21];
    char programmer[25];
    char version[11];
    char date[11];
    char remark1[51];
    char remark2[51];
    char remark3[51];
};

// The function-block parameter tables in declaration order.
enum EBlockTable {
    BLOCK_T, BLOCK_C, BLOCK_G, BLOCK_R, BLOCK_H, BLOCK_L, BLOCK_AI_CAL, BLOCK_P,
    BLOCK_AS, BLOCK_MD, BLOCK_MX, BLOCK_AR, BLOCK_PI, BLOCK_S, BLOCK_DR,
    BLOCK_AQ, BLOCK_MU, BLOCK_F, BLOCK_LG, BLOCK_NQ,
    BLOCK_TABLE_COUNT,
};

// The bytes of each table's area, of one record, and its record count,
// indexed by EBlockTable; record n sits at byte 1 + size x (n - 1).
struct BlockTableShape {
    int areaBytes;
    int recordBytes;
    int recordCount;
};
extern const BlockTableShape kBlockTableShapes[BLOCK_TABLE_COUNT];

// What loading a station body ran into.
enum ELadderLoadResult {
    LADDER_LOAD_OK = 1,
    LADDER_LOAD_FAILED = 0,          // the body was cut short or unreadable
    LADDER_LOAD_BAD_HEADER = -1,     // "can't open file!"
    LADDER_LOAD_V4_IMPORT = -2,      // string 62660: HX5 file into an HX4 station
};

// Why a body is being loaded: a project open keeps the read header, an
// import refuses an HX5 file for an HX4 station.
enum ELadderLoadContext {
    LADDER_LOAD_PLAIN = 0,
    LADDER_LOAD_OPENING = 1,
    LADDER_LOAD_IMPORTING = 2,
};

// Model codes (exact, or with bit 7 cleared by the caller) whose analog
// comparators read inputs 5 and 6 by default.
BOOL ComparesInputsFiveAndSix(int modelCode);

// One snapshot of the editable state in the undo ring.
struct LadderUndoSlot {
    int nRowCount;
    int bFiveContact; // the contact layout the text was taken in
    int selectionGrid[LADDER_UNDO_GRID_ARRAYS][LADDER_MAX_ROWS];
    char text[LADDER_TEXT_BYTES];
    char attributes[LADDER_TEXT_BYTES];
    char rowFlags[LADDER_MAX_ROWS];
    int nCommentRows; // rows of `comments` kept; the rows after are empty
    char comments[LADDER_MAX_ROWS][LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH];
    BYTE tables[LADDER_BLOCK_AREA_BYTES]; // the block tables in table order
    HmiScreen screens[LADDER_HMI_SCREENS];
};

struct LadderUndoRing {
    LadderUndoSlot slots[LADDER_UNDO_SLOTS];
    int m_nUndoSlot;
    int m_nUndoDepth;
    int m_nRedoCount;
};

// The answer of SwitchContactLayout.
enum ELayoutSwitch : int {
    LAYOUT_SWITCHED,
    LAYOUT_UNCHANGED,
    LAYOUT_WOULD_LOSE_CELLS,
};

class CLadderProgram : public CProgramBase {
public:
    // ---- life cycle and layout ----
    CLadderProgram();
    // A program about to be loaded from a file: the row comments, which the
    // load clears itself, are cleared once by the load rather than here too.
    // Load must follow before the comments are read.
    struct ForLoading {};
    explicit CLadderProgram(ForLoading);
    ~CLadderProgram() override;
    CLadderProgram(const CLadderProgram&) = delete;
    CLadderProgram& operator=(const CLadderProgram&) = delete;

    void ApplyLayoutLimits();
    // Switches between three and five contacts per line (ELayoutSwitch):
    // refused when a cell or line the new layout lacks is in use; on a
    // switch the undo history starts again from the converted program.
    int SwitchContactLayout(BOOL bFiveContact);
    // The cell states of the lines within the capacity: '-' cells conduct,
    // every power pair is on.
    void InitCellStates();
    void ResetBlockParameters();
    // The panel's clear program: an empty three-contact program, every
    // block's parameters at their defaults, no password. Row comments and
    // HMI screens stay (their fields naming unused blocks are purged). No
    // undo step: the caller records it.
    void ClearProgram();
    void UpdateLinkCoils() override;
    // The bit states, then the presets and values of the visible blocks; a
    // failed state read ends the cycle; after a reported lost link the
    // cycle is empty (CLadderProgram_Monitor.cpp).
    std::unique_ptr<CMonitorCycle> PlanMonitorCycle() override;
    void PushUndoSnapshot();
    // Starts the history again from a snapshot of the program as it is:
    // after a load, an import, a Read or a layout switch nothing before
    // it can be restored.
    void ResetUndoHistory();
    // Copies undo slot `slot` back into the program.
    void RestoreUndoSnapshot(int slot);
    // One step back or forward in the ring; FALSE when there is none.
    BOOL UndoStep();
    BOOL RedoStep();
    BOOL IsUndoSlotInLayout(int slot) const;

    int CellsPerLine() const { return m_bFiveContact ? 6 : 4; }
    int SeriesTextBytes() const { return IsSeries3() ? HX5_TEXT_BYTES : HX4_TEXT_BYTES; }
    int SeriesRowCapacity() const { return IsSeries3() ? HX5_ROW_CAPACITY : HX4_ROW_CAPACITY; }

    // ---- rows and row blocks (CLadderProgram_Rows.cpp) ----
    // Display rows the station can hold (its row capacity, at most 1500).
    int RowLimit() const;
    // The program line of a display row: the row less the comment rows above.
    int LineOfRow(int row) const;
    int CountCommentRows() const;
    // An empty program line above (or below) a display row, dropping the
    // empty last line; FALSE and no change when the last line is in use.
    BOOL InsertEmptyLine(int row, BOOL below);
    // A comment row at a display row; FALSE at the row limit.
    BOOL InsertCommentRow(int row, const CString lines[LADDER_COMMENT_LINES]);
    // One display row; a program line is replaced by a blank last line.
    BOOL DeleteRow(int row);
    // Display rows lo..hi (in use); box states move with the rows or stay
    // with the row numbers.
    void RemoveRows(int lo, int hi, BOOL withBoxes = FALSE);
    void CopyRowsToBlock(int lo, int hi, LadderRowBlock& block) const;
    // Inserts a block before a display row (ERowBlockPaste).
    int PasteRowBlock(int row, const LadderRowBlock& block);
    // Empty program rows at the end of the rows in use, not above `from`.
    int EmptyRowsAtEnd(int from) const;

    // ---- block tables ----
    static int BlockAreaBytes(EBlockTable table);
    static int BlockRecordBytes(EBlockTable table);
    static int BlockRecordCount(EBlockTable table);
    BYTE* BlockArea(EBlockTable table);
    const BYTE* BlockArea(EBlockTable table) const;
    // Record n (from 1) of a table; null outside 1..record count. Inline:
    // each block coil of a scan looks up records of its table.
    BYTE* BlockRecord(EBlockTable table, int number)
    {
        if (table < 0 || table >= BLOCK_TABLE_COUNT || number < 1 || number > kBlockTableShapes[table].recordCount)
            return nullptr;
        return m_BlockAreas[table] + 1 + kBlockTableShapes[table].recordBytes * (number - 1);
    }
    const BYTE* BlockRecord(EBlockTable table, int number) const
    {
        return const_cast<CLadderProgram*>(this)->BlockRecord(table, number);
    }

    // ---- station file ----
    int Load(CFile* file, int context = LADDER_LOAD_PLAIN);
    int Save(CFile* file);
    int Serialize(CArchive& ar, int context = LADDER_LOAD_PLAIN);
    int LoadBody(CArchive& ar, int context = LADDER_LOAD_PLAIN);
    // The 14 header characters a store writes: the version line's when they
    // read back as the series being stored, else the series' own header.
    CString HeaderForStore() const;

    // ---- operand names and symbols ----
    CString GetSymbolAt(int textOffset) const;
    CString GetOperandSymbol(int kind, int index) const;
    CString GetCellTextSymbol(const char* code) const;
    void SetSymbolForCellText(const char* code, const CString& symbol);
    BOOL IsRowEmpty(int row) const;
    // The same test on a line of the text, comment rows not counted.
    BOOL IsLineEmpty(int line) const;
    void RecountUsedOperands();
    void MarkUsedOperand(int textOffset);
    CElemNote* GetSymbols() const { return m_pSymbols; }

    // ---- used blocks and HMI references ----
    void MarkUsedBlocks();
    void MarkUsedBlocks5();
    void PurgeHmiReferences();

    // ---- parameter cells (pure; see ParamCell.h) ----
    static int ParamTextToCode(char* text) { return ::ParamTextToCode(text); }
    static int ParamTextToRefCode(char* text) { return ::ParamTextToRefCode(text); }
    static int ParamTextToWideRefCode(char* text) { return ::ParamTextToWideRefCode(text); }
    static CString FormatParamRefForWire(const BYTE* cell) { return ::FormatParamRefForWire(cell); }
    static CString FormatSourceRefForWire(const BYTE* ref) { return ::FormatSourceRefForWire(ref); }
    static int DecodeParam(const BYTE* cell, int& value, int form)
    {
        return ::DecodeParam(cell, value, form);
    }

    // ---- relay image helpers ----
    void ApplyVerticalLinkCode(char code, int textOffset);
    void ApplyVerticalLinkCodeTo(char code, int textOffset, char* text, char* attributes) const;
    static CString FormatOperandAddress(int kind, int number) { return ::FormatOperandAddress(kind, number); }
    static int HexPairToByte(char c0, char c1, char c2, char c3) { return ::HexPairToByte(c0, c1, c2, c3); }
    static int OperandKindFromPrefix(char c0, char c1) { return ::OperandKindFromPrefix(c0, c1); }

    // The front panel's hidden I/O status pages (bit n hides page n). The
    // ladder station file has no field for it: it lasts for the session.
    int m_nHiddenIoPages = 0;

    // ---- members: layout ----
    int m_FrameValues[2];
    int m_nLineWidth;
    int m_nLineCapacity;
    int m_nRowCapacity;
    int m_PrintSettings[7];
    int m_MonitorValues[2];
    int m_nLayoutLines;
    int m_nPrintSetting;
    char m_nStoredModel;
    char m_nModelCopy;
    char m_bPasswordSet;
    char m_nReservedFlag;
    // Stored with the station; every comment row deleted or cut lowers it.
    int m_nCommentCounter;

    // ---- members: program ----
    char m_LadderText[LADDER_TEXT_BYTES];
    char m_CellAttr[LADDER_TEXT_BYTES];
    char m_RowFlags[LADDER_MAX_ROWS];

    BYTE m_TimerParams[400];
    BYTE m_CounterParams[400];
    BYTE m_CompareParams[400];
    BYTE m_ClockParams[400];
    BYTE m_HmiParams[400];
    BYTE m_LinkParams[400];
    BYTE m_AnalogInCal[400];
    BYTE m_PwmParams[400];
    BYTE m_AddSubParams[800];
    BYTE m_MulDivParams[800];
    BYTE m_MuxParams[400];
    BYTE m_RampParams[600];
    BYTE m_PidParams[500];
    BYTE m_ShiftParams[20];
    BYTE m_RegisterParams[2500];
    BYTE m_AqOutputParams[50];
    BYTE m_ModbusParams[200];
    BYTE m_FilterParams[400];
    BYTE m_LogParams[200];
    BYTE m_NetAqParams[200];
    // The analog outputs AQ1-AQ4: mode (0 voltage/reset, 1 current/reset,
    // 2 voltage/hold, 3 current/hold) and the constant preset as the raw
    // 12-bit output value, by channel - 1.
    int m_AqMode[4] = {};
    int m_AqPresetRaw[4] = {};
    // Output `channel` (1-4) is set to a current mode: shown in mA, four
    // times its volt value.
    BOOL IsCurrentAqOutput(int channel) const
    {
        return channel >= 1 && channel <= 4 && (m_AqMode[channel - 1] == 1 || m_AqMode[channel - 1] == 3);
    }
    // BlockArea of each table, taken once at construction.
    BYTE* m_BlockAreas[BLOCK_TABLE_COUNT];

    HmiScreen m_HmiScreens[LADDER_HMI_SCREENS];
    CElemNote* m_pSymbols;
    char m_RowComments[LADDER_MAX_ROWS][LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH];
    PrintTitleRecord m_PrintTitle;
    // Retained values of the data registers and LG blocks (one per DR01-DRF0,
    // then LG01-LG0F), the part of the simulation state the body stores.
    int m_RegisterValues[LADDER_DR_COUNT + 15];

    int m_bDstDataError;
    int m_nRowCount;
    int m_nFreeCells;

    LadderUndoRing m_UndoRing;

    // Per display row: the function-block box is shown while the pointer
    // rests on the coil (hover) or after a click pinned it; hovering stays
    // off after an unpin until the pointer moves again.
    int m_HoverBox[LADDER_MAX_ROWS] = {};
    int m_PinnedBox[LADDER_MAX_ROWS] = {};
    int m_HoverSuppressed[LADDER_MAX_ROWS] = {};
    // The DR and LG boxes show hexadecimal values (the view's HEX option).
    int m_bHexDisplay = 0;
    // The Z setting the contact editor shows and changes for Z contacts.
    int m_bZSetting = 0;

    char m_HmiUsed[LADDER_USED_COUNT];
    int m_nUsedRegisters;
    CString m_StatusLegend[LADDER_LEGEND_COUNT];
    CString m_UsedLegend[LADDER_LEGEND_COUNT];
    CLinkBitTable* m_pLadderLinkBits;

    // ---- used-number tables (index = block number) ----
    char m_UsedT[32];
    char m_UsedC[32];
    char m_UsedR[32];
    char m_UsedG[32];
    char m_UsedF[32];
    char m_UsedH[32];
    char m_UsedAS[32];
    char m_UsedMD[32];
    char m_UsedLG[16];
    char m_UsedPI[16];
    char m_UsedMX[16];
    char m_UsedAR[16];
    char m_UsedMU[16];
    char m_UsedL[9];
    char m_UsedP[3];
    char m_UsedDR[LADDER_DR_COUNT + 1];
    char m_bUsedS;

    // ==== checks, simulation, cell states and monitor values ====
    // Checks: CLadderProgram_Check.cpp and _Limits.cpp; parameters:
    // _Params.cpp; scan and reset: _Scan.cpp; cell states: _Cells.cpp;
    // monitor values: _Monitor.cpp; block kinds: LadderSim*.cpp.
    int ValidateProgram();
    int CheckNestingDepth();
    int CheckBlockRefNesting(char prefix, char letter, int number);
    int CheckRefChain(const BYTE* cell, int form);
    int GetUnsupportedFeatures() const;
    int CheckModesForFirmware();
    int CheckLimitsForFirmware(BOOL showMessages);
    BOOL AreLinesFrom200Empty() const;
    BOOL OtherPCoilInModes3To5(int line) const;
    BOOL OtherPCoilUsesP02(int line) const;

    int SimulateLineCoil(char prefix, char letter, int index);
    int GetOperandState(char letter, int index) const;
    void ResetSimulationState();
    int EvaluateParam(const BYTE* cell, int unused = 0);
    int EvaluatePresetCell(const BYTE* cell, int digits);
    void ResolveBlockParams(int kind, int index);
    // The same for a block whose record and kept entry were found before.
    void ResolveBlockParams(int kind, const LadderBlockCall& block);
    // Block `index` of a kind with parameters (OPKIND_*): its record in
    // `table` and its kept entry; both null outside the kind's blocks.
    LadderBlockCall BlockCall(int kind, EBlockTable table, int index);
    static float ElapsedToUnits(float elapsed, int base);
    int RunAnalogRamp(const LadderBlockCall& block);
    void UpdateCellStates(int pass);
    // Pass 2 within a scan: the cells that read status slots and the
    // summary texts; the constant cells stand as pass 1 wrote them.
    void UpdateSlotCellStates();
    void SetCellStateFromOperand(char prefix, char letter, int index, int line, int cell);
    // The block values and presets as steps of a cycle (GUI thread).
    void PlanBlockValues(CMonitorCycle& cycle);
    void PlanBlockPresets(CMonitorCycle& cycle);
    // The presets alone, exchanged and applied at once on the calling
    // (GUI) thread: the monitor's refresh tick.
    void ResolveBlockPresets();

    int m_nNestingCount = 0;
    SimTimerState m_SimTimers[SIM_TIMER_COUNT];
    SimCounterState m_SimCounters[SIM_COUNTER_COUNT];
    SimCompareState m_SimCompares[SIM_COMPARE_COUNT];
    SimArithState m_SimAddSub[SIM_ARITH_COUNT];
    SimArithState m_SimMulDiv[SIM_ARITH_COUNT];
    SimPidState m_SimPid[SIM_SMALL_COUNT];
    SimMuxState m_SimMux[SIM_SMALL_COUNT];
    SimRampState m_SimRamp[SIM_SMALL_COUNT];
    SimMuState m_SimMu[SIM_SMALL_COUNT];
    SimFilterState m_SimFilters[SIM_FILTER_COUNT];
    SimPwmState m_SimPwm[SIM_PWM_COUNT];
    SimRegisterState m_SimRegisters[SIM_REGISTER_COUNT + SIM_SMALL_COUNT]; // DR, then LG
    SimSequencerState m_SimSequencer;
    int m_SimLinkEnable[SIM_LINK_COUNT] = {};
    int m_SimClockEnable[SIM_CLOCK_COUNT] = {};
    float m_PwmPhaseTime[SIM_PWM_COUNT] = {}; // seconds
    int m_nPulseTrainCount = 0;
    int m_nPulseOutputTotal = 0;
    float m_fFrequencyGateTime = 0; // seconds
    int m_HighSpeedPulseCount[3] = { 0, 1, 1 }; // per edge of HS-I01, HS-I02
    int m_bFrequencyTimerSet = 0;
    int m_nSunriseTime = 0; // HHMM
    int m_nSunsetTime = 0;
    int m_ScaledAnalogValues[SIM_ANALOG_COUNT] = {}; // V1 at index 0
    SimAnalogChannel m_AnalogChannels[SIM_CHANNEL_COUNT];
    float m_AqMonitorValues[SIM_AQ_COUNT] = {};
    LocalTime m_SimClock = {}; // the PC's date and time at the last scan
    int m_CellStateTable[SIM_LINES][SIM_CELLS_PER_LINE] = {};
    SimPowerFlow m_PowerFlow[SIM_LINES][SIM_CELLS_PER_LINE];
    // The lines decoded for the scan; renewed by the passes that use it.
    LadderScanPlan m_ScanPlan;
    // The clocks the block steps read while a scan runs; null outside a
    // scan, where they read the host's clocks themselves.
    const SimScanClock* m_pScanClock = nullptr;

private:
    void BlankLine(int line, char linkChar);
    void CopyLine(int to, int from);
    void CopyRow(int to, int from, BOOL withBoxes);
    void ClearRow(int row);
    void ShiftRowsDown(int row, int count, BOOL withBoxes);
    void ShiftRowsUp(int row, int count, BOOL withBoxes);
    void BlankProgramText();
    void Construct(bool clearComments);
    void InitText(bool clearComments);
    void InitLegends();
    void ResetTableDefaults(EBlockTable table);
    void StoreBody(CArchive& ar);
    void StoreProgramGroups(CArchive& ar);
    void StoreSettingGroups(CArchive& ar);
    void StoreHx5Groups(CArchive& ar);
    void SerializeRecords(CArchive& ar, EBlockTable table, int count);
    void SerializeBlockGroups(CArchive& ar);
    void SerializeNetworkGroup(CArchive& ar);
    void SerializeMappingTables(CArchive& ar);
    void SerializeNetModeGroup(CArchive& ar);
    int CheckHeader(CArchive& ar, int context);
    void LoadPasswordAndSettings(CArchive& ar);
    BOOL LoadProgramGroups(CArchive& ar);
    BOOL LoadOptionalGroups(CArchive& ar, int minor);
    void LoadDaylightSaving(CArchive& ar);
    void LoadHx5Groups(CArchive& ar, int minor);
    void FixComparatorInputs();
    void FixTimerFieldRows();
    void FinishLoad();
    void ClearUsedTables();
    void MarkCoilBlocks(BOOL fiveContact);
    void ClearCommentsLeftForLoad();

    // Set while the row comments wait for the load to clear them.
    bool m_bCommentsLeftForLoad = false;
};
