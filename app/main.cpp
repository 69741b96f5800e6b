#include "common/oturum.h"
#include "common/settings.h"
#include "data/kurulum.h"
#include "startup/sistemegirfrm.h"
#include "startup/splah.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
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

// Where the sign-in meets the sales screen. The sales screen is created here on the first
// sign-in (its load runs before the rights are applied), takes the rights, the user and the
// firm record, and registers its column widths with StunAnaKaydetAyarla (startup/programdancik.h)
// so that the exit routine saves them. Until the sales screen is connected, a plain main window
// shows the signed-in user in its kasamizlbl.
void satisEkraniniBagla(sistemegirfrm &giris)
{
    giris.girisBasarili = [](const QString &kullanici, const Haklar &, const FirmaKaydi &firma) {
        static QPointer<QLabel> kasamizlbl;
        if (!kasamizlbl) {
            kasamizlbl = new QLabel;
            kasamizlbl->setObjectName(QStringLiteral("kasamizlbl"));
            kasamizlbl->setAttribute(Qt::WA_DeleteOnClose);
            kasamizlbl->setAlignment(Qt::AlignCenter);
            kasamizlbl->resize(480, 200);
        }
        kasamizlbl->setWindowTitle(QStringLiteral("VELOSTRA - ") + firma.firma_adimiz);
        kasamizlbl->setText(kullanici);
        kasamizlbl->show();
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velostra"));
    const QStringList args = QApplication::arguments();
    if (args.contains(QStringLiteral("--kur")))
        return kur(args.contains(QStringLiteral("--ornek")));

    // The splash and the sign-in stay loaded, hidden, for the whole run.
    sistemegirfrm giris;
    satisEkraniniBagla(giris);
    splah acilis(&giris);
    acilis.show();
    return app.exec();
}
