# The two commands of the README, plus the benchmarks and the asset generator.
# Each installs what is missing, configures and builds before it does its job.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: run test bench assets build deps configure clean

run: build
	@if [ -x $(BUILD_DIR)/app/dorvanel ]; then \
		exec $(BUILD_DIR)/app/dorvanel; \
	else \
		echo "dorvanel: nothing to show yet, the window is not built."; \
	fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/dorvanel_bench

assets: deps
	cmake -S . -B $(BUILD_DIR) -DDORVANEL_BUILD_TOOLS=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target make_assets

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)

deps:
	@bash tools/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
