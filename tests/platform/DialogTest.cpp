// Dialogs built from a small template and driven by control id through the
// scripted modal host: data exchange both ways, notifications by id, a value
// that does not parse keeping the dialog open, and the dialog-unit scale.
#include "platform/CButton.h"
#include "platform/CDC.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CFileDialog.h"
#include "platform/CProgressCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs toolkit dialogs built from small text templates and checks what reaches their controls,
// members and windows. The fixture registers these templates in place of the program's resource
// script and puts the program's script back afterwards. A typical case sets members on a dialog,
// queues an answer and a callback on a ModalScript, and calls DoModal. The callback works on the
// open dialog by control id, and the members are checked once DoModal has returned. Cases without
// a ModalScript use a modeless dialog, or let the toolkit's own modal loop run until a timer ends
// the dialog.
const char* const kScript = R"(
dialog 500
  caption "Test"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 200 120
  edit 1001 "" 10 10 80 12
  edit 1002 "" 10 26 80 12
  check 1003 "Flag" 10 42 80 10
  radio 1004 "A" 10 56 40 10 group
  radio 1005 "B" 50 56 40 10
  radio 1006 "C" 90 56 40 10
  combo 1007 "" 10 70 80 60 dropdownlist
  progress 1008 "" 10 90 80 8
  button 1 "OK" 100 100 40 14 defbutton
  button 2 "Cancel" 150 100 40 14
end

dialog 501
  caption "Placed"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 20 40 60 30
  button 1 "OK" 10 10 40 14
end
)";

// Holds one member for each exchanged control of template 500, plus counters that the message map
// handlers raise. The members outlive the window, so a test can read them after DoModal.
class TestDlg : public CDialog {
public:
    TestDlg() : CDialog(500) {}
    CString m_name;
    int m_count = 0;
    int m_flag = 0;
    // Zero-based position within the radio group, not a control id: 1004 is 0, 1005 is 1, 1006 is
    // 2, and -1 means none is checked.
    int m_choice = -1;
    int m_kind = 0;
    int m_flagClicks = 0;
    int m_nameChanges = 0;
    int m_kindChanges = 0;
    // Taken while the window exists, because DoModal has destroyed it by the time a test compares
    // the size.
    CRect m_client;

protected:
    BOOL OnInitDialog() override
    {
        // The items must be in the list before the base OnInitDialog moves the members to the
        // controls. An m_kind of 2 can select "z" only once three strings are there.
        auto* combo = static_cast<CComboBox*>(GetDlgItem(1007));
        combo->AddString("x");
        combo->AddString("y");
        combo->AddString("z");
        GetClientRect(&m_client);
        return CDialog::OnInitDialog();
    }
    // One routine serves both directions: pDX decides whether members go to the controls, at
    // initialisation, or come back, on OK. A new exchanged control needs just one line here.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 1001, m_name);
        DDX_Text(pDX, 1002, m_count);
        DDX_Check(pDX, 1003, m_flag);
        // Takes the first id of the group. The template's "group" word on 1004 marks where the
        // group starts.
        DDX_Radio(pDX, 1004, m_choice);
        DDX_CBIndex(pDX, 1007, m_kind);
    }
    void OnFlag() { m_flagClicks++; }
    void OnNameChange() { m_nameChanges++; }
    void OnKindChange() { m_kindChanges++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDlg, CDialog)
    ON_BN_CLICKED(1003, OnFlag)
    ON_EN_CHANGE(1001, OnNameChange)
    ON_CBN_SELCHANGE(1007, OnKindChange)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so no case runs without the
    // toolkit. TearDown still runs and restores the program's templates for later tests in the
    // process.
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        RegisterOwnResourceScript(kScript);
    }
    void TearDown() override { RegisterOwnResourceScript(OwnResourceScriptText()); }
};

}  // namespace

TEST_F(DialogTest, DataGoesToControlsAndComesBackOnOk)
{
    TestDlg dlg;
    dlg.m_name = "abc";
    dlg.m_count = 12;
    dlg.m_flag = 1;
    dlg.m_choice = 1;
    dlg.m_kind = 2;
    ModalScript script;
    // The callback runs inside DoModal, after the members have filled the controls. IDOK is
    // applied when it returns, which copies the edited values back.
    script.Dialog(500, IDOK, [](CDialog& d) {
        CString text;
        d.GetDlgItemText(1001, text);
        EXPECT_EQ(CString("abc"), text);
        EXPECT_EQ(12u, d.GetDlgItemInt(1002));
        EXPECT_EQ(1u, d.IsDlgButtonChecked(1003));
        EXPECT_EQ(1005, d.GetCheckedRadioButton(1004, 1006));
        EXPECT_EQ(2, static_cast<CComboBox*>(d.GetDlgItem(1007))->GetCurSel());
        d.SetDlgItemText(1001, "new");
        // SetDlgItemInt takes an unsigned value, so -42 travels as its bit pattern and is shown as
        // a signed number. The exchange then parses it back to -42.
        d.SetDlgItemInt(1002, UINT(-42));
        d.CheckRadioButton(1004, 1006, 1006);
        // Click acts like a user's press: it turns the checked box off, so m_flag returns as 0,
        // and it sends the notification that OnFlag counts.
        static_cast<CButton*>(d.GetDlgItem(1003))->Click();
        static_cast<CComboBox*>(d.GetDlgItem(1007))->SetCurSel(0);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("new"), dlg.m_name);
    EXPECT_EQ(-42, dlg.m_count);
    EXPECT_EQ(0, dlg.m_flag);
    EXPECT_EQ(2, dlg.m_choice);
    EXPECT_EQ(0, dlg.m_kind);
    EXPECT_EQ(1, dlg.m_flagClicks);
    // A lower bound, since filling the edit control at the start may notify as well as the change
    // made in the callback.
    EXPECT_GE(dlg.m_nameChanges, 1);
    // A selection made by the program does not notify.
    EXPECT_EQ(0, dlg.m_kindChanges);
    EXPECT_FALSE(dlg.IsWindow());
}

// Cancel ends the dialog without copying the controls back, so the edited text is dropped.
TEST_F(DialogTest, CancelLeavesMembersAlone)
{
    TestDlg dlg;
    dlg.m_name = "keep";
    ModalScript script;
    script.Dialog(500, IDCANCEL, [](CDialog& d) { d.SetDlgItemText(1001, "changed"); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(CString("keep"), dlg.m_name);
}

TEST_F(DialogTest, NumberThatDoesNotParseKeepsDialogOpen)
{
    TestDlg dlg;
    ModalScript script;
    script.Dialog(500, IDOK, [](CDialog& d) {
        d.SetDlgItemText(1002, "12x");
        // SendMessage returns after OK has been handled, so HasEnded can be checked at once. "12x"
        // fails to parse, which raises the message box and leaves the dialog open. The script's
        // own IDOK then succeeds with "7".
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
        d.SetDlgItemText(1002, "7");
    });
    // Must be queued before DoModal, because the message box appears while the dialog's callback
    // is still running.
    script.MessageBox(IDOK);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(7, dlg.m_count);
    EXPECT_EQ(1u, script.messageTexts.size());
}

TEST_F(DialogTest, NoRadioCheckedGivesMinusOne)
{
    TestDlg dlg;
    dlg.m_choice = 0;
    ModalScript script;
    // Id 0 lies outside 1004 to 1006, so every button in the range is cleared. m_choice starts at
    // 0, so the -1 must come from the exchange.
    script.Dialog(500, IDOK, [](CDialog& d) { d.CheckRadioButton(1004, 1006, 0); });
    dlg.DoModal();
    EXPECT_EQ(-1, dlg.m_choice);
}

TEST_F(DialogTest, TemplateSizeUsesFixedDialogUnits)
{
    // At font size 9, 4 by 8 dialog units make 7 by 14 pixels: x is scaled by 7/4 and y by 14/8.
    EXPECT_EQ(CRect(0, 0, 7, 14), DialogUnitsToPixels(CRect(0, 0, 4, 8), 9));
    EXPECT_EQ(CRect(7, 14, 14, 28), DialogUnitsToPixels(CRect(4, 8, 8, 16), 9));
    TestDlg dlg;
    ModalScript script;
    script.Dialog(500, IDCANCEL);
    dlg.DoModal();
    // The template's 200 by 120 units are the client area: 200 * 7 / 4 = 350 and 120 * 14 / 8 =
    // 210.
    EXPECT_EQ(350, dlg.m_client.Width());
    EXPECT_EQ(210, dlg.m_client.Height());
}

TEST_F(DialogTest, DialogIsPlacedOverItsParentBeforeItsInitialisation)
{
    CWinApp app;
    CWnd main;
    ASSERT_TRUE(main.Create(nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(100, 80, 700, 480), nullptr, 0));
    // Neither dialog is given a parent, so the application's main window serves as the one they
    // are placed over.
    app.m_pMainWnd = &main;
    CRect mainRect;
    main.GetWindowRect(&mainRect);
    TestDlg centred;
    CDialog placed(501);
    CRect centredRect, placedRect;
    ModalScript script;
    script.Dialog(500, IDCANCEL, [&](CDialog& d) { d.GetWindowRect(&centredRect); })
        .Dialog(501, IDCANCEL, [&](CDialog& d) { d.GetWindowRect(&placedRect); });
    centred.DoModal();
    placed.DoModal();
    // Template 500 has its origin at 0, 0 and is centred. Two pixels of slack absorb the rounding
    // when odd sizes are halved.
    EXPECT_NEAR(mainRect.CenterPoint().x, centredRect.CenterPoint().x, 2);
    EXPECT_NEAR(mainRect.CenterPoint().y, centredRect.CenterPoint().y, 2);
    // A template position counts from the parent's client area.
    CPoint origin(0, 0);
    main.ClientToScreen(&origin);
    // Template 501 sits at 20, 40 units: 20 * 7 / 4 = 35 and 40 * 14 / 8 = 70 pixels.
    EXPECT_EQ(origin + CSize(35, 70), placedRect.TopLeft());
    // Cleared first, because main is destroyed before app and the application would otherwise keep
    // a pointer to a dead window.
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST_F(DialogTest, MissingTemplateFailsWithoutShowingAnything)
{
    // No registered template has the id 999, so DoModal returns -1 before the host is asked to
    // show anything.
    CDialog dlg(999);
    ModalScript script;
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_TRUE(script.dialogsShown.empty());
}

TEST_F(DialogTest, ModelessDialogHidesOnOkAndKeepsItsControls)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(500));
    dlg.ShowWindow(SW_SHOW);
    auto* bar = static_cast<CProgressCtrl*>(dlg.GetDlgItem(1008));
    ASSERT_NE(nullptr, bar);
    bar->SetRange(0, 31);
    // A position beyond the range is clamped to its upper end, so 40 reads back as 31.
    bar->SetPos(40);
    EXPECT_EQ(31, bar->GetPos());
    // With no modal loop to end, OK just hides the window. The window lives on until
    // DestroyWindow.
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, MessageBoxesAndFileDialogsGoThroughTheHost)
{
    ModalScript script;
    // Answers are used up in the order queued: the save dialog takes the first path, and the open
    // dialog takes the second entry and ends as cancelled.
    script.MessageBox(IDYES).FileDialog("/tmp/x/station").FileDialog("");
    EXPECT_EQ(IDYES, AfxMessageBox("Save?", MB_YESNOCANCEL | MB_ICONQUESTION));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Save?"), script.messageTexts[0]);
    EXPECT_EQ(UINT(MB_YESNOCANCEL | MB_ICONQUESTION), script.messageTypes[0]);

    // FALSE asks for a save dialog. The chosen "station" has no extension, so the default "hxp" is
    // appended to the path, while the file title leaves it out.
    CFileDialog save(FALSE, "hxp", nullptr, OFN_OVERWRITEPROMPT, "Project (*.hxp)|*.hxp||");
    ASSERT_EQ(IDOK, save.DoModal());
    EXPECT_EQ(CString("/tmp/x/station.hxp"), save.GetPathName());
    EXPECT_EQ(CString("station"), save.GetFileTitle());
    CFileDialog open(TRUE, "hxp", nullptr, 0, "Project (*.hxp)|*.hxp||");
    EXPECT_EQ(IDCANCEL, open.DoModal());

    ShellOpenDocument("/opt/lad.chm");
    ASSERT_EQ(1u, script.documentsOpened.size());
}

// The toolkit's own file dialog, listing a folder with a 13 KiB project:
// open takes the existing file, save a new name, and the size, type and
// date columns are as wide as what they show.
TEST_F(DialogTest, ToolkitFileDialogShowsWholeDetailColumns)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "hx_file_dialog_columns";
    fs::create_directories(folder);
    std::string existing = (folder / "station.hxp").string();
    // The temporary stream closes at the end of the statement, so all 13500 bytes are on disk
    // before the dialog lists the folder.
    std::ofstream(existing) << std::string(13500, 'x');
    struct Case {
        BOOL open;
        std::string chosen;
    } cases[] = { { TRUE, existing }, { FALSE, (folder / "new.hxp").string() } };
    for (const Case& c : cases) {
        std::vector<FileDialogColumn> seen;
        // The probe stands in for the user: it receives the columns as laid out and returns the
        // path to choose.
        SetFileDialogProbe([&](const std::vector<FileDialogColumn>& columns) {
            seen = columns;
            return CString(c.chosen.c_str());
        });
        CFileDialog dlg(c.open, "hxp", nullptr, OFN_OVERWRITEPROMPT, "Project (*.hxp)|*.hxp||");
        dlg.SetInitialFolder(folder.string().c_str());
        EXPECT_EQ(IDOK, dlg.DoModal());
        // Removed before the checks, since the probe refers to seen and c, and ASSERT_EQ can leave
        // the function early.
        SetFileDialogProbe(nullptr);
        EXPECT_EQ(CString(c.chosen.c_str()), dlg.GetPathName());
        // Without this count an empty list would pass the width loop unnoticed.
        ASSERT_EQ(3u, seen.size());
        for (const FileDialogColumn& column : seen)
            EXPECT_GE(column.width, column.needed) << column.title.GetString();
    }
    fs::remove_all(folder);
}

namespace {

// Ends itself from a timer, so the toolkit's own nested loop must run.
class SelfClosingDlg : public CDialog {
public:
    SelfClosingDlg() : CDialog(500) {}

protected:
    BOOL OnInitDialog() override
    {
        // The window must exist before a timer can be attached to it. The tick arrives only if
        // messages are being pumped.
        SetTimer(1, 10);
        return CDialog::OnInitDialog();
    }
    void OnTimer(UINT_PTR) override { EndDialog(IDOK); }
};

}  // namespace

TEST_F(DialogTest, ToolkitHostRunsANestedLoopUntilEndDialog)
{
    SelfClosingDlg dlg;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, ClosedModalDialogGivesTheKeyboardBackToItsOwner)
{
    CWinApp app;
    CWnd main;
    ASSERT_TRUE(main.Create(nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    app.m_pMainWnd = &main;
    // Activation comes through the window system after Create has returned, so messages are pumped
    // until it arrives or the limit runs out.
    AfxPumpUntil([&main] { return CWnd::GetActiveWindow() == &main; }, 1000);
    ASSERT_EQ(&main, CWnd::GetActiveWindow());
    SelfClosingDlg dlg;
    EXPECT_EQ(IDOK, dlg.DoModal());
    AfxPumpMessages(20);
    EXPECT_EQ(&main, CWnd::GetActiveWindow());
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

namespace {

// Paints its own text area, as the program's message boxes do.
class PaintingDlg : public CDialog {
public:
    PaintingDlg() : CDialog(500) {}

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(255, 0, 0));
    }
};

}  // namespace

TEST_F(DialogTest, DialogPaintsOverItsButtonFaceBackground)
{
    PaintingDlg dlg;
    ModalScript script;
    script.Dialog(500, IDCANCEL, [](CDialog& d) {
        // Invalidate marks the client area and UpdateWindow paints it at once, so the pixels read
        // below are up to date.
        d.Invalidate();
        d.UpdateWindow();
        CClientDC dc(&d);
        EXPECT_EQ(RGB(255, 0, 0), dc.GetPixel(5, 5));
        // Row 200 is below the red square yet inside the 210 pixel high client area, and column 5
        // is left of the controls, which start at 10 units, about 17 pixels.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dc.GetPixel(5, 200));
    });
    dlg.DoModal();
}
