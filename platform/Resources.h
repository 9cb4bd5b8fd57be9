// The resource manager: every string, template and picture the system asks
// for by id. Lookups go to the current source (the language library when it
// is loaded) and fall back to the program's own set, built into the program.
#pragma once

#include "platform/CString.h"
#include "platform/PixelImage.h"
#include "platform/ResourceTypes.h"

// A painter draws one picture into an image already sized as the script says.
typedef void (*ResourcePainter)(PixelImage& image);

struct CursorImage {
    PixelImage image;
    CPoint hotSpot;
};

// Registration, done by the program's resource library before main runs:
// the own set's script text (UTF-8) and the painters that scripts name.
void RegisterOwnResourceScript(const char* utf8Script);
void RegisterResourcePainter(const char* name, ResourcePainter painter);

// Loads the language library by name through the normal library search and
// makes its set current. FALSE, silently, when it is absent or unusable: the
// own set serves on.
BOOL LoadLanguageLibrary(const char* name);
// Back to the own set alone.
void UnloadLanguageLibrary();
BOOL IsLanguageLibraryLoaded();

// Lookups by id; FALSE or nullptr when neither set has the id. Returned
// pointers stay valid for the whole run (sets are never freed).
BOOL ResourceLoadString(UINT id, CString& out);
// A command's string is "prompt\ntip": the status bar prompt (part 0) or the
// tool tip (part 1); "" when the command has no such string.
CString ResourceCommandText(UINT id, int part);
const DialogTemplate* ResourceFindDialog(UINT id);
const MenuTemplate* ResourceFindMenu(UINT id);
const AcceleratorTable* ResourceFindAccelerators(UINT id);
const ToolbarTemplate* ResourceFindToolbar(UINT id);
// Pictures are painted on first request and cached.
const PixelImage* ResourceLoadBitmap(UINT id);
const CursorImage* ResourceLoadCursor(UINT id);
const PixelImage* ResourceLoadIcon(UINT id);
