#!/usr/bin/env bash
# Unpacks Debian source packages into DEST with a private apt state: the machine's own deb entries
# turned into deb-src ones, verified with the machine's keyrings, nothing of the system changed.
# usage: fetch_sources.sh STATE_DIR DEST SOURCE=VERSION...
set -euo pipefail
state=$1 dest=$2
shift 2
mkdir -p "$state/lists/partial" "$state/archives/partial" "$dest"

# deb-src twins of every enabled deb entry (one-line and deb822 forms).
list="$state/sources.list"
: >"$list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$list"
fi
parts="$state/sources.list.d"
rm -rf "$parts"
mkdir -p "$parts"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$parts/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$parts/$(basename "$f")"
done

apt_private() {
  apt-get -q -o Dir::Etc::SourceList="$list" -o Dir::Etc::SourceParts="$parts" \
    -o Dir::State::Lists="$state/lists" -o Dir::Cache::Archives="$state/archives" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

apt_private update >/dev/null
cd "$dest"
for pkg in "$@"; do
  # The machine's lists may be older than the archive, which keeps only the current version of
  # a suite: then the current one.
  if ! apt_private source --only-source "$pkg" >/dev/null; then
    echo "web: $pkg is no longer in the archive, taking its current version" >&2
    apt_private source --only-source "${pkg%%=*}" >/dev/null
  fi
done
