// Builds b2g.dat, the Big5-to-GB2312 table of the Chinese character input:
// 65,536 two-byte GB2312 codes (lead byte first, 0 = unmapped) indexed by
// Big5 code. iconv maps Big5 to Unicode to GB2312; a traditional form with no
// GB2312 code goes through its Unihan simplified variants.
#include "platform/CodePage.h"
#include "tools/datagen/OutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using VariantMap = std::unordered_map<unsigned, std::vector<unsigned>>;

const unsigned kFirstLeadByte = 0x81;

// "U+XXXX" to a code point; 0 when the text is not one.
unsigned ParseCodePoint(const std::string& text)
{
    if (text.size() < 3 || text.compare(0, 2, "U+") != 0)
        return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str() + 2, &end, 16);
    return *end == '\0' ? static_cast<unsigned>(value) : 0;
}

// Lines "U+5011<TAB>kSimplifiedVariant<TAB>U+4EEC [U+...]" of Unihan_Variants.
VariantMap LoadSimplifiedVariants(const char* path)
{
    VariantMap variants;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string source, field, target;
        fields >> source >> field;
        const unsigned traditional = ParseCodePoint(source);
        if (traditional == 0 || field != "kSimplifiedVariant")
            continue;
        while (fields >> target)
            if (const unsigned simplified = ParseCodePoint(target))
                variants[traditional].push_back(simplified);
    }
    return variants;
}

unsigned ToGb2312(unsigned codePoint, const VariantMap& variants)
{
    if (const unsigned gb = UnicodeToGb2312(codePoint))
        return gb;
    const auto simplified = variants.find(codePoint);
    if (simplified == variants.end())
        return 0;
    for (unsigned variant : simplified->second)
        if (const unsigned gb = UnicodeToGb2312(variant))
            return gb;
    return 0;
}

std::string BuildTable(const VariantMap& variants, int& mapped)
{
    std::string table(0x10000 * 2, '\0');
    mapped = 0;
    for (unsigned code = kFirstLeadByte << 8; code <= 0xFFFF; ++code) {
        const unsigned codePoint = Big5ToUnicode(code);
        const unsigned gb = codePoint ? ToGb2312(codePoint, variants) : 0;
        if (gb == 0)
            continue;
        table[code * 2] = static_cast<char>(gb >> 8);
        table[code * 2 + 1] = static_cast<char>(gb & 0xFF);
        ++mapped;
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s UNIHAN_VARIANTS OUTPUT\n", argv[0]);
        return 2;
    }
    const VariantMap variants = LoadSimplifiedVariants(argv[1]);
    if (variants.empty()) {
        std::fprintf(stderr, "%s: no simplified variants in %s\n", argv[0], argv[1]);
        return 1;
    }
    int mapped = 0;
    const std::string table = BuildTable(variants, mapped);
    // Some 6,900 Big5 codes have a GB2312 form; far fewer means a broken source.
    if (mapped < 5000 || !WriteOutputFile(argv[2], table)) {
        std::fprintf(stderr, "%s: %d codes mapped; %s not written\n", argv[0], mapped, argv[2]);
        return 1;
    }
    return 0;
}
