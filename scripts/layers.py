#!/usr/bin/env python3
"""Checks that dependencies run one way: app -> windows -> rules and queries -> data, report, platform.

Usage: scripts/layers.py [build folder]   (default: build; the folder must be configured and built)

It reads the link graph the configure writes (velostra-links.tsv, see CMakeLists.txt), each
target's own files (velostra-sources.tsv: headers belong to the library that lists them), the
test programs' labels and the targets' kinds, the compile database and the link maps of the
built rules and server test programs (which objects of the static libraries the linker took into
each), and reports
  1. links that run the wrong way (the till to start-up or the hub, start-up to the till, the
     shipped programs to the scripted platform, a rules library to a window library or to the
     report output, the QtCore helpers or the window toolkit to data/),
  2. rules libraries that reach the window toolkit or the printer (Qt6::Widgets, PrintSupport,
     Multimedia, Charts) or the network (only the exchange-rate feed fetches pages),
  3. libraries of the program (velostra_*) that stand in no layer here, so that a new library is
     checked from the start; a library of the program that links the tests' helpers; a test
     program labelled rules or server that reaches the window toolkit or a window library,
  4. includes of a window library's header from a rules or query file ("…" or <…>), and of a
     header of Qt's window, printer, sound or chart modules (<QtWidgets/QMessageBox>,
     <QMessageBox>; the report files may include the printer's), also where a header that no
     target lists brings them in,
  5. SQL text (SELECT … FROM, INSERT or REPLACE INTO, UPDATE … SET with its table quoted,
     qualified, named anew or with its index, DELETE FROM, CREATE/DROP/ALTER TABLE …, PRAGMA,
     VACUUM, ATTACH …, the transaction and savepoint statements, in any letter case, with comments
     or escaped line breaks and tabs between its words, in one literal, spread over the literals
     of one statement or built up in one string over several (s += …), joined from strings made
     before (a + b), with a keyword or a name put in by QString::arg (%1) or a printf form (%s)
     or chosen by ?:, a keyword held in a constant (const char *, char[]) or returned by a
     function or a lambda of the file, a blank spelt as an escape (\x20, \040), raw strings and
     #define too) in a window file, and in a header no target lists that a window file includes,
  6. a file of a rules library that no rules or server test program links: a static library's
     object is in a program only where the program calls into it, so a window call placed in a
     file that no program without the window toolkit links would still link. The link maps say
     which objects were taken; a program that defines a symbol of the file itself (a stand-in)
     does not take the file in, and does not count.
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
# Where the test programs are built, in the build folder (tests/CMakeLists.txt).
TEST_PROGRAMS = 'tests'
# Each of those programs is linked with a map beside it (tests/CMakeLists.txt): <program>.map.
MAP_SUFFIX = '.map'
# An object of a static library as a linker's map names it: …/lib<library>.a(<object>).
MAP_MEMBER = re.compile(r'(?:^|[\s/(])lib([^\s/()]+)\.a\(([^()\s]+)\)')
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
    # What every window shares (rights, warnings, colours, the number boxes' guard) reads no
    # subsystem's tables: the guard's product lookup stands beside the products.
    ('velostra_access', 'velostra_products_core'),
    ('velostra_access_ui', 'velostra_products_core'),
    ('velostra_access_ui', 'velostra_startup'),
    ('velostra_access_ui', 'velostra_options'),
    ('velostra_data', 'velostra_report'),
    ('velostra', 'velostra_platform_scripted'),
    ('raporla', 'velostra_platform_scripted'),
]
# SQL as statements are written, in any letter case; a word such as "select" or "update" in
# a comment or a name is no statement. A statement may be written over several literals ("DELETE "
# + "FROM T", a raw string over several lines): the literals of one C++ statement are read
# together as well as one by one, and so are those a string gathers over several C++ statements
# (s = "UPDATE T"; s += " SET a = 1"). A table's name may be quoted ("T", [T], `T`, with or
# without a blank after it) or qualified (main.T); a comment in the statement (DELETE/**/FROM)
# and an escaped line break or tab (DELETE\nFROM) count as blanks (is_sql).
NAME = r'(?:\\?"[^"\\]*\\?"|\[[^\]]*\]|`[^`]*`|\w+)'
SQL = [
    re.compile(r'\bselect\b.*\bfrom\b', re.I | re.S),
    re.compile(r'^\s*select\s', re.I),
    re.compile(r'\b(insert|replace)\s+(or\s+\w+\s+)?into\b', re.I),
    re.compile(r'\bupdate\s+(or\s+\w+\s+)?(' + NAME + r'\s*\.\s*)?(' + NAME + r'\s+)?((as\s+)?\w+\s+)?'
               r'(indexed\s+by\s+' + NAME + r'\s+|not\s+indexed\s+)?set\b', re.I),
    re.compile(r'\bdelete\s+from\b', re.I),
    re.compile(r'\b(create|drop|alter)\s+(temp\s+|temporary\s+|unique\s+|virtual\s+)?(table|index|trigger|view)\b',
               re.I),
    re.compile(r'(?<!#)\bpragma\s+[a-z_]+', re.I),
    re.compile(r'\bvacuum\b', re.I),
    re.compile(r'\battach\s+(database\s+)?(\S+\s+)?as\s+\w+', re.I),
    re.compile(r'\bdetach\s+(database\s+)?\w+', re.I),
    re.compile(r'\b(begin\s+(deferred\s+|immediate\s+|exclusive\s+)?transaction|savepoint\s+\w+|reindex)\b', re.I),
    re.compile(r'\bbegin\s+(deferred|immediate|exclusive)\b', re.I),
    re.compile(r'\b(rollback\s+(transaction\s+)?to|release\s+savepoint)\b', re.I),
    # A transaction's own statement, the literal's whole text: "BEGIN", "COMMIT", "ROLLBACK", "END",
    # with TRANSACTION or a semicolon after it; a savepoint's release by its name ("RELEASE sp").
    re.compile(r'^\s*(begin|commit|rollback|end)(\s+transaction)?\s*;?\s*$', re.I),
    re.compile(r'\bend\s+transaction\b', re.I),
    re.compile(r'^\s*release\s+(savepoint\s+)?\w+\s*;?\s*$', re.I),
]
# The escapes of a C++ literal, and what each stands for.
ESCAPE = re.compile(r'\\(x[0-9a-fA-F]+|[0-7]{1,3}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)', re.S)
ESCAPED = {'n': '\n', 't': '\t', 'r': '\r', 'v': '\v', 'f': '\f', 'a': '\a', 'b': '\b'}
# A quoted name of SQL: the engine needs no blank on either side of it (UPDATE "T"SET).
QUOTED_NAME = re.compile(r'"[^"]*"|\[[^\]]*\]|`[^`]*`')
# A C++ statement that adds to a string (s += …, s.append(…), s.prepend(…), s << …, s = s + …, also
# behind an if) and one that gives a name its first value (QString s = …, s = …, QString s(…)).
ADDS_TO = re.compile(r'(?:^|[\s;(){}])([A-Za-z_]\w*)\s*(\+=|<<|\.\s*(append|prepend|insert)\s*\()')
ADDS_TO_ITSELF = re.compile(r'\s*([A-Za-z_]\w*)\s*=\s*\1\s*\+')
STARTS = re.compile(r'\s*(?:(?:[A-Za-z_][\w:]*(?![\w:])(?:<[^;{}]*>)?|[&*])\s*)*?'
                    r'([A-Za-z_]\w*)(?!\w)\s*(?:\[[^\]]*\]\s*)?(=(?!=)|\(|\{)')
# A placeholder of QString::arg, and what a statement's code holds of its strings: its literals
# ("", each in turn) and the names it reads (not a member, nor a call).
PLACEHOLDER = re.compile(r'%L?([1-9][0-9]?)')
# A conversion of printf (QString::asprintf, snprintf): each takes the next argument in turn; %% is
# a percent sign.
PRINTF = re.compile(r'%%|%(?:\d+\$)?[-+ #0\']*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|q|j|z|t)?[sdiuoxXcpfFeEgGaA]')
CODE_PIECE = re.compile(r'""|(?<![\w.:>])([A-Za-z_]\w*)\b(\s*\()?')
# What a block opens with: a function of the file (its name, bare or qualified, and its
# parameters) or a lambda given a name (auto f = [..](..) {); the words that open other blocks.
OPENS_FUNCTION = re.compile(r'(?:^|[\s*&:])([A-Za-z_]\w*)\s*\([^;]*\)\s*(?:const\s*)?(?:noexcept\s*)?'
                            r'(?:override\s*|final\s*)*(?:->\s*[^{]*)?$')
OPENS_LAMBDA = re.compile(r'(?:^|[\s,(])([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(?:\([^)]*\))?\s*(?:mutable\s*)?'
                          r'(?:noexcept\s*)?(?:->\s*[^{]*)?$')
NOT_A_FUNCTION = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'defined'}
RETURNS = re.compile(r'\s*return\b')
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>)', re.M)
ANY_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.M)
# The Qt modules of windows, printing, sound and charts, by the folder their headers stand in;
# rules files include none of their headers, report files only the printer's.
TOOLKIT_MODULES = {'QtWidgets', 'QtPrintSupport', 'QtMultimedia', 'QtMultimediaWidgets', 'QtCharts'}
REPORT_MODULES = {'QtPrintSupport'}
# What may stand before a string literal's quote: the encoding, and R of a raw string.
STRING_PREFIXES = {'u8', 'u', 'U', 'L', 'R', 'u8R', 'uR', 'UR', 'LR'}


def _tokens(text):
    """The source as ('lit', line, text) for each string literal (adjacent literals, only blanks or
    line breaks between, joined as the compiler joins them) and ('end', line, code) where a C++
    statement or a preprocessor line ends, with the statement's code (each literal as "", comments
    and character literals left out)."""
    found, i, n = [], 0, len(text)
    last_end = -1
    line_start = True
    directive_end = None
    code = []

    def end(at):
        closing = text[at] if at < n and text[at] in ';{}' else ''
        found.append(('end', text.count('\n', 0, at) + 1, ''.join(code), closing))
        code.clear()

    while i < n:
        c = text[i]
        if directive_end is not None and i >= directive_end:
            end(i)
            directive_end = None
            last_end = -1
        if c == '\n':
            line_start = True
            code.append(' ')
            i += 1
            continue
        if line_start and c == '#':
            # A preprocessor line ends a statement. An #include or #pragma holds none; the text of
            # any other (#define SORGU "SELECT …") is read as a statement of its own.
            stop = i
            while stop < n and text[stop] != '\n':
                stop += 2 if text.startswith('\\\n', stop) else 1
            directive = re.match(r'#\s*(\w*)', text[i:stop]).group(1)
            end(i)
            if directive in ('include', 'pragma', 'error', 'warning', 'line', ''):
                i = stop
                end(i)
            else:
                i += 1
                directive_end = stop
            line_start = False
            continue
        if not c.isspace():
            line_start = False
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
            code.append(' ')
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
            code.append(' ')
        elif c == "'":
            if i > 0 and text[i - 1].isdigit() and i + 1 < n and text[i + 1].isalnum():
                i += 1  # a digit separator (200'000)
                continue
            j = i + 1
            while j < n and text[j] != "'" and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            code.append("''")
            i = j + 1
        elif c == '"':
            prefix = re.search(r'\w*$', text[max(0, i - 8):i]).group(0)
            if prefix not in STRING_PREFIXES:
                prefix = ''
            raw = prefix.endswith('R')
            start_line = text.count('\n', 0, i) + 1
            if raw:
                k = text.find('(', i + 1)
                delim = ')' + text[i + 1:k] + '"'
                j = text.find(delim, k + 1)
                j = n if j < 0 else j
                literal = text[k + 1:j]
                close = j + len(delim)
            else:
                j, chars = i + 1, []
                while j < n and text[j] != '"' and text[j] != '\n':
                    if text[j] == '\\' and j + 1 < n:
                        chars.append(text[j:j + 2])
                        j += 2
                    else:
                        chars.append(text[j])
                        j += 1
                literal = ''.join(chars)
                close = j + 1
            between = text[last_end:i - len(prefix)] if last_end >= 0 else None
            if found and found[-1][0] == 'lit' and between is not None and between.strip() == '':
                found[-1] = ('lit', found[-1][1], joined(found[-1][2], literal))
            else:
                found.append(('lit', start_line, literal))
                if prefix:
                    del code[-len(prefix):]
                code.append('""')
            last_end = close
            i = close
        elif c in ';{}':
            end(i)
            i += 1
        else:
            code.append(c)
            i += 1
    return found


def joined(first, second):
    """Two adjacent literals as one, as the compiler joins them: each one's escapes read first, so
    a hex or octal escape that ends the first ("DELETE\\x20" "FROM") takes no digit of the second.
    Such an escape is written anew in a form of fixed length (\\u0020)."""
    m = re.search(r'(?<!\\)((?:\\\\)*)\\(x[0-9a-fA-F]+|[0-7]{1,3})$', first)
    if m:
        e = m.group(2)
        value = int(e[1:], 16) if e[0] == 'x' else int(e, 8)
        fixed = '\\u%04x' % value if value <= 0xFFFF else '\\U%08x' % min(value, 0x10FFFF)
        first = first[:m.start(2) - 1] + fixed
    return first + second


def statements(text):
    """Each C++ statement as (its literals: a list of (line number, text), its code, the line it
    ends on, the character that ends it: ;, { or }, or none)."""
    found, current = [], []
    for kind, line, value, *closing in _tokens(text) + [('end', 0, '', '')]:
        if kind == 'lit':
            current.append((line, value))
        else:
            found.append((current, value, line, closing[0] if closing else ''))
            current = []
    return found


def returned_literals(found):
    """Function or lambda name -> the literals its return statements hold, for the functions and
    the named lambdas of the file's statements (as statements() gives them)."""
    returned, frames = {}, []
    for literals, code, _, closing in found:
        if RETURNS.match(code):
            name = next((f for f in reversed(frames) if f), None)
            if name:
                returned.setdefault(name, []).extend(literals)
        if closing == '{':
            m = OPENS_LAMBDA.search(code) or OPENS_FUNCTION.search(code)
            frames.append(m.group(1) if m and m.group(1) not in NOT_A_FUNCTION else None)
        elif closing == '}' and frames:
            frames.pop()
    return returned


def fill_placeholders(pieces, name=None):
    """The pieces joined, each one's placeholders of QString::arg (%1, %L2) filled, lowest number
    first, by the pieces after it, as .arg("DELETE") fills them; with a name given, every
    placeholder reads as that name instead (a table put in with .arg(t))."""
    out, i = [], 0
    while i < len(pieces):
        text = pieces[i]
        numbers = sorted({int(m.group(1)) for m in PLACEHOLDER.finditer(text)})
        conversions = sum(1 for m in PRINTF.finditer(text) if m.group(0) != '%%')
        count = len(numbers) + conversions
        values = [name] * count if name else pieces[i + 1:i + 1 + count]
        for number, value in zip(numbers, values):
            text = re.sub(r'%L?' + str(number) + r'(?!\d)', lambda _: ' ' + value + ' ', text)
        # printf's conversions (%s) take the arguments after those of QString::arg, in turn.
        rest = iter(values[len(numbers):])
        text = PRINTF.sub(lambda m: m.group(0) if m.group(0) == '%%' else ' ' + next(rest, '') + ' ', text)
        out.append(text)
        i += 1 + (0 if name else len(values))
    return ' '.join(out)


def sql_reading(pieces):
    """The first text the pieces of a statement make that holds SQL, or None. The pieces (texts in
    the order they stand) are read all together; with their placeholders filled by the pieces after
    them or by a name; and each of these with one piece left out, the other side of a ?:
    (a ? "OR IGNORE" : "OR ABORT")."""
    choices = [pieces] + ([pieces[:j] + pieces[j + 1:] for j in range(len(pieces))] if len(pieces) > 1 else [])
    for choice in choices:
        for reading in (' '.join(choice), fill_placeholders(choice), fill_placeholders(choice, 'T')):
            if is_sql(reading):
                return reading
    return None


def sql_lines(text):
    """(line number, text) of every string literal of the source that holds SQL (a placeholder of
    QString::arg read as a name), of every statement whose literals and strings hold it only when
    read together (a blank between two; "%1 FROM T" with .arg("DELETE"); a + b of two strings made
    before; either side of a ?:), and of every string whose statements hold it only when read
    together (s = "UPDATE T"; s += " SET a = 1")."""
    # name -> [its pieces: (line number, text), the number of its statements with text, reported]
    found, strings = [], {}
    every = statements(text)
    # What the file's functions and lambdas return, read where they are called.
    returned = returned_literals(every)
    for literals, code, end, _ in every:
        adds = ADDS_TO.search(code) or ADDS_TO_ITSELF.match(code)
        starts = None if adds else STARTS.match(code)
        target = adds.group(1) if adds else starts.group(1) if starts else None
        # The literals, the strings named and what the functions called return, in the order they
        # stand; a member of the same name is none of them.
        pieces, refs, own = [], [], iter(literals)
        for m in CODE_PIECE.finditer(code):
            if m.group(0) == '""':
                pieces.append(next(own, (end, '')))
            elif m.group(2):
                if returned.get(m.group(1)) and not RETURNS.match(code):
                    refs.append([returned[m.group(1)], 1, False])
                    pieces.extend(returned[m.group(1)])
            elif m.group(1) != target and strings.get(m.group(1), [[]])[0]:
                refs.append(strings[m.group(1)])
                pieces.extend(strings[m.group(1)][0])
        single = [(n, s) for n, s in literals if is_sql(s) or is_sql(fill_placeholders([s], 'T'))]
        reported = bool(single) or any(ref[2] for ref in refs)
        found.extend(single)
        if not reported and len(literals) + len(refs) >= 2:
            reading = sql_reading([s for _, s in pieces])
            if reading is not None:
                found.append((literals[0][0] if literals else end, reading))
                reported = True
        if target:
            if not adds or target not in strings:
                strings[target] = [[], 0, False]
            entry = strings[target]
            entry[0].extend(pieces)
            entry[1] += 1 if pieces else 0
            entry[2] = entry[2] or reported
    for pieces, count, reported in strings.values():
        if count < 2 or reported:
            continue
        reading = sql_reading([s for _, s in pieces])
        if reading is not None:
            found.append((pieces[0][0], reading))
    return sorted(found)


SQL_COMMENT = re.compile(r'/\*.*?(\*/|$)|--[^\n]*', re.S)


def unescaped(text, short_hex=False):
    """The text of a literal as the program holds it: its escapes (\\n, \\t, \\", \\x41…) read;
    with short_hex, a hex escape read as two digits at most ("DELETE\\x20FROM" as its writer meant
    it, where the compiler reads \\x20F)."""
    def one(m):
        e = m.group(1)
        if short_hex and e[0] == 'x' and len(e) > 3:
            return chr(int(e[1:3], 16)) + e[3:]
        if e[0] in 'xuU' and len(e) > 1:
            value = int(e[1:], 16)
        elif e[0] in '01234567':
            value = int(e, 8)
        else:
            return ESCAPED.get(e, e)
        return chr(value) if value < 0x110000 else ' '
    return ESCAPE.sub(one, text)


def is_sql(text):
    """Whether the text holds a statement; its comments (/* */, --) and escaped line breaks read
    as blanks, as the engine reads them, and a quoted name stands apart from the words around it."""
    for short_hex in (False, True):
        plain = SQL_COMMENT.sub(' ', unescaped(text, short_hex))
        plain = QUOTED_NAME.sub(lambda m: ' ' + m.group(0) + ' ', plain)
        if any(p.search(plain) for p in SQL):
            return True
    return False


def module_includes(text, module_headers, allowed=frozenset()):
    """(line number, include, module) of every include of a window module's header: by its
    module's folder (<QtWidgets/QMessageBox>), the whole module (<QtWidgets>) or its own name where
    the module's folder holds it (<QMessageBox>). module_headers: module -> its file names."""
    found = []
    for m in ANY_INCLUDE.finditer(text):
        inc = m.group(1).strip()
        first = inc.split('/', 1)[0]
        if first in TOOLKIT_MODULES:
            module = first
        else:
            module = next((mod for mod in sorted(module_headers) if '/' not in inc and inc in module_headers[mod]),
                          None)
        if module and module not in allowed:
            found.append((text.count('\n', 0, m.start()) + 1, inc, module))
    return found


def qt_module_headers(folders):
    """Module -> the file names of its include folder, for the window modules among the folders
    the compiler is given (…/qt6/QtWidgets); beside QtCore's folder when a module's own is not
    named."""
    found, roots = {}, set()
    for folder in folders:
        name = os.path.basename(os.path.normpath(folder))
        if name.startswith('Qt'):
            roots.add(os.path.dirname(os.path.normpath(folder)))
    for root in roots:
        for module in TOOLKIT_MODULES:
            folder = os.path.join(root, module)
            if os.path.isdir(folder):
                found.setdefault(module, set()).update(os.listdir(folder))
    return found


def included_headers(text, path, include_dirs):
    """The repository files a file includes, resolved as the compiler does: "x.h" beside the file,
    then in the include folders; <x.h> in the include folders."""
    found = []
    for quoted, angled in INCLUDE.findall(text):
        inc = quoted or angled
        for folder in ([os.path.dirname(path)] if quoted else []) + include_dirs:
            candidate = os.path.normpath(os.path.join(folder, inc))
            if os.path.isfile(os.path.join(ROOT, candidate)):
                found.append(candidate)
                break
    return found


def unlisted_headers(text, path, include_dirs, owner):
    """The headers no target lists that the file reaches through its includes, each with the text
    it holds (a listed header is checked as its own library's): [(header, text)]."""
    found, seen, todo = [], {path}, [(path, text)]
    while todo:
        current, current_text = todo.pop()
        for inc in included_headers(current_text, current, include_dirs):
            if inc in seen or inc in owner:
                continue
            seen.add(inc)
            with open(os.path.join(ROOT, inc), encoding='utf-8') as f:
                inc_text = f.read()
            found.append((inc, inc_text))
            todo.append((inc, inc_text))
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
    """Source file -> the library it is compiled into, the include folders (repository-relative) and
    the include folders outside the repository (Qt's)."""
    target_of, include_dirs, system_dirs = {}, set(), set()
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        entries = json.load(f)
    for entry in entries:
        m = re.search(r'CMakeFiles/([^/]+)\.dir/', entry.get('output', '') or entry['command'])
        src = os.path.relpath(os.path.join(entry['directory'], entry['file']), ROOT)
        if m and not src.startswith('..') and '_autogen' not in src:
            target_of[src] = m.group(1)
        for inc in re.findall(r'(?:^|\s)-(?:I|isystem)\s*(\S+)', entry.get('command', '')):
            full = os.path.join(entry['directory'], inc)
            rel = os.path.relpath(full, ROOT)
            if not rel.startswith('..'):
                include_dirs.add(rel)
            else:
                system_dirs.add(os.path.normpath(full))
    return target_of, sorted(include_dirs, key=len), sorted(system_dirs)


def target_kinds(build):
    """Target -> its kind as CMake names it (STATIC_LIBRARY, MODULE_LIBRARY, EXECUTABLE…)."""
    return dict(tsv_pairs(build, 'velostra-types.tsv'))


def compiled_objects(build):
    """(source, library, object file) of every file of the repository the compile database compiles
    (a file compiled into two libraries twice); files the build generates left out."""
    found = []
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        entries = json.load(f)
    for entry in entries:
        output = entry.get('output') or next(iter(re.findall(r'(?:^|\s)-o\s*(\S+)', entry.get('command', ''))), '')
        m = re.search(r'CMakeFiles/([^/]+)\.dir/', output)
        full = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        src = os.path.relpath(full, ROOT)
        generated = os.path.commonpath([full, build]) == build
        if m and not generated and not src.startswith('..') and '_autogen' not in src:
            found.append((src, m.group(1), os.path.normpath(os.path.join(entry['directory'], output))))
    return found


def linked_members(map_path):
    """(library, object name) of every object of a static library the linker took into a program,
    as its map names it (…/lib<library>.a(<object>)); None when there is no map to read."""
    try:
        with open(map_path, encoding='utf-8', errors='replace') as f:
            text = f.read()
    except OSError:
        return None
    return {(m.group(1), m.group(2)) for m in MAP_MEMBER.finditer(text)}


def unlinked_rules_files(build, labels):
    """Problems of the rules libraries' files that no rules or server test program links: each
    static rules library's object that the linker took into none of those programs, as their link
    maps say (a program that defines a symbol of the file itself does not take the file in)."""
    problems = []
    kinds = target_kinds(build)
    objects = [(src, lib, obj) for src, lib, obj in compiled_objects(build)
               if lib in RULES and kinds.get(lib) == 'STATIC_LIBRARY']
    if not objects:
        return problems
    by_member = {}
    for src, lib, obj in objects:
        by_member.setdefault((lib, os.path.basename(obj)), []).append(src)
    for (lib, member), sources in sorted(by_member.items()):
        if len(sources) > 1:
            problems.append(f'unlinked: {" and ".join(sorted(sources))} ({lib}) are both {member} in the library, '
                            'so a link map cannot tell them apart: rename one')
    programs = sorted(name for name, label in labels.items() if label in WINDOWLESS_LABELS)
    paths = {name: os.path.join(build, TEST_PROGRAMS, name) for name in programs}
    missing = [name for name in programs if not os.path.isfile(paths[name])]
    for name in missing:
        problems.append(f'unlinked: {labels[name]} test {name} is not built (build the tests first)')
    if missing:
        return problems
    taken = set()
    for name in programs:
        members = linked_members(paths[name] + MAP_SUFFIX)
        if members is None:
            problems.append(f'unlinked: {labels[name]} test {name} has no link map '
                            f'({os.path.relpath(paths[name], build)}{MAP_SUFFIX}): link it again')
        else:
            taken |= members
    for src, lib, obj in sorted(objects):
        if not os.path.isfile(obj):
            problems.append(f'unlinked: {src} ({lib}) is not built: no {os.path.relpath(obj, build)}')
        elif (lib, os.path.basename(obj)) not in taken:
            problems.append(f'unlinked: {src} ({lib}) is linked by no rules or server test program, '
                            'so a window call in it would still link')
    return problems


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
    for name in ('velostra-links.tsv', 'velostra-sources.tsv', 'velostra-tests.tsv', 'velostra-types.tsv'):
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
    labels = test_labels(build)
    for name, label in sorted(labels.items()):
        if label in WINDOWLESS_LABELS:
            for bad in sorted(reaches(edges, name) & (TOOLKIT | WINDOWS)):
                problems.append(f'link: {label} test {name} links {bad}')

    target_of, include_dirs, system_dirs = compile_database(build)
    module_headers = qt_module_headers(system_dirs)
    owner = dict(target_files(build))
    owner.update(target_of)
    if not include_dirs:
        include_dirs = ['.']
    sql_headers = set()
    for path, target in sorted(owner.items()):
        if path.startswith(('tests/', 'bench/')) or not os.path.isfile(os.path.join(ROOT, path)):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8') as f:
            text = f.read()
        if target in RULES | REPORT:
            for inc in included_headers(text, path, include_dirs):
                if owner.get(inc) in WINDOWS:
                    problems.append(f'include: {path} ({target}) includes window header {inc}')
            allowed = REPORT_MODULES if target in REPORT else frozenset()
            for n, inc, module in module_includes(text, module_headers, allowed):
                problems.append(f'include: {path}:{n} ({target}) includes <{inc}> of {module}')
            # What a header that no target lists brings in counts as the file's own.
            for header, header_text in unlisted_headers(text, path, include_dirs, owner):
                for inc in included_headers(header_text, header, include_dirs):
                    if owner.get(inc) in WINDOWS:
                        problems.append(f'include: {path} ({target}) reaches window header {inc} through {header}')
                for n, inc, module in module_includes(header_text, module_headers, allowed):
                    problems.append(
                        f'include: {path} ({target}) reaches <{inc}> of {module} through {header}:{n}')
        if target in WINDOWS:
            for n, line in sql_lines(text):
                problems.append(f'sql: {path}:{n}: {" ".join(line.split())}')
            # A header no target lists is read as the window file's own, once.
            for header, header_text in unlisted_headers(text, path, include_dirs, owner):
                if header not in sql_headers:
                    sql_headers.add(header)
                    for n, line in sql_lines(header_text):
                        problems.append(f'sql: {header}:{n} (through {path}): {" ".join(line.split())}')

    problems.extend(unlinked_rules_files(build, labels))

    for p in problems:
        print(p)
    print(f'{len(problems)} problem(s)')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
