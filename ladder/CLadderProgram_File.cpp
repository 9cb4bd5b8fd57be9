// The ladder station body: the content of a *.mor file and of each ladder
// station inside a project file. Its layout follows the header text's series
// and version digits, so the writer always writes a header that reads back
// as what it writes, and the reader checks every count and length it uses.
#include "ladder/CLadderProgram.h"

#include "ladder/CElemNote.h"
#include "ladder/OperandNames.h"
#include "link/ProgramBaseUi.h"
#include "link/StationRecordsFile.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const int HEADER_CHARS = 14;
const char HX5_HEADER[] = " PHX5 Ver:0.05";
const char HX4_HEADER[] = " RT08 Ver:4.30";
const int SMALL_RECORDS = 31;
const int PWM_STORED_BYTES = 56;
const int RETAINED_FIRST = 201; // record 202 of the register sequence
const int RETAINED_COUNT = 40;
const int STORE_MARKER = 999;
const int PRINT_TITLE_WIDTHS[8] = {27, 21, 25, 11, 11, 51, 51, 51};

// What the reader makes of a header text.
struct HeaderInfo {
    BOOL namesHx5; // positions 2-4 are "HX5"
    BOOL readsHx5; // the body is read as HX5: positions 1-4 "PHX5", or version 4.29
    int minor;     // S: the digits at positions 12 and 13
    BOOL Accepted() const { return namesHx5 || minor > 22; }
};

HeaderInfo ParseHeader(const char* h)
{
    HeaderInfo info;
    info.namesHx5 = std::memcmp(h + 2, "HX5", 3) == 0;
    info.minor = (h[12] - '0') * 10 + (h[13] - '0');
    const int version = (h[10] - '0') * 100 + info.minor;
    info.readsHx5 = std::memcmp(h + 1, "PHX5", 4) == 0 || version == 429;
    return info;
}

char* PrintTitleField(PrintTitleRecord& title, int i)
{
    char* fields[8] = {title.title, title.company, title.programmer, title.version,
                       title.date, title.remark1, title.remark2, title.remark3};
    return fields[i];
}

int BoundedLength(const char* text, int width)
{
    return int(strnlen(text, width));
}

// A counted fixed-width text: one length byte, then at most width characters.
void StoreCountedText(CArchive& ar, const char* text, int width)
{
    const int length = BoundedLength(text, width);
    ar << BYTE(length);
    ar.Write(text, length);
}

// The comment lines of the first `rows` rows as StoreCountedText writes
// each, gathered in a buffer: most of the 6000 lines are one zero byte, and
// a write per line cost more than the line itself.
void StoreRowComments(CArchive& ar, const char (*comments)[LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH], int rows)
{
    char buffer[4096];
    size_t used = 0;
    for (int r = 0; r < rows; ++r)
        for (int line = 0; line < LADDER_COMMENT_LINES; ++line) {
            if (used + 1 + LADDER_COMMENT_WIDTH > sizeof buffer) {
                ar.Write(buffer, UINT(used));
                used = 0;
            }
            const char* text = comments[r][line];
            if (!text[0]) {
                buffer[used++] = 0;
                continue;
            }
            const int length = BoundedLength(text, LADDER_COMMENT_WIDTH);
            buffer[used++] = char(length);
            std::memcpy(buffer + used, text, size_t(length));
            used += size_t(length);
        }
    ar.Write(buffer, UINT(used));
}

// The text of a counted field whose length byte is read: at most width - 1
// characters are kept, so the field, already cleared, stays terminated.
void ReadCountedBody(CArchive& ar, char* field, int width, BYTE length)
{
    const int count = std::min<int>(length, width);
    if (count < width) {
        ar.Read(field, count);
        return;
    }
    char buffer[256];
    ar.Read(buffer, count);
    std::memcpy(field, buffer, width - 1);
}

void LoadCountedText(CArchive& ar, char* field, int width)
{
    std::memset(field, 0, width);
    BYTE length = 0;
    ar >> length;
    if (length)
        ReadCountedBody(ar, field, width, length);
}

// The comment lines of the first `rows` rows, each line cleared as it is
// read (a fixed 52-byte clear, far cheaper than one pass over the whole
// table), then the rows from `rows` up to `clearRows` cleared as one block.
// Most lines are empty: their length byte is all there is to read.
void LoadRowComments(CArchive& ar, char (*comments)[LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH], int rows,
                     int clearRows)
{
    for (int r = 0; r < rows; ++r)
        for (int line = 0; line < LADDER_COMMENT_LINES; ++line) {
            char* field = comments[r][line];
            std::memset(field, 0, LADDER_COMMENT_WIDTH);
            BYTE length = 0;
            ar >> length;
            if (length)
                ReadCountedBody(ar, field, LADDER_COMMENT_WIDTH, length);
        }
    if (clearRows > rows)
        std::memset(comments[rows], 0, sizeof comments[0] * (clearRows - rows));
}

// A password stored as "%04X" is read back as hexadecimal; digit-only
// passwords read as the packed decimal digits they always were.
int ParsePassword(const char* chars)
{
    int value = 0;
    int i = 0;
    while (i < 4 && chars[i] == ' ')
        ++i;
    for (; i < 4 && HexDigitValue(chars[i]) >= 0; ++i)
        value = value * 16 + HexDigitValue(chars[i]);
    return value;
}

void StoreBytes(CArchive& ar, const void* data, int count)
{
    ar.Write(data, count);
}

void LoadBytes(CArchive& ar, void* data, int count)
{
    ar.Read(data, count);
}

} // namespace

// ---- public entry points ----------------------------------------------

int CLadderProgram::Load(CFile* file, int context)
{
    CArchive ar(file, CArchive::load);
    int result = Serialize(ar, context);
    ar.Close();
    ClearCommentsLeftForLoad();
    if (result == LADDER_LOAD_OK && ar.IsFailed())
        result = LADDER_LOAD_FAILED;
    return result;
}

// A load that stopped before the comments leaves them cleared all the same.
void CLadderProgram::ClearCommentsLeftForLoad()
{
    if (m_bCommentsLeftForLoad)
        std::memset(m_RowComments, 0, sizeof m_RowComments);
    m_bCommentsLeftForLoad = false;
}

int CLadderProgram::Save(CFile* file)
{
    CArchive ar(file, CArchive::store);
    Serialize(ar);
    ar.Close();
    return ar.IsFailed() ? 0 : 1;
}

int CLadderProgram::Serialize(CArchive& ar, int context)
{
    if (ar.IsStoring()) {
        StoreBody(ar);
        return ar.IsFailed() ? LADDER_LOAD_FAILED : LADDER_LOAD_OK;
    }
    return CheckHeader(ar, context);
}

CString CLadderProgram::HeaderForStore() const
{
    const HeaderInfo info = ParseHeader(m_VersionLine);
    // HX5 bodies read their last groups only for version digits above 4.
    const BOOL fits = IsSeries3() ? (info.Accepted() && info.readsHx5 && info.minor > 4)
                                  : (info.Accepted() && !info.readsHx5);
    if (fits)
        return CString(m_VersionLine, HEADER_CHARS);
    return IsSeries3() ? HX5_HEADER : HX4_HEADER;
}

// ---- storing ------------------------------------------------------------

void CLadderProgram::StoreBody(CArchive& ar)
{
    const CString header = HeaderForStore();
    std::memcpy(m_VersionLine, header.GetString(), HEADER_CHARS);
    m_nModelCopy = char(m_nModelCode & 0xFF);
    m_nStoredModel = char(IsSeries3() ? m_nModelCopy : BYTE(m_nModelCopy) + 128);
    if (m_nPassword == 0)
        m_bPasswordSet = 0;
    else if (m_nPassword > 0 && m_bPasswordSet == 0)
        m_bPasswordSet = 1;
    CString password, reserved;
    password.Format("%04X", m_nPassword);
    reserved.Format("%03d", m_nCommentCounter);
    ar.Write(m_VersionLine, HEADER_CHARS);
    ar << BYTE(m_nStoredModel) << BYTE(m_bPasswordSet);
    for (int i = 0; i < 4; ++i)
        ar << BYTE(password[i] | 0x80);
    ar << BYTE(m_nReservedFlag);
    ar.Write(reserved.GetString(), 3);
    const int settings[7] = {m_nSysSetting2, m_nSysSetting1, m_nSysSetting12, m_nSysSetting15,
                             m_nSysSetting4, m_nSysSetting3, m_nSysSetting14};
    for (int s : settings)
        ar << BYTE(s);
    StoreProgramGroups(ar);
    StoreSettingGroups(ar);
    if (IsSeries3())
        StoreHx5Groups(ar);
}

void CLadderProgram::StoreProgramGroups(CArchive& ar)
{
    const int n = SeriesTextBytes();
    const int rows = SeriesRowCapacity();
    std::unique_ptr<char[]> pairs(new char[size_t(2 * n)]);
    for (int i = 0; i < n; ++i) {
        pairs[2 * i] = m_LadderText[i];
        pairs[2 * i + 1] = m_CellAttr[i];
    }
    ar.Write(pairs.get(), 2 * n);
    ar.Write(m_RowFlags, rows);
    SerializeBlockGroups(ar);
    for (int s = 0; s < LADDER_HMI_SCREEN_COUNT; ++s)
        ar.Write(m_HmiScreens[s].codes, HMI_SCREEN_CODES);
    m_pSymbols->Store(ar);
    StoreRowComments(ar, m_RowComments, rows);
    for (int f = 0; f < 8; ++f)
        StoreCountedText(ar, PrintTitleField(m_PrintTitle, f), PRINT_TITLE_WIDTHS[f]);
    ar.Write(m_UserGlyphs, sizeof m_UserGlyphs);
    StoreSimRules(ar, m_SimRules);
    for (int i = 0; i < RETAINED_COUNT; ++i)
        ar << m_RegisterValues[RETAINED_FIRST + i];
}

void CLadderProgram::StoreSettingGroups(CArchive& ar)
{
    SerializeRecords(ar, BLOCK_MU, 15);
    ar << m_nMenuLanguage << m_nCharSet << m_nStationId << m_nRegisterType << m_nSysSetting10
       << m_nSysSetting11 << m_nSeries << m_bFiveContact << m_nDaylightSaving;
    const BOOL ruled = m_nDaylightSaving >= 1 && m_nDaylightSaving <= 3;
    for (int i = 0; i < 5; ++i)
        ar << (ruled ? m_DaylightRules[m_nDaylightSaving - 1][i] : 0);
    ar << m_nSysSetting5;
}

void CLadderProgram::StoreHx5Groups(CArchive& ar)
{
    ar.Write(m_FilterParams, sizeof m_FilterParams);
    SerializeRecords(ar, BLOCK_NQ, 15);
    SerializeNetworkGroup(ar);
    ar << STORE_MARKER;
    SerializeMappingTables(ar);
    SerializeNetModeGroup(ar);
    ar << m_bMailUserDefined;
    SerializeRecords(ar, BLOCK_LG, 15);
    ar << m_nNetworkRole;
    StoreMailUrl(ar, m_mailUserUrl);
}

// ---- groups shared by both directions -------------------------------------

void CLadderProgram::SerializeRecords(CArchive& ar, EBlockTable table, int count)
{
    const int bytes = BlockRecordBytes(table) * count;
    if (ar.IsStoring())
        ar.Write(BlockRecord(table, 1), bytes);
    else
        ar.Read(BlockRecord(table, 1), bytes);
}

void CLadderProgram::SerializeBlockGroups(CArchive& ar)
{
    for (int n = 1; n <= SMALL_RECORDS; ++n) {
        struct Part { void* data; int bytes; };
        const Part parts[] = {
            {BlockRecord(BLOCK_T, n), 10}, {BlockRecord(BLOCK_C, n), 10},
            {m_CounterParams + 350 + n, 1}, {BlockRecord(BLOCK_G, n), 10},
            {BlockRecord(BLOCK_R, n), 10}, {BlockRecord(BLOCK_H, n), 10},
            {BlockRecord(BLOCK_L, n), 10}, {BlockRecord(BLOCK_AI_CAL, n), 10},
        };
        for (const Part& part : parts) {
            if (ar.IsStoring())
                StoreBytes(ar, part.data, part.bytes);
            else
                LoadBytes(ar, part.data, part.bytes);
        }
    }
    SerializeRecords(ar, BLOCK_AS, 31);
    SerializeRecords(ar, BLOCK_MD, 31);
    SerializeRecords(ar, BLOCK_MX, 15);
    SerializeRecords(ar, BLOCK_AR, 15);
    SerializeRecords(ar, BLOCK_PI, 15);
    for (int n = 1; n <= 2; ++n) {
        if (ar.IsStoring())
            StoreBytes(ar, BlockRecord(BLOCK_P, n), PWM_STORED_BYTES);
        else
            LoadBytes(ar, BlockRecord(BLOCK_P, n), PWM_STORED_BYTES);
    }
    SerializeRecords(ar, BLOCK_DR, 240);
    SerializeRecords(ar, BLOCK_AQ, 4);
    SerializeRecords(ar, BLOCK_S, 1);
}

void CLadderProgram::SerializeNetworkGroup(CArchive& ar)
{
    SerializeNetworkAddresses(ar, *this);
}

void CLadderProgram::SerializeMappingTables(CArchive& ar)
{
    ::SerializeMappingTables(ar, *this);
}

void CLadderProgram::SerializeNetModeGroup(CArchive& ar)
{
    ::SerializeNetModeGroup(ar, *this);
}

// ---- loading ----------------------------------------------------------------

int CLadderProgram::CheckHeader(CArchive& ar, int context)
{
    char* header = m_VersionLine + HEADER_CHARS;
    if (ar.Read(header, HEADER_CHARS) != UINT(HEADER_CHARS))
        return LADDER_LOAD_FAILED;
    const HeaderInfo info = ParseHeader(header);
    if (!info.Accepted())
        return LADDER_LOAD_BAD_HEADER;
    if (info.namesHx5 && context == LADDER_LOAD_IMPORTING && IsNarrowModel())
        return LADDER_LOAD_V4_IMPORT;
    return LoadBody(ar, context);
}

int CLadderProgram::LoadBody(CArchive& ar, int context)
{
    const char* header = m_VersionLine + HEADER_CHARS;
    const HeaderInfo info = ParseHeader(header);
    BYTE model = 0;
    ar >> model;
    m_nStoredModel = char(model);
    if (info.readsHx5) {
        m_nModelCopy = char(model);
        m_nSeries = 0;
        if (std::memcmp(header + 1, "PHX5", 4) != 0)
            std::memcpy(m_VersionLine, HX5_HEADER, HEADER_CHARS);
        else if (context == LADDER_LOAD_OPENING)
            std::memmove(m_VersionLine, header, HEADER_CHARS);
    } else {
        m_nModelCopy = char(model & 0x7F);
        m_nSeries = 1;
        if (context == LADDER_LOAD_OPENING)
            std::memmove(m_VersionLine, header, HEADER_CHARS);
    }
    m_nModelCode = BYTE(m_nModelCopy);
    LoadModelTables();
    LoadPasswordAndSettings(ar);
    // A linked station keeps the number its controller answers at.
    const int linkedId = m_nStationId;
    if (!LoadProgramGroups(ar))
        return LADDER_LOAD_FAILED;
    if (!LoadOptionalGroups(ar, info.minor))
        return LADDER_LOAD_FAILED;
    if (m_bLinked)
        m_nStationId = linkedId;
    FinishLoad();
    return LADDER_LOAD_OK;
}

void CLadderProgram::LoadPasswordAndSettings(CArchive& ar)
{
    BYTE flag = 0;
    char chars[4] = {0, 0, 0, 0};
    ar >> flag;
    ar.Read(chars, 4);
    for (char& c : chars)
        c = char(c & 0x7F);
    if (flag)
        m_nPassword = ParsePassword(chars);
    m_bPasswordSet = char(flag);
    BYTE reservedFlag = 0;
    char reserved[4] = {0, 0, 0, 0};
    ar >> reservedFlag;
    ar.Read(reserved, 3);
    m_nReservedFlag = char(reservedFlag);
    m_nCommentCounter = StrToInt(reserved);
    BYTE settings[7] = {};
    ar.Read(settings, 7);
    int* targets[7] = {&m_nSysSetting2, &m_nSysSetting1, &m_nSysSetting12, &m_nSysSetting15,
                       &m_nSysSetting4, &m_nSysSetting3, &m_nSysSetting14};
    for (int i = 0; i < 7; ++i)
        *targets[i] = settings[i];
}

BOOL CLadderProgram::LoadProgramGroups(CArchive& ar)
{
    const int n = SeriesTextBytes();
    const int rows = SeriesRowCapacity();
    // Not cleared first: only a short read leaves bytes to clear.
    std::unique_ptr<char[]> pairs(new char[size_t(2 * n)]);
    const UINT got = ar.Read(pairs.get(), UINT(2 * n));
    std::memset(pairs.get() + got, 0, size_t(2 * n) - got);
    for (int i = 0; i < n; ++i) {
        m_LadderText[i] = pairs[2 * i];
        m_CellAttr[i] = pairs[2 * i + 1];
    }
    ar.Read(m_RowFlags, rows);
    SerializeBlockGroups(ar);
    FixComparatorInputs();
    for (int s = 0; s < LADDER_HMI_SCREEN_COUNT; ++s)
        ar.Read(m_HmiScreens[s].codes, HMI_SCREEN_CODES);
    FixTimerFieldRows();
    m_pSymbols->RemoveAll();
    const BOOL symbolsRead = m_pSymbols->Load(ar);
    LoadRowComments(ar, m_RowComments, rows, m_bCommentsLeftForLoad ? LADDER_MAX_ROWS : rows);
    m_bCommentsLeftForLoad = false;
    for (int f = 0; f < 8; ++f)
        LoadCountedText(ar, PrintTitleField(m_PrintTitle, f), PRINT_TITLE_WIDTHS[f]);
    ar.Read(m_UserGlyphs, sizeof m_UserGlyphs);
    LoadSimRules(ar, m_SimRules);
    for (int i = 0; i < RETAINED_COUNT; ++i)
        ar >> m_RegisterValues[RETAINED_FIRST + i];
    FixTimerFieldRows();
    return symbolsRead && !ar.IsFailed();
}

// Each optional group is read only while data remain; a group cut in the
// middle makes the body unreadable. Returns FALSE for such a cut.
BOOL CLadderProgram::LoadOptionalGroups(CArchive& ar, int minor)
{
    if (!HasUnreadData(ar))
        return TRUE;
    SerializeRecords(ar, BLOCK_MU, 15);
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    ar >> m_nMenuLanguage >> m_nCharSet;
    if (m_nMenuLanguage < 1)
        m_nMenuLanguage = 1;
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    ar >> m_nStationId >> m_nRegisterType >> m_nSysSetting10 >> m_nSysSetting11;
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    int series = 0;
    ar >> series;
    m_nSeries = series == 0 ? 0 : 1;
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    int five = 0;
    ar >> five;
    m_bFiveContact = five ? 1 : 0;
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    LoadDaylightSaving(ar);
    if (!HasUnreadData(ar))
        return !ar.IsFailed();
    ar >> m_nSysSetting5;
    if (IsSeries3())
        LoadHx5Groups(ar, minor);
    return !ar.IsFailed();
}

void CLadderProgram::LoadDaylightSaving(CArchive& ar)
{
    int mode = 0;
    int values[5] = {};
    ar >> mode;
    for (int& v : values)
        ar >> v;
    if (mode < 1 || mode > 3) {
        const BOOL allZero = std::all_of(values, values + 5, [](int v) { return v == 0; });
        if (allZero) {
            m_nDaylightSaving = 0;
            return;
        }
        mode = 3;
        m_bDstDataError = 1;
        ProgramBaseUi().ShowMessage("RTC daylight saving data error !! Check !!");
    }
    m_nDaylightSaving = mode;
    std::memcpy(m_DaylightRules[mode - 1], values, sizeof values);
}

void CLadderProgram::LoadHx5Groups(CArchive& ar, int minor)
{
    if (!HasUnreadData(ar))
        return;
    ar.Read(m_FilterParams, sizeof m_FilterParams);
    if (!HasUnreadData(ar))
        return;
    SerializeRecords(ar, BLOCK_NQ, 15);
    if (!HasUnreadData(ar))
        return;
    SerializeNetworkGroup(ar);
    if (!HasUnreadData(ar))
        return;
    int marker = 0;
    ar >> marker;
    if (!HasUnreadData(ar))
        return;
    SerializeMappingTables(ar);
    if (!HasUnreadData(ar))
        return;
    SerializeNetModeGroup(ar);
    if (minor > 1 && HasUnreadData(ar))
        ar >> m_bMailUserDefined;
    if (minor > 2 && HasUnreadData(ar))
        SerializeRecords(ar, BLOCK_LG, 15);
    if (minor > 3 && HasUnreadData(ar))
        ar >> m_nNetworkRole;
    if (minor > 4 && HasUnreadData(ar))
        LoadMailUrl(ar, m_mailUserUrl);
}

// Comparator records 16-31 of older files hold 0xFF for an analog input
// number; the model decides which input they meant.
void CLadderProgram::FixComparatorInputs()
{
    const BOOL fiveAndSix = ComparesInputsFiveAndSix(m_nModelCode & 0x7F);
    for (int n = 16; n <= SMALL_RECORDS; ++n) {
        BYTE* record = BlockRecord(BLOCK_G, n);
        if (record[6] == 0xA3 && record[4] == 0xFF)
            record[4] = fiveAndSix ? 5 : 1;
        if (record[7] == 0xA3 && record[5] == 0xFF)
            record[5] = fiveAndSix ? 6 : 2;
    }
}

// Inline timer fields of screens H01-H0F carry a blank in their sixth code.
void CLadderProgram::FixTimerFieldRows()
{
    for (int s = 0; s < 15; ++s)
        for (int r = 0; r < 4; ++r) {
            BYTE* row = m_HmiScreens[s].codes + r * 16;
            if (row[0] == HMI_CODE_INLINE && row[1] == 'T')
                row[5] = ' ';
        }
}

void CLadderProgram::FinishLoad()
{
    ApplyLayoutLimits();
    int commentRows = 0;
    for (int r = 0; r < SeriesRowCapacity(); ++r)
        commentRows += m_RowFlags[r] == 1;
    // A file with more comment rows than the rows can hold is cut to them.
    m_nRowCount = std::min(m_nLineCapacity + commentRows, std::min<int>(m_nRowCapacity, LADDER_MAX_ROWS));
    ApplyModelCode(m_nModelCode, TRUE);
    SetModel(m_nLinkedModel, m_nStationId);
    RecountUsedOperands();
    MarkUsedBlocks();
    ResetUndoHistory();
}
