# Links `target` as the game's web page: index.html from app/web/shell.html, the assets packed
# into index.data (loaded at /assets), the functions the page calls exported.
function(gl_browser_page target)
  set(shell ${CMAKE_SOURCE_DIR}/app/web/shell.html)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  set(exports _main _gridlight_report _gridlight_frames _gridlight_cell_point _gridlight_object_point)
  list(JOIN exports "," exports)
  target_link_options(${target} PRIVATE
    --shell-file ${shell}
    --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
    -lidbfs.js
    -sFORCE_FILESYSTEM=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=${exports}
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
    # Debian's emcc breaks in its HTML minifier at -O1 and above.
    -sMINIFY_HTML=0)
  # A changed page or asset relinks.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${assets})
endfunction()
