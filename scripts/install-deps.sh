#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins fonts-urw-base35
    libglib2.0-dev libsqlite3-dev shared-mime-info fonts-dejavu-core
    # The bell through the sound theme; the script that synthesises the Windows folder's media.
    libcanberra-dev sound-theme-freedesktop python3
    libgtest-dev libgmock-dev
    xvfb xauth xdotool x11-utils imagemagick
    # The install's checks and the Debian package.
    desktop-file-utils appstream dpkg-dev file binutils
    # Private D-Bus buses with mocked desktop services for the system programs' tests.
    dbus-daemon python3-dbusmock
    # A private sound server for the bell's tests, and the bell's way to it.
    pulseaudio libcanberra-pulse
    # The Windows build and its tests: cross compiler, GoogleTest's sources, Wine.
    g++-mingw-w64-x86-64-posix googletest wine wine64
    # Wine's own fonts, so that the forms measure their texts under Wine as they do on Windows;
    # the Windows installer's builder.
    fonts-wine wixl
    # The help document's HTML check.
    tidy
    # The second compiler, its sanitizer runtimes and linker, the format check and the shell
    # scripts' check.
    clang lld libclang-rt-14-dev clang-format shellcheck
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
