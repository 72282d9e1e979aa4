# Installs the build into PREFIX, then runs the installed demo host from there: it must
# load the installed module (ServerPath names the installed folder), and no installed
# file may reach back into the build tree by its run path.
#   cmake -D BUILD_DIR=... -D CONFIG=... -D PREFIX=... -D INSTALL_DIR=... [-D READELF=...] -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config "${CONFIG}" --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(folder ${PREFIX}/${INSTALL_DIR})
foreach(file zebhost libZEBQRN.so libzebcom.so)
  if(NOT EXISTS ${folder}/${file})
    message(FATAL_ERROR "not installed: ${folder}/${file}")
  endif()
  if(READELF)
    execute_process(COMMAND ${READELF} -d ${folder}/${file} OUTPUT_VARIABLE dynamic)
    if(dynamic MATCHES "${BUILD_DIR}")
      message(FATAL_ERROR "${file} reaches into the build tree:\n${dynamic}")
    endif()
  endif()
endforeach()

# Run with a bare environment, from another folder: nothing but the installed files helps.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${folder}/zebhost info
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed zebhost info failed (${result}): ${err}")
endif()
file(REAL_PATH ${folder} real_folder)
string(FIND "${out}" "DeviceName: Brenvistor-M\n" name_at)
string(FIND "${out}" "ServerPath: ${real_folder}\n" path_at)
if(name_at EQUAL -1 OR path_at EQUAL -1)
  message(FATAL_ERROR "the installed zebhost info answered:\n${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed and ran from ${folder}")
