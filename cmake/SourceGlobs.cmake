# Every .cpp below the given folders belongs to the target: adding a file needs no CMake edit.
function(slapduel_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The .cpp files directly in the given folders, not in their subfolders (those are backends).
function(slapduel_sources_flat out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A backend: a static library of the folder's sources whose headers live in `<folder>/include`,
# an include root that only this target and those linking it see. EXCLUDE REGEX leaves sources out.
function(slapduel_backend target dir)
  cmake_parse_arguments(arg "" "EXCLUDE" "" ${ARGN})
  slapduel_sources(sources ${dir})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${dir}/include)
endfunction()
