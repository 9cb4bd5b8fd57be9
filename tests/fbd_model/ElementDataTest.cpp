// Every element kind: created by type code with its pin count, copied deep
// and equal, its class; the own fields' defaults and which of them
// a copy carries.
#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "fbd/ElementPictures.h"
#include "tests/fbd_model/FbdFixture.h"

#include <memory>
#include <typeinfo>

namespace {

// Per kind: the pin count the view's factory gives it (the split point, made
// by wire splitting, has one), its class, and the run-time class record it
// answers with (some classes have none of their own and answer CItemBase's).
struct KindRow {
    int type;
    // Inputs and outputs together, as the factory leaves them before any mode is chosen;
    // PinCountForMode can give another total for the same kind.
    int pins;
    // Held by address because a std::type_info cannot be copied. The object that typeid refers to
    // lives until the program ends, so the pointer stays valid.
    const std::type_info* elementClass;
    const char* runtimeClass;
};

// Must hold one row for each kind that ElementTypes reports, as the first test compares the two
// counts. A new kind therefore needs a row here as well as in the factory.
const KindRow kKindRows[] = {
    {ELEM_INPUT, 1, &typeid(CInput), "CInput"},
    {ELEM_AINPUT, 1, &typeid(CAinput), "CAinput"},
    {ELEM_HSINPUT, 1, &typeid(CHSInput), "CHSInput"},
    {ELEM_OUTPUT, 2, &typeid(COutput), "COutput"},
    {ELEM_XINPUT, 1, &typeid(CX), "CX"},
    {ELEM_YOUTPUT, 2, &typeid(CYOut), "CYOut"},
    {ELEM_MARKER, 2, &typeid(CMarker), "CMarker"},
    {ELEM_NMARKER, 2, &typeid(CNMarker), "CItemBase"},
    {ELEM_HMI, 1, &typeid(CHMI), "CHMI"},
    {ELEM_PWM, 4, &typeid(CPWM), "CPWM"},
    {ELEM_SHIFT, 2, &typeid(CShift), "CShift"},
    {ELEM_LINK, 1, &typeid(CLink), "CLink"},
    {ELEM_HIGH, 1, &typeid(CHighInput), "CHighInput"},
    {ELEM_LOW, 1, &typeid(CLowInput), "CLowInput"},
    {ELEM_PULSE, 2, &typeid(CPulse), "CPulse"},
    {ELEM_RS, 3, &typeid(CRSTrigger), "CRSTrigger"},
    {ELEM_DIF, 2, &typeid(CDif), "CDif"},
    {ELEM_DDIF, 2, &typeid(CDdif), "CDdif"},
    {ELEM_TIMER, 2, &typeid(CTimer), "CTimer"},
    {ELEM_COUNTER, 4, &typeid(CCounter), "CItemBase"},
    {ELEM_RTC, 2, &typeid(CRTC), "CItemBase"},
    {ELEM_ANALOG_COMPARE, 4, &typeid(CAnalogCompare), "CItemBase"},
    {ELEM_AND, 4, &typeid(CAnd), "CAnd"},
    {ELEM_AND_EDGE, 4, &typeid(CAndEdge), "CAndEdge"},
    {ELEM_NAND, 4, &typeid(CNAnd), "CNAnd"},
    {ELEM_NAND_EDGE, 4, &typeid(CNAndEdge), "CNAndEdge"},
    {ELEM_OR, 4, &typeid(COR), "COR"},
    {ELEM_NOR, 4, &typeid(CNOR), "CNOR"},
    {ELEM_XOR, 3, &typeid(CXOR), "CXOR"},
    {ELEM_NOT, 2, &typeid(CNOT), "CNOT"},
    {ELEM_ZINPUT, 1, &typeid(CZ), "CZ"},
    {ELEM_VINPUT, 1, &typeid(CV), "CV"},
    {ELEM_SPLIT, 1, &typeid(CSplitBlock), "CSplitBlock"},
    {ELEM_AT, 1, &typeid(CAT), "CAT"},
    {ELEM_AQ, 2, &typeid(CAQ), "CAQ"},
    {ELEM_DR, 4, &typeid(CDR), "CDR"},
    {ELEM_AS, 6, &typeid(CAS), "CAS"},
    {ELEM_MD, 6, &typeid(CMD), "CMD"},
    {ELEM_PID, 9, &typeid(CPID), "CPID"},
    {ELEM_MX, 9, &typeid(CMX), "CItemBase"},
    {ELEM_AR, 12, &typeid(CAR), "CItemBase"},
    {ELEM_MU, 2, &typeid(CMU), "CItemBase"},
    {ELEM_BL, 5, &typeid(CBL), "CItemBase"},
    {ELEM_FILTER, 5, &typeid(CFilter), "CItemBase"},
    {ELEM_JINPUT, 1, &typeid(CJINPUT), "CJINPUT"},
    {ELEM_KOUTPUT, 1, &typeid(CKOutput), "CKOutput"},
    {ELEM_NAINPUT, 1, &typeid(CNAinput), "CNAinput"},
    {ELEM_NAQ, 1, &typeid(CNAQ), "CNAQ"},
    {ELEM_LG, 1, &typeid(CLG), "CLG"},
};

// Clone answers with a base pointer to a new object, which the unique_ptr then owns. The
// dynamic_cast gives null if the copy is of another class. In a call such as CloneOf(x)->m_nField
// the copy lives to the end of the full expression, long enough for the field to be read.
template <class TItem>
std::unique_ptr<TItem> CloneOf(const TItem& item)
{
    return std::unique_ptr<TItem>(dynamic_cast<TItem*>(item.Clone()));
}

} // namespace

TEST(ElementDataTest, EveryKindIsCreatedWithItsCodePinsAndRecordAndCopiesEqual)
{
    int count = 0;
    ElementTypes(&count);
    // Catches a kind added to the factory's list but not to the table, which the loop over the
    // rows alone would pass over.
    EXPECT_EQ(int(sizeof(kKindRows) / sizeof(kKindRows[0])), count);
    for (const KindRow& row : kKindRows) {
        std::unique_ptr<CItemBase> item(CreateElementOfType(row.type));
        // Asserted rather than expected, because the lines below dereference the item.
        ASSERT_NE(nullptr, item) << row.type;
        EXPECT_EQ(row.type, item->m_nType);
        EXPECT_EQ(row.pins, item->m_nPinCount) << row.type;
        // Two separate identities are checked. typeid gives the real C++ class, while
        // GetRuntimeClass gives the record the class registers: a counter is a CCounter by the
        // first and "CItemBase" by the second. Code that tells kinds apart by the record name
        // cannot separate those kinds.
        EXPECT_TRUE(typeid(*item) == *row.elementClass) << row.type << " is " << typeid(*item).name();
        EXPECT_STREQ(row.runtimeClass, item->GetRuntimeClass()->m_lpszClassName) << row.type;
        // Name and position are moved off their initial values before the copy is taken, so the
        // comparison covers an element that has been placed and named.
        item->SetName("B001");
        item->m_ptPos = CPoint(120, 60);
        std::unique_ptr<CItemBase> copy(item->Clone());
        ASSERT_NE(nullptr, copy) << row.type;
        EXPECT_TRUE(typeid(*copy) == typeid(*item)) << row.type;
        EXPECT_TRUE(copy->IsSameData(*item)) << row.type;
        EXPECT_EQ(row.type, copy->m_nType);
    }
    // A code that belongs to no kind gives null, not a bare base element, so callers have to check
    // the result.
    EXPECT_EQ(nullptr, CreateElementOfType(1));
    EXPECT_EQ(nullptr, CreateElementOfType(40));
}

// The off, simulation and monitor pictures of the kinds the base class
// draws; the other kinds draw their own.
TEST(ElementDataTest, BaseDrawnKindsHaveTheirThreePictures)
{
    // Each row lists three resource ids in the order off, simulating, monitoring. The constant low
    // has 633 in all three places, so its look does not depend on the state.
    const struct { int type; UINT off, simulating, monitoring; } rows[] = {
        {ELEM_INPUT, 205, 534, 601},    {ELEM_OUTPUT, 207, 210, 618},    {ELEM_XINPUT, 219, 552, 628},
        {ELEM_YOUTPUT, 221, 222, 629},  {ELEM_MARKER, 212, 214, 612},    {ELEM_NMARKER, 743, 745, 744},
        {ELEM_HMI, 225, 532, 610},      {ELEM_SHIFT, 781, 782, 783},     {ELEM_LINK, 577, 535, 611},
        {ELEM_HIGH, 630, 631, 632},     {ELEM_LOW, 633, 633, 633},       {ELEM_PULSE, 195, 544, 620},
        {ELEM_RS, 597, 598, 621},       {ELEM_DIF, 198, 531, 609},       {ELEM_DDIF, 199, 530, 608},
        {ELEM_AND, 231, 526, 604},      {ELEM_AND_EDGE, 188, 527, 605},  {ELEM_NAND, 189, 537, 614},
        {ELEM_NAND_EDGE, 190, 538, 613}, {ELEM_OR, 191, 541, 617},       {ELEM_NOR, 192, 539, 615},
        {ELEM_XOR, 193, 553, 627},      {ELEM_NOT, 194, 540, 616},       {ELEM_ZINPUT, 227, 251, 252},
        {ELEM_BL, 937, 939, 938},       {ELEM_JINPUT, 3059, 3057, 3058}, {ELEM_KOUTPUT, 3062, 3060, 3061},
        {ELEM_LG, 3071, 3069, 3070},
    };
    for (const auto& row : rows) {
        // The result is an array of three ids indexed by the PICTURE_ constants, or null for a
        // kind without shared pictures.
        const UINT* pictures = FindElementPictures(row.type);
        ASSERT_NE(nullptr, pictures) << row.type;
        EXPECT_EQ(row.off, pictures[PICTURE_OFF]) << row.type;
        EXPECT_EQ(row.simulating, pictures[PICTURE_SIMULATING]) << row.type;
        EXPECT_EQ(row.monitoring, pictures[PICTURE_MONITORING]) << row.type;
    }
    // Kinds that draw themselves and a code that is no kind at all (1) both answer null, so null
    // alone does not tell the two apart.
    const int own[] = {ELEM_TIMER, ELEM_PWM, ELEM_AQ, ELEM_DR, ELEM_SPLIT, ELEM_ANALOG_COMPARE, 1};
    for (int type : own)
        EXPECT_EQ(nullptr, FindElementPictures(type)) << type;
}

TEST(ElementDataTest, CopiesTakeTheSourcesTypeCodeOverTheirConstructors)
{
    CInput input;
    // The object stays a CInput but carries another kind's code. A copy that kept what its
    // constructor set would fall back to ELEM_INPUT.
    input.m_nType = ELEM_XINPUT;
    std::unique_ptr<CItemBase> copy(input.Clone());
    EXPECT_EQ(ELEM_XINPUT, copy->m_nType);
    // Built directly, without the factory: the constructor itself has to set the type code and the
    // pin count.
    CHighInput high;
    EXPECT_EQ(ELEM_HIGH, high.m_nType);
    EXPECT_EQ(1, high.m_nPinCount);
}

// Pin totals by mode as placing and the properties editor set them; the
// routing input counts of the wire printing are a rule of their own.
TEST(ElementDataTest, PinsFollowTheModeWhereItChangesTheInputs)
{
    // Totals count inputs and outputs. A filter has 4 pins in mode 1 and 5 in mode 2; an AR block
    // loses one in mode 2, 12 to 11. The AND row stands for kinds without a mode, which keep the
    // count they were created with.
    const struct {
        int type;
        int mode;
        int pins;
    } rows[] = {
        {ELEM_TIMER, 0, 4},  {ELEM_TIMER, 1, 5},   {ELEM_TIMER, 4, 4},   {ELEM_TIMER, 5, 5},
        {ELEM_TIMER, 6, 6},  {ELEM_TIMER, 7, 4},   {ELEM_TIMER, 8, 6},   {ELEM_COUNTER, 0, 6},
        {ELEM_COUNTER, 7, 7}, {ELEM_COUNTER, 8, 6}, {ELEM_COUNTER, 9, 5}, {ELEM_ANALOG_COMPARE, 0, 5},
        {ELEM_ANALOG_COMPARE, 3, 4}, {ELEM_ANALOG_COMPARE, 5, 5}, {ELEM_ANALOG_COMPARE, 7, 4},
        {ELEM_ANALOG_COMPARE, 9, 4}, // unknown mode: the count it has
        {ELEM_PWM, 1, 4},    {ELEM_PWM, 2, 1},     {ELEM_PWM, 3, 4},     {ELEM_PWM, 5, 1},
        {ELEM_AR, 1, 12},    {ELEM_AR, 2, 11},     {ELEM_FILTER, 1, 4},  {ELEM_FILTER, 2, 5},
        {ELEM_FILTER, 4, 4}, {ELEM_RTC, 3, 2},     {ELEM_AND, 0, 4},
    };
    for (const auto& row : rows) {
        std::unique_ptr<CItemBase> item(CreateElementOfType(row.type));
        // The mode is set through the concrete classes, one cast per class. For each row at most
        // one cast succeeds; for the AND gate none does, and its row's mode of 0 is never stored.
        if (auto* t = dynamic_cast<CTimer*>(item.get())) t->m_nMode = row.mode;
        if (auto* c = dynamic_cast<CCounter*>(item.get())) c->m_nMode = row.mode;
        if (auto* g = dynamic_cast<CAnalogCompare*>(item.get())) g->m_nMode = row.mode;
        if (auto* p = dynamic_cast<CPWM*>(item.get())) p->m_nMode = row.mode;
        if (auto* a = dynamic_cast<CAR*>(item.get())) a->m_nMode = row.mode;
        if (auto* f = dynamic_cast<CFilter*>(item.get())) f->m_nMode = row.mode;
        if (auto* r = dynamic_cast<CRTC*>(item.get())) r->m_nMode = row.mode;
        EXPECT_EQ(row.pins, PinCountForMode(*item)) << row.type << " mode " << row.mode;
    }
    // These counts cannot be derived from the totals above. A timer in mode 1 has 5 pins but 2
    // inputs for routing, while in mode 0 it has 4 pins and 3 inputs. A counter goes from 4 inputs
    // to 5 in mode 7 only.
    const struct {
        int mode;
        int timerInputs;
        int counterInputs;
        int compareInputs;
    } routing[] = {{0, 3, 4, 4}, {1, 2, 4, 4}, {3, 3, 4, 3}, {4, 2, 4, 3}, {7, 2, 5, 3}, {8, 4, 4, 4}};
    for (const auto& row : routing) {
        CTimer timer;
        // Timer and counter bypass the factory here, so their type codes are set by hand. The
        // compare block gets its code from its own constructor.
        timer.m_nType = ELEM_TIMER;
        timer.m_nMode = row.mode;
        CCounter counter;
        counter.m_nType = ELEM_COUNTER;
        counter.m_nMode = row.mode;
        CAnalogCompare compare;
        compare.m_nMode = row.mode;
        EXPECT_EQ(row.timerInputs, InputPinCount(&timer)) << row.mode;
        EXPECT_EQ(row.counterInputs, InputPinCount(&counter)) << row.mode;
        EXPECT_EQ(row.compareInputs, InputPinCount(&compare)) << row.mode;
    }
    // A missing element counts as having one input, so the function accepts null.
    EXPECT_EQ(1, InputPinCount(nullptr));
}

TEST(ElementDataTest, HmiBlockStartsBlankAndCopiesItsScreen)
{
    CHMI hmi;
    EXPECT_EQ(0, hmi.m_nMode);
    EXPECT_EQ(16, hmi.m_nExtra);
    // Every cell has to start as a space with code 0; zero bytes in the text would not pass.
    for (int i = 0; i < HMI_CELLS; ++i) {
        EXPECT_EQ(' ', hmi.m_chScreen[i]);
        EXPECT_EQ(0, hmi.m_nCodes[i]);
    }
    hmi.m_nMode = 1;
    // Changed on purpose to show that it is not copied: the copy has the constructor's 16, not 99.
    // IsSameData still calls the two equal, so the comparison leaves this field out as well.
    hmi.m_nExtra = 99;
    hmi.m_chScreen[63] = 'Z';
    hmi.m_nCodes[5] = 242;
    auto copy = CloneOf(hmi);
    EXPECT_EQ(1, copy->m_nMode);
    EXPECT_EQ('Z', copy->m_chScreen[63]);
    EXPECT_EQ(242, copy->m_nCodes[5]);
    EXPECT_EQ(16, copy->m_nExtra);
    EXPECT_TRUE(copy->IsSameData(hmi));
}

TEST(ElementDataTest, SettingBlocksCopyWhatTheyStoreAndResetTheirSpares)
{
    CShift shift;
    EXPECT_EQ(8, shift.m_nCoilCount);
    EXPECT_EQ(1, shift.m_nFirstCoil);
    shift.m_nCoilKind = SHIFT_COIL_N;
    // The copy goes back to the constructor's values for the spares, 0 and 8, while the coil kind
    // is carried over.
    shift.m_nSpare1 = 7;
    auto shiftCopy = CloneOf(shift);
    EXPECT_EQ(SHIFT_COIL_N, shiftCopy->m_nCoilKind);
    EXPECT_EQ(0, shiftCopy->m_nSpare1);
    EXPECT_EQ(8, shiftCopy->m_nSpare2);

    CLink link;
    EXPECT_EQ(0, link.m_nSpare);
    // Unlike the shift block's first spare, this one travels with the copy. The rule differs from
    // class to class, so a field called spare may not be assumed to reset.
    link.m_nSpare = 5;
    link.m_nDirection = LINK_RECEIVE;
    EXPECT_EQ(5, CloneOf(link)->m_nSpare);
    EXPECT_EQ(LINK_RECEIVE, CloneOf(link)->m_nDirection);

    CBL bl;
    // Only the first and the last of the 16 bits are set. Input combination 15 finds a set bit and
    // turns the output on; combination 1 finds a clear one.
    bl.m_nTruthTable = 0x8001;
    // The text is left out of the copy and starts empty there, while the truth table is carried
    // over whole.
    bl.m_strText = "x";
    auto blCopy = CloneOf(bl);
    EXPECT_EQ(0x8001, blCopy->m_nTruthTable);
    EXPECT_TRUE(blCopy->m_strText.IsEmpty());
    EXPECT_TRUE(bl.OutputFor(15));
    EXPECT_FALSE(bl.OutputFor(1));
}

TEST(ElementDataTest, EveryFieldOfTheRegisterAndLogBlocksStartsDefined)
{
    // Built on the stack without the factory, so the values checked come from the constructor
    // alone.
    CDR dr;
    EXPECT_EQ(ELEM_DR, dr.m_nType);
    EXPECT_EQ(0, dr.m_nSpare);
    dr.m_nValue = 3;
    dr.m_nRegister = 7;
    auto drCopy = CloneOf(dr);
    EXPECT_EQ(3, drCopy->m_nValue);
    EXPECT_EQ(7, drCopy->m_nRegister);

    // The block number starts at 0, but the slave id and the constant address start at 1.
    CMU mu;
    EXPECT_EQ(0, mu.m_nBlock);
    EXPECT_EQ(1, mu.m_nSlaveId);
    EXPECT_EQ(1, mu.m_nConstAddr);

    CLG lg;
    EXPECT_EQ(ELEM_LG, lg.m_nType);
    EXPECT_EQ(0, lg.m_nStored);
    EXPECT_EQ(1, lg.m_nLogSetting1);
    // Of the three fields set here only the preset is a setting that the copy keeps; m_nPN and the
    // stored count start again at 0.
    lg.m_nPN = 9;
    lg.m_nStored = 4;
    lg.m_nPreset = 100;
    auto lgCopy = CloneOf(lg);
    EXPECT_EQ(0, lgCopy->m_nPN);
    EXPECT_EQ(0, lgCopy->m_nStored);
    EXPECT_EQ(100, lgCopy->m_nPreset);
}

TEST(ElementDataTest, LiveValuesAndPresetsThatAreNotCopiedStartAtZero)
{
    CAT at;
    // A value read while live belongs to the source alone. The copy starts at 0 instead of showing
    // 235 for an input it has not read.
    at.m_nCurrent = 235;
    EXPECT_EQ(0, CloneOf(at)->m_nCurrent);
    CNAinput ni;
    ni.m_nCurrent = 12;
    // Set beside the live value to show that the copy drops one field and keeps the other.
    ni.m_nSpare = 3;
    EXPECT_EQ(0, CloneOf(ni)->m_nCurrent);
    EXPECT_EQ(3, CloneOf(ni)->m_nSpare);
    CAQ aq;
    // For both analog output blocks the preset is dropped by the copy, unlike the log block's
    // preset, which is kept.
    aq.m_nPreset = 500;
    EXPECT_EQ(0, CloneOf(aq)->m_nPreset);
    CNAQ naq;
    naq.m_nPreset = 500;
    EXPECT_EQ(0, CloneOf(naq)->m_nPreset);
    CAinput ai;
    // The exception among the live values: this one is copied. 2.5 has an exact float form, so
    // comparing for equality is sound.
    ai.m_fAnalogValue = 2.5f;
    EXPECT_EQ(2.5f, CloneOf(ai)->m_fAnalogValue);
    CHSInput hs;
    EXPECT_EQ(1, hs.m_nSetValue);
}

TEST(ElementDataTest, AnalogBlocksCopyTheirOwnFieldsButNotTheirHiddenOnes)
{
    CAnalogCompare compare;
    EXPECT_EQ(ELEM_ANALOG_COMPARE, compare.m_nType);
    EXPECT_EQ(1, compare.m_nHidden);
    EXPECT_EQ(0, compare.m_nSpare[2]);
    // The copy gets the constructor's 1 back, not the 9, while the reference value set next to it
    // is carried over.
    compare.m_nHidden = 9;
    compare.m_fRef = 1.5f;
    auto compareCopy = CloneOf(compare);
    EXPECT_EQ(1, compareCopy->m_nHidden);
    EXPECT_EQ(1.5f, compareCopy->m_fRef);

    CMD md;
    EXPECT_EQ(1, md.m_nV3);
    EXPECT_EQ(0, md.m_nSpare);
    md.m_nSpare = 6;
    EXPECT_EQ(6, CloneOf(md)->m_nSpare);
    CAS as;
    EXPECT_EQ(0, as.m_nV1);

    CMX mx;
    EXPECT_EQ(0, mx.m_nSpare);
    // A negative value in the last of the slots set shows that the preset array is copied by
    // element and keeps its sign.
    mx.m_nPreset[3] = -5;
    EXPECT_EQ(-5, CloneOf(mx)->m_nPreset[3]);

    CAR ramp;
    EXPECT_EQ(0, ramp.m_llStamp);
    // The three fields follow different rules: the ramp value restarts at 0, while the stamp and
    // the stop flag go along with the copy. Code that reuses a copied ramp must expect the old
    // stamp.
    ramp.m_fRamp = 3.0f;
    ramp.m_llStamp = 77;
    ramp.m_bStop = 1;
    auto rampCopy = CloneOf(ramp);
    EXPECT_EQ(0.0f, rampCopy->m_fRamp);
    EXPECT_EQ(77, rampCopy->m_llStamp);
    EXPECT_EQ(1, rampCopy->m_bStop);
}

TEST(ElementDataTest, ClockTimerCounterPidPwmAndFilterCopyRules)
{
    CTimer timer;
    // Overwritten to show that the copy does not take the source's value but has 16 again; the
    // second number, 4, is copied.
    timer.m_nConst16 = 1;
    timer.m_nNumber2 = 4;
    EXPECT_EQ(16, CloneOf(timer)->m_nConst16);
    EXPECT_EQ(4, CloneOf(timer)->m_nNumber2);

    CCounter counter;
    // The same rule as the timer's fixed field: the copy returns to 1 whatever the source holds,
    // and the spare is copied.
    counter.m_nOne = 5;
    counter.m_nSpare = 2;
    EXPECT_EQ(1, CloneOf(counter)->m_nOne);
    EXPECT_EQ(2, CloneOf(counter)->m_nSpare);

    CRTC rtc;
    EXPECT_EQ(CString("03"), rtc.m_strOnYear);
    // Here the spare and the text both reset, and only the year set below them is kept.
    rtc.m_nSpare = 3;
    rtc.m_strText1 = "x";
    rtc.m_strOffYear = "24";
    auto rtcCopy = CloneOf(rtc);
    EXPECT_EQ(0, rtcCopy->m_nSpare);
    EXPECT_TRUE(rtcCopy->m_strText1.IsEmpty());
    EXPECT_EQ(CString("24"), rtcCopy->m_strOffYear);

    CPID pid;
    // The controller's running state, the sum and the previous error, must not pass to a copy,
    // which starts its control from zero. The spare is copied all the same.
    pid.m_fAccum = 4.0f;
    pid.m_nPrevError = 3;
    pid.m_nSpare = 8;
    auto pidCopy = CloneOf(pid);
    EXPECT_EQ(0.0f, pidCopy->m_fAccum);
    EXPECT_EQ(0, pidCopy->m_nPrevError);
    EXPECT_EQ(8, pidCopy->m_nSpare);

    CPWM pwm;
    EXPECT_EQ(1, pwm.m_nPeriod[7]);
    // The selected pair and the live pulse count are dropped, while the width source, a stored
    // setting, is kept for its own slot.
    pwm.m_nSelPair = 3;
    pwm.m_nLivePulse = 7;
    pwm.m_nWidthSrc[2] = PWM_SOURCE_AQ;
    auto pwmCopy = CloneOf(pwm);
    EXPECT_EQ(0, pwmCopy->m_nSelPair);
    EXPECT_EQ(0, pwmCopy->m_nLivePulse);
    EXPECT_EQ(PWM_SOURCE_AQ, pwmCopy->m_nWidthSrc[2]);

    CFilter filter;
    EXPECT_EQ(1, filter.m_nNumber);
    // Asserted as a size of five right after construction, so the sample buffers exist before any
    // mode or setting is chosen.
    ASSERT_EQ(5u, filter.m_samples[2].size());
    // The current sample number restarts at 0 in the copy; the time base set below is carried
    // over.
    filter.m_nCurSn = 5;
    filter.m_nTimeBase = 3;
    EXPECT_EQ(0, CloneOf(filter)->m_nCurSn);
    EXPECT_EQ(3, CloneOf(filter)->m_nTimeBase);
}

TEST(ElementDataTest, UploadedSourceCodesDecodeToKindAndNumber)
{
    // A code is a leading 1, the letters of the kind, then the number. For AQ, AT, A and V the
    // digits are hexadecimal, so 0A gives 10 and AQ12 gives 0x12 = 18; for B they are decimal, so
    // 123 stays 123. An unlisted letter such as X counts as a constant, and a missing number reads
    // as 0. Both parsers share the number rule but return kind codes of their own.
    const struct {
        const char* code;
        int lgKind;
        int pwmKind;
        int number;
    } rows[] = {
        {"1AQ12", SOURCE_AQ, PWM_SOURCE_AQ, 0x12}, {"1AT05", SOURCE_AT, PWM_SOURCE_AT, 5},
        {"1A07", SOURCE_A, PWM_SOURCE_A, 7},      {"1V0A", SOURCE_V, PWM_SOURCE_V, 10},
        {"1B123", SOURCE_B, PWM_SOURCE_B, 123},   {"1X01", SOURCE_CONSTANT, PWM_SOURCE_N, 1},
        {"1AQ0A", SOURCE_AQ, PWM_SOURCE_AQ, 10},  {"1V", SOURCE_V, PWM_SOURCE_V, 0},
    };
    for (const auto& row : rows) {
        // Started at -1, a value no row expects, so a parser that fails to write its number is
        // noticed.
        int lgNumber = -1, pwmNumber = -1;
        EXPECT_EQ(row.lgKind, CLG::ParseSourceText(row.code, lgNumber)) << row.code;
        EXPECT_EQ(row.pwmKind, CPWM::ParseSourceText(row.code, pwmNumber)) << row.code;
        EXPECT_EQ(row.number, lgNumber) << row.code;
        EXPECT_EQ(row.number, pwmNumber) << row.code;
    }
    // A code without the leading 1 returns 0 and must not write to the number, so the caller keeps
    // what it passed in.
    int untouched = 42;
    EXPECT_EQ(0, CLG::ParseSourceText("0123", untouched));
    EXPECT_EQ(0, CPWM::ParseSourceText("", untouched));
    EXPECT_EQ(42, untouched);
}

// A letter of a text line or a block name finds its kind through the row;
// any other letter finds none (0).
TEST(ElementDataTest, LettersFindTheirKindThroughTheRow)
{
    struct Row { char letter; int bit; int numbered; };
    // The last two rows guard the edges: the lookup tells upper from lower case, so 'i' is not
    // 'I', and the terminating zero of a string must not match an entry.
    const Row rows[] = {{'I', ELEM_INPUT, 0},  {'J', ELEM_JINPUT, 0},  {'M', ELEM_MARKER, 0},
                        {'N', ELEM_NMARKER, 0}, {'X', ELEM_XINPUT, 0},  {'Z', ELEM_ZINPUT, 0},
                        {'Q', 0, 0},            {'A', 0, 0},            {'T', 0, ELEM_TIMER},
                        {'C', 0, ELEM_COUNTER}, {'R', 0, ELEM_RTC},     {'G', 0, ELEM_ANALOG_COMPARE},
                        {'D', 0, 0},            {'i', 0, 0},            {0, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.bit, BitOperandTypeOfLetter(row.letter)) << row.letter;
        EXPECT_EQ(row.numbered, ElementTypeOfNumberLetter(row.letter)) << row.letter;
    }
    // The prefix lookup wants the whole prefix of a kind. "T" finds nothing here although the
    // letter T finds the timer above.
    EXPECT_EQ(ELEM_HSINPUT, ElementTypeOfPrefix("HS-I"));
    EXPECT_EQ(0, ElementTypeOfPrefix("T"));
}
