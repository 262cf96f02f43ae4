#!/usr/bin/env bash
# Usage: tools/bench/versus.sh REVISION [ROUNDS] [-- BENCH OPTION...]
#
# Builds the benchmark of REVISION in a worktree of its own (build-vs/ in this work tree) and that of this work tree,
# then runs the two in turn ROUNDS times (6 unless given), the first of each pair alternating, and prints for every
# figure the ratio of this tree's to REVISION's, pair by pair, then their medians. "cpu_s" is the processor time of a
# whole run, user and system. Figures that are ratios already, like frame_vs_bare, are shown as they stand too.
# A machine shared with other work makes single figures wander; ratios of runs taken side by side wander much less.
set -euo pipefail

(($# >= 1)) || {
    sed -n '2,8s/^# \?//p' "$0" >&2
    exit 2
}
root=$(git -C "$(dirname "$(readlink -f "$0")")" rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse --verify "$1^{commit}")
rounds=${2:-6}
shift $(($# >= 2 ? 2 : 1))
[[ ${1:-} == -- ]] && shift
jobs=${ZOLVANE_JOBS:-3}

other=$root/build-vs/${commit:0:12}
if [[ ! -d $other ]]; then
    git -C "$root" worktree add --detach "$other" "$commit" >&2
fi
for tree in "$other" "$root"; do
    [[ -f $tree/build/build.ninja ]] || cmake -S "$tree" --preset default >&2
    cmake --build "$tree/build" --parallel "$jobs" --target zolvane-bench >&2
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# run TREE FILE: one benchmark run; keeps its "key value" lines and its processor time.
run() {
    local times
    times=$( { TIMEFORMAT='%3U %3S'; time "$1/build/zolvane-bench" "${@:3}" >"$2.out" 2>"$2.err"; } 2>&1) || {
        echo "The benchmark of $1 failed; see below." >&2
        cat "$2.err" >&2
        exit 1
    }
    awk '$1 ~ /^[a-z_0-9]+$/ && $2 ~ /^-?[0-9.]+$/ { print $1, $2 }' "$2.out" >"$2.figures"
    echo "cpu_s $(awk '{ print $1 + $2 }' <<<"$times")" >>"$2.figures"
}

for ((round = 1; round <= rounds; ++round)); do
    if ((round % 2)); then
        run "$other" "$results/base.$round" "$@"
        run "$root" "$results/this.$round" "$@"
    else
        run "$root" "$results/this.$round" "$@"
        run "$other" "$results/base.$round" "$@"
    fi
    echo "round $round of $rounds done" >&2
done

echo "This tree against ${commit:0:12}, $rounds rounds; each column is one pair, ratio this / that."
for ((round = 1; round <= rounds; ++round)); do
    awk -v round="$round" 'FNR == NR { base[$1] = $2; next }
        ($1 in base) { ratio = base[$1] == 0 ? "-" : sprintf("%.3f", $2 / base[$1]);
                       print $1, round, ratio, base[$1], $2 }' \
        "$results/base.$round.figures" "$results/this.$round.figures"
done | awk '
    function median(list, count,    sorted, n, i, j, swap) {
        n = split(list, sorted, " ")
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && sorted[j - 1] + 0 > sorted[j] + 0; --j) {
                swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    !($1 in seen) { seen[$1] = 1; order[++keys] = $1 }
    { ratios[$1] = ratios[$1] " " $3; bases[$1] = bases[$1] " " $4; mine[$1] = mine[$1] " " $5 }
    END {
        printf "%-22s %8s %10s %10s   %s\n", "figure", "median", "that", "this", "ratios pair by pair"
        for (k = 1; k <= keys; ++k) {
            key = order[k]
            printf "%-22s x%7.3f %10.3f %10.3f  %s\n", key, median(ratios[key]), median(bases[key]),
                   median(mine[key]), ratios[key]
        }
    }'
