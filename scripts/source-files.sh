#!/usr/bin/env bash
# Prints the project's own files, relative to its root and each followed by a NUL: what git
# tracks plus new files it does not ignore, or, in a tree that is no git checkout (an unpacked
# archive) or where git is missing, every file but the build outputs.
# Usage: scripts/source-files.sh [GLOB...]   e.g. '*.cpp' '*.h'; no glob: every file
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Files deleted in the work tree but not yet in git's index are left out.
    git ls-files -co --exclude-standard -z -- "$@" |
        while IFS= read -r -d '' file; do
            [[ -e "$file" ]] && printf '%s\0' "$file"
        done
    exit 0
fi

name_tests=()
for glob in "$@"; do
    name_tests+=(${name_tests[@]:+-o} -name "$glob")
done
# What .gitignore names: builds, packages, caches and editor files.
find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./dist -o -name .cache \
    -o -name '*.user' -o -name compile_commands.json \) -prune -o -type f ${name_tests[@]:+\( "${name_tests[@]}" \)} -printf '%P\0' | sort -z
