#!/usr/bin/env bash
# Sets up, builds and runs Quillory on Debian 12.
#   ./build.sh run [ARGUMENTS...]   build and start the program wrenly
#   ./build.sh test                 build and run the whole test suite headless, then a
#                                   short run of every fuzz target, in build-fuzz/
#   ./build.sh sanitize             the same suite built with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-speech-dev qt6-speech-speechd-plugin qt6-speech-flite-plugin
    # the program's voice talks to speech-dispatcher through its own client, so that it
    # cancels only its own speech, never a screen reader's
    libspeechd-dev
    libgl-dev libsdl2-dev espeak-ng
    # the speech tests run a sound server of their own with a null sink, so the real speech
    # engine speaks headless and what it says can be recorded
    pulseaudio pulseaudio-utils
    # braille translation and print jobs; the output tests run a private print server and
    # read the printed PDF back
    liblouis-dev libcups2-dev cups-daemon poppler-utils
    libgtest-dev libbenchmark-dev
    xvfb xauth
    # The screen reader test: a private desktop, the accessibility bus, the keys pressed, and
    # what the screen reader needs to run (its package itself is unpacked, see below)
    dbus at-spi2-core openbox xdotool python3-gi python3-pyatspi gir1.2-atspi-2.0
    libatk-adaptor gir1.2-gtk-3.0 gir1.2-wnck-3.0 gir1.2-pango-1.0 gir1.2-gstreamer-1.0
    python3-brlapi python3-cairo python3-louis python3-speechd gsettings-desktop-schemas xkbset
    # icons drawn at build time, and the checks of the install tree and the package
    librsvg2-bin desktop-file-utils shared-mime-info appstream libxml2-utils man-db dpkg-dev lintian
    # the fuzz targets: clang with libFuzzer and the sanitizers' runtimes
    clang-14 libclang-rt-14-dev
)

# Only the running program needs a speech server; the tests use stand-ins.
run_packages=(speech-dispatcher speech-dispatcher-espeak-ng)

install_missing_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The screen reader's package would bring a speech server to the machine, which the tests
# keep away from; so it is unpacked into the build tree instead of installed, and runs from
# there with the packages above.
unpack_screen_reader() {
    local target=build/screen-reader
    [ -x "$target/usr/bin/orca" ] && return
    local download
    download=$(mktemp -d)
    if ! (cd "$download" && apt-get download -qq orca); then
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update -qq
        (cd "$download" && apt-get download -qq orca)
    fi
    mkdir -p "$target"
    dpkg-deb -x "$download"/orca_*.deb "$target"
    rm -rf "$download"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j2
}

# Every reader of outside input has a fuzz target; a short run of each, from its seed corpus,
# with the sanitizers watching, in a build of its own that holds the fuzz targets alone.
fuzz() {
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUILLORY_FUZZ=ON -DQUILLORY_SANITIZE=ON >/dev/null
    cmake --build build-fuzz -j2 --target fuzzers
    (cd build-fuzz && HOME="$1" XDG_CONFIG_HOME="$1/.config" XDG_RUNTIME_DIR="$1/run" \
        QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --no-tests=error -R '^fuzz_run_')
}

install_missing_packages "${packages[@]}"
case "${1:-}" in
run)
    shift
    install_missing_packages "${run_packages[@]}"
    build
    exec build/bin/wrenly "$@"
    ;;
test)
    unpack_screen_reader
    build
    cd build
    # Headless, silent and in a home of its own, so the tests touch nothing of the user's.
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    trap 'rm -rf "$home"' EXIT
    # Here no test may be skipped: every tool the tests need is installed above, so a
    # missing one is a fault of the machine, reported as a failure.
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QUILLORY_REQUIRE_TOOLS=1 \
        ctest -j2 --output-on-failure --timeout 300 | tee "$home/ctest.log"
    # A test that skips on its own (rather than through the required-tool check) is caught
    # here: ctest counts a skip as a pass.
    if grep -q "tests did not run" "$home/ctest.log"; then
        echo "A test was skipped although every tool is installed: the suite fails." >&2
        exit 1
    fi
    cd ..
    fuzz "$home"
    ;;
sanitize)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_SANITIZE=ON \
        >/dev/null
    cmake --build build-asan -j2
    cd build-asan
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    trap 'rm -rf "$home"' EXIT
    # The leak that is left on purpose is suppressed by name (cmake/lsan-suppressions.txt,
    # set for every test by the build). The screen reader tests drive a whole desktop for
    # minutes and check what is heard, not memory: they run in ./build.sh test.
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
        QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        ctest -j2 --output-on-failure --timeout 600 -E '^screen_reader'
    ;;
*)
    echo "usage: $0 run [ARGUMENTS...] | test | sanitize" >&2
    exit 2
    ;;
esac
