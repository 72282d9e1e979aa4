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

// The system headers define `interface` as a macro; our code uses the word as a name.
#undef interface

// mingw-w64 declares VariantCopy's source without const; it only reads it.
inline HRESULT VariantCopy(VARIANT* destination, const VARIANT* source)
{
    return VariantCopy(destination, const_cast<VARIANT*>(source));
}

#else

#include "com/linux/types.h"

#endif
