#!/usr/bin/env python3
"""Prints the goal table of bench/goals.tsv from the JSON results of the benchmark binaries.

usage: report.py GOALS RESULTS_DIR   (RESULTS_DIR holds BINARY.json for each binary)
"""
import json
import os
import sys

UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(results_dir, binary):
    """Median real time in ms and items processed per iteration, by benchmark name."""
    path = os.path.join(results_dir, binary + ".json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        data = json.load(f)
    times = {}
    for b in data.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        ms = b["real_time"] * UNITS[b.get("time_unit", "ns")]
        items = b.get("items_per_second", 0) * b["real_time"] * UNITS[b.get("time_unit", "ns")] / 1e3
        times[name] = (ms, items)
    return times


def parse_limit(text):
    for unit in ("ms", "us"):
        if text.endswith(unit):
            return float(text[: -len(unit)]) * (1.0 if unit == "ms" else 1e-3), unit
    raise ValueError(text)


def main():
    goals, results_dir = sys.argv[1], sys.argv[2]
    rows = [("kernel", "ours", "anchor", "ratio", "goal", "met")]
    cache = {}
    for line in open(goals, encoding="utf-8"):
        if not line.strip() or line.startswith("#"):
            continue
        kernel, binary, bench, anchor, goal = line.rstrip("\n").split("\t")
        if binary not in cache:
            cache[binary] = load(results_dir, binary)
        times = cache[binary]
        per_item = bench.endswith("/per-item")
        name = bench[: -len("/per-item")] if per_item else bench
        if times is None or name not in times or (anchor != "-" and anchor not in times):
            rows.append((kernel, "not run", "", "", goal, "?"))
            continue
        ours, items = times[name]
        if per_item and items:
            ours /= items
        if goal.startswith(">="):
            base = times[anchor][0]
            ratio = base / ours
            rows.append((kernel, "%.3f ms" % ours, "%.3f ms" % base, "%.2f x" % ratio, goal,
                         "yes" if ratio >= float(goal[2:]) else "no"))
        else:
            limit, unit = parse_limit(goal[1:])
            shown = "%.3f %s" % (ours / (1.0 if unit == "ms" else 1e-3), unit)
            rows.append((kernel, shown, "", "", goal, "yes" if ours < limit else "no"))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
