#!/usr/bin/env bash
# Prints the name-based UUID (RFC 4122 version 5, SHA-1) of NAME in the namespace NAMESPACE_UUID:
# the same namespace and name give the same UUID on every machine, so that a package's identity
# follows from what it is rather than from when it was built.
# Usage: name-uuid.sh NAMESPACE_UUID NAME
set -euo pipefail
namespace="${1//-/}"
name="$2"
[[ "$namespace" =~ ^[0-9A-Fa-f]{32}$ ]] || { echo "name-uuid: '$1' is not a UUID" >&2; exit 1; }
# The namespace's 16 bytes, then the name's UTF-8 bytes, hashed together.
hash="$({ printf '%b' "$(sed 's/../\\x&/g' <<<"$namespace")"; printf '%s' "$name"; } | sha1sum | cut -c1-32)"
# The version (5) in the high nibble of byte 6, the variant (binary 10) in the top bits of byte 8.
version_byte=$(printf '%02x' $(((0x${hash:12:2} & 0x0f) | 0x50)))
variant_byte=$(printf '%02x' $(((0x${hash:16:2} & 0x3f) | 0x80)))
hash="${hash:0:12}$version_byte${hash:14:2}$variant_byte${hash:18}"
echo "${hash:0:8}-${hash:8:4}-${hash:12:4}-${hash:16:4}-${hash:20:12}" | tr a-f A-F
