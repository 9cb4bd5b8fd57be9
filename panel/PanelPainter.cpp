// The panel frame: pictures at the layout's places, LED states from the
// status image, analog values, the held key and the LCD.
#include "panel/PanelPainter.h"

#include "link/BuiltinGlyphs.h"
#include "link/CProgramBase.h"
#include "panel/PanelPictureGlyphs.h"
#include "panel/PanelPictures.h"
#include "panel/PanelStation.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// Turns the station's state and the host view's PanelView into a picture and puts it on a device
// context. DrawPanel calls ComposePanel, which lays down the faceplate first and paints LEDs,
// analog read-outs, the held key and the LCD cells over it, so the order of these steps decides
// what stays visible. LEDs and analog values belong to simulating or monitoring; in editing mode
// those steps are skipped. Neither the station nor the view is changed here.
bool IsLive(const CProgramBase& p)
{
    return p.m_bSimulating || p.m_bMonitoring;
}

void PaintLeds(PixelImage& image, const CProgramBase& p, const PanelLayout& l)
{
    // A rectangle's position in the layout's list is also its offset into the status area, so
    // reordering the list changes which state an LED shows.
    for (size_t i = 0; i < l.m_inputLedRects.size(); ++i)
        PaintLed(image, l.m_inputLedRects[i], p.m_StatusImage[STATUS_I + i] != 0);
    for (size_t i = 0; i < l.m_outputLedRects.size(); ++i)
        PaintLed(image, l.m_outputLedRects[i], p.m_StatusImage[STATUS_Q + i] != 0);
    // Expansion LEDs come in fours, with at most three groups. Two groups give shown = 8, so LEDs
    // 0 to 7 are painted and further rectangles stay bare.
    const int groups = std::min(3, std::max(0, ExpansionGroupCount(p)));
    const size_t shown = size_t(4 * groups);
    for (size_t i = 0; i < l.m_expInputLedRects.size() && i < shown; ++i)
        PaintLed(image, l.m_expInputLedRects[i], p.m_StatusImage[STATUS_X + i] != 0);
    for (size_t i = 0; i < l.m_expOutputLedRects.size() && i < shown; ++i)
        PaintLed(image, l.m_expOutputLedRects[i], p.m_StatusImage[STATUS_Y + i] != 0);
}

void PaintAnalog(PixelImage& image, const CProgramBase& p, const PanelView& v)
{
    const PanelLayout& l = *v.layout;
    for (int n = 0; n < l.m_nAnalogChannels; ++n) {
        // Channel n reads entry n + 1; entry 0 is not used here.
        const CString text = FormatFixedDecimals(p.m_AnalogValues[n + 1], 1, 2);
        for (int j = 0; j < PANEL_ANALOG_DIGITS; ++j)
            PaintSmallGlyph(image, l.m_analogDigitRects[n][j],
                            j < text.GetLength() ? CharToLcdGlyph(text[j]) : LCD_GLYPH_BLANK);
        // Buttons are numbered through all channels, three to a channel: button 2 of channel 1 is
        // 3 * 1 + 2 = 5. The view's default of -1 matches none.
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            PaintAnalogButton(image, l.m_analogButtonRects[n][b], v.pressedAnalogButton == 3 * n + b);
        const int digit = v.analogCursorDigit[n] & 3;
        const CRect& under = l.m_analogDigitRects[n][digit];
        image.FillRect(CRect(under.left, under.bottom + 1, under.left + 10, under.bottom + 3), PANEL_LCD_INK);
    }
}

// The 64 cells of the shown lines; a wide glyph covers its cell and the
// next, and an index outside its table leaves both cells blank. The
// underline bar marks the cell being edited, on any placed line (a kind
// may place lines below the glass); beyond them it is not drawn.
void PaintLcd(PixelImage& image, const CProgramBase& p, const PanelView& v)
{
    const PanelLayout& l = *v.layout;
    const PanelScreen& screen = *v.screen;
    const int cells = std::min(int(LCD_PAGE_CELLS), int(l.m_lcdCellRects.size()));
    for (int i = 0; i < cells; ++i) {
        const int glyph = screen.cells[i];
        const CRect& cell = l.m_lcdCellRects[i];
        if (glyph == LCD_GLYPH_WIDE_BUILTIN || glyph == LCD_GLYPH_WIDE_USER) {
            // A wide glyph is a marker followed by its table index in the next cell. A marker in
            // the page's last cell has no index, so -1 is used instead of reading past the page.
            const int index = i + 1 < LCD_PAGE_CELLS ? screen.cells[i + 1] : -1;
            if (IsWideGlyphIndex(glyph, index)) {
                const BYTE* bytes = glyph == LCD_GLYPH_WIDE_BUILTIN ? BuiltinGlyph(index) : p.m_UserGlyphs[index];
                if (bytes)
                    PaintWideGlyph(image, cell.left, cell.top, bytes);
            }
            // The index cell is skipped whether or not the index was valid; otherwise its number
            // would be drawn as a character.
            ++i;
            continue;
        }
        const PictureGlyph* picture = screen.pictures ? PictureOfGlyph(glyph) : nullptr;
        if (picture)
            PaintGlyphRows(image, cell.left, cell.top, picture->rows);
        else
            PaintLcdGlyph(image, cell.left, cell.top, glyph);
    }
    if (screen.underline >= 0 && screen.underline < int(l.m_lcdCellRects.size())) {
        const CRect& cell = l.m_lcdCellRects[screen.underline];
        // The glyph fills rows 0 to 17 of the cell, so the bar at rows 18 and 19 lies just under
        // it.
        image.FillRect(CRect(cell.left, cell.top + 18, cell.left + 8, cell.top + 20), PANEL_LCD_INK);
    }
}

} // namespace

PixelImage ComposePanel(const CProgramBase& p, const PanelView& v)
{
    PixelImage image(v.area.cx + 1, v.area.cy + 38);
    image.FillRect(CRect(0, 0, image.Width(), image.Height()), RGB(255, 255, 255));
    // Without a layout or a screen the result is a plain white picture of the full size.
    if (!v.layout || !v.screen)
        return image;
    const PanelLayout& l = *v.layout;
    const bool live = IsLive(p);
    const int picture = FaceplatePictureId(l.m_nModelFlags, live, p.IsSeries3() != 0, v.zulBrandGroup);
    if (picture)
        PaintFaceplate(image, l, picture, p.IsSeries3() != 0);
    if (l.m_nModelFlags & PANEL_FLAG_SEPARATE_DISPLAY) {
        // Display and indicator both sit 9 pixels lower in live mode (86 to 95, 152 to 161), so
        // the lamp stays 66 pixels below the display's top. This has to precede PaintLcd, which
        // puts its ink on this glass.
        const int x0 = l.m_faceplate.left, y0 = l.m_faceplate.top;
        PaintSeparateDisplay(image, x0 - 136, y0 + (live ? 95 : 86));
        PaintIndicator(image, x0 + 177, y0 + (live ? 161 : 152), live && v.blinkOn);
    }
    if (live) {
        PaintLeds(image, p, l);
        if (!(l.m_nModelFlags & PANEL_FLAG_NO_ANALOG))
            PaintAnalog(image, p, v);
    }
    if (v.keyDown)
        PaintPressedKey(image, l, v.pressedKey);
    PaintLcd(image, p, v);
    return image;
}

bool IsZulBrandGroup()
{
    CString brand;
    brand.LoadString(IDS_BRAND);
    return brand == "ZUL" || brand == "TALVIR";
}

int PanelTextBase(int left, int width, bool fiveContact)
{
    // At width 600 with five contacts the base is left + 200. At 1200 it is left + 400 - 100 =
    // left + 300 with them and left + 400 without.
    if (width < 800 && fiveContact)
        return left + width / 3;
    return left + width / 3 - width * (fiveContact ? 1 : 0) / 12;
}

void DrawPanel(CDC* dc, const CProgramBase& p, const PanelView& v)
{
    const PixelImage image = ComposePanel(p, v);
    std::vector<COLORREF> pixels(size_t(image.Width()) * image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            pixels[size_t(y) * image.Width() + x] = image.ColorAt(x, y);
    CBitmap bitmap;
    CDC memory;
    // If the bitmap or the memory DC cannot be made, the picture is left out and the header texts
    // are still drawn.
    if (bitmap.CreateFromPixels(image.Width(), image.Height(), pixels.data()) && memory.CreateCompatibleDC(dc)) {
        CBitmap* old = memory.SelectObject(&bitmap);
        dc->BitBlt(0, 0, image.Width(), image.Height(), &memory, 0, 0, SRCCOPY);
        // GDI does not delete a bitmap that is selected into a DC, so the old one goes back before
        // the local objects are destroyed.
        memory.SelectObject(old);
    }
    CFont font;
    font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
    CFont* oldFont = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    const int y = -dc->GetWindowOrg().y;
    CString text;
    if (v.showCapacity) {
        dc->SetTextColor(RGB(80, 150, 56));
        text.LoadString(IDS_LABEL_CAPACITY);
        dc->TextOut(v.textBase + 70, y, text);
        dc->SetTextColor(RGB(0, 0, 255));
        text.Format("%d", v.freeCapacity);
        dc->TextOut(v.textBase + 140, y, text);
        dc->SetTextColor(RGB(50, 150, 56));
        text.LoadString(IDS_LABEL_FREE_SPACE);
        dc->TextOut(v.textBase + 175, y, text);
    }
    dc->SetTextColor(RGB(0, 0, 255));
    // The mode text changes with the run state: its place is cleared first
    // so that no earlier text shows through.
    dc->FillSolidRect(CRect(v.textBase + 550, y, v.textBase + 800, y + 16), RGB(255, 255, 255));
    text.LoadString(IDS_LABEL_PC_MODE);
    dc->TextOut(v.textBase + 550, y, text);
    text.LoadString(p.m_bSimulating ? IDS_MODE_SIMULATOR : p.m_bMonitoring ? IDS_MODE_MONITOR : IDS_MODE_PROGRAM);
    dc->TextOut(v.textBase + 605, y, text);
    // The local font must leave the DC before its destructor runs.
    dc->SelectObject(oldFont);
}
