// The panel in the menu languages as the view paints it: every label
// character has a picture (the accented letters drawn from their base
// letter and a mark, the Cyrillic ones whole), and a ladder station's menu
// and item pages walked in several languages show no blank cell where a
// label has a character. Screenshots: panel-accented-glyphs.png and
// panel-menu-items-<language>.png.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/BuiltinGlyphs.h"
#include "panel/PanelItems.h"
#include "panel/PanelLabels.h"
#include "panel/PanelLetterGlyphs.h"
#include "panel/PanelPainter.h"
#include "panel/PanelPictures.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

bool HasInk(const unsigned char rows[18])
{
    for (int r = 0; r < 18; ++r)
        if (rows[r])
            return true;
    return false;
}

// Every cell of the shown lines that holds a character has ink in its
// rectangle (a wide glyph's second cell is part of the first).
void ExpectNoBlankCharacter(const PixelImage& image, const PanelLayout& layout, const PanelScreen& screen,
                            const std::string& where)
{
    for (int i = 0; i < LCD_PAGE_CELLS; ++i) {
        const int g = screen.cells[i];
        if (g == LCD_GLYPH_BLANK)
            continue;
        if (g == LCD_GLYPH_WIDE_BUILTIN)
            ++i;
        const CRect cell = layout.m_lcdCellRects[i];
        EXPECT_TRUE(RectHas(image, CRect(cell.left, cell.top, cell.left + 8, cell.top + 18), PANEL_LCD_INK))
            << where << ": cell " << i << " code " << g;
    }
}

class PanelLanguageWindowTest : public LadderPanelWindowFixture {
protected:
    void SetUp() override
    {
        LadderPanelWindowFixture::SetUp();
        LoadBuiltinGlyphs();
    }
    // The frame the view paints now, checked cell by cell.
    PixelImage Checked(const std::string& where)
    {
        PanelView face;
        PanelScreen screen;
        view->m_panel.Describe(face, screen);
        face.area = view->m_panelArea;
        const PixelImage image = ComposePanel(*program, face);
        ExpectNoBlankCharacter(image, view->m_panel.Layout(), screen, where);
        return image;
    }
};

TEST_F(PanelLanguageWindowTest, EveryLabelCharacterHasAPicture)
{
    std::set<int> codes;
    for (int label = 0; label < MENU_LABEL_COUNT; ++label)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
            const MenuLabelGlyphs g = MenuLabelOf(label, lang);
            for (int i = 0; i < g.count; ++i) {
                if (g.cells[i] != LCD_GLYPH_WIDE_BUILTIN) {
                    codes.insert(g.cells[i]);
                    continue;
                }
                const BYTE* wide = BuiltinGlyph(g.cells[++i]);
                ASSERT_NE(nullptr, wide);
                EXPECT_NE(0, std::count_if(wide, wide + BUILTIN_GLYPH_BYTES, [](BYTE b) { return b != 0; }))
                    << "label " << label << " wide glyph " << g.cells[i];
            }
        }
    codes.erase(LCD_GLYPH_BLANK);
    for (int code : codes) {
        unsigned char rows[18];
        bool inverted = false;
        EXPECT_TRUE(LcdGlyphRows(code, rows, inverted) && HasInk(rows)) << code;
    }

    // Each accented letter is its base letter and a mark: ink where the base
    // has none, and no two letters of the same set look alike.
    int count = 0;
    const LetterGlyph* letters = LetterGlyphTable(count);
    std::map<std::pair<std::string, bool>, unsigned> pictures; // picture, set: letter
    PixelImage sheet(16 * 10 + 4, ((count + 15) / 16) * 20 + 4);
    sheet.FillRect(CRect(0, 0, sheet.Width(), sheet.Height()), PANEL_LCD_BACK);
    for (int k = 0; k < count; ++k) {
        const LetterGlyph& l = letters[k];
        unsigned char rows[18], base[18];
        bool inverted = false;
        ASSERT_TRUE(LcdGlyphRows(l.glyph, rows, inverted)) << l.glyph;
        ASSERT_TRUE(LcdGlyphRows(CharToLcdGlyph(l.base), base, inverted));
        if (l.mark != MARK_SHARP_S && l.mark != MARK_DOTLESS) {
            EXPECT_NE(0, std::memcmp(rows, base, 18)) << "the mark of " << l.glyph;
        }
        const bool turkish = l.glyph >= 702;
        const auto picture = std::make_pair(std::string(reinterpret_cast<char*>(rows), 18), turkish);
        const auto seen = pictures.find(picture);
        EXPECT_TRUE(seen == pictures.end() || seen->second == l.codePoint)
            << "code " << l.glyph << " looks like another letter";
        pictures[picture] = l.codePoint;
        PaintLcdGlyph(sheet, 2 + 10 * (k % 16), 2 + 20 * (k / 16), l.glyph);
    }
    // Cyrillic letters are read whole from their narrow font form: Ж spans
    // seven columns.
    unsigned char zhe[18];
    bool inverted = false;
    ASSERT_TRUE(LcdGlyphRows(LCD_GLYPH_CYRILLIC_FIRST + 7, zhe, inverted));
    unsigned char columns = 0;
    for (unsigned char r : zhe)
        columns |= r;
    EXPECT_GE(__builtin_popcount(columns), 7);
    // Three times the size, to be seen.
    PixelImage large(sheet.Width() * 3, sheet.Height() * 3);
    for (int y = 0; y < large.Height(); ++y)
        for (int x = 0; x < large.Width(); ++x)
            large.SetPixel(x, y, sheet.ColorAt(x / 3, y / 3));
    SaveScreenshot(large, "panel-accented-glyphs");
}

TEST_F(PanelLanguageWindowTest, MenuAndItemPagesInSeveralLanguages)
{
    struct { int language; const char* shot; } languages[] = {
        {PANEL_LANG_FRENCH, "panel-menu-items-french"},   {PANEL_LANG_GERMAN, "panel-menu-items-german"},
        {PANEL_LANG_CHINESE, "panel-menu-items-chinese"}, {PANEL_LANG_RUSSIAN, nullptr},
        {PANEL_LANG_POLISH, nullptr},                     {PANEL_LANG_TURKISH, nullptr},
        {PANEL_LANG_SPANISH, nullptr},                    {PANEL_LANG_PORTUGUESE, nullptr},
    };
    const int items[] = {PANEL_ITEM_SET,      PANEL_ITEM_ANALOG_SET, PANEL_ITEM_LANGUAGE, PANEL_ITEM_CLEAR_PROG,
                         PANEL_ITEM_INITIAL,  PANEL_ITEM_PASSWORD,   PANEL_ITEM_NETCONFIG, PANEL_ITEM_MAIL_DATA,
                         PANEL_ITEM_SET_RTC};
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    for (const auto& l : languages) {
        const std::string where = "language " + std::to_string(l.language);
        program->m_nMenuLanguage = l.language;
        Click(PANEL_KEY_ESC);
        ASSERT_EQ(PANEL_MODE_MENU, program->m_nPanelScreenMode);
        const PixelImage menu = Checked(where + " main menu");
        // The settings item, entered from its line with OK.
        for (int i = 0; i < PANEL_ITEM_SET - 1; ++i)
            Click(PANEL_KEY_DOWN);
        Click(PANEL_KEY_OK);
        ASSERT_EQ(PANEL_ITEM_SET, program->m_nPanelMenuItem) << where;
        const PixelImage settings = Checked(where + " settings");
        if (l.shot) {
            SaveScreenshot(menu, std::string(l.shot));
            SaveScreenshot(settings, std::string(l.shot) + "-settings");
        }
        Click(PANEL_KEY_ESC);
        for (int item : items) {
            EnterPanelItem(*view->m_panel.Machine(), item);
            view->m_panel.Machine()->Take();
            Checked(where + " item " + std::to_string(item));
            Click(PANEL_KEY_ESC);
            Click(PANEL_KEY_ESC);
        }
        view->m_panel.Machine()->Show();
    }
    Command(ID_PANEL_VIEW);
}

} // namespace
