// Construction, layout limits and the block parameter tables of the ladder
// program: record n of a table sits at byte 1 + size x (n - 1) of its area
// and starts with n | 0x80. Every area is zeroed before its defaults go in,
// so bytes that no default sets are stored as 0 and two saves agree.
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"

#include "ladder/CElemNote.h"

#include <array>
#include <cstring>

constexpr BlockTableShape kBlockTableShapes[BLOCK_TABLE_COUNT] = {
    {400, 10, 31}, {400, 10, 31}, {400, 10, 31}, {400, 10, 31},
    {400, 10, 31}, {400, 10, 31}, {400, 10, 31}, {400, 100, 2},
    {800, 20, 31}, {800, 20, 31}, {400, 20, 15}, {600, 30, 15},
    {500, 30, 15}, {20, 10, 1}, {2500, 10, 240}, {50, 10, 4},
    {200, 10, 15}, {400, 10, 31}, {200, 10, 15}, {200, 10, 15},
};

namespace {

struct BlockTableInfo {
    int defaultBytes; // default bytes after the number byte
    BYTE defaults[28];
};

const BYTE LO0 = 0x4C, LO1 = 0x6F; // "Lo": an unconnected input, held low

// Indexed by EBlockTable. The G default's input numbers depend on the model
// and the PWM default is built by PwmDefault.
constexpr BlockTableInfo kTables[BLOCK_TABLE_COUNT] = {
    {9, {0x11, 0, 0, LO0, LO1, 0, LO0, LO1, 0}},
    {9, {0x10, 0, 0, LO0, LO1, LO0, LO1, 0, 0}},
    {9, {0x12, 0, 0, 1, 2, 0xF3, 0xF3, 0, 0}},
    {9, {0x10, 7, 7, 0, 0, 0, 0, 0, 0}},
    {9, {0x20, 0, 0, 0, 0, 0, 0, 0, 0}},
    {9, {0x11, 0x49, 1, 1, 0, 0, 0, 0, 0}},
    {9, {0, 0x10, 0, 0, 0, 0, 0, 0, 0}},
    {0, {}},
    {11, {}},
    {13, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
    {17, {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, LO0, LO1, LO0, LO1}},
    {28, {0x10, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0x10, 0, 1,
          0, 0, 0, 0, LO0, LO1, LO0, LO1, 0, 0}},
    {21, {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
    {5, {0x01, 0x51, 0x01, LO0, LO1}},
    {9, {}},
    {9, {}},
    {9, {0x11, 0, 0, 1, 0x80, 1, 0, 0, 1}},
    {9, {0x11, 0, 0, 0, 0, 0, 0, 0, 0}},
    {9, {0x01, 0, 0, 0, 0, 0, 0, 0, 0}},
    {9, {}},
};

constexpr int AllAreaBytes()
{
    int bytes = 0;
    for (const BlockTableShape& table : kBlockTableShapes)
        bytes += table.areaBytes;
    return bytes;
}
static_assert(AllAreaBytes() == LADDER_BLOCK_AREA_BYTES, "an undo snapshot holds every table");

const int PWM_SETS = 8;

// Mode byte 11, then eight sets of the cells 00 00 01 and 00 00 00; the six
// selection bytes after them are left as they are.
void PwmDefault(BYTE* record)
{
    record[1] = 0x11;
    for (int set = 0; set < PWM_SETS; ++set) {
        BYTE* cells = record + 2 + set * 6;
        const BYTE pair[6] = {0, 0, 1, 0, 0, 0};
        std::memcpy(cells, pair, sizeof pair);
    }
}

} // namespace

// Model codes whose comparators read analog inputs 5 and 6 by default.
BOOL ComparesInputsFiveAndSix(int code)
{
    return (code >= 8 && code <= 11) || (code >= 24 && code <= 27);
}

namespace {

const int LEGEND_LENGTHS_NEW[LADDER_LEGEND_COUNT] = {14, 6, 14, 15, 14, 18, 18, 18, 18, 18, 18, 11, 4};

// The text of an empty three-contact program: blanks, the link bytes of the
// three contact cells 0. Made once; every program and every clear copies it.
const std::array<char, LADDER_TEXT_BYTES>& BlankLadderText()
{
    static const std::array<char, LADDER_TEXT_BYTES> text = [] {
        std::array<char, LADDER_TEXT_BYTES> blank;
        blank.fill(' ');
        for (int line = 0; line < LADDER_MAX_LINES; ++line)
            for (int cell = 0; cell < 3; ++cell)
                blank[size_t(line * 16 + cell * 4 + 3)] = 0;
        return blank;
    }();
    return text;
}

} // namespace

CLadderProgram::CLadderProgram()
{
    Construct(true);
}

CLadderProgram::CLadderProgram(ForLoading)
{
    Construct(false);
}

void CLadderProgram::Construct(bool clearComments)
{
    for (int table = 0; table < BLOCK_TABLE_COUNT; ++table)
        m_BlockAreas[table] = BlockArea(EBlockTable(table));
    m_nKind = 0;
    m_nRowCapacity = IsSeries3() ? HX5_ROW_CAPACITY : HX4_ROW_CAPACITY;
    m_nLineCapacity = IsSeries3() ? 600 : 300;
    m_nLineWidth = 16;
    m_nRowCount = m_nLineCapacity;
    m_nFreeCells = m_nLineCapacity * 4;
    // The slots are left untouched until a push writes them: each program
    // would otherwise fault in 1.6 MB at construction.
    m_UndoRing.m_nUndoSlot = -1;
    m_UndoRing.m_nUndoDepth = -1;
    m_UndoRing.m_nRedoCount = 0;
    m_pLadderLinkBits = new CLinkBitTable;
    m_pSymbols = new CElemNote;
    std::memset(m_UserGlyphs, 0, sizeof m_UserGlyphs);
    BuildCharMap();
    m_nStoredModel = m_nModelCopy = m_bPasswordSet = m_nReservedFlag = 0;
    m_nCommentCounter = 0;
    m_bDstDataError = 0;
    m_FrameValues[0] = m_FrameValues[1] = 0;
    const int printSettings[7] = {1, 1, 1, 1, 1, 0, 12};
    std::memcpy(m_PrintSettings, printSettings, sizeof m_PrintSettings);
    m_MonitorValues[0] = 0;
    m_MonitorValues[1] = 12;
    m_nPrintSetting = 1;
    m_nLayoutLines = m_nLineCapacity;
    InitText(clearComments);
    std::memset(m_RegisterValues, 0, sizeof m_RegisterValues);
    std::memset(m_HmiUsed, 0, sizeof m_HmiUsed);
    m_nUsedRegisters = 0;
    ApplyLayoutLimits();
    MarkUsedBlocks();
    for (int table = 0; table < BLOCK_TABLE_COUNT; ++table)
        std::memset(BlockArea(EBlockTable(table)), 0, BlockAreaBytes(EBlockTable(table)));
    ResetBlockParameters();
    InitLegends();
}

CLadderProgram::~CLadderProgram()
{
    delete m_pSymbols;
    delete m_pLadderLinkBits;
}

// The text of an empty three-contact program, no attributes.
void CLadderProgram::BlankProgramText()
{
    static_assert(sizeof m_LadderText == LADDER_TEXT_BYTES, "the blank text fills the text");
    std::memcpy(m_LadderText, BlankLadderText().data(), sizeof m_LadderText);
    std::memset(m_CellAttr, 0, sizeof m_CellAttr);
}

void CLadderProgram::InitText(bool clearComments)
{
    BlankProgramText();
    std::memset(m_RowFlags, 0, sizeof m_RowFlags);
    if (clearComments)
        std::memset(m_RowComments, 0, sizeof m_RowComments);
    m_bCommentsLeftForLoad = !clearComments;
    std::memset(&m_PrintTitle, 0, sizeof m_PrintTitle);
    std::memset(m_HmiScreens, 0, sizeof m_HmiScreens);
    for (HmiScreen& screen : m_HmiScreens)
        std::memset(screen.codes, ' ', HMI_SCREEN_CODES);
}

void CLadderProgram::ClearProgram()
{
    BlankProgramText();
    // An empty program always fits three contacts a line.
    if (m_bFiveContact)
        SwitchContactLayout(FALSE);
    BlankProgramText();
    ApplyLayoutLimits();
    ResetBlockParameters();
    m_nPassword = 0;
    RecountUsedOperands();
    PurgeHmiReferences();
}

void CLadderProgram::InitLegends()
{
    for (int i = 0; i < LADDER_LEGEND_COUNT; ++i) {
        m_StatusLegend[i] = CString(' ', LEGEND_LENGTHS_NEW[i]);
        m_UsedLegend[i] = CString(' ', LEGEND_LENGTHS_NEW[i]);
    }
}

void CLadderProgram::ApplyLayoutLimits()
{
    m_nLineWidth = m_bFiveContact ? 24 : 16;
    if (m_bFiveContact)
        m_nLineCapacity = IsSeries3() ? 400 : 200;
    else
        m_nLineCapacity = IsSeries3() ? 600 : 300;
    m_nLayoutLines = m_nLineCapacity;
    InitCellStates();
}

void CLadderProgram::InitCellStates()
{
    const int cells = CellsPerLine();
    for (int line = 0; line < m_nLineCapacity && line < SIM_LINES; ++line)
        for (int c = 0; c < cells; ++c) {
            m_CellStateTable[line][c] = m_LadderText[line * m_nLineWidth + c * 4] == '-';
            m_PowerFlow[line][c] = SimPowerFlow{ 1, 1 };
        }
}

int CLadderProgram::BlockAreaBytes(EBlockTable table)
{
    return kBlockTableShapes[table].areaBytes;
}

int CLadderProgram::BlockRecordBytes(EBlockTable table)
{
    return kBlockTableShapes[table].recordBytes;
}

int CLadderProgram::BlockRecordCount(EBlockTable table)
{
    return kBlockTableShapes[table].recordCount;
}

BYTE* CLadderProgram::BlockArea(EBlockTable table)
{
    switch (table) {
    case BLOCK_T: return m_TimerParams;
    case BLOCK_C: return m_CounterParams;
    case BLOCK_G: return m_CompareParams;
    case BLOCK_R: return m_ClockParams;
    case BLOCK_H: return m_HmiParams;
    case BLOCK_L: return m_LinkParams;
    case BLOCK_AI_CAL: return m_AnalogInCal;
    case BLOCK_P: return m_PwmParams;
    case BLOCK_AS: return m_AddSubParams;
    case BLOCK_MD: return m_MulDivParams;
    case BLOCK_MX: return m_MuxParams;
    case BLOCK_AR: return m_RampParams;
    case BLOCK_PI: return m_PidParams;
    case BLOCK_S: return m_ShiftParams;
    case BLOCK_DR: return m_RegisterParams;
    case BLOCK_AQ: return m_AqOutputParams;
    case BLOCK_MU: return m_ModbusParams;
    case BLOCK_F: return m_FilterParams;
    case BLOCK_LG: return m_LogParams;
    case BLOCK_NQ: return m_NetAqParams;
    default: return nullptr;
    }
}

const BYTE* CLadderProgram::BlockArea(EBlockTable table) const
{
    return const_cast<CLadderProgram*>(this)->BlockArea(table);
}

void CLadderProgram::ResetTableDefaults(EBlockTable table)
{
    const BlockTableInfo& info = kTables[table];
    for (int n = 1; n <= kBlockTableShapes[table].recordCount; ++n) {
        BYTE* record = BlockRecord(table, n);
        record[0] = BYTE(n | 0x80);
        std::memcpy(record + 1, info.defaults, info.defaultBytes);
        if (table == BLOCK_P)
            PwmDefault(record);
    }
}

void CLadderProgram::ResetBlockParameters()
{
    for (int table = 0; table < BLOCK_TABLE_COUNT; ++table)
        ResetTableDefaults(EBlockTable(table));
    if (ComparesInputsFiveAndSix(BYTE(m_nModelCopy))) {
        for (int n = 1; n <= kBlockTableShapes[BLOCK_G].recordCount; ++n) {
            BYTE* record = BlockRecord(BLOCK_G, n);
            record[4] = 5;
            record[5] = 6;
        }
    }
}

void CLadderProgram::UpdateLinkCoils()
{
    if (!(m_nModelCode & 0x20))
        return;
    for (int n = 1; n <= 8; ++n) {
        BYTE* record = BlockRecord(BLOCK_L, n);
        if (LinkMode(record) == LINK_MODE_SEND)
            SetLinkFirstWord(record, LinkSendWord(m_nStationId));
    }
}
