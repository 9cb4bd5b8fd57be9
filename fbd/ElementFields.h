// The stored fields of an element, walked in file order by the element's
// own field list (CItemBase::ExchangeFields). One walk serves the station
// file's writer and reader, the undo snapshot's copy, comparisons and the
// test fixtures, so none of them can leave a field out.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <variant>
#include <vector>

class CItemBase;

// Which optional fields a record holds; older bodies lack some. The default
// is the newest body, which holds all of them.
struct CFieldRules {
    bool arMode = true;        // AR starts with its mode word
    bool compareConsts = true; // the comparator's two input constants
    bool pwmSettings = true;   // PWM mode, output and sources before the pairs
    bool shortHmi = false;     // 48 HMI cells in place of 64
};

class CElementFields {
public:
    explicit CElementFields(const CFieldRules& rules = CFieldRules()) : m_rules(rules) {}
    virtual ~CElementFields() = default;

    virtual void Int(int& v) = 0;
    virtual void Float(float& v) = 0;
    virtual void Byte(BYTE& v) = 0;
    virtual void Text(CString& v) = 0;
    void Ints(int* v, int n)
    {
        for (int i = 0; i < n; ++i)
            Int(v[i]);
    }
    const CFieldRules& Rules() const { return m_rules; }

private:
    CFieldRules m_rules;
};

// Sets every stored field of `to` from `from`, an element of the same class.
void CopyStoredFields(const CItemBase& from, CItemBase& to);
// True when both elements are of one class and their stored fields agree.
BOOL SameStoredFields(const CItemBase& a, const CItemBase& b);
// A clone that also carries every stored field (the undo snapshots' copy;
// Clone alone keeps the clipboard's narrower copy set).
CItemBase* CloneWithStoredFields(const CItemBase& item);

// The address of each stored field of `item`, in walk order; the walk writes
// nothing. Two walks over elements of one class line up field by field.
using StoredFieldRef = std::variant<int*, float*, BYTE*, CString*>;
std::vector<StoredFieldRef> StoredFieldRefs(const CItemBase& item);
