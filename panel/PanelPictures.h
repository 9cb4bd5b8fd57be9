// The pictures of the emulated front panel, drawn by our own code into a
// PixelImage: faceplates by model, mode, series and brand group, the
// separate display of flag 0x02 models, LEDs, pressed keys, analog buttons
// and the LCD glyphs (characters from the 16 x 16 glyph font, halved to
// the 8 x 18 cell; box pieces and marks drawn as strokes).
#pragma once

#include "panel/PanelLayout.h"
#include "platform/PixelImage.h"

// The picture id of a faceplate: by the low seven model flag bits, live or
// editing mode, series (HX5 when series3) and, on HX5, the brand group; 0
// for flags without a picture.
int FaceplatePictureId(int flags7, bool live, bool series3, bool zulGroup);

// Colours of the panel's pictures (0x00BBGGRR).
const COLORREF PANEL_LCD_BACK = RGB(176, 196, 160);
const COLORREF PANEL_LCD_INK = RGB(24, 32, 24);
const COLORREF PANEL_LED_ON = RGB(230, 30, 30);
const COLORREF PANEL_LED_OFF = RGB(90, 60, 60);
const COLORREF PANEL_KEY_PRESSED = RGB(70, 110, 190);

// The faceplate with its LCD window, terminals and keys drawn at the
// layout's places; `pictureId` varies the label band by series and brand.
void PaintFaceplate(PixelImage& image, const PanelLayout& layout, int pictureId, bool series3);
// The separate display picture (258 x 155) of flag 0x02 models at (x, y).
void PaintSeparateDisplay(PixelImage& image, int x, int y);
void PaintIndicator(PixelImage& image, int x, int y, bool on);
void PaintLed(PixelImage& image, const CRect& rect, bool on);
void PaintPressedKey(PixelImage& image, const PanelLayout& layout, int key);
void PaintAnalogButton(PixelImage& image, const CRect& rect, bool held);

// The glyph of an LCD cell code at (x, y), 8 x 18; nothing for codes
// without a glyph. Inverted codes (ON states) are drawn light on dark.
void PaintLcdGlyph(PixelImage& image, int x, int y, int glyph);
// 18 glyph rows (bit 7 leftmost) in ink at (x, y).
void PaintGlyphRows(PixelImage& image, int x, int y, const unsigned char* rows);
// A 16 x 16 glyph (32 bytes, two a row, high bit left) in a 20 x 20 cell.
void PaintWideGlyph(PixelImage& image, int x, int y, const unsigned char* bytes);
// A glyph shrunk into a 10 x 10 analog read-out cell.
void PaintSmallGlyph(PixelImage& image, const CRect& rect, int glyph);

// The 18 rows of a glyph code, bit 7 leftmost; FALSE for codes without one.
bool LcdGlyphRows(int glyph, unsigned char rows[18], bool& inverted);

class CDC;
class CProgramBase;
// One LCD cell on a printer page at (x, y), `scale` page pixels per picture
// pixel: with marker LCD_GLYPH_WIDE_BUILTIN or LCD_GLYPH_WIDE_USER the 16 x 16
// glyph `value` of the built-in table or of the station's own glyphs inside
// a white 2-pixel border, copied; with any other marker the 8 x 18 LCD picture
// of cell code `value`, ANDed so its white leaves the page as it was.
void PrintLcdGlyph(CDC* pDC, int x, int y, int marker, int value, const CProgramBase* station,
                   float scale);
