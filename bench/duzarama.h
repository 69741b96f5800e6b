#pragma once

// The floor of the till's search panel: the panel filters the products it keeps in memory on
// every keystroke (unless the text holds "%" or "_", which go to the database's LIKE). The same
// filter over the same rows in plain C++ is its baseline: every product's barcode, name and place
// folded as the panel folds them, in the panel's order, read through SQLCipher alone with the
// panel's own statement, and every row looked at on every keystroke (no narrowing by the text
// typed before).

#include "bench/olcekverisi.h"
#include "till/urunarama.h"

#include <QAbstractItemModel>

#include <vector>

namespace olcek {

class DuzArama
{
public:
    // Reads the rows; false when the statement fails.
    bool oku(sqlite3 *db)
    {
        std::vector<std::vector<QString>> satirlar;
        if (hamOku(db, UrunAramaListesi::TumuSorgusu, {}, nullptr, &satirlar) < 0)
            return false;
        m_katli.clear();
        m_adlar.clear();
        m_hepsiBos.clear();
        for (const std::vector<QString> &s : satirlar) {
            m_katli.push_back(UrunAramaListesi::katla(s[1] + QChar(1) + s[2] + QChar(1) + s[4]));
            m_adlar.push_back(s[2]);
            m_hepsiBos.push_back(s[5] == QLatin1String("1"));
        }
        return true;
    }

    // The rows whose barcode, name or place holds the text (Turkish case-insensitive); an empty
    // text: every row with one of the three.
    std::vector<int> ara(const QString &metin) const
    {
        const QString aranan = UrunAramaListesi::katla(metin);
        std::vector<int> sonuc;
        if (aranan.contains(QChar(1)))
            return sonuc;
        for (int i = 0; i < int(m_katli.size()); ++i) {
            if (aranan.isEmpty() ? !m_hepsiBos[size_t(i)] : m_katli[size_t(i)].contains(aranan))
                sonuc.push_back(i);
        }
        return sonuc;
    }

    int sayi() const { return int(m_katli.size()); }

    // The benchmark stops unless the panel lists these rows' names, in this order.
    void ayniMi(const QString &ne, const QAbstractItemModel &model, const std::vector<int> &satirlar) const
    {
        ayniSayi(ne, model.rowCount(), qint64(satirlar.size()));
        for (int r = 0; r < model.rowCount(); ++r) {
            const QString panelde = model.index(r, 1).data().toString();
            if (panelde != m_adlar[size_t(satirlar[size_t(r)])]) {
                QTextStream(stderr) << ne << ": row " << r << " is \"" << panelde << "\" in the panel, \""
                                    << m_adlar[size_t(satirlar[size_t(r)])] << "\" in the baseline"
                                    << Qt::endl;
                std::exit(1);
            }
        }
    }

private:
    std::vector<QString> m_katli; // barcode \x01 name \x01 place, folded
    std::vector<QString> m_adlar;
    std::vector<char> m_hepsiBos;
};

} // namespace olcek
