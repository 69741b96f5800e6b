#include "app/satisekrani.h"
#include "common/klasorkilidi.h"
#include "common/oturum.h"
#include "common/ozeldosya.h"
#include "common/settings.h"
#include "customers/musterilerfrm.h"
#include "data/kurulum.h"
#include "data/semasurumu.h"
#include "data/sunucubaglantisi.h"
#include "data/veribaglanti.h"
#include "maintenance/vt_bakim.h"
#include "maintenance/yedekleme.h"
#include "platform/ceviriler.h"
#include "platform/platform.h"
#include "report/raporcikti.h"
#include "startup/sistemegirfrm.h"
#include "startup/splah.h"
#include "till/anaform.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstring>

namespace {

bool secenekVar(int argc, char *argv[], const char *secenek)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], secenek) == 0)
            return true;
    return false;
}

// `velostra --kur [--ornek]`: makes the database files of a new program folder. It shows no
// window, so it runs without a display (over ssh, in a script).
int kur(bool withSamples)
{
    QTextStream out(stdout);
    const QString folder = programFolder();
    QString error;
    // The ODBC drivers the database-server connections name, mapped in the program folder.
    if (!sunucu::surucuTanimlariniYaz(folder, &error)) {
        out << "ODBC sürücü tanımları yazılamadı: " << error << Qt::endl;
        return 1;
    }
    if (QFile::exists(programPath(QStringLiteral("data.pvx")))) {
        out << "data.pvx zaten var, dokunulmadı: " << programPath(QStringLiteral("data.pvx")) << Qt::endl;
        return kurulum::raporVeriDosyasiOlustur(folder, &error) ? 0 : 1;
    }
    if (!kurulum::veritabaniOlustur(folder, &error)) {
        out << "Kurulum yapılamadı: " << error << Qt::endl;
        return 1;
    }
    if (withSamples && !kurulum::ornekUrunleriEkle(folder, &error)) {
        out << "Örnek ürünler eklenemedi: " << error << Qt::endl;
        return 1;
    }
    out << "Veritabanı hazır: " << programPath(QStringLiteral("data.pvx")) << Qt::endl;
    return 0;
}

// Why the program's database does not open with the key of the settings, as the data-access
// control says it; "" when it opens.
QString veriTabaniAcilmaz()
{
    const auto vb = VeriBaglanti::programVeritabani();
    vb->setHataMesajiGoster(false);
    if (vb->VeriTabaninaBaglan() != 0)
        return vb->baglantiHatasi();
    vb->BaglantiyiKes();
    return {};
}

// The sales screen lives for the whole run. Its first use loads it, so its load step runs
// before the sign-in applies the rights; the exit routine may load it too, to save its widths.
anaform &anaformuYukle()
{
    static anaform *kasa = new anaform;
    return *kasa;
}

// `velostra --dene`: a check of an installation. The program starts as always; once its splash is
// on the screen it passes on to the sign-in window at once (the splash's own wait is no part of
// the check), says the window is open and leaves through that window's safe exit.
void giristeCik(splah &acilis, sistemegirfrm &giris)
{
    QTimer::singleShot(0, &giris, [&acilis, &giris] {
        acilis.Timer1_Timer();
        QTimer::singleShot(0, &giris, [&giris] {
            QTextStream(stdout) << "Giriş penceresi açıldı: " << giris.windowTitle() << Qt::endl;
            giris.Button2->click();
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (secenekVar(argc, argv, "--kur")) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Velostra"));
        return kur(secenekVar(argc, argv, "--ornek"));
    }

    // Qt's own file dialogs: they can be told to name files without reading them (platform/).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velostra"));
    platform::qtCevirileriniYukle();

    // The folder's hold for the whole run. Another till's restore or compaction holding the
    // folder alone is replacing the files this till would open: it starts once that is over.
    // A box of the start; `--dene` prints it instead.
    auto soyle = [&](const QString &mesaj, platform::Icon simge) {
        if (secenekVar(argc, argv, "--dene"))
            QTextStream(stdout) << mesaj << Qt::endl;
        else
            platform::box(nullptr, mesaj, {}, simge);
    };
    QString kilitSorunu;
    if (!klasorkilidi::kasaAcildi(programFolder(), &kilitSorunu)) {
        soyle(QStringLiteral("BAŞKA BİR KASADA YEDEK GERİ YÜKLEME YA DA VERİ TABANI BAKIMI SÜRÜYOR.\nİŞLEM "
                             "BİTTİĞİNDE PROGRAMI YENİDEN BAŞLATIN."),
              platform::Icon::Critical);
        return 1;
    }
    if (!kilitSorunu.isEmpty())
        soyle(kilitSorunu, platform::Icon::Warning);

    // Before any window opens the database: files with the key or the shop's data narrowed to
    // their owner, what an interrupted backup or restore left finished or undone; the copy a
    // killed compaction left and the report files of previewers that were killed removed (the
    // clean-ups only while no other till runs on the folder).
    ozeldosya::programDosyalariniDaralt(programFolder());
    // A folder set up by an older program gets the ODBC drivers' names at its first start; a
    // folder that cannot take them is told why (a server connection would miss its driver).
    if (QString odbc; !sunucu::surucuTanimlariniYaz(programFolder(), &odbc))
        soyle(QStringLiteral("ODBC SÜRÜCÜ TANIMLARI YAZILAMADI; VERİ TABANI SUNUCUSUNA BAĞLANTI SÜRÜCÜSÜNÜ "
                             "BULAMAYABİLİR.\n") +
                  odbc,
              platform::Icon::Warning);
    // What the start did to a restore that was cut off is told before anything else.
    if (const QString yarim = yedekleme::artiklariTemizle(programFolder()); !yarim.isEmpty())
        soyle(yarim, platform::Icon::Information);
    vtbakim::artiklariTemizle(programFolder());
    Fr_raport_module::eskiOnizlemeleriSil();
    // A database that does not open is told once, and the start ends: every window after this
    // would fail on it with a box of its own.
    if (const QString neden = veriTabaniAcilmaz(); !neden.isEmpty()) {
        soyle(neden, platform::Icon::Critical);
        return 1;
    }
    yedekleme::yarimArsivleriSil(programFolder(), yedekleme::yedekYolunuOku());

    // A database made by an older program gets the schema steps it lacks before any window uses it.
    QString hata;
    if (!semasurumu::programVeritabaniniGuncelle(&hata)) {
        soyle(QStringLiteral("VERİTABANI GÜNCELLENEMEDİ.\n") + hata, platform::Icon::Critical);
        return 1;
    }

    // The splash and the sign-in stay loaded, hidden, for the whole run.
    sistemegirfrm giris;
    satisEkraniniBagla(giris, anaformuYukle);
    // `velostra --musteriler`: the same sign-in leads to the customer list instead of the till.
    if (secenekVar(argc, argv, "--musteriler")) {
        giris.girisBasarili = [](const QString &, const Haklar &haklar, const FirmaKaydi &firma) {
            static musterilerfrm *musteriler = new musterilerfrm(haklar, firma.firma_adimiz);
            musteriler->showMaximized();
        };
    }
    splah acilis(&giris);
    acilis.show();
    if (secenekVar(argc, argv, "--dene"))
        giristeCik(acilis, giris);
    const int sonuc = app.exec();
    VeriBaglanti::tumBaglantilariKapat();
    return sonuc;
}
