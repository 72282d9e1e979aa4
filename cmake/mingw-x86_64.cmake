# Cross-builds the 64-bit Windows module, the one that runs under wine64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZEB_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
