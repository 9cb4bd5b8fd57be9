// Definitions of the application-wide state declared in AppGlobals.h.
#include "link/AppGlobals.h"

#include <memory>

// Holds the program directory, the glyph font file and the brand word, which comes from the string
// table unless an override is set.
CString g_strProgramDir;
CFile* g_pGlyphFontFile = nullptr;

namespace {

const UINT kBrandStringId = 61504;

std::unique_ptr<CString>& BrandOverride()
{
    // Built on first call, so it is ready even during static initialisation.
    static std::unique_ptr<CString> brand;
    return brand;
}

} // namespace

CString LoadBrandWord()
{
    if (BrandOverride())
        return *BrandOverride();
    CString brand;
    if (!brand.LoadString(kBrandStringId))
        brand.Empty();
    return brand;
}

void OverrideBrandWord(const char* brand)
{
    if (brand)
        BrandOverride() = std::make_unique<CString>(brand);
    else
        BrandOverride().reset();
}
