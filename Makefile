# The front door: every target installs what is missing and builds what it needs into build/.

JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all run test sanitize soak lint format screenshots setup clean

all: build/build.ninja
	cmake --build build -j $(JOBS)

run: build/build.ninja
	cmake --build build -j $(JOBS) --target velunia
	build/velunia $(ARGS)

test: all
	$(CTEST) --test-dir build

sanitize: build/sanitize/build.ninja
	cmake --build build -j $(JOBS) --target resources fixtures
	cmake --build build/sanitize -j $(JOBS)
	$(CTEST) --test-dir build/sanitize

soak: build/sanitize/build.ninja
	cmake --build build -j $(JOBS) --target resources
	cmake --build build/sanitize -j $(JOBS) --target autoplay
	tools/soak.sh build/sanitize/autoplay $(JOBS)

lint: setup
	tools/lint.sh $(JOBS)

screenshots: build/build.ninja
	cmake --build build -j $(JOBS) --target autoplay
	tools/screenshots.sh build/autoplay docs/screenshots.jpg

format: setup
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

setup:
	@tools/setup.sh

clean:
	rm -rf build

build/build.ninja: | setup
	cmake -S . -B build -G Ninja

build/sanitize/build.ninja: | build/build.ninja
	cmake -S . -B build/sanitize -G Ninja -DVELUNIA_SANITIZE=ON -DVELUNIA_RESOURCES="$(CURDIR)/build/resources"
