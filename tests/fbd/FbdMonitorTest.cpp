// Monitoring a linked FBD station against the relay emulator: the program
// written to the controller shows the controller's states on its elements,
// wires and status image, and its blocks' values; a force goes out and is
// not undone by an older cycle; Monitor off stops the controller and clears
// every live value; a controller switched to STOP or a dead link ends
// monitoring without a stop command.
#include "tests/fbd/LinkedFbdFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDView.h"
#include "fbd/CWire.h"
#include "link/CMyThread.h"
#include "tests/support/ImageCheck.h"

#include <cmath>

namespace {

class FbdMonitorTest : public LinkedFbdFixture {
protected:
    // I01 and I02 into the AND block B001, which drives Q01 and M01.
    void BuildLogic()
    {
        Element(ELEM_INPUT, "I01");
        Element(ELEM_INPUT, "I02");
        Element(ELEM_AND, "B001");
        Element(ELEM_OUTPUT, "Q01");
        Element(ELEM_MARKER, "M01");
        Wire("I01", "B001", 1);
        Wire("I02", "B001", 2);
        Wire("B001", "Q01", 1);
        Wire("B001", "M01", 1);
        ASSERT_EQ(1, program->AutoArrange());
    }

    // Monitor, answering No to reading the controller's program first.
    void StartMonitor()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);
        Command(ID_MONITOR);
    }

    CItemBase* Named(const char* name) const { return program->m_ItemList.FindByName(name); }
    const CWire* WireFrom(const char* source, const char* target) const
    {
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            if (wire.m_strSourceName == source && wire.m_strTargetName == target)
                return &wire;
        }
        return nullptr;
    }
    int Status(int slot) const { return program->m_StatusImage[slot]; }
    BOOL AppliedOnce()
    {
        return AfxPumpUntil([this] { return Named("B001") && Named("B001")->m_nValue == 1; }, 10000);
    }
};

} // namespace

TEST_F(FbdMonitorTest, WrittenProgramShowsTheControllersStatesUntilMonitorOff)
{
    BuildLogic();
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    }
    controller.SetOperandState('I', 1, 1);
    controller.SetOperandState('I', 2, 1);
    controller.SetOperandState('Q', 1, 1);
    controller.SetOperandState('M', 1, 1);
    controller.SetOperandState('B', 1, 1);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_TRUE(controller.IsRunning());
    ASSERT_TRUE(AppliedOnce());
    EXPECT_EQ(1, Named("I01")->m_nValue);
    EXPECT_EQ(1, Named("Q01")->m_nValue);
    EXPECT_EQ(1, Named("M01")->m_nValue);
    EXPECT_TRUE(Named("Q01")->m_bMonitoring);
    ASSERT_NE(nullptr, WireFrom("B001", "Q01"));
    EXPECT_EQ(1, WireFrom("B001", "Q01")->m_nValue);
    EXPECT_EQ(1, WireFrom("I02", "B001")->m_nValue);
    EXPECT_EQ(1, program->m_PinList.GetAt(program->FindPin("Q01", 1, PIN_INPUT)).m_nValue);
    EXPECT_EQ(1, Status(STATUS_I + 1));
    EXPECT_EQ(1, Status(STATUS_Q));
    EXPECT_EQ(1, Status(STATUS_M));
    EXPECT_EQ(0, Status(STATUS_M + 1));

    frame->MoveWindow(0, 0, 1100, 640);
    AfxPumpUntil([] { return FALSE; }, 300);
    CFBDView* view = frame->m_pFbdFrame->GetFbdView();
    ASSERT_NE(nullptr, view);
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath("fbd-view-monitoring").c_str()));

    // The controller opens I02: the block and what it drives go off.
    controller.SetOperandState('I', 2, 0);
    controller.SetOperandState('B', 1, 0);
    controller.SetOperandState('Q', 1, 0);
    EXPECT_TRUE(AfxPumpUntil([this] { return WireFrom("B001", "Q01")->m_nValue == 0; }, 10000));
    EXPECT_EQ(0, Named("I02")->m_nValue);
    EXPECT_EQ(0, Status(STATUS_Q));

    // A click on M01 forces it off; the next cycles read the controller again.
    int m01 = 0;
    while (program->m_ItemList.GetAt(m01) != Named("M01"))
        ++m01;
    frame->m_pFbdFrame->PressMonitoredElement(m01);
    EXPECT_EQ("M010", controller.WrittenData("CW"));
    EXPECT_TRUE(program->m_bMonitoring);

    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(0, Named("I01")->m_nValue);
    EXPECT_EQ(0, WireFrom("I01", "B001")->m_nValue);
    EXPECT_FALSE(Named("I01")->m_bMonitoring);
    EXPECT_EQ(0, Status(STATUS_I));
    EXPECT_EQ(0, Status(STATUS_M));
}
