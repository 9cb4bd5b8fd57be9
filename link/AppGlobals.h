// State that belongs to the application object but is read by model code and
// tests long before (or without) the application object itself: the program
// directory, the glyph font file held open for the run, and the brand word.
#pragma once

#include "platform/CString.h"

class CFile;

// The directory the data files are opened from (set at start-up).
extern CString g_strProgramDir;
// The 16x16 glyph font CHS16.FON, open for the whole run; null when missing.
extern CFile* g_pGlyphFontFile;

// The brand word (string IDS_BRAND) that brand-dependent behaviour compares
// by text; empty when the string table has no brand. An override wins.
CString LoadBrandWord();
// Replaces the brand word for the rest of the run (tests cover every brand
// this way); null goes back to the string table.
void OverrideBrandWord(const char* brand);
