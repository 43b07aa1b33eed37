#!/usr/bin/env bash
# Checks the MSI's own tables with msiinfo (msitools), where Windows Installer reads them:
# - its identity: product name, version, this version's product code, the fixed upgrade code, the
#   publisher and home page, and an icon for Add/Remove Programs;
# - per machine: ALLUSERS=1, a 64-bit package whose components are all 64-bit, installing into
#   Program Files\Pelmira, with the shortcut in the Start menu that ALLUSERS=1 makes all users';
# - the major upgrade: any older version is found and removed before the files are installed,
#   any newer one is only detected, and a launch condition then refuses to go on.
# Usage: check-msi-tables.sh MSI VERSION UPGRADE_CODE PRODUCT_CODE PUBLISHER HOMEPAGE
set -euo pipefail
msi="$1"
version="$2"
upgrade_code="{$3}"
product_code="{$4}"
publisher="$5"
homepage="$6"

fail() {
    echo "check of the MSI's tables: $*" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/msi-tables.sh"
table() { msi_table "$msi" "$1"; }
properties="$(table Property)"
property() { row_field "$properties" "$1"; }

for expected in ProductName=Pelmira "ProductVersion=$version" "ProductCode=$product_code" \
    "UpgradeCode=$upgrade_code" "Manufacturer=$publisher" "ARPURLINFOABOUT=$homepage" \
    ALLUSERS=1 ARPNOMODIFY=1; do
    name="${expected%%=*}"
    [[ "$(property "$name")" == "${expected#*=}" ]] ||
        fail "property $name is '$(property "$name")', not '${expected#*=}'"
done
[[ -z "$(property MSIINSTALLPERUSER)" ]] || fail "MSIINSTALLPERUSER is set: a per-user install"
# The Icon table's pictures are the streams "Icon.<name>" (listed rather than exported: an export
# of the table would write them out into the current folder).
icon="$(property ARPPRODUCTICON)"
msiinfo streams "$msi" | tr -d '\r' | grep -qxF "Icon.$icon" ||
    fail "ARPPRODUCTICON names '$icon', which the Icon table does not hold"

# The summary's Template names the platform; the bit of value 8 (bit 3) of its word count
# (msiinfo's "Source") would mark a package that needs no elevation, as a per-user one.
summary="$(msiinfo suminfo "$msi")"
grep -qx 'Template: x64;1033' <<<"$summary" || fail "not a 64-bit package: $(grep Template <<<"$summary")"
word_count="$(sed -n 's/^Source: \([0-9]*\).*/\1/p' <<<"$summary")"
[[ -n "$word_count" && $((word_count & 8)) -eq 0 ]] || fail "the word count is '$word_count'"

[[ "$(table Directory | awk -F '\t' '$1 == "INSTALLDIR" {print $2 "/" $3}')" == \
    "ProgramFiles64Folder/Pelmira" ]] || fail "INSTALLDIR is not Program Files\\Pelmira"
not_64_bit="$(table Component | awk -F '\t' 'int($4 / 256) % 2 == 0 {print $1}')"
[[ -z "$not_64_bit" ]] || fail "components not marked 64-bit: $not_64_bit"
[[ "$(table Shortcut | cut -f2,3,5)" == $'ProgramMenuFolder\tPelmira\t[INSTALLDIR]pelmira.exe' ]] ||
    fail "the shortcuts are: $(table Shortcut | cut -f2,3,5)"

# Upgrade: UpgradeCode, VersionMin, VersionMax, Language, Attributes, Remove, ActionProperty.
# Versions below this one (VersionMax exclusive: no attribute 512) are found to be removed
# (attribute 1, migrate feature states); versions above it (VersionMin exclusive: no 256) are
# only detected (attribute 2).
expected_upgrade="$(printf '%s\t\t%s\t\t1\t\tWIX_UPGRADE_DETECTED\n%s\t%s\t\t\t2\t\tWIX_DOWNGRADE_DETECTED' \
    "$upgrade_code" "$version" "$upgrade_code" "$version")"
[[ "$(table Upgrade | LC_ALL=C sort)" == "$(LC_ALL=C sort <<<"$expected_upgrade")" ]] ||
    fail "the Upgrade table is: $(table Upgrade)"
downgrade_message="$(row_field "$(table LaunchCondition)" "NOT WIX_DOWNGRADE_DETECTED")"
[[ -n "$downgrade_message" ]] || fail "no launch condition refuses a downgrade"
grep -qw WIX_DOWNGRADE_DETECTED <<<"$(property SecureCustomProperties)" ||
    fail "WIX_DOWNGRADE_DETECTED is not a secure property"
# The sequence numbers of the actions compared below (InstallExecuteSequence: Action, Condition,
# Sequence), read first so that a missing action stops the check with its own name.
execute_sequence="$(table InstallExecuteSequence)"
declare -A sequence
for action in FindRelatedProducts LaunchConditions InstallValidate RemoveExistingProducts \
    InstallInitialize CostFinalize SetInstallLocation RegisterProduct; do
    sequence[$action]="$(row_field "$execute_sequence" "$action" 3)"
    [[ -n "${sequence[$action]}" ]] || fail "InstallExecuteSequence has no $action"
done
# Found before the launch conditions are tested; the older version removed after InstallValidate
# and before anything is installed; the install folder known to Add/Remove Programs after
# CostFinalize resolves it and before RegisterProduct writes the entry.
((sequence[FindRelatedProducts] < sequence[LaunchConditions])) ||
    fail "FindRelatedProducts comes after LaunchConditions"
((sequence[InstallValidate] < sequence[RemoveExistingProducts] &&
    sequence[RemoveExistingProducts] < sequence[InstallInitialize])) ||
    fail "RemoveExistingProducts is not between InstallValidate and InstallInitialize"
((sequence[CostFinalize] < sequence[SetInstallLocation] &&
    sequence[SetInstallLocation] < sequence[RegisterProduct])) ||
    fail "SetInstallLocation is not between CostFinalize and RegisterProduct"

echo "MSI tables: Pelmira $version, product code $product_code, upgrade code $upgrade_code;" \
    "per machine (ALLUSERS=1, x64) into ProgramFiles64Folder\\Pelmira; older versions removed" \
    "after InstallValidate, newer ones refused: \"$downgrade_message\""
