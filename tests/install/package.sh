#!/usr/bin/env bash
# The installed program and its Debian package, from an optimised build tree: the install holds
# exactly the expected files with valid desktop data and no build-machine paths, and the package,
# unpacked anywhere, runs from there.
# Usage: package.sh <release build folder>
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

id=org.example.tarnwick

# Every file the install holds; the media are the ones the script that makes them lists.
expected_files() {
    local prefix=$1
    printf '%s\n' \
        "$prefix/bin/tarnwick" \
        "$prefix/lib/tarnwick/libtarnwick_bell.so" \
        "$prefix/lib/tarnwick/libtarnwick_desktop.so" \
        "$prefix/lib/tarnwick/libtarnwick_sound.so" \
        "$prefix/lib/tarnwick/windows/Media" \
        "$prefix/share/applications/$id.desktop" \
        "$prefix/share/metainfo/$id.metainfo.xml" \
        "$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
        "$prefix/share/tarnwick/tarnwick-help.html" \
        "$prefix/share/tarnwick/machine-defaults.reg"
    for size in 16 32 48 64 128 256; do
        echo "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    for name in devmgmt.msc net shutdown; do
        echo "$prefix/lib/tarnwick/windows/System32/$name"
    done
    /usr/bin/python3 "$source/scripts/make-media.py" --list |
        sed "s|^|$prefix/share/tarnwick/windows/Media/|"
}

# Files and links, not folders: a folder alone carries nothing.
listing() { (cd "$1" && find . -not -type d | sed 's|^\./||' | sort); }

destdir=$work/destdir
DESTDIR=$destdir cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "install failed: $(cat "$work/install.log")"
diff -u <(expected_files usr | sort) <(listing "$destdir") >"$work/files.diff" ||
    fail "the install holds other files than expected:
$(cat "$work/files.diff")"
echo "install holds the expected files: ok"

desktop-file-validate "$destdir/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$destdir/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
    fail "AppStream data invalid: $(cat "$work/appstream.log")"
echo "desktop entry and AppStream data valid: ok"

while IFS= read -r -d '' binary; do
    for folder in "$build" "$source"; do
        if strings -a "$binary" | grep -qF "$folder"; then
            fail "${binary#"$destdir"} names $folder: $(strings -a "$binary" | grep -F "$folder" | head -n 3)"
        fi
    done
done < <(find "$destdir" -type f \( -name '*.so' -o -perm -u+x \) -print0)
echo "no build or source path in the binaries: ok"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/package/tarnwick_0.0.4_amd64.deb
[[ -f $deb ]] || fail "no $(basename "$deb"): $(ls "$work/package")"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libglib2.0-0* ]] ||
    fail "Depends misses the libraries the binaries link: $depends"
[[ $(dpkg-deb -f "$deb" Recommends) == "pavucontrol, sound-theme-freedesktop, libcanberra-pulse, timidity, gstreamer1.0-plugins-bad, fluid-soundfont-gm" ]] ||
    fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
echo "package $(basename "$deb") with its dependencies: ok"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
diff -u <(expected_files usr | sort) <(listing "$unpacked") >"$work/files.diff" ||
    fail "the package holds other files than the install:
$(cat "$work/files.diff")"

start_xvfb
isolate
tarnwick=$unpacked/usr/bin/tarnwick
media=$unpacked/usr/share/tarnwick/windows/Media

# The program finds the Windows folder it ships with; opening a file through the desktop
# announces the launch on the session bus, and there is none.
use_real_windows_folder
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# The desktop's program for wave files is a stub that records what it was asked to open.
add_stub_handler stubplayer audio/x-wav audio/vnd.wave audio/wav

start_tarnwick
# "Tune &1" in "&Audio test tune", the menu's last visible item, then "Audio t&est".
open_menu "$window" 60 100
xdotool key Up Right 1
sleep 0.3
xdotool key --window "$window" alt+e
wait_for_file "$work/stubplayer.args"
opened=$(cat "$work/stubplayer.args")
[[ $(realpath "$opened") == "$media/Alarm01.wav" ]] ||
    fail "the first tune opened $opened, not the packaged $media/Alarm01.wav"
stop_tarnwick
echo "the unpacked package runs and plays its own media: ok"
