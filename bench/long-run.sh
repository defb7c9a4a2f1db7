#!/usr/bin/env bash
# A long seeded autoplay run through the headless simulator, one year per command (each year loads the
# previous auto-save, so every year also goes through a save and a load), with a yearly summary of the
# rivals: films released that year, cash range, prestige.
#   bench/long-run.sh BUILD_DIR [YEARS] [SEED]
set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR [YEARS] [SEED]}
YEARS=${2:-100}
SEED=${3:-1}
SIM="$BUILD/app/backlot-sim"
DIR=$(mktemp -d /tmp/backlot-long-XXXXXX)
LOG="$DIR/years.jsonl"
export SOURCE_DATE_EPOCH=1700000000

"$SIM" new --data-dir "$DIR" --save Long --studio "Long Run" --seed "$SEED" >/dev/null
cp -r "$DIR/SAVE_Long" "$DIR/start"
save=Long
start=$(date +%s)
for ((year = 1; year <= YEARS; year++)); do
    "$SIM" run --data-dir "$DIR" --save "$save" --weeks 48 --seed $((SEED * 1000 + year)) --autoplay --json >>"$LOG"
    save=Long_AutoSave
done
end=$(date +%s)

python3 - "$LOG" "$((end - start))" "$DIR" <<'PY'
import json, os, sys
years = [json.loads(line) for line in open(sys.argv[1])]
# Releases already in the new game (the default world's year 0), so that year 1 counts its own films.
previous = {}
section = None
for line in open(os.path.join(sys.argv[3], "start", "save.vrel")):
    if line.startswith(":"):
        section = line.strip()
    elif section == ":MOVIES":
        fields = line.split(",")
        if fields[4] in ("4", "5"):
            previous[fields[1]] = previous.get(fields[1], 0) + 1
print(f"{len(years)} years in {sys.argv[2]} s; save folder {sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(os.path.join(sys.argv[3], 'SAVE_Long_AutoSave')) for f in fs) / 1e6:.1f} MB")
print("year  films  min-cash   max-cash   prestige(min-max)  player cash  player prestige")
for y in years:
    rivals = [s for s in y["studios"] if not s["player"] and s["id"] not in ("SPEC", "FEST")]
    films = sum(s["releases"] - previous.get(s["id"], 0) for s in rivals)
    previous = {s["id"]: s["releases"] for s in y["studios"]}
    cash = [s["cash"] for s in rivals]
    prestige = [s["prestige"] for s in rivals]
    print(f"{y['year'] - 1:4d}  {films:5d}  {min(cash):9.1f}  {max(cash):9.1f}   {min(prestige):3d}-{max(prestige):<3d}"
          f"            {y['cash']:9.1f}  {y['prestige']:3d}")
PY
echo "run data kept in $DIR"
