// What both fuzz targets share: the program directory with the model files,
// and the input written to a file of this process, since the readers read
// files.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <cstdint>

void FuzzSetUpOnce();
// The path of a file holding exactly the given bytes.
CString FuzzInputFile(const uint8_t* data, size_t size);
// The path of a second file of this process, for what a target writes.
CString FuzzScratchPath();
