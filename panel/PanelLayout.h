// The emulated front panel's geometry for one station: key regions, the
// pressed-key and pointer points, the LCD cell rectangles (four lines or more), the LED
// rectangles and the analog read-outs, by the station's model flags and by
// whether it is simulated or monitored. The host view keeps one and rebuilds
// it on every switch of mode, model or station; the painter and the hit
// tests only read it.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelKeys.h"
#include "platform/CRect.h"

#include <vector>

class CProgramBase;

enum : int {
    PANEL_ANALOG_CHANNELS = 4,
    PANEL_ANALOG_DIGITS = 4,
    PANEL_ANALOG_BUTTONS = 3,
};

// The screen the panel area is sized for (the area is fixed when the view
// is made, so every machine shows the same panel).
enum : int { PANEL_SCREEN_WIDTH = 1024, PANEL_SCREEN_HEIGHT = 768 };

// Model flag bits that shape the faceplate.
enum : int {
    PANEL_FLAG_SEPARATE_DISPLAY = 0x02,
    PANEL_FLAG_NO_ANALOG = 0x08,
    PANEL_FLAG_WIDE = 0x10,
    PANEL_FLAG_EIGHT_INPUTS = 0x40,
};

struct PanelKeyRegion {
    std::vector<CPoint> points; // the polygon, in order
    BOOL Contains(CPoint point) const;
};

struct PanelLayout {
    PanelKeyRegion m_keyRegions[PANEL_KEY_COUNT];
    CPoint m_keyPointerPoints[PANEL_KEY_COUNT];
    CPoint m_keyPressedPoints[PANEL_KEY_COUNT];
    std::vector<CRect> m_lcdCellRects;
    std::vector<CRect> m_inputLedRects;
    std::vector<CRect> m_outputLedRects;
    std::vector<CRect> m_expInputLedRects;
    std::vector<CRect> m_expOutputLedRects;
    CRect m_analogDigitRects[PANEL_ANALOG_CHANNELS][PANEL_ANALOG_DIGITS];
    CRect m_analogButtonRects[PANEL_ANALOG_CHANNELS][PANEL_ANALOG_BUTTONS];
    // Where the faceplate is drawn, and its size by mode.
    CRect m_faceplate;
    // Top-left of the expansion strip (live mode).
    CPoint m_expansionOrigin;
    int m_nAnalogChannels = 0;
    BOOL m_bLive = FALSE;
    int m_nModelFlags = 0;
};

// The panel area a view centres the faceplate in, from the screen size.
CSize PanelAreaForScreen(int screenWidth, int screenHeight);

// Replaces the whole geometry for the station in an area of that size; the
// screen width matters only when it is 800. The LCD's cell places follow
// the station kind's shape.
void BuildPanelLayout(PanelLayout& layout, const CProgramBase& station, CSize area, int screenWidth,
                      const PanelLcdShape& lcd = LADDER_LCD_SHAPE);

// The PanelKey whose region holds the point, testing DEL to Right in order.
int HitTestPanelKey(const PanelLayout& layout, CPoint point);
// The first rectangle of a list that holds the point; -1 when none.
int HitTestRectList(const std::vector<CRect>& rects, CPoint point);
