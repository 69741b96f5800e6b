#!/usr/bin/env python3
"""What scripts/layers.py finds: SQL in a window file in any letter case (and not a word in a
comment or a window's text), a window header included by a rules file (resolved as the compiler
resolves it), and the links a rules library must not have."""

import contextlib
import io
import os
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

    def test_words_that_are_no_statement_pass(self):
        for source in ['#pragma once',
                       '// select the row the user clicked, then update the list from it',
                       '/* DELETE FROM T */ int a = 1;',
                       'label->setText(QStringLiteral("Seçilen satırı güncelle"));',
                       'list->selectAll(); model->update();',
                       'QString s = "Kayıt silindi";']:
            with self.subTest(source=source):
                self.assertEqual(layers.sql_lines(source), [])

    def test_the_line_of_a_statement(self):
        self.assertEqual(layers.sql_lines('a();\n\nb("x",\n  "SELECT a FROM b");\n'),
                         [(4, 'SELECT a FROM b')])


class IncludesResolved(unittest.TestCase):
    def test_an_include_beside_the_file_or_from_the_root(self):
        with tempfile.TemporaryDirectory(dir=layers.ROOT) as tmp:
            rel = os.path.relpath(tmp, layers.ROOT)
            os.makedirs(os.path.join(tmp, 'till'))
            for name in ['till/anaform.h', 'till/sepet.cpp']:
                open(os.path.join(tmp, name), 'w').close()
            text = '#include "anaform.h"\n#include "%s/till/anaform.h"\n#include "yok.h"\n' % rel
            found = layers.included_headers(text, os.path.join(rel, 'till', 'sepet.cpp'), ['.'])
            self.assertEqual(found, [os.path.join(rel, 'till', 'anaform.h')] * 2)


class Links(unittest.TestCase):
    def test_a_path_through_another_library_counts(self):
        edges = {'velostra_till_core': {'velostra_raporcikti'}, 'velostra_raporcikti': {'velostra_report'},
                 'velostra_report': {'Qt6::PrintSupport'}, 'Qt6::PrintSupport': {'Qt6::Widgets'}}
        linked = layers.reaches(edges, 'velostra_till_core')
        self.assertIn('Qt6::Widgets', linked & layers.TOOLKIT)
        self.assertIn('velostra_raporcikti', linked & layers.REPORT)

    def test_the_graph_and_the_files_the_configure_wrote(self):
        with tempfile.TemporaryDirectory(dir=layers.ROOT) as build:
            with open(os.path.join(build, 'velostra-links.tsv'), 'w', encoding='utf-8') as f:
                f.write('velostra_till_core\tvelostra_raporcikti\nvelostra_raporcikti\tQt6::PrintSupport\n'
                        'Qt6::PrintSupport\tQt6::Widgets\n')
            made = os.path.join(build, 'data', 'qrc_schema.cpp')
            with open(os.path.join(build, 'velostra-sources.tsv'), 'w', encoding='utf-8') as f:
                f.write('velostra_cash\t%s\nvelostra_kasa\t%s\nvelostra_cash\t%s\nvelostra_data\t%s\n' % (
                    os.path.join(layers.ROOT, 'cash', 'kasarapor.cpp'),
                    os.path.join(layers.ROOT, 'cash', 'kasarapor.cpp'),
                    os.path.join(layers.ROOT, 'cash', 'kasarapor.h'), made))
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

    def run_check(self, links, tests='tst_sepet\trules\n'):
        """tests: the test programs' labels as the configure writes them."""
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, 'velostra-links.tsv'), 'w', encoding='utf-8') as f:
                f.write(links)
            with open(os.path.join(build, 'velostra-tests.tsv'), 'w', encoding='utf-8') as f:
                f.write(tests)
            open(os.path.join(build, 'velostra-sources.tsv'), 'w').close()
            with open(os.path.join(build, 'compile_commands.json'), 'w') as f:
                f.write('[]')
            out = io.StringIO()
            with mock.patch.object(sys, 'argv', ['layers.py', build]), contextlib.redirect_stdout(out):
                rc = layers.main()
            return rc, out.getvalue().splitlines()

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

    def test_a_library_of_the_program_that_links_the_tests_helpers_fails(self):
        rc, lines = self.run_check(self.CLEAN + 'velostra_data\tvelostra_platform_scripted\n')
        self.assertEqual(rc, 1)
        self.assertIn("link: library velostra_data links the tests' velostra_platform_scripted", lines)

    def test_a_library_in_no_layer_fails(self):
        rc, lines = self.run_check(self.CLEAN + 'velostra_yeni\tQt6::Core\nvelostra_till\tvelostra_yeni\n')
        self.assertEqual(rc, 1)
        self.assertEqual(lines, ['layer: library velostra_yeni stands in no layer (add it to scripts/layers.py)',
                                 '1 problem(s)'])


if __name__ == '__main__':
    unittest.main()
