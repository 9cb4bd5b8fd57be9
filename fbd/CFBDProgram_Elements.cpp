// The element records of the FBD station body: a common part, then the
// stored fields of the element's kind. One field list per kind serves the
// writer and the reader alike, so the two cannot drift apart; the reader
// refuses type codes without a class and pin counts no element has.
#include "fbd/CFBDProgram.h"

#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "platform/CArchive.h"

namespace {

// Pins of the largest element (AR) with room to spare.
const int kMaxPinCount = 32;

// Which optional fields a record holds, by the body's version.
struct RecordRules {
    bool arMode;        // AR starts with its mode word
    bool compareConsts; // the comparator's two input constants
    bool pwmSettings;   // PWM mode, output and sources before the pairs
    int hmiCells;       // 64, or 48 in older bodies
};

RecordRules RulesFor(const CString& header, float version)
{
    RecordRules rules;
    rules.arMode = version > 3.5f || (header.Left(3) == "BUX" && version > 3.4f);
    rules.compareConsts = version > 3.0f;
    rules.pwmSettings = version > 3.1f;
    rules.hmiCells = version > 3.2f ? HMI_CELLS : 48;
    return rules;
}

// One direction of the field lists: an archive and the rules of the body.
struct FieldIo {
    CArchive& ar;
    RecordRules rules;

    void Int(int& v) { ar.IsStoring() ? void(ar << v) : void(ar >> v); }
    void Float(float& v) { ar.IsStoring() ? void(ar << v) : void(ar >> v); }
    void Byte(BYTE& v) { ar.IsStoring() ? void(ar << v) : void(ar >> v); }
    void Text(CString& v) { ar.IsStoring() ? void(ar << v) : void(ar >> v); }
    void Ints(int* v, int n)
    {
        for (int i = 0; i < n; ++i)
            Int(v[i]);
    }
};

void HmiFields(FieldIo& io, CHMI& h)
{
    io.Int(h.m_nMode);
    for (int cell = 0; cell < io.rules.hmiCells; ++cell) {
        io.Byte(h.m_chScreen[cell]);
        io.Int(h.m_nCodes[cell]);
    }
}

void PwmFields(FieldIo& io, CPWM& p)
{
    if (io.rules.pwmSettings) {
        io.Int(p.m_nMode);
        io.Int(p.m_nOutput);
        io.Int(p.m_nSpareSetting);
        io.Ints(p.m_nWidthSrc, PWM_PAIRS);
        io.Ints(p.m_nPeriodSrc, PWM_PAIRS);
    }
    io.Ints(p.m_nWidth, PWM_PAIRS);
    io.Ints(p.m_nPeriod, PWM_PAIRS);
}

void RtcFields(FieldIo& io, CRTC& r)
{
    for (int* v : {&r.m_nMode, &r.m_nOnWeekday, &r.m_nOffWeekday, &r.m_nOffMinute,
                   &r.m_nOffHour, &r.m_nOnMinute, &r.m_nOnHour, &r.m_nOffDay, &r.m_nOffMonth})
        io.Int(*v);
    io.Text(r.m_strOffYear);
    io.Int(r.m_nOnDay);
    io.Int(r.m_nOnMonth);
    io.Text(r.m_strOnYear);
    io.Int(r.m_nNumber);
}

void CompareFields(FieldIo& io, CAnalogCompare& g)
{
    io.Int(g.m_nMode);
    io.Float(g.m_fRef);
    io.Int(g.m_nHidden);
    io.Int(g.m_nNumber);
    if (io.rules.compareConsts) {
        io.Float(g.m_fPresetAx);
        io.Float(g.m_fPresetAy);
    }
}

void ArFields(FieldIo& io, CAR& a)
{
    if (io.rules.arMode)
        io.Int(a.m_nMode);
    io.Float(a.m_fGain);
    for (int* v : {&a.m_nNumber, &a.m_nCurrent, &a.m_nLevel[0], &a.m_nLevel[1], &a.m_nLevel[2],
                   &a.m_nOffset, &a.m_nDecimals, &a.m_nRate, &a.m_nLevel[3]})
        io.Int(*v);
}

template <class T>
T& As(CItemBase& item)
{
    return static_cast<T&>(item);
}

// The stored fields of each kind after the common part, in file order.
void KindFields(FieldIo& io, CItemBase& item)
{
    switch (item.m_nType) {
    case ELEM_AINPUT: io.Float(As<CAinput>(item).m_fAnalogValue); break;
    case ELEM_HSINPUT: io.Int(As<CHSInput>(item).m_nSetValue); break;
    case ELEM_HMI: HmiFields(io, As<CHMI>(item)); break;
    case ELEM_PWM: PwmFields(io, As<CPWM>(item)); break;
    case ELEM_SHIFT: {
        CShift& s = As<CShift>(item);
        for (int* v : {&s.m_nCoilKind, &s.m_nCoilCount, &s.m_nFirstCoil})
            io.Int(*v);
        break;
    }
    case ELEM_LINK: {
        CLink& l = As<CLink>(item);
        for (int* v : {&l.m_nDirection, &l.m_nOperandKind, &l.m_nFirstOperand, &l.m_nSpare,
                       &l.m_nPointCount, &l.m_nFirstWord})
            io.Int(*v);
        break;
    }
    case ELEM_TIMER: {
        CTimer& t = As<CTimer>(item);
        io.Int(t.m_nMode);
        io.Int(t.m_nBase1);
        io.Int(t.m_nBase2);
        io.Float(t.m_fPreset1);
        io.Float(t.m_fPreset2);
        io.Int(t.m_nNumber);
        io.Int(t.m_nNumber2);
        break;
    }
    case ELEM_COUNTER: {
        CCounter& c = As<CCounter>(item);
        io.Int(c.m_nMode);
        io.Int(c.m_nPreset);
        io.Int(c.m_nUpper);
        io.Int(c.m_nLower);
        io.Float(c.m_fFixedTime);
        io.Int(c.m_nNumber);
        break;
    }
    case ELEM_RTC: RtcFields(io, As<CRTC>(item)); break;
    case ELEM_ANALOG_COMPARE: CompareFields(io, As<CAnalogCompare>(item)); break;
    case ELEM_VINPUT: io.Float(As<CV>(item).m_fValue); break;
    case ELEM_SPLIT: io.Int(As<CSplitBlock>(item).m_nSide); break;
    case ELEM_AT: io.Int(As<CAT>(item).m_nCurrent); break;
    case ELEM_AQ: io.Int(As<CAQ>(item).m_nPreset); break;
    case ELEM_NAQ: io.Int(As<CNAQ>(item).m_nPreset); break;
    case ELEM_NAINPUT: io.Int(As<CNAinput>(item).m_nCurrent); break;
    case ELEM_DR: {
        CDR& d = As<CDR>(item);
        for (int* v : {&d.m_nValue, &d.m_nCurrent, &d.m_nRegister, &d.m_nPreset})
            io.Int(*v);
        break;
    }
    case ELEM_AS: {
        CAS& a = As<CAS>(item);
        for (int* v : {&a.m_nNumber, &a.m_nV1, &a.m_nV2, &a.m_nV3, &a.m_nCurrent})
            io.Int(*v);
        break;
    }
    case ELEM_MD: {
        CMD& m = As<CMD>(item);
        for (int* v : {&m.m_nCurrent, &m.m_nNumber, &m.m_nV1, &m.m_nV2, &m.m_nV3})
            io.Int(*v);
        break;
    }
    case ELEM_PID: {
        CPID& p = As<CPID>(item);
        for (int* v : {&p.m_nSV, &p.m_nTs, &p.m_nKp, &p.m_nDecimals, &p.m_nNumber, &p.m_nTi,
                       &p.m_nTd, &p.m_nMV, &p.m_nPV})
            io.Int(*v);
        break;
    }
    case ELEM_MX: {
        CMX& m = As<CMX>(item);
        for (int* v : {&m.m_nSpare, &m.m_nCurrent, &m.m_nNumber, &m.m_nDecimals})
            io.Int(*v);
        io.Ints(m.m_nPreset, 4);
        break;
    }
    case ELEM_AR: ArFields(io, As<CAR>(item)); break;
    case ELEM_MU: {
        CMU& m = As<CMU>(item);
        for (int* v : {&m.m_nBlock, &m.m_nModeWord, &m.m_nSlaveId, &m.m_nAddrRegister,
                       &m.m_nConstAddr, &m.m_nDataRegister})
            io.Int(*v);
        break;
    }
    case ELEM_BL: io.Int(As<CBL>(item).m_nTruthTable); break;
    case ELEM_FILTER: {
        CFilter& f = As<CFilter>(item);
        for (int* v : {&f.m_nMode, &f.m_nValue, &f.m_nCurrent, &f.m_nNumber, &f.m_nSampling,
                       &f.m_nTimeBase, &f.m_nPreset, &f.m_nSn})
            io.Int(*v);
        break;
    }
    case ELEM_LG: {
        CLG& g = As<CLG>(item);
        for (int* v : {&g.m_nStored, &g.m_nPreset, &g.m_nPresetKind, &g.m_nLogSetting1,
                       &g.m_nLogSetting2})
            io.Int(*v);
        break;
    }
    default: break; // inputs, outputs, markers, gates: the common part only
    }
}

// Older screens kept a stale character in an inline timer field's sixth
// cell; a display kind above 1 is none the block knows.
void TidyLoadedHmi(CHMI& h)
{
    if (h.m_nMode > 1)
        h.m_nMode = 0;
    for (int row = 0; row < HMI_LINES; ++row) {
        BYTE* cells = h.m_chScreen + row * HMI_COLUMNS;
        if (cells[0] == 242 && cells[1] == 84)
            cells[5] = 32;
    }
}

// The number at the end of an operand name as the value tables index it:
// the last `digits` characters, hexadecimal or decimal; -1 when the index
// lies outside 1..last.
int ValueIndex(const CString& name, int digits, bool hex, int last)
{
    if (name.GetLength() < digits)
        return -1;
    const CString tail = name.Right(digits);
    const int n = hex ? CFBDProgram::HexStringToInt(tail) : std::atoi(tail.GetString());
    return n >= 1 && n <= last ? n : -1;
}

} // namespace

void CFBDProgram::StoreElements(CArchive& ar) const
{
    FieldIo io{ar, RulesFor(m_strVersionText, VersionOf(m_strVersionText))};
    ar << m_ItemList.GetCount();
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        ar << item.m_nPage << item.m_nType << item.m_nPinCount << item.m_fScale
           << int(item.m_ptPos.x) << int(item.m_ptPos.y) << item.m_strName << item.m_strSymbol;
        KindFields(io, item);
    }
}

BOOL CFBDProgram::LoadElements(CArchive& ar, float version)
{
    m_ItemList.DeleteAll();
    FieldIo io{ar, RulesFor(m_strVersionText, version)};
    int count = 0;
    ar >> count;
    if (count < 0)
        return FALSE;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        int page = 0, type = 0, pins = 0, x = 0, y = 0;
        float scale = 0;
        CString name, symbol;
        ar >> page >> type >> pins >> scale >> x >> y >> name >> symbol;
        std::unique_ptr<CItemBase> item(CreateElementOfType(type));
        if (ar.IsFailed() || !item || pins < 0 || pins > kMaxPinCount)
            return FALSE;
        KindFields(io, *item);
        item->m_nPage = page;
        item->m_nPinCount = pins;
        item->m_fScale = scale;
        item->m_ptPos = CPoint(x, y);
        item->m_strName = name;
        item->m_strSymbol = symbol;
        item->m_strParam.Empty();
        if (item->m_nType == ELEM_HMI)
            TidyLoadedHmi(static_cast<CHMI&>(*item));
        TakeLoadedValue(*item);
        m_ItemList.Add(item.release());
    }
    return !ar.IsFailed();
}

// The value inputs hand their stored value to the tables the simulation and
// the drawings read, at the number their name ends in.
void CFBDProgram::TakeLoadedValue(const CItemBase& item)
{
    int n = -1;
    switch (item.m_nType) {
    case ELEM_AINPUT:
        if ((n = ValueIndex(item.m_strName, 2, true, ANALOG_CHANNELS)) > 0)
            m_fAiValue[n] = static_cast<const CAinput&>(item).m_fAnalogValue;
        break;
    case ELEM_VINPUT:
        if ((n = ValueIndex(item.m_strName, 2, true, ANALOG_CHANNELS)) > 0)
            m_fVValue[n] = static_cast<const CV&>(item).m_fValue;
        break;
    case ELEM_HSINPUT:
        if ((n = ValueIndex(item.m_strName, 1, false, HS_INPUTS)) > 0)
            m_nHsSetValue[n] = static_cast<const CHSInput&>(item).m_nSetValue;
        break;
    default:
        break;
    }
}
