// The new-project dialog driven by control id: the series radios refill the
// model list from that series' files, the Open button gives the program kind
// from the file's extension, and missing model files are reported.
#include "app/CNewProjectDlg.h"
#include "link/ModelFiles.h"
#include "platform/CButton.h"
#include "resource.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/TestSupport.h"

#include <vector>

namespace {

// Drives the new-project dialog through scripted answers and checks both what its controls show
// while it is open and what its members hold after DoModal returns. Each test queues its answers
// in a ModalScript before DoModal, because the lambdas run while that call is still in progress.
// The expected model names are read here from the series' own files, so the tests hold no fixed
// list of models.
std::vector<CString> SeriesModelNames(int series)
{
    std::vector<CString> descriptions;
    std::vector<CModelType> types;
    ReadModelDescriptions(ModelFilePath(series, "spe"), descriptions);
    // The number of descriptions read from the "spe" file is passed on to the "typ" read, so the
    // two reads must stay in this order.
    ReadModelTypes(ModelFilePath(series, "typ"), int(descriptions.size()), types);
    std::vector<CString> names;
    for (const CModelType& type : types)
        names.push_back(type.m_strName);
    return names;
}

typedef ModelDialogTest NewProjectDlgTest;

} // namespace

TEST_F(NewProjectDlgTest, SeriesRadioRefillsTheModelsAndSelectsTheFirst)
{
    std::vector<CString> hx4 = SeriesModelNames(1);
    // With a single model the last entry would also be the first, and the check of the last entry
    // below would prove little.
    ASSERT_GT(hx4.size(), 1u);
    CNewProjectDlg dlg;
    dlg.m_strStationName = "Station";
    ModalScript script;
    script.Dialog(IDD_NEW_PROJECT, IDOK, [&](CDialog& d) {
        EXPECT_EQ(int(SeriesModelNames(0).size()), Combo(d, IDC_MODEL_COMBO).GetCount());
        // Moves off the first entry, so that the later check for selection 0 shows the refill
        // reset it.
        Combo(d, IDC_MODEL_COMBO).SetCurSel(2);
        static_cast<CButton*>(d.GetDlgItem(IDC_SERIES_HX4))->Click();
        ASSERT_EQ(int(hx4.size()), Combo(d, IDC_MODEL_COMBO).GetCount());
        EXPECT_EQ(0, Combo(d, IDC_MODEL_COMBO).GetCurSel());
        EXPECT_EQ(hx4.back(), EntryText(d, IDC_MODEL_COMBO, int(hx4.size()) - 1));
        Combo(d, IDC_STATION_KIND).SetCurSel(1);
        d.SetDlgItemText(IDC_STATION_NAME, "Pump house");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nSeries);
    EXPECT_EQ(0, dlg.m_nModel);
    EXPECT_EQ(1, dlg.m_nKind);
    EXPECT_EQ(OPEN_MODE_NEW, dlg.m_nOpenMode);
    EXPECT_EQ(CString("Pump house"), dlg.m_strStationName);
}

TEST_F(NewProjectDlgTest, OpenedFileExtensionGivesTheKind)
{
    struct Row {
        const char* path;
        int kind;
    } rows[] = {
        { "/tmp/a/line.MOR", 0 },
        { "/tmp/a/line.mor", 0 },
        { "/tmp/a/line.mfb", 1 },
    };
    for (const Row& row : rows) {
        CNewProjectDlg dlg;
        // Starts from the opposite kind: a ".mfb" row expects 1 and starts at 0, so a dialog that
        // ignored the extension would fail.
        dlg.m_nKind = 1 - row.kind;
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK, [&](CDialog& d) {
            static_cast<CButton*>(d.GetDlgItem(IDC_OPEN_FILE))->Click();
            EXPECT_EQ(row.kind, Combo(d, IDC_STATION_KIND).GetCurSel()) << row.path;
            d.CheckRadioButton(IDC_OPEN_NEW, IDC_OPEN_IMPORT, IDC_OPEN_IMPORT);
        });
        // Answers the file chooser that the Open button's click brings up inside DoModal, so it
        // has to be queued before that call.
        script.FileDialog(row.path);
        ASSERT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(row.kind, dlg.m_nKind) << row.path;
        EXPECT_EQ(CString(row.path), dlg.m_strPath);
        EXPECT_EQ(OPEN_MODE_IMPORT, dlg.m_nOpenMode);
    }
}

TEST_F(NewProjectDlgTest, MissingModelFilesAreReported)
{
    g_strProgramDir = MakeTestDir("NewProjectDlg_nofiles").c_str();
    CNewProjectDlg dlg;
    ModalScript script;
    script.Dialog(IDD_ERROR, IDCANCEL);
    script.Dialog(IDD_NEW_PROJECT, IDCANCEL,
                  [](CDialog& d) { EXPECT_EQ(0, Combo(d, IDC_MODEL_COMBO).GetCount()); });
    dlg.DoModal();
    EXPECT_EQ(std::vector<UINT>({ IDD_ERROR, IDD_NEW_PROJECT }), script.dialogsShown)
        << "the box comes while the dialog opens";
}
