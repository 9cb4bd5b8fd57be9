// The progress window of reads and writes as shown: its text and its bar.
#include "app/CProgressDlg.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "resource.h"

#include <gtest/gtest.h>

TEST(ProgressDlgTest, ProgressWindowShowsItsTextAndBar)
{
    ASSERT_TRUE(AfxInitToolkit());
    UnloadLanguageLibrary();
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROGRESS));
    dlg.m_strText = "Writing";
    dlg.m_progress.SetRange(0, 31);
    dlg.m_progress.SetPos(7);
    dlg.UpdateData(FALSE);
    CString shown;
    dlg.GetDlgItemText(IDC_PROGRESS_TEXT, shown);
    EXPECT_EQ(CString("Writing"), shown);
    EXPECT_EQ(7, dlg.m_progress.GetPos());
    dlg.DestroyWindow();
}
