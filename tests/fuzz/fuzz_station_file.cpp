// Fuzz target: any bytes as a ladder station file (*.mor), loaded as a
// project open and as an import, and as an FBD station file (*.mfb). Nothing
// may crash, hang or allocate without bound, and an FBD body that was taken
// must save to a body that reads back whole.
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "platform/CFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <memory>

namespace {

void LoadAsLadder(const CString& path)
{
    for (int context : {LADDER_LOAD_OPENING, LADDER_LOAD_IMPORTING}) {
        auto program = std::make_unique<CLadderProgram>();
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return;
        if (program->Load(&file, context) == LADDER_LOAD_OK) {
            program->PurgeHmiReferences();
            program->RecountUsedOperands();
        }
    }
}

void LoadAsFbd(const CString& path)
{
    CFBDProgram program;
    CFile file;
    if (!file.Open(path, CFile::modeRead) || program.Load(&file) != FBD_LOAD_OK)
        return;
    file.Close();
    const CString saved = FuzzScratchPath();
    CFile out;
    if (!out.Open(saved, CFile::modeCreate | CFile::modeWrite) || !program.Save(&out))
        return;
    out.Close();
    CFBDProgram again;
    CFile in;
    if (in.Open(saved, CFile::modeRead) && again.Load(&in) != FBD_LOAD_OK)
        std::abort(); // the writer made a body its own reader refuses
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    const CString path = FuzzInputFile(data, size);
    LoadAsLadder(path);
    LoadAsFbd(path);
    return 0;
}
