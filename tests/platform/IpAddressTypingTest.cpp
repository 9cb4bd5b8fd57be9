// Typing a dotted address into the IP address control, key by key as a user
// does, fills the four fields in order whatever the fields held before.
#include "platform/CIPAddressCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kPoint = 0xBE;

void Type(CIPAddressCtrl& ip, const std::string& keys)
{
    for (char c : keys)
        SimulateKeyToFocus(&ip, c == '.' ? kPoint : UINT(c));
}

CString Typed(const std::string& keys, bool placeholders)
{
    CWnd host;
    EXPECT_TRUE(host.Create(nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 40), nullptr, 0));
    CIPAddressCtrl ip;
    EXPECT_TRUE(ip.Create(WS_CHILD | WS_VISIBLE, CRect(4, 4, 190, 28), &host, 1001));
    if (placeholders)
        ip.SetAddress(0, 0, 0, 0);
    ip.SetFieldFocus(0);
    Type(ip, keys);
    CString text;
    ip.GetWindowText(text);
    return text;
}

TEST(IpAddressTyping, DottedAddressesFillTheFieldsInOrder)
{
    ASSERT_TRUE(AfxInitToolkit());
    const struct {
        const char* keys;
        const char* address;
    } cases[] = {
        { "192.168.1.1", "192.168.1.1" },
        { "255.255.255.0", "255.255.255.0" },
        { "10.0.0.7", "10.0.0.7" },
        { "1921681" "0", "192.168.10.0" },  // a fourth digit goes on into the next field
        { "1..2.3.4", "1.2.3.4" },           // a second point moves no further
        { "256.1.1.1", "25.1.1.1" },          // a field never holds more than 255
    };
    for (const auto& c : cases)
        for (bool placeholders : { true, false })
            EXPECT_EQ(CString(c.address), Typed(c.keys, placeholders))
                << c.keys << (placeholders ? " over 0.0.0.0" : " into blank fields");
}

}  // namespace
