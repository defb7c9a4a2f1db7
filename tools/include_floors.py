#!/usr/bin/env python3
"""Draw the source folders as floors and list what breaks the stacking.

A folder sits on a floor above every folder it includes. Where folders include
each other no such floors exist; the script then picks the order of folders
that needs the fewest include lines running upward, and counts those.

  tools/include_floors.py [--root DIR] [--files]

Prints the floors (top floor first), each include line that runs up a floor,
the folder loops and, with --files, file-level include loops. Exits 1 when a
folder loop or a file loop exists.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = ('.h', '.cpp')


def folder_of(path):
    """The folder a source file belongs to: src/ui/<room> inside the window
    code, src/<folder> elsewhere, app for the two programs."""
    parts = path.split('/')
    if parts[0] == 'app':
        return 'app'
    if parts[1] == 'ui' and len(parts) > 3:
        return 'ui/' + parts[2]
    return parts[1]


def read_includes(root):
    files = {}
    for top in ('src', 'app'):
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCES):
                    full = os.path.join(dirpath, name)
                    files[os.path.relpath(full, root)] = full
    edges = []  # (including file, included file)
    for rel, full in sorted(files.items()):
        with open(full, encoding='utf-8', errors='replace') as handle:
            for line in handle:
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = 'src/' + match.group(1)
                if target not in files:
                    local = os.path.join(os.path.dirname(rel), match.group(1))
                    target = os.path.normpath(local) if os.path.normpath(local) in files else None
                if target:
                    edges.append((rel, target))
    return sorted(files), edges


def strongly_connected(nodes, succ):
    """Tarjan's components, each a sorted list."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in succ[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in nodes:
        if v not in index:
            visit(v)
    return out


def fewest_upward_order(comp, weight):
    """Order a folder loop bottom first so that the fewest include lines run
    upward (exact, over subsets; loops are small)."""
    n = len(comp)
    if n == 1:
        return comp
    # cost of putting folder i above the set `below`: lines from the set to i run up
    best = {0: (0, [])}
    for mask in range(1 << n):
        if mask not in best:
            continue
        cost, order = best[mask]
        for i in range(n):
            if mask & (1 << i):
                continue
            up = sum(weight.get((comp[j], comp[i]), 0) for j in range(n) if mask & (1 << j))
            nxt = mask | (1 << i)
            if nxt not in best or cost + up < best[nxt][0]:
                best[nxt] = (cost + up, order + [comp[i]])
    return best[(1 << n) - 1][1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..'))
    parser.add_argument('--files', action='store_true', help='list file-level include loops')
    args = parser.parse_args()

    files, edges = read_includes(args.root)
    folders = sorted({folder_of(f) for f in files})
    weight = defaultdict(int)
    lines = defaultdict(list)
    for a, b in edges:
        fa, fb = folder_of(a), folder_of(b)
        if fa != fb:
            weight[(fa, fb)] += 1
            lines[(fa, fb)].append((a, b))
    succ = defaultdict(set)
    for fa, fb in weight:
        succ[fa].add(fb)

    # Components come out of Tarjan's walk bottom first (included before includer).
    comps = strongly_connected(folders, succ)
    order = [f for comp in comps for f in fewest_upward_order(comp, weight)]
    rank = {f: i for i, f in enumerate(order)}
    upward = [(fa, fb) for (fa, fb) in weight if rank[fb] > rank[fa]]
    up_set = set(upward)

    floor = {}
    for f in order:
        below = [floor[g] for g in succ[f] if (f, g) not in up_set]
        floor[f] = 1 + max(below) if below else 0
    loops = [c for c in comps if len(c) > 1]
    up_lines = sorted(l for e in upward for l in lines[e])

    print(f'{len(files)} files, {len(edges)} include lines, {len(folders)} folders, '
          f'{max(floor.values()) + 1} floors')
    for level in range(max(floor.values()), -1, -1):
        print(f'  floor {level}: ' + '  '.join(f for f in order if floor[f] == level))
    print(f'{len(up_lines)} include lines ({len(upward)} folder pairs) run up a floor')
    for a, b in up_lines:
        print(f'  {a} -> {b}')
    print(f'{len(loops)} folder loops')
    for comp in loops:
        print('  ' + ' <-> '.join(comp))

    failed = bool(loops)
    if args.files:
        fsucc = defaultdict(set)
        for a, b in edges:
            fsucc[a].add(b)
        file_loops = [c for c in strongly_connected(files, fsucc) if len(c) > 1]
        print(f'{len(file_loops)} file loops')
        for comp in file_loops:
            print('  ' + ' <-> '.join(comp))
        failed = failed or bool(file_loops)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
