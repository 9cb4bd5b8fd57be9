// The block editor's picture glyphs: every picture code the looks use has a
// drawing of its own, unlike the letters and unlike each other; on the LCD
// the editor's pages paint those drawings, while the same codes stay
// inverted letters on the other pages.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/KindParams.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPainter.h"
#include "panel/PanelPictureGlyphs.h"
#include "panel/PanelPictures.h"
#include "tests/support/ImageCheck.h"

#include <cstring>
#include <set>
#include <sstream>
#include <vector>

namespace {

enum : int { FIRST_CHARACTER = 280, LAST_CHARACTER = 370, ROWS = 18 };

bool IsCharacter(int glyph) { return glyph >= FIRST_CHARACTER && glyph <= LAST_CHARACTER; }

// The codes of the looks table that are not characters, and the box's
// output side the page draws on every block.
std::set<int> LookPictureCodes()
{
    std::set<int> codes = {374};
    for (int type = 0; type < 70; ++type)
        for (int mode = -1; mode <= 8; ++mode) {
            const FbdEditorLook* look = FbdEditorLookOf(type, mode);
            if (!look)
                continue;
            for (int g : look->left)
                codes.insert(g);
            for (const FbdLookPut& put : look->picture)
                codes.insert(put.glyph);
        }
    for (auto it = codes.begin(); it != codes.end();)
        it = IsCharacter(*it) ? codes.erase(it) : std::next(it);
    return codes;
}

// The rows a picture page paints for a code.
std::vector<unsigned char> PictureRows(int glyph)
{
    if (const PictureGlyph* p = PictureOfGlyph(glyph))
        return std::vector<unsigned char>(p->rows, p->rows + ROWS);
    unsigned char rows[ROWS];
    bool inverted = false;
    if (!LcdGlyphRows(glyph, rows, inverted) || inverted)
        return {};
    return std::vector<unsigned char>(rows, rows + ROWS);
}

bool HasInk(const std::vector<unsigned char>& rows)
{
    for (unsigned char r : rows)
        if (r)
            return true;
    return false;
}

class FbdEditorPicturesWindowTest : public FbdWindowFixture {
protected:
    void SetUp() override
    {
        FbdWindowFixture::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
    }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const int key = PanelKeyFromName(name.c_str());
            const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
            const CPoint scroll = view->GetScrollPosition();
            const CPoint client(at.x - scroll.x, at.y - scroll.y);
            SimulateMouse(view, WM_LBUTTONDOWN, client);
            SimulateMouse(view, WM_LBUTTONUP, client);
        }
    }
    // Q01 fed by a block of the kind and mode; the panel opened and the
    // editor walked into the block.
    void ShowBlock(int type, int mode)
    {
        if (program->m_bPanelMode) { // a fresh station for the next page
            TearDown();
            SetUp();
        }
        const auto ask = [&](CItemBase& e, BOOL, BOOL&) {
            SetParamValue(e, "mode", mode);
            return IDOK;
        };
        CItemBase* q = nullptr;
        CItemBase* block = nullptr;
        ASSERT_EQ(FBD_PLACE_DONE, program->PlaceElement(ELEM_OUTPUT, CPoint(300, 100), ask, &q));
        ASSERT_EQ(FBD_PLACE_DONE, program->PlaceElement(type, CPoint(100, 100), ask, &block));
        program->WirePins(program->FindPin(block->m_strName, 0, PIN_OUTPUT), program->FindPin("Q01", 1, PIN_INPUT));
        Command(ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode);
        Keys("ESC OK LEFT LEFT"); // Q01's input row, into the block feeding it
        ASSERT_EQ(block->m_strName, program->m_strEditorElement);
    }
    PixelImage Frame()
    {
        screen = view->m_panel.Machine()->Screen();
        PanelView face;
        face.layout = &view->m_panel.Layout();
        face.screen = &screen;
        face.area = view->m_panelArea;
        return ComposePanel(*program, face);
    }
    // The cell's 8 x 18 pixels, ink or not, as rows.
    std::vector<unsigned char> Painted(const PixelImage& image, int cell) const
    {
        const CRect r = view->m_panel.Layout().m_lcdCellRects[cell];
        std::vector<unsigned char> rows(ROWS, 0);
        for (int y = 0; y < ROWS; ++y)
            for (int x = 0; x < 8; ++x)
                if (image.ColorAt(r.left + x, r.top + y) == PANEL_LCD_INK)
                    rows[y] |= 0x80 >> x;
        return rows;
    }
    PanelScreen screen;
};

TEST_F(FbdEditorPicturesWindowTest, EveryPictureOfTheLooksHasItsOwnInkUnlikeAnyLetter)
{
    const std::set<int> codes = LookPictureCodes();
    ASSERT_GE(codes.size(), 25u);
    std::vector<std::vector<unsigned char>> letters;
    for (int g = FIRST_CHARACTER; g <= LAST_CHARACTER; ++g)
        letters.push_back(PictureRows(g));
    ASSERT_TRUE(HasInk(letters[LookChar('A') - FIRST_CHARACTER])) << "the glyph font is open";
    for (int code : codes) {
        const std::vector<unsigned char> rows = PictureRows(code);
        EXPECT_TRUE(HasInk(rows)) << code;
        for (size_t i = 0; i < letters.size(); ++i) {
            EXPECT_NE(letters[i], rows) << code << " draws as the character " << FIRST_CHARACTER + i;
        }
        for (int other : codes) {
            if (other < code) {
                EXPECT_NE(PictureRows(other), rows) << code << " draws as " << other;
            }
        }
    }
}

// A few kinds' pages painted: each picture cell shows its drawing, not an
// inverted letter; the status screen keeps an ON operand inverted.
TEST_F(FbdEditorPicturesWindowTest, EditorPagesPaintThePictures)
{
    struct Page {
        int type, mode;
        std::vector<int> cells; // picture cells to compare
    };
    const Page pages[] = {
        {ELEM_TIMER, 0, {22, 23, 24, 25, 39, 40, 41, 43}},
        {ELEM_TIMER, 2, {54, 55, 56, 57}},
        {ELEM_COUNTER, 1, {7, 8, 9, 24, 25}},
        {ELEM_RTC, 3, {23, 38, 39}},
        {ELEM_ANALOG_COMPARE, 0, {38, 41}},
        {ELEM_ANALOG_COMPARE, 2, {39}},
        {ELEM_PULSE, 0, {22, 38, 40}},
        {ELEM_AND_EDGE, 0, {40, 41}},
        {ELEM_MD, 0, {24, 40}},
        {ELEM_PID, 0, {23}},
        {ELEM_AR, 0, {24, 25}},
    };
    std::vector<PixelImage> shots;
    for (const Page& page : pages) {
        SCOPED_TRACE(page.type * 100 + page.mode);
        ShowBlock(page.type, page.mode);
        const PixelImage image = Frame();
        EXPECT_TRUE(screen.pictures);
        for (int cell : page.cells) {
            const int code = view->m_panel.Machine()->Lcd().Cell(cell);
            ASSERT_TRUE(!IsCharacter(code)) << "cell " << cell << " holds a character";
            EXPECT_EQ(PictureRows(code), Painted(image, cell)) << "cell " << cell << " code " << code;
        }
        shots.push_back(image);
    }

    // The sheet: the LCD of every page, two columns.
    const PanelLayout& l = view->m_panel.Layout();
    const CRect first = l.m_lcdCellRects[0], last = l.m_lcdCellRects[LCD_PAGE_CELLS - 1];
    const int w = last.left + 8 - first.left + 8, h = last.top + 18 - first.top + 8;
    PixelImage sheet(2 * w, int((shots.size() + 1) / 2) * h);
    sheet.FillRect(CRect(0, 0, sheet.Width(), sheet.Height()), RGB(255, 255, 255));
    for (size_t i = 0; i < shots.size(); ++i)
        for (int y = 0; y < h - 4; ++y)
            for (int x = 0; x < w - 4; ++x)
                sheet.SetPixel(int(i % 2) * w + x, int(i / 2) * h + y,
                               shots[i].ColorAt(first.left - 2 + x, first.top - 2 + y));
    SaveScreenshot(sheet, "fbd-panel-editor-pictures");
}

// Off the editor the same codes keep their old meaning: an inverted letter
// (an ON operand) on the status screen is not taken for a picture.
TEST_F(FbdEditorPicturesWindowTest, OtherPagesAskForNoPictures)
{
    ShowBlock(ELEM_TIMER, 0);
    Frame();
    ASSERT_TRUE(screen.pictures);
    Keys("ESC ESC ESC ESC");
    Frame();
    EXPECT_FALSE(screen.pictures);
}

} // namespace
