// Fuzz target: any bytes as a ladder station file, loaded as a project open
// and as an import. Nothing may crash, hang or allocate without bound.
#include "ladder/CLadderProgram.h"
#include "platform/CFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    const CString path = FuzzInputFile(data, size);
    for (int context : {LADDER_LOAD_OPENING, LADDER_LOAD_IMPORTING}) {
        auto program = std::make_unique<CLadderProgram>();
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return 0;
        if (program->Load(&file, context) == LADDER_LOAD_OK) {
            program->PurgeHmiReferences();
            program->RecountUsedOperands();
        }
    }
    return 0;
}
