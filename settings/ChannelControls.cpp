// Shared pieces of the channel control groups of the expansion analog and
// AT temperature tools.
#include "settings/ChannelControls.h"

#include "resource.h"

#include <cstdio>

const int kChannelEditIds[4] = {IDC_CHANNEL_EDIT1, IDC_CHANNEL_EDIT2, IDC_CHANNEL_EDIT3, IDC_CHANNEL_EDIT4};

int ChannelOfEdit(int id)
{
    for (int ch = 0; ch < 4; ++ch)
        if (kChannelEditIds[ch] == id)
            return ch;
    return -1;
}

CString FormatChannelValue(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return CString(text);
}
