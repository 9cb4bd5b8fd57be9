// The block frames of the program image, byte for byte against frames
// written out by hand from the record layouts, read back into an empty
// program and written again; records that cannot be a block's are refused
// with the program untouched.
#include "fbd/image/FbdImage.h"
#include "fbd/BlockNumbers.h"
#include "link/CBlockNameTable.h"
#include "link/RelayFrame.h"
#include "tests/fbd_model/PinFixture.h"
#include "tests/link_model/ModelTestFiles.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string Text(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// STX to the last field, then the checksum digits and ETX.
std::string Frame(const char* body, const char* checksum)
{
    return std::string(body) + checksum + "\x03";
}

// Block numbers read back are checked against the station's model, read
// from the model files of a test program directory.
class ProgramImageTest : public PinFixture {
protected:
    void SetUp() override
    {
        m_programDir = g_strProgramDir;
        modeltest::MakeModelDir("ProgramImage", 0, 4);
    }
    void TearDown() override { g_strProgramDir = m_programDir; }
    static void Station(CFBDProgram& program)
    {
        program.m_nModel = 3;
        program.LoadModelTables();
    }
    CString m_programDir;

    template <class T>
    T* Block(int type, const char* name)
    {
        return static_cast<T*>(Element(type, name));
    }
    void Wire(const char* from, int out, const char* to, int in)
    {
        const int s = p.FindPin(from, out, PIN_OUTPUT);
        p.Connect(s >= 0 ? CItemPin(p.m_PinList.GetAt(s)) : Pin(from, out, PIN_OUTPUT),
                  Pin(to, in, PIN_INPUT), 1);
    }
    // A program with one block of each frame layout checked below.
    void BuildProgram()
    {
        Element(ELEM_INPUT, "I01");
        Element(ELEM_AINPUT, "Ai01");
        Element(ELEM_AT, "AT02");
        Block<CItemBase>(ELEM_AND, "B001");
        Wire("I01", 0, "B001", 1);
        Block<CItemBase>(ELEM_OR, "B002");
        Wire("I01", 0, "B002", 1);
        Wire("B002", 0, "B001", 2);
        CTimer* t = Block<CTimer>(ELEM_TIMER, "B003");
        t->m_nNumber = 1;
        t->m_nBase1 = TIMEBASE_100MS;
        t->m_fPreset1 = 1.5f;
        Wire("I01", 0, "B003", 1);
        CDR* dr = Block<CDR>(ELEM_DR, "B004");
        dr->m_nRegister = 2;
        dr->m_nPreset = 123;
        Wire("B001", 0, "B004", 1);
        CPID* pid = Block<CPID>(ELEM_PID, "B005");
        pid->m_nNumber = 3;
        pid->m_nDecimals = 2;
        pid->m_nSV = 100;
        pid->m_nPV = 200;
        pid->m_nTs = 10;
        pid->m_nKp = 50;
        pid->m_nTi = 10;
        pid->m_nTd = 0;
        Wire("B001", 0, "B005", 1);
        CTimer* flash = Block<CTimer>(ELEM_TIMER, "B006");
        flash->m_nMode = TIMER_MODE_FLASH2;
        flash->m_nNumber = 2;
        flash->m_nNumber2 = 3;
        flash->m_nBase1 = TIMEBASE_10MS;
        flash->m_fPreset1 = 0.07f;
        flash->m_nBase2 = TIMEBASE_1S;
        flash->m_fPreset2 = 12.f;
        Wire("I01", 0, "B006", 1);
        CAS* as = Block<CAS>(ELEM_AS, "B007");
        as->m_nNumber = 1;
        as->m_nV1 = 5;
        as->m_nV2 = 0;
        as->m_nV3 = -7;
        Wire("B001", 0, "B007", 1);
        Wire("AT02", 0, "B007", 3);
        CTimer* fed = Block<CTimer>(ELEM_TIMER, "B008");
        fed->m_nNumber = 4;
        fed->m_nBase1 = TIMEBASE_100MS;
        fed->m_fPreset1 = 1.5f;
        Wire("I01", 0, "B008", 1);
        Wire("Ai01", 0, "B008", 2);
        Element(ELEM_INPUT, "I02");
        Element(ELEM_HSINPUT, "HS-I01");
        CCounter* c = Block<CCounter>(ELEM_COUNTER, "B009");
        c->m_nNumber = 1;
        c->m_nPreset = 10;
        Wire("I01", 0, "B009", 1);
        Wire("I02", 0, "B009", 2);
        CCounter* fast = Block<CCounter>(ELEM_COUNTER, "B010");
        fast->m_nMode = 7;
        fast->m_nNumber = 2;
        fast->m_fFixedTime = 1.f;
        fast->m_nLower = 100;
        fast->m_nUpper = 200;
        Wire("HS-I01", 0, "B010", 1);
        CAnalogCompare* g = Block<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B011");
        g->m_nMode = 3;
        g->m_nNumber = 1;
        g->m_fPresetAx = 0.f;
        g->m_fPresetAy = 0.5f;
        Wire("I01", 0, "B011", 1);
        Wire("Ai01", 0, "B011", 2);
        Wire("AT02", 0, "B011", 3);
        CFilter* f = Block<CFilter>(ELEM_FILTER, "B012");
        f->m_nMode = 1;
        f->m_nNumber = 1;
        f->m_nSampling = 2;
        f->m_nPreset = 0;
        f->m_nSn = 3;
        Wire("B001", 0, "B012", 1);
        Wire("Ai01", 0, "B012", 2);
        CBL* bl = Block<CBL>(ELEM_BL, "B013");
        bl->m_nTruthTable = 0x8001;
        Wire("I01", 0, "B013", 1);
        Wire("I02", 0, "B013", 4);
        CMU* mu = Block<CMU>(ELEM_MU, "B014");
        mu->m_nBlock = 1;
        mu->m_nSlaveId = 0x11;
        mu->m_nModeWord = 19;
        mu->m_nAddrRegister = 0;
        mu->m_nConstAddr = 0x1234;
        mu->m_nDataRegister = 5;
        Wire("I01", 0, "B014", 1);
        CAR* ar = Block<CAR>(ELEM_AR, "B015");
        ar->m_nMode = 1;
        ar->m_nNumber = 1;
        // A wired value's constant does not travel: the code stands in its
        // columns. Level 1 is wired and left 0 so the frame reads back whole.
        const int levels[] = {0, 200, 300, 10};
        std::copy(std::begin(levels), std::end(levels), ar->m_nLevel);
        ar->m_nRate = 5;
        ar->m_fGain = 1.5f;
        ar->m_nOffset = -3;
        Wire("I01", 0, "B015", 1);
        Wire("Ai01", 0, "B015", 4);
        CRTC* week = Block<CRTC>(ELEM_RTC, "B016");
        week->m_nNumber = 1;
        week->m_nOnWeekday = 1;
        week->m_nOffWeekday = 5;
        week->m_nOnHour = 8;
        week->m_nOnMinute = 30;
        week->m_nOffHour = 17;
        week->m_nOffMinute = 45;
        Wire("I01", 0, "B016", 1);
        CRTC* sun = Block<CRTC>(ELEM_RTC, "B017");
        sun->m_nMode = 5;
        sun->m_nNumber = 2;
        sun->m_nOnWeekday = 1;
        sun->m_nOffWeekday = 116;
        sun->m_nOffDay = 1;
        sun->m_nOffHour = 39;
        sun->m_nOffMinute = 0;
        sun->m_nOffMonth = 15;
        CRTC* dates = Block<CRTC>(ELEM_RTC, "B018");
        dates->m_nMode = 2;
        dates->m_nNumber = 3;
        dates->m_strOnYear = "24";
        dates->m_strOffYear = "25";
        dates->m_nOnMonth = 3;
        dates->m_nOnDay = 15;
        dates->m_nOffMonth = 11;
        dates->m_nOffDay = 30;
        Element(ELEM_AQ, "AQ01");
        Wire("Ai01", 0, "AQ01", 1);
        Block<CNAQ>(ELEM_NAQ, "NQ01")->m_nPreset = 250;
        Element(ELEM_YOUTPUT, "Y01");
        Element(ELEM_MARKER, "M01");
        Wire("I01", 0, "M01", 1);
        Element(ELEM_OUTPUT, "Q01");
        Wire("B001", 0, "Q01", 1);
        CLink* link = Block<CLink>(ELEM_LINK, "L01");
        link->m_nDirection = LINK_RECEIVE;
        link->m_nOperandKind = LINK_OPERAND_Q;
        link->m_nFirstOperand = 3;
        link->m_nFirstWord = 9;
        Wire("I01", 0, "L01", 1);
        CHMI* hmi = Block<CHMI>(ELEM_HMI, "H01");
        std::copy_n("Hello", 5, hmi->m_chScreen);
        std::copy_n("Line 3", 6, hmi->m_chScreen + 32);
        Wire("I02", 0, "H01", 1);
        CPWM* train = Block<CPWM>(ELEM_PWM, "P01");
        train->m_nMode = 2;
        train->m_nWidth[0] = 500;
        train->m_nPeriodSrc[0] = PWM_SOURCE_V;
        train->m_nPeriod[0] = 10;
        Wire("I02", 0, "P01", 1);
        CPWM* pwm = Block<CPWM>(ELEM_PWM, "P02");
        pwm->m_nOutput = 2;
        pwm->m_nSpareSetting = 2;
        pwm->m_nWidth[0] = 100;
        pwm->m_nPeriodSrc[0] = PWM_SOURCE_B;
        pwm->m_nPeriod[0] = 7;
        Wire("I01", 0, "P02", 1);
        Wire("B001", 0, "P02", 2);
        Block<CLG>(ELEM_LG, "LG01")->m_nPreset = 1500;
        Wire("I01", 0, "LG01", 1);
        CLG* logged = Block<CLG>(ELEM_LG, "LG02");
        logged->m_nPresetKind = SOURCE_B;
        logged->m_nPreset = 5;
        CShift* shift = Block<CShift>(ELEM_SHIFT, "S01");
        shift->m_nCoilKind = SHIFT_COIL_M;
        shift->m_nFirstCoil = 5;
        Wire("I01", 0, "S01", 1);
        Wire("B001", 0, "S01", 2);
        for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
            p.m_ItemList.GetAt(i)->m_nPinCount = p.m_ItemList.GetAt(i)->ModePinCount();
    }
};

TEST_F(ProgramImageTest, BlockFramesMatchTheLayoutsAndReadBackUnchanged)
{
    BuildProgram();
    const struct {
        const char* name;
        int command;
        std::string frame;
    } rows[] = {
        // Gate: two operands, rule G; the unwired third keeps blank and "000".
        {"B001", 221, Frame("\x02?011DWB00101I01 B002 000", "F0")},
        {"B002", 221, Frame("\x02?011DWB00205I01      000", "A1")},
        // Timer mode 0, 1.5 s in 0.1 s ticks; rule T leaves column 18 blank.
        {"B003", 224, Frame("\x02?011DWB0031T01I01 012    00015", "FC")},
        {"B004", 234, Frame("\x02?011DWB0042R02B0010000123", "53")},
        // PID with no value wired: six constants with leading zeros.
        {"B005", 231,
         Frame("\x02?011DWB0052I03B001" "2" "0000100" "0000200" "000010" "000050" "000010"
               "000000",
               "52")},
        // Timer mode 6: 0.07 s in 0.01 s ticks, 12 s in seconds, two numbers.
        {"B006", 225, Frame("\x02?011DWB0061T02I01 07100007033" "00012", "0F")},
        // AS: V2 wired to AT02 over its constant; V3 negative.
        {"B007", 230, Frame("\x02?011DWB0072S01B00100000051AT02000-00007", "31")},
        // Timer preset wired to an analog input: flag, "A01", blank.
        {"B008", 224, Frame("\x02?011DWB0081T04I01 012    1A01 ", "01")},
        // Counter mode 0: count and direction inputs, preset of six digits.
        {"B009", 226, Frame("\x02?011DWB0091C01I01 01I02     0000010", "E5")},
        // Mode 7: "I" and the high-speed input's number, interval in 0.01 s,
        // the upper value (200) before the lower (100).
        {"B010", 227, Frame("\x02?011DWB0101C02    08I01 0010000002000000100", "5D")},
        // Comparator mode 3: Ax and the reference wired, Ay a constant.
        {"B011", 229, Frame("\x02?011DWB0111G01I01 0401A01 000501AT02", "89")},
        // Filter: a block trigger without its "B", the value wired.
        {"B012", 299, Frame("\x02?011DWB0121F01001 0121A01 00003", "45")},
        {"B013", 281, Frame("\x02?011DWB0130BI01      000I02 8001", "44")},
        // MU: mode word 13, slave 17, a constant address ('1' and four
        // digits), data DR 5.
        {"B014", 279, Frame("\x02?011DWB0143U01I01 13000171123400005", "44")},
        // AR mode 1: level 1 wired over its constant, gain in hundredths.
        {"B015", 233,
         Frame("\x02?011DWB0152A01I01 0        1A01000000020000003000000100000050001500-00003",
               "D8")},
        // Clock mode 0: weekdays, then on and off times.
        {"B016", 228, Frame("\x02?011DWB0161R01I01 01010508301745", "B8")},
        // Mode 5: west, longitude 116, north, latitude 39, offset 15 min.
        {"B017", 228, Frame("\x02?011DWB0171R02    05111613901500", "6E")},
        // Mode 2: years, then on and off dates.
        {"B018", 228, Frame("\x02?011DWB0181R03    03242503151130", "6D")},
        // Analog outputs after the blocks: the source's code with its
        // leading blank removed, or a '0' and the constant.
        {"AQ01", 262, Frame("\x02?011PWAQ01011A01   ", "01")},
        {"NQ01", 262, Frame("\x02?011PWNQ01010000250", "32")},
        // Coils after them, Q before M before Y, the source by rule K;
        // an unwired coil keeps its blanks and "0".
        {"Q01", 222, Frame("\x02?011OWQ01B001", "FE")},
        {"M01", 222, Frame("\x02?011OWM01I01 ", "F1")},
        {"Y01", 222, Frame("\x02?011OWY01   0", "C3")},
        // I/O link: its source by rule K, receive, eight points from Q03
        // into link word 9.
        {"L01", 235, Frame("\x02?011OWL01I01 28Q03009", "A7")},
        // HMI: its source by rule K, shown, and the four lines of the screen.
        {"H01", 236,
         Frame("\x02?011OWH01I02 1" "Hello           " "                "
               "Line 3          " "                ",
               "8D")},
        // PWM mode 2, the short frame: input 1 by rule K, mode and output,
        // a constant width and a period from V0A.
        {"P01", 238, Frame("\x02?011OWP01I02 2100500" "1V0A  ", "85")},
        // Mode 1, the long frame: four inputs by rule F, mode, output and
        // selection + 1, then width and period of each of the eight pairs.
        {"P02", 237,
         Frame("\x02?011OWP02I01 123B001        " "000100" "1B007 "
               "000000000001000000000001000000000001000000000001"
               "000000000001000000000001000000000001",
               "70")},
        // Log blocks last, named "O" and their number: a constant in six
        // '0'-filled digits, or a block source.
        {"LG01", 239, Frame("\x02?011OWO01I01 10001500", "7A")},
        {"LG02", 239, Frame("\x02?011OWO02    11B005  ", "23")},
        // Shift: two inputs, eight coils from M05.
        {"S01", 239, Frame("\x02?011OWS01I01 B0018M05", "B4")},
    };
    const CFbdImage image = EncodeFbdImage(p, 1);
    EXPECT_TRUE(image.unsent.empty());
    ASSERT_EQ(std::size(rows), image.frames.size());
    for (size_t i = 0; i < image.frames.size(); ++i) {
        EXPECT_EQ(rows[i].command, image.frames[i].command) << rows[i].name;
        EXPECT_EQ(rows[i].frame, Text(image.frames[i].bytes)) << rows[i].name;
    }

    CFBDProgram back;
    Station(back);
    ASSERT_TRUE(DecodeFbdImage(image.frames, back));
    const CFbdImage again = EncodeFbdImage(back, 1);
    ASSERT_EQ(image.frames.size(), again.frames.size());
    for (size_t i = 0; i < again.frames.size(); ++i)
        EXPECT_EQ(Text(image.frames[i].bytes), Text(again.frames[i].bytes)) << rows[i].name;
    // The operands the blocks read became elements, and every input wired.
    for (const char* name : {"I01", "Ai01", "AT02"})
        EXPECT_NE(nullptr, back.m_ItemList.FindByName(name)) << name;
    EXPECT_EQ(p.m_WireList.GetCount(), back.m_WireList.GetCount());
    EXPECT_EQ(p.m_ItemList.GetCount(), back.m_ItemList.GetCount());
}

TEST_F(ProgramImageTest, ConstantsAndSplitSourcesAreWrittenByTheElementBehind)
{
    Element(ELEM_HIGH, "High001");
    Element(ELEM_LOW, "Low001");
    Element(ELEM_INPUT, "I01");
    Block<CItemBase>(ELEM_AND, "B001");
    Element(ELEM_SPLIT, "1001");
    Element(ELEM_SPLIT, "1002")->SetSymbol("I01");
    Wire("High001", 0, "B001", 1);
    Wire("Low001", 0, "B001", 2);
    Wire("I01", 0, "1001", 1);
    Wire("1002", 0, "B001", 3);
    Element(ELEM_OUTPUT, "Q02");
    Wire("High001", 0, "Q02", 1);
    CFbdFrame frame, coil;
    ASSERT_TRUE(EncodeFbdBlock(p, *p.m_ItemList.FindByName("B001"), 12, frame));
    EXPECT_EQ("\x02?121DWB00101HHH LLL I01 ", Text(frame.bytes).substr(0, 25));
    ASSERT_TRUE(EncodeFbdBlock(p, *p.m_ItemList.FindByName("Q02"), 1, coil));
    EXPECT_EQ(Frame("\x02?011OWQ02HHH0", "34"), Text(coil.bytes));

    CFBDProgram back;
    Station(back);
    ASSERT_TRUE(DecodeFbdImage({frame, coil}, back));
    ASSERT_NE(nullptr, back.m_ItemList.FindByName("High001"));
    ASSERT_NE(nullptr, back.m_ItemList.FindByName("Low001"));
    EXPECT_EQ(4, back.m_WireList.GetCount());
}

TEST_F(ProgramImageTest, RecordsThatCannotBeABlocksLeaveTheProgramUntouched)
{
    BuildProgram();
    const CFbdImage image = EncodeFbdImage(p, 1);
    const struct {
        const char* what;
        size_t frame;
        size_t column;
        char c;
    } rows[] = {
        {"no such kind", 0, 12, 'W'},        {"name not a block's", 0, 8, 'x'},
        {"number 0", 3, 13, '0'},            {"number beyond the model", 3, 13, 'F'},
        {"number not hex", 3, 14, 'G'},
        {"timer mode unknown", 2, 20, '9'},  {"time base not a digit", 2, 21, '/'},
        {"value not a number", 3, 22, 'x'},  {"coil name not hex", 20, 8, 'x'},
        {"coil beyond the model", 20, 8, 'F'}, {"analog output not hex", 18, 10, 'x'},
        {"analog output beyond the model", 19, 9, 'F'},
        {"PWM slot flag not 0 or 1", 26, 35, '2'}, {"PWM source unknown", 26, 36, 'Z'},
        {"log source unknown", 28, 16, 'Z'}, {"link operand kind unknown", 23, 16, '0'},
    };
    CFBDProgram target;
    for (const auto& row : rows) {
        std::vector<CFbdFrame> frames = image.frames;
        frames[row.frame].bytes[row.column] = BYTE(row.c);
        if (row.column == 13)
            frames[row.frame].bytes[14] = BYTE(row.c);
        CFBDProgram untouched;
        Station(untouched);
        untouched.m_ItemList.Add(CreateElementOfType(ELEM_INPUT));
        EXPECT_FALSE(DecodeFbdImage(frames, untouched)) << row.what;
        EXPECT_EQ(1, untouched.m_ItemList.GetCount()) << row.what;
    }
    std::vector<CFbdFrame> cut = {image.frames[0]};
    cut[0].bytes.resize(12);
    EXPECT_FALSE(DecodeFbdImage(cut, target));
}

// What the controller's block read answers: a timer of the short layout in
// 38 bytes, '0' after its data; a short record of 24 bytes that carries the
// head alone (its other fields keep the new element's values); a record cut
// to a length no read or write has is refused.
TEST_F(ProgramImageTest, ControllerReadFormsDecode)
{
    auto record = [](const char* text) {
        CFbdFrame f;
        f.bytes.assign(text, text + std::strlen(text));
        return f;
    };
    const CFbdFrame timer = record("\x02#011DRB0031T01I01 012    000150000" "9B\x03");
    const CFbdFrame shortTimer = record("\x02#011DRB0041T02I02 05" "3A\x03");
    const CFbdFrame shortCounter = record("\x02#011DRB0051C03I01 01" "26\x03");
    CFBDProgram back;
    Station(back);
    ASSERT_TRUE(DecodeFbdImage({timer, shortTimer, shortCounter}, back));
    const auto* t = dynamic_cast<const CTimer*>(back.m_ItemList.FindByName("B003"));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->m_nMode);
    EXPECT_EQ(1, t->m_nNumber);
    EXPECT_EQ(1, t->m_nBase1);
    EXPECT_FLOAT_EQ(1.5f, t->m_fPreset1);
    CFbdFrame written;
    ASSERT_TRUE(EncodeFbdBlock(back, *t, 1, written));
    EXPECT_EQ(Frame("\x02?011DWB0031T01I01 012    00015", "FC"), Text(written.bytes));

    const CTimer fresh;
    const auto* s = dynamic_cast<const CTimer*>(back.m_ItemList.FindByName("B004"));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(4, s->m_nMode);
    EXPECT_EQ(2, s->m_nNumber);
    EXPECT_EQ(fresh.m_nBase1, s->m_nBase1);
    EXPECT_FLOAT_EQ(fresh.m_fPreset1, s->m_fPreset1);
    const auto* c = dynamic_cast<const CCounter*>(back.m_ItemList.FindByName("B005"));
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(0, c->m_nMode);
    EXPECT_EQ(3, c->m_nNumber);
    // Both short records still read their input 1.
    EXPECT_EQ(3, back.m_WireList.GetCount());

    CFbdFrame cut = timer;
    cut.bytes.erase(cut.bytes.begin() + 31, cut.bytes.begin() + 35);
    cut.bytes.resize(30);
    cut.bytes.push_back(RELAY_ETX);
    EXPECT_FALSE(DecodeFbdImage({cut}, back));
    EXPECT_NE(nullptr, back.m_ItemList.FindByName("B003"));
}

// Values in hundredths round to the nearest hundredth on either side of
// zero, so a negative constant reads back at its own size.
TEST_F(ProgramImageTest, NegativeValuesReadBackWhole)
{
    CAnalogCompare* g = Block<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B001");
    g->m_nNumber = 1;
    g->m_fPresetAx = -1.5f;
    g->m_fPresetAy = 2.25f;
    CFbdFrame frame;
    ASSERT_TRUE(EncodeFbdBlock(p, *g, 1, frame));
    EXPECT_EQ(Frame("\x02?011DWB0011G01    0100-1500022500000", "07"), Text(frame.bytes));
    CFBDProgram back;
    Station(back);
    ASSERT_TRUE(DecodeFbdImage({frame}, back));
    const auto* read = dynamic_cast<const CAnalogCompare*>(back.m_ItemList.GetAt(0));
    ASSERT_NE(nullptr, read);
    EXPECT_FLOAT_EQ(-1.5f, read->m_fPresetAx);
    EXPECT_FLOAT_EQ(2.25f, read->m_fPresetAy);
}

// Every gate kind goes out with its digit and comes back as that kind.
TEST_F(ProgramImageTest, GateKindsTravelByTheirDigit)
{
    const struct {
        int type;
        char digit;
    } rows[] = {{ELEM_AND, '1'}, {ELEM_AND_EDGE, '2'}, {ELEM_NAND, '3'}, {ELEM_NAND_EDGE, '4'},
                {ELEM_OR, '5'},  {ELEM_NOR, '6'},      {ELEM_XOR, '7'},  {ELEM_RS, '8'},
                {ELEM_NOT, '9'}, {ELEM_PULSE, 'A'}};
    for (const auto& row : rows) {
        CFBDProgram one;
        CItemBase* gate = CreateElementOfType(row.type);
        gate->SetName("B001");
        one.m_ItemList.Add(gate);
        CFbdFrame frame;
        ASSERT_TRUE(EncodeFbdBlock(one, *gate, 1, frame)) << row.type;
        EXPECT_EQ(221, frame.command);
        EXPECT_EQ(BYTE(row.digit), frame.bytes[12]) << row.type;
        CFBDProgram back;
        Station(back);
        ASSERT_TRUE(DecodeFbdImage({frame}, back)) << row.type;
        EXPECT_EQ(row.type, back.m_ItemList.GetAt(0)->m_nType);
    }
}

// Edge elements and inputs are not sent at all; a block or coil under a
// name its frame cannot carry is listed, not sent.
TEST_F(ProgramImageTest, BlocksThatCannotBeSentAreListed)
{
    Block<CItemBase>(ELEM_RTC, "B1");
    Block<CItemBase>(ELEM_DIF, "B002");
    Block<CItemBase>(ELEM_AND, "B003");
    Element(ELEM_INPUT, "I01");
    Element(ELEM_OUTPUT, "Q001");
    const CFbdImage image = EncodeFbdImage(p, 1);
    EXPECT_EQ(1u, image.frames.size());
    ASSERT_EQ(2u, image.unsent.size());
    EXPECT_EQ(CString("B1"), image.unsent[0]);
    EXPECT_EQ(CString("Q001"), image.unsent[1]);
}

// An upload books every number its elements carry, as placing them by hand
// does: the tables equal those of the program written, and the next block
// or operand placed takes the next free number.
TEST_F(ProgramImageTest, AnUploadBooksTheNumbersItsElementsCarry)
{
    BuildProgram();
    Station(p);
    p.RecountOperandUsage();
    CFBDProgram back;
    Station(back);
    ASSERT_TRUE(DecodeFbdImage(EncodeFbdImage(p, 1).frames, back));
    const std::vector<CBlockKindEntry*> placed = p.m_pBlockNames->Entries();
    const std::vector<CBlockKindEntry*> read = back.m_pBlockNames->Entries();
    for (size_t k = 0; k < placed.size(); ++k) {
        EXPECT_EQ(placed[k]->m_used, read[k]->m_used) << "kind " << k;
        EXPECT_EQ(placed[k]->m_freeCount, read[k]->m_freeCount) << "kind " << k;
    }
    EXPECT_EQ(1, back.m_pBlockNames->m_AT.m_used[1]);
    const struct {
        int type;
        const char* name;
    } next[] = {{ELEM_TIMER, "T05"}, {ELEM_COUNTER, "C03"}, {ELEM_INPUT, "I03"},
                {ELEM_AT, "AT01"},   {ELEM_MARKER, "M02"},  {ELEM_AQ, "AQ02"}};
    for (const auto& n : next) {
        std::unique_ptr<CItemBase> item(CreateElementOfType(n.type));
        ASSERT_TRUE(TakeBlockNumber(*back.m_pBlockNames, *item)) << n.name;
        EXPECT_EQ(CString(n.name), item->m_strName);
    }
}

// A high-speed input that a counter's record names is created and booked
// where the model has one free; on a model without any it is left out,
// the counter stays unwired there, and the upload says so.
TEST_F(ProgramImageTest, AHighSpeedInputTheModelLacksIsLeftOutAndTold)
{
    // Model 1 is model 3 of the family without high-speed inputs.
    const std::string typ = modeltest::TypBlock(3, "TM-3");
    std::string none = modeltest::TypBlock(3, "TM-3-N");
    none.replace(none.find("1KHz Input=2"), 12, "1KHz Input=0");
    const std::string dir = modeltest::MakeModelDir("ProgramImageHs", 0, 2);
    modeltest::WriteFile(dir + "/oDravu3.typ", typ + none);
    Element(ELEM_HSINPUT, "HS-I01");
    CCounter* c = Block<CCounter>(ELEM_COUNTER, "B001");
    c->m_nMode = 6;
    c->m_nNumber = 1;
    c->m_nPinCount = c->ModePinCount();
    Wire("HS-I01", 0, "B001", 1);
    Wire("I01", 0, "B001", 2);
    const std::vector<CFbdFrame> frames = EncodeFbdImage(p, 1).frames;

    CFBDProgram with;
    with.LoadModelTables();
    ASSERT_TRUE(DecodeFbdImage(frames, with));
    EXPECT_NE(nullptr, with.m_ItemList.FindByName("HS-I01"));
    EXPECT_EQ(1, with.m_pBlockNames->m_HSI.m_used[0]);
    EXPECT_EQ(2, with.m_WireList.GetCount());
    EXPECT_FALSE(with.m_bHsUnavailable);

    CFBDProgram without;
    without.m_nModel = 1;
    without.LoadModelTables();
    ASSERT_TRUE(without.m_pBlockNames->m_HSI.m_used.empty());
    ASSERT_TRUE(DecodeFbdImage(frames, without));
    EXPECT_EQ(nullptr, without.m_ItemList.FindByName("HS-I01"));
    EXPECT_NE(nullptr, without.m_ItemList.FindByName("B001"));
    EXPECT_EQ(1, without.m_WireList.GetCount());
    EXPECT_TRUE(without.m_bHsUnavailable);
}

// An operand number the model does not offer (input 9 on a model of four)
// refuses the upload, the station keeping what it had.
TEST_F(ProgramImageTest, AnOperandBeyondTheModelRefusesTheUpload)
{
    Element(ELEM_INPUT, "I09");
    Block<CItemBase>(ELEM_AND, "B001");
    Wire("I09", 0, "B001", 1);
    CFBDProgram back;
    Station(back);
    back.m_ItemList.Add(CreateElementOfType(ELEM_OUTPUT));
    EXPECT_FALSE(DecodeFbdImage(EncodeFbdImage(p, 1).frames, back));
    EXPECT_EQ(1, back.m_ItemList.GetCount());
}

} // namespace
