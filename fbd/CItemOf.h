// The copy and comparison of one element class, written once: Clone makes a
// new object through the class's constructor, copies the base copy set and
// then the class's own copied fields (TItem::CopyOwnFrom); IsSameData
// compares the same data (TItem::SameOwnData); ExchangeFields walks the
// stored fields (TItem::Fields). A class without such fields of its own
// declares none of them.
#pragma once

#include "fbd/CItemBase.h"
#include "fbd/ElementFields.h"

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

    void ExchangeFields(CElementFields& io) override { static_cast<TItem*>(this)->Fields(io); }

    // Kinds without fields of their own copy, compare and store nothing more.
    void CopyOwnFrom(const TItem&) {}
    bool SameOwnData(const TItem&) const { return true; }
    void Fields(CElementFields&) {}
};
