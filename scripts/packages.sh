# The Debian 12 packages the project needs, by purpose; sourced by run.sh and test.sh.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev nlohmann-json3-dev libgraphicsmagick++1-dev)
# A font with Traditional Chinese glyphs, for systems without "Microsoft JhengHei UI".
RUN_PACKAGES=(fonts-noto-cjk)
# openssl makes the test's self-signed certificate; clang and its runtime build the fuzz
# targets; clang-format checks the layout of the code; Google Benchmark builds the benchmarks.
TEST_PACKAGES=(openssl clang clang-format libclang-rt-14-dev libbenchmark-dev)
