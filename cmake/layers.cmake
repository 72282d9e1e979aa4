# The plug-in's layers, one library each, linked one way down: com/ and host/, then
# recipes/, dd/ and server/. Sources include by paths from the repository's root
# ("recipes/variable.h"), but the root itself on the include path would show every folder
# to every layer. So each layer's include root is a folder of the build that holds one link,
# to the layer's own folder: a layer's code finds its own headers and those of the layers it
# links, and an include of a layer above it is a missing file.
set(ZEB_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# Makes `folder` visible, under its own name, to `target` (with `scope` as for
# target_include_directories) and to what links it.
function(zeb_layer_include_root target scope folder)
  set(root ${ZEB_LAYER_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Compiles every header of the layer `folder` on the include roots that `target` (the
# layer's library) gives, in one source of its own that nothing links: the layer's sources
# do not include every header of theirs (host/ has no sources, the item data of dd/ is
# included by the server alone), and a header must reach no higher when included alone.
# The Linux build checks them, leaving out the Windows-only headers (`WINDOWS_ONLY`, names
# relative to the folder).
function(zeb_check_layer_headers target folder)
  cmake_parse_arguments(ARG "" "" "WINDOWS_ONLY" ${ARGN})
  if(WIN32)
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(ARG_WINDOWS_ONLY)
    list(REMOVE_ITEM headers ${ARG_WINDOWS_ONLY})
  endif()
  list(SORT headers)
  set(includes "")
  foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${folder}/${header}\"\n")
  endforeach()
  set(source ${ZEB_LAYER_ROOTS}/${folder}_headers.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Every header of ${folder}/, on the layer's own include roots.\n${includes}")
  add_library(${target}_headers OBJECT ${source})
  target_link_libraries(${target}_headers PRIVATE ${target} zeb_warnings)
endfunction()
