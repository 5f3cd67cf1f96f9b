#!/usr/bin/env python3
"""Checks every #include "..." under src/ against tools/layers.txt.

A file may include headers of its own layer, of the layers it depends on (directly or
through them), and the single headers its layer is allowed by an `allow` line. Anything
else is printed as `file:line: rule` and the check fails. With --cmake-farm DIR it also
writes, for CMake, one folder per layer holding links to exactly what that layer may
include (see CMakeLists.txt).
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    layers = {}   # name -> (folder, [deps])
    order = []
    allows = []   # (from file relative to src, included header, why)
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].strip() if not raw.lstrip().startswith("allow") else raw.strip()
        if not line:
            continue
        if line.startswith("layer "):
            head, _, deps = line[len("layer "):].partition(":")
            parts = head.split()
            name, folder = parts[0], parts[1] if len(parts) > 1 else parts[0]
            for d in deps.split():
                if d not in layers:
                    sys.exit(f"{path}:{number}: layer {name} names {d} before it is defined")
            layers[name] = (folder, deps.split())
            order.append(name)
        elif line.startswith("allow "):
            body, _, why = line[len("allow "):].partition("#")
            src, arrow, header = body.partition("->")
            if not arrow or not why.strip():
                sys.exit(f"{path}:{number}: write 'allow FILE -> HEADER  # why'")
            allows.append((src.strip(), header.strip(), why.strip()))
        else:
            sys.exit(f"{path}:{number}: expected 'layer' or 'allow'")
    return layers, order, allows


def reachable(layers, name):
    seen, stack = set(), [name]
    while stack:
        n = stack.pop()
        if n in seen:
            continue
        seen.add(n)
        stack.extend(layers[n][1])
    return seen


def layer_of(layers, rel):
    best = None
    for name, (folder, _) in layers.items():
        if rel.startswith(folder + "/") and (best is None or len(folder) > len(layers[best][0])):
            best = name
    return best


def check(layers, allows):
    allowed_pairs = {(f, h) for f, h, _ in allows}
    problems = []
    for dirpath, _, files in os.walk(SRC):
        for f in sorted(files):
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, SRC).replace(os.sep, "/")
            mine = layer_of(layers, rel)
            if mine is None:
                problems.append(f"src/{rel}:1: the folder belongs to no layer (add it to tools/layers.txt)")
                continue
            may = reachable(layers, mine)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    theirs = layer_of(layers, target)
                    if theirs is None:
                        if os.path.exists(os.path.join(dirpath, target)):
                            continue  # a neighbour by its own name
                        problems.append(f"src/{rel}:{number}: \"{target}\" is in no layer")
                    elif theirs not in may and (rel, target) not in allowed_pairs:
                        problems.append(
                            f"src/{rel}:{number}: layer '{mine}' may not include \"{target}\" of layer "
                            f"'{theirs}' (allowed: {', '.join(sorted(may))}); move the code down, or add "
                            f"an 'allow' line with the reason to tools/layers.txt")
    return problems


def write_farm(layers, allows, out):
    """One folder per layer: links to the folders it may include and to its allowed headers."""
    for name in layers:
        base = os.path.join(out, name)
        for other in reachable(layers, name):
            folder = layers[other][0]
            if not os.path.isdir(os.path.join(SRC, folder)):
                continue
            link = os.path.join(base, folder)
            os.makedirs(os.path.dirname(link), exist_ok=True)
            if not os.path.lexists(link):
                os.symlink(os.path.join(SRC, folder), link)
    for src, header, _ in allows:
        name = layer_of(layers, src)
        link = os.path.join(out, name, header)
        if os.path.lexists(link):
            continue
        os.makedirs(os.path.dirname(link), exist_ok=True)
        os.symlink(os.path.join(SRC, header), link)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--layers", default=os.path.join(ROOT, "tools", "layers.txt"))
    parser.add_argument("--cmake-farm", metavar="DIR")
    args = parser.parse_args()
    layers, _, allows = read_layers(args.layers)
    if args.cmake_farm:
        write_farm(layers, allows, args.cmake_farm)
        return 0
    problems = check(layers, allows)
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} include(s) against tools/layers.txt")
        return 1
    print("layer check: every include follows tools/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
