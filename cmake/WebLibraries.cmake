# The browser build's libraries: the wasm cache that tools/web/build-libs.sh fills, behind the
# same target names the native build gets from pkg-config, so the targets above need no branch.
# Nothing of the host (its pkg-config, /usr/include) may reach a wasm compile.

set(SLAPDUEL_WASM_LIBS "$ENV{SLAPDUEL_WASM_LIBS}" CACHE PATH "The wasm library cache (tools/web/build-libs.sh)")
if(NOT SLAPDUEL_WASM_LIBS)
  set(SLAPDUEL_WASM_LIBS "$ENV{HOME}/.cache/slapduel/wasm-libs" CACHE PATH "" FORCE)
endif()
set(wasm_libs ${SLAPDUEL_WASM_LIBS})
if(NOT EXISTS ${wasm_libs}/READY)
  message(FATAL_ERROR "WEB: no wasm library cache in ${wasm_libs}: run tools/web/build-libs.sh first")
endif()

# An imported interface target: its include folders count as system ones (no warnings from them).
function(slapduel_wasm_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;FILES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes)
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND includes ${wasm_libs}/${dir})
  endforeach()
  set(files)
  foreach(file IN LISTS arg_FILES)
    if(NOT EXISTS ${wasm_libs}/lib/${file})
      message(FATAL_ERROR "WEB: ${wasm_libs}/lib/${file} is missing: run tools/web/build-libs.sh again")
    endif()
    list(APPEND files ${wasm_libs}/lib/${file})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

slapduel_wasm_library(PkgConfig::SQLITE INCLUDES include FILES sqlite3.o)
slapduel_wasm_library(PkgConfig::BULLET INCLUDES include/bullet
                      FILES libBulletSoftBody.a libBulletDynamics.a libBulletCollision.a libLinearMath.a)
slapduel_wasm_library(PkgConfig::SDL INCLUDES include/SDL2
                      FILES libSDL2_ttf.a libSDL2_mixer.a libfreetype.a libSDL2.a)
slapduel_wasm_library(nlohmann_json::nlohmann_json INCLUDES include)
# The glTF reader is one header of Debian's libtinygltf-dev: a copy of it alone, never /usr/include.
find_file(TINYGLTF_HEADER tiny_gltf.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
configure_file(${TINYGLTF_HEADER} ${CMAKE_BINARY_DIR}/tinygltf/tiny_gltf.h COPYONLY)
add_library(slapduel_tinygltf INTERFACE IMPORTED GLOBAL)
set_target_properties(slapduel_tinygltf PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/tinygltf)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # no threads in the browser build

# SDL 2.26's audio calls these from JavaScript; the linker cannot see that and would drop them.
set(sdl_js_functions ${CMAKE_BINARY_DIR}/sdl-library-functions.json)
file(WRITE ${sdl_js_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_property(TARGET PkgConfig::SDL APPEND PROPERTY INTERFACE_LINK_OPTIONS
             "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_js_functions}" -sMIN_WEBGL_VERSION=2
             -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)

# Exceptions are off by default in emscripten; the game throws at scene build and in the runner.
add_compile_options(-fexceptions -Werror=poison-system-directories)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
