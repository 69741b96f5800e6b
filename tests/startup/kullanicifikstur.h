#pragma once

// The users' helpers of the start-up tests (and of the till's sign-in): rights by name and a
// user stored as the program stores one.

#include "common/oturum.h"
#include "data/parola.h"
#include "tests/support/pencereyardimi.h"
#include "tests/support/testfolder.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariant>

// The names of the granted rights, in their order, for readable comparisons.
inline QStringList verilenHaklar(const Haklar &h)
{
    QStringList names;
    const std::pair<const char *, bool> all[] = {
        {"satisibitir", h.satisibitir}, {"satirsil", h.satirsil},     {"temizle", h.temizle},
        {"degistir", h.degistir},       {"secenekler", h.secenekler}, {"favoritanimla", h.favoritanimla},
        {"favorisil", h.favorisil}};
    for (const auto &[name, granted] : all)
        if (granted)
            names.append(QString::fromLatin1(name));
    return names;
}

inline const QStringList &tumHaklar()
{
    static const QStringList all{QStringLiteral("satisibitir"), QStringLiteral("satirsil"),
                                 QStringLiteral("temizle"),     QStringLiteral("degistir"),
                                 QStringLiteral("secenekler"),  QStringLiteral("favoritanimla"),
                                 QStringLiteral("favorisil")};
    return all;
}

// The program's digest of a password, made once per password in this process: a digest costs
// tens of milliseconds of key stretching, and the fixtures store the same few passwords in
// every case.
inline QString kayitliOzet(const QString &sifre)
{
    static QHash<QString, QString> ozetler;
    auto it = ozetler.constFind(sifre);
    if (it == ozetler.constEnd())
        it = ozetler.insert(sifre, parolaOzeti(sifre));
    return *it;
}

// Adds a user with the password stored as the program stores it; rights "1" unless named in
// `haklar` with another value.
inline void kullaniciEkle(const TestFolder &folder, const QString &ad, const QString &sifre,
                          const QMap<QString, QVariant> &haklar = {})
{
    QVariantList values{ad, kayitliOzet(sifre)};
    for (const QString &hak : tumHaklar())
        values.append(haklar.value(hak, QStringLiteral("1")));
    folder.exec(
        QStringLiteral("INSERT INTO KULLANICILAR (kullaniciadi, sifresi, satisibitir, satirsil, temizle, "
                       "degistir, secenekler, favoritanimla, favorisil) VALUES (?,?,?,?,?,?,?,?,?)"),
        values);
}
