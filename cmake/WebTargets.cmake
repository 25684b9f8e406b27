# The browser build's two front doors.
#
# slapduel_node: the headless game (src/app/main.cpp) for node on the real file system, with the
# native game's arguments and trace: build/web/slapduel_node.js (+ .wasm).
add_executable(slapduel_node src/app/main.cpp)
target_link_libraries(slapduel_node PRIVATE slapduel_app)
set_target_properties(slapduel_node PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(slapduel_node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# slapduel_page: the page, build/web/page/index.{html,js,wasm,data}, served as the folder is. Its
# front door and main loop are src/app/web/, its glue to the browser (canvas, kept files) src/platform/web/,
# its shell web/shell.html and its other files (styles, scripts, icon, manifest) the rest of web/.
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
set(page_dir ${CMAKE_BINARY_DIR}/page)
add_executable(slapduel_page ${web_sources})
target_include_directories(slapduel_page PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/web/include)
target_link_libraries(slapduel_page PRIVATE slapduel_app PkgConfig::SDL)
set_target_properties(slapduel_page PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${page_dir})

# The game opens its assets and its two fonts by the paths the native build uses (the asset folder
# is compiled in): the page preloads them at those same paths.
set(page_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(page_display_font /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf)
if(NOT EXISTS ${page_font})
  message(FATAL_ERROR "WEB: the page preloads ${page_font}: install fonts-dejavu-core")
endif()
if(NOT EXISTS ${page_display_font})
  message(FATAL_ERROR "WEB: the page preloads ${page_display_font}: install fonts-cherrybomb")
endif()
target_link_options(slapduel_page PRIVATE
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${page_font}@${page_font}"
  "SHELL:--preload-file ${page_display_font}@${page_display_font}")
file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET slapduel_page APPEND PROPERTY LINK_DEPENDS ${page_assets})

set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
target_link_options(slapduel_page PRIVATE "SHELL:--shell-file ${shell}")
set_property(TARGET slapduel_page APPEND PROPERTY LINK_DEPENDS ${shell})
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER page_files EXCLUDE REGEX "/(shell\\.html|README\\.md)$")
set(copied)
foreach(file IN LISTS page_files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${page_dir}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${page_dir}/${name}
                     DEPENDS ${file})
  list(APPEND copied ${page_dir}/${name})
endforeach()
add_custom_target(slapduel_page_files ALL DEPENDS ${copied})
