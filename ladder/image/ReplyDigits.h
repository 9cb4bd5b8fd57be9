// Digits of the controller's identification replies: the upper-case model
// code digits and the firmware version digits of the version read, defined
// once with the other digit conversions.
#pragma once

#include "link/DigitConverters.h"
