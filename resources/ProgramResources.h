// Entry points of the program's own resource set: the embedded script and the
// registration of it and of every painter with the resource manager.
#pragma once

// The own set's script (UTF-8), ids included.
const char* OwnResourceScriptText();
// Registers the own set and the painters; runs before main, safe to repeat.
void RegisterProgramResources();
// Registers every painter of resources/ by the name the scripts use.
void RegisterResourcePainters();
// Registers the FBD element pictures' painters (ElementPainters.cpp).
void RegisterElementPainters();
