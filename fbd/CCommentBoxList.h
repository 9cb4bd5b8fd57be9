// The comment list of an FBD program: comment boxes held by value in
// insertion order, drawn first on every paint and printed per page.
#pragma once

#include "fbd/CCommentBox.h"

#include <deque>

class CCommentBoxList {
public:
    CCommentBoxList() = default;
    virtual ~CCommentBoxList() = default;

    int GetCount() const { return int(m_boxes.size()); }
    CCommentBox& GetAt(int index) { return m_boxes[size_t(index)]; }
    const CCommentBox& GetAt(int index) const { return m_boxes[size_t(index)]; }
    void Add(const CCommentBox& box) { m_boxes.push_back(box); }
    void RemoveAt(int index) { m_boxes.erase(m_boxes.begin() + index); }
    void RemoveAll() { m_boxes.clear(); }

    // Page -1 draws every comment, a page only the comments on it, with the
    // program drawn (its page layout) in the drawing context.
    void DrawAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                 float zoom, const CFBDProgram* program) const;
    // Lays every comment out for the screen drawing that follows.
    void LayOutAll(const CDrawPlace& where);
    // The index of the last comment hit, or -1.
    int HitTest(int x, int y) const;

private:
    std::deque<CCommentBox> m_boxes;
};
