// User glyphs from text: GB2312 pairs looked up in the open glyph font
// (link/MenuGlyphs ReadFontGlyph, which bounds the code to the font's rows
// and the file's length); Big5 text mapped through b2g.dat first.
#include "hmi/ChineseGlyphInput.h"

#include "link/MenuGlyphs.h"
#include "platform/CFile.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const BYTE GBK_LEAD_FIRST = 0x81;

// A count outside 1 to 60 means the whole table, so the result can bound an index into it.
int CellCount(int cells)
{
    return cells < 1 || cells > USER_GLYPH_CELLS ? USER_GLYPH_CELLS : cells;
}

// A negative cell also restarts at 0; with 60 cells, 59 goes to 0.
void AdvanceCell(int& cell, int cells)
{
    cell = cell >= cells - 1 || cell < 0 ? 0 : cell + 1;
}

const char* LocaleName()
{
    // The first variable with a non-empty value decides; an empty one counts as unset.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "";
}

} // namespace

int SystemDefaultLanguageId()
{
    const char* locale = LocaleName();
    // Only the start is compared, so a suffix such as ".UTF-8" does not matter.
    if (std::strncmp(locale, "zh", 2) != 0)
        return LANGID_ENGLISH_US;
    if (std::strncmp(locale, "zh_TW", 5) == 0 || std::strncmp(locale, "zh_HK", 5) == 0)
        return LANGID_CHINESE_TRADITIONAL;
    return LANGID_CHINESE_SIMPLIFIED;
}

int AddTextGlyphs(const CString& text, UserGlyphTable& glyphs, int& currentCell, int cells)
{
    cells = CellCount(cells);
    int added = 0;
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const BYTE lead = BYTE(text[i]);
        if (lead < GBK_LEAD_FIRST)
            continue;
        if (i + 1 >= n)
            break;
        // The trail byte is consumed even when no glyph is found, which keeps the following pairs
        // aligned.
        const BYTE trail = BYTE(text[++i]);
        // The caller's cell may be out of range and is about to be used as an index.
        if (currentCell < 0 || currentCell >= cells)
            currentCell = 0;
        // A failed lookup leaves the cell current for the next character. Text with more glyphs
        // than cells wraps and overwrites the earlier ones.
        if (!ReadFontGlyph(lead, trail, glyphs[currentCell]))
            continue;
        AdvanceCell(currentCell, cells);
        ++added;
    }
    return added;
}

void ClearGlyphCell(UserGlyphTable& glyphs, int& currentCell, int cells)
{
    cells = CellCount(cells);
    if (currentCell < 0 || currentCell >= cells)
        currentCell = 0;
    std::memset(glyphs[currentCell], 0, USER_GLYPH_BYTES);
    AdvanceCell(currentCell, cells);
}

EBig5Table ConvertBig5ToGb(const CString& tablePath, CString& text)
{
    CFile file;
    if (!file.Open(tablePath, CFile::modeRead))
        return BIG5_TABLE_MISSING;
    // The zero fill makes entries past the end of a short file read as zero, which ends the text
    // there.
    std::vector<BYTE> table(B2G_TABLE_BYTES, 0);
    const UINT read = file.Read(table.data(), B2G_TABLE_BYTES);
    CString out;
    for (int i = 0; i + 1 < text.GetLength(); i += 2) {
        // Two bytes per code: A4 40 is 42048, read at 84096 and 84097. The highest code, 65535,
        // reaches the last byte of the table.
        const int code = BYTE(text[i]) * 256 + BYTE(text[i + 1]);
        const BYTE hi = table[size_t(2 * code)], lo = table[size_t(2 * code + 1)];
        if (!hi)
            break;
        out += char(hi);
        if (!lo)
            break;
        out += char(lo);
    }
    text = out;
    return read < UINT(B2G_TABLE_BYTES) ? BIG5_TABLE_SHORT : BIG5_TABLE_READ;
}
