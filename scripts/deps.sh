#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
# googletest, Google Benchmark, cmake and tmux come with the stock toolchain;
# srecord supplies the independent S-record tools the file-format tests use,
# lcov the lcov and genhtml tools that read korval's coverage files;
# libelf and libdw (elfutils) read ELF executables, and binutils-m68hc1x
# builds the ones the ELF tests load (and is the GNU as that zeb's benchmark
# runs side by side with zeb).
need=""
command -v srec_cat >/dev/null 2>&1 || need="$need srecord"
command -v tmux >/dev/null 2>&1 || need="$need tmux"
command -v m68hc11-as >/dev/null 2>&1 || need="$need binutils-m68hc1x"
command -v genhtml >/dev/null 2>&1 || need="$need lcov"
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
[ -f /usr/include/benchmark/benchmark.h ] || need="$need libbenchmark-dev"
command -v pkg-config >/dev/null 2>&1 || need="$need pkg-config"
[ -f /usr/include/libelf.h ] || need="$need libelf-dev"
[ -f /usr/include/elfutils/libdw.h ] || need="$need libdw-dev"
# make fuzz builds the fuzz targets with clang's libFuzzer
[ "${1:-}" = fuzz ] && ! command -v clang++ >/dev/null 2>&1 && need="$need clang"
[ -z "$need" ] && exit 0
echo "installing:$need"
SUDO=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1 && SUDO="sudo"
$SUDO apt-get update -qq >/dev/null 2>&1 || true
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need >/dev/null 2>&1 \
  || echo "warning: could not install$need; tests that need it will fail" >&2
exit 0
