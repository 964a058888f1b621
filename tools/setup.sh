# What ./run and ./test share. They read this file with the top of the source tree as the current directory.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# The packages of a section of the list and of those above it.
packages_for() {
    awk -v last="[$1]" '/^\[/ { if (done) exit; done = $0 == last; next } NF && !/^#/' tools/packages.txt
}

is_debian_12() {
    # shellcheck disable=SC1091
    (. /etc/os-release && [ "$ID" = debian ] && [ "$VERSION_ID" = 12 ]) 2>/dev/null
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian 12. Should the build fail, it needs what Debian calls:"
        packages_for "$1" | xargs >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(packages_for "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed. These packages, or their equals, are missing:"
        echo "${missing[*]}" >&2
        return
    fi
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo. Please install as root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
