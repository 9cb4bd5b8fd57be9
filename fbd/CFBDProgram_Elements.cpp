// The element records of the FBD station body: a common part, then the
// stored fields of the element's class. One field list per class serves the
// writer and the reader alike, so the two cannot drift apart; the reader
// refuses type codes without a class and pin counts no element has.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFields.h"
#include "fbd/ElementFactory.h"
#include "platform/CArchive.h"

#include <cstdlib>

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
    // No model holds more function blocks than a program may: a body with
    // more was not written by a program and is refused as unreadable.
    int blocks = 0;
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        int page = 0, type = 0, pins = 0, x = 0, y = 0;
        float scale = 0;
        CString name, symbol;
        ar >> page >> type >> pins >> scale >> x >> y >> name >> symbol;
        std::unique_ptr<CItemBase> item(CreateElementOfType(type));
        if (ar.IsFailed() || !item || pins < 0 || pins > kMaxPinCount)
            return FALSE;
        blocks += KindHasFlag(type, KIND_FUNCTION_BLOCK) ? 1 : 0;
        if (blocks > FBD_BLOCK_CAPACITY)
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
