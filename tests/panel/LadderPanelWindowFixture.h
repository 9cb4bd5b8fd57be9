// A new project's ladder station in its window, the glyph font open, for
// the tests that drive the view's panel with the mouse on its keys.
#pragma once

#include "tests/app/LadderWindowFixture.h"

#include "tests/support/PanelViewImage.h"

class LadderPanelWindowFixture : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
        OpenLadderStation();
    }

    void Click(int key) { ClickPanelKey(view, key); }
    void Clicks(int key, int times)
    {
        for (int n = 0; n < times; ++n)
            Click(key);
    }
    // Pressed on one key, released on another.
    void Slide(int from, int to) { ClickPanelKey(view, to, from); }
    void Paint(const std::string& name) { SavePanelImage(view, name); }
};
