#!/bin/sh
# ventaro-calc's runs on one core and on all of them, each beside the yardstick (bench/yardstick,
# a perfectly parallel program) cut the same way, in the same rounds: a --batch of 150,000 cases
# whole and split in 15 processes, a 500 x 500 --sweep on one core and on every thread, and a risk
# analysis of 100,000 draws on one core and of 1,000,000 on every thread. Prints one line a run:
# round, what, wall s, user s, sys s (GNU time). Efficiencies follow from them (README). Results go
# to /dev/null: the runs' own work, not the file system's. With BASELINE set to another build of
# ventaro-calc, its sweep on every thread runs beside this one's in each round.
#   [BASELINE=CALC] bench/parallel_runs.sh BUILD_DIR [ROUNDS] [CALC] [WORK_DIR]
set -eu
build=$1
rounds=${2:-3}
calc=${3:-$build/src/calc/ventaro-calc}
work=${4:-$(mktemp -d)}
yard=$build/bench/yardstick
cores=$(nproc)
one=$((cores / 2))  # the core of the one-core runs

mkdir -p "$work/parts"
awk 'BEGIN { for (i = 0; i < 150000; ++i) printf "{\"capacityMW\": %d}\n", 40 + i % 41 }' > "$work/cases.jsonl"
(cd "$work/parts" && rm -f part* && split -n l/15 -d "$work/cases.jsonl" part)

run() {  # what, command...
    what=$1
    shift
    /usr/bin/time -f "$round $what %e %U %S" -a -o "$work/times" "$@"
}

: > "$work/times"
for round in $(seq "$rounds"); do
    run batch-1 sh -c "'$calc' --batch < '$work/cases.jsonl' > /dev/null"
    run batch-15x1 sh -c "ls '$work'/parts/part* | xargs -P 15 -I{} sh -c \"'$calc' --batch < {} > /dev/null\""
    run yard-150000x1 "$yard" 150000
    run yard-15x10000 sh -c "seq 15 | xargs -P 15 -I{} '$yard' 10000 > /dev/null"
    run sweep-1core sh -c "taskset -c $one '$calc' --sweep electricityPriceUSDPerKWh=0.05:0.15:500 --sweep capacityMW=20:120:500 > /dev/null"
    run sweep-all sh -c "'$calc' --sweep electricityPriceUSDPerKWh=0.05:0.15:500 --sweep capacityMW=20:120:500 > /dev/null"
    if [ -n "${BASELINE:-}" ]; then
        run baseline-sweep-all sh -c "'$BASELINE' --sweep electricityPriceUSDPerKWh=0.05:0.15:500 --sweep capacityMW=20:120:500 > /dev/null"
    fi
    run yard-250000-1thread "$yard" 250000 1
    run yard-250000-${cores}threads "$yard" 250000 "$cores"
    run risk-100000-1core sh -c "taskset -c $one '$calc' --risk 100000 > /dev/null"
    run risk-1000000-all sh -c "'$calc' --risk 1000000 > /dev/null"
    run yard-100000-1thread "$yard" 100000 1
    run yard-1000000-${cores}threads "$yard" 1000000 "$cores"
done
cat "$work/times"
