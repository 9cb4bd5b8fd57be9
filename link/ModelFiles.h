// Readers of the model description files (oDravu3/oDravu2 .spe and .typ) of
// the program directory. Both are bounded: a name longer than its field, a
// count out of range, a short or malformed file is a failure, never a crash,
// and a failed read leaves the caller's tables untouched.
#pragma once

#include "link/CModelType.h"
#include "link/SharedList.h"
#include "link/SharedTexts.h"
#include "platform/CString.h"

#include <vector>

enum : int {
    MODEL_DESCRIPTION_PIECES = 11, // display lines per model in the .spe
    MODEL_PIECE_MAX = 42,          // characters per piece, line end included
    MODEL_NAME_MAX = 19,           // the readers' name field holds 19 + NUL
    MODEL_COUNT_MAX = 255,         // models per file
    MODEL_CAPACITY_MAX = 255,      // per kind: numbers run 01..FF
    MODEL_FILE_MAX_BYTES = 1 << 20,
};

// The program directory's file of a series (0 HX5: digit 3, 1 HX4: digit 2);
// extension "spe" or "typ".
CString ModelFilePath(int series, const char* extension);

// The descriptions of the .spe, by model index: the 11 pieces of each model
// joined, line ends included. A missing or unreadable count reads as 0
// models and a count above MODEL_COUNT_MAX as that many; a piece past the
// end of the file is one blank. FALSE only when the file cannot be read.
BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions);

// The first `count` records of the .typ, each with m_nIndex set to its
// position. A block is read up to its first key that does not match (or a
// name longer than MODEL_NAME_MAX, a value not a number within
// 0..MODEL_CAPACITY_MAX); its fields from there keep the previous block's
// values (0 for the first), and the next block is read from where this one
// stopped, so a file with fewer blocks repeats the last one. FALSE only when
// the file cannot be read or `count` is out of range.
BOOL ReadModelTypes(const CString& path, int count, std::vector<CModelType>& types);

// The descriptions and the records of a series' two files, as the two
// readers above give them, the records with the capacities derived for
// `muCapacity`. Every station reads the same files, so the parsed tables
// are kept and handed out again, shared, while both files keep their size
// and modification time; a changed file is read anew. A failed read is not
// kept.
BOOL ReadModelFilesCached(int series, int muCapacity, CSharedTexts& descriptions,
                          CSharedList<CModelType>& types);

// The capacities the file does not hold, derived from the series (0 HX5,
// 1 HX4) and the MU capacity of the reading program object.
void SetDerivedCapacities(CModelType& type, int series, int muCapacity);
