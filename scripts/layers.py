#!/usr/bin/env python3
"""Checks that dependencies run one way: app -> windows -> rules and queries -> data, report, platform.

Usage: scripts/layers.py [build folder]   (default: build; the folder must be configured)

It reads the link graph CMake writes (--graphviz) and the compile database, and reports
  1. links that run the wrong way (the till to start-up or the hub, start-up to the till, the
     shipped programs to the scripted platform, a rules library to a window library, the QtCore
     helpers or the window toolkit to data/),
  2. rules libraries that reach the window toolkit (Qt6::Widgets, Qt6::Multimedia) other than
     through Qt6::PrintSupport, which the report output needs for its printer,
  3. includes of a window library's header from a rules or query file,
  4. SQL text (SELECT, INSERT, UPDATE, DELETE) in a window file.
It exits with 1 when any is found.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))

# Libraries of rules and queries (QtCore, no window), and the layers below them.
RULES = {
    'velostra_common', 'velostra_data', 'velostra_report', 'velostra_raporcikti', 'velostra_platform',
    'velostra_startup_kurallar', 'velostra_maintenance_kurallar', 'velostra_announcements_kurallar',
    'velostra_options_kurallar', 'velostra_till_core', 'velostra_products_core', 'velostra_kasa',
    'velostra_reports_core', 'velostra_customers_kurallar', 'velostra_chooser_core', 'velostra_renk',
}
# Libraries of windows (and the window toolkit).
WINDOWS = {
    'velostra_ui', 'velostra_startup', 'velostra_startup_kapi', 'velostra_options', 'velostra_maintenance',
    'velostra_announcements', 'velostra_till', 'velostra_chooser', 'velostra_products', 'velostra_cash',
    'velostra_reports', 'velostra_customers', 'velostra_onizleme', 'velostra_uygulama', 'velostra_arayuzrengi',
    'velostra_platform_masaustu', 'velostra_platform_scripted',
}
# The window toolkit, which no rules library links; the report output's printer class
# (Qt6::PrintSupport) is built on it, so a path through that one is let pass.
TOOLKIT = {'Qt6::Widgets', 'Qt6::Multimedia'}
PRINTER = 'Qt6::PrintSupport'
# (from, to): `from` must not link `to`, directly or through another library.
FORBIDDEN = [
    ('velostra_till', 'velostra_startup'),
    ('velostra_till', 'velostra_options'),
    ('velostra_till', 'velostra_uygulama'),
    ('velostra_chooser', 'velostra_startup'),
    ('velostra_startup', 'velostra_till'),
    ('velostra_startup', 'velostra_options'),
    ('velostra_common', 'velostra_data'),
    ('velostra_common', 'velostra_ui'),
    ('velostra_ui', 'velostra_data'),
    ('velostra_data', 'velostra_report'),
    ('velostra', 'velostra_platform_scripted'),
    ('raporla', 'velostra_platform_scripted'),
]
SQL = re.compile(r'\b(SELECT|INSERT|UPDATE|DELETE)\b')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def link_graph():
    with tempfile.TemporaryDirectory() as tmp:
        dot = os.path.join(tmp, 'graph.dot')
        subprocess.run(['cmake', '--graphviz=' + dot, BUILD], check=True, stdout=subprocess.DEVNULL)
        text = open(dot, encoding='utf-8').read()
    names = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    edges = {}
    for a, b in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        edges.setdefault(names[a], set()).add(names[b])
    return edges


def reaches(edges, start, skip=()):
    seen, todo = set(), [start]
    while todo:
        for n in edges.get(todo.pop(), ()):
            if n not in seen and n not in skip:
                seen.add(n)
                todo.append(n)
    return seen


def sources_by_target():
    """Source file (relative to the repository) -> the library it is compiled into."""
    target_of = {}
    for entry in json.load(open(os.path.join(BUILD, 'compile_commands.json'), encoding='utf-8')):
        m = re.search(r'CMakeFiles/([^/]+)\.dir/', entry.get('output', '') or entry['command'])
        src = os.path.relpath(os.path.join(entry['directory'], entry['file']), ROOT)
        if m and not src.startswith('..') and '_autogen' not in src:
            target_of[src] = m.group(1)
    return target_of


def main():
    problems = []
    edges = link_graph()
    for a, b in FORBIDDEN:
        if b in reaches(edges, a):
            problems.append(f'link: {a} links {b}')
    for lib in sorted(RULES):
        for bad in sorted(reaches(edges, lib) & WINDOWS):
            problems.append(f'link: rules library {lib} links window library {bad}')
        for bad in sorted(reaches(edges, lib, skip={PRINTER}) & TOOLKIT):
            problems.append(f'link: rules library {lib} links {bad}')

    target_of = sources_by_target()
    # A header belongs to the library its source file is compiled into.
    header_target = {src[:-4] + '.h': t for src, t in target_of.items() if src.endswith('.cpp')}
    for src, target in sorted(target_of.items()):
        files = [src] + ([src[:-4] + '.h'] if os.path.exists(os.path.join(ROOT, src[:-4] + '.h')) else [])
        for f in files:
            text = open(os.path.join(ROOT, f), encoding='utf-8').read()
            if target in RULES:
                for inc in INCLUDE.findall(text):
                    if header_target.get(inc) in WINDOWS:
                        problems.append(f'include: {f} ({target}) includes window header {inc}')
            if target in WINDOWS and not f.startswith('tests/'):
                for n, line in enumerate(text.splitlines(), 1):
                    if SQL.search(line):
                        problems.append(f'sql: {f}:{n}: {line.strip()}')

    for p in problems:
        print(p)
    print(f'{len(problems)} problem(s)')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
