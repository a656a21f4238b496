# The two commands of the README: `make run` and `make test`. Each installs what is missing first.
.PHONY: deps run test asan clang build configure clean

PROGRAM := build/default/src/app/zanbarud

deps:
	@scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

run: build
	$(PROGRAM) $(ARGS)

test: build
	ctest --preset default --output-on-failure

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --output-on-failure

clang: deps
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang --output-on-failure

clean:
	rm -rf build
