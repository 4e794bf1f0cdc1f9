#!/usr/bin/env bash
# Runs clang-tidy 16 with the checks of .clang-tidy over the game, its tests, tools and benchmarks, and fails on
# any finding. Configure the check or dev preset first. Arguments go to run-clang-tidy: `tools/tidy.sh -fix`
# mends what has a fix, and a pattern such as `tools/tidy.sh src/battle` narrows the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

database=
for preset in check dev release; do
  if [[ -f build/$preset/compile_commands.json ]]; then
    database=build/$preset/compile_commands.json
    break
  fi
done
[[ -n $database ]] || { echo "No compile database: run cmake --preset check first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# GCC's precompiled headers mean nothing to clang, and -Werror would turn clang's own warnings, which are not
# among the checks, into failures. The benchmarks build only in release; they borrow a tool's flags. The analyzer
# gives up on a function after 100 000 states, under half of its default and a little over its shallow mode's
# 75 000: with the default, a few files of long templated or test code took it well over a minute.
python3 - "$root" "$database" "$work/compile_commands.json" <<'PYTHON'
import json, pathlib, shlex, sys

root, source, target = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
folders = [root / name for name in ("src", "tests", "tools", "bench")]
dropped = {"-fpch-preprocess", "-Winvalid-pch", "-Werror"}
budget = ["-Xclang", "-analyzer-config", "-Xclang", "max-nodes=100000"]


def cleaned(arguments):
    kept = []
    words = iter(arguments)
    for word in words:
        if word == "-include":
            header = next(words)
            if not header.endswith("cmake_pch.hxx"):
                kept += [word, header]
        elif word not in dropped:
            kept.append(word)
    return kept


entries = []
for entry in json.load(open(source)):
    path = pathlib.Path(entry["directory"], entry["file"]).resolve()
    if not any(folder in path.parents for folder in folders):
        continue
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    entries.append({"directory": entry["directory"], "file": str(path), "arguments": cleaned(arguments)})

known = {entry["file"] for entry in entries}
model = next((entry for entry in entries if entry["file"].endswith("/tools/ContactSheet.cpp")), None)
for path in sorted((root / "bench").rglob("*.cpp")):
    if str(path) in known or model is None:
        continue
    arguments = [word for word in model["arguments"] if word != model["file"]]
    at = arguments.index("-o")
    arguments[at + 1 : at + 2] = ["/dev/null"]
    arguments += [f"-I{root / 'tests'}", f"-I{root / 'tools'}", str(path)]
    entries.append({"directory": model["directory"], "file": str(path), "arguments": arguments})

for entry in entries:
    entry["arguments"] += budget
json.dump(entries, open(target, "w"), indent=1)
print(f"clang-tidy over {len(entries)} files")
PYTHON

run-clang-tidy-16 -p "$work" -quiet -j "$(nproc)" -header-filter "^$root/(src|tests|tools|bench)/" \
  -clang-tidy-binary "$(command -v clang-tidy-16)" \
  -clang-apply-replacements-binary "$(command -v clang-apply-replacements-16)" "$@"
