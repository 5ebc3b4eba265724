# Links `target` as the game's web page: index.js and index.wasm, the browser's copy of the assets
# (cmake/web/stage_assets.py) packed into index.data (loaded at /assets) but for the whole fonts,
# which later.data brings after the first frame; the functions the page calls exported; then the
# page's own files (cmake/web/site.py) beside them.
function(gl_browser_page target)
  set(web ${CMAKE_SOURCE_DIR}/app/web)
  set(staged ${CMAKE_BINARY_DIR}/web-assets)
  set(out $<TARGET_FILE_DIR:${target}>)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  add_custom_command(OUTPUT ${staged}.stamp
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/cmake/web/stage_assets.py ${CMAKE_SOURCE_DIR}/assets ${staged}
    COMMAND ${CMAKE_COMMAND} -E touch ${staged}.stamp
    DEPENDS ${assets} ${CMAKE_SOURCE_DIR}/cmake/web/stage_assets.py VERBATIM)
  add_custom_target(${target}_assets DEPENDS ${staged}.stamp)
  add_dependencies(${target} ${target}_assets)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".js")
  set(exports _main _gridlight_report _gridlight_frames _gridlight_cell_point _gridlight_object_point)
  list(JOIN exports "," exports)
  target_link_options(${target} PRIVATE
    --preload-file ${staged}@/assets
    --exclude-file ${staged}/fonts/fallback
    -lidbfs.js
    --js-library ${CMAKE_SOURCE_DIR}/engine/platform/browser_pixel_ratio.js
    -sFORCE_FILESYSTEM=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=${exports}
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString)
  file(GLOB page_files CONFIGURE_DEPENDS ${web}/*)
  # A changed asset relinks; a changed page file only rewrites the site (./dev web builds
  # ${target}_site).
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${staged}.stamp
                                                            ${CMAKE_SOURCE_DIR}/engine/platform/browser_pixel_ratio.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND /usr/bin/python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${out}/later.data
            --preload ${staged}/fonts/fallback@/assets/fonts/fallback --js-output=${out}/later.js
    VERBATIM)
  add_custom_target(${target}_site ALL
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/cmake/web/site.py ${web} $<TARGET_FILE_DIR:${target}>
    DEPENDS ${page_files} ${target} VERBATIM)
endfunction()
