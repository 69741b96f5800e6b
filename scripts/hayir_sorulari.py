#!/usr/bin/env python3
"""Checks that the README names every question the program asks with Hayır (No) as its default.

Usage: scripts/hayir_sorulari.py [source folder]   (default: the folder above this script)

A question defaults to Hayır when it is asked through platform::askDefaultNo or
Platform::questionDefaultNo, or when a QMessageBox is given QMessageBox::No as its default button.
Every such call in the program's sources (every folder but tests/, bench/, build folders and
platform/, which makes the boxes) is found, with the function that asks it. The README's list is
the block of bullets under the line "These questions default to Hayır"; each bullet gives the
question's text in double quotes, ending in "?" ("…" where the text holds a name or a count), and,
last in backticks, the function that asks it. The check reports
  1. a question asked with Hayır as its default whose function the list does not name (as many
     bullets as the function has calls),
  2. a bullet whose function asks no such question,
  3. a bullet whose text (each part between the "…") stands in no string literal of the sources.
It exits with 1 when any is found. CTest runs it (test `hayir_sorulari`, label rules).
"""

import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SKIPPED = {'tests', 'bench', 'platform', 'scripts', 'docs', 'resources', '.git'}
HEADING = 'These questions default to Hayır'

CALL = re.compile(r'\b(?:askDefaultNo|questionDefaultNo)\s*\(|'
                  r'\bsetDefaultButton\s*\(\s*(?:QMessageBox::No|QDialogButtonBox::No|[Hh]ayir\w*|no)\s*\)')
# A function definition's first line stands at the first column: "bool A::b(", "void f(".
DEFINITION = re.compile(r'^(?!(?:if|for|while|switch|return|namespace|class|struct|enum|using|typedef|'
                        r'template|static_assert|#)\b)[A-Za-z_][\w:<>,*&\s]*?\b((?:\w+::)*~?\w+)\s*\(')
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\', "'": "'"}


def source_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in SKIPPED or top.startswith('build') or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs[:] = sorted(d for d in dirs if not d.startswith('.'))
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.join(folder, name)


def without_comments(text):
    """The text with its // and /* */ comments blanked (line breaks kept), literals untouched."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def calls(path, text):
    """(function, line) of every question asked with Hayır as its default in a file's text."""
    found = []
    function = None
    for number, line in enumerate(without_comments(text).split('\n'), 1):
        m = DEFINITION.match(line)
        if m and not line.rstrip().endswith(';'):
            function = m.group(1)
        if CALL.search(line):
            found.append((function or os.path.basename(path), number))
    return found


def decoded(literal):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), literal)


def literals(text):
    """Every string literal of a text, adjacent literals ("a " "b") joined into one."""
    code = without_comments(text)
    joined = []
    last_end = None
    for m in LITERAL.finditer(code):
        if last_end is not None and code[last_end:m.start()].strip() == '':
            joined[-1] += decoded(m.group(1))
        else:
            joined.append(decoded(m.group(1)))
        last_end = m.end()
    return joined


def readme_list(readme):
    """(question texts, function, line) of each bullet of the README's list; None without a list."""
    lines = readme.split('\n')
    start = next((i for i, line in enumerate(lines) if HEADING in line), None)
    if start is None:
        return None
    bullets = []
    i = start + 1
    while i < len(lines) and lines[i].strip():
        line = lines[i]
        stripped = line.lstrip()
        if stripped.startswith('- '):
            bullets.append([stripped[2:], i + 1, len(line) - len(stripped)])
        elif bullets and len(line) - len(line.lstrip()) > bullets[-1][2]:
            bullets[-1][0] += ' ' + stripped
        else:
            break
        i += 1
    entries = []
    for body, number, _ in bullets:
        questions = [t for t in re.findall(r'"([^"]*)"', body) if t.endswith('?')]
        function = re.findall(r'`([^`]+)`', body)
        entries.append((questions, function[-1] if function else '', number))
    return entries


def check(root):
    problems = []
    asked = collections.Counter()
    where = collections.defaultdict(list)
    texts = []
    for path in source_files(root):
        with open(path, encoding='utf-8') as f:
            text = f.read()
        texts.extend(literals(text))
        for function, number in calls(path, text):
            asked[function] += 1
            where[function].append('%s:%d' % (os.path.relpath(path, root), number))
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        entries = readme_list(f.read())
    if entries is None:
        entries = []
        problems.append('README.md: no list of the questions that default to Hayır ("%s …")' % HEADING)
    named = collections.Counter(function for _, function, _ in entries)
    for function in sorted(asked):
        if named[function] < asked[function]:
            problems.append('%s asks %d question(s) with Hayır as the default; README.md names %d (%s)'
                            % (function, asked[function], named[function], ', '.join(where[function])))
    for questions, function, number in entries:
        if not function or named[function] > asked[function]:
            problems.append('README.md:%d: `%s` asks no other question with Hayır as the default'
                            % (number, function))
        parts = [p.strip() for text in questions for p in text.split('…') if p.strip()]
        if not parts:
            problems.append('README.md:%d: the bullet gives no question ("…?") in double quotes' % number)
        for part in parts:
            if not any(part in literal for literal in texts):
                problems.append('README.md:%d: "%s" stands in no text of the program' % (number, part))
    return problems


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else ROOT
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print('%d problem(s): the README\'s list of questions that default to Hayır is not the code\'s'
              % len(problems))
        return 1
    print('every question asked with Hayır as its default is named in README.md')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
