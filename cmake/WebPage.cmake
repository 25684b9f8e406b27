# The browser's front door, for an emscripten build only: the web backend (the page's main loop
# glue and the IndexedDB files) and the page itself in ${CMAKE_BINARY_DIR}/page, served as it is:
# index.html (from web/shell.html), index.js, index.wasm, index.data (the assets and the font at
# the paths the game reads them from) and the page's own files from web/.

slapduel_backend(slapduel_web src/platform/web)
target_link_libraries(slapduel_web PUBLIC slapduel_services)

set(SLAPDUEL_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(SLAPDUEL_PAGE_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)  # TextRenderer::kDefaultFont

add_executable(slapduel_page src/app/web_main.cpp)
target_link_libraries(slapduel_page PRIVATE slapduel_app slapduel_web)
set_target_properties(slapduel_page PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY ${SLAPDUEL_PAGE_DIR})
target_link_options(slapduel_page PRIVATE
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${SLAPDUEL_PAGE_FONT}@${SLAPDUEL_PAGE_FONT}"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sEXIT_RUNTIME=0
  # SDL's audio calls these from its JavaScript; nothing else pulls them in.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/sdl-audio-functions.json
  -sEXPORTED_FUNCTIONS=_main,_slapduel_widget_rect,_slapduel_scene,_slapduel_back_key
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap)
# A changed shell, asset or font links the page again.
file(GLOB_RECURSE SLAPDUEL_PAGE_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET slapduel_page APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html
             ${CMAKE_SOURCE_DIR}/src/platform/web/sdl-audio-functions.json ${SLAPDUEL_PAGE_FONT}
             ${SLAPDUEL_PAGE_ASSETS})

# The page's own files beside index.html.
set(SLAPDUEL_PAGE_FILES)
foreach(file page.js page.css favicon.svg)
  add_custom_command(OUTPUT ${SLAPDUEL_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/${file}
                             ${SLAPDUEL_PAGE_DIR}/${file}
                     DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND SLAPDUEL_PAGE_FILES ${SLAPDUEL_PAGE_DIR}/${file})
endforeach()
add_custom_target(slapduel_page_files ALL DEPENDS ${SLAPDUEL_PAGE_FILES})
add_dependencies(slapduel_page slapduel_page_files)
