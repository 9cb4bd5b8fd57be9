// The check before a write (every input and block drives something, every
// output is driven, a high-speed counter's count input is wired) and the
// operand codes by which the image names analog sources.
#include "tests/fbd_model/PinFixture.h"

namespace {

class WriteCheckTest : public PinFixture {
protected:
    void Wire(const char* from, int out, const char* to, int in)
    {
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
    delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);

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
    Wire("B001", 0, "Q01", 1);
    Pin("B001", 1, PIN_INPUT);
    for (int mode : {0, 6, 7}) {
        c->m_nMode = mode;
        EXPECT_EQ(mode == 0 ? 1 : 0, p.CheckComplete()) << mode;
    }
    Element(ELEM_HSINPUT, "HS-I01");
    Wire("HS-I01", 0, "B001", 1);
    EXPECT_EQ(1, p.CheckComplete());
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
    Element(ELEM_SPLIT, "1002")->SetSymbol("B001/3");
    Element(ELEM_SPLIT, "1003");
    Element(ELEM_SPLIT, "1004")->SetSymbol("NI03");
    Element(ELEM_PID, "B009");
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
        Wire(row.from, row.out, "B009", in);
        EXPECT_EQ(CString(row.code), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), in))
            << row.from << "/" << row.out;
        ++in;
    }
    Pin("B009", in, PIN_INPUT);
    EXPECT_EQ(CString(" "), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), in));
    EXPECT_EQ(CString(" "), p.GetOperandCode(*p.m_ItemList.FindByName("B009"), 40));
}

} // namespace
