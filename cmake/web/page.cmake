# Links `target` as the game's web page: index.js and index.wasm, the assets packed into
# index.data (loaded at /assets), the functions the page calls exported; then the page's own
# files (cmake/web/site.py) beside them.
function(gl_browser_page target)
  set(web ${CMAKE_SOURCE_DIR}/app/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".js")
  set(exports _main _gridlight_report _gridlight_frames _gridlight_cell_point _gridlight_object_point)
  list(JOIN exports "," exports)
  target_link_options(${target} PRIVATE
    --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
    -lidbfs.js
    -sFORCE_FILESYSTEM=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=${exports}
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  file(GLOB page_files CONFIGURE_DEPENDS ${web}/*)
  # A changed asset relinks; a changed page file only rewrites the site (./dev web builds
  # ${target}_site).
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
  add_custom_target(${target}_site ALL
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/cmake/web/site.py ${web} $<TARGET_FILE_DIR:${target}>
    DEPENDS ${page_files} ${target} VERBATIM)
endfunction()
