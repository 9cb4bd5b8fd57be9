// The start-up steps of the application object that touch no window: the
// document-type registration chosen by the brand word and the glyph font
// file. Kept apart so their effects can be checked without starting the
// program.
#pragma once

#include "platform/CString.h"

class CFile;

// The keys and values written for the project document type.
struct ShellRegistration {
    const char* commandKey;
    const char* commandSuffix; // after the program directory
    const char* applicationKey;
    const char* applicationValue;
};

// The row of the registration table for a brand word (compared exactly).
const ShellRegistration& ShellRegistrationForBrand(const CString& brand);
// Writes the registration into the settings store's classes file: each
// key's default value first as an empty text, then with its value. Failed
// writes are ignored, as a registry that refuses them would be.
void RegisterShellDocumentType(const CString& brand, const CString& programDir);

// CHS16.FON from the program directory, open for reading; null when it is
// missing or cannot be opened.
CFile* OpenGlyphFontFile(const CString& programDir);
