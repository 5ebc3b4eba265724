#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with emscripten, once
# per set of versions, into CACHE_ROOT/<key>/prefix; prints that prefix.
# usage: build_deps.sh CACHE_ROOT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$1
mkdir -p "$root"

# Source package and version behind each binary package the native build links.
sources=()
for bin in libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfreetype-dev libbullet-dev libsqlite3-dev; do
  info=$(apt-cache show --no-all-versions "$bin")
  version=$(sed -n 's/^Version: //p;T;q' <<<"$info")
  src=$(sed -n 's/^Source: //p;T;q' <<<"$info")
  if [[ "$src" =~ ^([^ ]+)\ \((.+)\)$ ]]; then
    src=${BASH_REMATCH[1]} version=${BASH_REMATCH[2]}
  fi
  sources+=("${src:-$bin}=$version")
done
# Read whole: a reader that stops early breaks emcc's output pipe, and emcc fails on that.
emcc_version=$(emcc --version | sed -n 1p)
key=$( { printf '%s\n' "${sources[@]}" "$emcc_version"; cat "$here/build_deps.sh" "$here/fetch_sources.sh";
         find "$here/deps" -type f | LC_ALL=C sort | xargs cat; } | sha256sum | cut -c1-16)
out="$root/$key"
prefix="$out/prefix"

exec 9>"$root/$key.lock"
flock 9
if [ -f "$out/done" ]; then
  echo "$prefix"
  exit 0
fi

echo "web: building the browser libraries (${sources[*]}) into $out" >&2
start=$SECONDS
work="$out/work"
rm -rf "$out"
mkdir -p "$work" "$prefix"
"$here/fetch_sources.sh" "$root/apt" "$work/src" "${sources[@]}"
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" -print -quit; }

jobs=$(nproc 2>/dev/null || echo 2)
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
build() {  # name source-dir [cmake options]
  local name=$1 dir=$2
  shift 2
  echo "web: $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; echo "web: $name failed, log in $work/$name.log" >&2; exit 1; }
}

sqlite() {
  # SQLite ships as a full tree: its amalgamation is generated on the host (tclsh), then compiled.
  echo "web: sqlite amalgamation" >&2
  local amal="$work/sqlite-host"
  mkdir -p "$amal"
  (cd "$amal" && "$(srcdir sqlite3)/configure" >"$work/sqlite-host.log" 2>&1 && make sqlite3.c >>"$work/sqlite-host.log" 2>&1) ||
    { tail -n 40 "$work/sqlite-host.log" >&2; exit 1; }
  build sqlite "$here/deps/sqlite" -DAMALGAMATION="$amal"
}

# SDL's configuration runs hundreds of small compiles one after another: the libraries that do not
# need SDL build meanwhile; the two SDL extensions follow.
pids=()
build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF &
pids+=($!)
build freetype "$(srcdir freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
pids+=($!)
build bullet "$here/deps/bullet" -DBULLET_SOURCE="$(srcdir bullet)" &
pids+=($!)
sqlite &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1
build sdl2_ttf "$here/deps/sdl2_ttf" -DTTF_SOURCE="$(srcdir libsdl2-ttf)" -DPREFIX="$prefix"
build sdl2_image "$here/deps/sdl2_image" -DIMAGE_SOURCE="$(srcdir libsdl2-image)" -DPREFIX="$prefix"

rm -rf "$work"
touch "$out/done"
echo "web: browser libraries built in $((SECONDS - start)) s" >&2
echo "$prefix"
