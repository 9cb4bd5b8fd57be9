// Which controller models can hold the program, and whether it stays within
// the smaller series' limits. One walk gathers per kind the element count
// and the highest number in use; one table row per capacity compares them.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/KindTable.h"
#include "fbd/ModelFit.h"
#include "link/CModelType.h"

#include <algorithm>

namespace {

// Where the kinds share one range of numbers, they are tallied under one key.
const int kCommonInputs = ELEM_INPUT;   // I, Z and J
const int kCommonMarkers = ELEM_MARKER; // M and N

// One capacity of the model record against the count of one kind and,
// where `highestKey` is set, the highest number in use.
struct CFitRow {
    int CModelType::*capacity;
    int type;
    int highestKey;
};

const CFitRow kFitRows[] = {
    {&CModelType::m_nAnalogInputs, ELEM_AINPUT, ELEM_AINPUT},
    {&CModelType::m_nAT, ELEM_AT, ELEM_AT},
    {&CModelType::m_nAQ, ELEM_AQ, 0},
    {&CModelType::m_nDR, ELEM_DR, 0},
    {&CModelType::m_nInputs, ELEM_INPUT, kCommonInputs},
    {&CModelType::m_nL, ELEM_LINK, ELEM_LINK},
    {&CModelType::m_nOutputs, ELEM_OUTPUT, ELEM_OUTPUT},
    {&CModelType::m_nPWM, ELEM_PWM, ELEM_PWM},
    {&CModelType::m_n1KHzInputs, ELEM_HSINPUT, ELEM_HSINPUT},
    {&CModelType::m_nCounters, ELEM_COUNTER, 0},
    {&CModelType::m_nComparators, ELEM_ANALOG_COMPARE, 0},
    {&CModelType::m_nAS, ELEM_AS, 0},
    {&CModelType::m_nMD, ELEM_MD, 0},
    {&CModelType::m_nPID, ELEM_PID, 0},
    {&CModelType::m_nMX, ELEM_MX, 0},
    {&CModelType::m_nAR, ELEM_AR, 0},
    {&CModelType::m_nRTC, ELEM_RTC, 0},
    {&CModelType::m_nTimers, ELEM_TIMER, 0},
    {&CModelType::m_nX, ELEM_XINPUT, 0},
    {&CModelType::m_nY, ELEM_YOUTPUT, 0},
    {&CModelType::m_nZ, ELEM_ZINPUT, 0},
    {&CModelType::m_nMU, ELEM_MU, 0},
};

// Kinds the smaller series has no place for at all.
const int kLargeSeriesOnly[] = {ELEM_AT, ELEM_AQ, ELEM_DR, ELEM_AS, ELEM_MD,
                                ELEM_PID, ELEM_MX, ELEM_AR, ELEM_MU, ELEM_BL};

// The key of the highest number an operand name raises, 0 for none.
int NameKey(int type)
{
    static const KindRow<int> kKeys[] = {
        {ELEM_AINPUT, ELEM_AINPUT},       {ELEM_AT, ELEM_AT},        {ELEM_HSINPUT, ELEM_HSINPUT},
        {ELEM_OUTPUT, ELEM_OUTPUT},       {ELEM_LINK, ELEM_LINK},    {ELEM_HMI, ELEM_HMI},
        {ELEM_MARKER, kCommonMarkers},    {ELEM_NMARKER, kCommonMarkers},
        {ELEM_INPUT, kCommonInputs},      {ELEM_ZINPUT, kCommonInputs}, {ELEM_JINPUT, kCommonInputs},
    };
    static const KindTable<int> kByType(kKeys);
    return kByType[type];
}

BOOL ModelHolds(const CModelType& model, const CFitTally& t)
{
    return std::all_of(std::begin(kFitRows), std::end(kFitRows), [&](const CFitRow& row) {
        const int capacity = model.*row.capacity;
        return capacity >= t.Count(row.type) && (!row.highestKey || capacity >= t.Highest(row.highestKey));
    });
}

BOOL WithinSmallSeries(const CFitTally& t, int functionBlocks)
{
    if (!t.smallSeries || functionBlocks > 99 || t.Highest(ELEM_PWM) > 1)
        return FALSE;
    for (int type : kLargeSeriesOnly)
        if (t.Count(type))
            return FALSE;
    for (int key : {kCommonMarkers, int(ELEM_HMI), int(ELEM_TIMER), int(ELEM_RTC),
                    int(ELEM_ANALOG_COMPARE), int(ELEM_COUNTER)})
        if (t.Highest(key) > 15)
            return FALSE;
    return TRUE;
}

} // namespace

BOOL CFBDProgram::FitsModel()
{
    CFitTally tally;
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *m_ItemList.GetAt(i);
        ++tally.count[item.m_nType];
        if (const int key = NameKey(item.m_nType))
            tally.Raise(key, HexStringToInt(item.m_strName.Right(2)));
        item.TallyFit(tally);
    }
    // Eight-input models name their seventh and eighth inputs I09 and I0A.
    const int inputs = tally.Highest(kCommonInputs);
    if (inputs == 9 || inputs == 10)
        tally.highest[kCommonInputs] = 8;
    for (int k = 0; k < m_nModelCount; ++k) {
        const CModelType* model = ModelTypeAt(k);
        if (!model || !ModelHolds(*model, tally))
            continue;
        if (tally.highSpeed && (GetModelCode(k) & 8))
            continue;
        m_ModelFitList.push_back(k);
    }
    return WithinSmallSeries(tally, CountFunctionBlocks());
}
