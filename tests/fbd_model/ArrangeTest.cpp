// Automatic arrangement by signal flow, checked column by column: a small
// upload-like diagram, a chain that wraps into a second band, a self-holding
// loop that must be cut and joined again, and a diagram too wide to arrange.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

class ArrangeTest : public ::testing::Test {
protected:
    // An element with its pins staged as placing stages them.
    CItemBase* Element(int type, const char* name)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        item->m_ptPos = CPoint(500, 500);
        p.BuildPanelPinList(item);
        for (int i = 0; i < p.m_PanelPins.GetCount(); ++i)
            p.m_PinList.Add(p.m_PanelPins.GetAt(i));
        p.m_ItemList.Add(item);
        return item;
    }
    void Wire(const char* from, const char* to, int input)
    {
        p.Connect(p.m_PinList.GetAt(p.FindPin(from, 0, PIN_OUTPUT)),
                  p.m_PinList.GetAt(p.FindPin(to, input, PIN_INPUT)), 1);
    }
    CPoint At(const char* name) const { return p.m_ItemList.FindByName(name)->m_ptPos; }

    CFBDProgram p;
};

TEST_F(ArrangeTest, OutputFedByAGateOfTwoInputsLandsColumnByColumn)
{
    Element(ELEM_INPUT, "I01");
    Element(ELEM_INPUT, "I02");
    Element(ELEM_AND, "B001");
    Element(ELEM_OUTPUT, "Q01");
    Wire("I01", "B001", 1);
    Wire("I02", "B001", 2);
    Wire("B001", "Q01", 1);
    EXPECT_EQ(1, p.AutoArrange());
    EXPECT_EQ(CPoint(961, 40), At("Q01"));
    EXPECT_EQ(CPoint(833, 40), At("B001"));
    EXPECT_EQ(CPoint(705, 40), At("I01"));
    EXPECT_EQ(CPoint(705, 164), At("I02"));
    EXPECT_EQ(1, p.m_nPagesDown);
    EXPECT_EQ(1, p.m_nPagesAcross);
    // Pins follow their elements and every wire is rebuilt with a route.
    EXPECT_EQ(CPoint(833 + 60, 40 + 30), p.m_PinList.GetAt(p.FindPin("B001", 0, PIN_OUTPUT)).m_ptPos);
    EXPECT_EQ(CPoint(833, 40 + 15), p.m_PinList.GetAt(p.FindPin("B001", 1, PIN_INPUT)).m_ptPos);
    ASSERT_EQ(3, p.m_WireList.GetCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(4u, p.m_WireList.GetAt(i).m_route.size());
    EXPECT_EQ(1, p.m_PinList.GetAt(p.FindPin("B001", 0, PIN_OUTPUT)).m_nLinkCount);
    // The arrangement's own snapshot is a redo entry the next step replaces.
    EXPECT_TRUE(p.CanRedo());
}

TEST_F(ArrangeTest, LongChainWrapsIntoASecondBand)
{
    const char* names[] = {"B001", "B002", "B003", "B004", "B005",
                           "B006", "B007", "B008", "B009", "Q01"};
    for (int i = 0; i < 9; ++i)
        Element(ELEM_NOT, names[i]);
    Element(ELEM_OUTPUT, "Q01");
    for (int i = 0; i + 1 < 10; ++i)
        Wire(names[i], names[i + 1], 1);
    EXPECT_EQ(1, p.AutoArrange());
    for (int k = 0; k < 8; ++k) // from the end: columns 7 down to 0 of row 0
        EXPECT_EQ(CPoint(128 * (7 - k) + 65, 40), At(names[9 - k])) << names[9 - k];
    EXPECT_EQ(CPoint(128 * 7 + 65, 164), At("B002"));
    EXPECT_EQ(CPoint(128 * 6 + 65, 164), At("B001"));
}

TEST_F(ArrangeTest, SelfHoldingLoopIsCutArrangedAndJoinedAgain)
{
    Element(ELEM_MARKER, "M01");
    Element(ELEM_OR, "B001");
    Element(ELEM_AND, "B002");
    Element(ELEM_INPUT, "I01");
    Wire("M01", "B001", 1);
    Wire("B001", "B002", 1);
    Wire("B002", "M01", 1);
    Wire("I01", "B001", 2);
    Wire("I01", "B002", 2);
    EXPECT_EQ(1, p.AutoArrange());
    EXPECT_EQ(CPoint(961, 40), At("M01"));
    EXPECT_EQ(CPoint(833, 40), At("B002"));
    EXPECT_EQ(5, p.m_WireList.GetCount()) << "the cut wire is joined again";
    const CItemPin& in = p.m_PinList.GetAt(p.FindPin("B001", 1, PIN_INPUT));
    EXPECT_EQ(CString("M01"), in.m_strSource);
    EXPECT_EQ(1, in.m_bConnected);
}

TEST_F(ArrangeTest, TooManyEndsInOneColumnIsRefused)
{
    for (int i = 0; i < 51; ++i) {
        CString name;
        name.Format("I%02X", i + 1);
        Element(ELEM_INPUT, name);
    }
    EXPECT_EQ(0, p.AutoArrange());
    EXPECT_EQ(UINT(IDS_FBD_ARRANGE_TOO_MANY), p.m_nArrangeError);
    EXPECT_EQ(CPoint(500, 500), At("I01")) << "nothing moved";
}

} // namespace
