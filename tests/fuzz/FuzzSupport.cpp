// Fuzz set-up: model files from the main build's program directory and one
// scratch file per process for the input.
#include "tests/fuzz/FuzzSupport.h"

#include "link/AppGlobals.h"
#include "platform/ProgramDir.h"

#include <cstdio>
#include <string>
#include <unistd.h>

void FuzzSetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    g_strProgramDir = FromOsPath(HX5_FUZZ_DATA_DIR);
    OverrideBrandWord("ZUL");
}

CString FuzzInputFile(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/hx5_fuzz_input_" + std::to_string(getpid());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return FromOsPath(path);
}
