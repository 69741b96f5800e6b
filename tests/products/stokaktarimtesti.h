#pragma once

// What the stock import's tests share (tst_stokaktarim, the reading and the transfer;
// tst_stokaktarim_siniri, the workbooks made to exhaust the reader; tst_exceldenstokaktarfrm, the
// window): the fixture workbooks, small workbooks written here, and a program folder with one
// product and the scripted platform for every test function.

#include "common/ziparsivi.h"
#include "platform/scripted.h"
#include "tests/support/surec.h"
#include "tests/support/testfolder.h"

#include <QFile>
#include <QObject>
#include <QTest>

#include <memory>

namespace stokaktarimtesti {

inline QString fixture(const QString &name)
{
    return QStringLiteral(STOK_FIKSTUR_KLASORU "/") + name;
}

// The rows both fixtures hold, as the list shows them: the header (row 1), the empty row 5 and
// row 6 ("on iki" for a price) are left out; names are in upper case as the product card writes
// them; an 11-digit barcode number keeps its digits (only 12 digits get a zero back).
inline const QVector<QStringList> OrtakSatirlar = {
    {"0012345678905", "ÇAYKUR RİZE ÇAYI 1 KG", "85,5", "112,75", "24", "5", "İÇECEK"},
    {"8690000000012", "ŞEKER KÜP 750 G", "0,75", "1,25", "100", "10", "GIDA"},
    {"76123456789", "SÜT 1 L", "19,9", "24,95", "0", "", "SÜT ÜRÜNLERİ"},
    {"8690000000029", "ZEYTİNYAĞI 1 L", "249,9", "299,9", "12", "2", "GIDA"},
};

// A zip holding the given parts, written with minizip.
inline bool zipYaz(const QString &path, const QList<std::pair<QString, QByteArray>> &parts)
{
    ziparsivi::Yazici zip(path);
    if (!zip.ac())
        return false;
    for (const auto &[name, content] : parts) {
        ziparsivi::YazilanGirdi f(zip, name);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return false;
        f.close();
    }
    return zip.kapat();
}

inline bool dosyaYaz(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// The parts of a one-sheet workbook around the given sheet, each packed into the zip.
inline QList<std::pair<QString, QByteArray>> kitapParcalari(const QByteArray &sayfa)
{
    return {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/>"
                                "</sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                           "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
                                           "Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                                           "</Relationships>"},
            {"xl/worksheets/sheet1.xml", sayfa}};
}

// A workbook whose first row is a product with its prices as numbers and its barcode and name as
// shared strings that are an entity standing for a file outside the workbook (an external entity of
// the XML), which the reader does not fetch.
inline QList<std::pair<QString, QByteArray>> disVarlikliKitap()
{
    QList<std::pair<QString, QByteArray>> parcalar =
        kitapParcalari("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" "
                       "t=\"s\"><v>1</v></c><c r=\"C1\"><v>1</v></c><c r=\"D1\"><v>2</v></c><c r=\"E1\">"
                       "<v>3</v></c></row></sheetData></worksheet>");
    parcalar.append({QStringLiteral("xl/sharedStrings.xml"),
                     "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY dis SYSTEM \"file:///etc/hostname\">]>"
                     "<sst><si><t>&dis;</t></si><si><t>&dis;</t></si></sst>"});
    return parcalar;
}

} // namespace stokaktarimtesti

class StokAktarimTesti : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(m_folder->isValid());
        m_scripted = std::make_unique<platform::ScriptedScope>();
        QVERIFY(m_folder->addProduct("8690000000012", QStringLiteral("ESKİ ÇAY"), "10,00"));
    }
    void cleanup()
    {
        m_scripted.reset();
        m_folder.reset();
    }

protected:
    // The .xlsx fixture, written by libxlsxwriter in a process of its own.
    QString xlsx()
    {
        const QString path = m_folder->file(QStringLiteral("stok.xlsx"));
        if (!QFile::exists(path)) {
            SurecAyari ayar;
            ayar.kanallar = QProcess::ForwardedChannels;
            const SurecSonucu s = programiCalistir(QStringLiteral(STOK_XLSX_YAZ), {path}, ayar);
            if (!s.basarili())
                qWarning("stok_xlsx_yaz failed: %s", qPrintable(s.aciklama()));
        }
        return path;
    }

    QVector<QStringList> productRows() const
    {
        return m_folder->rows(QStringLiteral("SELECT barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, "
                                             "grupkodu, depomagaza FROM URUNLER ORDER BY otokod"));
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<platform::ScriptedScope> m_scripted;
};
