# The browser build: the libraries the native build finds with pkg-config, made from the
# emscripten builds in GL_WEB_PREFIX (see build_deps.sh), under the same target names; the
# header-only libraries from the host through a folder that exposes only them.
if(NOT GL_WEB_PREFIX)
  message(FATAL_ERROR "GL_WEB_PREFIX must name the browser libraries (./dev web sets it)")
endif()
set(P ${GL_WEB_PREFIX})

function(gl_web_target name)
  cmake_parse_arguments(T "" "" "INCLUDE;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(T_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${T_INCLUDE})
  endif()
  if(T_LINK)
    target_link_libraries(${name} INTERFACE ${T_LINK})
  endif()
endfunction()

gl_web_target(PkgConfig::SDL2 INCLUDE ${P}/include/SDL2 LINK ${P}/lib/libSDL2.a)
gl_web_target(PkgConfig::SDL2_TTF INCLUDE ${P}/include/SDL2 LINK ${P}/lib/libSDL2_ttf.a ${P}/lib/libfreetype.a)
gl_web_target(PkgConfig::SDL2_IMAGE INCLUDE ${P}/include/SDL2 LINK ${P}/lib/libSDL2_image.a)
gl_web_target(PkgConfig::EPOXY LINK "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
gl_web_target(PkgConfig::BULLET INCLUDE ${P}/include/bullet LINK ${P}/lib/libbullet.a)
gl_web_target(PkgConfig::OPENAL LINK "-lopenal")
gl_web_target(PkgConfig::SQLITE3 INCLUDE ${P}/include LINK ${P}/lib/libsqlite3.a)
gl_web_target(Threads::Threads)

# Adding /usr/include itself would put the host's C library before emscripten's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann CLI glm stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (Debian: nlohmann-json3-dev, libcli11-dev, libglm-dev, libstb-dev)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()
gl_web_target(nlohmann_json::nlohmann_json INCLUDE ${host_headers})
gl_web_target(CLI11::CLI11 INCLUDE ${host_headers})
gl_web_target(glm::glm INCLUDE ${host_headers})

# Small rather than fast: the code is most of what a first visit loads, and the game's frames
# take little of it.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")

# The warnings are GCC's; the browser's compiler is clang, which names this one differently.
list(TRANSFORM GL_WARNINGS REPLACE "^-Wshadow=local$" "-Wshadow-uncaptured-local")

# Shims for the toolchain's libc++ 13 (coroutines, floating-point to_chars) and the GL header.
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/include)
# -fexceptions: without it try/catch compiles to nothing. -mtail-call: coroutine symmetric transfer.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
# Nothing from emscripten's ports: they would be downloaded.
add_link_options(-fexceptions -mtail-call -sUSE_SDL=0 -sUSE_SDL_TTF=0 -sUSE_SDL_IMAGE=0 -sUSE_FREETYPE=0
                 -sUSE_ZLIB=0 -sUSE_LIBPNG=0 -sUSE_BULLET=0 -sUSE_HARFBUZZ=0)
