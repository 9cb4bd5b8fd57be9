// The Select Model dialog driven by control id: the series switch refills
// the models, the expansion text, a model index past the list, list mode,
// OK while monitoring answered No, and the model code taken from the series
// the station gets; the model picture drawn and every description whole.
#include "app/CSelectModelDlg.h"
#include "link/CProgramBase.h"
#include "link/ModelFiles.h"
#include "platform/CDC.h"
#include "platform/CDialog.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "resource.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/ImageCheck.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <vector>

namespace {

// Counts the entries of the series' description file directly, which gives the tests an
// expectation that does not come from the dialog. The reader's result is not looked at, so a
// caller must check for a usable count itself.
int SeriesModelCount(int series)
{
    std::vector<CString> descriptions;
    ReadModelDescriptions(ModelFilePath(series, "spe"), descriptions);
    return int(descriptions.size());
}

// Setting the selection from code does not raise CBN_SELCHANGE on Windows, so the notification is
// sent by hand, with the control id in the low word and the code in the high word. Without it the
// dialog's handler would not run.
void SelectEntry(CDialog& d, int id, int index)
{
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

// Another name for the shared fixture, so that these tests are listed under their own suite.
typedef ModelDialogTest SelectModelDlgTest;

// The lines of a text that do not fit a control of the dialog, measured in
// the dialog's font; the text's whole height must fit as well.
std::string TextOverflow(UINT dialogId, int controlId, const CString& text)
{
    const DialogTemplate* t = ResourceFindDialog(dialogId);
    CRect box;
    for (const DialogItemTemplate& item : t->items)
        if (int(item.id) == controlId)
            box = DialogUnitsToPixels(item.rect, t->fontSize);
    CDC dc;
    CFont font;
    // The box was converted from dialog units with the template's font size; the text has to be
    // measured in the same font for the two to be comparable.
    SelectDialogFont(dc, font, *t);
    std::string overflow;
    int lines = 0;
    // The <= lets an empty text or one ending in a newline count its last, empty line. For "a\nb"
    // (length 3) start goes 0, 2, 4 and two lines are counted.
    for (int start = 0; start <= text.GetLength();) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        // The texts break lines with CR LF; the search stops at the LF, so the CR would otherwise
        // be measured as part of the line.
        line.Remove('\r');
        ++lines;
        // Keeps 4 pixels spare: in a box 100 wide a line of 96 fits and one of 97 is reported.
        if (dc.GetTextExtent(line).cx + 4 > box.Width())
            overflow += std::string(" wide: ") + line.GetString();
        start = end + 1;
    }
    // "Ag" has both a tall letter and a descender, so its height serves for each line, empty ones
    // included.
    if (lines * dc.GetTextExtent("Ag").cy + 4 > box.Height())
        overflow += " high: " + std::to_string(lines) + " lines";
    // Empty when everything fits; otherwise it names the offending lines, which the caller's
    // EXPECT_EQ prints.
    return overflow;
}

} // namespace

// The upper bound is four times the module count in hexadecimal: 2 gives 08, 3 gives 0C. With no
// modules both ends are 00.
TEST(SelectModelExpansion, TextShowsTheRangesOfTheModules)
{
    EXPECT_EQ(CString("X:00-00\r\nY:00-00"), CSelectModelDlg::ExpansionText(0));
    EXPECT_EQ(CString("X:01-08\r\nY:01-08"), CSelectModelDlg::ExpansionText(2));
    EXPECT_EQ(CString("X:01-0C\r\nY:01-0C"), CSelectModelDlg::ExpansionText(3));
}

TEST_F(SelectModelDlgTest, SeriesSwitchRefillsTheModels)
{
    int hx4 = SeriesModelCount(1);
    ASSERT_GT(hx4, 0);
    // With equal counts, a list that was not refilled would go unnoticed.
    ASSERT_NE(SeriesModelCount(0), hx4);
    CSelectModelDlg dlg;
    dlg.m_nModel = 1;
    dlg.m_nExpansion = 2;
    ModalScript script;
    // The callback runs while the dialog is up, and only afterwards is the scripted OK given. The
    // checks inside see the controls; those after DoModal see what OK stored in the members.
    script.Dialog(IDD_SELECT_MODEL, IDOK, [&](CDialog& d) {
        EXPECT_EQ(SeriesModelCount(0), Combo(d, IDC_MODEL_COMBO).GetCount());
        EXPECT_EQ(1, Combo(d, IDC_MODEL_COMBO).GetCurSel());
        EXPECT_NE(-1, ItemText(d, IDC_EXPANSION_TEXT).Find("X:01-08"));
        SelectEntry(d, IDC_SERIES_COMBO, 1);
        EXPECT_EQ(hx4, Combo(d, IDC_MODEL_COMBO).GetCount());
        // The refill keeps the index chosen before, here 1, instead of falling back to the first
        // model.
        EXPECT_EQ(1, Combo(d, IDC_MODEL_COMBO).GetCurSel());
        SelectEntry(d, IDC_EXPANSION_COUNT, 3);
        EXPECT_NE(-1, ItemText(d, IDC_EXPANSION_TEXT).Find("Y:01-0C"));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nSeries);
    EXPECT_EQ(1, dlg.m_nModel);
    EXPECT_EQ(3, dlg.m_nExpansion);
    ASSERT_NE(nullptr, dlg.m_pSelectedModel);
    // The stored text and the selected entry must agree after a switch; a pointer left on the
    // former series' list would show here.
    EXPECT_EQ(dlg.m_strModelText, dlg.m_pSelectedModel->m_strName);
}

TEST_F(SelectModelDlgTest, ModelPastTheListSelectsTheFirstWithItsDescription)
{
    CSelectModelDlg dlg;
    dlg.m_nModel = 999;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDOK, [](CDialog& d) {
        // An index of 999 must not leave the combo without a selection, since the description and
        // the result of OK follow from it.
        EXPECT_EQ(0, Combo(d, IDC_MODEL_COMBO).GetCurSel());
        EXPECT_FALSE(ItemText(d, IDC_MODEL_DESCRIPTION).IsEmpty());
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0, dlg.m_nModel);
    ASSERT_FALSE(dlg.m_ModelDescriptions.empty());
    EXPECT_EQ(dlg.m_ModelDescriptions[0], dlg.m_strDescription);
}

TEST_F(SelectModelDlgTest, ListModeOffersTheAllowedModelsOnly)
{
    // This first dialog is run and cancelled only to get real model lists for the second one.
    CSelectModelDlg probe;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDCANCEL);
    probe.DoModal();
    // Entry 5 is used below, so at least six models are needed.
    ASSERT_GT(probe.m_pModelTypes.size(), 5u);

    CSelectModelDlg dlg;
    dlg.m_bListMode = TRUE;
    dlg.m_bSeriesEnabled = FALSE;
    // The combo position is no longer the model index: position 0 stands for model 3 and position
    // 1 for model 5. Model 5 is therefore expected at selection 1, and OK has to translate back to
    // 5.
    dlg.m_AllowedModels = { 3, 5 };
    dlg.m_pModelTypes = probe.m_pModelTypes;
    dlg.m_ModelDescriptions = probe.m_ModelDescriptions;
    // Points into probe's list at first. After OK it is expected to point at entry 5 of the
    // dialog's own list.
    dlg.m_pSelectedModel = &probe.m_pModelTypes[5];
    dlg.m_nModel = 5;
    script.Dialog(IDD_SELECT_MODEL, IDOK, [&](CDialog& d) {
        EXPECT_EQ(2, Combo(d, IDC_MODEL_COMBO).GetCount());
        EXPECT_EQ(1, Combo(d, IDC_MODEL_COMBO).GetCurSel());
        EXPECT_EQ(probe.m_pModelTypes[5].m_strName, EntryText(d, IDC_MODEL_COMBO, 1));
        EXPECT_FALSE(d.GetDlgItem(IDC_SERIES_COMBO)->IsWindowEnabled());
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(5, dlg.m_nModel);
    EXPECT_EQ(&dlg.m_pModelTypes[5], dlg.m_pSelectedModel);
}

TEST_F(SelectModelDlgTest, OkWhileMonitoringAnsweredNoKeepsTheDialog)
{
    CProgramBase program;
    program.m_bMonitoring = 1;
    CSelectModelDlg dlg;
    dlg.m_pProgram = &program;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDCANCEL, [](CDialog& d) {
        // OK is sent from inside the callback, so the question is asked and answered No while the
        // dialog is still open to be examined; the scripted Cancel then closes it.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
    });
    // Queued before DoModal, because the answer is needed during that call.
    script.MessageBox(IDNO);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    CString question;
    question.LoadString(IDS_MONITOR_ABORT);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(question, script.messageTexts[0]);
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONINFORMATION), script.messageTypes[0]);
    // Answering No must also leave monitoring running.
    EXPECT_EQ(1, program.m_bMonitoring);
}

// The other half of the pair: the simulator has its own question, and Yes lets the same OK end the
// dialog.
TEST_F(SelectModelDlgTest, OkWhileSimulatingAnsweredYesGoesOn)
{
    CProgramBase program;
    program.m_bSimulating = 1;
    CSelectModelDlg dlg;
    dlg.m_pProgram = &program;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDOK);
    script.MessageBox(IDYES);
    EXPECT_EQ(IDOK, dlg.DoModal());
    CString question;
    question.LoadString(IDS_SIMULATOR_ABORT);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(question, script.messageTexts[0]);
}

TEST_F(SelectModelDlgTest, ModelCodeFollowsTheNewSeries)
{
    CProgramBase program;
    program.m_nSeries = 0;
    CSelectModelDlg dlg;
    dlg.m_nSeries = 1;
    dlg.m_nModel = 2;
    // Works on the members alone, so no dialog has to be shown.
    dlg.ApplyChoice(program);
    EXPECT_EQ(1, program.m_nSeries);
    EXPECT_EQ(2, program.m_nModel);
    // Looked up after the series has become 1. Had ApplyChoice taken the code before storing the
    // series, it would come from series 0 and fail the HX5 bit check below.
    EXPECT_EQ(program.GetModelCode(2), program.m_nModelCode);
    EXPECT_EQ(0, program.m_nModelCode & MODEL_CODE_HX5) << "an HX4 code, not the HX5 table's";
}

// Every model's description shows whole in its box, and the model picture
// is drawn: the LCD's green shows where the picture sits.
TEST_F(SelectModelDlgTest, PictureIsDrawnAndDescriptionsShowWhole)
{
    CSelectModelDlg dlg;
    dlg.m_nModel = 0;
    ModalScript script;
    script.Dialog(IDD_SELECT_MODEL, IDCANCEL, [&](CDialog& d) {
        CComboBox& models = Combo(d, IDC_MODEL_COMBO);
        // Goes through each model of the list, as one long description is enough to overflow the
        // box.
        for (int i = 0; i < models.GetCount(); ++i) {
            SelectEntry(d, IDC_MODEL_COMBO, i);
            EXPECT_EQ("", TextOverflow(IDD_SELECT_MODEL, IDC_MODEL_DESCRIPTION, ItemText(d, IDC_MODEL_DESCRIPTION)))
                << i;
        }
        SelectEntry(d, IDC_MODEL_COMBO, 1);
        const std::string path = ScreenshotPath("select-model");
        // An ASSERT in here leaves only the callback; the scripted Cancel still ends the dialog.
        ASSERT_TRUE(SaveWindowImage(&d, path.c_str()));
        PixelImage shot;
        ASSERT_TRUE(ReadImageFile(path.c_str(), shot));
        CRect picture;
        d.GetDlgItem(IDC_MODEL_PICTURE)->GetWindowRect(&picture);
        // GetWindowRect gives screen coordinates, while the picture is looked for in an image of
        // the dialog, so the rectangle is brought into the dialog's own coordinates first.
        d.ScreenToClient(&picture);
        EXPECT_TRUE(RectHas(shot, picture, RGB(150, 200, 120), 200));
    });
    dlg.DoModal();
}
