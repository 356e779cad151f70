# Quick start: `make run` plays the game, `make test` builds and passes every test.
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN  ?= build-asan
# `make install PREFIX=/usr DESTDIR=staging`, as a distribution's packaging does.
PREFIX ?= /usr/local

.PHONY: all deps configure program build build-asan run install test test-release bench bench-bless-instructions assets bless fuzz robustness soak clean web web-run web-test web-bench
SHELL := /bin/bash
# cmake --build runs make inside make: its progress lines, without "Entering/Leaving directory" around them.
MAKEFLAGS += --no-print-directory
# At a terminal ctest shows one line that it rewrites, failures in full (a log gets every result line).
export CTEST_PROGRESS_OUTPUT ?= 1

all: build

deps:
	@scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program and its man page alone: what `make run` plays and `make install` installs.
program: configure
	@cmake --build $(BUILD) -j$(JOBS) --target velvet-parlor manpage

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVP_SANITIZE=ON -DVP_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN) -j$(JOBS)

# With a display: a real window. Without one: the built-in tour, headless, screenshots in build/tour/.
run: program
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/velvet-parlor; \
	else \
	  echo "no display: playing the built-in tour headless (screenshots in $(BUILD)/tour/)"; \
	  $(BUILD)/velvet-parlor --headless --tour $(BUILD)/tour; \
	fi

# The program, its resources, desktop entry, icons, metainfo, man page and licences under $(DESTDIR)$(PREFIX).
install: program
	@DESTDIR="$(if $(DESTDIR),$(abspath $(DESTDIR)))" cmake --install $(BUILD) --prefix $(PREFIX)

# Every test, under AddressSanitizer and UndefinedBehaviorSanitizer, plus the release program the README's
# `make run` plays (its tests and benchmarks are built where they run: build-asan/ and build-bench/).
# LeakSanitizer's end-of-process check can die reading Mesa's dynamic TLS blocks, which the sanitizer's
# __tls_get_addr tracking records wrongly (none of our data lives there): that tracking is off. Each test
# runs once: a test that fails now and then is a fault to find, not to retry.
test: program build-asan
	@cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS)

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Every benchmark, then the performance table (bench/table.txt: one row a figure, with its goal). A fixed
# number of Mesa threads keeps runs alike, yet no figure is free of the machine's load (a raw replay swings
# with it): the frame rows are ratios of paired runs alternated frame by frame (the engine's and its raw
# replay, a scene's first frames and its median), shown with their rounds, and the load is printed.
BENCH_GL_THREADS ?= 4
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVP_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j$(JOBS)
	@rm -rf build-bench/results && mkdir -p build-bench/results
	@for b in build-bench/bench/bench_*; do echo "== $$b"; \
	  LP_NUM_THREADS=$(BENCH_GL_THREADS) SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b \
	    --benchmark_out=build-bench/results/$$(basename $$b | sed 's/^bench_//').json --benchmark_out_format=json; done
	@echo "== performance table (software GL: LP_NUM_THREADS=$(BENCH_GL_THREADS); load $$(cut -d' ' -f1-3 /proc/loadavg))"
	@scripts/bench-table.sh build-bench/results bench/table.txt

# The instruction counts of main that `make bench` holds each scene's count against (bench/instructions.txt):
# run on main once it has landed, and commit the file.
bench-bless-instructions: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVP_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j$(JOBS) --target bench_instructions
	@VP_BLESS_INSTRUCTIONS=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build-bench/bench/bench_instructions

assets:
	@scripts/deps.sh assets
	@JOBS=$(JOBS) tools/assetgen/generate.sh Resources

# After an intended change of the look: the tour's screenshots (in $(BUILD)/tour/, with the contact sheet
# index.png) become the look test's references in tests/look/references/.
bless: build
	@cmake --build $(BUILD) --target test_look -j$(JOBS)
	@VP_BLESS=1 VP_TOUR_DIR=$(CURDIR)/$(BUILD)/tour SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  $(BUILD)/tests/test_look --gtest_brief=1

# Each fuzz target for FUZZ_SECONDS, starting from its corpus under tests/fuzz/corpus (new finds stay in
# build-fuzz, not in the repository), with its own libFuzzer flags from tests/fuzz/NAME.options if any. A target may run for hours within FUZZ_RSS_MB: the sanitizer's
# quarantine of freed memory (256 MB by default) is kept small, and libFuzzer stops a target that goes over.
FUZZ_SECONDS ?= 30
FUZZ_RSS_MB ?= 500
FUZZ_ASAN_OPTIONS := detect_leaks=0:quarantine_size_mb=64
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVP_FUZZ=ON \
	  -DBUILD_TESTING=OFF -DVP_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j$(JOBS)
	@set -e; for src in tests/fuzz/fuzz_*.cpp; do \
	  name=$$(basename $$src .cpp); corpus=build-fuzz/corpus/$${name#fuzz_}; \
	  mkdir -p $$corpus; cp -n tests/fuzz/corpus/$${name#fuzz_}/* $$corpus/ 2>/dev/null || true; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) \
	    build-fuzz/tests/fuzz/$$name $$(cat tests/fuzz/$${name#fuzz_}.options 2>/dev/null) \
	      -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=$(FUZZ_RSS_MB) -print_final_stats=1 \
	      -artifact_prefix=build-fuzz/ $$corpus 2>&1 \
	    | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|crash-' ; \
	  test $${PIPESTATUS[0]} -eq 0; \
	done

# Long random play under the sanitizers and every fuzz target (CI runs it after `make test`).
# ROBUSTNESS_SECONDS bounds the whole of it by the wall clock (random play and fuzzing shrink to fit, never
# below their floors; see scripts/robustness.sh); unset, it plays all its events.
ROBUSTNESS_SECONDS ?=
robustness: build-asan
	@ROBUSTNESS_SECONDS=$(ROBUSTNESS_SECONDS) scripts/robustness.sh

# The long version: a million events over every core under the sanitizers, each fuzz target for ten minutes.
# Prints the table of events, frames, scenes and peaks. SOAK_EVENTS and SOAK_FUZZ_SECONDS shorten it.
SOAK_EVENTS ?= 1000000
SOAK_FUZZ_SECONDS ?= 600
soak: build-asan
	@ROBUSTNESS_SECONDS= MONKEY_EVENTS=$(SOAK_EVENTS) MONKEY_JOBS=$(JOBS) FUZZ_SECONDS=$(SOAK_FUZZ_SECONDS) scripts/robustness.sh

# The game in a web page, built with Debian's emscripten into $(WEB)/ (the libraries from Debian's sources,
# built once into ~/.cache/velvet-parlor/web).
WEB ?= build-web
WEB_PORT ?= 8040
web: deps
	@JOBS=$(JOBS) scripts/web-build.sh $(CURDIR)/$(WEB)

# Serves the page on 127.0.0.1 and prints its address (Ctrl-C stops it).
web-run: web
	@node tests/web/serve.mjs $(WEB) $(WEB_PORT)

# The page in Debian's chromium (headless, software WebGL) against the native runner.
web-test: program web
	@scripts/web-test.sh $(CURDIR)/$(WEB) $(CURDIR)/$(BUILD)

# The page's frame, load and transfer size beside the native program's (a benchmark: figures, not a test).
web-bench: program web
	@scripts/web-test.sh $(CURDIR)/$(WEB) $(CURDIR)/$(BUILD) web-bench

clean:
	rm -rf $(BUILD) $(ASAN) build-bench build-fuzz $(WEB)
