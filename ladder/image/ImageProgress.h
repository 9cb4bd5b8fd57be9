// What a long transfer of the program image shows while it runs. The frame
// supplies the progress window behind it; the transfer only names stages
// (string ids) and positions.
#pragma once

#include "link/ProgramBaseUi.h"
#include "platform/Types.h"

class CImageProgress {
public:
    virtual ~CImageProgress() = default;
    // A new stage: its text (a string id) and the bar's range 0..range.
    virtual void ShowStage(UINT textId, int range) = 0;
    // The bar's position, with the window's text refreshed.
    virtual void SetPosition(int position) = 0;
};

// The stages and positions an image exchange reports, to the progress
// callback when the frame gave one.
class CProgressSteps {
public:
    explicit CProgressSteps(CImageProgress* progress) : m_progress(progress) {}

    void Stage(UINT textId, int range)
    {
        if (m_progress)
            m_progress->ShowStage(textId, range);
    }
    void Step(int position)
    {
        if (m_progress)
            m_progress->SetPosition(position);
    }

protected:
    CImageProgress* m_progress;
};

// The station's progress window as the transfers' progress callback.
class CFrameProgress : public CImageProgress {
public:
    explicit CFrameProgress(CProgressDlg* dlg) : m_dlg(dlg) {}

    void ShowStage(UINT textId, int range) override
    {
        ProgramBaseUi().SetProgressStage(m_dlg, textId, range);
    }

    void SetPosition(int position) override { ProgramBaseUi().SetProgressPosition(m_dlg, position); }

private:
    CProgressDlg* m_dlg;
};

