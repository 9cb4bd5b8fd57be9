// The copy and comparison of one element class, written once: Clone makes a
// new object through the class's constructor, copies the base copy set and
// then the class's own copied fields (TItem::CopyOwnFrom); IsSameData
// compares the same data (TItem::SameOwnData). A class without copied fields
// of its own declares neither.
#pragma once

#include "fbd/CItemBase.h"

template <class TItem>
class CItemOf : public CItemBase {
public:
    CItemBase* Clone() const override
    {
        TItem* pCopy = new TItem;
        pCopy->CopyBaseFrom(*this);
        pCopy->CopyOwnFrom(static_cast<const TItem&>(*this));
        return pCopy;
    }

    BOOL IsSameData(const CItemBase& other) const override
    {
        const TItem* pOther = dynamic_cast<const TItem*>(&other);
        return pOther && SameBaseData(other) &&
               static_cast<const TItem*>(this)->SameOwnData(*pOther);
    }

    // Kinds without fields of their own copy and compare nothing more.
    void CopyOwnFrom(const TItem&) {}
    bool SameOwnData(const TItem&) const { return true; }
};
