// Which controller models can hold the program, and whether it stays within
// the smaller series' limits. One walk gathers per kind the element count
// and the highest number in use; one table row per capacity compares them.
#include "fbd/CFBDProgram.h"

#include "fbd/AllElements.h"
#include "fbd/KindTable.h"
#include "link/CModelType.h"

#include <algorithm>
#include <map>

namespace {

// Where the kinds share one range of numbers, they are tallied under one key.
const int kCommonInputs = ELEM_INPUT;   // I, Z and J
const int kCommonMarkers = ELEM_MARKER; // M and N

struct CFitTally {
    std::map<int, int> count;
    std::map<int, int> highest;
    BOOL highSpeed = FALSE;
    BOOL smallSeries = TRUE; // the settings the smaller series can hold

    void Raise(int key, int number) { highest[key] = std::max(highest[key], number); }
    int Count(int type) const { return count.count(type) ? count.at(type) : 0; }
    int Highest(int key) const { return highest.count(key) ? highest.at(key) : 0; }
};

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

void TallyFields(const CItemBase& item, CFitTally& t)
{
    if (const CTimer* timer = dynamic_cast<const CTimer*>(&item)) {
        t.Raise(ELEM_TIMER, std::max(timer->m_nNumber, timer->m_nNumber2));
    } else if (const CCounter* counter = dynamic_cast<const CCounter*>(&item)) {
        t.Raise(ELEM_COUNTER, counter->m_nNumber);
        t.highSpeed |= counter->m_nMode == 6 || counter->m_nMode == 7;
    } else if (const CRTC* rtc = dynamic_cast<const CRTC*>(&item)) {
        t.Raise(ELEM_RTC, rtc->m_nNumber);
    } else if (const CAnalogCompare* g = dynamic_cast<const CAnalogCompare*>(&item)) {
        t.Raise(ELEM_ANALOG_COMPARE, g->m_nNumber);
        t.smallSeries &= g->m_nMode <= 5 && g->m_fPresetAx == 0.0f && g->m_fPresetAy == 0.0f;
    } else if (const CPWM* pwm = dynamic_cast<const CPWM*>(&item)) {
        // The output Q1 or Q2 is the channel, counted from 0 here.
        t.Raise(ELEM_PWM, pwm->m_nOutput - 1);
        t.smallSeries &= pwm->m_nMode <= 1 &&
                         std::all_of(pwm->m_nWidthSrc, pwm->m_nWidthSrc + PWM_PAIRS,
                                     [](int s) { return s == 0; }) &&
                         std::all_of(pwm->m_nPeriodSrc, pwm->m_nPeriodSrc + PWM_PAIRS,
                                     [](int s) { return s == 0; });
    } else if (const CShift* shift = dynamic_cast<const CShift*>(&item)) {
        t.smallSeries &= shift->m_nCoilKind <= 1 && shift->m_nFirstCoil <= 1;
    } else if (const CLink* link = dynamic_cast<const CLink*>(&item)) {
        t.smallSeries &= link->m_nFirstOperand + link->m_nPointCount <= 15;
    }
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
        TallyFields(item, tally);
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
