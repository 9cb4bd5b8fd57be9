// Progress bars.
#pragma once

#include "platform/CWnd.h"

// A progress bar window whose range and position live in the toolkit widget, while the step is a
// plain member that can be set without one.
class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // Returns the previous position.
    int SetPos(int nPos);
    int GetPos() const;
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();

private:
    int m_nStep = 10;
};
