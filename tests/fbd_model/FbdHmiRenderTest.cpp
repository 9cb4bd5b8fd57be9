// HMI screens rendered into LCD cells, each row read back as text ('#' the
// placeholder, '=' the separator, ':' the colon; every glyph is its
// character + 247): value lines of bits, analog inputs and blocks offline
// and live, settings wired from other blocks, clock fields from the PC and
// the relay clock, embedded fields and their edit marks, and the bounds of
// two-cell glyphs and fields at a row's end.
#include "fbd/sim/FbdHmiRender.h"
#include "link/LcdGlyph.h"
#include "link/CRelayLink.h"
#include "tests/fbd_model/FbdSimFixture.h"

#include <cstring>
#include <string>

namespace {

class FbdHmiRenderTest : public FbdSimTest {
protected:
    FbdHmiRenderTest()
    {
        p.BuildCharMap();
        hmi = &Add<CHMI>(ELEM_HMI, "H01", 0, 0);
    }
    // Row r of the screen: text, with '\xF0'-style codes where needed.
    void SetRow(int r, const std::string& bytes)
    {
        std::memset(hmi->m_chScreen + 16 * r, ' ', 16);
        std::memcpy(hmi->m_chScreen + 16 * r, bytes.data(), std::min<size_t>(16, bytes.size()));
    }
    std::string Row(int r)
    {
        std::string text;
        for (int c = 0; c < 16; ++c) {
            const int g = out.lcd[16 * r + c];
            text += g >= 247 && g < 247 + 128 ? char(g - 247) : '?';
        }
        return text;
    }
    void Render() { RenderHMIScreen(p, 1, out); }

    CHMI* hmi;
    CFBDHmiRender out;
};

const std::string kParam = "\xF0";
const std::string kValue = "\xF1";
const std::string kField = "\xF2";

} // namespace

TEST_F(FbdHmiRenderTest, MissingScreenIsBlankAndAShownOneUntouched)
{
    RenderHMIScreen(p, 2, out);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(std::string(16, ' '), Row(r));
    out.shown = TRUE;
    out.lcd[5] = 999;
    RenderHMIScreen(p, 2, out);
    EXPECT_EQ(999, out.lcd[5]);
}

TEST_F(FbdHmiRenderTest, BitAndAnalogLinesOfflineAndLive)
{
    Add(ELEM_MARKER, "M02").m_nValue = 1;
    Add(ELEM_INPUT, "I01");
    SetRow(0, kValue + "M01");
    SetRow(1, kValue + "M02");
    SetRow(2, kValue + "I01");
    SetRow(3, kValue + "A01");
    p.m_fAiValue[1] = 2.5f;
    Render();
    EXPECT_EQ(std::string(16, ' '), Row(0)); // no M01
    EXPECT_EQ(" M02=###        ", Row(1));
    EXPECT_EQ(" I01=###        ", Row(2));
    EXPECT_EQ(" A01=##.##V     ", Row(3));
    out.active = TRUE;
    p.m_bSimulating = 1;
    Render();
    EXPECT_EQ(" M02=ON         ", Row(1));
    EXPECT_EQ(" I01=OFF        ", Row(2));
    EXPECT_EQ(" A01=02.50V     ", Row(3));
    EXPECT_EQ(1, out.editCells[16 + 5]);
    EXPECT_EQ(0, out.editCells[32 + 5]);
}

TEST_F(FbdHmiRenderTest, TimerLinesByUnitAndSource)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 2, 2);
    t.m_nNumber = 1;
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_fPreset1 = 12.3f;
    t.m_fCurrent1 = 4.5f;
    CTimer& m = Add<CTimer>(ELEM_TIMER, "B002", 2, 2);
    m.m_nNumber = 2;
    m.m_nBase1 = TIMEBASE_1MIN;
    m.m_fPreset1 = 15;
    SetRow(0, kParam + "T01 1");
    SetRow(1, kValue + "T01 1");
    SetRow(2, kParam + "T02 1");
    Render();
    EXPECT_EQ(" T01=012.3Sec   ", Row(0));
    EXPECT_EQ(" T01=###.#Sec   ", Row(1));
    EXPECT_EQ(" T02=0015 Min   ", Row(2));
    EXPECT_EQ(1, out.editCells[5]);
    out.active = TRUE;
    p.m_bSimulating = 1;
    Render();
    EXPECT_EQ(" T01=004.5Sec   ", Row(1));
    // Wired from block B003: offline the code ends at cell 8.
    out.active = FALSE;
    p.m_bSimulating = 0;
    out.operandCode = [](const CItemBase& e, int pin) {
        return e.m_strName == "B001" && pin == 2 ? CString("B003") : CString(" ");
    };
    Render();
    EXPECT_EQ(" T01=B003 Sec   ", Row(0));
    EXPECT_EQ(1, out.editCells[6]);
}

TEST_F(FbdHmiRenderTest, OutputAndRegisterLines)
{
    CAQ& aq = Add<CAQ>(ELEM_AQ, "AQ01", 1);
    aq.m_nPreset = 250;
    CDR& dr = Add<CDR>(ELEM_DR, "B001", 2);
    dr.m_nRegister = 0x12;
    dr.m_nPreset = -42;
    int registers[40] = {};
    registers[7] = 1; // DR208: AQ1 in a current mode
    out.systemRegisters = registers;
    SetRow(0, kParam + "O01");
    SetRow(1, kValue + "O01");
    SetRow(2, kParam + "D12");
    Render();
    EXPECT_EQ(" AQ01=10.00mA   ", Row(0));
    EXPECT_EQ(" AQ01=##.##mA   ", Row(1));
    EXPECT_EQ(" DR12=-00042    ", Row(2));
    EXPECT_EQ(1, out.editCells[32 + 7]);
    p.m_nRegisterType = 1;
    registers[7] = 0;
    Render();
    EXPECT_EQ(1, out.editCells[32 + 6]);
    EXPECT_EQ(" AQ01=02.50V    ", Row(0));
}

TEST_F(FbdHmiRenderTest, ClockLinesShowThePcWhileSimulatingAndTheRelayWhileMonitoring)
{
    CRTC& r = Add<CRTC>(ELEM_RTC, "B001", 1);
    r.m_nNumber = 3;
    r.m_nMode = RTC_MODE_MONTH;
    r.m_strOnYear = "26";
    r.m_strOffYear = "27";
    r.m_nOnMonth = 12;
    r.m_nOnDay = 1;
    SetRow(0, kValue + "R03");
    SetRow(1, kParam + "R03 1");
    SetRow(2, kParam + "R03 2");
    Render();
    EXPECT_EQ(" R03=##.##.##   ", Row(0));
    EXPECT_EQ(" R03=26-27      ", Row(1));
    EXPECT_EQ("     12.01ON    ", Row(2));
    EXPECT_EQ(2, out.editDigits[16 + 5]);
    EXPECT_EQ(7, out.editDigits[16 + 9]);
    out.active = TRUE;
    p.m_bSimulating = 1;
    clock.Set(2, 10, 30, 0, 2026, 7, 4);
    Render();
    EXPECT_EQ(" R03=26.07.04   ", Row(0));
    p.m_bSimulating = 0;
    p.m_bMonitoring = 1;
    const RelayClock saved = RelayClockTime;
    RelayClockTime = RelayClock{ 25, 12, 31, 3, 23, 59, 0 };
    Render();
    EXPECT_EQ(" R03=25.12.31   ", Row(0));
    r.m_nMode = 0;
    Render();
    EXPECT_EQ(" R03=WE 23:59   ", Row(0)) << "the weekday by its abbreviation";
    RelayClockTime = saved;
}

TEST_F(FbdHmiRenderTest, FieldsInTextRows)
{
    Add(ELEM_MARKER, "M05").m_nValue = 1;
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
    c.m_nNumber = 1;
    c.m_nCurrent = 42;
    SetRow(0, "Go" + kField + "M05" + "!");
    SetRow(1, kField + "C01" + "  x"); // the field takes six columns
    SetRow(2, kField + "Q01");
    Render();
    EXPECT_EQ("Go#M05!         ", Row(0));
    EXPECT_EQ("#C01##x         ", Row(1));
    EXPECT_EQ(" Q01            ", Row(2)); // no such field: the text shows
    out.active = TRUE;
    p.m_bSimulating = 1;
    Render();
    EXPECT_EQ("GoON  !         ", Row(0));
    EXPECT_EQ(1, out.editCells[2]);
    EXPECT_EQ("000042x         ", Row(1));
    // While the panel shows the screen its marker field is not redrawn.
    out.shown = TRUE;
    out.lcd[2] = 1;
    Render();
    EXPECT_EQ(1, out.lcd[2]);
    EXPECT_EQ(0, out.editCells[2]);
}

// A two-cell glyph in the last column has no second cell; one in the last
// row reads nothing beyond the screen.
TEST_F(FbdHmiRenderTest, TwoCellGlyphsAtTheEndOfARow)
{
    SetRow(0, std::string("\xFF\x07") + "abcdefghijklm\xFE");
    SetRow(3, std::string(15, 'z') + "\xFF");
    Render();
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, out.lcd[0]);
    EXPECT_EQ(7, out.lcd[1]);
    EXPECT_EQ(LCD_GLYPH_BLANK, out.lcd[15]);
    EXPECT_EQ(LCD_GLYPH_BLANK, out.lcd[63]);
    EXPECT_EQ(LCD_GLYPH_BLANK, out.lcd[16]);
    SetRow(1, std::string("\xFE\x09"));
    Render();
    EXPECT_EQ(LCD_GLYPH_WIDE_USER, out.lcd[16]);
    EXPECT_EQ(4, out.lcd[17]);
}

TEST_F(FbdHmiRenderTest, PhoneScreen)
{
    SetRow(0, "\xF3" "0123456789");
    SetRow(1, "text");
    Render();
    EXPECT_EQ(" 0123456789     ", Row(0));
    EXPECT_EQ("text            ", Row(1));
    out.active = TRUE;
    Render();
    EXPECT_EQ("Phone", Row(0).substr(0, 5));
    EXPECT_EQ("text            ", Row(1)); // rows after the phone row render on
    EXPECT_EQ(std::string(16, ' '), Row(2));
}
