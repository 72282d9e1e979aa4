# Windows builds with the mingw-w64 cross tools: resources, type libraries, a static
# runtime, and what the tests take from the build machine.
enable_language(RC)

find_program(ZEB_WIDL NAMES ${ZEB_MINGW_TRIPLET}-widl widl REQUIRED)
find_program(ZEB_OBJDUMP NAMES ${ZEB_MINGW_TRIPLET}-objdump objdump REQUIRED)
find_program(ZEB_OBJCOPY NAMES ${ZEB_MINGW_TRIPLET}-objcopy objcopy REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# No dependency on the mingw runtime DLLs: libgcc, libstdc++ and the thread library are linked in.
add_link_options(-static)

# Modules and programs side by side, as a host installs them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ZEB_WIDL_TARGET --win64)
else()
  set(ZEB_WIDL_TARGET --win32)
endif()

# Type libraries compiled with widl go to typelib/ of the build. The libraries that others
# import also go to typelib/importlib under the file name that importlib() gives: widl
# looks for them there and reads plain type library files only. An IDL may include the
# generated headers (server/identity.h).
set(ZEB_TYPELIB_DIR ${CMAKE_BINARY_DIR}/typelib)
set(ZEB_IMPORTLIB_DIR ${ZEB_TYPELIB_DIR}/importlib)
file(MAKE_DIRECTORY ${ZEB_IMPORTLIB_DIR})

function(zeb_widl output idl)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ZEB_WIDL} ${ZEB_WIDL_TARGET} -I ${CMAKE_SOURCE_DIR}/com -I ${ZEB_GENERATED_DIR} -L ${ZEB_IMPORTLIB_DIR}
            -t -o ${output} ${idl}
    DEPENDS ${idl} ${CMAKE_SOURCE_DIR}/com/automation.idl ${ARG_DEPENDS}
    COMMENT "Compiling the type library of ${idl}"
    VERBATIM)
endfunction()

# The resource of a default interface's id: the byte count 16, then the id in the
# standard layout (a 32-bit and two 16-bit numbers, then eight bytes), as words of
# the resource compiler's raw data.
function(zeb_interface_id_resource out type guid)
  string(SUBSTRING "${guid}" 0 8 data1)
  string(SUBSTRING "${guid}" 9 4 data2)
  string(SUBSTRING "${guid}" 14 4 data3)
  string(REPLACE "-" "" tail "${guid}")
  string(SUBSTRING "${tail}" 16 16 data4)
  set(words "")
  foreach(at RANGE 0 14 4)
    string(SUBSTRING "${data4}" ${at} 2 low)
    math(EXPR high_at "${at} + 2")
    string(SUBSTRING "${data4}" ${high_at} 2 high)
    string(APPEND words ", 0x${high}${low}")
  endforeach()
  set(${out} "${${out}}1 ${type} { 16L, 0x${data1}L, 0x${data2}, 0x${data3}${words} }\n" PARENT_SCOPE)
endfunction()

# Header-only libraries of the build machine, copied alone: its include folder as a whole
# would hide the target's C library.
function(zeb_import_headers target folder header)
  find_path(found ${folder}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
  set(copy ${CMAKE_BINARY_DIR}/build-machine-include)
  file(COPY ${found}/${folder} DESTINATION ${copy})
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()

if(ZEB_BUILD_TESTS)
  zeb_import_headers(nlohmann_json::nlohmann_json nlohmann json.hpp)
  if(BUILD_TESTING)
    # GoogleTest from the sources that the Debian package installs.
    find_path(ZEB_GTEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest/googletest NO_CMAKE_FIND_ROOT_PATH
              NO_DEFAULT_PATH REQUIRED)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${ZEB_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
endif()

# A module ships without its debug information: it goes to NAME.dll.debug beside the
# module, which names it (a debug link) for a debugger to find.
function(zeb_split_debug_info target)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${ZEB_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${ZEB_OBJCOPY} --strip-all $<TARGET_FILE_NAME:${target}>
    COMMAND ${ZEB_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()

# Programs that the build machine cannot run are compiled for their errors only: each
# target's C++ sources, with the target's own flags and usage requirements, go through the
# compiler without code generation (TARGET_syntax), and the target leaves the default build.
# An empty file stands for each object, so that only a changed source is checked again.
function(zeb_compile_only)
  foreach(target ${ARGN})
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM sources PREPEND ${dir}/ REGEX "^[^/]")
    add_library(${target}_syntax OBJECT ${sources})
    foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${target} ${property})
      if(value)
        set_property(TARGET ${target}_syntax APPEND PROPERTY ${property} ${value})
      endif()
    endforeach()
    target_compile_options(${target}_syntax PRIVATE -fsyntax-only)
    set_target_properties(${target}_syntax PROPERTIES RULE_LAUNCH_COMPILE "${CMAKE_COMMAND} -E touch <OBJECT> &&")
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endforeach()
endfunction()
