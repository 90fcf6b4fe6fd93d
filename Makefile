# The project's commands. Each installs what it needs first; CMake and Ninja do the building.

BUILD_PACKAGES := g++ cmake ninja-build rapidjson-dev libpolyclipping-dev libcli11-dev
TEST_PACKAGES := libgtest-dev libgmock-dev
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev llvm-16
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
SOURCES = $(shell find TecDataExchange include host tests bench -name '*.cpp' -o -name '*.h')

.PHONY: demo test release bench fuzz lint windows-check layer-check format format-check clean
.NOTPARALLEL:

demo: release
	build/release/bin/tec-host import examples/building.rix.json

test:
	@scripts/require-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

release:
	@scripts/require-packages $(BUILD_PACKAGES)
	cmake --preset release --log-level=WARNING
	cmake --build --preset release -j $(JOBS)

bench: release
	build/release/bin/tec-bench $(GROUPS)

fuzz:
	@scripts/require-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz import '*.rix.json' $(FUZZ_SECONDS) $(JOBS)
	scripts/fuzz obj '*.obj' $(FUZZ_SECONDS) $(JOBS)

lint:
	@scripts/require-packages $(BUILD_PACKAGES) clang-tidy-16
	cmake --preset release --log-level=WARNING
	find TecDataExchange host bench -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy-16 -p build/release --quiet

windows-check:
	@scripts/require-packages g++-mingw-w64-x86-64-posix
	scripts/check-windows $(JOBS)

layer-check: release
	scripts/check-layers

format:
	@scripts/require-packages clang-format
	@clang-format -i $(SOURCES)

format-check:
	@scripts/require-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
