// Fuzz target: any bytes as a station file whose HMI/Text screens are then
// rendered into LCD glyphs, as printing and the front panel render them:
// the 31 screens of a ladder station, every HMI block of an FBD station.
// Nothing may crash, hang or touch memory outside the screens.
#include "fbd/CFBDProgram.h"
#include "fbd/sim/FbdHmiRender.h"
#include "ladder/CLadderProgram.h"
#include "ladder/HmiRender.h"
#include "platform/CFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <memory>

namespace {

void RenderLadder(const CString& path)
{
    static std::unique_ptr<CLadderProgram> program;
    program.reset(new CLadderProgram);
    CFile file;
    if (!file.Open(path, CFile::modeRead) || program->Load(&file, LADDER_LOAD_OPENING) != LADDER_LOAD_OK)
        return;
    static HmiGlyphScreens glyphs;
    ClearHmiGlyphs(glyphs);
    BuildHmiGlyphs(*program, glyphs);
}

void RenderFbd(const CString& path)
{
    CFBDProgram program;
    CFile file;
    if (!file.Open(path, CFile::modeRead) || program.Load(&file) != FBD_LOAD_OK)
        return;
    for (int screen = 1; screen <= 31; ++screen) {
        CFBDHmiRender out;
        out.shown = screen & 1;
        out.active = screen & 2;
        RenderHMIScreen(program, screen, out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    const CString path = FuzzInputFile(data, size);
    RenderLadder(path);
    RenderFbd(path);
    return 0;
}
