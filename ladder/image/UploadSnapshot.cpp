// The upload's snapshot: the ladder text and attributes, every block table,
// the screens, register values, glyphs, the settings the reads store and
// the network and mail records, copied whole.
#include "ladder/image/UploadSnapshot.h"

#include "ladder/CLadderProgram.h"

#include <cstring>
#include <vector>

namespace {

// The plain int settings the upload's reads store.
int CProgramBase::*const kSettings[] = {
    &CProgramBase::m_nSysSetting1, &CProgramBase::m_nSysSetting2, &CProgramBase::m_nSysSetting3,
    &CProgramBase::m_nSysSetting4, &CProgramBase::m_nSysSetting6, &CProgramBase::m_nSysSetting7,
    &CProgramBase::m_nSysSetting9, &CProgramBase::m_nSysSetting10, &CProgramBase::m_nSysSetting11,
    &CProgramBase::m_nSysSetting12, &CProgramBase::m_nSysSetting13, &CProgramBase::m_nSysSetting15,
    &CProgramBase::m_nRegisterType, &CProgramBase::m_bFiveContact,
    &CProgramBase::m_bMailUserDefined, &CProgramBase::m_bExpansionCountKnown,
};
// Taken from the table itself, so a setting added to kSettings is both saved and restored without
// further changes.
const int SETTING_COUNT = int(sizeof kSettings / sizeof kSettings[0]);

} // namespace

// The entries of settings run parallel to kSettings: slot i holds the member that kSettings[i]
// points to.
struct CStationSettingsSnapshot::State {
    std::vector<BYTE> glyphs;
    int settings[SETTING_COUNT] = {};
    int dstRule[5] = {};
    CNetworkSettings network;
    CMailServerSettings mailUser;
    CMailUrlSettings mailUserUrl;
};

CStationSettingsSnapshot::CStationSettingsSnapshot(const CProgramBase& p) : m_state(new State)
{
    State& s = *m_state;
    // The two-dimensional glyph array is copied as one flat run of bytes; sizeof takes in all of
    // its rows.
    s.glyphs.assign(&p.m_UserGlyphs[0][0], &p.m_UserGlyphs[0][0] + sizeof p.m_UserGlyphs);
    for (int i = 0; i < SETTING_COUNT; ++i)
        s.settings[i] = p.*kSettings[i];
    // Just row 2 of the rules is kept, five ints long; Restore writes back the same row and
    // length.
    std::memcpy(s.dstRule, p.m_DaylightRules[2], sizeof s.dstRule);
    // Takes the CNetworkSettings base part of the program and nothing else of it.
    s.network = p;
    s.mailUser = p.m_mailUser;
    s.mailUserUrl = p.m_mailUserUrl;
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
CStationSettingsSnapshot::~CStationSettingsSnapshot() = default;

void CStationSettingsSnapshot::Restore(CProgramBase& p) const
{
    const State& s = *m_state;
    std::memcpy(&p.m_UserGlyphs[0][0], s.glyphs.data(), s.glyphs.size());
    for (int i = 0; i < SETTING_COUNT; ++i)
        p.*kSettings[i] = s.settings[i];
    std::memcpy(p.m_DaylightRules[2], s.dstRule, sizeof s.dstRule);
    // The cast limits the assignment to the base part, so the program's other members are not
    // touched.
    static_cast<CNetworkSettings&>(p) = s.network;
    p.m_mailUser = s.mailUser;
    p.m_mailUserUrl = s.mailUserUrl;
}

struct CUploadSnapshot::State {
    explicit State(const CProgramBase& p) : base(p) {}
    std::vector<char> text;
    std::vector<char> attributes;
    std::vector<BYTE> tables[BLOCK_TABLE_COUNT];
    std::vector<HmiScreen> screens;
    std::vector<int> registerValues;
    CStationSettingsSnapshot base;
    int lineWidth = 0;
    int lineCapacity = 0;
    int layoutLines = 0;
    int rowCount = 0;
};

CUploadSnapshot::CUploadSnapshot(const CLadderProgram& p) : m_state(new State(p))
{
    State& s = *m_state;
    s.text.assign(p.m_LadderText, p.m_LadderText + LADDER_TEXT_BYTES);
    s.attributes.assign(p.m_CellAttr, p.m_CellAttr + LADDER_TEXT_BYTES);
    // Block tables differ in size, so each vector takes its own table's byte count, and Restore
    // copies back by the vector's size.
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        const BYTE* area = p.BlockArea(EBlockTable(t));
        s.tables[t].assign(area, area + CLadderProgram::BlockAreaBytes(EBlockTable(t)));
    }
    s.screens.assign(p.m_HmiScreens, p.m_HmiScreens + LADDER_HMI_SCREENS);
    s.registerValues.assign(std::begin(p.m_RegisterValues), std::end(p.m_RegisterValues));
    s.lineWidth = p.m_nLineWidth;
    s.lineCapacity = p.m_nLineCapacity;
    s.layoutLines = p.m_nLayoutLines;
    s.rowCount = p.m_nRowCount;
}

CUploadSnapshot::~CUploadSnapshot() = default;

void CUploadSnapshot::Restore(CLadderProgram& p) const
{
    const State& s = *m_state;
    std::memcpy(p.m_LadderText, s.text.data(), LADDER_TEXT_BYTES);
    std::memcpy(p.m_CellAttr, s.attributes.data(), LADDER_TEXT_BYTES);
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t)
        std::memcpy(p.BlockArea(EBlockTable(t)), s.tables[t].data(), s.tables[t].size());
    std::copy(s.screens.begin(), s.screens.end(), p.m_HmiScreens);
    std::copy(s.registerValues.begin(), s.registerValues.end(), p.m_RegisterValues);
    // The shared settings go back before the layout limits are applied, so that call runs on the
    // restored program and not on a half-uploaded one.
    s.base.Restore(p);
    p.ApplyLayoutLimits();
    // These four follow ApplyLayoutLimits so that the saved values have the last word over
    // anything it sets.
    p.m_nLineWidth = s.lineWidth;
    p.m_nLineCapacity = s.lineCapacity;
    p.m_nLayoutLines = s.layoutLines;
    p.m_nRowCount = s.rowCount;
    // Comes last, when the text and the block tables are back in place.
    p.MarkUsedBlocks();
}
