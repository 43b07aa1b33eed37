#!/usr/bin/env bash
# Makes sure apt knows Debian's source packages: when no deb-src entry exists, adds one for the
# same archives and suites as the machine's binary entries, then refreshes the package lists.
set -euo pipefail
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)

has_deb_src() {
    grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
        grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}

if ! has_deb_src; then
    entry=/etc/apt/sources.list.d/pelmira-deb-src
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] && grep -q 'debian' "$file" || continue
        sed -n '/^Types:/s/.*/Types: deb-src/;p' "$file"
        echo
    done | "${sudo_cmd[@]}" tee "$entry.sources" >/dev/null
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list |
            "${sudo_cmd[@]}" tee "$entry.list" >/dev/null
    fi
    has_deb_src || { echo "found no Debian entry in apt's sources to add deb-src for" >&2; exit 1; }
fi
"${sudo_cmd[@]}" apt-get update -qq ||
    { echo "apt-get update failed: Debian's archive is not reachable" >&2; exit 1; }
