// Looks at a station's progress window from a timer while a device transfer
// blocks the GUI thread: a sample is taken only when the transfer lets the
// program's windows run, which is what lets the window show at all. The first
// sample with the bar under way is kept as a screenshot.
#pragma once

#include "app/CProgressDlg.h"
#include "platform/CDialog.h"
#include "platform/GuiInput.h"
#include "resource.h"
#include "tests/support/ImageCheck.h"

#include <string>

class ProgressSampler : public CDialog {
public:
    ProgressSampler(CProgressDlg* progress, std::string shotName)
        : CDialog(IDD_PROGRESS), m_progress(progress), m_shot(std::move(shotName))
    {
        Create(IDD_PROGRESS);
        ShowWindow(SW_HIDE);
        SetTimer(1, 10);
    }
    ~ProgressSampler() override { DestroyWindow(); }

    int samples = 0;  // taken with the window up
    int maxPos = 0;
    int range = 0;
    CString text;

protected:
    void OnTimer(UINT_PTR) override
    {
        if (!m_progress || !m_progress->IsWindowVisible())
            return;
        ++samples;
        int lower = 0;
        m_progress->m_progress.GetRange(lower, range);
        const int pos = m_progress->m_progress.GetPos();
        m_progress->GetDlgItemText(IDC_PROGRESS_TEXT, text);
        if (pos > 0 && maxPos == 0 && !m_shot.empty())
            SaveWindowImage(m_progress, ScreenshotPath(m_shot).c_str());
        if (pos > maxPos)
            maxPos = pos;
    }

private:
    CProgressDlg* m_progress;
    std::string m_shot;
};
