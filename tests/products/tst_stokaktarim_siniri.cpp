// Workbooks made to exhaust the stock import's reader: small files that would unpack into far
// more than a stock list holds, a sheet of more rows than a list holds, a cell longer than Excel
// allows, .xls sheets and files beyond a stock list's size. Each is refused with its reason (the
// window's box, tst_exceldenstokaktarfrm), with memory that does not grow with it.

#include "products/stokaktarim.h"
#include "tests/products/stokaktarimtesti.h"

#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <sys/resource.h>

using namespace stokaktarimtesti;

class TestStokAktarimSiniri : public StokAktarimTesti
{
    Q_OBJECT

private Q_SLOTS:
    void hostileWorkbook_data();
    void hostileWorkbook();
};

namespace {

// One part of a zip being written with minizip itself (the tests below write what the program's
// own zip code never would).
bool parcaAc(zipFile zip, const QString &ad, bool ham = false, int duzey = Z_DEFAULT_COMPRESSION)
{
    zip_fileinfo bilgi{};
    return zipOpenNewFileInZip2_64(zip, ad.toUtf8().constData(), &bilgi, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, duzey, ham ? 1 : 0, 0) == ZIP_OK;
}

bool parcaYaz(zipFile zip, const QString &ad, const QByteArray &icerik)
{
    return parcaAc(zip, ad) &&
           zipWriteInFileInZip(zip, icerik.constData(), unsigned(icerik.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

// Writes `boy` bytes of `parca` repeated as one part of the open zip, packed as it goes (memory
// stays small however large the part is). With `yalanBoy` the part is stored as packed data with
// that size in the zip's directory instead of its real one, as a hostile file would.
bool buyukParcaYaz(zipFile zip, const QString &ad, const QByteArray &bas, const QByteArray &parca, qint64 boy,
                   const QByteArray &son, qint64 yalanBoy = -1)
{
    QByteArray blok;
    while (blok.size() < (1 << 20))
        blok += parca;
    if (yalanBoy < 0) {
        if (!parcaAc(zip, ad))
            return false;
        bool tamam = zipWriteInFileInZip(zip, bas.constData(), unsigned(bas.size())) == ZIP_OK;
        for (qint64 yazilan = 0; tamam && yazilan < boy; yazilan += blok.size())
            tamam = zipWriteInFileInZip(zip, blok.constData(), unsigned(blok.size())) == ZIP_OK;
        tamam = tamam && zipWriteInFileInZip(zip, son.constData(), unsigned(son.size())) == ZIP_OK;
        return zipCloseFileInZip(zip) == ZIP_OK && tamam;
    }
    // Packed here with zlib's raw deflate, the zip told only the lie.
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    QByteArray paket;
    uLong crc = crc32(0, nullptr, 0);
    const auto ekle = [&](const QByteArray &veri, int kip) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(veri.constData()));
        z.avail_in = uInt(veri.size());
        crc = crc32(crc, reinterpret_cast<const Bytef *>(veri.constData()), uInt(veri.size()));
        char cikti[1 << 16];
        do {
            z.next_out = reinterpret_cast<Bytef *>(cikti);
            z.avail_out = sizeof cikti;
            deflate(&z, kip);
            paket.append(cikti, int(sizeof cikti - z.avail_out));
        } while (z.avail_out == 0);
    };
    ekle(bas, Z_NO_FLUSH);
    for (qint64 yazilan = 0; yazilan < boy; yazilan += blok.size())
        ekle(blok, Z_NO_FLUSH);
    ekle(son, Z_FINISH);
    deflateEnd(&z);
    if (!parcaAc(zip, ad, true, 9))
        return false;
    const bool yazildi = zipWriteInFileInZip(zip, paket.constData(), unsigned(paket.size())) == ZIP_OK;
    return zipCloseFileInZipRaw64(zip, ZPOS64_T(yalanBoy), crc) == ZIP_OK && yazildi;
}

// The most memory the process has held so far, in KB.
long enCokBellek()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace

void TestStokAktarimSiniri::hostileWorkbook_data()
{
    // Small files, made here, that would unpack into far more than a stock list holds. Each is
    // refused before its bulk is unpacked, with memory that does not grow with it.
    // A sheet of more rows than a list holds is read up to the limit, which bounds its memory
    // (about 70 MB for 200,000 rows) rather than keeping it flat.
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("duzBellek");
    QTest::newRow("shared texts unpacking to 200 MB") << "metinler"
                                                      << "BÜYÜK" << true;
    QTest::newRow("shared texts whose zip entry lies about their size") << "yalan"
                                                                        << "BOZUK" << true;
    // The limits are written the Turkish way whatever the system's locale (the test runs under
    // an English one).
    const QString sinirlar = QStringLiteral("EN ÇOK 200.000 SATIR, BİR HÜCREDE EN ÇOK 32.767 KARAKTER");
    QTest::newRow("more rows than a stock list holds") << "satirlar" << sinirlar << false;
    QTest::newRow("a cell longer than Excel allows") << "hucre" << sinirlar << true;
    QTest::newRow("xls sheets declaring 16 million cells") << "xlsboyut"
                                                           << "BÜYÜK" << true;
    QTest::newRow("xls file beyond a stock list's size") << "xlsdosya"
                                                         << "BÜYÜK" << true;
}

void TestStokAktarimSiniri::hostileWorkbook()
{
    QFETCH(QString, tur);
    QFETCH(QString, kutu);
    QFETCH(bool, duzBellek);
    const QString yol = m_folder->file(tur + (tur.startsWith(QLatin1String("xls")) ? ".xls" : ".xlsx"));
    const QByteArray satir = "<row><c t=\"s\"><v>0</v></c><c><v>1</v></c><c><v>2</v></c></row>";
    if (tur == QLatin1String("metinler") || tur == QLatin1String("yalan")) {
        zipFile zip = zipOpen64(QFile::encodeName(yol).constData(), APPEND_STATUS_CREATE);
        QVERIFY(zip);
        for (const auto &[ad, icerik] :
             kitapParcalari("<worksheet><sheetData>" + satir + "</sheetData></worksheet>"))
            QVERIFY(parcaYaz(zip, ad, icerik));
        QVERIFY(buyukParcaYaz(zip, QStringLiteral("xl/sharedStrings.xml"), "<sst>", "<si><t>ÇAY</t></si>",
                              qint64(200) << 20, "</sst>", tur == QLatin1String("yalan") ? 4096 : -1));
        QCOMPARE(zipClose(zip, nullptr), ZIP_OK);
    } else if (tur == QLatin1String("satirlar")) {
        QByteArray sayfa = "<worksheet><sheetData>";
        for (int i = 0; i <= stokaktarim::EnCokSatir; ++i)
            sayfa += "<row><c><v>1</v></c></row>";
        sayfa += "</sheetData></worksheet>";
        QVERIFY(zipYaz(yol, kitapParcalari(sayfa)));
    } else if (tur == QLatin1String("hucre")) {
        QVERIFY(zipYaz(yol, kitapParcalari("<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>" +
                                           QByteArray(stokaktarim::EnUzunHucre + 1, 'A') +
                                           "</t></is></c></row></sheetData></worksheet>")));
    } else {
        QFile kaynak(fixture(QStringLiteral("stok_formul.xls")));
        QVERIFY(kaynak.open(QIODevice::ReadOnly));
        QByteArray xls = kaynak.readAll();
        if (tur == QLatin1String("xlsboyut")) {
            // Every sheet's size record (kind 0x0200, 14 bytes) made to say 65,536 rows by 256.
            int bulunan = 0;
            for (qsizetype i = xls.indexOf(QByteArray("\x00\x02\x0e\x00", 4)); i >= 0;
                 i = xls.indexOf(QByteArray("\x00\x02\x0e\x00", 4), i + 4)) {
                const QByteArray boyut("\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x01", 12);
                xls.replace(i + 4, 12, boyut);
                ++bulunan;
            }
            QVERIFY(bulunan >= 1);
        }
        QVERIFY(dosyaYaz(yol, xls));
        if (tur == QLatin1String("xlsdosya")) {
            QFile f(yol);
            QVERIFY(f.resize(stokaktarim::EnBuyukXls + 1)); // sparse: nothing is written
        }
    }
    QVERIFY(QFileInfo(yol).size() < (qint64(4) << 20) || tur == QLatin1String("xlsdosya"));

    const long once = enCokBellek();
    const stokaktarim::Okunan o = stokaktarim::calismaKitabiOku(yol);
    QVERIFY2(o.hata.contains(kutu), qPrintable(o.hata));
    QVERIFY(o.satirlar.isEmpty());
    if (duzBellek)
        QVERIFY2(enCokBellek() - once < 32 * 1024, qPrintable(QString::number(enCokBellek() - once)));
}

QTEST_GUILESS_MAIN(TestStokAktarimSiniri)
#include "tst_stokaktarim_siniri.moc"
