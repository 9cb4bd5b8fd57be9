// The parameter list's text per element kind and mode, against the layouts
// the list shows with the program's own texts, and the order it lists the
// elements in.
#include "tests/lists/FbdListsFixture.h"

#include "lists/ParamListRows.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>

namespace {

// Fills a row from the element and composes the text from that row, the same two steps for each
// case. A kind for which FillParamRow gives no row returns "<no row>", a marker the table can
// expect like any other text. With composed given, the result of ComposeBlockParams goes there; it
// stays untouched when there is no row.
std::string TextOf(const CItemBase& e, BOOL* composed = nullptr)
{
    CParamRow row;
    if (!FillParamRow(e, 0, row))
        return "<no row>";
    // Seeded, so that a compose which leaves the text alone shows up as "<kept>" and not as an
    // empty string.
    CString text = "<kept>";
    const BOOL ok = ComposeBlockParams(row, text);
    if (composed)
        *composed = ok;
    return text.GetString();
}

} // namespace

class ParamListTextTest : public FbdListsFixture {};

// The texts are compared byte for byte, and the spacing is part of the layout: the symbol under
// "Label:" stands after two blanks, one or none, depending on the kind. Evening it out in the
// composer breaks these cases.
TEST_F(ParamListTextTest, EachKindAndModeShowsItsLayout)
{
    struct Case {
        const char* what;
        // Must match the casts in setUp: the static_casts there are unchecked, so a type that
        // creates another class makes the writes undefined behaviour.
        int type;
        // Null leaves the element as created, with only the name and symbol from the loop.
        std::function<void(CItemBase&)> setUp;
        const char* text;
    };
    const Case cases[] = {
        {"input", ELEM_INPUT, nullptr, "输入\nLabel:\n  Start"},
        {"and gate", ELEM_AND, nullptr, "And\nLabel:\n  Start"},
        {"high-speed input", ELEM_HSINPUT, [](CItemBase& e) { static_cast<CHSInput&>(e).m_nSetValue = 25; },
         "HSInput\nPreset Value:25\nLabel:\n  Start"},
        {"timer, 0.01 s, on preset 99.99", ELEM_TIMER,
         [](CItemBase& e) {
             // Timer modes are stored from 0 and shown from 1: 0 here reads "mode:  1". The same
             // holds for the counter, clock and comparator cases, but PWM shows its mode as
             // stored.
             auto& t = static_cast<CTimer&>(e);
             t.m_nMode = 0;
             t.m_nBase1 = TIMEBASE_10MS;
             t.m_fPreset1 = 99.99f;
         },
         "定时器\nmode:  1\n计时单位: 0.01秒\nPreset Value: 99.99\nLabel:\n Start"},
        {"timer on/off, off preset cut as stored", ELEM_TIMER,
         [](CItemBase& e) {
             // This mode has two time bases and presets, each pair under its own heading. 99.99f
             // is really about 99.989998, so cutting it after two decimals gives the 99.98
             // expected for the off preset, while the on preset of the case above is expected as
             // 99.99. The two presets must not be made to share one format.
             auto& t = static_cast<CTimer&>(e);
             t.m_nMode = TIMER_MODE_FLASH2;
             t.m_nBase1 = TIMEBASE_100MS;
             t.m_fPreset1 = 12.5f;
             t.m_nBase2 = TIMEBASE_10MS;
             t.m_fPreset2 = 99.99f;
         },
         "定时器\nmode:  7\nOn计时单位\n  计时单位: 0.1秒\n  Preset Value: 12.5\nOff计时单位:\n"
         "  计时单位: 0.01秒\n  Preset Value: 99.98\nLabel:\n  Start"},
        {"timer in minutes", ELEM_TIMER,
         [](CItemBase& e) {
             // On the minute base the preset appears without decimals: 5.0f reads "5".
             auto& t = static_cast<CTimer&>(e);
             t.m_nMode = 1;
             t.m_nBase1 = TIMEBASE_1MIN;
             t.m_fPreset1 = 5.0f;
         },
         "定时器\nmode:  2\n计时单位: 1分\nPreset Value: 5\nLabel:\n Start"},
        {"counter", ELEM_COUNTER, [](CItemBase& e) { static_cast<CCounter&>(e).m_nPreset = 42; },
         "计数器\nmode:  1\nPreset Value: 42\nLabel:\nStart"},
        {"window counter", ELEM_COUNTER,
         [](CItemBase& e) {
             // This mode lists the fixed time and both limits in place of the single preset. The
             // time has two decimals, 2.5f giving "2.50".
             auto& c = static_cast<CCounter&>(e);
             c.m_nMode = COUNTER_MODE_HS_COMPARE;
             c.m_fFixedTime = 2.5f;
             c.m_nUpper = 100;
             c.m_nLower = 10;
         },
         "计数器\nmode:  8\nFixed Time: 2.50\nUpper Value: 100\nLower Value: 10\nLabel:\nStart"},
        {"weekly clock, unpadded times", ELEM_RTC,
         [](CItemBase& e) {
             // Weekdays count from Monday as 1, so 1 and 5 give MO-FR. Hours and minutes are not
             // padded: 8 and 5 read "8:5", not "08:05".
             auto& r = static_cast<CRTC&>(e);
             r.m_nMode = 1;
             r.m_nOnWeekday = 1;
             r.m_nOffWeekday = 5;
             r.m_nOnHour = 8;
             r.m_nOnMinute = 5;
             r.m_nOffHour = 17;
             r.m_nOffMinute = 30;
         },
         "RTC\nmode:  2\n星期(On-Off): MO-FR\nPreset Value: 8:5\nPreset Value: 17:30\nLabel:\nStart"},
        {"yearly clock", ELEM_RTC,
         [](CItemBase& e) {
             // The years are strings and shown as they are; month and day are numbers joined by a
             // point, 3 and 1 giving "3.1".
             auto& r = static_cast<CRTC&>(e);
             r.m_nMode = RTC_MODE_MONTH;
             r.m_strOnYear = "24";
             r.m_strOffYear = "25";
             r.m_nOnMonth = 3;
             r.m_nOnDay = 1;
             r.m_nOffMonth = 12;
             r.m_nOffDay = 31;
         },
         "RTC\nmode:  3\n年(On->Off): 24-25\nPreset Value: 3.1\nPreset Value: 12.31\nLabel:\nStart"},
        {"analog comparator", ELEM_ANALOG_COMPARE,
         [](CItemBase& e) {
             auto& a = static_cast<CAnalogCompare&>(e);
             a.m_nMode = 1;
             a.m_fRef = 2.5f;
         },
         "模拟量比较器\nmode:  2\nPreset Value: 2.501v\nLabel:\n  Start"},
        {"PWM pulse form", ELEM_PWM,
         [](CItemBase& e) {
             // Only pair 0 is listed in this mode. Each value fills five characters with two
             // blanks between them, so 250 and 7 give "250", four blanks, "7" and four trailing
             // blanks.
             auto& p = static_cast<CPWM&>(e);
             p.m_nMode = 2;
             p.m_nPeriodSrc[0] = PWM_SOURCE_N;
             p.m_nPeriod[0] = 250;
             p.m_nWidthSrc[0] = PWM_SOURCE_N;
             p.m_nWidth[0] = 7;
         },
         "PWM\nmode:  2\nPN     PF\n250    7    \nLabel:\n  Start"},
        {"shift into M", ELEM_SHIFT,
         [](CItemBase& e) {
             auto& s = static_cast<CShift&>(e);
             s.m_nCoilKind = SHIFT_COIL_M;
             s.m_nCoilCount = 4;
         },
         "S\nType:M\nNum:4\nLabel:\n  Start"},
        {"link receiving into N", ELEM_LINK,
         [](CItemBase& e) {
             // The start coil is the kind's letter and the bare number, N3, without the zero
             // padding of operand names such as J3F or I01.
             auto& l = static_cast<CLink&>(e);
             l.m_nDirection = LINK_RECEIVE;
             l.m_nOperandKind = LINK_OPERAND_N;
             l.m_nFirstOperand = 3;
             l.m_nPointCount = 8;
             l.m_nFirstWord = 9;
         },
         "Link\nmode: receive\nBits Num:8\nStart Coil:N3\nStart Memory:9\nLabel:\n  Start"},
        {"link sending from X", ELEM_LINK,
         [](CItemBase& e) {
             auto& l = static_cast<CLink&>(e);
             l.m_nDirection = LINK_SEND;
             l.m_nOperandKind = LINK_OPERAND_X;
             l.m_nFirstOperand = 1;
             l.m_nPointCount = 4;
             l.m_nFirstWord = 1;
         },
         "Link\nmode: send\nBits Num:4\nStart Coil:X1\nStart Memory:1\nLabel:\n  Start"},
        {"data register", ELEM_DR, [](CItemBase& e) { static_cast<CDR&>(e).m_nPreset = 1234; },
         "DR\nPreset Value: 1234\nLabel:\n Start"},
        {"add/subtract", ELEM_AS,
         [](CItemBase& e) {
             auto& a = static_cast<CAS&>(e);
             a.m_nV1 = 1;
             a.m_nV2 = -2;
             a.m_nV3 = 3;
         },
         "AS\nPre Value1:  1\nPre Value2:  -2\nPre Value3:  3\nLabel:\n Start"},
        {"multiplexer", ELEM_MX,
         [](CItemBase& e) {
             auto& m = static_cast<CMX&>(e);
             for (int k = 0; k < 4; ++k)
                 m.m_nPreset[k] = 10 * k;
         },
         "MX\nPre Value1:  0\nPre Value2:  10\nPre Value3:  20\nPre Value4:  30\nLabel:\n Start"},
        {"PID", ELEM_PID,
         [](CItemBase& e) {
             // Six different values, so that two fields swapped in the row or the text change the
             // result.
             auto& p = static_cast<CPID&>(e);
             p.m_nSV = 1;
             p.m_nPV = 2;
             p.m_nTs = 3;
             p.m_nKp = 4;
             p.m_nTi = 5;
             p.m_nTd = 6;
         },
         "PID\nTargetValue: 1\nTestValue: 2\nSampTime: 3\nPropGain: 4\nInteTime: 5\nDiffTime: 6\nLabel:\n Start"},
        {"ramp", ELEM_AR,
         [](CItemBase& e) {
             // The four levels carry different headings: the third is shown as MaxL and the fourth
             // as StSp.
             auto& a = static_cast<CAR&>(e);
             for (int k = 0; k < 4; ++k)
                 a.m_nLevel[k] = k + 1;
             a.m_nRate = 5;
             a.m_fGain = 12.5f;
             a.m_nOffset = -7;
         },
         "AR\nLevel1: 1\nLevel2: 2\nMaxL: 3\nStSp: 4\nRate: 5\nGain: 12.50\nOffset: -7\nLabel:\n Start"},
        {"modbus, hexadecimal", ELEM_MU,
         [](CItemBase& e) {
             // Both numbers are shown in hexadecimal without a prefix: 0x1A reads "1A" and 0x7F
             // reads "7F".
             auto& m = static_cast<CMU&>(e);
             m.m_nConstAddr = 0x1A;
             m.m_nSlaveId = 0x7F;
         },
         "MU\nAdd: 1A\nID: 7F\nLabel:\n Start"},
        {"boolean block", ELEM_BL, [](CItemBase& e) { static_cast<CBL&>(e).m_nTruthTable = 0xBEEF; },
         "Boolean\nPre Value:  BEEF\nLabel:\n Start"},
        {"network input", ELEM_JINPUT, nullptr, "J输入\nLabel:\n  Start"},
        {"edge mark", ELEM_DIF, nullptr, "<no row>"},
        {"split point", ELEM_SPLIT, nullptr, "<no row>"},
        {"filter", ELEM_FILTER, nullptr, "<no row>"},
    };
    for (const Case& c : cases) {
        CItemBase* e = CreateElementOfType(c.type);
        ASSERT_NE(nullptr, e) << c.what;
        // The name appears in none of the expected texts; the symbol is what stands under
        // "Label:".
        e->SetName("B001");
        e->SetSymbol("Start");
        if (c.setUp)
            c.setUp(*e);
        // The table is written in the source's encoding while the program's texts are GBK, so the
        // expected side is converted first. A mismatch does not leave the loop, so the element is
        // still deleted and the later cases run.
        EXPECT_EQ(std::string(Gbk(c.text).GetString()), TextOf(*e)) << c.what;
        delete e;
    }
}

// The three switch columns are the step number in binary, SW1 the highest bit: step 1 reads 0 0 1
// and step 7 reads 1 1 1. No symbol is set, so the text ends in the two blanks after "Label:".
TEST_F(ParamListTextTest, PwmTableFormListsEightStepsUnderItsHeadings)
{
    std::unique_ptr<CPWM> p(static_cast<CPWM*>(CreateElementOfType(ELEM_PWM)));
    p->m_nMode = 1;
    for (int k = 0; k < PWM_PAIRS; ++k) {
        p->m_nPeriodSrc[k] = PWM_SOURCE_N;
        p->m_nPeriod[k] = 1000;
        p->m_nWidthSrc[k] = PWM_SOURCE_N;
        p->m_nWidth[k] = 10;
    }
    // One operand in each column and in different steps, the rest constants: a period or width
    // taken from the wrong index or column changes the text. B takes three digits (B007), AQ two
    // (AQ02).
    p->m_nPeriodSrc[1] = PWM_SOURCE_B;
    p->m_nPeriod[1] = 7;
    p->m_nWidthSrc[7] = PWM_SOURCE_AQ;
    p->m_nWidth[7] = 2;
    const std::string text = TextOf(*p);
    EXPECT_EQ("PWM\nmode:  1\nSW1 SW2 SW3  T(ms)  t(ms)\n"
              " 0   0   0   1000   10   \n"
              " 0   0   1   B007   10   \n"
              " 0   1   0   1000   10   \n"
              " 0   1   1   1000   10   \n"
              " 1   0   0   1000   10   \n"
              " 1   0   1   1000   10   \n"
              " 1   1   0   1000   10   \n"
              " 1   1   1   1000   AQ02 \n"
              "Label:\n  ",
              text);
}

// Values are left-aligned and filled with blanks. The constants sit on both sides of each change
// in digit count, up to 12345, which leaves no blank; operands have their letters and two digits,
// or three for B.
TEST_F(ParamListTextTest, OperandOrConstantIsFiveCharactersWide)
{
    const struct {
        int source, value;
        const char* text;
    } cases[] = {
        {PWM_SOURCE_N, 7, "7    "},    {PWM_SOURCE_N, 10, "10   "},   {PWM_SOURCE_N, 99, "99   "},
        {PWM_SOURCE_N, 100, "100  "},  {PWM_SOURCE_N, 999, "999  "},  {PWM_SOURCE_N, 1000, "1000 "},
        {PWM_SOURCE_N, 9999, "9999 "}, {PWM_SOURCE_N, 12345, "12345"}, {PWM_SOURCE_V, 1, "V01  "},
        {PWM_SOURCE_A, 3, "A03  "},    {PWM_SOURCE_AT, 4, "AT04 "},   {PWM_SOURCE_B, 123, "B123 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, std::string(FormatOperandOrConstant(c.source, c.value).GetString()))
            << c.source << "/" << c.value;
}

// Unlike the filter or split point, this kind does get a row, but composing returns FALSE and must
// leave the caller's text as it was. The index 4 passed in only has to come back in the row.
TEST_F(ParamListTextTest, LgBlockHasNoLayoutAndKeepsTheShownText)
{
    std::unique_ptr<CItemBase> lg(CreateElementOfType(ELEM_LG));
    CParamRow row;
    ASSERT_TRUE(FillParamRow(*lg, 4, row));
    CString text = "earlier";
    EXPECT_FALSE(ComposeBlockParams(row, text));
    EXPECT_EQ(CString("earlier"), text);
    EXPECT_EQ(4, row.m_nElemIndex);
}

// The row holds the mode as shown, not as stored: 2 becomes 3, both as a number and as the first
// text. The label is the element's name, a blank and the mode's description.
TEST_F(ParamListTextTest, ModeKindsCarryTheModeTextInTheirLabel)
{
    std::unique_ptr<CTimer> t(static_cast<CTimer*>(CreateElementOfType(ELEM_TIMER)));
    t->SetName("B003");
    t->m_nMode = 2;
    CParamRow row;
    ASSERT_TRUE(FillParamRow(*t, 0, row));
    EXPECT_EQ(Gbk("B003 Off-延时定时器模式1"), row.m_strLabel);
    EXPECT_EQ(CString("3"), row.m_strText[0]);
    EXPECT_EQ(3, row.m_nMode);
    EXPECT_EQ(1, row.m_nPicture);
}

// ---- display order ----

class DisplayOrderTest : public FbdListsFixture {
protected:
    // BuildDisplayOrder gives indices into the item list, turned into names here. A null selection
    // means the whole program, while a pointer to an empty one means nothing is listed.
    std::vector<std::string> Order(const std::deque<int>* selection = nullptr)
    {
        std::vector<std::string> names;
        for (int index : BuildDisplayOrder(program->m_ItemList, *program->m_pCurModelType, selection))
            names.push_back(program->m_ItemList.GetAt(index)->m_strName.GetString());
        return names;
    }
};

// Sixteen elements go in out of order and eleven come out: Q09, M01, the second I01, the split
// point and B500 are left out. Constants sort by number, all High before all Low.
TEST_F(DisplayOrderTest, OperandsByKindThenConstantsThenBlocks)
{
    // The limits are written into the program's current model, which Order() passes on. With 64 J
    // inputs J3F, number 63, is inside; with 8 outputs Q09 is not.
    CModelType& model = *program->m_pCurModelType;
    model.m_nInputs = 8;
    model.m_nOutputs = 8;
    model.m_nJ = 64;
    model.m_nMarkers = 0;
    Add(ELEM_TIMER, "B002");
    Add(ELEM_OUTPUT, "Q02");
    Add(ELEM_HIGH, "High003");
    Add(ELEM_INPUT, "I01");
    Add(ELEM_OUTPUT, "Q09");       // beyond the output count
    Add(ELEM_MARKER, "M01");       // a model without markers
    Add(ELEM_JINPUT, "J3F");       // network input 63
    Add(ELEM_HIGH, "High001");
    Add(ELEM_LOW, "Low002");
    Add(ELEM_HIGH, "High010");
    Add(ELEM_HIGH, "High009");
    Add(ELEM_AND, "B001");
    Add(ELEM_INPUT, "I01");        // a second of one name
    Add(ELEM_SPLIT, "I02");        // split points never
    // Left out although its kind is listed: an ELEM_OR named B002 appears in the selection test
    // below.
    Add(ELEM_OR, "B500");
    Add(ELEM_LOW, "Low001");
    EXPECT_EQ((std::vector<std::string>{"I01", "J3F", "Q02", "High001", "High003", "High009", "High010",
                                        "Low001", "Low002", "B001", "B002"}),
              Order());
}

TEST_F(DisplayOrderTest, ManyConstantsAreAllListed)
{
    for (int n = 0; n < 150; ++n) {
        CString name;
        // The numbers wrap at 100, so High000 to High049 are added twice. Each name is listed
        // once, which makes 100 rows of 150 elements.
        name.Format("High%03d", n % 100);
        Add(ELEM_HIGH, name);
    }
    EXPECT_EQ(100u, Order().size());
}

TEST_F(DisplayOrderTest, SelectionOnlyListsSelectedElementsInTheSameOrder)
{
    program->m_pCurModelType->m_nInputs = 8;
    Add(ELEM_AND, "B001");
    Add(ELEM_INPUT, "I02");
    Add(ELEM_INPUT, "I01");
    Add(ELEM_OR, "B002");
    // Item indices in the order B002, I02, B001. The result follows the display order instead, and
    // I01, index 2, stays out because it is not selected.
    const std::deque<int> selection{3, 1, 0};
    EXPECT_EQ((std::vector<std::string>{"I02", "B001", "B002"}), Order(&selection));
    const std::deque<int> none;
    EXPECT_TRUE(Order(&none).empty());
}

// The number is hexadecimal, 10 giving 0A and 16 giving 10, and the prefix depends on the kind,
// with its own punctuation and case as in "HS-I" and "Ai".
TEST_F(DisplayOrderTest, OperandNamesUseTwoHexDigits)
{
    EXPECT_EQ(CString("I0A"), BuildOperandName(ELEM_INPUT, 10));
    EXPECT_EQ(CString("J10"), BuildOperandName(ELEM_JINPUT, 16));
    EXPECT_EQ(CString("HS-I01"), BuildOperandName(ELEM_HSINPUT, 1));
    EXPECT_EQ(CString("Ai02"), BuildOperandName(ELEM_AINPUT, 2));
}
