// The element list of an FBD program, an undo snapshot or the clipboard:
// element pointers in drawing, simulation and file order. The list does not
// own its elements; whoever holds the list deletes them (DeleteAll).
#pragma once

#include "platform/Types.h"

#include <deque>

class CDC;
class CFBDProgram;
class CItemBase;
struct CDrawPlace;

class CItemList {
public:
    CItemList() = default;
    virtual ~CItemList() = default;
    CItemList(const CItemList&) = delete;
    CItemList& operator=(const CItemList&) = delete;

    int GetCount() const { return int(m_items.size()); }
    CItemBase* GetAt(int index) const { return m_items[size_t(index)]; }
    void Add(CItemBase* pItem) { m_items.push_back(pItem); }
    // At `index` (the end past the last), the elements from there moving up.
    void InsertAt(int index, CItemBase* pItem) { m_items.insert(m_items.begin() + index, pItem); }
    // Takes the element out of the list without deleting it.
    CItemBase* RemoveAt(int index);
    // Deletes every element and empties the list (for the list's owner).
    void DeleteAll();
    // The first element of that name, or null.
    CItemBase* FindByName(const char* name) const;

    // Page -1 draws every element; a page draws those whose page or page
    // below is that page (printing also takes the pages right and diagonal).
    // The drawing context hands each element the program drawn (page layout,
    // values).
    // The pages come from the last LayOutAll.
    void DrawAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                 float zoom, const CFBDProgram* program) const;
    void PrintAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                  float zoom, const CFBDProgram* program) const;
    // Every element laid out for the drawing that follows.
    void LayOutAll(const CDrawPlace& where);
    // The index of the last element hit (the one drawn on top), or -1.
    int HitTest(int x, int y) const;

private:
    std::deque<CItemBase*> m_items;
};
