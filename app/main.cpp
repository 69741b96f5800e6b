#include "common/oturum.h"
#include "common/ozeldosya.h"
#include "common/settings.h"
#include "data/kurulum.h"
#include "data/semasurumu.h"
#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "startup/satisekrani.h"
#include "startup/sistemegirfrm.h"
#include "startup/splah.h"
#include "startup/yedekleme.h"
#include "till/anaform.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

namespace {

// `velostra --kur [--ornek]`: makes the database files of a new program folder.
int kur(bool withSamples)
{
    QTextStream out(stdout);
    const QString folder = programFolder();
    QString error;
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

// The sales screen lives for the whole run. Its first use loads it, so its load step runs
// before the sign-in applies the rights; the exit routine may load it too, to save its widths.
anaform &anaformuYukle()
{
    static anaform *kasa = new anaform;
    return *kasa;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's own file dialogs: they can be told to name files without reading them (platform/).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velostra"));
    const QStringList args = QApplication::arguments();
    if (args.contains(QStringLiteral("--kur")))
        return kur(args.contains(QStringLiteral("--ornek")));

    // Before any window opens the database: files with the key or the shop's data narrowed to
    // their owner, and what an interrupted backup or restore left finished or undone.
    ozeldosya::programDosyalariniDaralt(programFolder());
    yedekleme::artiklariTemizle(programFolder());
    yedekleme::yarimArsivleriSil(yedekleme::yedekYolunuOku());

    // A database made by an older program gets the schema steps it lacks before any window uses it.
    QString hata;
    if (!semasurumu::programVeritabaniniGuncelle(&hata)) {
        platform::box(nullptr, QStringLiteral("VERİTABANI GÜNCELLENEMEDİ.\n") + hata, {},
                      platform::Icon::Critical);
        return 1;
    }

    // The splash and the sign-in stay loaded, hidden, for the whole run.
    sistemegirfrm giris;
    satisEkraniniBagla<anaform>(giris, anaformuYukle);
    splah acilis(&giris);
    acilis.show();
    const int sonuc = app.exec();
    VeriBaglanti::tumBaglantilariKapat();
    return sonuc;
}
