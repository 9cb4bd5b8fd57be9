// The main frame's settings commands on the current station: the switch
// between three and five contacts per line and its refusals, Select Model
// (the model code follows the series chosen), the menu language, and the
// settings and tool windows that answer "not available yet" for now.
#include "tests/app/AppFixture.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "platform/CCmdUI.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class SettingsCommandsTest : public AppFixture {
protected:
    CLadderProgram* Ladder() { return frame->GetDocument()->GetCurrentLadProgram(); }

    // A three-contact line: cells a-l, coil "Q01 ", attributes 1-16.
    static void FillThreeContactLine(CLadderProgram& p, int line)
    {
        std::memcpy(p.m_LadderText + line * 16, "abcdefghijklQ01 ", 16);
        for (int i = 0; i < 16; ++i)
            p.m_CellAttr[line * 16 + i] = char(i + 1);
    }
};

TEST_F(SettingsCommandsTest, ContactLayoutSwitchKeepsHeadCellsAndCoilBothWays)
{
    CHX5Doc* doc = NewProject();
    CLadderProgram& p = *Ladder();
    ASSERT_FALSE(p.m_bFiveContact);
    const int rows = p.m_nRowCount;
    FillThreeContactLine(p, 0);
    FillThreeContactLine(p, 399);
    // The switch keeps the lines both layouts hold: 400 of them.
    std::string text(p.m_LadderText, 400 * 16), attr(p.m_CellAttr, 400 * 16);
    doc->SetModifiedFlag(FALSE);

    Command(ID_FIVE_CONTACT);
    ASSERT_TRUE(p.m_bFiveContact);
    EXPECT_EQ(400, p.m_nLineCapacity);
    EXPECT_EQ(24, p.m_nLineWidth);
    EXPECT_EQ(rows - 200, p.m_nRowCount);
    EXPECT_EQ(std::string("abcdefghijkl        Q01 "), std::string(p.m_LadderText + 399 * 24, 24));
    EXPECT_EQ(13, p.m_CellAttr[399 * 24 + 20]);
    EXPECT_EQ(0, p.m_CellAttr[399 * 24 + 12]);
    EXPECT_EQ(0, p.m_UndoRing.m_nUndoDepth);
    EXPECT_TRUE(doc->IsModified());

    Command(ID_THREE_CONTACT);
    ASSERT_FALSE(p.m_bFiveContact);
    EXPECT_EQ(600, p.m_nLineCapacity);
    EXPECT_EQ(rows, p.m_nRowCount);
    EXPECT_EQ(text, std::string(p.m_LadderText, 400 * 16));
    EXPECT_EQ(attr, std::string(p.m_CellAttr, 400 * 16));
    EXPECT_EQ(0, p.m_UndoRing.m_nUndoDepth);
}

TEST_F(SettingsCommandsTest, ContactLayoutSwitchRefusesWhatWouldBeLost)
{
    struct Row {
        const char* name;
        bool fromFive;
        int offset;        // into the text, or the attributes when attr
        bool attr;
        UINT command;
        UINT message;
    } rows[] = {
        { "fourth contact on the last line", true, 399 * 24 + 13, false, ID_THREE_CONTACT, IDS_NO_THREE_CONTACT },
        { "fifth contact", true, 10 * 24 + 17, false, ID_THREE_CONTACT, IDS_NO_THREE_CONTACT },
        { "link into the fourth contact", true, 11 * 24 + 14, true, ID_THREE_CONTACT, IDS_NO_THREE_CONTACT },
        { "line 400 used", false, 400 * 16 + 5, false, ID_FIVE_CONTACT, IDS_NO_FIVE_CONTACT },
        { "line 599 coil number", false, 599 * 16 + 13, false, ID_FIVE_CONTACT, IDS_NO_FIVE_CONTACT },
    };
    NewProject();
    CLadderProgram& p = *Ladder();
    for (const Row& row : rows) {
        if (row.fromFive != bool(p.m_bFiveContact))
            Command(row.fromFive ? ID_FIVE_CONTACT : ID_THREE_CONTACT);
        char* buffer = row.attr ? p.m_CellAttr : p.m_LadderText;
        const char old = buffer[row.offset];
        buffer[row.offset] = row.attr ? char(1) : 'I';
        const std::string before(p.m_LadderText, sizeof p.m_LadderText);
        const int five = p.m_bFiveContact;
        ModalScript script;
        script.MessageBox(IDOK);
        Command(row.command);
        ASSERT_EQ(1u, script.messageTexts.size()) << row.name;
        EXPECT_EQ(StringOf(row.message), script.messageTexts[0]) << row.name;
        EXPECT_EQ(five, p.m_bFiveContact) << row.name;
        EXPECT_EQ(before, std::string(p.m_LadderText, sizeof p.m_LadderText)) << row.name;
        buffer[row.offset] = old;
    }
}

// The code is taken from the table of the series the station now has.
TEST_F(SettingsCommandsTest, SelectModelStoresTheSeriesBeforeTheModelCode)
{
    CHX5Doc* doc = NewProject();
    CLadderProgram& p = *Ladder();
    ASSERT_EQ(0, p.m_nSeries);
    doc->SetModifiedFlag(FALSE);
    CString chosen;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDOK, [&](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SERIES_COMBO))->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_SERIES_COMBO, CBN_SELCHANGE), 0);
        auto* models = static_cast<CComboBox*>(d.GetDlgItem(IDC_MODEL_COMBO));
        models->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_MODEL_COMBO, CBN_SELCHANGE), 0);
        models->GetLBText(1, chosen);
    });
    Command(ID_SELECT_MODEL);
    EXPECT_EQ(1, p.m_nSeries);
    EXPECT_EQ(1, p.m_nModel);
    EXPECT_EQ(p.GetModelCode(1), p.m_nModelCode);
    EXPECT_LT(p.m_nModelCode, MODEL_CODE_HX5);
    EXPECT_EQ(300, p.m_nLineCapacity);
    EXPECT_EQ(300, p.m_nRowCount);
    EXPECT_EQ(CString(" Model:") + chosen, frame->m_pLadderFrame->GetStatusPane(3));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SettingsCommandsTest, FbdSelectModelWithoutChangeChangesNothing)
{
    CHX5Doc* doc = NewProject();
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    CFBDProgram* fbd = doc->GetCurrentFbdProgram();
    ASSERT_NE(nullptr, fbd);
    const int code = fbd->m_nModelCode;
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDOK);
    Command(ID_SELECT_MODEL);
    EXPECT_EQ(code, fbd->m_nModelCode);
    EXPECT_FALSE(doc->IsModified());
}

// A program using the highest output of the largest model and an AT block:
// only the models with that many outputs are offered, and no series change
// (the smaller series has no AT).
TEST_F(SettingsCommandsTest, FbdSelectModelOffersOnlyModelsThatHoldTheProgram)
{
    CHX5Doc* doc = NewProject();
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    CFBDProgram* fbd = doc->GetCurrentFbdProgram();
    ASSERT_NE(nullptr, fbd);
    int most = 0;
    for (int k = 0; k < fbd->m_nModelCount; ++k)
        most = std::max(most, fbd->ModelTypeAt(k)->m_nOutputs);
    CString name;
    name.Format("Q%.2X", most);
    for (const auto& element : {std::make_pair(int(ELEM_OUTPUT), name),
                                std::make_pair(int(ELEM_AT), CString("AT01"))}) {
        CItemBase* item = CFBDProgram::CreateElement(element.first);
        item->SetName(element.second);
        fbd->m_ItemList.Add(item);
    }
    std::vector<CString> holding;
    for (int k = 0; k < fbd->m_nModelCount; ++k)
        if (fbd->ModelTypeAt(k)->m_nOutputs == most)
            holding.push_back(fbd->ModelTypeAt(k)->m_strName);
    ASSERT_LT(int(holding.size()), fbd->m_nModelCount);
    ModalScript script;
    std::vector<CString> offered;
    script.Dialog(IDD_SELECT_MODEL, IDCANCEL, [&](CDialog& d) {
        auto* models = static_cast<CComboBox*>(d.GetDlgItem(IDC_MODEL_COMBO));
        for (int i = 0; i < models->GetCount(); ++i) {
            CString text;
            models->GetLBText(i, text);
            offered.push_back(text);
        }
        EXPECT_FALSE(d.GetDlgItem(IDC_SERIES_COMBO)->IsWindowEnabled());
    });
    Command(ID_SELECT_MODEL);
    EXPECT_EQ(holding, offered);
}

TEST_F(SettingsCommandsTest, LanguageOkStoresTheChoiceAndMarksTheProject)
{
    CHX5Doc* doc = NewProject();
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_LANGUAGE, IDCANCEL);
    Command(ID_LANGUAGE);
    EXPECT_FALSE(doc->IsModified());

    script.Dialog(IDD_LANGUAGE, IDOK, [](CDialog& d) {
        static_cast<CButton*>(d.GetDlgItem(IDC_LANG_POLISH))->SetCheck(BST_CHECKED);
    });
    Command(ID_LANGUAGE);
    EXPECT_EQ(8, Ladder()->m_nMenuLanguage);
    EXPECT_TRUE(doc->IsModified());
}

// Windows of the device settings subsystem: each says it is not available
// yet, except the analog tools for models that have none. The tool windows
// are enabled only while the station is simulated (the I/O link status and
// high-speed input tools also need a model that has them).
// A View menu tool window is checked while it is on screen.
TEST_F(SettingsCommandsTest, ToolWindowItemsAreCheckedWhileShown)
{
    NewProject();
    Ladder()->m_bSimulating = 1;
    auto checked = [this](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        EXPECT_TRUE(ui.m_bCheckChanged) << id;
        return ui.m_nCheck;
    };
    for (UINT id : { UINT(ID_INPUT_STATUS_TOOL), UINT(ID_EXPAND_ANALOG_TOOL), UINT(ID_AT_TOOL),
                     UINT(ID_LADDER_TOOLBAR) }) {
        const BOOL initially = id == ID_LADDER_TOOLBAR;   // the tool bars start shown
        if (initially) {
            EXPECT_EQ(1, checked(id));
            Command(id);
            EXPECT_FALSE(frame->m_pLadderFrame->m_toolBarBlocks.IsVisible());
        }
        EXPECT_EQ(0, checked(id)) << id;
        Command(id);
        EXPECT_EQ(1, checked(id)) << id;
        Command(id);
        EXPECT_EQ(0, checked(id)) << id;
    }
    Ladder()->m_bSimulating = 0;
}

TEST_F(SettingsCommandsTest, SettingsWindowsStillToComeSaySo)
{
    NewProject();
    {
        // The I/O display settings are built: their dialog opens.
        ModalScript script;
        script.Dialog(IDD_IO_DISPLAY_SET, IDCANCEL);
        ResetLastCommandNotBuilt();
        Command(ID_IO_DISPLAY_SET);
        EXPECT_EQ(0u, LastCommandNotBuilt());
        EXPECT_EQ(std::vector<UINT>{IDD_IO_DISPLAY_SET}, script.dialogsShown);
    }

    Ladder()->m_bSimulating = 1;
    Ladder()->m_nModelCode &= ~MODEL_CODE_NO_ANALOG_TOOLS;
    Ladder()->m_nModelCode |= MODEL_CODE_NO_ANALOG_TOOLS;
    ModalScript script;
    ResetLastCommandNotBuilt();
    Command(ID_ANALOG_TOOL);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    Ladder()->m_bSimulating = 0;
}

} // namespace
