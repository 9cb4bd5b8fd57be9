// The port dialog driven by control id: port names and device names, the
// port memory file, a unit found by the search on loopback and a TCP link
// to the relay emulator, a serial link over the emulator's line, and ports
// that fail to open saying why while the dialog stays up.
#include "controls/CErrorDlg.h"
#include "link/CPortDlg.h"
#include "link/PortMemoryFile.h"
#include "platform/CComboBox.h"
#include "platform/CWinApp.h"
#include "platform/ProgramDir.h"
#include "platform/Resources.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "platform/Settings.h"
#include "resource.h"
#include "tests/link/PortDlgTestSupport.h"
#include "tools/relay_emulator/CUnitSearchResponder.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RelayLinkFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Drives CPortDlg without a user: a ModalScript queues the answer to each box before DoModal, and
// its callbacks work the dialog through control ids and window messages while it is up. The
// fixture deletes the port memory file and resets g_serialPort, because both carry state from one
// dialog run to the next. Tests set m_searchOptions before DoModal to shorten the unit search or
// aim it at loopback, then check the dialog's members, g_serialPort and the saved file. The
// PortEntries and PortMemoryFile tests need no dialog and call the name and format functions
// directly.
const BYTE kUnitMac[6] = { 0x00, 0x20, 0x4a, 0x14, 0x01, 0x18 };

// The id must belong to a combo box of d: the cast is static and the pointer is dereferenced
// untested.
CComboBox& Combo(CDialog& d, int id)
{
    return *static_cast<CComboBox*>(d.GetDlgItem(id));
}

int FindEntryStartingWith(CComboBox& combo, const char* prefix)
{
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        if (text.Find(prefix) == 0)
            return i;
    }
    return -1;
}

// SetCurSel by itself sends no notification, so CBN_SELCHANGE is sent by hand; without it the
// dialog would not react as it does to a user's choice.
void ChoosePort(CDialog& d, int index)
{
    Combo(d, IDC_PORT_LIST).SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKELONG(IDC_PORT_LIST, CBN_SELCHANGE), 0);
}

// Unlike ChoosePort, this can name a port that is not in the list: it fills the edit part and
// reports the change with CBN_EDITCHANGE.
void TypePort(CDialog& d, const char* path)
{
    Combo(d, IDC_PORT_LIST).SetWindowText(path);
    d.SendMessage(WM_COMMAND, MAKELONG(IDC_PORT_LIST, CBN_EDITCHANGE), 0);
}

// A unit search that reaches nothing on this machine and ends at once.
void SearchNoUnits(CPortDlg& dlg)
{
    dlg.m_searchOptions.broadcastAddress = "127.0.0.1";
    dlg.m_searchOptions.unitPort = 9;
    dlg.m_searchOptions.localPort = 0;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 10;
}

// A box of another class makes the dynamic_cast null and gives an empty text, so the caller's
// comparison fails instead of the test crashing.
CString ErrorBoxText(CDialog& d)
{
    CErrorDlg* box = dynamic_cast<CErrorDlg*>(&d);
    return box ? box->m_strText : CString();
}

class PortDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        // A port remembered by an earlier test would decide which entry the dialog selects first.
        // The result is ignored, as the file may not exist.
        std::remove(OsPath(DataFilePathForWrite(PORT_MEMORY_FILE_NAME)).c_str());
        g_serialPort.Close();
        // The fresh object also drops settings a test changed on the global, such as m_nTcpPort.
        g_serialPort = CSerialEx();
    }
    void TearDown() override
    {
        // Tests that link leave the global port open, so it is closed here even when an assertion
        // ended the test early.
        g_serialPort.Close();
    }
};

} // namespace

TEST(PortEntries, SerialNamesSortByNumberWithoutRepeats)
{
    // A plain text order would put COM10 before COM2; here the trailing number is compared as a
    // number. COM2 goes in twice and comes out once, and the /dev names stand ahead of the COM
    // names.
    std::vector<CString> sorted =
        CPortDlg::SortPortNames({ "COM10", "COM2", "COM1", "COM2", "/dev/ttyS10", "/dev/ttyS2" });
    std::vector<CString> expected = { "/dev/ttyS2", "/dev/ttyS10", "COM1", "COM2", "COM10" };
    EXPECT_EQ(expected, sorted);
}

TEST(PortEntries, DeviceNames)
{
    struct Row {
        const char* entry;
        const char* device;
    } rows[] = {
        { "COM9", "COM9" },
        { " COM10 ", "\\\\.\\COM10" },
        { "/dev/pts/3", "\\\\.\\/dev/pts/3" },
        { "TCPIP:192.168.1.5(eth0)", "TCPIP" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(CString(row.device), CPortDlg::DeviceNameForEntry(row.entry)) << row.entry;
    EXPECT_EQ(CString("192.168.1.5"), CPortDlg::AdapterAddressOfEntry("TCPIP:192.168.1.5(eth0)"));
    // An entry without an adapter gives an empty address, not an error.
    EXPECT_EQ(CString(), CPortDlg::AdapterAddressOfEntry("COM3"));
    EXPECT_EQ(CString("TCPIP:10.0.0.2(eth1)"), CPortDlg::AdapterEntry("10.0.0.2", "eth1"));
}

TEST(PortMemoryFile, UnitWithoutNameIsWrittenAsOneSpace)
{
    PortMemory memory;
    memory.m_strPort = "TCPIP:10.0.0.2(eth1)";
    memory.m_units = { { "00-20-4a-14-01-18", "Hall" }, { "00-20-4a-14-01-19", "" } };
    std::string text = FormatPortMemory(memory);
    // The layout is the port, the unit count, then a MAC line and a name line for each unit, all
    // ending in CR LF. With m_strUnit empty no unit line is written, so the count 2 follows the
    // port directly.
    EXPECT_EQ("TCPIP:10.0.0.2(eth1)\r\n2\r\n00-20-4a-14-01-18\r\nHall\r\n00-20-4a-14-01-19\r\n \r\n",
              text);
    PortMemory back;
    ASSERT_TRUE(ParsePortMemory(text, back));
    EXPECT_EQ(memory.m_strPort, back.m_strPort);
    ASSERT_EQ(2u, back.m_units.size());
    EXPECT_EQ(CString("Hall"), back.m_units[0].m_strName);
    // The single space that stands for a missing name is read back as an empty name, so the round
    // trip loses nothing.
    EXPECT_EQ(CString(), back.m_units[1].m_strName);
}

TEST(PortMemoryFile, ReaderSkipsTheUnitLineAndDropsADamagedList)
{
    PortMemory memory;
    // The second line is not a number, so it is taken as the unit and the count is read from the
    // line after it.
    ASSERT_TRUE(ParsePortMemory("TCPIP\r\nunit-a\r\n1\r\naa-bb\r\nName\r\n", memory));
    EXPECT_EQ(CString("unit-a"), memory.m_strUnit);
    ASSERT_EQ(1u, memory.m_units.size());
    EXPECT_EQ(CString("aa-bb"), memory.m_units[0].m_strMac);

    // Five units would need ten lines and only one follows. The port is still accepted and the
    // list dropped; since memory still held a unit from the parse above, the empty list also shows
    // that old units are cleared.
    ASSERT_TRUE(ParsePortMemory("COM3\r\n5\r\naa-bb\r\n", memory)) << "count beyond the file";
    EXPECT_EQ(CString("COM3"), memory.m_strPort);
    EXPECT_TRUE(memory.m_units.empty());
    // A negative count likewise yields no units but keeps the parse successful; only the empty
    // text below is refused.
    ASSERT_TRUE(ParsePortMemory("COM3\r\n-4\r\n", memory));
    EXPECT_TRUE(memory.m_units.empty());
    EXPECT_FALSE(ParsePortMemory("", memory));
}

TEST_F(PortDlgTest, RememberedEntryThatIsGoneSelectsTheFirst)
{
    PortMemory memory;
    memory.m_strPort = "COM77-long-gone";
    // Written before the dialog object exists, so the entry is there whenever the dialog reads the
    // file.
    ASSERT_TRUE(WritePortMemory(memory));
    CPortDlg dlg;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 10;
    ModalScript script;
    script.Dialog(IDD_PORT, IDCANCEL, [](CDialog& d) {
        EXPECT_EQ(0, Combo(d, IDC_PORT_LIST).GetCurSel());
        EXPECT_FALSE(d.GetDlgItem(IDC_PORT_DISCONNECT)->IsWindowEnabled());
    });
    dlg.DoModal();
}

// A typed port (here a pseudo-terminal) that is not in the list is offered
// again while it exists.
TEST_F(PortDlgTest, TypedPortOfLastTimeIsOfferedAgain)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    // The pseudo-terminal has to exist while the dialog is up: that is what separates this case
    // from the remembered port that is gone, where the first entry is selected instead.
    ASSERT_TRUE(emulator.StartPty());
    PortMemory memory;
    memory.m_strPort = emulator.PtyPath().c_str();
    ASSERT_TRUE(WritePortMemory(memory));
    CPortDlg dlg;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 10;
    ModalScript script;
    CString offered;
    script.Dialog(IDD_PORT, IDCANCEL, [&](CDialog& d) { Combo(d, IDC_PORT_LIST).GetWindowText(offered); });
    dlg.DoModal();
    EXPECT_EQ(CString(emulator.PtyPath().c_str()), offered);
    emulator.Stop();
}

TEST_F(PortDlgTest, FindsUnitOnLoopbackAndLinksOverTcp)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartTcp());
    LoopbackUnit unit(kUnitMac);
    // StartTcp has to come first, since the port number is known only then, and the dialog opens
    // its TCP link through this global.
    g_serialPort.m_nTcpPort = emulator.TcpPort();

    CPortDlg dlg;
    dlg.m_searchOptions = unit.Options();
    ModalScript script;
    script.Dialog(IDD_PORT, IDOK, [](CDialog& d) {
        int loopback = FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1(");
        // A failed ASSERT inside the callback leaves only the callback, not the test; the checks
        // after DoModal still run.
        ASSERT_GE(loopback, 0);
        ChoosePort(d, loopback);
        CComboBox& units = Combo(d, IDC_UNIT_LIST);
        ASSERT_EQ(1, units.GetCount());
        CString mac, caption;
        units.GetLBText(0, mac);
        // The six bytes of kUnitMac as lower-case hex pairs joined by dashes, the same form the
        // port memory file uses.
        EXPECT_EQ(CString("00-20-4a-14-01-18"), mac);
        d.GetDlgItem(IDC_UNIT_IP)->GetWindowText(caption);
        EXPECT_EQ(CString("127.0.0.1()"), caption);
        EXPECT_TRUE(d.GetDlgItem(IDC_UNIT_LIST)->IsWindowEnabled());
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bOpened);
    EXPECT_EQ(LINK_KIND_TCPIP, dlg.m_nLinkKind);
    ASSERT_TRUE(g_serialPort.IsTcpIp());
    EXPECT_GE(unit.Requests(), 1);

    RecordingExchangeHost host;
    // The flags alone would not prove a working line, so a real MR exchange runs over the port the
    // dialog opened; a result of zero would mean it failed.
    host.connection = g_serialPort;
    host.connection.SetupReadTimeouts(ShortTimeouts());
    CRelayLink link;
    BYTE request[RELAY_BUFFER_SIZE], reply[RELAY_BUFFER_SIZE];
    link.BuildMR(request);
    EXPECT_NE(0, link.SendCommand(host, request, CMD_MR, reply));

    PortMemory memory;
    ASSERT_TRUE(ReadPortMemory(memory));
    // Only the start is compared because the adapter's name after the parenthesis depends on the
    // machine.
    EXPECT_EQ(0, memory.m_strPort.Find("TCPIP:127.0.0.1("));
    ASSERT_EQ(1u, memory.m_units.size());
    EXPECT_EQ(CString("00-20-4a-14-01-18"), memory.m_units[0].m_strMac);
    emulator.Stop();
}

// The emulator's own search answer: the dialog broadcasts from the loopback
// adapter to the port both sides share, as with the well-known port.
TEST_F(PortDlgTest, FindsTheEmulatorsUnitByBroadcastOnASharedPort)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartTcp());
    CUnitSearchResponder responder;
    // Started with port 0 and asked for its real port afterwards, so the search options below can
    // be filled only once the responder runs.
    ASSERT_TRUE(responder.Start(0));
    g_serialPort.m_nTcpPort = emulator.TcpPort();

    CPortDlg dlg;
    dlg.m_searchOptions.unitPort = responder.Port();
    dlg.m_searchOptions.localPort = responder.Port();
    dlg.m_searchOptions.initialWaitMs = 10;
    dlg.m_searchOptions.quietWindowMs = 300;
    ModalScript script;
    script.Dialog(IDD_PORT, IDOK, [](CDialog& d) {
        int loopback = FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1(");
        ASSERT_GE(loopback, 0);
        ChoosePort(d, loopback);
        // Exactly one entry: the search listens on the very port it sends to, and its own request
        // must not be listed as a unit.
        ASSERT_EQ(1, Combo(d, IDC_UNIT_LIST).GetCount());
        CString mac;
        Combo(d, IDC_UNIT_LIST).GetLBText(0, mac);
        EXPECT_EQ(CString("00-20-4a-e0-00-01"), mac);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(g_serialPort.IsTcpIp());
    EXPECT_GE(responder.Requests(), 1);
    RecordingExchangeHost host;
    host.connection = g_serialPort;
    host.connection.SetupReadTimeouts(ShortTimeouts());
    CRelayLink link;
    BYTE request[RELAY_BUFFER_SIZE], reply[RELAY_BUFFER_SIZE];
    link.BuildMR(request);
    EXPECT_NE(0, link.SendCommand(host, request, CMD_MR, reply));
    emulator.Stop();
}

TEST_F(PortDlgTest, TcpIpWithoutUnitAsksForRefreshAndStaysOpen)
{
    CPortDlg dlg;
    dlg.m_searchOptions.broadcastAddress = "127.0.0.1";
    dlg.m_searchOptions.unitPort = 9;   // nobody answers there
    dlg.m_searchOptions.localPort = 0;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 20;
    ModalScript script;
    script.Dialog(IDD_PORT, IDCANCEL, [](CDialog& d) {
        ChoosePort(d, FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1("));
        // SendMessage returns only after the message box has been answered, so HasEnded can be
        // checked right away.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
        CString caption;
        d.GetDlgItem(IDC_UNIT_IP)->GetWindowText(caption);
        CString findIp;
        findIp.LoadString(IDS_FIND_IP);
        EXPECT_EQ(findIp, caption);
    });
    // Queued after the dialog because it appears while the dialog's callback is still running.
    script.MessageBox(IDOK);
    dlg.DoModal();
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("No unit!Refresh!"), script.messageTexts[0]);
    EXPECT_FALSE(dlg.m_bOpened);
}

TEST_F(PortDlgTest, PortThatDoesNotOpenSaysWhyAndDialogStaysUsable)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    CSerialEx holder;
    // Open returns 0 on success. The holder keeps the line so that the dialog's own attempt on the
    // same path is refused as in use.
    ASSERT_EQ(0, holder.Open(emulator.PtyPath().c_str()));
    std::string pty = emulator.PtyPath();

    CPortDlg dlg;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 10;
    CString missing, inUse;
    ModalScript script;
    // Three attempts run in one dialog: the callback presses OK on a missing path and then on the
    // held line, and after holder.Close() the script's own IDOK makes the third, which succeeds.
    script.Dialog(IDD_PORT, IDOK, [&](CDialog& d) {
        TypePort(d, "/dev/no-such-port-here");
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
        TypePort(d, pty.c_str());
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded()) << "the line is held by another connection";
        holder.Close();
    });
    // The two error boxes are answered in the order they are queued, so the missing path must be
    // tried before the held one.
    script.Dialog(IDD_ERROR, IDCANCEL, [&](CDialog& d) { missing = ErrorBoxText(d); });
    script.Dialog(IDD_ERROR, IDCANCEL, [&](CDialog& d) { inUse = ErrorBoxText(d); });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_NE(-1, missing.Find("/dev/no-such-port-here")) << missing.GetString();
    CString expectedInUse;
    expectedInUse.LoadString(IDS_PORT_IN_USE);
    EXPECT_EQ(expectedInUse, inUse);
    EXPECT_TRUE(dlg.m_bOpened) << "the third try, with the line free, links";
    EXPECT_EQ(LINK_KIND_SERIAL, dlg.m_nLinkKind);
    EXPECT_TRUE(g_serialPort.IsOpen());
    PortMemory memory;
    ASSERT_TRUE(ReadPortMemory(memory));
    // Neither failed path matters here: the port that finally opened is the one remembered.
    EXPECT_EQ(CString(pty.c_str()), memory.m_strPort);
    emulator.Stop();
}

TEST_F(PortDlgTest, DisconnectClosesTheLinkedPort)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    ASSERT_EQ(0, g_serialPort.Open(emulator.PtyPath().c_str()));
    CPortDlg dlg;
    // Set before DoModal, this makes the dialog come up in its linked state, with OK and the port
    // list disabled.
    dlg.m_bLinked = 1;
    ModalScript script;
    script.Dialog(IDD_PORT, IDC_PORT_DISCONNECT, [](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_PORT_LIST)->IsWindowEnabled());
    });
    // Disconnect ends the dialog with IDCANCEL, the same value a plain cancel gives, so a caller
    // has to read m_bLinked to learn that the link is gone.
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(0, dlg.m_bLinked);
    EXPECT_FALSE(dlg.m_bOpened);
    EXPECT_FALSE(g_serialPort.IsOpen());
    emulator.Stop();
}

TEST_F(PortDlgTest, StationRangeKeepsItsBounds)
{
    CPortDlg dlg;
    dlg.m_searchOptions.initialWaitMs = 0;
    dlg.m_searchOptions.quietWindowMs = 10;
    ModalScript script;
    script.Dialog(IDD_PORT, IDCANCEL, [](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_PORT_FIRST_ID)->IsWindowEnabled());
        static_cast<CButton*>(d.GetDlgItem(IDC_MODE_FIND_ID))->Click();
        EXPECT_TRUE(d.GetDlgItem(IDC_PORT_FIRST_ID)->IsWindowEnabled());
        d.SetDlgItemText(IDC_PORT_FIRST_ID, "12");
        d.SetDlgItemText(IDC_PORT_LAST_ID, "150");
        EXPECT_EQ(12u, d.GetDlgItemInt(IDC_PORT_FIRST_ID));
        EXPECT_EQ(99u, d.GetDlgItemInt(IDC_PORT_LAST_ID)) << "100 or more puts the last value back";
        // Cancelling does not copy the controls into the members, so the transfer is made by hand
        // for the checks after DoModal.
        d.UpdateData(TRUE);
    });
    dlg.DoModal();
    EXPECT_EQ(PORT_MODE_FIND_ID, dlg.m_nMode);
    EXPECT_EQ(12, dlg.m_nFirstId);
    EXPECT_EQ(99, dlg.m_nLastId);
}

TEST_F(PortDlgTest, SerialLayoutHidesTheUnitRowAndShrinksTheDialog)
{
    CPortDlg dlg;
    SearchNoUnits(dlg);
    ModalScript script;
    script.Dialog(IDD_PORT, IDCANCEL, [](CDialog& d) {
        CRect start;
        d.GetClientRect(&start);
        const int width = start.Width();
        // Gives the client height and the top of the OK button. The button's rectangle arrives in
        // screen coordinates and is converted, so that the window's place on the screen does not
        // enter the comparison.
        auto heights = [&d, width] {
            CRect client, ok;
            d.GetClientRect(&client);
            d.GetDlgItem(IDOK)->GetWindowRect(&ok);
            d.ScreenToClient(&ok);
            EXPECT_EQ(width, client.Width()) << "the width never changes";
            return std::make_pair(client.Height(), ok.top);
        };
        ChoosePort(d, FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1("));
        auto tcp = heights();
        TypePort(d, "/dev/ttyS77");
        auto serial = heights();
        EXPECT_LT(serial.first, tcp.first);
        // OK moves up by exactly the height the dialog loses: if the client area shrinks by 40,
        // the button's top must be 40 less as well, which keeps the margin below it.
        EXPECT_EQ(tcp.first - serial.first, tcp.second - serial.second);
        ChoosePort(d, FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1("));
        EXPECT_EQ(tcp, heights()) << "and back again";
    });
    dlg.DoModal();
}

namespace {

// The shown controls that overlap, group boxes aside (they frame others).
std::string OverlappingControls(CDialog& d)
{
    std::vector<std::pair<int, CRect>> shown;
    // Walks the template of IDD_PORT, so d must be that dialog. Hidden controls are left out,
    // since different layouts may share the same place.
    for (const DialogItemTemplate& item : ResourceFindDialog(IDD_PORT)->items) {
        CWnd* child = d.GetDlgItem(int(item.id));
        if (!child || !child->IsWindowVisible() || item.kind == ControlKind::GroupBox)
            continue;
        CRect rect;
        child->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        if (rect.Width() > 1 && rect.Height() > 1)
            shown.push_back({int(item.id), rect});
    }
    std::string overlaps;
    // Starting j after i compares each pair once and no control with itself. Controls whose edges
    // merely touch have an empty intersection and do not count; the rest are returned as id pairs,
    // so a failure names them.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            CRect both;
            if (both.IntersectRect(shown[i].second, shown[j].second))
                overlaps += " " + std::to_string(shown[i].first) + "/" + std::to_string(shown[j].first);
        }
    return overlaps;
}

} // namespace

// Linked or not, over a serial port or TCP/IP, no control is drawn over
// another: the unit buttons go with the TCP/IP row.
TEST_F(PortDlgTest, NoLayoutDrawsControlsOverEachOther)
{
    for (int linked : {0, 1}) {
        CPortDlg dlg;
        dlg.m_bLinked = linked;
        SearchNoUnits(dlg);
        ModalScript script;
        script.Dialog(IDD_PORT, IDCANCEL, [linked](CDialog& d) {
            // Children of a hidden window count as invisible, so without this the overlap check
            // would look at no controls and pass emptily.
            d.ShowWindow(SW_SHOW);
            if (!linked)
                TypePort(d, "/dev/ttyS77");
            EXPECT_EQ("", OverlappingControls(d)) << "serial, linked " << linked;
            EXPECT_FALSE(d.GetDlgItem(IDC_PORT_REFRESH)->IsWindowVisible());
            // The port list is disabled while linked, so the TCP/IP layout is checked only in the
            // unlinked pass.
            if (linked)
                return;
            ChoosePort(d, FindEntryStartingWith(Combo(d, IDC_PORT_LIST), "TCPIP:127.0.0.1("));
            EXPECT_EQ("", OverlappingControls(d)) << "TCP/IP";
            EXPECT_TRUE(d.GetDlgItem(IDC_PORT_REFRESH)->IsWindowVisible());
            SaveWindowImage(&d, ScreenshotPath("link-dialog-tcpip").c_str());
        });
        dlg.DoModal();
    }
}
