// The texts a station shares with the others of its model until it writes
// its own: the block names of each kind and the model descriptions.
#pragma once

#include "link/SharedList.h"
#include "platform/CString.h"

using CSharedTexts = CSharedList<CString>;
