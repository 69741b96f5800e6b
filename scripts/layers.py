#!/usr/bin/env python3
"""Checks that dependencies run one way: app -> windows -> rules and queries -> data, report, platform.

Usage: scripts/layers.py [build folder]   (default: build; the folder must be configured)

It reads the link graph the configure writes (velostra-links.tsv, see CMakeLists.txt), each
target's own files (velostra-sources.tsv: headers belong to the library that lists them) and
the compile database, and reports
  1. links that run the wrong way (the till to start-up or the hub, start-up to the till, the
     shipped programs to the scripted platform, a rules library to a window library or to the
     report output, the QtCore helpers or the window toolkit to data/),
  2. rules libraries that reach the window toolkit or the printer (Qt6::Widgets, PrintSupport,
     Multimedia, Charts) or the network (only the exchange-rate feed fetches pages),
  3. libraries of the program (velostra_*) that stand in no layer here, so that a new library is
     checked from the start; a library of the program that links the tests' helpers; a test
     program labelled rules or server that reaches the window toolkit or a window library,
  4. includes of a window library's header from a rules or query file,
  5. SQL text (SELECT … FROM, INSERT INTO, UPDATE … SET, DELETE FROM, CREATE/DROP/ALTER TABLE …,
     in any letter case) in a window file.
It exits with 1 when any is found. CTest runs it (test `katmanlar`) on every build.
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Libraries of rules and queries (QtCore and the data library, no window), and the layers below them.
RULES = {
    'velostra_common', 'velostra_data', 'velostra_platform',
    'velostra_startup_kurallar', 'velostra_maintenance_kurallar', 'velostra_announcements_kurallar',
    'velostra_access', 'velostra_till_core', 'velostra_products_core', 'velostra_kasa',
    'velostra_reports_core', 'velostra_customers_kurallar', 'velostra_chooser_core', 'velostra_renk',
    'velostra_calismakitabi', 'velostra_sqlite',
}
# The report engine and the report output: below the windows, beside data; they print, so they
# may reach Qt's printer, but no rules library links them.
REPORT = {'velostra_report', 'velostra_raporcikti'}
# Libraries of windows (and the window toolkit).
WINDOWS = {
    'velostra_ui', 'velostra_startup', 'velostra_startup_kapi', 'velostra_options', 'velostra_maintenance',
    'velostra_announcements', 'velostra_till', 'velostra_chooser', 'velostra_products', 'velostra_cash',
    'velostra_reports', 'velostra_customers', 'velostra_onizleme', 'velostra_uygulama', 'velostra_access_ui',
    'velostra_platform_masaustu',
}
# The tests' own helpers and the scripted platform: above everything they test; no library of the
# program links them.
TESTS = {'velostra_testsupport', 'velostra_testsupport_pencere', 'velostra_platform_scripted',
         'velostra_platform_scripted_pencere'}
# Test programs of these labels show no window: they reach no window toolkit.
WINDOWLESS_LABELS = {'rules', 'server'}
# What no rules library reaches: the window toolkit, the printer, sound and charts.
TOOLKIT = {'Qt6::Widgets', 'Qt6::PrintSupport', 'Qt6::Multimedia', 'Qt6::Charts'}
# The network, for the one rules library that fetches pages.
NETWORK = 'Qt6::Network'
NETWORK_ALLOWED = {'velostra_announcements_kurallar'}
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
    ('velostra_access', 'velostra_startup_kurallar'),
    ('velostra_access_ui', 'velostra_startup'),
    ('velostra_access_ui', 'velostra_options'),
    ('velostra_data', 'velostra_report'),
    ('velostra', 'velostra_platform_scripted'),
    ('raporla', 'velostra_platform_scripted'),
]
# SQL as statements are written, in any letter case; a word such as "select" or "update" in
# a comment or a name is no statement.
SQL = [
    re.compile(r'\bselect\b.*\bfrom\b', re.I),
    re.compile(r'^\s*select\s', re.I),
    re.compile(r'\binsert\s+(or\s+\w+\s+)?into\b', re.I),
    re.compile(r'\bupdate\s+[\[\w\]]+\s+set\b', re.I),
    re.compile(r'\bdelete\s+from\b', re.I),
    re.compile(r'\b(create|drop|alter)\s+(temp\s+|unique\s+)?(table|index|trigger|view)\b', re.I),
    re.compile(r'(?<!#)\bpragma\s+[a-z_]+', re.I),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def string_literals(text):
    """(line number, text) of the string literals of C++ source, comments left out and adjacent
    literals (only blanks or line breaks between) joined as the compiler joins them."""
    found, i, n = [], 0, len(text)
    last_end = -1
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            i = j + 1
        elif c == '"':
            j, chars = i + 1, []
            while j < n and text[j] != '"' and text[j] != '\n':
                if text[j] == '\\' and j + 1 < n:
                    chars.append(text[j:j + 2])
                    j += 2
                else:
                    chars.append(text[j])
                    j += 1
            literal = ''.join(chars)
            if found and last_end >= 0 and text[last_end:i].strip() == '':
                found[-1] = (found[-1][0], found[-1][1] + literal)
            else:
                found.append((text.count('\n', 0, i) + 1, literal))
            last_end = j + 1
            i = j + 1
        else:
            i += 1
    return found


def sql_lines(text):
    """(line number, text) of every string literal of the source that holds SQL."""
    return [(n, s) for n, s in string_literals(text) if any(p.search(s) for p in SQL)]


def included_headers(text, path, include_dirs):
    """The repository files a file includes, resolved as the compiler does: beside the file, then
    in the include folders."""
    found = []
    for inc in INCLUDE.findall(text):
        for folder in [os.path.dirname(path)] + include_dirs:
            candidate = os.path.normpath(os.path.join(folder, inc))
            if os.path.isfile(os.path.join(ROOT, candidate)):
                found.append(candidate)
                break
    return found


def tsv_pairs(build, name):
    """The (first, second) pairs of a file the configure wrote, one "first<TAB>second" a line."""
    with open(os.path.join(build, name), encoding='utf-8') as f:
        return [tuple(line.rstrip('\n').split('\t', 1)) for line in f if '\t' in line]


def link_graph(build):
    """Target -> the targets and imported libraries it links directly."""
    edges = {}
    for a, b in tsv_pairs(build, 'velostra-links.tsv'):
        edges.setdefault(a, set()).add(b)
    return edges


def test_labels(build):
    """Test program -> its label (velostra-tests.tsv)."""
    return dict(tsv_pairs(build, 'velostra-tests.tsv'))


def reaches(edges, start):
    seen, todo = set(), [start]
    while todo:
        for n in edges.get(todo.pop(), ()):
            if n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def target_files(build):
    """File of the repository (sources and the headers the CMake lists name) -> its library, as the
    configure wrote them (velostra-sources.tsv); files the build generates are left out."""
    owner = {}
    for target, full in tsv_pairs(build, 'velostra-sources.tsv'):
        path = os.path.relpath(full, ROOT)
        generated = os.path.commonpath([os.path.abspath(full), build]) == build
        if not generated and not path.startswith('..') and path.endswith(('.h', '.cpp')):
            owner.setdefault(path, target)
    return owner


def compile_database(build):
    """Source file -> the library it is compiled into, and the include folders (repository-relative)."""
    target_of, include_dirs = {}, set()
    for entry in json.load(open(os.path.join(build, 'compile_commands.json'), encoding='utf-8')):
        m = re.search(r'CMakeFiles/([^/]+)\.dir/', entry.get('output', '') or entry['command'])
        src = os.path.relpath(os.path.join(entry['directory'], entry['file']), ROOT)
        if m and not src.startswith('..') and '_autogen' not in src:
            target_of[src] = m.group(1)
        for inc in re.findall(r'(?:^|\s)-I\s*(\S+)', entry.get('command', '')):
            rel = os.path.relpath(os.path.join(entry['directory'], inc), ROOT)
            if not rel.startswith('..'):
                include_dirs.add(rel)
    return target_of, sorted(include_dirs, key=len)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
    for name in ('velostra-links.tsv', 'velostra-sources.tsv', 'velostra-tests.tsv'):
        if not os.path.isfile(os.path.join(build, name)):
            print(f'{build} holds no {name}: configure it again (cmake -S . -B {build})')
            return 1

    problems = []
    edges = link_graph(build)
    for lib in sorted(set(edges).union(*edges.values())):
        if lib.startswith('velostra_') and lib not in RULES | REPORT | WINDOWS | TESTS:
            problems.append(f'layer: library {lib} stands in no layer (add it to scripts/layers.py)')
    for a, b in FORBIDDEN:
        if b in reaches(edges, a):
            problems.append(f'link: {a} links {b}')
    for lib in sorted(RULES):
        linked = reaches(edges, lib)
        for bad in sorted(linked & (WINDOWS | REPORT)):
            problems.append(f'link: rules library {lib} links {bad}')
        for bad in sorted(linked & TOOLKIT):
            problems.append(f'link: rules library {lib} links {bad}')
        if NETWORK in linked and lib not in NETWORK_ALLOWED:
            problems.append(f'link: rules library {lib} links {NETWORK}')
    for lib in sorted(REPORT):
        for bad in sorted(reaches(edges, lib) & WINDOWS):
            problems.append(f'link: report library {lib} links window library {bad}')
    for lib in sorted(RULES | REPORT | WINDOWS):
        for bad in sorted(reaches(edges, lib) & TESTS):
            problems.append(f'link: library {lib} links the tests\' {bad}')
    for name, label in sorted(test_labels(build).items()):
        if label in WINDOWLESS_LABELS:
            for bad in sorted(reaches(edges, name) & (TOOLKIT | WINDOWS)):
                problems.append(f'link: {label} test {name} links {bad}')

    target_of, include_dirs = compile_database(build)
    owner = dict(target_files(build))
    owner.update(target_of)
    if not include_dirs:
        include_dirs = ['.']
    for path, target in sorted(owner.items()):
        if path.startswith(('tests/', 'bench/')) or not os.path.isfile(os.path.join(ROOT, path)):
            continue
        text = open(os.path.join(ROOT, path), encoding='utf-8').read()
        if target in RULES | REPORT:
            for inc in included_headers(text, path, include_dirs):
                if owner.get(inc) in WINDOWS:
                    problems.append(f'include: {path} ({target}) includes window header {inc}')
        if target in WINDOWS:
            for n, line in sql_lines(text):
                problems.append(f'sql: {path}:{n}: {line.strip()}')

    for p in problems:
        print(p)
    print(f'{len(problems)} problem(s)')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
