# Thin wrapper around CMake. `make` builds the release programs, `make test`
# builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, with
# warnings as errors, and runs every test, `make demo` starts korval on a demo
# program, `make bench` runs the benchmarks. `make fuzz` builds the fuzz
# targets with clang and libFuzzer and runs them all at once, each from its
# seed corpus for FUZZ_SECONDS (default 600), failing on any crash, hang or
# leak. `make install` installs the release programs, the help file and the
# man pages under PREFIX (default /usr/local), below DESTDIR when that is
# given; `make uninstall` removes them.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
DESTDIR ?=

.PHONY: all release test demo bench fuzz deps clean install uninstall

all: release

release: deps
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVAL_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS)

deps:
	@sh scripts/deps.sh

test: deps
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DKORVAL_SANITIZE=ON -DKORVAL_TESTS=ON -DKORVAL_WERROR=ON
	$(CMAKE) --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

demo: release
	@sh scripts/demo.sh

bench: deps
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKORVAL_TESTS=OFF -DKORVAL_BENCH=ON
	$(CMAKE) --build build/bench -j $(JOBS)
	@for b in build/bench/bench/korval_bench build/bench/asm/zeb_bench build/bench/asm/zeb_macro_bench; do \
	  if [ -x $$b ]; then echo "== $$b"; $$b || exit 1; fi; done

fuzz:
	@sh scripts/deps.sh fuzz
	CXX=clang++ $(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVAL_SANITIZE=ON \
	  -DKORVAL_TESTS=OFF -DKORVAL_FUZZ=ON
	$(CMAKE) --build build/fuzz -j $(JOBS)
	@sh scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

install: release
	DESTDIR="$(DESTDIR)" $(CMAKE) --install build/release --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/korval" "$(DESTDIR)$(PREFIX)/bin/zeb" \
	  "$(DESTDIR)$(PREFIX)/share/korval/KORVAL.HLP" \
	  "$(DESTDIR)$(PREFIX)/share/man/man1/korval.1" "$(DESTDIR)$(PREFIX)/share/man/man1/zeb.1"
	-rmdir "$(DESTDIR)$(PREFIX)/share/korval" 2>/dev/null || true

clean:
	rm -rf build
