// Whole-or-nothing output of the data generators.
#include "tools/datagen/OutputFile.h"

#include <cstdio>
#include <fstream>

// Writes the bytes in binary mode to a ".part" file, closes it so that a failed flush still shows
// in the stream state, and then renames it over the target.
bool WriteOutputFile(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            return false;
        out.close();
        if (!out)
            return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
