// The wire list of an FBD program: wires held by value in insertion order,
// drawn after the elements, hit-tested from the last one down.
#pragma once

#include "fbd/CWire.h"

#include <deque>

class CWireList {
public:
    CWireList() = default;
    virtual ~CWireList() = default;

    int GetCount() const { return int(m_wires.size()); }
    CWire& GetAt(int index) { return m_wires[size_t(index)]; }
    const CWire& GetAt(int index) const { return m_wires[size_t(index)]; }
    void Add(const CWire& wire) { m_wires.push_back(wire); }
    void RemoveAt(int index) { m_wires.erase(m_wires.begin() + index); }
    void RemoveAll() { m_wires.clear(); }

    // Page -1 draws every wire; a page those whose source or target page it is.
    // The drawing context hands each wire the program drawn (page layout,
    // elements).
    // The pages come from the last LayOutPages.
    void DrawAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                 int scrollX, int scrollY, float zoom, const CFBDProgram* program) const;
    void PrintAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                  int scrollX, int scrollY, float zoom, const CFBDProgram* program) const;
    // The pages of both ends of every wire whose pins are in the list.
    void LayOutPages(const CItemPinList& pins, const CFBDProgram* program);
    // The index of the last wire under the point, or -1.
    int HitTest(int x, int y, const CItemPinList& pins) const;

private:
    std::deque<CWire> m_wires;
};
