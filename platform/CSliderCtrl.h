// Slider (trackbar) controls: a thumb on a horizontal track over a range of
// positions. Moving the thumb with the mouse or the keys reports to the
// parent as a horizontal scroll (OnHScroll with the new position and the
// slider as the scroll bar argument), as a track bar does; GetPos has the
// new position only after the report. The program's SetPos reports nothing.
#pragma once

#include "platform/CWnd.h"

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int nPos);
    int GetPos() const;
    // The parent's window of a scroll report, when it came from a slider.
    static CSliderCtrl* FromScrollBar(CScrollBar* pScrollBar);
};
