#!/usr/bin/env python3
"""Checks the game's include order (run by ctest as "include_order").

Reads every quoted #include of the source tree and fails, naming file and
line, on an include that the table of folder edges does not allow, on an
include of a path that no unit of the table holds, and on every cycle in the
include graph of the headers. The table is docs/folder_edges.txt; the folder
map docs/folder_map.md says what each unit holds and why each edge against
the order exists.

    scripts/check_includes.py [--src DIR] [--rules FILE]
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.cpp', '.def')
HEADER_SUFFIXES = ('.h', '.def')


class rules_error(Exception):
    pass


def strip_suffix(in_path):
    for suffix in SOURCE_SUFFIXES:
        if in_path.endswith(suffix):
            return in_path[: -len(suffix)]
    return in_path


class rules:
    """The table: units (named groups of paths, in the order from the
    bottom up), what each unit may include, and the edges against the order."""

    def __init__(self, in_text, in_name):
        self.unit_paths = []     # (path, unit name, is_each), longest path first
        self.order = []          # unit names, bottom first
        self.allowed = {}        # unit name -> set of unit names
        self.against = []        # (from path, to path)
        section = None
        for number, raw in enumerate(in_text.splitlines(), 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            where = '%s:%d' % (in_name, number)
            if line.startswith('[') and line.endswith(']'):
                section = line[1:-1].strip()
                continue
            if section == 'units':
                name, *paths = line.split()
                if not paths:
                    raise rules_error('%s: unit %s names no path' % (where, name))
                if name in self.order:
                    raise rules_error('%s: unit %s is named twice' % (where, name))
                self.order.append(name)
                for path in paths:
                    each = path.endswith('/*')
                    self.unit_paths.append((path[:-2] if each else path, name, each))
            elif section == 'may include':
                name, arrow, *targets = line.split()
                if arrow != '->':
                    raise rules_error('%s: expected "<unit> -> <units>"' % where)
                for unit in [name] + targets:
                    if unit not in self.order:
                        raise rules_error('%s: %s is no unit' % (where, unit))
                self.allowed[name] = set(targets)
            elif section == 'against the order':
                parts = line.split('->')
                if len(parts) != 2 or not parts[0].split() or not parts[1].split():
                    raise rules_error('%s: expected "<paths> -> <paths>"' % where)
                for source in parts[0].split():
                    for target in parts[1].split():
                        self.against.append((source, target))
            else:
                raise rules_error('%s: outside a section' % where)
        self.unit_paths.sort(key=lambda entry: -len(entry[0]))
        for name in self.order:
            if name not in self.allowed:
                raise rules_error('%s: unit %s has no "may include" line' % (in_name, name))

    def unit_of(self, in_path):
        """The unit holding a source path: its name and the instance it is
        known by (the name itself, or for a unit of "folder/*" the one
        sub-folder), or None."""
        bare = strip_suffix(in_path)
        for path, name, each in self.unit_paths:
            if each:
                if bare.startswith(path + '/'):
                    rest = bare[len(path) + 1:]
                    return name, path + '/' + rest.split('/', 1)[0]
            elif bare == path or bare.startswith(path + '/'):
                return name, name
        return None

    def is_against_the_order(self, in_source, in_target):
        source = strip_suffix(in_source)
        target = strip_suffix(in_target)
        for from_path, to_path in self.against:
            if (source == from_path or source.startswith(from_path + '/')) and \
                    (target == to_path or target.startswith(to_path + '/')):
                return True
        return False


def read_includes(in_src):
    """Every quoted include: {file: [(line number, included path)]}, paths
    relative to the source root (an include is first looked for beside its
    file, then under the root)."""
    found = {}
    for directory, folders, files in os.walk(in_src):
        folders.sort()
        for file_name in sorted(files):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(directory, file_name)
            relative = os.path.relpath(full, in_src).replace(os.sep, '/')
            includes = []
            with open(full, encoding='utf-8', errors='replace') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    written = match.group(1)
                    beside = os.path.normpath(os.path.join(os.path.dirname(relative), written)).replace(os.sep, '/')
                    if os.path.dirname(relative) and os.path.isfile(os.path.join(in_src, beside)):
                        written = beside
                    includes.append((number, written))
            found[relative] = includes
    return found


def shown(in_unit):
    name, instance = in_unit
    return name if name == instance else '%s (one of %s)' % (instance, name)


def edge_faults(in_rules, in_includes):
    faults = []
    for source in sorted(in_includes):
        source_unit = in_rules.unit_of(source)
        if source_unit is None:
            faults.append('%s:1: the file lies in no unit of the folder map' % source)
            continue
        for number, target in in_includes[source]:
            target_unit = in_rules.unit_of(target)
            if target_unit is None:
                faults.append('%s:%d: includes "%s", which lies in no unit of the folder map'
                              % (source, number, target))
                continue
            if target_unit[1] == source_unit[1]:
                continue
            if target_unit[0] in in_rules.allowed[source_unit[0]]:
                continue
            if in_rules.is_against_the_order(source, target):
                continue
            faults.append('%s:%d: includes "%s": %s may not include %s'
                          % (source, number, target, shown(source_unit), shown(target_unit)))
    return faults


def header_cycles(in_includes):
    """Each cycle of the header graph once, as the list of (file, line,
    included file) steps around it."""
    graph = {}
    for source, includes in in_includes.items():
        if not source.endswith(HEADER_SUFFIXES):
            continue
        graph[source] = [(number, target) for number, target in includes
                         if target.endswith(HEADER_SUFFIXES) and target in in_includes]
    # Tarjan's strongly connected components, iteratively (deep trees).
    index_of, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = [0]
    for root in sorted(graph):
        if root in index_of:
            continue
        work = [(root, 0)]
        while work:
            node, child = work.pop()
            if child == 0:
                index_of[node] = low[node] = counter[0]
                counter[0] += 1
                stack.append(node)
                on_stack.add(node)
            edges = graph.get(node, [])
            if child < len(edges):
                work.append((node, child + 1))
                target = edges[child][1]
                if target not in index_of:
                    work.append((target, 0))
                elif target in on_stack:
                    low[node] = min(low[node], index_of[target])
                continue
            for _, target in edges:
                if target in on_stack:
                    low[node] = min(low[node], low[target])
            if low[node] == index_of[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                self_loop = any(target == node for _, target in edges)
                if len(component) > 1 or self_loop:
                    components.append(sorted(component))
    cycles = []
    for component in components:
        members = set(component)
        # One way round the component, from its first file back to it.
        start = component[0]
        path, seen, node = [], {start}, start
        while True:
            number, target = next((n, t) for n, t in graph[node] if t in members and
                                  (t == start or t not in seen))
            path.append((node, number, target))
            if target == start:
                break
            seen.add(target)
            node = target
        cycles.append(path)
    return cycles


def main(in_args):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--src', default=os.path.join(here, '..', 'src'))
    parser.add_argument('--rules', default=os.path.join(here, '..', 'docs', 'folder_edges.txt'))
    args = parser.parse_args(in_args)
    try:
        with open(args.rules, encoding='utf-8') as table:
            table_rules = rules(table.read(), os.path.relpath(args.rules))
    except (OSError, rules_error) as error:
        print('include check: %s' % error, file=sys.stderr)
        return 2
    includes = read_includes(args.src)
    faults = edge_faults(table_rules, includes)
    for cycle in header_cycles(includes):
        steps = ' -> '.join('%s:%d' % (source, number) for source, number, _ in cycle)
        faults.append('%s:%d: header cycle: %s -> %s' % (cycle[0][0], cycle[0][1], steps, cycle[0][0]))
    shown_root = os.path.basename(os.path.normpath(args.src)) + '/'
    for fault in faults:
        print(shown_root + fault)
    if faults:
        print('include check: %d fault(s); the allowed edges are in %s' % (len(faults), os.path.relpath(args.rules)),
              file=sys.stderr)
        return 1
    print('include check: %d files, every include follows the folder edges, no header cycle' % len(includes))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
