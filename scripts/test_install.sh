#!/bin/sh
# Installs the build in $1 into a scratch DESTDIR, checks what arrived, then
# removes it with `make uninstall` from the source tree $2 and checks that
# nothing is left. $3 is the cmake program.
set -eu
build=$1
src=$2
cmake=$3
dest=$(mktemp -d /tmp/korval-install.XXXXXX)
trap 'rm -rf "$dest"' EXIT
prefix=/opt/kit
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root="$dest$prefix"
for f in bin/korval bin/zeb; do
  [ -x "$root/$f" ] || fail "$f not installed as a program"
done
for f in share/man/man1/korval.1 share/man/man1/zeb.1; do
  [ -s "$root/$f" ] || fail "$f not installed"
done
if [ -f "$src/sim/debugger/screens/KORVAL.HLP" ]; then
  cmp -s "$src/sim/debugger/screens/KORVAL.HLP" "$root/share/korval/KORVAL.HLP" ||
    fail "the help file is not in share/korval"
fi
# the installed assembler runs from its new place
[ "$("$root/bin/zeb" --version </dev/null)" = "zeb 1.00" ] || fail "installed zeb --version"
# nothing lands outside the prefix
outside=$(cd "$dest" && find . -type f ! -path ".$prefix/*")
[ -z "$outside" ] || fail "files outside the prefix: $outside"

make -s -C "$src" uninstall DESTDIR="$dest" PREFIX="$prefix" >/dev/null
left=$(cd "$dest" && find . -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
echo "install and uninstall into $dest$prefix: ok"
