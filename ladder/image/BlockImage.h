// The function-block records of the ladder program image: one frame per
// record, written by the download and read back by the upload through the
// same field layout, chosen by the same mode byte in both directions.
#pragma once

#include "platform/Types.h"

class CLadderProgram;

// What the frames of a station depend on beyond the records.
struct ImageContext {
    BOOL hx5 = TRUE;       // HX5 series
    float firmware = 0.f;  // the firmware version of the download's step 4
};

enum EImageBlock {
    IMG_T, IMG_C, IMG_G, IMG_F, IMG_R, IMG_P, IMG_L, IMG_MU, IMG_S,
    IMG_AS, IMG_MD, IMG_PI, IMG_MX, IMG_AR, IMG_LG, IMG_DR,
    IMG_BLOCK_COUNT,
};

// Records of a kind (numbered from 1).
int ImageBlockCount(EImageBlock kind);
// A coil of the ladder text uses block n (the used-number tables).
BOOL IsImageBlockUsed(const CLadderProgram& program, EImageBlock kind, int n);
// The download sends record n: used and unlike its default record; a PWM
// record outside modes 1 and 3 always.
BOOL IsImageBlockSent(const CLadderProgram& program, EImageBlock kind, int n);
// Encodes record n; returns the frame length and sets the command index.
int EncodeImageBlock(const CLadderProgram& program, EImageBlock kind, int n,
                     const ImageContext& context, int station, BYTE* frame, int* command);
// The read request of record n; returns its length and sets the index.
int BuildImageBlockRead(EImageBlock kind, int n, int station, BYTE* frame, int* command);
// Decodes a read reply into record n; FALSE (record untouched) when the
// reply names another record.
BOOL DecodeImageBlock(CLadderProgram& program, EImageBlock kind, int n,
                      const ImageContext& context, const BYTE* reply);
// The default record bytes a kind is compared with (count bytes from b0).
const BYTE* ImageBlockDefault(EImageBlock kind, int* count);
