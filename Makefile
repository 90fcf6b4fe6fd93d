# The project's commands. Each installs what it needs first; CMake and Ninja do the building.

BUILD_PACKAGES := g++ cmake ninja-build rapidjson-dev libpolyclipping-dev libcli11-dev
TEST_PACKAGES := libgtest-dev libgmock-dev
JOBS ?= $(shell nproc)
SOURCES = $(shell find TecDataExchange include host tests bench -name '*.cpp' -o -name '*.h')

.PHONY: demo test release bench format format-check clean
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

format:
	@scripts/require-packages clang-format
	@clang-format -i $(SOURCES)

format-check:
	@scripts/require-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
