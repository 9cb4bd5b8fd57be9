// Pictures as files and the pixels behind a device context, as plain
// PixelImages: for saving what a window or bitmap shows and for reading
// back pictures made by other programs (a rasterised printout).
#pragma once

#include "platform/PixelImage.h"

class CDC;

// Reads a PNG (or another picture format the toolkit knows); FALSE when the
// file is missing or not a picture.
BOOL ReadImageFile(const char* lpszPath, PixelImage& image);
// Writes a PNG, making the folder; FALSE when it cannot be written.
BOOL WriteImageFile(const PixelImage& image, const char* lpszPath);
// A copy of what a memory or window DC has drawn, in device pixels; empty
// for a DC without pixels (a printer).
PixelImage CopyDCImage(const CDC& dc);
