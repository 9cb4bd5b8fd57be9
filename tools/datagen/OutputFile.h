// Writes a generated data file whole or not at all: the bytes go to a
// temporary file beside the target, which is renamed over it only when
// complete, so a failed run never leaves a short file that looks up to date.
#pragma once

#include <string>

bool WriteOutputFile(const std::string& path, const std::string& bytes);
