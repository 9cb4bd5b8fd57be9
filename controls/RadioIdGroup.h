// Data exchange for a radio group named by its buttons' ids in group order.
// The templates' groups (language radios, series radios, the port dialog's
// link kind) do not have consecutive ids, so they are listed explicitly.
#pragma once

#include "platform/CDataExchange.h"

#include <initializer_list>

// The index of the checked button in `ids`, -1 when none; loading checks
// the button at `value` and clears the others.
void DDX_RadioIds(CDataExchange* pDX, std::initializer_list<int> ids, int& value);
