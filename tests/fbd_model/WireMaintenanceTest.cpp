// Taking connections apart: a pin disconnected, split pairs removed in
// pairs (with no orphan pins), wires repaired from the input labels,
// outputs asked whether they drive anything, split points carrying values.
#include "tests/fbd_model/PinFixture.h"

namespace {

// SplitWire lays one connection through a split pair: M01 drives 1001, and 1002 drives input 1 of
// B001. The symbol of 1001 names the target (B001/1), that of 1002 the source (M01).
class WireMaintenanceTest : public PinFixture {};

TEST_F(WireMaintenanceTest, DisconnectingAtASplitPairRemovesBothHalvesAndTheirPins)
{
    SplitWire();
    // The wire cut here runs from 1002 to B001. The pair and the wire from M01 to 1001 have to go
    // with it, which brings the link count of M01 back to 0.
    p.DisconnectPin(*p.m_ItemList.FindByName("B001"), 1, PIN_INPUT);
    EXPECT_EQ(0, p.m_WireList.GetCount());
    EXPECT_EQ(nullptr, p.m_ItemList.FindByName("1001"));
    EXPECT_EQ(nullptr, p.m_ItemList.FindByName("1002"));
    EXPECT_EQ(0, PinsOf("1001") + PinsOf("1002"));
    EXPECT_EQ(0, At(m01).m_nLinkCount);
    EXPECT_EQ(0, p.m_PinList.GetAt(p.FindPin("B001", 1, PIN_INPUT)).m_bConnected);
}

TEST_F(WireMaintenanceTest, SplitPointsGoInPairsWithoutOrphanPins)
{
    SplitWire();
    // Three calls that must change nothing: B001 is no split point, and I01 and 1003 are not in
    // the program. The four elements are M01, B001, 1001 and 1002.
    p.RemoveSplitPoint("B001");
    p.RemoveSplitPoint("I01");
    EXPECT_EQ(4, p.m_ItemList.GetCount());
    p.RemoveSplitPoint("1003");
    EXPECT_EQ(4, p.m_ItemList.GetCount());
    // The emitting end's wire was taken away first: removing the receiving
    // end still takes the emitting end's pin with it.
    p.m_ItemList.DeleteAll();
    p.m_PinList.RemoveAll();
    p.m_WireList.RemoveAll();
    SplitWire();
    p.m_WireList.RemoveAt(1);
    p.RemoveSplitPoint("1001");
    EXPECT_EQ(0, PinsOf("1001") + PinsOf("1002"));
    EXPECT_EQ(nullptr, p.m_ItemList.FindByName("1002"));
}

TEST_F(WireMaintenanceTest, DisconnectingAnOutputRemovesOneWire)
{
    Element(ELEM_INPUT, "I01");
    const CItemPin out = Pin("I01", 0, PIN_OUTPUT);
    for (const char* gate : {"B001", "B002", "B003"}) {
        Element(ELEM_AND, gate);
        p.Connect(out, Pin(gate, 1, PIN_INPUT), 0);
    }
    // Three wires leave this pin. The first one goes, so B002 moves up to index 0 and the link
    // count falls from 3 to 2. out is a copy made before the wires, so the count is read through
    // At.
    p.DisconnectPin(*p.m_ItemList.FindByName("I01"), 0, PIN_OUTPUT);
    ASSERT_EQ(2, p.m_WireList.GetCount());
    EXPECT_EQ(CString("B002"), p.m_WireList.GetAt(0).m_strTargetName);
    EXPECT_EQ(2, At(out).m_nLinkCount);
}

TEST_F(WireMaintenanceTest, RepairFollowsTheInputLabels)
{
    Element(ELEM_TIMER, "T01");
    Element(ELEM_AND, "B001");
    Element(ELEM_INPUT, "I01");
    // T01 gets two pins with output number 0. The name in the label fits both, so m_nPeerId has to
    // decide, and the repaired wire must start at the second.
    Pin("T01", 0, PIN_OUTPUT);
    const CItemPin out = Pin("T01", 0, PIN_OUTPUT);
    CItemPin in = Pin("B001", 1, PIN_INPUT);
    CItemPin& label = p.m_PinList.GetAt(p.m_PinList.FindIndexById(in.m_nId));
    label.m_strSource = "T01";
    label.m_nPeerId = out.m_nId;
    p.RepairWires();
    ASSERT_EQ(1, p.m_WireList.GetCount());
    EXPECT_EQ(out.m_nId, p.m_WireList.GetAt(0).m_nSourcePin);
    EXPECT_EQ(1, At(out).m_nLinkCount);
    // Relabelled to another source: the wire goes and the output loses it.
    p.m_PinList.GetAt(p.m_PinList.FindIndexById(in.m_nId)).m_strSource = "I01";
    // m_nPeerId still holds the pin of T01, but the name decides. I01 has no output pin, so no new
    // wire takes the place of the old one.
    p.RepairWires();
    EXPECT_EQ(0, p.m_WireList.GetCount());
    EXPECT_EQ(0, At(out).m_nLinkCount);
    EXPECT_EQ(CString("I01"), At(in).m_strSource) << "no I01 output pin: stays labelled";
}

TEST_F(WireMaintenanceTest, OutputsInUseAndSplitPointValues)
{
    SplitWire();
    Element(ELEM_TIMER, "B002");
    const CItemPin value = Pin("B002", 1, PIN_OUTPUT);
    p.Connect(value, Pin("B001", 2, PIN_INPUT), 1);
    EXPECT_EQ(1, p.IsOutputUsed("M01", 0));
    EXPECT_EQ(0, p.IsOutputUsed("B001", 0));
    EXPECT_EQ(1, p.IsOutputUsed("B002", 1));
    p.Connect(Pin("B002", 0, PIN_OUTPUT), Pin("B002", 1, PIN_INPUT), 1);
    EXPECT_EQ(0, p.IsOutputUsed("B002", 1)) << "fed back into itself";

    p.m_ItemList.FindByName("M01")->m_nValue = 1;
    // One call carries the value over the whole pair, from M01 into 1001 and on into 1002.
    p.UpdateSplitPoints();
    EXPECT_EQ(1, p.m_ItemList.FindByName("1001")->m_nValue);
    EXPECT_EQ(1, p.m_ItemList.FindByName("1002")->m_nValue);
}

// Every kind's name is renamed in split symbols, by the whole part before
// '/', never by a three-character prefix.
TEST_F(WireMaintenanceTest, RenameReachesPinsWiresLabelsAndSplitSymbolsOfEveryKind)
{
    SplitWire();
    p.RenameElement("M01", "M02");
    EXPECT_EQ(CString("M02"), p.m_WireList.GetAt(0).m_strSourceName);
    EXPECT_EQ(CString("M02"), p.m_PinList.GetAt(p.FindPin("1001", 1, PIN_INPUT)).m_strSource);
    EXPECT_EQ(1, p.FindPin("M02", 0, PIN_OUTPUT) >= 0);
    EXPECT_EQ(CString("M02"), p.m_ItemList.FindByName("1002")->m_strSymbol);
    p.RenameElement("B001", "B007");
    EXPECT_EQ(CString("B007/1"), p.m_ItemList.FindByName("1001")->m_strSymbol);
    EXPECT_EQ(CString("B007"), p.m_WireList.GetAt(1).m_strTargetName);

    const struct {
        const char *from, *to, *symbol, *renamed;
    } rows[] = {{"AT01", "AT02", "AT01", "AT02"},    {"AQ0A", "AQ0B", "AQ0A/1", "AQ0B/1"},
                {"NI01", "NI02", "NI01", "NI02"},    {"LG01", "LG02", "LG01", "LG02"},
                {"Ai01", "Ai03", "Ai01", "Ai03"},    {"HS-I01", "HS-I02", "HS-I01", "HS-I02"},
                {"I01", "I02", "I011", "I011"},      {"B001", "B002", "B0012", "B0012"}};
    // No element bears the old names, so a row tests the split symbol alone. AQ0A/1 keeps its /1,
    // while I011 and B0012 merely begin with the old name and stay.
    for (const auto& row : rows) {
        CItemBase* split = Element(ELEM_SPLIT, "1010");
        split->SetSymbol(row.symbol);
        p.RenameElement(row.from, row.to);
        EXPECT_EQ(CString(row.renamed), split->m_strSymbol) << row.from;
        // RemoveAt hands the element back to the caller, who deletes it; the next row can then use
        // the name 1010 again.
        delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);
    }
}

} // namespace
