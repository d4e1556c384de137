#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix. A silent install puts the program and its help
# document in Program Files, the help setting in the registry, a shortcut in the Start menu and
# an entry in Add/Remove Programs; the installed program's Help opens the installed document;
# an older package refuses to replace it; a silent uninstall leaves nothing. A package of a
# lower version is replaced by this one, leaving one product with this one's files.
# Arguments: tarnwick.exe, the stubs, probe.exe, this build's package, a lower version's
# package, its help document, and a stub to stand in for the browser.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
package=$4
older=$5
older_help=$6
viewer=$7

# Wine writes a few things into the home, whatever the prefix: a home of the test's own.
mkdir -p "$work/home"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
start_xvfb
fresh_prefix
folder="$WINEPREFIX/drive_c/Program Files/Tarnwick"
# On Windows a package for all users puts its shortcut in the Start menu of all users; Wine's
# installer puts it in the user's own, whatever the package asks.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk")
installed_help='C:\Program Files\Tarnwick\tarnwick-help.html'
version=$(basename "$package" | sed 's/^Tarnwick-\(.*\)-x64\.msi$/\1/')

# The stand-in for the browser, registered for .html: it logs what it was asked to open.
mkdir -p "$work/viewer"
cp "$viewer" "$work/viewer/viewer.exe"
wine reg add 'HKCR\.html' /ve /d TarnwickTest.html /f >/dev/null 2>&1
wine reg add 'HKCR\TarnwickTest.html\shell\open\command' /ve /f \
    /d "\"$(winepath -w "$work/viewer/viewer.exe")\" \"%1\"" >/dev/null 2>&1

# msiexec with its arguments, silent; answers its exit code (1603 arrives as 67).
msiexec() { wine msiexec "$@" /qn >/dev/null 2>&1; }

value_of() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The Add/Remove Programs entries of Tarnwick, one key a line.
products() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | awk '/^HKEY/ {key = $0} /^ *DisplayName +REG_SZ +Tarnwick$/ {print key}'
}

expect_one_product() {
    local keys entry
    keys=$(products)
    [[ $(wc -l <<<"$keys") == 1 && -n $keys ]] || fail "Add/Remove Programs holds: [$keys]"
    entry=$keys
    [[ $(value_of "$entry" DisplayVersion) == "$1" ]] ||
        fail "the entry's version is $(value_of "$entry" DisplayVersion), not $1"
    [[ $(value_of "$entry" Publisher) == "The Tarnwick developers" ]] ||
        fail "the entry's publisher: $(value_of "$entry" Publisher)"
    [[ $(value_of "$entry" HelpLink) == https://* && $(value_of "$entry" URLInfoAbout) == https://* ]] ||
        fail "the entry's links: $(value_of "$entry" HelpLink) $(value_of "$entry" URLInfoAbout)"
    # Add/Remove Programs shows the icon the installer keeps for the product.
    icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {icon = ""; ours = 0} /^ *ProductIcon +REG_SZ/ {sub(/^ *ProductIcon +REG_SZ +/, ""); icon = $0}
             /^ *ProductName +REG_SZ +Tarnwick$/ {ours = 1} ours && icon != "" {print icon; exit}')
    [[ $icon == *tarnwick.ico && -s $(winepath -u "$icon" 2>/dev/null) ]] ||
        fail "the product's icon: [$icon]"
}

expect_installed() {
    cmp -s "$folder/tarnwick.exe" "$program" || fail "tarnwick.exe is not the program built"
    cmp -s "$folder/tarnwick-help.html" "$1" || fail "the help document is not $1"
    [[ $(value_of 'HKLM\SOFTWARE\Tarnwick' HelpFileName) == "$installed_help" ]] ||
        fail "HelpFileName holds [$(value_of 'HKLM\SOFTWARE\Tarnwick' HelpFileName)]"
    local shortcut
    for shortcut in "${shortcuts[@]}" ""; do [[ -f $shortcut ]] && break; done
    [[ -n $shortcut ]] || fail "no Start menu shortcut"
    tr -d '\0' <"$shortcut" | grep -qi 'tarnwick\.ico' || fail "the shortcut has no icon"
}

expect_nothing_left() {
    [[ ! -e $folder ]] || fail "Program Files still holds: $(ls "$folder")"
    [[ ! -e ${shortcuts[0]} && ! -e ${shortcuts[1]} ]] || fail "the Start menu shortcut is still there"
    [[ -z $(products) ]] || fail "Add/Remove Programs still holds: $(products)"
}

msiexec /i "$(winepath -w "$package")" || fail "the silent install answered $?"
expect_installed "$(dirname "$program")/tarnwick-help.html"
expect_one_product "$version"
echo "silent install: ok"

start_tarnwick "$folder/tarnwick.exe"
# The menu's second item is Help.
click_in "$window" 60 20 3
wait_for_menu
xdo key Down Down Return
wait_for_file "$work/viewer/stubs.log" 10
[[ $(tr -d '\r' <"$work/viewer/stubs.log" 2>/dev/null) == "viewer.exe \"$installed_help\"" ]] ||
    fail "Help opened: $(cat "$work/viewer/stubs.log" 2>/dev/null)"
# Closed as a user closes it, before its files are replaced.
wine taskkill /im tarnwick.exe >/dev/null 2>&1
wait "$tarnwick_pid" || fail "tarnwick.exe ended with $?"
echo "the installed program's Help opens the installed document: ok"

# With the basic interface the older package says why it refuses, in a box that Wine's
# installer titles "Install Failed", and ends with an error once that is closed.
(
    status=0
    wine msiexec /i "$(winepath -w "$older")" /qb >/dev/null 2>&1 || status=$?
    echo "$status" >"$work/older.status"
) &
wait_for_control "Install Failed" \
    "|A newer version of Tarnwick is already installed. Remove it first to install this one.|"
xdo key --window "$(wait_for_window '^Install Failed$')" Return
# Its status comes once the message has closed.
wait_for_file "$work/older.status" 20
(($(cat "$work/older.status") != 0)) || fail "the older package installed over the newer one"
expect_one_product "$version"
echo "an older package refuses to replace a newer one: ok"

msiexec /x "$(winepath -w "$package")" || fail "the silent uninstall answered $?"
expect_nothing_left
wine reg query 'HKLM\SOFTWARE\Tarnwick' >/dev/null 2>&1 && fail "HKLM\\SOFTWARE\\Tarnwick is left"
echo "silent uninstall leaves nothing: ok"

msiexec /i "$(winepath -w "$older")" || fail "the older package's install answered $?"
expect_installed "$older_help"
msiexec /i "$(winepath -w "$package")" || fail "the upgrade answered $?"
expect_installed "$(dirname "$program")/tarnwick-help.html"
expect_one_product "$version"
echo "an upgrade from a lower version leaves one product: ok"

# A key that holds more than the help setting stays, without it.
wine reg add 'HKLM\SOFTWARE\Tarnwick' /v Other /d kept /f >/dev/null 2>&1
msiexec /x "$(winepath -w "$package")" || fail "the second uninstall answered $?"
expect_nothing_left
[[ $(value_of 'HKLM\SOFTWARE\Tarnwick' Other) == kept && -z $(value_of 'HKLM\SOFTWARE\Tarnwick' HelpFileName) ]] ||
    fail "the key's other value went, or the help setting stayed"
echo "an uninstall keeps a key that holds more: ok"
