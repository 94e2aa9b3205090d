# The two commands of the README, plus the benchmarks and the asset generator.
# Each installs what is missing, configures and builds before it does its job.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: run test sanitize-build bench package assets picture build deps configure clean

run: build
	$(BUILD_DIR)/app/dorvanel

# Every test on the release build, then the tests again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run. The checks of the release binary
# itself (hardening, install, package) run on the release build only.
# GCC 12's leak checker, at a program's exit, now and then reads a dynamic TLS block it recorded
# through __tls_get_addr with a bogus address and crashes ("Tracer caught signal 11"); not
# intercepting __tls_get_addr keeps it from recording them. Leaks are still checked: such blocks
# are no longer roots, which can only report more.
SANITIZE_DIR ?= $(BUILD_DIR)-sanitize
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak_suppressions.txt:print_suppressions=0

test: build sanitize-build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE release

sanitize-build: deps
	cmake -S . -B $(SANITIZE_DIR) -DDORVANEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDORVANEL_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Every benchmark against its floor, then one table of the figures; fails when a target is missed.
bench: build
	bash bench/run_all.sh $(BUILD_DIR)

# The Debian package, in build/package/.
package: build
	cd $(BUILD_DIR) && cpack -B package

# A build of its own, so that the generator stays out of the everyday build.
assets: deps
	cmake -S . -B $(BUILD_DIR)-assets -DDORVANEL_BUILD_ASSET_GENERATOR=ON \
		-DDORVANEL_BUILD_TESTS=OFF -DDORVANEL_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR)-assets -j $(JOBS) --target run_make_assets

# The README's picture: the window after a run, as dorvanel-replay draws it offscreen.
picture: build
	$(BUILD_DIR)/tools/dorvanel-replay --window-png assets/window.png >/dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)

deps:
	@bash tools/install-deps.sh

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
