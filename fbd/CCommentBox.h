// A free-text comment on the FBD diagram: its text at a position, drawn in
// the element font, with the box of its last drawing for the hit tests.
#pragma once

#include "fbd/DrawPlace.h"
#include "platform/CRect.h"
#include "platform/CString.h"

class CCommentBox {
public:
    CCommentBox();
    CCommentBox(const CCommentBox& other) = default;
    virtual ~CCommentBox() = default;
    // Copies selection, position, text rectangle and text; the drawn values
    // (spares, page, zoom, zoomed position, page size) stay.
    CCommentBox& operator=(const CCommentBox& other);
    // Equal in what the station file keeps: position, text, text rectangle,
    // spares, page and zoom.
    bool operator==(const CCommentBox& other) const;

    // The text box, page and zoom of the screen drawing, kept for the hit
    // tests, align, the clipboard and the station file; the view runs it
    // before it paints, so drawing itself changes nothing.
    void LayOut(const CDrawPlace& where);
    void Draw(const CDrawPlace& where) const;
    // The page the comment's corner is on, in the program's page layout.
    int PageOf(const CFBDProgram* program) const;
    // The box of the last layout, in diagram units.
    CRect GetBox() const;
    BOOL HitTest(int x, int y) const;
    BOOL IntersectsRect(const CRect& rect) const;

    int m_bSelected;
    CPoint m_ptPos;
    CString m_strText;
    CRect m_rcText;  // device rectangle of the last screen layout
    int m_nSpare1;
    int m_nSpare2;
    int m_nPage;
    float m_fZoom;   // zoom of the last screen layout
    CPoint m_ptZoomed;
    CSize m_sizePage;

private:
    CPoint ZoomedPos(const CDrawPlace& where) const;
    CRect TextRect(const CDrawPlace& where) const;
};
