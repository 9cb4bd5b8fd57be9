// Fuzz target: any bytes as a project file. A read either gives every
// station or none; nothing may crash, hang or allocate without bound.
#include "project/ProjectFileFormat.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    ProjectStationList stations;
    ReadProjectFile(FuzzInputFile(data, size), stations);
    DeleteStationPrograms(stations);
    return 0;
}
