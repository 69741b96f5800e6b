#!/usr/bin/env python3
"""What scripts/hayir_sorulari.py finds in a small made-up source tree and README: a question asked
with Hayır as its default that the README's list leaves out (by each road to such a question, and
once per call), a bullet naming a function that asks none, and a bullet whose text the program
never shows; and what it leaves alone (a question defaulting to Evet, a call in a comment, the
boxes' own folder). Every folder it writes is in the system's temporary folder."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))
import hayir_sorulari  # noqa: E402

SOURCE = '''#include "products/urunler.h"

void urunler::Sifirla()
{
    if (!platform::askDefaultNo(this, QStringLiteral("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! "
                                                     "BÜTÜN ÜRÜNLERİNİZ SİLİNSİN Mİ?")))
        return;
}

void urunler::Kaydet()
{
    // platform::askDefaultNo(this, QStringLiteral("ESKİ SORU?")) was asked here once.
    if (!platform::ask(this, QStringLiteral("KAYDEDİLSİN Mİ?")))
        return;
}
'''

README = '''# Program

- Questions:
  These questions default to Hayır; every other question defaults to Evet:
  - "SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN ÜRÜNLERİNİZ SİLİNSİN Mİ?" (every product;
    `urunler::Sifirla`)

## Next
'''


class Tree:
    """A source tree of its own: README.md and files by their paths."""

    def __init__(self, files):
        self.folder = tempfile.TemporaryDirectory()
        for path, text in files.items():
            full = os.path.join(self.folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as f:
                f.write(text)

    def problems(self):
        return hayir_sorulari.check(self.folder.name)

    def close(self):
        self.folder.cleanup()


def problems(files):
    tree = Tree(files)
    try:
        return tree.problems()
    finally:
        tree.close()


class QuestionsAndTheList(unittest.TestCase):
    def test_a_tree_whose_list_names_every_question_passes(self):
        self.assertEqual(problems({'README.md': README, 'products/urunler.cpp': SOURCE}), [])

    def test_a_question_the_list_leaves_out_is_found_by_every_road(self):
        for road in ['platform::askDefaultNo(this, QStringLiteral("KASA SİLİNSİN Mİ?"))',
                     'platform::current().questionDefaultNo(this, QStringLiteral("KASA SİLİNSİN Mİ?"), {})',
                     'box.setDefaultButton(QMessageBox::No)',
                     'kutu.setDefaultButton(hayir)']:
            with self.subTest(road=road):
                source = 'bool KasaEkle::Sil(int a,\n                    int b)\n{\n    if (!' + road + ')\n' \
                         '        return false;\n    return true;\n}\n'
                found = problems({'README.md': README, 'products/urunler.cpp': SOURCE,
                                  'cash/kasaekle.cpp': source})
                self.assertEqual(len(found), 1, found)
                self.assertIn('KasaEkle::Sil asks 1', found[0])
                self.assertIn('cash/kasaekle.cpp:4', found[0])

    def test_a_second_question_of_a_named_function_needs_its_own_bullet(self):
        source = SOURCE.replace('        return;\n}\n\nvoid urunler::Kaydet',
                                '        return;\n    if (!platform::askDefaultNo(this, QStringLiteral("EMİN MİSİNİZ?")))\n'
                                '        return;\n}\n\nvoid urunler::Kaydet', 1)
        found = problems({'README.md': README, 'products/urunler.cpp': source})
        self.assertEqual(len(found), 1, found)
        self.assertIn('urunler::Sifirla asks 2 question(s) with Hayır as the default; README.md names 1', found[0])

    def test_a_bullet_without_its_question_is_found(self):
        readme = README.replace('    `urunler::Sifirla`)\n', '    `urunler::Sifirla`)\n'
                                '  - "… SİLİNSİN Mİ?" (a user; `superadminayar::KullaniciSil`)\n')
        found = problems({'README.md': readme, 'products/urunler.cpp': SOURCE})
        self.assertEqual(len(found), 1, found)
        self.assertIn('README.md:7: `superadminayar::KullaniciSil` asks no other question', found[0])

    def test_a_text_the_program_never_shows_is_found(self):
        readme = README.replace('BÜTÜN ÜRÜNLERİNİZ SİLİNSİN', 'BÜTÜN ÜRÜNLER SİLİNSİN')
        found = problems({'README.md': readme, 'products/urunler.cpp': SOURCE})
        self.assertEqual(len(found), 1, found)
        self.assertIn('stands in no text of the program', found[0])

    def test_a_readme_without_the_list_is_found(self):
        found = problems({'README.md': '# Program\n', 'products/urunler.cpp': SOURCE})
        self.assertEqual(len(found), 2, found)
        self.assertIn('no list of the questions', found[0])

    def test_the_boxes_own_folder_and_the_tests_are_not_the_programs_questions(self):
        box = 'Answer Masaustu::questionDefaultNo(QWidget *p)\n{\n    box.setDefaultButton(no);\n}\n'
        test = 'void Test::soru()\n{\n    platform::askDefaultNo(nullptr, QStringLiteral("X?"));\n}\n'
        self.assertEqual(problems({'README.md': README, 'products/urunler.cpp': SOURCE,
                                   'platform/desktop.cpp': box, 'tests/tst_soru.cpp': test}), [])


if __name__ == '__main__':
    unittest.main()
