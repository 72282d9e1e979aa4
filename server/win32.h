// Helpers of the module's Windows-only parts.
#pragma once

#include <string>
#include <string_view>

#include "com/error.h"

namespace zeb {

// The thread's last Windows error as a failure code; a failure that recorded no error
// still fails.
[[noreturn]] inline void throw_last_error()
{
    const DWORD error = GetLastError();
    throw_hresult(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
}

// Our UTF-16 text as the system's wide strings, which are UTF-16 too.
inline std::wstring wide(std::u16string_view text) { return {text.begin(), text.end()}; }

}  // namespace zeb
