// The lines each block draws under its picture, rebuilt from its fields:
// labels, mode numbers as the user sees them, number formats, and the
// value lines of the analog elements read from the program's tables.
#include "fbd/AllElements.h"
#include "platform/ImageFile.h"
#include "tests/fbd_model/FbdFixture.h"
#include "tests/support/ImageCheck.h"
#include "resource.h"

// Compares the text that blocks build from their fields with literal expected lines, so a change
// in a label, space or number of decimals fails here. Most tests fill a block directly and call
// BuildText without a program; the analog value tests at the end use the fixture, because those
// lines come from its tables. Several tests keep changing one object step by step, so a field set
// early still shows in later expectations and the steps cannot be reordered freely.
TEST(ElementTextTest, RegisterAndModbusBlocks)
{
    CDR dr;
    EXPECT_EQ(CString("DR:00\nCur Value: 0\nPre Value: 0\n"), dr.BuildText());
    CMU mu;
    mu.m_nBlock = 3;
    EXPECT_EQ(CString("MODBUS:03\nmode: 1\nID:01\nAdd:0001\nData:DR01\n"), mu.BuildText());
    mu.m_nAddrRegister = 5;
    // The mode word is not printed as it stands: 33 still gives mode 1. The address line now names
    // register DR05 instead of the number 0001.
    mu.m_nModeWord = 33;
    EXPECT_EQ(CString("MODBUS:03\nmode: 1\nID:01\nAdd:DR05\nData:DR01\n"), mu.BuildText());
}

TEST(ElementTextTest, AnalogComparatorLinesByMode)
{
    // The stored mode is not the one shown: 0 and 4 print as 1 and 5, 5 prints as 0, and 6 stays
    // 6. The mode also picks the lines: 4 and 6 leave out the second current value, and 5 leaves
    // out the values altogether.
    const struct {
        int mode;
        const char* text;
    } rows[] = {
        {0, "mode: 1\nAnalog: 1F\nCur Value1: -0.50\nCur Value2: 0.00\nRef Value: 0.00\n"},
        {4, "mode: 5\nAnalog: 1F\nCur Value1: -0.50\nRef Value: 0.00\n"},
        {5, "mode: 0\nAnalog: 1F\n"},
        {6, "mode: 6\nAnalog: 1F\nCur Value1: -0.50\nRef Value: 0.00\n"},
    };
    for (const auto& row : rows) {
        // A fresh block for each row keeps one mode from affecting the next.
        CAnalogCompare compare;
        compare.m_nMode = row.mode;
        compare.m_nNumber = 31;
        compare.m_fAx = -0.5f;
        EXPECT_EQ(CString(row.text), compare.BuildText()) << row.mode;
    }
}

TEST(ElementTextTest, ArithmeticAndMultiplexerBlocks)
{
    CAS as;
    // Block numbers print as two hexadecimal digits, so 16 reads 10 and, further down, 255 reads
    // FF.
    as.m_nNumber = 16;
    as.m_nCurrent = -32768;
    EXPECT_EQ(CString("AS:10\nCur Value: -32768\nPre Value1: 0\nPre Value2: 0\nPre Value3: 0\n"),
              as.BuildText(IDS_FBD_AS));
    CMD md;
    EXPECT_EQ(CString("MD:00\nCur Value: 0\nPre Value1: 1\nPre Value2: 1\nPre Value3: 1\n"),
              md.BuildText(IDS_FBD_MD));
    CMX mx;
    mx.m_nNumber = 255;
    mx.m_nPreset[0] = -5;
    EXPECT_EQ(CString("MX:FF\nCur Value: 0\nPre Value0: -5\nPre Value1: 0\nPre Value2: 0\n"
                      "Pre Value3: 0\n"),
              mx.BuildText(FALSE));
    // The flag only shifts the labels: the same four presets count from 1 instead of 0, so the -5
    // in m_nPreset[0] moves from Value0 to Value1.
    EXPECT_EQ(CString("MX:FF\nCur Value: 0\nPre Value1: -5\nPre Value2: 0\nPre Value3: 0\n"
                      "Pre Value4: 0\n"),
              mx.BuildText(TRUE));
}

TEST(ElementTextTest, DrawnLinesFollowTheFieldsAlikeOnScreenAndPaper)
{
    // This test has no fixture to start the toolkit, and drawing needs it.
    ASSERT_TRUE(AfxInitToolkit());
    auto image = [](CItemBase& item, bool print) {
        CCanvas canvas(200, 200);
        const CDrawPlace place = {canvas.DC(), 0, 0, 0, 0, 1.0f};
        print ? item.PrintDraw(place) : item.Draw(place);
        // The canvas ends with this call, so the pixels are copied out first.
        return CopyDCImage(*canvas.DC());
    };
    CMD md;
    EXPECT_TRUE(SameImage(image(md, false), image(md, true)));
    CHSInput hs;
    hs.m_nSetValue = 500;
    const PixelImage five = image(hs, false);
    hs.m_nSetValue = 7;
    // Two blank pictures would also count as the same image, so this check shows that the set
    // value really reaches the drawing.
    EXPECT_FALSE(SameImage(five, image(hs, false)));
    EXPECT_TRUE(SameImage(image(hs, false), image(hs, true)));
}

TEST(ElementTextTest, AnalogRampLinesByMode)
{
    CAR ramp;
    EXPECT_EQ(CString("mode: 1\nAR:00\nCur Value: 0\nLevel1:0\nLevel2:0\nMaxL:0\nStSp:0\n"
                      "Rate:1\nGain:0.00\nOffset:0\n"),
              ramp.BuildText());
    // Mode 3 lists four levels from Level0 on, and prints the gain field as Ta with one decimal in
    // place of the Gain line with two.
    ramp.m_nMode = 3;
    ramp.m_fGain = 2.5f;
    ramp.m_nLevel[3] = 40;
    EXPECT_EQ(CString("mode: 3\nAR:00\nCur Value: 0\nLevel0:0\nLevel1:0\nLevel2:0\nLevel3:40\n"
                      "MaxL:1\nTa:2.5\n"),
              ramp.BuildText());
}

TEST(ElementTextTest, TimerLinesByModeAndTimeBase)
{
    CTimer timer;
    EXPECT_EQ(CString("mode: 1\nTimer: 00\nCur Value1: 0.00\nPre Value1: 0.00\n"),
              timer.BuildText(FALSE));
    timer.m_nMode = TIMER_MODE_COIL;
    timer.m_nNumber = 10;
    EXPECT_EQ(CString("mode: 0\nTimer: 0A\n"), timer.BuildText(FALSE));
    // With TRUE the coil mode prints its value lines too, which FALSE leaves out.
    EXPECT_EQ(CString("mode: 0\nTimer: 0A\nCur Value1: 0.00\nPre Value1: 0.00\n"),
              timer.BuildText(TRUE));
    timer.m_nMode = TIMER_MODE_STOPWATCH;
    timer.m_nBase1 = TIMEBASE_1MIN;
    // The time base sets the decimals: this preset of 5 prints as 5 in minutes and, further down,
    // as 5.0 in steps of 100 ms.
    timer.m_fPreset1 = 5;
    EXPECT_EQ(CString("mode: 8\nTimer: 0A\nCur Value1: 0\nPre Value1: 5\n"),
              timer.BuildText(FALSE));
    // TRUE pads the whole minutes to four characters.
    EXPECT_EQ(CString("mode: 8\nTimer: 0A\nCur Value1:    0\nPre Value1:    5\n"),
              timer.BuildText(TRUE));
    timer.m_nMode = TIMER_MODE_FLASH2;
    timer.m_nBase1 = TIMEBASE_100MS;
    // This mode adds a second timer with its own number, 11 shown as 0B, and its own time base,
    // which still prints two decimals.
    timer.m_nNumber2 = 11;
    EXPECT_EQ(CString("mode: 7\nTimer: 0A\nCur Value1:  0.0\nPre Value1:  5.0\nTimer: 0B\n"
                      "Cur Value2: 0.00\nPre Value2: 0.00\n"),
              timer.BuildText(FALSE));
}

TEST(ElementTextTest, CounterLinesByModeAndLiveState)
{
    CCounter counter;
    counter.m_nNumber = 31;
    EXPECT_EQ(CString("mode: 1\nCounter: 1F\nCur Value: 0\nPre Value: 0\n"), counter.BuildText());
    counter.m_nMode = COUNTER_MODE_COIL;
    EXPECT_EQ(CString("mode: 0\nCounter: 1F\n"), counter.BuildText());
    counter.m_nMode = COUNTER_MODE_AB;
    EXPECT_EQ(CString("mode: 9\nCounter: 1F\nCur Value: 0\nPre Value: 0\n"), counter.BuildText());
    // This mode replaces the current and preset values with a fixed time and two limits.
    counter.m_nMode = COUNTER_MODE_HS_COMPARE;
    EXPECT_EQ(CString("mode: 8\nCounter: 1F\nFixed Time: 0.00\nUpper: 0\nLower: 0\n"),
              counter.BuildText());
    // While simulating, the same mode appends two live lines after the limits.
    counter.m_bSimulating = 1;
    counter.m_fCurFixedTime = 3.5f;
    EXPECT_EQ(CString("mode: 8\nCounter: 1F\nFixed Time: 0.00\nUpper: 0\nLower: 0\n"
                      "Cur Fixed Time: 0.00\nCur Value: 0\n"),
              counter.BuildText());
    EXPECT_EQ(3.5f, counter.m_fCurFixedTime);  // shown as 0, kept
}

TEST(ElementTextTest, ClockLinesByMode)
{
    CRTC rtc;
    EXPECT_EQ(CString("mode: 1\nRTC: 00\nSU -> SU\nOn : 00:00\nOff: 00:00\n"), rtc.BuildText());
    rtc.m_nNumber = 10;
    // The coil mode prints the number in decimal, so 10 stays 10; the other modes below print it
    // as 0A.
    rtc.m_nMode = RTC_MODE_COIL;
    EXPECT_EQ(CString("mode: 0\nRTC: 10\n"), rtc.BuildText());
    rtc.m_nMode = RTC_MODE_MONTH;
    EXPECT_EQ(CString("mode: 3\nRTC: 0A\nOn : 03.1.1\nOff: 03.1.1\n"), rtc.BuildText());
    rtc.m_nMode = RTC_MODE_COMPENSATE;
    rtc.m_nOnWeekday = 3;
    rtc.m_nOnHour = 7;
    // Two digits are a minimum width, not a limit: 100 prints in full, while hour 7 and off minute
    // 5 are padded to 07 and 05.
    rtc.m_nOnMinute = 100;
    rtc.m_nOffMinute = 5;
    EXPECT_EQ(CString("mode: 4\nRTC: 0A\nOn : WN\n07:100:05\n"), rtc.BuildText());
    rtc.m_nMode = RTC_MODE_SUN;
    // The sun mode reuses the off fields as plain numbers: weekday for W, hour for N and month for
    // the plus line.
    rtc.m_nOffWeekday = 120;
    rtc.m_nOffHour = 31;
    rtc.m_nOffMonth = 15;
    EXPECT_EQ(CString("mode: 5\nRTC: 0A\nW:120\nN:31\n+:15\n"), rtc.BuildText());
    rtc.m_nMode = 0;
    // A weekday outside the table gives an empty name. The off time 31:05 combines the hour set
    // for the sun mode with the minute set before it.
    rtc.m_nOffWeekday = 9;
    EXPECT_EQ(CString("mode: 1\nRTC: 0A\nWN -> \nOn : 07:100\nOff: 31:05\n"), rtc.BuildText());
}

TEST(ElementTextTest, PidAndFilterLines)
{
    CPID pid;
    EXPECT_EQ(CString("PID:00\nCur Value: 0\nTargetValue:0\nTestValue:0\nSampTime:1\n"
                      "PropGain:1\nInteTime:1\nDiffTime:1\n"),
              pid.BuildText());
    CFilter filter;
    EXPECT_EQ(CString("mode: 1\nFilter:01\nCur Value: 0\nPre Value: 0\n"), filter.BuildText());
    filter.m_nMode = FILTER_MODE_AVERAGE;
    filter.m_nNumber = 16;
    filter.m_nSn = 150;
    // The time base places the decimal point in the stored 150: base 1 divides by 100, base 2 by
    // 10, and bases 3 and 4 print it whole.
    const struct {
        int base;
        const char* last;
    } rows[] = {{1, "Pre Value: 1.50\n"}, {2, "Pre Value: 15.0\n"}, {3, "Pre Value: 150\n"},
                {4, "Pre Value: 150\n"}};
    for (const auto& row : rows) {
        filter.m_nTimeBase = row.base;
        EXPECT_EQ(CString("mode: 2\nFilter:10\nCur Value: 0\nPre Value: 0\n") + row.last,
                  filter.BuildText())
            << row.base;
    }
}

TEST_F(FbdFixture, AnalogValueLinesReadTheTablesWithinTheirRange)
{
    m_program.m_fAiValue[1] = 2.5f;
    m_program.m_nAtValue[2] = -12;
    m_program.m_nAtValue[1] = 235;
    m_program.m_nAqValue[1] = 550;
    m_program.m_nNaqValue[3] = 125;
    m_program.m_nNaqValue[15] = 7;
    CAinput ai;
    ai.SetName("Ai01");
    EXPECT_EQ(CString("value:2.50"), ai.BuildText(&m_program, FALSE));
    // With TRUE the line shows 0.00 although the table holds 2.5.
    EXPECT_EQ(CString("value:0.00"), ai.BuildText(&m_program, TRUE));
    ai.SetName("Ai0A");  // a hexadecimal letter reads as 0: outside the table
    EXPECT_EQ(CString("value:"), ai.BuildText(&m_program, FALSE));
    // Outside the table the label stays and the number is left out, which differs from a reading
    // of 0.
    ai.SetName("Ai09");
    EXPECT_EQ(CString("value:"), ai.BuildText(&m_program, FALSE));
    // Temperatures are stored in tenths, so 235 reads 23.5; the AQ and NQ values below are in
    // hundredths, so 550 reads 5.50.
    EXPECT_EQ(CString("value:23.5"), TemperatureValueLine("AT01", &m_program));
    EXPECT_EQ(CString("value:-1.2"), TemperatureValueLine("AT02", &m_program));
    EXPECT_EQ(CString("value:"), TemperatureValueLine("NI10", &m_program));
    CAQ aq;
    aq.SetName("AQ01");
    EXPECT_EQ(CString("value:5.50"), aq.BuildText(&m_program));
    CNAQ naq;
    naq.SetName("NQ03");
    EXPECT_EQ(CString("value:1.25"), naq.BuildText(&m_program));
    // Entry 15 still prints its value and 16 does not, which pins the upper bound of the table.
    naq.SetName("NQ15");
    EXPECT_EQ(CString("value:0.07"), naq.BuildText(&m_program));
    naq.SetName("NQ16");
    EXPECT_EQ(CString("value:"), naq.BuildText(&m_program));
}

TEST_F(FbdFixture, ValueInputComputesGainTimesInputPlusOffset)
{
    CV v;
    v.SetName("V01");
    m_program.m_fAiValue[1] = 2.5f;
    // With no offset set yet, 2.5 giving 25 means a default gain of 10. An input of 0 then leaves
    // the offset alone, -5.
    EXPECT_EQ(CString("value:25.00"), v.UpdateValue(&m_program));
    EXPECT_EQ(25.0f, v.m_fValue);
    m_program.m_fAiValue[1] = 0;
    m_program.m_nAnalogOffset[1] = -5;
    EXPECT_EQ(CString("value:-5.00"), v.UpdateValue(&m_program));
    v.SetName("V09");
    // A marker value: a number outside the table must leave the stored result untouched as well as
    // print nothing.
    v.m_fValue = 3.0f;
    EXPECT_EQ(CString("value:"), v.UpdateValue(&m_program));
    EXPECT_EQ(3.0f, v.m_fValue);
    v.SetName("V01");
    EXPECT_EQ(CString("value:"), v.UpdateValue(nullptr));  // drawn alone: no tables
}
