// The growth rule of the message boxes. Distances are taken in client
// coordinates, so a text that fits leaves every button where it was designed
// (only a centred button is centred).
#include "controls/BoxLayout.h"

#include <algorithm>

namespace {

// The space kept between the text and the buttons below it.
const int kTextButtonGap = 20;

} // namespace

BoxLayoutResult LayoutMessageBox(const BoxLayoutInput& in)
{
    BoxLayoutResult out;
    const CRect& gapButton = in.buttons.at(in.gapButton);
    const int bottomGap = in.client.cy - gapButton.bottom;
    const int textRoom = in.buttons.at(in.limitButton).top - kTextButtonGap;
    const int widen = std::max(0, in.text.cx + in.extraWidth - in.window.Width());
    const int grow = std::max(0, in.text.cy - textRoom);

    out.window = in.window;
    out.window.right += widen;
    out.window.bottom += grow;
    const CSize client(in.client.cx + widen, in.client.cy + grow);

    for (const CRect& button : in.buttons) {
        const CSize size = button.Size();
        const int top = client.cy - bottomGap - size.cy;
        const int left = in.centreButtons ? (client.cx - size.cx) / 2 : button.left + widen / 2;
        out.buttons.push_back(CRect(CPoint(left, top), size));
    }
    out.text = CRect(in.textOrigin, in.text);
    return out;
}
