// The settings windows on an FBD station, opened by their menu commands:
// Analog Set keeps gain, offset and sign as the FBD station's integers and
// sends all eight channels when linked; Network Set and Module System Set
// read the module through the FBD frame and write it back; a click on a
// high-speed input block of a simulated diagram opens its value popup.
#include "settings/CAnalogSetDlg.h"
#include "settings/CNetworkSetDlg.h"
#include "settings/FbdSimPopups.h"
#include "settings/StationToolWindows.h"

#include "app/AppProgramBaseUi.h"
#include "app/CommandRules.h"
#include "fbd/CAT.h"
#include "fbd/CAinput.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CHSInput.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "platform/CButton.h"
#include "platform/CMenu.h"
#include "platform/GuiInput.h"
#include "tests/app/AppFixture.h"
#include "tests/support/EmulatedController.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives each test a project whose station 1 is an FBD station, selected and reachable through
// program. The emulated controller stays idle until a test calls Link, so the same fixture serves
// linked and unlinked cases.
class FbdSettingsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The interface object is installed before the project is made, so code that asks for it
        // during the setup finds it.
        SetProgramBaseUi(&ui);
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        program = frame->GetDocument()->GetCurrentFbdProgram();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use program
        // without checking it.
        ASSERT_NE(nullptr, program);
    }

    // The emulator stops while the frame still exists, and the interface pointer is cleared last,
    // before the fixture member it points to is destroyed.
    void TearDown() override
    {
        emulated.Stop();
        AppFixture::TearDown();
        SetProgramBaseUi(nullptr);
    }

    void Link()
    {
        LinkOnLine(emulated.Start(*program));
        ASSERT_TRUE(program->m_bLinked);
    }

    // Keys typed into a box: digits, signs and '\b' for Backspace.
    static void Type(CDialog& d, int id, const char* keys)
    {
        CWnd* box = d.GetDlgItem(id);
        box->SetFocus();
        // Digit characters equal their virtual key codes, but '-' is 0x2D, the code of VK_INSERT,
        // so it must be mapped to the keypad's minus key.
        for (const char* k = keys; *k; ++k)
            ASSERT_TRUE(SimulateKey(box, *k == '\b' ? VK_BACK : *k == '-' ? VK_SUBTRACT : UINT(*k)));
    }

    static CString Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }

    // Counts over the whole log the controller returns, not just over the requests of the last
    // command.
    int Count(const std::string& letters) const
    {
        const std::vector<std::string> log = controller.RequestLog();
        return int(std::count(log.begin(), log.end(), letters));
    }

    void ReopenStation(const std::string& path)
    {
        SaveAndReopen(path);
        ASSERT_TRUE(frame->SelectStation(1));
        // The reload builds the stations anew, so program must be fetched again; the pointer from
        // before belongs to the closed project.
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_NE(nullptr, program);
    }

    CAppProgramBaseUi ui;
    EmulatedController emulated;
    // Refers into emulated, so it has to be declared after that member.
    CRelayController& controller = emulated.controller;
    CFBDProgram* program = nullptr;
};

// ---- Analog Set ----

TEST_F(FbdSettingsTest, AnalogSetStoresIntegersAndSurvivesAReload)
{
    CHX5Doc* doc = frame->GetDocument();
    // Cleared so that the flag checked after the command can be credited to the dialog's OK.
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_ANALOG_SET, IDOK, [this](CDialog& d) {
        // A fresh FBD station's sign flags are clear: every offset is minus 0.
        EXPECT_EQ(CString("10"), Text(d, IDC_AS_GAIN1));
        EXPECT_EQ(CString("-0"), Text(d, IDC_AS_OFFSET1));
        // Two Backspaces empty the box holding 10 before 125 goes in; the offsets below start from
        // the two characters of -0 in the same way.
        Type(d, IDC_AS_GAIN3, "\b\b125");
        Type(d, IDC_AS_OFFSET3, "\b\b-7");
        // The gain box takes three digits: 1, 0 and 0 stand and the last 0 is refused, leaving
        // 100.
        Type(d, IDC_AS_GAIN8, "\b\b1000");
        Type(d, IDC_AS_OFFSET8, "\b\b5");
        Type(d, IDC_AS_OFFSET5, "\b\b");
        EXPECT_EQ(CString("100"), Text(d, IDC_AS_GAIN8));
        SaveWindowImage(&d, ScreenshotPath("settings-fbd-analog").c_str());
    });
    Command(ID_FBD_ANALOG_SET);
    // The arrays are indexed by channel number from 1, so box 3 is element 3.
    EXPECT_EQ(125, program->m_nAnalogGain[3]);
    EXPECT_EQ(-7, program->m_nAnalogOffset[3]);
    // The flag is 0 for minus and 1 for plus. The integer -7 carries its sign already, but minus 0
    // and plus 0 can be told apart by the flag alone.
    EXPECT_EQ(0, program->m_nAnalogSetFlag[3]);
    EXPECT_EQ(100, program->m_nAnalogGain[8]);
    EXPECT_EQ(5, program->m_nAnalogOffset[8]);
    EXPECT_EQ(1, program->m_nAnalogSetFlag[8]);
    // A lone minus sign stays minus 0; an emptied box becomes plus 0.
    EXPECT_EQ(0, program->m_nAnalogSetFlag[1]);
    EXPECT_EQ(1, program->m_nAnalogSetFlag[5]);
    EXPECT_TRUE(doc->IsModified());

    ReopenStation(MakeTestDir("fbd_analog") + "/analog.hxp");
    EXPECT_EQ(125, program->m_nAnalogGain[3]);
    EXPECT_EQ(-7, program->m_nAnalogOffset[3]);
    EXPECT_EQ(1, program->m_nAnalogSetFlag[8]);

    // Cancel stores nothing.
    script.Dialog(IDD_ANALOG_SET, IDCANCEL, [](CDialog& d) { Type(d, IDC_AS_GAIN3, "\b"); });
    // After the Backspace the box no longer reads 125, so a stored edit would show up in the check
    // below.
    Command(ID_FBD_ANALOG_SET);
    EXPECT_EQ(125, program->m_nAnalogGain[3]);
}

TEST_F(FbdSettingsTest, AnalogSetSendsEveryChannelAndStopsAtAFailedOne)
{
    Link();
    program->m_nAnalogGain[3] = 125;
    program->m_nAnalogOffset[3] = -7;
    CAnalogSetDlg dlg;
    // This buffer hides the fixture's frame, the main window, until the end of the test.
    BYTE frame[32] = {};
    dlg.BuildFbdAnalogRequest(frame, 3, *program);
    // The data "3125-07" is channel 3, gain in three digits, then the sign and two offset digits.
    // The bytes from 0x02 to the 7 add up to 0x2CA, whose low byte gives the characters CA before
    // the closing 0x03.
    const BYTE expected[17] = { 0x02, '?', '0', '1', '1', 'A', 'W', '3', '1', '2', '5', '-', '0', '7', 'C', 'A', 0x03 };
    EXPECT_TRUE(std::equal(expected, expected + 17, frame));

    ModalScript script;
    script.Dialog(IDD_ANALOG_SET, IDOK);
    Command(ID_FBD_ANALOG_SET);
    // One request per channel. Building the frame above sent nothing, so it does not add to the
    // count.
    EXPECT_EQ(8, Count("AW"));
    // Channels at the defaults go out too, with the station's minus sign.
    EXPECT_EQ("8010-00", controller.WrittenData("AW"));

    // A failed exchange on channel 2 leaves 3..8 unsent; all values stay.
    controller.SetFaultAfter(1, RelayFault::NoReply);
    // Channel 7 is edited because it comes after the failing one: its new gain must be stored
    // although it is not sent.
    script.Dialog(IDD_ANALOG_SET, IDOK, [](CDialog& d) { Type(d, IDC_AS_GAIN7, "\b\b77"); });
    Command(ID_FBD_ANALOG_SET);
    // The last request the controller saw is channel 2's.
    EXPECT_EQ("2010-00", controller.WrittenData("AW"));
    // The missing reply also drops the link, not just the rest of the transfer.
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_EQ(77, program->m_nAnalogGain[7]);
}

TEST_F(FbdSettingsTest, AnalogSetIsOnTheFbdOperationMenuAndOffWhileMonitored)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_FBD_MENU));
    CString label;
    // GetMenuString returns the length of the label, so 0 would mean that the menu has no such
    // command.
    EXPECT_GT(menu.GetMenuString(ID_FBD_ANALOG_SET, label, MF_BYCOMMAND), 0);

    StationFlags flags = StationFlagsOf(frame->GetDocument());
    EXPECT_TRUE(EvaluateCommandRule(ID_FBD_ANALOG_SET, flags).bEnable);
    // Only this flag differs from the state that was just enabled, so monitoring alone turns the
    // command off.
    flags.bMonitoring = TRUE;
    EXPECT_FALSE(EvaluateCommandRule(ID_FBD_ANALOG_SET, flags).bEnable);
}

// ---- Network Set and Module System Set ----

const char* const kModuleAddresses = "C0A80001FFFFFF00C0A800FE00000000";

TEST_F(FbdSettingsTest, NetworkSetReadsTheModuleAndWritesItBack)
{
    Link();
    controller.SetFirmware('2', '0');
    // The program and the emulated controller are put at the same firmware version, 2.0.
    program->m_fFirmwareVersion = 2.0f;
    controller.SetReplyData("SRI", kModuleAddresses);
    controller.SetReplyData("SRS", "S");
    // The program says 1 while the module answers S, which the dialog shows as 0. A dialog filled
    // from the program instead of the module would fail the check on master.
    program->m_nNetworkRole = 1;
    CString ip, gateway;
    int master = -1;
    ModalScript script;
    script.Dialog(IDD_NETWORK_SET, IDOK, [&](CDialog& d) {
        auto& dlg = static_cast<CNetworkSetDlg&>(d);
        ip = dlg.m_ipAddressText;
        gateway = dlg.m_gatewayText;
        master = dlg.m_isNetworkMaster;
        EXPECT_TRUE(dlg.m_writeAvailable);
        // With the write box ticked, OK sends the settings to the module and then reports the
        // result in a message box.
        static_cast<CButton*>(dlg.GetDlgItem(IDC_NET_WRITE))->SetCheck(1);
        SaveWindowImage(&d, ScreenshotPath("settings-fbd-network").c_str());
    });
    script.MessageBox(IDOK);
    Command(ID_NETWORK_SET);
    EXPECT_EQ(CString("192.168.0.1"), ip);
    EXPECT_EQ(CString("192.168.0.254"), gateway);
    EXPECT_EQ(0, master);
    // Nothing was edited, so the same 32 digits must come back, which checks reading and
    // formatting against each other.
    EXPECT_EQ(std::string(kModuleAddresses), controller.WrittenData("SWI"));
    const std::string role = controller.WrittenData("SWS");
    ASSERT_EQ(8u, role.size());
    // The role goes out as eight bytes, S and seven zero bytes. The strings are built with their
    // lengths because a comparison of C strings would stop after the S.
    EXPECT_EQ(std::string("S") + std::string(7, '\0'), role);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Write OK!"), script.messageTexts[0]);
}

TEST_F(FbdSettingsTest, TheRoleIsNeitherWrittenNorToldOnAnUnlinkedStation)
{
    ModalScript script;
    // The script is there to catch a message box; the call must fail silently, without one.
    EXPECT_FALSE(frame->m_pFbdFrame->WriteNetworkRole());
    EXPECT_TRUE(script.messageTexts.empty());
}

TEST_F(FbdSettingsTest, ModuleSystemSetReadsTheModuleFirst)
{
    Link();
    controller.SetReplyData("SR", "000211");
    // The 3 and the 30 expected below can come only from this answer, since the SR answer holds no
    // 3; 30 is a two-digit field.
    controller.SetReplyData("SRM", "2311301");
    Command(ID_MODULE_SYSTEM_SET);
    EXPECT_EQ(2, program->m_nSysSetting2);
    EXPECT_EQ(3, program->m_nSysSetting11);
    EXPECT_EQ(1, program->m_bFiveContact);
    EXPECT_EQ(30, program->m_nSysSetting9);
    EXPECT_EQ(1, program->m_nRegisterType);
    // The window is modeless: the command returns while it is open, and the test has to close it
    // before going on.
    EXPECT_TRUE(frame->m_dlgModuleSystemSet.IsWindow());
    frame->m_dlgModuleSystemSet.SendMessage(WM_COMMAND, IDCANCEL);

    // A failed exchange ends the read with what came before it.
    controller.SetFaultOn("SRM", RelayFault::NoReply);
    // Reset from 30, so that a value stored by the failed read could not pass unnoticed.
    program->m_nSysSetting9 = 0;
    EXPECT_EQ(0, frame->m_pFbdFrame->OnModuleSystemSet());
    EXPECT_EQ(0, program->m_nSysSetting9);
}

// ---- the high-speed value popup ----

TEST_F(FbdSettingsTest, AClickOnAHighSpeedBlockWhileSimulatingOpensItsValuePopup)
{
    CFBDView* view = frame->m_pFbdFrame->GetFbdView();
    ASSERT_NE(nullptr, view);
    CItemBase* block = program->CreateElement(ELEM_HSINPUT);
    ASSERT_NE(nullptr, block);
    block->m_strName = "HS-I02";
    block->m_ptPos = CPoint(100, 100);
    program->m_ItemList.Add(block);
    // Add appends, so the new block has the last index, the one the popup must report.
    const int index = program->m_ItemList.GetCount() - 1;
    program->m_bSimulating = 1;

    auto clickAt = [&](CPoint diagram) {
        // The layout is read anew for every click, so the diagram point is converted with the
        // view's present position and scale. The extra pixel moves the point off the edge.
        const FbdDiagramLayout l = view->CurrentLayout();
        const CPoint client(l.X(diagram.x) + 1, l.Y(diagram.y) + 1);
        ASSERT_TRUE(SimulateMouse(view, WM_LBUTTONDOWN, client, MK_LBUTTON));
        ASSERT_TRUE(SimulateMouse(view, WM_LBUTTONUP, client));
    };
    clickAt(block->GetHitBox().CenterPoint());
    CAnalogValueDlg& popup = InstalledFbdSimPopups().m_highSpeedValue;
    ASSERT_TRUE(popup.IsWindow());
    EXPECT_EQ(index, popup.m_elemIndex);
    // The Backspace clears the old value, so that 450 is not appended to it.
    Type(popup, IDC_HSV_EDIT, "\b450");
    EXPECT_EQ(450, static_cast<CHSInput*>(block)->m_nSetValue);
    // The 2 in the block's name HS-I02 picks the table element; the value goes to the block and to
    // the program's table alike.
    EXPECT_EQ(450, program->m_nHsSetValue[2]);

    // A press away from the block closes the popup again.
    clickAt(CPoint(600, 400));
    EXPECT_FALSE(popup.IsWindow());
    program->m_bSimulating = 0;
}

// ---- the station tool windows ----

TEST_F(FbdSettingsTest, ToolWindowsDriveTheFbdDiagramsInputs)
{
    // The name is given before the element is added, because its number ties the element to a
    // channel: Ai05 to analog value 5, AT02 to AT value 2.
    auto add = [this](int type, const char* name) {
        CItemBase* element = CFBDProgram::CreateElement(type);
        element->m_strName = name;
        program->m_ItemList.Add(element);
        return element;
    };
    auto* hs1 = static_cast<CHSInput*>(add(ELEM_HSINPUT, "HS-I01"));
    auto* hs2 = static_cast<CHSInput*>(add(ELEM_HSINPUT, "HS-I02"));
    auto* ai1 = static_cast<CAinput*>(add(ELEM_AINPUT, "Ai01"));
    auto* ai5 = static_cast<CAinput*>(add(ELEM_AINPUT, "Ai05"));
    CItemBase* i09 = add(ELEM_INPUT, "I09");
    CItemBase* i01 = add(ELEM_INPUT, "I01");
    auto* at2 = static_cast<CAT*>(add(ELEM_AT, "AT02"));
    program->m_nModelCode = 0x90;
    // The tools are offered while the station simulates.
    program->m_bSimulating = 1;
    StationToolWindows& tools = ToolWindowsOf(*frame->m_pFbdFrame);

    Command(ID_HIGH_SPEED_INPUT_TOOL);
    ASSERT_TRUE(tools.highSpeed.IsWindow());
    tools.highSpeed.SetDlgItemText(IDC_HS_VALUE1, "250");
    tools.highSpeed.SetDlgItemText(IDC_HS_VALUE2, "40");
    // These two values take effect when the Set button is clicked, whereas the expansion and AT
    // windows below store a value as soon as the text changes.
    static_cast<CButton*>(tools.highSpeed.GetDlgItem(IDC_HS_SET))->Click();
    EXPECT_EQ(250, hs1->m_nSetValue);
    EXPECT_EQ(40, hs2->m_nSetValue);
    EXPECT_EQ(250, program->m_nHsSetValue[1]);

    Command(ID_ANALOG_TOOL);
    ASSERT_TRUE(tools.analog.IsWindow());
    static_cast<CButton*>(tools.analog.GetDlgItem(IDC_ANALOG_ON_FIRST))->Click();
    EXPECT_FLOAT_EQ(9.8f, program->m_fAiValue[1]);
    EXPECT_FLOAT_EQ(9.8f, ai1->m_fAnalogValue);
    // One button drives two elements: it puts Ai01 at 9.8 and switches on the digital input I09.
    EXPECT_EQ(1, i09->m_nValue);
    SaveWindowImage(&tools.analog, ScreenshotPath("settings-fbd-analog-tool").c_str());

    Command(ID_EXPAND_ANALOG_TOOL);
    ASSERT_TRUE(tools.expandAnalog.IsWindow());
    // The first box of this window is channel 5, not channel 1.
    tools.expandAnalog.SetDlgItemText(IDC_CHANNEL_EDIT1, "5.00");
    EXPECT_FLOAT_EQ(5.0f, ai5->m_fAnalogValue);
    EXPECT_FLOAT_EQ(5.0f, program->m_fAiValue[5]);

    Command(ID_AT_TOOL);
    ASSERT_TRUE(tools.at.IsWindow());
    tools.at.SetDlgItemText(IDC_CHANNEL_EDIT2, "-40.0");
    // The AT value is kept in tenths, so -40.0 becomes -400.
    EXPECT_EQ(-400, at2->m_nCurrent);
    EXPECT_EQ(-400, program->m_nAtValue[2]);

    Command(ID_INPUT_STATUS_TOOL);
    ASSERT_TRUE(tools.inputStatus.IsWindow());
    // The notification code for a button click is 0, so the bare control id is enough as the
    // message's parameter.
    tools.inputStatus.SendMessage(WM_COMMAND, IDC_IST_INPUT_FIRST);
    EXPECT_EQ(1, i01->m_nValue);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    program->m_bSimulating = 0;
}

} // namespace
