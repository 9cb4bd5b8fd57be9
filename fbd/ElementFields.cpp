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

using FieldRef = std::variant<int*, float*, BYTE*, CString*>;

class CFieldCollector : public CElementFields {
public:
    void Int(int& v) override { refs.push_back(&v); }
    void Float(float& v) override { refs.push_back(&v); }
    void Byte(BYTE& v) override { refs.push_back(&v); }
    void Text(CString& v) override { refs.push_back(&v); }

    std::vector<FieldRef> refs;
};

// The walk only takes addresses; it writes nothing into the element.
std::vector<FieldRef> FieldsOf(const CItemBase& item)
{
    CFieldCollector collector;
    const_cast<CItemBase&>(item).ExchangeFields(collector);
    return collector.refs;
}

bool SameClass(const CItemBase& a, const CItemBase& b)
{
    return typeid(a) == typeid(b);
}

} // namespace

void CopyStoredFields(const CItemBase& from, CItemBase& to)
{
    if (!SameClass(from, to))
        return;
    const std::vector<FieldRef> src = FieldsOf(from), dst = FieldsOf(to);
    for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
        std::visit([&](auto* s) { *std::get<decltype(s)>(dst[i]) = *s; }, src[i]);
}

BOOL SameStoredFields(const CItemBase& a, const CItemBase& b)
{
    if (!SameClass(a, b))
        return FALSE;
    const std::vector<FieldRef> x = FieldsOf(a), y = FieldsOf(b);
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
