// The emulated front panel as the host view paints it in panel mode: one
// frame composed off-screen (faceplate, separate display, LEDs, analog
// read-outs, the held key and button, the LCD cells) and copied in one
// transfer, then the header texts. The composition is a plain picture, so
// it is tested at chosen pixels without a window.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/PanelLayout.h"
#include "platform/PixelImage.h"

class CDC;
class CProgramBase;

// What one paint reads besides the station: the host view's panel state.
struct PanelView {
    const PanelLayout* layout = nullptr;
    // The four LCD lines as the machine shows them.
    const PanelScreen* screen = nullptr;
    CSize area;
    int blinkOn = 0;
    int keyDown = 0;
    int pressedKey = PANEL_KEY_NONE;
    int pressedAnalogButton = -1;
    int analogCursorDigit[PANEL_ANALOG_CHANNELS] = {};
    bool zulBrandGroup = false;
    // Header texts.
    bool showCapacity = true;
    int freeCapacity = 0;
    int textBase = 0;
};

// The frame as a picture of (area.cx + 1) x (area.cy + 38) pixels.
PixelImage ComposePanel(const CProgramBase& station, const PanelView& view);
// Composes the frame, copies it to the DC at (0, 0) and draws the header
// texts at the DC's top.
void DrawPanel(CDC* dc, const CProgramBase& station, const PanelView& view);
// The brands whose HX5 faceplates form their own group.
bool IsZulBrandGroup();
// The x base of the header texts for the widest client seen so far.
int PanelTextBase(int left, int width, bool fiveContact);
