// The element records of the FBD station body: a common part, then the
// stored fields of the element's class. One field list per class serves the
// writer and the reader alike, so the two cannot drift apart; the reader
// refuses type codes without a class and pin counts no element has.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFields.h"
#include "fbd/BlockNumbers.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"
#include "link/ModelFiles.h"
#include "platform/CArchive.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Pins of the largest element (AR) with room to spare.
const int kMaxPinCount = 32;

CFieldRules RulesFor(const CString& header, float version)
{
    CFieldRules rules;
    rules.arMode = version > 3.5f || (header.Left(3) == "BUX" && version > 3.4f);
    rules.compareConsts = version > 3.0f;
    rules.pwmSettings = version > 3.1f;
    rules.shortHmi = version <= 3.2f;
    return rules;
}

// The field walk over the station archive, in the direction it runs.
class CArchiveFields : public CElementFields {
public:
    CArchiveFields(CArchive& ar, const CFieldRules& rules) : CElementFields(rules), m_ar(ar) {}
    void Int(int& v) override { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
    void Float(float& v) override { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
    void Byte(BYTE& v) override { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }
    void Text(CString& v) override { m_ar.IsStoring() ? void(m_ar << v) : void(m_ar >> v); }

private:
    CArchive& m_ar;
};

// The most elements of each kind a diagram of any model holds: function
// blocks as many as a program may have, and of each numbered kind one per
// number the largest model offers, since placing, pasting, renaming and the
// panel each give an element a number no other element of its kind holds.
// Constants, edges and split points take no number and have no bound.
class CKindRoom {
public:
    CKindRoom() : m_largest(CProgramBase::LargestModelNameTable()) {}

    // Counts one element of the type; false when no model holds that many.
    bool Take(int type)
    {
        if (KindHasFlag(type, KIND_FUNCTION_BLOCK) && ++m_blocks > FBD_BLOCK_CAPACITY)
            return false;
        const int room = NumbersOffered(type);
        return room < 0 || ++m_counts[type] <= room;
    }

private:
    // -1 for a kind without numbers.
    int NumbersOffered(int type) const
    {
        const CElementKind* kind = FindElementKind(type);
        if (!kind || !kind->slot)
            return -1;
        return m_largest ? int(BlockKindOf(*m_largest, type)->m_used.size()) : MODEL_CAPACITY_MAX;
    }

    std::unique_ptr<CBlockNameTable> m_largest;
    std::map<int, int> m_counts;
    int m_blocks = 0;
};

} // namespace

void CFBDProgram::StoreElements(CArchive& ar) const
{
    CArchiveFields io(ar, RulesFor(m_strVersionText, VersionOf(m_strVersionText)));
    ar << m_ItemList.GetCount();
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        ar << item.m_nPage << item.m_nType << item.m_nPinCount << item.m_fScale
           << int(item.m_ptPos.x) << int(item.m_ptPos.y) << item.m_strName << item.m_strSymbol;
        item.ExchangeFields(io);
    }
}

BOOL CFBDProgram::LoadElements(CArchive& ar, float version)
{
    m_ItemList.DeleteAll();
    CArchiveFields io(ar, RulesFor(m_strVersionText, version));
    int count = 0;
    ar >> count;
    if (count < 0)
        return FALSE;
    // A body with more elements of a kind than any model holds was not
    // written by a program and is refused as unreadable.
    CKindRoom room;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        int page = 0, type = 0, pins = 0, x = 0, y = 0;
        float scale = 0;
        CString name, symbol;
        ar >> page >> type >> pins >> scale >> x >> y >> name >> symbol;
        if (ar.IsFailed() || pins < 0 || pins > kMaxPinCount || !room.Take(type))
            return FALSE;
        std::unique_ptr<CItemBase> item(CreateElementOfType(type));
        if (!item)
            return FALSE;
        item->ExchangeFields(io);
        item->m_nPage = page;
        item->m_nPinCount = pins;
        item->m_fScale = scale;
        item->m_ptPos = CPoint(x, y);
        item->m_strName = name;
        item->m_strSymbol = symbol;
        item->AfterLoad(*this);
        m_ItemList.Add(item.release());
    }
    return !ar.IsFailed();
}

int CFBDProgram::ValueIndexOf(const CString& name, int digits, bool hex, int last)
{
    if (name.GetLength() < digits)
        return -1;
    const CString tail = name.Right(digits);
    const int n = hex ? HexStringToInt(tail) : std::atoi(tail.GetString());
    return n >= 1 && n <= last ? n : -1;
}
