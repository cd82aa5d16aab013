# Hallwise: top-level commands. `make test` and `make demo` work on a fresh Debian 12 machine.
SHELL := /bin/bash

# Debian packages the build and the tests need.
BUILD_PACKAGES := build-essential cmake ninja-build pkg-config git ca-certificates ccache lld \
	qt6-base-dev libcurl4-openssl-dev libsodium-dev libgtest-dev libgmock-dev \
	libcpp-httplib-dev libsqlite3-dev zlib1g-dev \
	qt6-declarative-dev qt6-webengine-dev qml6-module-qtqml qml6-module-qtqml-models \
	qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window \
	qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts \
	qml6-module-qtwebengine qml6-module-qtwebchannel qml6-module-qtquick-virtualkeyboard qt6-virtualkeyboard-plugin \
	qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-shapes qml6-module-qtquick-dialogs \
	qml6-module-qtwebengine-controlsdelegates qt6-multimedia-dev libqt6multimedia6 qml6-module-qtmultimedia \
	qt6-pdf-dev libqt6pdfquick6 qml6-module-qtquick-pdf poppler-utils \
	libgl1-mesa-dri fonts-dejavu-core fonts-liberation2 \
	fonts-urw-base35 xdg-utils xvfb xauth x11-xserver-utils
# Only for the benchmarks and the fuzzer.
BENCH_PACKAGES := rapidjson-dev nlohmann-json3-dev
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev

HALLWISE_SHARED_DIR ?= $(CURDIR)/../shared

# ccache (the compiler launcher when installed) shares its cache between checkouts: paths are taken
# relative to the checkout.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: deps deps-bench deps-fuzz configure build kiosk demo test test-asan bench fuzz format clean

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" -eq 0 ]; then \
			echo "Installing:" $$missing; \
			apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
		else \
			echo "Missing Debian packages. Run as root:"; \
			echo "  sudo apt-get update && sudo apt-get install -y" $$missing; \
			exit 1; \
		fi; \
	fi
endef

deps:
	$(call install_missing,$(BUILD_PACKAGES))

deps-bench: deps
	$(call install_missing,$(BENCH_PACKAGES))

deps-fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))

configure: deps
	cmake --preset dev

build: configure
	cmake --build --preset dev

# The kiosk and the simulator only (what `make demo` needs).
kiosk: configure
	cmake --build --preset dev --target hallwise hallwise-services

# The kiosk on the demo site of the simulator, which the kiosk starts and stops itself. Without a display
# it runs on a virtual one (Xvfb). DEMO_ARGS adds kiosk options, e.g. DEMO_ARGS=--kiosk. The check-in
# forms' camera photographs a sample card (DEMO_CAMERA="--camera-picture FILE" for another picture, or empty
# for the device's own camera).
DEMO_ARGS ?=
DEMO_CAMERA ?= --camera-picture build/dev/bundle/demo-card-photo.png
demo: kiosk
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/dev/src/app/hallwise --demo $(DEMO_CAMERA) $(DEMO_ARGS); \
	else \
		echo "No display: running on a virtual display (Xvfb)."; \
		xvfb-run -a -s "-screen 0 1024x768x24" ./build/dev/src/app/hallwise --demo $(DEMO_CAMERA) $(DEMO_ARGS); \
	fi

test: build
	ctest --preset dev || { tools/test-failures.sh build/dev; exit 1; }

test-asan: deps
	cmake --preset asan && cmake --build --preset asan && { ctest --preset asan || { tools/test-failures.sh build/asan; exit 1; }; }

bench: deps-bench
	cmake --preset release && cmake --build --preset release --target hallwise-bench-json hallwise-bench-sync hallwise-bench-flowcover hallwise-bench-startup hallwise-bench-bounds hallwise-bench-services hallwise-bench-dining hallwise-bench-dining-carousel hallwise-bench-departures hallwise-bench-photo hallwise-bench-checkin hallwise-bench-checkout-board hallwise-bench-receipt hallwise-bench-soak
	tools/run-benches.sh build/release/bench json:$(HALLWISE_SHARED_DIR) sync flowcover startup bounds services \
		dining dining-carousel departures photo checkin checkout-board receipt soak

FUZZ_SECONDS ?= 600
fuzz: deps-fuzz
	cmake --preset fuzz && cmake --build --preset fuzz --target fuzz-json-reader
	mkdir -p fuzz/corpus-run
	./build/fuzz/fuzz/fuzz-json-reader -max_total_time=$(FUZZ_SECONDS) -timeout=10 fuzz/corpus-run fuzz/corpus

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
