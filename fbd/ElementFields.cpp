// Copy and comparison of stored fields through the elements' field lists:
// a walk collects the addresses of one element's fields, so two walks over
// elements of one class line up field by field.
#include "fbd/ElementFields.h"

#include "fbd/CItemBase.h"

#include <memory>
#include <typeinfo>
#include <variant>
#include <vector>

namespace {

class CFieldCollector : public CElementFields {
public:
    void Int(int& v) override { refs.push_back(&v); }
    void Float(float& v) override { refs.push_back(&v); }
    void Byte(BYTE& v) override { refs.push_back(&v); }
    void Text(CString& v) override { refs.push_back(&v); }

    std::vector<StoredFieldRef> refs;
};

class CFieldCounter : public CElementFields {
public:
    void Int(int&) override { ++count; }
    void Float(float&) override { ++count; }
    void Byte(BYTE&) override { ++count; }
    void Text(CString&) override { ++count; }

    size_t count = 0;
};

bool SameClass(const CItemBase& a, const CItemBase& b)
{
    return typeid(a) == typeid(b);
}

} // namespace

std::vector<StoredFieldRef> StoredFieldRefs(const CItemBase& item)
{
    // Counted first, so the list is allocated once (an HMI block holds 129
    // fields): every undo snapshot walks every element twice.
    CFieldCounter counter;
    const_cast<CItemBase&>(item).ExchangeFields(counter);
    CFieldCollector collector;
    collector.refs.reserve(counter.count);
    const_cast<CItemBase&>(item).ExchangeFields(collector);
    return collector.refs;
}

void CopyStoredFields(const CItemBase& from, CItemBase& to)
{
    if (!SameClass(from, to))
        return;
    const std::vector<StoredFieldRef> src = StoredFieldRefs(from), dst = StoredFieldRefs(to);
    for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
        std::visit([&](auto* s) { *std::get<decltype(s)>(dst[i]) = *s; }, src[i]);
}

BOOL SameStoredFields(const CItemBase& a, const CItemBase& b)
{
    if (!SameClass(a, b))
        return FALSE;
    const std::vector<StoredFieldRef> x = StoredFieldRefs(a), y = StoredFieldRefs(b);
    if (x.size() != y.size())
        return FALSE;
    for (size_t i = 0; i < x.size(); ++i)
        if (!std::visit([&](auto* s) { return *s == *std::get<decltype(s)>(y[i]); }, x[i]))
            return FALSE;
    return TRUE;
}

CItemBase* CloneWithStoredFields(const CItemBase& item)
{
    CItemBase* copy = item.Clone();
    if (copy)
        CopyStoredFields(item, *copy);
    return copy;
}
