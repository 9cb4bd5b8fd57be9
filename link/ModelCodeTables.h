// The brand tables between model indexes and the model code byte that a
// controller reports: which code each model of a brand's files has, and which
// model a reported code stands for. The brand word picks the rows.
#pragma once

#include "platform/CString.h"

// The code (without the series bit 0x80) of a model index for the brand and
// series; 0 for an index beyond the row and for a brand without a row.
int BrandModelCode(const CString& brand, BOOL bSeries3, int index);

// How many model indexes the brand's row for the series has; 0 without one.
int BrandModelCount(const CString& brand, BOOL bSeries3);

// The codes that older FBD station bodies stored for model indexes (without
// the series bit); 0 beyond their rows.
int LegacyModelCode(int index);
int LegacyModelCodeShort(int index);

enum EModelCodeMatch {
    MODEL_CODE_MAPPED,    // index holds the model of the code
    MODEL_CODE_UNMAPPED,  // the brand names no model and no default for it
    MODEL_CODE_NO_MODEL,  // the brand has no model for the code at all
};

// The model index of a reported code value v (the code without the series
// bit) for the brand and series. index is written only for MODEL_CODE_MAPPED.
EModelCodeMatch MapModelCode(const CString& brand, BOOL bSeries3, int v, int& index);
