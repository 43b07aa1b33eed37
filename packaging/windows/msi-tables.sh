# Sourced by the scripts that read an MSI's own tables with msiinfo (msitools).

# msi_table MSI TABLE: the table's rows, tab-separated, without the three lines of column names,
# types and table name.
msi_table() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r'; }

# row_field ROWS KEY [FIELD]: of the tab-separated ROWS, field FIELD (the second unless told) of
# the row whose first field is KEY: a property's value, an action's sequence number.
row_field() { awk -F '\t' -v key="$2" -v field="${3:-2}" '$1 == key {print $field}' <<<"$1"; }
