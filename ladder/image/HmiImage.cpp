// HMI/Text screen frames. The codes travel as they are, but a zero byte
// (the controller's end of text) is sent as a blank unless it follows the
// glyph escape 0xFF, where it is the glyph number 0; the first code goes as
// stored. The read side keeps what it receives, so a screen comes back as
// it was sent.
#include "ladder/image/HmiImage.h"

#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"

#include <cstring>

namespace {

const BYTE HMI_DEFAULT_MODE = 0x20;
const int MODE_AT = 10;
const int CODES_AT = 11;

BYTE& ModeByte(CLadderProgram& p, int n) { return p.BlockRecord(BLOCK_H, n)[1]; }
BYTE ModeByte(const CLadderProgram& p, int n) { return p.BlockRecord(BLOCK_H, n)[1]; }

} // namespace

BOOL IsHmiScreenSent(const CLadderProgram& program, int n)
{
    if (ModeByte(program, n) != HMI_DEFAULT_MODE)
        return TRUE;
    const BYTE* codes = program.m_HmiScreens[n - 1].codes;
    for (int k = 0; k < HMI_SCREEN_CODES; ++k)
        if (codes[k] != 0 && codes[k] != ' ')
            return TRUE;
    return FALSE;
}

int EncodeHmiScreen(CLadderProgram& program, int n, int station, BYTE* frame)
{
    BeginImageFrame(frame, station, "FWH");
    PutImageNumber(frame + 8, n);
    frame[MODE_AT] = BYTE('0' + (ModeByte(program, n) >> 4));
    BYTE* codes = program.m_HmiScreens[n - 1].codes;
    for (int k = 1; k < HMI_SCREEN_CODES; ++k)
        if (codes[k] == 0 && codes[k - 1] != HMI_CODE_CHINESE_GLYPH)
            codes[k] = ' ';
    std::memcpy(frame + CODES_AT, codes, HMI_SCREEN_CODES);
    return FinishImageFrame(frame, CMD_FWH);
}

int BuildHmiScreenRead(int n, int station, BYTE* frame)
{
    char number[3] = {};
    PutImageNumber(reinterpret_cast<BYTE*>(number), n);
    return BuildImageRead(frame, station, "FRH", number, CMD_FRH);
}

BOOL DecodeHmiScreen(CLadderProgram& program, int n, const BYTE* reply)
{
    if (n < 1 || n > HMI_IMAGE_SCREENS || ImageNumberAt(reply + 8) != n)
        return FALSE;
    ModeByte(program, n) = BYTE(ImageNibble(reply[MODE_AT]) << 4);
    BYTE* codes = program.m_HmiScreens[n - 1].codes;
    for (int k = 0; k < HMI_SCREEN_CODES; ++k) {
        const BYTE c = reply[CODES_AT + k];
        codes[k] = c == 0 && k > 0 && codes[k - 1] != HMI_CODE_CHINESE_GLYPH ? BYTE(' ') : c;
    }
    return TRUE;
}
