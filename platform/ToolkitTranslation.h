// The toolkit's own texts (file dialog, standard buttons) in the language
// of the resource set in use: its translation catalogue for a locale is
// installed once for the whole program.
#pragma once

#include "platform/Types.h"

// Installs the toolkit's catalogue for the locale ("zh_CN"); FALSE when
// the catalogue is not on this machine (the toolkit then speaks English).
BOOL InstallToolkitTranslation(const char* locale);
// Back to the toolkit's own English texts.
void RemoveToolkitTranslation();
// The locale installed, or an empty text.
const char* ToolkitTranslationLocale();
