# The two commands of the README: `make run` and `make test`. Each installs what is missing first, and only
# what its own task needs (scripts/install-deps GROUP).
.PHONY: deps run test asan clang build configure clean bench fuzz soak package web web-serve web-bench

# The program alone, built without the tests in a folder of its own.
PROGRAM := build/run/src/app/zanbarud

deps:
	@scripts/install-deps test

run:
	@scripts/install-deps run
	cmake --preset run
	cmake --build --preset run
	$(PROGRAM) $(ARGS)

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

test: build web
	ctest --preset default --output-on-failure
	ctest --preset web --output-on-failure

# The web edition (emscripten): the static site and the node command line in build/web/, the test
# programs under node. Debian's emscripten runs its optimiser on Debian's node modules.
web:
	@scripts/install-deps web
	NODE_PATH=/usr/share/nodejs cmake --preset web
	NODE_PATH=/usr/share/nodejs cmake --build --preset web

# Serves build/web/ on 127.0.0.1 and prints the address (WEB_PORT, 8000 by default).
WEB_PORT ?= 8000
web-serve: web
	scripts/web-serve --port $(WEB_PORT)

# The web edition's three budgets in headless Chromium: the first visit's compressed size, the first
# complete paint against a static page of the same texts, and the repaint of a ladder click.
web-bench: web
	/usr/bin/python3 bench/web/web_bench.py --site build/web --serve scripts/web-serve

asan:
	@scripts/install-deps test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --output-on-failure

clang:
	@scripts/install-deps clang
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang --output-on-failure

# Every benchmark by name, each measured for at least BENCH_MIN_TIME seconds; then the desktop program's
# start-up time and memory against a minimal Qt program, STARTUP_RUNS alternating runs of each
# (bench/startup/measure_startup.py).
BENCH_MIN_TIME ?= 0.2
STARTUP_RUNS ?= 15
bench:
	@scripts/install-deps bench
	cmake --preset default -DZANBARUD_BUILD_BENCH=ON
	cmake --build --preset default --target zanbarud_bench
	build/default/bench/zanbarud_bench --benchmark_min_time=$(BENCH_MIN_TIME)
	cmake --build --preset default --target zanbarud zanbarud_startup_floor
	python3 bench/startup/measure_startup.py --runs $(STARTUP_RUNS)

# Each fuzz target fuzz/fuzz_NAME.cpp runs for FUZZ_SECONDS on build/fuzz/corpus/NAME: the committed seeds
# of fuzz/corpus/NAME plus what earlier runs found. The committed corpus is never written to.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := $(patsubst fuzz/%.cpp,%,$(wildcard fuzz/fuzz_*.cpp))
fuzz:
	@scripts/install-deps fuzz
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
		-DZANBARUD_BUILD_FUZZ=ON -DZANBARUD_BUILD_TESTS=OFF -DZANBARUD_BUILD_BENCH=OFF -DZANBARUD_BUILD_GUI=OFF
	cmake --build build/fuzz --target zanbarud_fuzzers
	@set -e; for target in $(FUZZ_TARGETS); do \
		name=$${target#fuzz_}; corpus=build/fuzz/corpus/$$name; artifacts=build/fuzz/artifacts/$$name; \
		mkdir -p $$corpus $$artifacts; \
		if [ -d fuzz/corpus/$$name ]; then cp -R fuzz/corpus/$$name/. $$corpus/; fi; \
		echo "fuzz: $$target for $(FUZZ_SECONDS) s on $$corpus"; \
		build/fuzz/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$$artifacts/ $$corpus; \
	done

# A long random session on the windows under the sanitizers: the program runs SOAK_ACTIONS random user
# actions, then a replay of their final state on a fresh start, and the figures of both runs must agree
# (tests/soak/soak.hpp). Any sanitizer report, a leak included, fails it. The scripts and outputs stay in
# build/asan/soak.
SOAK_ACTIONS ?= 100000
SOAK_SEED ?= 1
soak:
	@scripts/install-deps test
	cmake --preset asan
	cmake --build --preset asan --target zanbarud zanbarud_soak
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		build/asan/tests/soak/zanbarud_soak --program build/asan/src/app/zanbarud \
		--actions $(SOAK_ACTIONS) --seed $(SOAK_SEED) --work-dir build/asan/soak

# A Debian package of the program in build/run/package/.
package:
	@scripts/install-deps package
	cmake --preset run
	cmake --build --preset run
	cpack --config build/run/CPackConfig.cmake -B build/run/package

clean:
	rm -rf build
