// Bottom layer of the COM layer: on Windows the system headers, elsewhere our own
// definitions with the same names, values and layouts. Everything above this file
// is the same on both platforms.
#pragma once

#if defined(_WIN32)

#include <oaidl.h>
#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#else

#include "com/linux/types.h"

#endif
