#!/usr/bin/env python3
"""What scripts/layers.py finds: SQL in a window file in any letter case, in one literal, spread
over the literals of a statement or built up over several, or in a header no target lists that the
window file includes (and not a word in a comment or a window's text), a window header
or a header of Qt's window modules included by a rules file (resolved as the compiler resolves it),
the links a rules library must not have, and a rules file no rules or server test program links
(objects and programs built by the system's C compiler and read by nm). Every folder it writes is
in the system's temporary folder."""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))
import layers  # noqa: E402


class SqlInWindowFiles(unittest.TestCase):
    def test_statements_in_any_case_are_found(self):
        for source in ['QString s = "select * From URUNLER";',
                       'vb.KayitDizisiOLUSTUR(QStringLiteral("SELECT barkod FROM URUNLER"));',
                       'q = QStringLiteral("Update URUNLER "\n    "Set stok = 0");',
                       'x = "delete from KASA where otokod = ?";',
                       'x = "Insert Into KASA (tutar) VALUES (?)";',
                       'x = "insert or replace into KASA (tutar) VALUES (?)";',
                       'x = "create table T (a)";',
                       'x = QStringLiteral("select ") + sutunlar + QStringLiteral(" from T");',
                       'vb.SQL_KOMUT_ISLE("Pragma cache_size = 10");',
                       'char c = \'"\'; auto s = "DELETE FROM T";']:
            with self.subTest(source=source):
                self.assertEqual(len(layers.sql_lines(source)), 1)

    def test_statements_the_check_missed_are_found(self):
        # Each row a statement that passed the check before: spread over literals, a statement of
        # its own kind, a raw string over several lines, or behind a digit separator.
        for source in ['x = QStringLiteral("DELETE ") + QStringLiteral("FROM T");',
                       'x = QString("DELETE ") + "FROM T";',
                       'x = QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET a = ?");',
                       'x = QStringLiteral("INSERT ")\n    + QStringLiteral("INTO T VALUES (?)");',
                       'vb.SQL_KOMUT_ISLE(QStringLiteral("REPLACE INTO AYARLAR (ad, deger) VALUES (?, ?)"));',
                       'vb.SQL_KOMUT_ISLE(QStringLiteral("VACUUM"));',
                       'vb.SQL_KOMUT_ISLE(QStringLiteral("ATTACH DATABASE ? AS yedek"), {yol});',
                       'vb.SQL_KOMUT_ISLE("DETACH DATABASE yedek");',
                       'vb.SQL_KOMUT_ISLE("BEGIN IMMEDIATE TRANSACTION");',
                       'q = QStringLiteral(R"(SELECT barkod\n      FROM URUNLER\n     WHERE stok < 0)");',
                       'q = QString::fromUtf8(u8R"sql(DELETE\nFROM "KASA")sql");',
                       'const int n = 200\'000; q = "DELETE FROM T";']:
            with self.subTest(source=source):
                self.assertEqual(len(layers.sql_lines(source)), 1, layers.sql_lines(source))

    def test_words_that_are_no_statement_pass(self):
        for source in ['#pragma once',
                       '#include "reports/select.h"\n#include "from.h"',
                       '// select the row the user clicked, then update the list from it',
                       '/* DELETE FROM T */ int a = 1;',
                       'label->setText(QStringLiteral("Seçilen satırı güncelle"));',
                       'list->selectAll(); model->update();',
                       'QString s = "Kayıt silindi";',
                       'kutu(QStringLiteral("Seçilen satır silinsin mi?"), QStringLiteral("UYARI"));',
                       'a("delete"); b("from");',
                       'QString s = QStringLiteral("Stok güncelle"); s += QStringLiteral(" set");',
                       'baslik("Satış sonu"); dugme("Bitir"); s = "delete"; t += "from";',
                       'tus(QStringLiteral("Release")); tus(QStringLiteral("Endeks"));',
                       'label->setText(QStringLiteral("Seçili\\tsatır\\nsilinsin mi?"));',
                       'const int n = 200\'000; QString s = "Kayıt";',
                       # A constant, a function's text and a printf form that make no statement.
                       'const char *baslik = "Sil"; kutu(QString::fromLatin1(baslik) + " seçilen satırlar");',
                       'static QString baslik() { return QStringLiteral("Kayıtları sil"); }\n'
                       'void f() { kutu(baslik() + QStringLiteral(" mi?")); }',
                       'kutu(QString::asprintf("%s satır silindi (%d%%)", ad, oran));',
                       'kutu(QStringLiteral("Satır\\x20silindi"));']:
            with self.subTest(source=source):
                self.assertEqual(layers.sql_lines(source), [])

    def test_the_line_of_a_statement(self):
        self.assertEqual(layers.sql_lines('a();\n\nb("x",\n  "SELECT a FROM b");\n'),
                         [(4, 'SELECT a FROM b')])
        self.assertEqual(layers.sql_lines('a();\nq = QStringLiteral("DELETE ")\n  + QStringLiteral("FROM T");\n'),
                         [(2, 'DELETE  FROM T')])
        self.assertEqual(layers.sql_lines('a();\nq = R"(SELECT a\nFROM b)";\nc("x");\n'),
                         [(2, 'SELECT a\nFROM b')])


class WindowModulesInRulesFiles(unittest.TestCase):
    # A part of what Qt's folders hold, as qt_module_headers reads them.
    HEADERS = {'QtWidgets': {'QMessageBox', 'QWidget', 'qmessagebox.h'}, 'QtPrintSupport': {'QPrinter'},
               'QtCharts': {'QChartView'}}

    def test_an_include_of_a_window_module_is_found(self):
        for source, module in [('#include <QtWidgets/QMessageBox>', 'QtWidgets'),
                               ('#include <QtWidgets>', 'QtWidgets'),
                               ('#include <QMessageBox>', 'QtWidgets'),
                               ('  #  include "QtWidgets/qmessagebox.h"', 'QtWidgets'),
                               ('#include <QtPrintSupport/QPrinter>', 'QtPrintSupport'),
                               ('#include <QPrinter>', 'QtPrintSupport'),
                               ('#include <QtCharts/QChartView>', 'QtCharts'),
                               ('#include <QtMultimedia/QAudioSink>', 'QtMultimedia')]:
            with self.subTest(source=source):
                found = layers.module_includes('#include "common/decimal.h"\n' + source + '\n', self.HEADERS)
                self.assertEqual([(n, m) for n, _, m in found], [(2, module)])

    def test_what_rules_files_may_include_passes(self):
        for source in ['#include <QString>', '#include <QtCore/QString>', '#include <QImage>',
                       '#include <QtGui/QColor>', '#include "common/decimal.h"', '// #include <QMessageBox>',
                       '#include "tests/support/QtWidgetsYok.h"']:
            with self.subTest(source=source):
                self.assertEqual(layers.module_includes(source, self.HEADERS), [])

    def test_the_report_files_may_include_the_printer_only(self):
        self.assertEqual(layers.module_includes('#include <QtPrintSupport/QPrinter>\n#include <QPrinter>\n',
                                                self.HEADERS, layers.REPORT_MODULES), [])
        self.assertEqual(layers.module_includes('#include <QtWidgets/QWidget>\n', self.HEADERS, layers.REPORT_MODULES),
                         [(1, 'QtWidgets/QWidget', 'QtWidgets')])

    def test_the_module_folders_beside_qt_core(self):
        with tempfile.TemporaryDirectory() as qt:
            for folder, name in [('QtCore', 'QString'), ('QtWidgets', 'QMessageBox'), ('QtGui', 'QImage')]:
                os.makedirs(os.path.join(qt, folder))
                open(os.path.join(qt, folder, name), 'w').close()
            self.assertEqual(layers.qt_module_headers([os.path.join(qt, 'QtCore'), '/usr/include']),
                             {'QtWidgets': {'QMessageBox'}})


class IncludesResolved(unittest.TestCase):
    def test_an_include_beside_the_file_or_from_the_root(self):
        with tempfile.TemporaryDirectory() as root, mock.patch.object(layers, 'ROOT', root):
            os.makedirs(os.path.join(root, 'till'))
            for name in ['till/anaform.h', 'till/sepet.cpp']:
                open(os.path.join(root, name), 'w').close()
            text = '#include "anaform.h"\n#include "till/anaform.h"\n#include "yok.h"\n'
            found = layers.included_headers(text, os.path.join('till', 'sepet.cpp'), ['.'])
            self.assertEqual(found, [os.path.join('till', 'anaform.h')] * 2)


class Links(unittest.TestCase):
    def test_a_path_through_another_library_counts(self):
        edges = {'velostra_till_core': {'velostra_raporcikti'}, 'velostra_raporcikti': {'velostra_report'},
                 'velostra_report': {'Qt6::PrintSupport'}, 'Qt6::PrintSupport': {'Qt6::Widgets'}}
        linked = layers.reaches(edges, 'velostra_till_core')
        self.assertIn('Qt6::Widgets', linked & layers.TOOLKIT)
        self.assertIn('velostra_raporcikti', linked & layers.REPORT)

    def test_the_graph_and_the_files_the_configure_wrote(self):
        with tempfile.TemporaryDirectory() as root, mock.patch.object(layers, 'ROOT', root):
            build = os.path.join(root, 'build')
            os.makedirs(build)
            with open(os.path.join(build, 'velostra-links.tsv'), 'w', encoding='utf-8') as f:
                f.write('velostra_till_core\tvelostra_raporcikti\nvelostra_raporcikti\tQt6::PrintSupport\n'
                        'Qt6::PrintSupport\tQt6::Widgets\n')
            made = os.path.join(build, 'data', 'qrc_schema.cpp')
            with open(os.path.join(build, 'velostra-sources.tsv'), 'w', encoding='utf-8') as f:
                f.write('velostra_cash\t%s\nvelostra_kasa\t%s\nvelostra_cash\t%s\nvelostra_data\t%s\n' % (
                    os.path.join(root, 'cash', 'kasarapor.cpp'), os.path.join(root, 'cash', 'kasarapor.cpp'),
                    os.path.join(root, 'cash', 'kasarapor.h'), made))
            self.assertIn('Qt6::Widgets', layers.reaches(layers.link_graph(build), 'velostra_till_core'))
            # The first target that lists a file owns it; what the build generates is no source.
            self.assertEqual(layers.target_files(build), {os.path.join('cash', 'kasarapor.cpp'): 'velostra_cash',
                                                          os.path.join('cash', 'kasarapor.h'): 'velostra_cash'})


class WholeCheck(unittest.TestCase):
    """layers.main() over a build folder as the configure writes it: what it prints and returns."""

    # The program's libraries as they link today (a part of them), and Qt's alias targets.
    CLEAN = ('velostra_till_core\tvelostra_data\nvelostra_till_core\tQt6::Gui\n'
             'velostra_data\tvelostra_common\nvelostra_data\tQt6::Gui\nvelostra_common\tQt6::Core\n'
             'velostra_data\tOpenSSL::Crypto\n'
             'velostra_kasa\tvelostra_calismakitabi\nvelostra_calismakitabi\tQt6::Core\n'
             'velostra_announcements_kurallar\tQt6::Network\n'
             'velostra_till\tvelostra_till_core\nvelostra_till\tQt6::Widgets\n'
             'velostra_testsupport\tQt6::Network\nvelostra_testsupport\tvelostra_data\n'
             'velostra_testsupport_pencere\tvelostra_testsupport\nvelostra_testsupport_pencere\tQt6::Widgets\n'
             'tst_sepet\tvelostra_testsupport\ntst_sepet\tvelostra_till_core\n'
             'tst_anaform\tvelostra_testsupport_pencere\ntst_anaform\tvelostra_till\n'
             'Qt::Widgets\tQt6::Widgets\nQt::Network\tQt6::Network\nQt6::Widgets\tQt6::Gui\n')

    def run_check(self, links, files=None, qt_headers=None, tests='tst_sepet\trules\n', objects=None, programs=None):
        """files: repository path -> (its library or None, its text); qt_headers: Qt module -> file names;
        tests: the test programs' labels as the configure writes them; objects: repository path ->
        (its static library, its object file) as the build leaves them; programs: test program ->
        its built file."""
        with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as include, \
                mock.patch.object(layers, 'ROOT', root):
            build = os.path.join(root, 'build')
            os.makedirs(build)
            with open(os.path.join(build, 'velostra-links.tsv'), 'w', encoding='utf-8') as f:
                f.write(links)
            with open(os.path.join(build, 'velostra-tests.tsv'), 'w', encoding='utf-8') as f:
                f.write(tests)
            open(os.path.join(build, 'velostra-types.tsv'), 'w').close()
            with open(os.path.join(build, 'velostra-sources.tsv'), 'w', encoding='utf-8') as f:
                for path, (target, text) in (files or {}).items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), 'w', encoding='utf-8') as source:
                        source.write(text)
                    if target:  # None: a file no target lists
                        f.write('%s\t%s\n' % (target, os.path.join(root, path)))
            qt = os.path.join(include, 'qt6')
            for module, names in (qt_headers or {'QtCore': {'QString'}}).items():
                os.makedirs(os.path.join(qt, module))
                for name in names:
                    open(os.path.join(qt, module, name), 'w').close()
            flags = '-I%s -isystem %s' % (root, os.path.join(qt, 'QtCore'))
            commands = [{'directory': build, 'file': os.path.join(root, 'common', 'decimal.cpp'),
                         'command': 'c++ %s -c common/decimal.cpp' % flags,
                         'output': 'common/CMakeFiles/velostra_common.dir/decimal.cpp.o'}]
            if objects is not None:
                commands = self.built_objects(root, build, objects, programs or {}, flags)
            with open(os.path.join(build, 'compile_commands.json'), 'w') as f:
                json.dump(commands, f)
            out = io.StringIO()
            with mock.patch.object(sys, 'argv', ['layers.py', build]), contextlib.redirect_stdout(out):
                rc = layers.main()
            return rc, out.getvalue().splitlines()

    @staticmethod
    def built_objects(root, build, objects, programs, flags):
        """The compile database of the objects built beforehand (repository path -> (its library, its
        object file)), their libraries' kinds, and the programs built beforehand (name -> its file)
        put where the build puts test programs."""
        commands = []
        for path, (library, made) in objects.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            open(os.path.join(root, path), 'w').close()
            commands.append({'directory': build, 'file': os.path.join(root, path),
                             'command': 'c++ %s -c %s' % (flags, path), 'output': made})
        with open(os.path.join(build, 'velostra-types.tsv'), 'w', encoding='utf-8') as f:
            f.write(''.join('%s\tSTATIC_LIBRARY\n' % library for library in {lib for lib, _ in objects.values()}))
        os.makedirs(os.path.join(build, 'tests'))
        for name, made in programs.items():
            shutil.copy(made, os.path.join(build, 'tests', name))
            if os.path.isfile(made + '.map'):
                shutil.copy(made + '.map', os.path.join(build, 'tests', name + '.map'))
        return commands

    def test_the_libraries_as_they_are_pass(self):
        self.assertEqual(self.run_check(self.CLEAN), (0, ['0 problem(s)']))

    def test_a_rules_library_that_links_the_toolkit_or_the_network_fails(self):
        for extra, expected in [
                ('velostra_till_core\tQt::Widgets\n', 'link: rules library velostra_till_core links Qt6::Widgets'),
                ('velostra_calismakitabi\tQt6::PrintSupport\n',
                 'link: rules library velostra_kasa links Qt6::PrintSupport'),
                ('velostra_data\tQt::Network\n', 'link: rules library velostra_till_core links Qt6::Network'),
                ('velostra_data\tQt6::Network\n', 'link: rules library velostra_data links Qt6::Network'),
                ('velostra_common\tvelostra_raporcikti\n',
                 'link: rules library velostra_data links velostra_raporcikti'),
                ('velostra_kasa\tvelostra_till\n', 'link: rules library velostra_kasa links velostra_till')]:
            with self.subTest(extra=extra):
                rc, lines = self.run_check(self.CLEAN + extra)
                self.assertEqual(rc, 1)
                self.assertIn(expected, lines)

    def test_libcrypto_in_the_data_layer_passes_and_the_toolkit_beside_it_still_fails(self):
        # libcrypto (the password digests) is no Qt module: the data library and every rules
        # library above it may reach it, and what they must not reach still fails beside it.
        self.assertEqual(self.run_check(self.CLEAN), (0, ['0 problem(s)']))
        for extra, expected in [
                ('velostra_data\tQt6::Widgets\n', 'link: rules library velostra_data links Qt6::Widgets'),
                ('velostra_data\tQt6::Network\n', 'link: rules library velostra_data links Qt6::Network')]:
            with self.subTest(extra=extra):
                rc, lines = self.run_check(self.CLEAN + extra)
                self.assertEqual(rc, 1)
                self.assertIn(expected, lines)

    def test_a_rules_test_program_that_reaches_the_toolkit_fails(self):
        # Each row a way a rules program came to the window toolkit; a windows program may.
        tests = 'tst_sepet\trules\ntst_anaform\twindows\ntst_sunucu\tserver\n'
        self.assertEqual(self.run_check(self.CLEAN, tests=tests), (0, ['0 problem(s)']))
        for extra, expected in [
                ('tst_sepet\tvelostra_testsupport_pencere\n', ['link: rules test tst_sepet links Qt6::Widgets']),
                ('velostra_testsupport\tQt6::Widgets\n', ['link: rules test tst_sepet links Qt6::Widgets']),
                ('tst_sepet\tvelostra_till\n', ['link: rules test tst_sepet links Qt6::Widgets',
                                                 'link: rules test tst_sepet links velostra_till']),
                ('tst_sunucu\tvelostra_testsupport\ntst_sunucu\tQt6::PrintSupport\n',
                 ['link: server test tst_sunucu links Qt6::PrintSupport'])]:
            with self.subTest(extra=extra):
                rc, lines = self.run_check(self.CLEAN + extra, tests=tests)
                self.assertEqual((rc, lines), (1, expected + ['%d problem(s)' % len(expected)]))

    def test_what_every_window_shares_linking_the_products_fails(self):
        # The number boxes' guard once brought the products' library (and its spreadsheet reader)
        # into access; directly or through another library, it must not come back.
        for extra, expected in [
                ('velostra_access\tvelostra_products_core\n', 'link: velostra_access links velostra_products_core'),
                ('velostra_access_ui\tvelostra_till_core\nvelostra_till_core\tvelostra_products_core\n',
                 'link: velostra_access_ui links velostra_products_core')]:
            with self.subTest(extra=extra):
                rc, lines = self.run_check(self.CLEAN + extra)
                self.assertEqual(rc, 1)
                self.assertIn(expected, lines)

    def test_a_library_of_the_program_that_links_the_tests_helpers_fails(self):
        rc, lines = self.run_check(self.CLEAN + 'velostra_data\tvelostra_platform_scripted\n')
        self.assertEqual(rc, 1)
        self.assertIn("link: library velostra_data links the tests' velostra_platform_scripted", lines)

    def test_a_library_in_no_layer_fails(self):
        rc, lines = self.run_check(self.CLEAN + 'velostra_yeni\tQt6::Core\nvelostra_till\tvelostra_yeni\n')
        self.assertEqual(rc, 1)
        self.assertEqual(lines, ['layer: library velostra_yeni stands in no layer (add it to scripts/layers.py)',
                                 '1 problem(s)'])

    def test_a_window_module_included_by_a_rules_file_fails(self):
        qt = {'QtCore': {'QString'}, 'QtWidgets': {'QMessageBox'}, 'QtPrintSupport': {'QPrinter'}}
        sepet = '#include "common/decimal.h"\n#include <QtWidgets/QMessageBox>\n\nvoid f() { QMessageBox::about(0, "", ""); }\n'
        for files, expected in [
                ({'till/sepet.cpp': ('velostra_till_core', sepet)},
                 ['include: till/sepet.cpp:2 (velostra_till_core) includes <QtWidgets/QMessageBox> of QtWidgets']),
                ({'till/sepet.h': ('velostra_till_core', '#pragma once\n#include <QMessageBox>\n')},
                 ['include: till/sepet.h:2 (velostra_till_core) includes <QMessageBox> of QtWidgets']),
                ({'report/rapor.cpp': ('velostra_report', '#include <QPrinter>\n#include <QtWidgets/QMessageBox>\n')},
                 ['include: report/rapor.cpp:2 (velostra_report) includes <QtWidgets/QMessageBox> of QtWidgets'])]:
            with self.subTest(files=list(files)):
                rc, lines = self.run_check(self.CLEAN, files, qt)
                self.assertEqual((rc, lines), (1, expected + ['1 problem(s)']))
        # The same includes in a window file are the window's own.
        self.assertEqual(self.run_check(self.CLEAN, {'till/anaform.cpp': ('velostra_till', sepet)}, qt),
                         (0, ['0 problem(s)']))

    def test_sql_spread_over_a_window_file_fails(self):
        pencere = ('#include "till/anaform.h"\n\nvoid anaform::sil()\n{\n'
                   '    vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE ") + QStringLiteral("FROM KAYITLAR"));\n'
                   '    vb->SQL_KOMUT_ISLE(QStringLiteral(R"(SELECT barkod\n      FROM URUNLER)"));\n'
                   '    vb->SQL_KOMUT_ISLE(QStringLiteral("VACUUM"));\n}\n')
        rc, lines = self.run_check(self.CLEAN, {'till/anaform.cpp': ('velostra_till', pencere)})
        self.assertEqual((rc, lines), (1, ['sql: till/anaform.cpp:5: DELETE FROM KAYITLAR',
                                           'sql: till/anaform.cpp:6: SELECT barkod FROM URUNLER',
                                           'sql: till/anaform.cpp:8: VACUUM', '3 problem(s)']))

    def test_faults_planted_past_the_check_fail(self):
        # Each row a fault that once passed: a window module reached through a header no target
        # lists, a window header included with <>, and SQL the check did not read as SQL.
        qt = {'QtCore': {'QString'}, 'QtWidgets': {'QMessageBox'}}
        kural = '#include "till/yardim.h"\n\nint f() { return 1; }\n'
        yardim = '#pragma once\n#include <QtWidgets/QMessageBox>\n'
        anaform_h = ('velostra_till', '#pragma once\nclass anaform;\n')

        def pencere(satir):
            return {'till/anaform.cpp': ('velostra_till', '#include "till/anaform.h"\n\nvoid f()\n{\n' + satir + '\n}\n')}

        for files, expected in [
                ({'till/sepet.cpp': ('velostra_till_core', kural), 'till/yardim.h': (None, yardim)},
                 ['include: till/sepet.cpp (velostra_till_core) reaches <QtWidgets/QMessageBox> of QtWidgets '
                  'through till/yardim.h:2']),
                ({'till/sepet.cpp': ('velostra_till_core', '#include "till/ara.h"\n'),
                  'till/ara.h': (None, '#pragma once\n#include "till/yardim.h"\n'), 'till/yardim.h': (None, yardim)},
                 ['include: till/sepet.cpp (velostra_till_core) reaches <QtWidgets/QMessageBox> of QtWidgets '
                  'through till/yardim.h:2']),
                ({'till/sepet.cpp': ('velostra_till_core', '#include <till/anaform.h>\n'), 'till/anaform.h': anaform_h},
                 ['include: till/sepet.cpp (velostra_till_core) includes window header till/anaform.h']),
                ({'till/sepet.cpp': ('velostra_till_core', '#include "till/ara.h"\n'),
                  'till/ara.h': (None, '#pragma once\n#include <till/anaform.h>\n'), 'till/anaform.h': anaform_h},
                 ['include: till/sepet.cpp (velostra_till_core) reaches window header till/anaform.h through '
                  'till/ara.h']),
                (pencere('#define SORGU "SELECT barkod FROM URUNLER"'),
                 ['sql: till/anaform.cpp:5: SELECT barkod FROM URUNLER']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE \\"URUNLER\\" SET stok = 0"));'),
                 ['sql: till/anaform.cpp:5: UPDATE \\"URUNLER\\" SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE main.URUNLER SET stok = 0"));'),
                 ['sql: till/anaform.cpp:5: UPDATE main.URUNLER SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER AS u SET stok = 0"));'),
                 ['sql: till/anaform.cpp:5: UPDATE URUNLER AS u SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE/**/FROM KASA"));'),
                 ['sql: till/anaform.cpp:5: DELETE/**/FROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("BEGIN IMMEDIATE"));'),
                 ['sql: till/anaform.cpp:5: BEGIN IMMEDIATE']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("COMMIT"));'), ['sql: till/anaform.cpp:5: COMMIT']),
                # An escaped line break or tab between the words, a statement built over two C++
                # statements, a savepoint's release, a bare END, a quoted name with no blank after it.
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER\\n" "SET A=1"));'),
                 ['sql: till/anaform.cpp:5: UPDATE URUNLER\\nSET A=1']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE\\nFROM KASA"));'),
                 ['sql: till/anaform.cpp:5: DELETE\\nFROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("INSERT\\tINTO KASA VALUES (1)"));'),
                 ['sql: till/anaform.cpp:5: INSERT\\tINTO KASA VALUES (1)']),
                (pencere('    QString s = QStringLiteral("UPDATE URUNLER");\n    s += QStringLiteral(" SET A=1");\n'
                         '    vb->SQL_KOMUT_ISLE(s);'), ['sql: till/anaform.cpp:5: UPDATE URUNLER SET A=1']),
                (pencere('    QString s;\n    s.append("DELETE");\n    if (hepsi)\n        s.append(" FROM KASA");'),
                 ['sql: till/anaform.cpp:6: DELETE FROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("RELEASE sp"));'), ['sql: till/anaform.cpp:5: RELEASE sp']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("END"));'), ['sql: till/anaform.cpp:5: END']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE \\"T\\"SET A=1"));'),
                 ['sql: till/anaform.cpp:5: UPDATE \\"T\\"SET A=1']),
                # SQL made with QString::arg: a table's name, or the statement's own keyword, put in
                # by a placeholder; a statement joined from two strings, a keyword chosen by ?:, and
                # a table named with its index.
                (pencere('    vb->SQL_KOMUT_ISLE(QString("UPDATE %1 SET a=1").arg(t));'),
                 ['sql: till/anaform.cpp:5: UPDATE %1 SET a=1']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("%1 FROM URUNLER").arg("DELETE"));'),
                 ['sql: till/anaform.cpp:5: DELETE FROM URUNLER']),
                (pencere('    QString islem = QStringLiteral("DELETE");\n    QString tablo = QStringLiteral(" FROM URUNLER");\n'
                         '    vb->SQL_KOMUT_ISLE(islem + tablo);'), ['sql: till/anaform.cpp:7: DELETE FROM URUNLER']),
                (pencere('    vb->SQL_KOMUT_ISLE(QString("UPDATE ") + (yoksay ? "OR IGNORE" : "OR ABORT") +\n'
                         '                       " URUNLER SET stok = 0");'),
                 ['sql: till/anaform.cpp:5: UPDATE OR ABORT URUNLER SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE URUNLER INDEXED BY URUNLER_barkod SET stok = 0"));'),
                 ['sql: till/anaform.cpp:5: UPDATE URUNLER INDEXED BY URUNLER_barkod SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("UPDATE main.URUNLER AS u NOT INDEXED SET stok = 0"));'),
                 ['sql: till/anaform.cpp:5: UPDATE main.URUNLER AS u NOT INDEXED SET stok = 0']),
                # A keyword held in a constant (const char *, char[]), returned by a function or a
                # lambda of the file, put in by printf's %s (a name or the keyword), or a blank spelt
                # as a hex escape, in one literal or at the end of the first of two.
                (pencere('    const char *islem = "DELETE";\n'
                         '    vb->SQL_KOMUT_ISLE(QString::fromLatin1(islem) + QStringLiteral(" FROM KASA"));'),
                 ['sql: till/anaform.cpp:6: DELETE FROM KASA']),
                (pencere('    static constexpr char islem[] = "DELETE";\n'
                         '    vb->SQL_KOMUT_ISLE(QLatin1String(islem) + QStringLiteral(" FROM KASA"));'),
                 ['sql: till/anaform.cpp:6: DELETE FROM KASA']),
                ({'till/anaform.cpp': ('velostra_till', '#include "till/anaform.h"\n\nstatic QString islem()\n{\n'
                                       '    return QStringLiteral("DELETE");\n}\n\nvoid anaform::sil()\n{\n'
                                       '    vb->SQL_KOMUT_ISLE(islem() + QStringLiteral(" FROM KASA"));\n}\n')},
                 ['sql: till/anaform.cpp:10: DELETE FROM KASA']),
                (pencere('    const auto islem = [] { return QStringLiteral("DELETE"); };\n'
                         '    vb->SQL_KOMUT_ISLE(islem() + QStringLiteral(" FROM KASA"));'),
                 ['sql: till/anaform.cpp:6: DELETE FROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QString::asprintf("UPDATE %s SET stok = 0", tablo));'),
                 ['sql: till/anaform.cpp:5: UPDATE %s SET stok = 0']),
                (pencere('    vb->SQL_KOMUT_ISLE(QString::asprintf("%s FROM KASA", "DELETE"));'),
                 ['sql: till/anaform.cpp:5: DELETE FROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE\\x20FROM KASA"));'),
                 ['sql: till/anaform.cpp:5: DELETE\\x20FROM KASA']),
                (pencere('    vb->SQL_KOMUT_ISLE(QStringLiteral("DELETE\\x20" "FROM KASA"));'),
                 ['sql: till/anaform.cpp:5: DELETE\\u0020FROM KASA']),
                # SQL in a header no target lists, included by a window file.
                ({'till/anaform.cpp': ('velostra_till', '#include "till/sorgular.h"\n\nvoid f() { calistir(Sorgu); }\n'),
                  'till/sorgular.h': (None, '#pragma once\n\ninline const char *Sorgu = "DELETE FROM KASA";\n')},
                 ['sql: till/sorgular.h:3 (through till/anaform.cpp): DELETE FROM KASA'])]:
            with self.subTest(files=files):
                rc, lines = self.run_check(self.CLEAN, files, qt)
                self.assertEqual((rc, lines), (1, expected + ['1 problem(s)']))
        # A header no target lists that brings in nothing of a window passes, and so does a window
        # file's own window module through one.
        self.assertEqual(self.run_check(self.CLEAN, {'till/sepet.cpp': ('velostra_till_core', kural),
                                                     'till/yardim.h': (None, '#pragma once\n#include <QString>\n')},
                                        qt), (0, ['0 problem(s)']))
        self.assertEqual(self.run_check(self.CLEAN, {'till/anaform.cpp': ('velostra_till', kural),
                                                     'till/yardim.h': (None, yardim)}, qt), (0, ['0 problem(s)']))


@unittest.skipUnless(shutil.which('cc') and shutil.which('ar') and shutil.which('nm'), 'no C compiler, ar or nm here')
class UnlinkedRulesFiles(unittest.TestCase):
    """A file of a rules library that no rules or server test program links: a window call in it
    would link, since only programs with the window toolkit hold it. The objects and programs are
    built by the system's C compiler as the build makes them: each file's object in its library's
    archive, each program linked with the archives and a link map, taking only the objects it
    calls into."""

    # Files that were once linked by no rules program, each with its library.
    FILES = [('startup/superadmin.cpp', 'velostra_startup_kurallar'),
             ('startup/kasaparolasi.cpp', 'velostra_startup_kurallar'),
             ('maintenance/vt_bakim.cpp', 'velostra_maintenance_kurallar'),
             ('till/fis.cpp', 'velostra_till_core'),
             ('announcements/duyurusayfasi.cpp', 'velostra_announcements_kurallar'),
             ('common/dosyakilidi.cpp', 'velostra_common')]
    TESTS = 'tst_kurallar\trules\ntst_sunucu\tserver\ntst_pencere\twindows\n'

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        built = cls.folder.name
        sources = []
        for i in range(len(cls.FILES)):
            # Each file's own function, and an inline function's copy (weak) that each file holds
            # as the compiler leaves it; every program holds a copy of its own, which brings none
            # of the files in.
            sources.append(os.path.join(built, 'kaynak%d.c' % i))
            with open(sources[-1], 'w', encoding='utf-8') as f:
                f.write('__attribute__((weak)) int ortak(void) { return 0; }\n'
                        'int islev%d(void) { return ortak() + %d; }\n' % (i, i))
        subprocess.run(['cc', '-c'] + sources, cwd=built, check=True, timeout=120)
        cls.objects, archives = {}, {}
        for i, (path, library) in enumerate(cls.FILES):
            made = os.path.join(built, os.path.dirname(path), 'CMakeFiles', library + '.dir',
                                os.path.basename(path) + '.o')
            os.makedirs(os.path.dirname(made), exist_ok=True)
            os.rename(os.path.join(built, 'kaynak%d.o' % i), made)
            cls.objects[path] = (library, made)
            archives.setdefault(os.path.join(built, 'lib%s.a' % library), []).append(made)
        for archive, members in archives.items():
            subprocess.run(['ar', 'rcs', archive] + members, check=True, timeout=120)
        cls.programs = {}
        every = tuple(range(len(cls.FILES)))
        # Programs calling the files of the numbers given; with a stand-in, a program calling every
        # file that defines the function of one of them itself, as a test's stand-in would.
        for calls, stand_in in ({(every, None), (every[:3], None), (every[3:], None), ((), None)} |
                                {(tuple(j for j in every if j != i), None) for i in every} |
                                {(every, i) for i in every}):
            source = os.path.join(built, 'program.c')
            with open(source, 'w', encoding='utf-8') as f:
                f.write('int ortak(void) { return 1; }\n' + ''.join('int islev%d(void);\n' % i for i in calls) +
                        ('' if stand_in is None else 'int islev%d(void) { return 0; }\n' % stand_in) +
                        'int main(void) { return ortak()' + ''.join(' + islev%d()' % i for i in calls) + '; }\n')
            made = os.path.join(built, 'program' + ''.join('_%d' % i for i in calls) +
                                ('' if stand_in is None else '_yerine%d' % stand_in))
            subprocess.run(['cc', source] + sorted(archives) + ['-o', made, '-Wl,-Map=%s.map' % made], check=True,
                           timeout=120)
            cls.programs[calls if stand_in is None else (calls, stand_in)] = made

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def check(self, programs, without_map=()):
        """The whole check with the test programs calling the files given by their numbers (or built
        as given by a key of self.programs); those named in without_map have lost their link map."""
        made = {name: self.programs[calls if isinstance(calls, tuple) else tuple(calls)]
                for name, calls in programs.items()}
        with tempfile.TemporaryDirectory() as folder:
            for name in without_map:
                made[name] = shutil.copy(made[name], os.path.join(folder, name))
            return WholeCheck().run_check(WholeCheck.CLEAN, tests=self.TESTS, objects=self.objects, programs=made)

    def test_every_file_linked_by_a_windowless_program_passes(self):
        every = range(len(self.FILES))
        self.assertEqual(self.check({'tst_kurallar': every[:3], 'tst_sunucu': every[3:], 'tst_pencere': ()}),
                         (0, ['0 problem(s)']))

    def test_a_file_no_windowless_program_links_fails(self):
        # Each row a file left out of the rules and server programs; a window program that calls
        # it does not count, nor does the inline function's copy every program holds.
        for i, (path, library) in enumerate(self.FILES):
            others = [j for j in range(len(self.FILES)) if j != i]
            with self.subTest(path=path):
                self.assertEqual(
                    self.check({'tst_kurallar': others, 'tst_sunucu': (), 'tst_pencere': range(len(self.FILES))}),
                    (1, ['unlinked: %s (%s) is linked by no rules or server test program, so a window call in '
                         'it would still link' % (path, library), '1 problem(s)']))

    def test_a_stand_in_for_a_files_function_does_not_link_it(self):
        # Each row a rules program that calls every file but defines one file's function itself,
        # as a test's stand-in would: the program holds a symbol of the file's name, but the linker
        # never took the file in.
        every = tuple(range(len(self.FILES)))
        for i, (path, library) in enumerate(self.FILES):
            with self.subTest(path=path):
                self.assertEqual(
                    self.check({'tst_kurallar': (every, i), 'tst_sunucu': (), 'tst_pencere': every}),
                    (1, ['unlinked: %s (%s) is linked by no rules or server test program, so a window call in '
                         'it would still link' % (path, library), '1 problem(s)']))

    def test_a_windowless_program_without_its_link_map_fails(self):
        every = range(len(self.FILES))
        self.assertEqual(
            self.check({'tst_kurallar': every, 'tst_sunucu': (), 'tst_pencere': ()}, without_map=['tst_sunucu']),
            (1, ['unlinked: server test tst_sunucu has no link map (tests/tst_sunucu.map): link it again',
                 '1 problem(s)']))

    def test_a_windowless_program_not_built_fails(self):
        self.assertEqual(self.check({'tst_kurallar': range(len(self.FILES)), 'tst_pencere': ()}),
                         (1, ['unlinked: server test tst_sunucu is not built (build the tests first)',
                              '1 problem(s)']))


if __name__ == '__main__':
    unittest.main()
