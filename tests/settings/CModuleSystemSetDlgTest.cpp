// The module system window: state memory choice and its marker count, the
// hidden scan time carried through, the data register sign conversion, and
// OK offline, refused at the running question, and written to a linked
// controller (the relay emulator) in its five requests.
#include "settings/CModuleSystemSetDlg.h"

#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "resource.h"
#include "link/StationSettingFields.h"
#include "tests/support/LinkedStationFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the window modeless against the base fixture's program and emulated controller. A test sets
// up both, calls Open, works the controls and then reads back what OK left in them.
class ModuleSystemSetDlgTest : public LinkedStationTest<CLadderProgram> {
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, since the dialog still points at
        // that fixture's program.
        if (dlg.IsWindow())
            dlg.DestroyWindow();
        LinkedStationTest::TearDown();
    }

    void Open()
    {
        // OK hides the window without destroying it, so a second Open in the same test has to
        // remove the old one before Create.
        if (dlg.IsWindow())
            dlg.DestroyWindow();
        // The program must be set before Create, because the controls are filled from it then. A
        // test that changes a setting directly has to do so before Open.
        dlg.m_program = &program;
        ASSERT_TRUE(dlg.Create(IDD_MODULE_SYSTEM_SET));
        dlg.ShowWindow(SW_SHOW);
    }

    void Click(int id) { static_cast<CButton*>(dlg.GetDlgItem(id))->Click(); }
    void ChooseRange(int index)
    {
        // Setting the selection from code sends no notification, so the message that makes the
        // window recount the markers is sent by hand.
        Combo(dlg, IDC_MSS_MEMORY_RANGE).SetCurSel(index);
        dlg.SendMessage(WM_COMMAND, WPARAM(MAKELONG(IDC_MSS_MEMORY_RANGE, CBN_SELCHANGE)), 0);
    }

    CModuleSystemSetDlg dlg;
};

// A data register's source cell: kind nibble and five BCD digits.
void SetRegister(CLadderProgram& p, int n, BYTE b1, BYTE b2, BYTE b3)
{
    // Registers count from 1 and take 10 bytes each, behind one leading byte; the source cell
    // starts at the second byte of a register's block. Register 1 is thus at offset 2 and register
    // 2 at offset 12.
    BYTE* cell = p.m_RegisterParams + 1 + 10 * (n - 1) + 1;
    cell[0] = b1;
    cell[1] = b2;
    cell[2] = b3;
}

std::string Register(const CLadderProgram& p, int n)
{
    const BYTE* cell = p.m_RegisterParams + 1 + 10 * (n - 1) + 1;
    // Three bytes give six hexadecimal digits and a terminator, which fits in 8. A cell of 0x10,
    // 0x00, 0x05 reads "100005".
    char text[8];
    snprintf(text, sizeof text, "%02X%02X%02X", cell[0], cell[1], cell[2]);
    return text;
}

} // namespace

TEST_F(ModuleSystemSetDlgTest, StateMemoryChoiceCountsMarkersAndStoresItsCode)
{
    struct Row { int radio; int range; int code; const char* sum; bool listEnabled; } rows[] = {
        { IDC_MSS_MEMORY_M, 1, 2, "SUM=32", true },
        { IDC_MSS_MEMORY_N, 3, 8, "SUM=63", true },
        { IDC_MSS_MEMORY_NONE, 0, 0, "SUM=0", false },
    };
    for (const Row& r : rows) {
        // Reopened for every row, so each choice starts from the code the previous row stored and
        // has to replace it.
        Open();
        Click(r.radio);
        ChooseRange(r.range);
        EXPECT_EQ(CString(r.sum), ItemText(dlg, IDC_MSS_MEMORY_SUM)) << r.code;
        EXPECT_EQ(r.listEnabled, bool(dlg.GetDlgItem(IDC_MSS_MEMORY_RANGE)->IsWindowEnabled())) << r.code;
        Click(IDOK);
        EXPECT_EQ(r.code, StateMemoryCode(program));
    }
    // The last row stored code 0, and a fresh window must show that from the program and not from
    // what the controls held before.
    Open();
    EXPECT_EQ(CString("SUM=0"), ItemText(dlg, IDC_MSS_MEMORY_SUM));
}

TEST_F(ModuleSystemSetDlgTest, ScanTimeOutsideItsRangeIsShownAsNoneAndStoredAsZero)
{
    // One value below the range and one above. Both show the "no scan time" choice with 6 in the
    // field, and a plain OK then stores 0, so the bad value does not survive.
    for (int stored : { 5, 95 }) {
        ScanTimeMs(program) = stored;
        Open();
        EXPECT_EQ(1u, dlg.IsDlgButtonChecked(IDC_MSS_SCAN_NO)) << stored;
        EXPECT_EQ(CString("6"), ItemText(dlg, IDC_MSS_SCAN_TIME)) << stored;
        Click(IDOK);
        EXPECT_EQ(0, ScanTimeMs(program)) << stored;
    }
    // A value within the range comes through an untouched OK unchanged.
    ScanTimeMs(program) = 40;
    Open();
    Click(IDOK);
    EXPECT_EQ(40, ScanTimeMs(program));
}

TEST_F(ModuleSystemSetDlgTest, RegisterSignSwitchConvertsConstants)
{
    // The first digit is the kind: 0 a positive constant, 1 a negative one, 2 a reference. The
    // other five are the decimal digits, so 0x13, 0x27, 0x68 is minus 32768.
    SetRegister(program, 1, 0x10, 0x00, 0x05);   // -5
    SetRegister(program, 2, 0x04, 0x00, 0x00);   // 40000
    SetRegister(program, 3, 0x03, 0x27, 0x67);   // 32767
    SetRegister(program, 4, 0x20, 0x07, 0x00);   // a reference
    SetRegister(program, 5, 0x13, 0x27, 0x68);   // -32768
    SetRegister(program, 6, 0x14, 0x00, 0x00);   // -40000
    // Taken before the first OK, which rewrites the registers in place; the second half of the
    // test needs the same starting values.
    BYTE unsignedCopy[sizeof program.m_RegisterParams];
    std::memcpy(unsignedCopy, program.m_RegisterParams, sizeof unsignedCopy);

    Open();
    // Going to signed clips at both ends: 40000 becomes 32767 and minus 40000 becomes minus 32768,
    // while values already within the limits stay. The reference in register 4 is no number and
    // must not be touched.
    Click(IDC_MSS_DR_SIGNED);
    Click(IDOK);
    EXPECT_EQ(1, SignedDataRegisters(program));
    // Negatives keep their sign, within -32768.
    EXPECT_EQ("100005", Register(program, 1));
    EXPECT_EQ("032767", Register(program, 2));
    EXPECT_EQ("032767", Register(program, 3));
    EXPECT_EQ("200700", Register(program, 4));
    EXPECT_EQ("132768", Register(program, 5));
    EXPECT_EQ("132768", Register(program, 6));

    // Without this the second conversion would start from clipped values, and register 2 would
    // hold 32767 instead of 40000.
    std::memcpy(program.m_RegisterParams, unsignedCopy, sizeof unsignedCopy);
    Open();
    Click(IDC_MSS_DR_UNSIGNED);
    Click(IDOK);
    EXPECT_EQ(0, SignedDataRegisters(program));
    // Going to unsigned turns a negative constant into 0 and does not drop just its sign, so minus
    // 5 does not become 5.
    EXPECT_EQ("000000", Register(program, 1));
    EXPECT_EQ("040000", Register(program, 2));
    EXPECT_EQ("200700", Register(program, 4));
}

TEST_F(ModuleSystemSetDlgTest, OfflineOkStoresTheSettingsAndSendsNothing)
{
    Open();
    EXPECT_EQ(3, Combo(dlg, IDC_MSS_RS485_BAUD).GetCurSel());
    EXPECT_EQ(1u, dlg.IsDlgButtonChecked(IDC_MSS_M_RETAIN));
    dlg.SetDlgItemText(IDC_MSS_NEW_ID, "12");
    Click(IDC_MSS_REMOTE_SLAVE);
    Click(IDC_MSS_IO_ALARM);
    Click(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The new ID goes to two places, the stored setting and the station number used for talking to
    // the controller. They have to agree.
    EXPECT_EQ(12, ModuleId(program));
    EXPECT_EQ(12, program.m_nStationId);
    EXPECT_EQ(3, RemoteIoMode(program));
    EXPECT_EQ(0, IoAlarmOff(program));
    EXPECT_EQ(0, controller.RequestCount());

    Open();
    // One more than two digits can hold. OK answers with a message, leaves the window open and
    // keeps the ID 12 from before.
    dlg.SetDlgItemText(IDC_MSS_NEW_ID, "100");
    ModalScript script;
    script.MessageBox(IDOK);
    Click(IDOK);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(12, ModuleId(program));
}

TEST_F(ModuleSystemSetDlgTest, RunningControllerKeptRunningWhenTheUserSaysNo)
{
    Link();
    // The program's own flag raises the question; the emulator is not touched here, as no request
    // may reach it.
    program.m_bRelayRunning = 1;
    Open();
    Click(IDC_MSS_BACKLIGHT);
    ModalScript script;
    script.MessageBox(IDNO);
    Click(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // "No" cancels the sending but not the OK: the setting is stored in the program and the window
    // closes.
    EXPECT_EQ(1, BacklightOn(program));
    EXPECT_EQ(0, controller.RequestCount());
}

TEST_F(ModuleSystemSetDlgTest, LinkedOkStopsAndWritesTheFiveRequestsToTheNewId)
{
    Link();
    program.m_bRelayRunning = 1;
    // Both sides are marked as running: the program's flag brings up the question, and the
    // emulator's state shows afterwards that the stop really arrived.
    controller.SetRunning(true);
    StateMemoryCode(program) = 6;
    Open();
    dlg.SetDlgItemText(IDC_MSS_NEW_ID, "7");
    Click(IDC_MSS_Z_SET);
    ModalScript script;
    script.MessageBox(IDYES);
    Click(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(7, controller.StationId());
    // The count was not set since the station opened: the controller's is asked.
    const std::vector<std::string> expected = { "ST", "IW", "SW", "SWM", "SW", "XR", "XW" };
    EXPECT_EQ(expected, controller.RequestLog());
    EXPECT_EQ(7, dlg.m_link.StationId());
    EXPECT_EQ(7, program.m_nStationId);
    EXPECT_EQ("0300000", controller.WrittenData("SWM"));
    EXPECT_EQ("03", controller.WrittenData("XW"));
}

// The last request unanswered: the window stays open, as for the others.
TEST_F(ModuleSystemSetDlgTest, FailedExpansionWriteKeepsTheWindowOpen)
{
    Link();
    Open();
    // The fault covers XW alone, so the earlier requests succeed. XW as the last log entry shows
    // that OK got that far and sent nothing after it.
    controller.SetFaultOn("XW", RelayFault::NoReply);
    Click(IDOK);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ("XW", controller.RequestLog().back());
}

// A remote I/O mode out of the choices' range checks none of them.
TEST_F(ModuleSystemSetDlgTest, RemoteIoModeOutOfRangeChecksNoChoice)
{
    // Written straight into the program, since the window's three choices cannot produce such a
    // value.
    RemoteIoMode(program) = 7;
    Open();
    for (int id : { IDC_MSS_REMOTE_NONE, IDC_MSS_REMOTE_MASTER, IDC_MSS_REMOTE_SLAVE })
        EXPECT_FALSE(static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck()) << id;
}
