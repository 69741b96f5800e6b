#pragma once

// The users of KULLANICILAR and their seven rights, without a window: the checks of the user
// editor, the duplicate test, insert, update, delete, reading a user's rights and the sign-in
// match. Names are stored Turkish upper-cased; passwords only as digests (data/parola.h).

#include "access/denetim.h"
#include "common/oturum.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class VeriBaglanti;

namespace kullanicilar {

// The seven right columns in their order (satisibitir … favorisil).
const QStringList &hakSutunlari();
// The seven rights as flags in the order of hakSutunlari(), and back.
std::array<bool, 7> hakDizisi(const Haklar &h);
Haklar dizidenHaklar(const std::array<bool, 7> &d);
// The rights of the current row of an open record set over KULLANICILAR: a right is granted only
// when its column holds "1", anything else (0, empty, NULL, other text) is a missing right.
Haklar satirHaklari(VeriBaglanti &vb);
// The rights of a user by key; nullopt when there is no such row or the read fails.
std::optional<Haklar> KullaniciHaklariOku(VeriBaglanti &vb, qint64 otokod);

// Every user by name, in the database's Turkish order; empty when the table cannot be read.
struct KullaniciAdi
{
    qint64 otokod = 0;
    QString kullaniciadi;
};
QVector<KullaniciAdi> KullaniciListesi(VeriBaglanti &vb);

// Whether the user the program is delivered with still has the delivered password (the sign-in's
// hint names that user only then).
bool TeslimKullanicisiVarsayilanSifrede(VeriBaglanti &vb);

// A user's key, name and rights.
struct KullaniciKaydi
{
    qint64 otokod = 0;
    QString kullaniciadi;
    Haklar haklar;
};
// A user by key with the name and rights (the user editor); nullopt when there is no such row
// or the read fails.
std::optional<KullaniciKaydi> KullaniciOku(VeriBaglanti &vb, qint64 otokod);
// The user who signs in with this name and password: the first row, in the table's order,
// whose name is exactly the name and whose digest matches the password.
std::optional<KullaniciKaydi> KullaniciSifreKontrol(VeriBaglanti &vb, const QString &ad,
                                                    const QString &sifre);

// 1 when a user of this name (after Turkish upper-casing, letter case ignored) is registered,
// else 0; none when the users could not be read (the data-access object has shown why): a name
// is never taken for free on a failed read. haric: the key of a row that does not count (the
// user being edited).
std::optional<int> KullaniciVArmi(VeriBaglanti &vb, const QString &ad, qint64 haric = 0);

// The checks of the user editor, in order (a name that could not be checked is refused).
// duzenlenen: the key of the user being edited, or 0
// when adding. When editing, an empty password and repetition keep the stored password. Focus
// names are those of the editor: xpText1 (name), xpText2 (password), xpText3 (repetition).
Denetim KullaniciDenetimi(VeriBaglanti &vb, const QString &ad, const QString &sifre, const QString &tekrar,
                          qint64 duzenlenen = 0);

// The writes; false with the reason in *neden when nothing was written. A password set for the
// delivered user (settings::firstUserName, by its old or its new name) takes its set-up default
// out of velostra.ini; *uyari, when given, says that the file could not be written and keeps it.
bool KullaniciEkle(VeriBaglanti &vb, const QString &ad, const QString &sifre, const Haklar &haklar,
                   QString *neden = nullptr, QString *uyari = nullptr);
// An empty password keeps the stored one.
bool KullaniciDuzenle(VeriBaglanti &vb, qint64 otokod, const QString &ad, const QString &sifre,
                      const Haklar &haklar, QString *neden = nullptr, QString *uyari = nullptr);
bool KullaniciSil(VeriBaglanti &vb, qint64 otokod, QString *neden = nullptr);

} // namespace kullanicilar
