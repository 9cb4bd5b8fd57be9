// The program's own message boxes as shown: texts from the string table, a
// short text keeping the designed size with the OK button centred, a long
// text growing the box with the buttons following the bottom edge, and the
// answers of the question boxes (Escape and the close box count as Cancel
// or No).
#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoCancelDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "resource.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    CRect window;
    CRect client;
    CRect button;
    CRect text;
};

Shown Measure(CDialog& dlg, int buttonId)
{
    Shown s;
    dlg.GetWindowRect(&s.window);
    dlg.GetClientRect(&s.client);
    dlg.GetDlgItem(buttonId)->GetWindowRect(&s.button);
    dlg.ScreenToClient(&s.button);
    s.text = static_cast<CTextBoxDlg&>(dlg).m_rcText;
    return s;
}

class BoxDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        UnloadLanguageLibrary();
    }

    Shown ShowError(const CString& text)
    {
        CErrorDlg dlg;
        dlg.m_strText = text;
        Shown shown;
        ModalScript script;
        script.Dialog(IDD_ERROR, IDCANCEL, [&](CDialog& d) { shown = Measure(d, IDCANCEL); });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        return shown;
    }
};

TEST_F(BoxDialogTest, ErrorBoxTakesItsTextFromTheStringTable)
{
    CErrorDlg dlg;
    ASSERT_TRUE(dlg.SetTextFromString(IDS_FILES_MISSING));
    EXPECT_EQ(CString("Can not  find the relative files,You should reinstall HX5!"), dlg.m_strText);
}

TEST_F(BoxDialogTest, ShortTextKeepsTheDesignedSizeWithTheButtonCentred)
{
    const CRect designed = DialogUnitsToPixels(CRect(0, 0, 101, 38), 9);
    Shown shown = ShowError("Hi");
    EXPECT_EQ(designed.Width(), shown.client.Width());
    EXPECT_EQ(designed.Height(), shown.client.Height());
    EXPECT_NEAR(shown.client.Width() / 2, shown.button.CenterPoint().x, 1);
    EXPECT_EQ(CPoint(20, 10), shown.text.TopLeft());
}

TEST_F(BoxDialogTest, LongTextWidensAndLowersTheBoxAndTheButtonFollows)
{
    Shown small = ShowError("Hi");
    Shown large = ShowError("A line that is much wider than the box was designed for\n2\n3\n4\n5\n6");
    EXPECT_GE(large.window.Width(), large.text.Width() + 40);
    EXPECT_GT(large.window.Height(), small.window.Height());
    // The button keeps its distance from the bottom edge and stays centred.
    EXPECT_EQ(small.client.Height() - small.button.bottom, large.client.Height() - large.button.bottom);
    EXPECT_NEAR(large.client.Width() / 2, large.button.CenterPoint().x, 1);
    // The text fits above the button with the 20-pixel gap.
    EXPECT_LE(large.text.bottom, large.button.top - 20 + 10);
}

TEST_F(BoxDialogTest, YesNoCancelReportsItsAnswerInTheResult)
{
    struct Row {
        const char* name;
        int press;
        int modal;
        int result;
    };
    const Row rows[] = {
        {"yes", IDOK, IDOK, MSG_RESULT_YES},
        {"no", IDC_BUTTON_NO, IDCANCEL, MSG_RESULT_NO},
        {"cancel or escape", IDCANCEL, IDCANCEL, MSG_RESULT_CANCEL},
    };
    for (const Row& row : rows) {
        CMsgYesNoCancelDlg dlg;
        dlg.m_strText = "Save?";
        ModalScript script;
        script.Dialog(IDD_MSG_YESNOCANCEL, row.press);
        EXPECT_EQ(row.modal, dlg.DoModal()) << row.name;
        EXPECT_EQ(row.result, dlg.m_nResult) << row.name;
    }
}

TEST_F(BoxDialogTest, YesNoClosedCountsAsNo)
{
    for (int press : {IDOK, IDCANCEL}) {
        CMsgYesNoDlg dlg;
        dlg.m_strText = "Run?";
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, press);
        EXPECT_EQ(press, dlg.DoModal());
    }
    CMsgYesNoDlg dlg;
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, 0, [](CDialog& d) { d.SendMessage(WM_CLOSE); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

} // namespace
