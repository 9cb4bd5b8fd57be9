// The check before a write (every input and block drives something, every
// output is driven, a high-speed counter's count input is wired) and the
// operand codes by which the image names analog sources.
#include "tests/fbd_model/PinFixture.h"

#include "fbd/FirmwareChecks.h"
#include "resource.h"

#include <functional>

namespace {

// Adds wiring by element name and pin number. CheckComplete answers 1 for a program that may be
// written and 0 for one that is refused.
class WriteCheckTest : public PinFixture {
protected:
    void Wire(const char* from, int out, const char* to, int in)
    {
        // A pin already there is reused. Pin would add a second one with the same number, and the
        // first would stay unwired.
        const int s = p.FindPin(from, out, PIN_OUTPUT);
        const int t = p.FindPin(to, in, PIN_INPUT);
        p.Connect(s >= 0 ? CItemPin(p.m_PinList.GetAt(s)) : Pin(from, out, PIN_OUTPUT),
                  t >= 0 ? CItemPin(p.m_PinList.GetAt(t)) : Pin(to, in, PIN_INPUT), 1);
    }
};

TEST_F(WriteCheckTest, IncompleteProgramsAreRefused)
{
    EXPECT_EQ(1, p.CheckComplete()) << "empty";
    Element(ELEM_INPUT, "I01");
    Pin("I01", 0, PIN_OUTPUT);
    EXPECT_EQ(0, p.CheckComplete()) << "an input driving nothing";
    Element(ELEM_OUTPUT, "Q01");
    Wire("I01", 0, "Q01", 1);
    EXPECT_EQ(1, p.CheckComplete());
    Element(ELEM_OUTPUT, "Q02");
    Pin("Q02", 1, PIN_INPUT);
    EXPECT_EQ(0, p.CheckComplete()) << "an unwired output";
    // Q02 goes again, so that the cases below start from a program that passes and show just their
    // own effect.
    delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);

    // Elements of these three kinds stand here without a wire and do not make the program
    // incomplete.
    for (int type : {ELEM_SPLIT, ELEM_AQ, ELEM_NAQ}) {
        Element(type, "1001");
        EXPECT_EQ(1, p.CheckComplete()) << type;
        delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);
    }
    Element(ELEM_AND, "B001");
    Pin("B001", 0, PIN_OUTPUT);
    Wire("I01", 0, "B001", 1);
    EXPECT_EQ(0, p.CheckComplete()) << "a block whose output is unused";
}

TEST_F(WriteCheckTest, HighSpeedCounterNeedsItsCountInput)
{
    Element(ELEM_OUTPUT, "Q01");
    CCounter* c = static_cast<CCounter*>(Element(ELEM_COUNTER, "B001"));
    // With the output in use, the verdict hangs on input 1 alone. Left unwired, it passes in mode
    // 0 and is refused in modes 6 and 7.
    Wire("B001", 0, "Q01", 1);
    Pin("B001", 1, PIN_INPUT);
    for (int mode : {0, 6, 7}) {
        c->m_nMode = mode;
        EXPECT_EQ(mode == 0 ? 1 : 0, p.CheckComplete()) << mode;
    }
    Element(ELEM_HSINPUT, "HS-I01");
    // The counter is still in mode 7 from the last round, so it is the wire that turns the answer
    // to 1.
    Wire("HS-I01", 0, "B001", 1);
    EXPECT_EQ(1, p.CheckComplete());
}

// MX placed and wired as a user does: its value leaves by the analog output
// into a comparator, the digital output stays free.
TEST_F(WriteCheckTest, BlockDrivingOnlyByItsAnalogOutputPasses)
{
    Element(ELEM_AT, "AT01");
    Element(ELEM_MX, "B001");
    Element(ELEM_ANALOG_COMPARE, "B002");
    Element(ELEM_OUTPUT, "Q01");
    Element(ELEM_INPUT, "I01");
    Pin("B001", 0, PIN_OUTPUT);
    Wire("I01", 0, "B001", 1);
    Wire("AT01", 0, "B002", 1);
    Wire("B002", 0, "Q01", 1);
    EXPECT_EQ(0, p.CheckComplete()) << "MX drives nothing yet";
    // One output in use is enough for the block: output 1 of MX now drives B002 while output 0
    // stays free.
    Wire("B001", 1, "B002", 2);
    EXPECT_EQ(1, p.CheckComplete()) << "MX's analog output feeds the comparator";

    Element(ELEM_OUTPUT, "Q02");
    Pin("Q02", 1, PIN_INPUT);
    EXPECT_EQ(0, p.CheckComplete()) << "an output with its input missing";
}

TEST_F(WriteCheckTest, OperandCodesNameTheAnalogSources)
{
    Element(ELEM_AINPUT, "Ai01");
    Element(ELEM_AT, "AT02");
    Element(ELEM_NAINPUT, "NI03");
    Element(ELEM_INPUT, "I01");
    Element(ELEM_HIGH, "High001");
    Element(ELEM_TIMER, "B001");
    static_cast<CDR*>(Element(ELEM_DR, "DR"))->m_nRegister = 10;
    Element(ELEM_AS, "B005");
    Element(ELEM_SPLIT, "1001");
    // A split point takes its code from its symbol, not from its own name: 1002 stands for B001/3
    // and gives b001, 1004 stands for NI03 and gives NI03.
    Element(ELEM_SPLIT, "1002")->SetSymbol("B001/3");
    Element(ELEM_SPLIT, "1003");
    Element(ELEM_SPLIT, "1004")->SetSymbol("NI03");
    Element(ELEM_PID, "B009");
    // The digital sources I01 and High001 give a single blank. A block gives its name, with a
    // small b for output 2 of B001, and register 10 of DR is written in hexadecimal as 0A.
    const struct {
        const char* from;
        int out;
        const char* code;
    } rows[] = {
        {"Ai01", 0, " A01"}, {"AT02", 0, "AT02"}, {"NI03", 0, "NI03"}, {"I01", 0, " "},
        {"High001", 0, " "}, {"B001", 0, "B001"}, {"B001", 2, "b001"}, {"DR", 0, "DR0A"},
        {"B005", 1, "B005"}, {"1002", 0, "b001"}, {"1004", 0, "NI03"},
    };
    int in = 1;
    for (const auto& row : rows) {
        // A row gets its own input of B009, so no wire of an earlier row can be read by mistake.
        // After the eleven rows in is 12.
        Wire(row.from, row.out, "B009", in);
        EXPECT_EQ(CString(row.code), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), in))
            << row.from << "/" << row.out;
        ++in;
    }
    // Input 12 has a pin without a wire and input 40 has no pin at all; both give the blank.
    Pin("B009", in, PIN_INPUT);
    EXPECT_EQ(CString(" "), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), in));
    EXPECT_EQ(CString(" "), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), 40));
}

} // namespace

// Older HX4 firmware refuses, with its own message, the first element it
// cannot run; the same element passes from the version that brought it,
// and a station of the newer series is never refused.
TEST(FirmwareCheckTest, OlderFirmwareRefusesWhatItCannotRun)
{
    // refusedAt is a version that refuses the element, passesAt the one that first takes it, and
    // textId the message expected. set turns a fresh element into the form under test.
    struct Case {
        const char* what;
        int type;
        const char* name;
        std::function<void(CItemBase&)> set;
        float refusedAt, passesAt;
        UINT textId;
    };
    // The casts let one setter serve several kinds of element: a cast that does not match yields
    // null and is skipped. m is captured by value because the returned lambda outlives this call.
    auto mode = [](int m) {
        return [m](CItemBase& item) {
            if (auto* t = dynamic_cast<CTimer*>(&item)) t->m_nMode = m;
            if (auto* c = dynamic_cast<CCounter*>(&item)) c->m_nMode = m;
            if (auto* r = dynamic_cast<CRTC*>(&item)) r->m_nMode = m;
            if (auto* g = dynamic_cast<CAnalogCompare*>(&item)) g->m_nMode = m;
            if (auto* w = dynamic_cast<CPWM*>(&item)) w->m_nMode = m;
        };
    };
    // The mode reaches timers alone. The row for timer 15 needs it, since that number is tested
    // together with mode 6.
    auto number = [](int n, int m) {
        return [n, m](CItemBase& item) {
            if (auto* t = dynamic_cast<CTimer*>(&item)) { t->m_nNumber = n; t->m_nMode = m; }
            if (auto* c = dynamic_cast<CCounter*>(&item)) c->m_nNumber = n;
            if (auto* r = dynamic_cast<CRTC*>(&item)) r->m_nNumber = n;
            if (auto* g = dynamic_cast<CAnalogCompare*>(&item)) g->m_nNumber = n;
        };
    };
    // For rows whose kind or name is already enough. The number in a name is hexadecimal in H10,
    // M10 and N10, which stand for 16, but decimal in B100.
    auto nothing = [](CItemBase&) {};
    const Case cases[] = {
        {"timer mode 7", ELEM_TIMER, "B001", mode(7), 1.8f, 1.9f, IDS_FW_TIMER_MODE_ZERO},
        {"clock mode 4", ELEM_RTC, "B001", mode(4), 1.8f, 1.9f, IDS_FW_CLOCK_MODE_ZERO},
        {"comparator mode 5", ELEM_ANALOG_COMPARE, "B001", mode(5), 1.8f, 1.9f, IDS_FW_COMPARE_MODE_ZERO},
        {"block 100", ELEM_AND, "B100", nothing, 2.9f, 3.0f, IDS_FW_BLOCK_NUMBER},
        {"PID block", ELEM_PID, "B001", nothing, 2.9f, 3.0f, IDS_FW_ANALOG_BLOCKS},
        {"AT input", ELEM_AT, "AT01", nothing, 2.9f, 3.0f, IDS_FW_ANALOG_BLOCKS},
        {"timer 16", ELEM_TIMER, "B001", number(16, 0), 2.9f, 3.0f, IDS_FW_TIMER_NUMBER},
        {"timer 15 in mode 6", ELEM_TIMER, "B001", number(15, 6), 2.9f, 3.0f, IDS_FW_TIMER_NUMBER},
        {"counter mode 8", ELEM_COUNTER, "B001", mode(8), 2.9f, 3.0f, IDS_FW_COUNTER_MODE},
        {"counter 16", ELEM_COUNTER, "B001", number(16, 0), 2.9f, 3.0f, IDS_FW_COUNTER_NUMBER},
        {"clock 16", ELEM_RTC, "B001", number(16, 0), 2.9f, 3.0f, IDS_FW_CLOCK_NUMBER},
        {"comparator 16", ELEM_ANALOG_COMPARE, "B001", number(16, 0), 2.9f, 3.0f, IDS_FW_COMPARE_NUMBER},
        {"comparator mode 6", ELEM_ANALOG_COMPARE, "B001", mode(6), 2.9f, 3.0f, IDS_FW_COMPARE_MODE},
        {"HMI 16", ELEM_HMI, "H10", nothing, 2.9f, 3.0f, IDS_FW_HMI_NUMBER},
        {"PWM 2", ELEM_PWM, "P02", nothing, 2.9f, 3.0f, IDS_FW_PWM_NUMBER},
        {"PWM mode 2", ELEM_PWM, "P01", mode(2), 2.9f, 3.0f, IDS_FW_PWM_MODE},
        {"PWM period from V", ELEM_PWM, "P01",
         [](CItemBase& item) { static_cast<CPWM&>(item).m_nPeriodSrc[3] = PWM_SOURCE_V; }, 2.9f, 3.0f,
         IDS_FW_PWM_OPERANDS},
        {"marker 16", ELEM_MARKER, "M10", nothing, 2.9f, 3.0f, IDS_FW_MARKER_NUMBER},
        {"N marker 16", ELEM_NMARKER, "N10", nothing, 2.9f, 3.0f, IDS_FW_NMARKER_NUMBER},
        {"shift into M", ELEM_SHIFT, "S01",
         [](CItemBase& item) { static_cast<CShift&>(item).m_nCoilKind = SHIFT_COIL_M; }, 2.9f, 3.0f,
         IDS_FW_SHIFT_COILS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFBDProgram p;
        p.m_nSeries = 1;
        // A newer series gives 0 whatever the element, so without this check a wrong series would
        // blur the cause of a failure below.
        ASSERT_FALSE(p.IsSeries3());
        CItemBase* item = CreateElementOfType(c.type);
        item->SetName(c.name);
        c.set(*item);
        p.m_ItemList.Add(item);
        p.m_fFirmwareVersion = c.refusedAt;
        EXPECT_EQ(c.textId, OldFirmwareRefusal(p));
        p.m_fFirmwareVersion = c.passesAt;
        EXPECT_EQ(0u, OldFirmwareRefusal(p));
        // Back to the refusing version, so that the series alone accounts for the 0.
        p.m_fFirmwareVersion = c.refusedAt;
        p.m_nSeries = 0;
        EXPECT_EQ(0u, OldFirmwareRefusal(p)) << "newer series";
    }
}
