// The FBD panel in the menu languages as the view paints it: the list, the
// confirmation pages and the item pages walked with the mouse show no blank
// cell where a label has a character. Screenshot: fbd-panel-menu-german.png.
#include "tests/fbd/FbdWindowFixture.h"

#include "link/BuiltinGlyphs.h"
#include "panel/PanelLabels.h"
#include "panel/PanelPainter.h"
#include "panel/PanelPictures.h"
#include "tests/support/ImageCheck.h"

namespace {

class FbdPanelLanguageWindowTest : public FbdWindowFixture {
protected:
    void Click(int key, int times = 1)
    {
        const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = view->GetScrollPosition();
        const CPoint client(at.x - scroll.x, at.y - scroll.y);
        for (int i = 0; i < times; ++i) {
            SimulateMouse(view, WM_LBUTTONDOWN, client);
            SimulateMouse(view, WM_LBUTTONUP, client);
        }
    }
    // The frame the view paints now; every shown character has ink.
    PixelImage Checked(const std::string& where)
    {
        PanelView face;
        PanelScreen screen;
        view->m_panel.Describe(face, screen);
        face.area = view->m_panelArea;
        const PixelImage image = ComposePanel(*program, face);
        const PanelLayout& layout = view->m_panel.Layout();
        int drawn = 0;
        for (int i = 0; i < LCD_PAGE_CELLS; ++i) {
            const int g = screen.cells[i];
            if (g == LCD_GLYPH_BLANK)
                continue;
            if (g == LCD_GLYPH_WIDE_BUILTIN)
                ++i;
            const CRect cell = layout.m_lcdCellRects[i];
            EXPECT_TRUE(RectHas(image, CRect(cell.left, cell.top, cell.left + 8, cell.top + 18), PANEL_LCD_INK))
                << where << ": cell " << i << " code " << g;
            ++drawn;
        }
        EXPECT_GT(drawn, 3) << where;
        return image;
    }
    // The list's line `line` entered with the mouse (from the status screen).
    void EnterLine(int line)
    {
        Click(PANEL_KEY_ESC);
        Click(PANEL_KEY_DOWN, line);
        Click(PANEL_KEY_OK);
    }
    void BackToStatus()
    {
        view->m_panel.Machine()->Show();
    }
};

TEST_F(FbdPanelLanguageWindowTest, ListAndPagesInSeveralLanguages)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    LoadBuiltinGlyphs();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    // The lines of the clear-program, system, analog, password, language
    // and initial items.
    const int pages[] = {2, 4, 7, 9, 10, 11, 12, 13};
    for (int language : {PANEL_LANG_GERMAN, PANEL_LANG_CHINESE, PANEL_LANG_RUSSIAN, PANEL_LANG_POLISH,
                         PANEL_LANG_TURKISH, PANEL_LANG_FRENCH}) {
        const std::string where = "language " + std::to_string(language);
        program->m_nMenuLanguage = language;
        BackToStatus();
        Click(PANEL_KEY_ESC);
        Click(PANEL_KEY_DOWN, 2);
        const PixelImage list = Checked(where + " list");
        if (language == PANEL_LANG_GERMAN)
            SaveScreenshot(list, "fbd-panel-menu-german");
        Click(PANEL_KEY_DOWN, 12);
        Checked(where + " list, lower lines");
        for (int line : pages) {
            BackToStatus();
            EnterLine(line);
            Checked(where + " line " + std::to_string(line));
            if (language == PANEL_LANG_GERMAN && line == 2)
                SaveScreenshot(Checked(where), "fbd-panel-run-page-german");
        }
    }
    BackToStatus();
    Command(ID_PANEL_VIEW);
}

} // namespace
