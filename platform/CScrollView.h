// The scroll view: a view whose drawing is larger than its window. It keeps
// the drawing's total size and its page and line steps, shows the scroll
// bars it needs, and moves the viewport origin so OnDraw always draws at
// logical (document) coordinates; mouse points convert with DPtoLP after
// OnPrepareDC.
#pragma once

#include "platform/CView.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    ~CScrollView() override;

    // Page and line sizes left at this default get a tenth of the total and
    // a tenth of the page.
    static const CSize sizeDefault;
    void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                        const CSize& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalDev; }
    void GetDeviceScrollSizes(int& nMapMode, CSize& sizeTotal, CSize& sizePage,
                              CSize& sizeLine) const;
    // The logical point at the window's top-left corner.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Scrolls so the logical point is at the top-left, within the total size.
    void ScrollToPosition(CPoint pt);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnSize(UINT nType, int cx, int cy) override;
    // Moves by a device distance, kept within the total size; TRUE when it moved.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    // Shows the bars the total size needs and sets their ranges and pages.
    void UpdateBars();

private:
    int ScrollStep(int bar, UINT nSBCode, UINT nPos) const;
    // The farthest position along a bar: the total less the client extent.
    int MaxPosition(int bar) const;

    int m_nMapMode = 0;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    // The page and line sizes as last asked for, and whether the bars were
    // laid out since: an unchanged request lays out nothing again.
    CSize m_sizePageAsked;
    CSize m_sizeLineAsked;
    bool m_barsLaidOut = false;
};
