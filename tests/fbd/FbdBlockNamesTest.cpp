// Numbered blocks placed and re-opened through their own dialogs: the block
// keeps its name ("B" and three digits) whatever its number becomes, so the
// lists, the Write and the pins keep finding it.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CFilter.h"
#include "fbd/CHMI.h"
#include "fbd/CRTC.h"
#include "platform/CComboBox.h"
#include "fbd/CTimer.h"
#include "fbd/image/FbdTransfer.h"
#include "lists/ParamListRows.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ModalScript.h"
#include "platform/CDialog.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class FbdBlockNamesTest : public FbdWindowFixture {
protected:
    void DoubleClick(CPoint diagram) { SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(diagram)); }
    int PinsNamed(const CFBDProgram& p, const char* name) const
    {
        int count = 0;
        for (int i = 0; i < p.m_PinList.GetCount(); ++i)
            count += p.m_PinList.GetAt(i).m_strElemName == name;
        return count;
    }
};

TEST_F(FbdBlockNamesTest, ReopenedDialogsKeepTheNameAndMoveOnlyTheNumber)
{
    SetFBDElementEditors(m_pInstalled);
    struct Block {
        UINT tool, dialog;
        int numberEdit;
        CPoint at;
        const char* newNumber;  // typed on the second opening, or null
    } blocks[] = {
        {ID_FBD_PLACE_TIMER, IDD_FBD_TIMER, IDC_FT_NUMBER, CPoint(100, 200), "5"},
        {ID_FBD_PLACE_COUNTER, IDD_FBD_COUNTER, IDC_FC_NUMBER, CPoint(250, 200), nullptr},
        {ID_FBD_PLACE_COMPARE, IDD_FBD_COMPARE, IDC_FG_NUMBER, CPoint(400, 200), nullptr},
        {ID_FBD_PLACE_FILTER, IDD_FBD_FILTER, IDC_FF_NUMBER, CPoint(550, 200), "3"},
    };
    for (const Block& b : blocks) {
        ModalScript script;
        script.Dialog(b.dialog, IDOK, [&](CDialog& d) {
            if (b.tool == ID_FBD_PLACE_FILTER)
                d.SetDlgItemText(IDC_FF_SOURCE_PRESET, "77");
        });
        Place(b.tool, b.at);
    }
    ASSERT_EQ(4, program->m_ItemList.GetCount());
    for (const Block& b : blocks) {
        ModalScript script;
        script.Dialog(b.dialog, IDOK, [&](CDialog& d) {
            if (b.newNumber)
                d.SetDlgItemText(b.numberEdit, b.newNumber);
        });
        DoubleClick(CPoint(b.at.x + 10, b.at.y + 10));
        EXPECT_EQ(1u, script.dialogsShown.size()) << b.dialog;
    }
    // A second filter takes the number the first gave back, and a name of its own.
    {
        ModalScript script;
        script.Dialog(IDD_FBD_FILTER, IDOK);
        Place(ID_FBD_PLACE_FILTER, CPoint(700, 200));
    }

    const char* names[] = {"B001", "B002", "B003", "B004", "B005"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CString(names[i]), program->m_ItemList.GetAt(i)->m_strName) << i;
    EXPECT_EQ(5, static_cast<CTimer*>(Element("B001"))->m_nNumber);
    EXPECT_EQ(3, static_cast<CFilter*>(Element("B004"))->m_nNumber);
    EXPECT_EQ(1, static_cast<CFilter*>(Element("B005"))->m_nNumber);
    EXPECT_EQ(4, PinsNamed(*program, "B004"));
    EXPECT_EQ(4, PinsNamed(*program, "B005"));

    // The parameter list offers every block, and the Write leaves none out.
    const std::deque<int> listed = BuildDisplayOrder(program->m_ItemList, *program->m_pCurModelType, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), i)) << names[i];
    EXPECT_EQ(CString(), UnsentFbdElements(*program, 0));

    const std::string path = MakeTestDir("fbd_block_names") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram back;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(back, path));
    const auto* first = static_cast<const CFilter*>(back.m_ItemList.FindByName("B004"));
    const auto* second = static_cast<const CFilter*>(back.m_ItemList.FindByName("B005"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(3, first->m_nNumber);
    EXPECT_EQ(77, first->m_nPreset);
    EXPECT_EQ(1, second->m_nNumber);
    EXPECT_EQ(0, second->m_nPreset);
    EXPECT_EQ(4, PinsNamed(back, "B004"));
    EXPECT_EQ(5, static_cast<const CTimer*>(back.m_ItemList.FindByName("B001"))->m_nNumber);
}

// A clock given another number, or switched to mode 4 (which shows no
// value), takes the HMI lines that showed it with it.
TEST_F(FbdBlockNamesTest, ClockDialogRemovesTheHmiLinesThatNoLongerShowIt)
{
    SetFBDElementEditors(m_pInstalled);
    struct Case { const char* number; const char* mode; } cases[] = {{"2", nullptr}, {nullptr, "0"}};
    for (const Case& t : cases) {
        {
            ModalScript script;
            script.Dialog(IDD_FBD_RTC, IDOK);
            Place(ID_FBD_PLACE_RTC, CPoint(100, 200));
        }
        Place(ID_FBD_PLACE_HMI, CPoint(400, 200));
        auto* clock = static_cast<CRTC*>(Element("B001"));
        auto* screen = static_cast<CHMI*>(Element("H01"));
        ASSERT_TRUE(clock && screen);
        ASSERT_EQ(1, clock->m_nNumber);
        std::memcpy(screen->m_chScreen + HMI_COLUMNS, "\xF1R01 1         ", HMI_COLUMNS);
        ModalScript script;
        script.Dialog(IDD_FBD_RTC, IDOK, [&](CDialog& d) {
            if (t.number)
                d.SetDlgItemText(IDC_FR_NUMBER, t.number);
            if (t.mode) {
                auto* modes = static_cast<CComboBox*>(d.GetDlgItem(IDC_FR_MODE));
                modes->SetCurSel(modes->FindStringExact(-1, t.mode));
                d.SendMessage(WM_COMMAND, MAKELONG(IDC_FR_MODE, CBN_SELCHANGE), 0);
            }
        });
        DoubleClick(CPoint(110, 210));
        EXPECT_EQ(std::string(HMI_COLUMNS, ' '),
                  std::string(reinterpret_cast<const char*>(screen->m_chScreen + HMI_COLUMNS), HMI_COLUMNS))
            << (t.number ? "number" : "mode 4");
        program->m_ItemList.DeleteAll();
        program->m_PinList.RemoveAll();
        program->RecountOperandUsage();
    }
}

// A station saved while the dialogs still renamed blocks holds a timer
// named T01: loading it gives the timer a block name again, with its pins
// and wire, so the lists offer it and the Write takes it.
TEST_F(FbdBlockNamesTest, ABlockNamedByItsNumberInAFileIsNamedAgainOnLoad)
{
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 200));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 200));
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("B001", 0, PIN_OUTPUT));
    ClickPin(PinAt("Q01", 1, PIN_INPUT));
    ASSERT_EQ(1, program->m_WireList.GetCount());
    program->RenameElement("B001", "T01");  // as the older dialogs left it
    Element("B001")->SetName("T01");
    const std::string path = MakeTestDir("fbd_block_names") + "/old.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram back;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(back, path));
    EXPECT_EQ(nullptr, back.m_ItemList.FindByName("T01"));
    const auto* timer = static_cast<const CTimer*>(back.m_ItemList.FindByName("B001"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(1, timer->m_nNumber);
    EXPECT_EQ(CString("B001"), back.m_WireList.GetAt(0).m_strSourceName);
    EXPECT_GE(back.FindPin("B001", 0, PIN_OUTPUT), 0);
    EXPECT_EQ(CString(), UnsentFbdElements(back, 0));
}

// Two filters of such a file that came to share the name F01 (the second
// placed took the first's old name) are told apart on load by where their
// pins sit: each gets a block name, its own pins and the wire it drives.
TEST_F(FbdBlockNamesTest, BlocksSharingANumberNameInAFileAreToldApartOnLoad)
{
    for (CPoint at : {CPoint(100, 200), CPoint(100, 400)})
        Place(ID_FBD_PLACE_FILTER, at);
    Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 400));
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("B002", 0, PIN_OUTPUT));
    ClickPin(PinAt("Q01", 1, PIN_INPUT));
    ASSERT_EQ(1, program->m_WireList.GetCount());
    static_cast<CFilter*>(Element("B001"))->m_nPreset = 77;
    for (const char* name : {"B001", "B002"}) {  // as the older dialogs left them
        CItemBase* filter = Element(name);
        program->RenameElement(name, "F01");
        filter->SetName("F01");
    }
    const std::string path = MakeTestDir("fbd_block_names") + "/shared.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram back;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(back, path));

    EXPECT_EQ(nullptr, back.m_ItemList.FindByName("F01"));
    const auto* upper = static_cast<const CFilter*>(back.m_ItemList.GetAt(0));
    const auto* lower = static_cast<const CFilter*>(back.m_ItemList.GetAt(1));
    ASSERT_NE(upper->m_strName, lower->m_strName);
    EXPECT_EQ(77, upper->m_nPreset);
    EXPECT_EQ(upper->m_nPinCount, PinsNamed(back, upper->m_strName.GetString()));
    EXPECT_EQ(lower->m_nPinCount, PinsNamed(back, lower->m_strName.GetString()));
    EXPECT_EQ(lower->m_strName, back.m_WireList.GetAt(0).m_strSourceName);
    const int fed = back.FindPin("Q01", 1, PIN_INPUT);
    ASSERT_GE(fed, 0);
    EXPECT_EQ(lower->m_strName, back.m_PinList.GetAt(fed).m_strSource);
    EXPECT_EQ(CString(), UnsentFbdElements(back, 0));
}

} // namespace

