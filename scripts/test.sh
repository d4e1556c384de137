#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless: first the
# Linux build on the POSIX layer, then the Windows build under Wine on the real functions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

logs=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT

cmake --preset debug >/dev/null
cmake --build --preset debug
export QT_QPA_PLATFORM=offscreen
linux_status=0
ctest --preset debug 2>&1 | tee "$logs/linux.log" || linux_status=$?

# The format check, the shell scripts' check and the second compiler: clang with every warning
# an error, and the unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
format_status=0
git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' '*.cpp' '*.h' |
    sort -u | xargs -r clang-format --dry-run --Werror || format_status=$?
# Every shell script: the *.sh files and every file that starts with a shell's #! line. Files a
# script sources are followed from the script's own folder.
shell_scripts() {
    local file first
    git ls-files -z | while IFS= read -r -d '' file; do
        first=
        if [[ -f $file ]]; then IFS= read -r first <"$file" || true; fi
        if [[ $file == *.sh || $first =~ ^\#!.*[/\ ](ba|da)?sh([[:space:]]|$) ]]; then
            printf '%s\0' "$file"
        fi
    done
}
shellcheck_status=0
shell_scripts | xargs -0 -r shellcheck -S warning -x -P SCRIPTDIR || shellcheck_status=$?
sanitize_status=0
sanitize_start=$SECONDS
{ cmake --preset sanitize >/dev/null && cmake --build --preset sanitize && ctest --preset sanitize; } 2>&1 |
    tee "$logs/sanitize.log" || sanitize_status=$?
echo "Sanitizer build and tests took $((SECONDS - sanitize_start)) s"

# The install and the Debian package come from the optimised build, as users get them.
install_status=0
{ cmake --preset release >/dev/null && cmake --build --preset release &&
    bash tests/install/package.sh build/release; } 2>&1 | tee "$logs/install.log" ||
    install_status=$?

windows_status=0
bash scripts/test-windows.sh 2>&1 | tee "$logs/windows.log" || windows_status=$?

# ctest closes with "N% tests passed, F tests failed out of T".
counts() {
    sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' "$1" |
        tail -n 1
}
passed_total=0
failed_total=0
report() {
    local name=$1 status=$2 log=$3 failed total
    read -r failed total <<<"$(counts "$log")" || true
    if [[ -z ${total:-} ]]; then
        printf '  %-34s did not finish (exit %s)\n' "$name" "$status"
        failed_total=$((failed_total + 1))
        return
    fi
    printf '  %-34s %s of %s passed\n' "$name" $((total - failed)) "$total"
    passed_total=$((passed_total + total - failed))
    failed_total=$((failed_total + failed))
    if ((status != 0 && failed == 0)); then failed_total=$((failed_total + 1)); fi
}

echo
echo "Summary"
report "Linux, POSIX layer:" "$linux_status" "$logs/linux.log"
report "Linux, clang with sanitizers:" "$sanitize_status" "$logs/sanitize.log"
report "Windows, real functions (Wine):" "$windows_status" "$logs/windows.log"
if ((install_status == 0)); then
    printf '  %-34s %s\n' "Install and package:" "passed"
    passed_total=$((passed_total + 1))
else
    printf '  %-34s %s\n' "Install and package:" "FAILED (exit $install_status)"
    failed_total=$((failed_total + 1))
fi
if ((format_status != 0)); then
    echo "  Format: files differ from .clang-format (see above)"
    failed_total=$((failed_total + 1))
fi
if ((shellcheck_status != 0)); then
    echo "  Shell scripts: shellcheck warns (see above)"
    failed_total=$((failed_total + 1))
fi
echo "Tests: $passed_total passed, $failed_total failed"
((linux_status == 0 && sanitize_status == 0 && windows_status == 0 && install_status == 0 &&
    format_status == 0 && shellcheck_status == 0))
