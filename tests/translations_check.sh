#!/usr/bin/env bash
# Every translation source is complete: lrelease reports no unfinished message.
set -euo pipefail
dir=$1
lrelease=$(command -v lrelease || echo /usr/lib/qt5/bin/lrelease)
count=0
for ts in "$dir"/*.ts; do
    report=$("$lrelease" "$ts" -qm /dev/null 2>&1)
    if ! grep -q " 0 unfinished" <<<"$report"; then
        echo "FAIL: $(basename "$ts"): $report"
        exit 1
    fi
    count=$((count + 1))
done
[ "$count" -eq 12 ] || { echo "FAIL: $count translation sources, 12 expected"; exit 1; }
echo "1 passed, 0 failed"
