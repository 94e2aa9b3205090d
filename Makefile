# The two commands of the README, plus the benchmarks and the asset generator.
# Each installs what is missing, configures and builds before it does its job.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: run test bench package assets build deps configure clean

run: build
	$(BUILD_DIR)/app/dorvanel

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/dorvanel_bench
	$(BUILD_DIR)/bench/run_bench
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" $(BUILD_DIR)/bench/present_bench
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
		$(BUILD_DIR)/bench/startup_bench $(BUILD_DIR)/app/dorvanel $(BUILD_DIR)/bench/minimal_window

# The Debian package, in build/package/.
package: build
	cd $(BUILD_DIR) && cpack -B package

# A build of its own, so that the generator stays out of the everyday build.
assets: deps
	cmake -S . -B $(BUILD_DIR)-assets -DDORVANEL_BUILD_ASSET_GENERATOR=ON \
		-DDORVANEL_BUILD_TESTS=OFF -DDORVANEL_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR)-assets -j $(JOBS) --target run_make_assets

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)

deps:
	@bash tools/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
