# Cross-builds the 32-bit Windows module that hosts load.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZEB_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
