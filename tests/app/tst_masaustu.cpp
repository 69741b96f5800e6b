// The real desktop platform, not the scripted double, and the two programs started as a shop
// starts them: the sounds on machines that lack what playing needs, Qt's Turkish texts, the
// set-up without a display, raporla on a report, and velostra to its sign-in window and out.
// The till's scan and safe exit with the backup on exit are in tst_masaustu_kasa.

#include "data/semasurumu.h"
#include "platform/ceviriler.h"
#include "platform/masaustu.h"
#include "platform/scripted.h"
#include "previewer/sayfaayarlaripenceresi.h"
#include "report/raporcikti.h"
#include "tests/app/masaustutesti.h"
#include "tests/support/saltokunur.h"
#include "tests/support/testfolder.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace masaustutesti;

namespace {

// Marks every text that passes through Qt's translation, so the English pass knows which shown
// texts are Qt's own (and not the program's or the user's data).
class Isaretleyici : public QTranslator
{
public:
    QString translate(const char *, const char *kaynak, const char *, int) const override
    {
        return QStringLiteral("⟦") + QString::fromUtf8(kaynak) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

// The texts a dialog shows a user: captions, buttons, group titles, list headings, choices of
// its combo boxes and its title; what the user's own data puts there (file names, font
// families, sizes and the names of the writing systems) is not the dialog's text.
QStringList dialogMetinleri(QWidget *dialog)
{
    QStringList metinler{dialog->windowTitle()};
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w))
            metinler << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            metinler << b->text() << b->toolTip();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            metinler << g->title();
        else if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model())
            for (int c = 0; c < h->count(); ++c)
                metinler << h->model()->headerData(c, h->orientation()).toString();
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !qobject_cast<QFontDialog *>(c->parentWidget()))
            for (int i = 0; i < c->count(); ++i)
                metinler << c->itemText(i);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                metinler << t->tabText(i);
    }
    QStringList sonuc;
    for (QString m : std::as_const(metinler)) {
        m.remove(u'&');
        if (m.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
            sonuc << m.trimmed();
    }
    sonuc.removeDuplicates();
    return sonuc;
}

// Qt's own English texts among a dialog's texts shown under the marking translator.
QStringList qtMetinleri(const QStringList &isaretli)
{
    QStringList sonuc;
    static const QRegularExpression isaret(QStringLiteral("⟦([^⟧]*)⟧"));
    for (const QString &m : isaretli)
        for (auto it = isaret.globalMatch(m); it.hasNext();) {
            QString kaynak = it.next().captured(1);
            kaynak.remove(u'&');
            if (kaynak.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
                sonuc << kaynak.trimmed();
        }
    sonuc.removeDuplicates();
    return sonuc;
}

// The standard dialogs of the program, each as its own code builds it.
QMap<QString, std::function<std::unique_ptr<QWidget>()>> standartDialoglar(const QString &klasor)
{
    return {
        {QStringLiteral("dosya"),
         [klasor] {
             auto d = platform::dosyaDialogu(nullptr, QStringLiteral("YEDEK DOSYASI SEÇ"), klasor,
                                             QStringLiteral("Yedek dosyaları (*.zip)"));
             d->setViewMode(QFileDialog::Detail);
             return std::unique_ptr<QWidget>(d.release());
         }},
        {QStringLiteral("yazı tipi"),
         [] {
             return std::unique_ptr<QWidget>(
                 new platform::YaziTipiDialogu(nullptr, QFont(QStringLiteral("DejaVu Sans"), 10), Qt::black));
         }},
        {QStringLiteral("renk"),
         [] {
             auto d = std::make_unique<QColorDialog>(QColor(Qt::blue));
             d->setOption(QColorDialog::DontUseNativeDialog);
             return std::unique_ptr<QWidget>(d.release());
         }},
        {QStringLiteral("yazdırma"),
         [] {
             static QPrinter yazici;
             yazici.setOutputFormat(QPrinter::PdfFormat);
             return std::unique_ptr<QWidget>(new QPrintDialog(&yazici));
         }},
        {QStringLiteral("sayfa ayarları"),
         [] {
             return std::unique_ptr<QWidget>(
                 new SayfaAyarlariPenceresi(QSizeF(210, 297), QMarginsF(10, 10, 10, 10)));
         }},
    };
}

} // namespace

class TestMasaustu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sesCalmakProgramiDusurmez_data();
    void sesCalmakProgramiDusurmez();
    void qtMetinleriTurkce();
    void standartPencerelerTurkce_data();
    void standartPencerelerTurkce();
    void yaziTipiVazgecilince_data();
    void yaziTipiVazgecilince();
    void yaziTipiTamamKorur_data();
    void yaziTipiTamamKorur();
    void kurulumEkransizCalisir();
    void raporlaRaporuAcar();
    void velostraGiristenCikar_data();
    void velostraGiristenCikar();
    void velostraSemaKutusunuYazar_data();
    void velostraSemaKutusunuYazar();
    void velostraSurucuTanimlariniYazamazsaSoyler();
    void saltOkunurDosyalarSaltOkunurKalir_data();
    void saltOkunurDosyalarSaltOkunurKalir();
    void velostraVeriTabaniAcilmazsaSoyler_data();
    void velostraVeriTabaniAcilmazsaSoyler();

private:
    // Copies the program folder `velostra --kur` laid out into `klasor`.
    bool kuruluKopyala(const QString &klasor) const;
    // The environment of a headless start on the program folder `klasor`.
    static QProcessEnvironment klasorOrtami(const QString &klasor);

    QTemporaryDir m_klasor;
    QStringList m_sesler;
    // A program folder as `velostra --kur` lays it out, with the sounds: velostra starts on copies.
    QString m_kurulu;
    // Each standard dialog's texts as Qt shows them before any translation is installed.
    QMap<QString, QStringList> m_ingilizce;
};

bool TestMasaustu::kuruluKopyala(const QString &klasor) const
{
    const QDir kurulu(m_kurulu);
    for (const QString &ad : kurulu.entryList(QDir::Files))
        if (!QFile::copy(kurulu.filePath(ad), QDir(klasor).filePath(ad)))
            return false;
    return true;
}

QProcessEnvironment TestMasaustu::klasorOrtami(const QString &klasor)
{
    return ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("VELOSTRA_HOME=") + klasor});
}

void TestMasaustu::initTestCase()
{
    QVERIFY(m_klasor.isValid());
    QVERIFY(QDir().mkpath(m_klasor.filePath(QStringLiteral("bos"))));
    const QDir kaynak(programSource());
    for (const QString &ad : kaynak.entryList({QStringLiteral("*.ses")}, QDir::Files))
        m_sesler << kaynak.filePath(ad);
    // The program folder the build laid out has every sound the till plays.
    for (const char *ses : {"true.ses", "false.ses", "tik.ses", "tus.ses", "kasa.ses", "close.ses"})
        QVERIFY2(m_sesler.contains(kaynak.filePath(QString::fromLatin1(ses))), ses);
    m_kurulu = m_klasor.filePath(QStringLiteral("kurulu"));
    QVERIFY(QDir().mkpath(m_kurulu));
    for (const QString &ses : std::as_const(m_sesler))
        QVERIFY(QFile::copy(ses, QDir(m_kurulu).filePath(QFileInfo(ses).fileName())));
    const ProgramCiktisi kurulum = programinCiktisi(
        QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--kur")},
        ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("VELOSTRA_HOME=") + m_kurulu}));
    QCOMPARE(kurulum.cikisKodu, 0);

    // A file with a known date for the file dialog's list.
    const QString dosya = m_klasor.filePath(QStringLiteral("dialog/VLQ7_14122023.zip"));
    QVERIFY(QDir().mkpath(QFileInfo(dosya).path()));
    QVERIFY(yaz(dosya, QByteArray(1536, 'x')));
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime(QDate(2023, 12, 14), QTime(15, 24)), QFileDevice::FileModificationTime));
    f.close();
    // Before any translation: the texts that are Qt's own, in English.
    Isaretleyici isaretleyici;
    QCoreApplication::installTranslator(&isaretleyici);
    const auto dialoglar = standartDialoglar(QFileInfo(dosya).path());
    for (auto it = dialoglar.cbegin(); it != dialoglar.cend(); ++it) {
        std::unique_ptr<QWidget> d = it.value()();
        d->show();
        QCoreApplication::processEvents();
        m_ingilizce[it.key()] = qtMetinleri(dialogMetinleri(d.get()));
    }
    QCoreApplication::removeTranslator(&isaretleyici);
}

void TestMasaustu::sesCalmakProgramiDusurmez_data()
{
    makineler(m_klasor.filePath(QStringLiteral("bos")));
}

void TestMasaustu::sesCalmakProgramiDusurmez()
{
    // Every sound of the program folder, one of them twice in a row, and files that cannot be
    // played: the program stays up and silent, and ends normally.
    QFETCH(QStringList, ortam);
    const QString bozuk = m_klasor.filePath(QStringLiteral("bozuk.ses"));
    const QString bos = m_klasor.filePath(QStringLiteral("bos.ses"));
    const QString yarim = m_klasor.filePath(QStringLiteral("yarim.ses"));
    QVERIFY(yaz(bozuk, QByteArray(2000, '\x5a')));
    QVERIFY(yaz(bos, {}));
    QVERIFY(yaz(yarim, oku(m_sesler.first()).left(60)));
    const QStringList dosyalar = QStringList(m_sesler) << m_sesler.first() << bozuk << bos << yarim
                                                       << m_klasor.filePath(QStringLiteral("olmayan.ses"))
                                                       << m_klasor.filePath(QStringLiteral("bos"));
    const ProgramCiktisi s = programinCiktisi(QStringLiteral(SES_CAL), dosyalar, ortamla(ortam));
    QVERIFY2(s.normalBitti, "the sound road took the program down or hung");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("%1 ses çalındı").arg(dosyalar.size()));
}

void TestMasaustu::qtMetinleriTurkce()
{
    QVERIFY(platform::qtCevirileriniYukle());
    QDialogButtonBox kutu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QCOMPARE(kutu.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    QCOMPARE(kutu.button(QDialogButtonBox::Open)->text(), QStringLiteral("Aç"));
    for (auto [baglam, metin] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QColorDialog", "Select Color"},
          std::pair{"QFontDialog", "Select Font"}, std::pair{"QPrintDialog", "Print"}})
        QVERIFY2(QCoreApplication::translate(baglam, metin) != QLatin1String(metin), metin);
}

void TestMasaustu::standartPencerelerTurkce_data()
{
    QTest::addColumn<QString>("ad");
    for (const char *ad : {"dosya", "yazı tipi", "renk", "yazdırma", "sayfa ayarları"})
        QTest::newRow(ad) << QString::fromUtf8(ad);
}

void TestMasaustu::standartPencerelerTurkce()
{
    // Every standard dialog speaks Turkish once the program's translations are in: no text of
    // it is left as Qt's English, dates read "14.12.2023" and numbers take a decimal comma.
    QFETCH(QString, ad);
    platform::qtCevirileriniYukle();
    const QString klasor = m_klasor.filePath(QStringLiteral("dialog"));
    std::unique_ptr<QWidget> d = standartDialoglar(klasor).value(ad)();
    d->show();
    QCoreApplication::processEvents();
    const QStringList turkce = dialogMetinleri(d.get());
    QStringList ingilizceKalan;
    for (const QString &m : turkce)
        if (m_ingilizce.value(ad).contains(m))
            ingilizceKalan << m;
    // Names that are the same in Turkish: paper sizes, the colour model's letters, file formats.
    for (const char *ayni : {"Letter", "HTML:", "PDF", "Legal", "Executive", "Tabloid", "Ledger", "Folio"})
        ingilizceKalan.removeAll(QString::fromLatin1(ayni));
    QVERIFY2(!m_ingilizce.value(ad).isEmpty() || ad == QStringLiteral("sayfa ayarları"),
             "no text of Qt's seen");
    QVERIFY2(ingilizceKalan.isEmpty(), qPrintable(ingilizceKalan.join(QStringLiteral(" | "))));
    if (ad == QStringLiteral("dosya")) {
        auto *dosyalar =
            static_cast<QFileDialog *>(d.get())->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
        QVERIFY(dosyalar);
        QTRY_VERIFY(dosyalar->model()->rowCount(dosyalar->rootIndex()) > 0);
        const QModelIndex satir = dosyalar->model()->index(0, 0, dosyalar->rootIndex());
        QCOMPARE(satir.siblingAtColumn(3).data().toString(), QStringLiteral("14.12.2023 15:24"));
        QCOMPARE(satir.siblingAtColumn(1).data().toString(), QStringLiteral("1,5 kB"));
    } else if (ad == QStringLiteral("sayfa ayarları")) {
        auto *sayfa = static_cast<SayfaAyarlariPenceresi *>(d.get());
        QCOMPARE(sayfa->genislik->text(), QStringLiteral("210,0 mm"));
    }
}

void TestMasaustu::yaziTipiVazgecilince_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<bool>("secildi");
    QTest::newRow("Esc in the font list") << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in the font list") << int(Qt::Key_Return) << true;
}

void TestMasaustu::yaziTipiVazgecilince()
{
    // Esc anywhere in the font dialog cancels it as "İptal" does: the dialog closes and nothing
    // is chosen (it never empties itself and leaves "Tamam" to take a default font).
    QFETCH(int, tus);
    QFETCH(bool, secildi);
    QFont baslangic(QStringLiteral("DejaVu Serif"), 14);
    baslangic.setBold(true);
    platform::YaziTipiDialogu d(nullptr, baslangic, QColor(0, 0, 128));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The size box: the line edit that shows the size the dialog opened with.
    QLineEdit *boyut = nullptr;
    for (QLineEdit *e : d.yazilar->findChildren<QLineEdit *>())
        if (e->text() == QLatin1String("14"))
            boyut = e;
    QVERIFY(boyut);
    boyut->setFocus();
    boyut->selectAll();
    QTest::keyClicks(boyut, QStringLiteral("20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), secildi ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(d.secilenYazi().family(), baslangic.family());
    QCOMPARE(d.secilenYazi().pointSize(), secildi ? 20 : 14);
    QVERIFY(d.secilenYazi().bold()); // what was not changed stays
    if (!secildi)
        QCOMPARE(d.secilenYazi(), baslangic);
    QCOMPARE(d.secilenRenk(), QColor(0, 0, 128));
}

void TestMasaustu::yaziTipiTamamKorur_data()
{
    // A stored list font (name, size, bold, italic, underline, strike-out); "Tamam" without a
    // change gives back every field, and the dialog opens on the stored weight and slant.
    QTest::addColumn<QString>("aile");
    QTest::addColumn<double>("boyut");
    QTest::addColumn<bool>("kalin");
    QTest::addColumn<bool>("italik");
    QTest::addColumn<bool>("alti");
    QTest::addColumn<bool>("ustu");
    // The style the dialog opens on: the family's own face of that weight and slant at its normal
    // width (the family has condensed faces of each too), where that face is installed.
    QTest::addColumn<QString>("acilan");
    QTest::newRow("bold, underlined") << "DejaVu Sans" << 11.0 << true << false << true << false << "Bold";
    QTest::newRow("plain, between whole points")
        << "DejaVu Sans" << 9.75 << false << false << false << false << "Book";
    QTest::newRow("italic, struck out")
        << "DejaVu Sans" << 10.0 << false << true << false << true << "Oblique";
    QTest::newRow("bold italic") << "DejaVu Sans" << 12.0 << true << true << false << false << "Bold Oblique";
    QTest::newRow("serif, bold italic")
        << "DejaVu Serif" << 13.5 << true << true << false << false << "Bold Italic";
    QTest::newRow("serif, plain") << "DejaVu Serif" << 12.0 << false << false << true << false << "Book";
    QTest::newRow("a family not installed here")
        << "MS Sans Serif" << 8.25 << true << false << false << false << QString();
}

void TestMasaustu::yaziTipiTamamKorur()
{
    QFETCH(QString, aile);
    QFETCH(double, boyut);
    QFETCH(bool, kalin);
    QFETCH(bool, italik);
    QFETCH(bool, alti);
    QFETCH(bool, ustu);
    QFETCH(QString, acilan);
    // As the appearance window reads the stored row onto its own font.
    QFont saklanan = QApplication::font();
    saklanan.setFamily(aile);
    saklanan.setPointSizeF(boyut);
    saklanan.setBold(kalin);
    saklanan.setItalic(italik);
    saklanan.setUnderline(alti);
    saklanan.setStrikeOut(ustu);
    platform::YaziTipiDialogu d(nullptr, saklanan, QColor(0, 0, 128));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The dialog shows the stored weight and slant (no "Oblique" for an upright font), where the
    // family is here to show them; a slant whose face is not installed opens on the stored weight.
    if (QFontDatabase::hasFamily(aile)) {
        bool yuzuVar = false;
        for (const QString &stil : QFontDatabase::styles(aile)) {
            const QFont yuz = QFontDatabase::font(aile, stil, 12);
            yuzuVar = yuzuVar || (yuz.bold() == kalin && yuz.italic() == italik);
        }
        const QFont gosterilen = d.yazilar->currentFont();
        QCOMPARE(gosterilen.family(), aile);
        QCOMPARE(gosterilen.bold(), kalin);
        if (yuzuVar)
            QCOMPARE(gosterilen.italic(), italik);
        QCOMPARE(gosterilen.underline(), alti);
        QCOMPARE(gosterilen.strikeOut(), ustu);
    }
    const QString gosterilenStil = d.yazilar->currentFont().styleName();
    d.dugmeler->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QFont secilen = d.secilenYazi();
    QCOMPARE(secilen.family(), aile);
    QCOMPARE(secilen.pointSizeF(), boyut);
    QCOMPARE(secilen.bold(), kalin);
    QCOMPARE(secilen.italic(), italik);
    QCOMPARE(secilen.underline(), alti);
    QCOMPARE(secilen.strikeOut(), ustu);
    QCOMPARE(d.secilenRenk(), QColor(0, 0, 128));
    if (acilan.isEmpty())
        return;
    if (!QFontDatabase::styles(aile).contains(acilan))
        QSKIP(qPrintable(QStringLiteral("the face \"%1 %2\" is not installed here").arg(aile, acilan)));
    QCOMPARE(gosterilenStil, acilan);
}

void TestMasaustu::kurulumEkransizCalisir()
{
    // A shop prepares a program folder over ssh: no display, no platform plugin asked for.
    const QString klasor = m_klasor.filePath(QStringLiteral("kurulum"));
    QVERIFY(QDir().mkpath(klasor));
    const QProcessEnvironment ekransiz =
        ortamla({QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                 QStringLiteral("QT_QPA_PLATFORM="), QStringLiteral("VELOSTRA_HOME=") + klasor});
    ProgramCiktisi s = programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI),
                                        {QStringLiteral("--kur"), QStringLiteral("--ornek")}, ekransiz);
    QVERIFY2(s.normalBitti, "velostra --kur did not end by itself");
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.contains(QStringLiteral("Veritabanı hazır")), qPrintable(s.cikti));
    const QByteArray veri = oku(QDir(klasor).filePath(QStringLiteral("data.pvx")));
    QVERIFY(!veri.isEmpty());
    QVERIFY(QFile::exists(QDir(klasor).filePath(QStringLiteral("FRData.mdb"))));
    // The ODBC drivers of the server connections' texts, mapped to the installed driver libraries.
    QSettings surucuTanimlari(QDir(klasor).filePath(QStringLiteral("odbcinst.ini")), QSettings::IniFormat);
    for (const QString &surucu : {QStringLiteral("MySQL ODBC 3.51 Driver"), QStringLiteral("SQL Server")}) {
        const QString kutuphane = surucuTanimlari.value(surucu + QStringLiteral("/Driver")).toString();
        QVERIFY2(QFileInfo(kutuphane).isAbsolute() && QFile::exists(kutuphane),
                 qPrintable(surucu + " " + kutuphane));
    }

    // Run again, it leaves the database as it is.
    s = programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--kur")}, ekransiz);
    QVERIFY(s.normalBitti);
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.contains(QStringLiteral("zaten var")), qPrintable(s.cikti));
    QCOMPARE(oku(QDir(klasor).filePath(QStringLiteral("data.pvx"))), veri);
}

void TestMasaustu::raporlaRaporuAcar()
{
    // A small report file saved by the report-output procedures, as the critical-stock list
    // saves it; the scripted platform only keeps raporla from being started here.
    TestFolder klasor;
    QVERIFY(klasor.isValid());
    QString rapor;
    {
        platform::ScriptedScope scripted;
        Fr_raport_module m;
        QVERIFY(m.RaporTablosuHazirla(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/")));
        for (int i = 1; i <= 3; ++i) {
            m.RaporAlaniEkle(QStringLiteral("S1"), QString::number(8690000000000LL + i), true);
            m.RaporAlaniEkle(QStringLiteral("S2"), QStringLiteral("ÜRÜN %1").arg(i), false);
            m.RaporAlaniEkle(QStringLiteral("S3"), QStringLiteral("%1,00").arg(i), false);
            QVERIFY(m.RaporSatiriYaz(QStringLiteral("tablo_glr")));
        }
        QVERIFY(m.RaporSablonuYukle(klasor.file(QStringLiteral("kritiks.fr3"))));
        QVERIFY(m.RaporBandinaBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr")));
        QVERIFY(
            m.MemoyaAlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("S1")));
        QVERIFY(
            m.MemoyaAlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("S2")));
        QVERIFY(m.RaporuOnizle());
        rapor = m.sonRaporDosyasi();
    }
    QVERIFY(QFile::exists(rapor));

    // Checked as an installation is (--dene): the report is loaded, laid out and shown, the
    // program says so and ends by itself; a crash would end it otherwise.
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(RAPORLA_PROGRAMI), {QStringLiteral("--dene"), rapor},
                         ortamla({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    QVERIFY2(s.normalBitti, "raporla --dene did not end by itself");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("Önizleme açıldı: 1 sayfa"));
    QFile::remove(rapor);
}

void TestMasaustu::velostraGiristenCikar_data()
{
    makineler(m_klasor.filePath(QStringLiteral("bos")));
}

void TestMasaustu::velostraGiristenCikar()
{
    // velostra --dene starts the program as always, shows the sign-in window and leaves it
    // through its safe exit, which plays close.ses on the way out.
    QFETCH(QStringList, ortam);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(kuruluKopyala(klasor.path()));
    ortam << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("VELOSTRA_HOME=") + klasor.path();
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortamla(ortam));
    QVERIFY2(s.normalBitti, "velostra did not leave the sign-in window by itself");
    QCOMPARE(s.cikisKodu, 0);
    QCOMPARE(s.cikti.trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

void TestMasaustu::velostraSemaKutusunuYazar_data()
{
    // What keeps the start from bringing the database's schema up to date: a file a newer program
    // made, or another till holding the file while it brings it up to date itself.
    QTest::addColumn<QString>("durum");
    QTest::newRow("a file of a newer program") << QStringLiteral("yeni");
    QTest::newRow("another till upgrading the file") << QStringLiteral("guncelleniyor");
}

void TestMasaustu::velostraSemaKutusunuYazar()
{
    // velostra --dene prints the box that stops the start and ends with its code, waiting for no
    // click.
    QFETCH(QString, durum);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(kuruluKopyala(klasor.path()));
    const QString vt = klasor.filePath(QStringLiteral("data.pvx"));
    const QString ini = klasor.filePath(QStringLiteral("velostra.ini"));
    const QString anahtar =
        QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Veritabani/Sifre")).toString();
    QVERIFY(!anahtar.isEmpty());
    const QProcessEnvironment ortam = klasorOrtami(klasor.path());
    const int surum = semasurumu::guncelSurum() + (durum == QLatin1String("yeni") ? 1 : -1);
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("PRAGMA user_version = %1").arg(surum)), QString());
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("PRAGMA user_version")), QString::number(surum));

    std::optional<Surec> tutan;
    if (durum == QLatin1String("guncelleniyor")) {
        // The other till's step holds the write lock; this one waits a fifth of a second for it.
        {
            QSettings ayar(ini, QSettings::IniFormat);
            ayar.setValue(QStringLiteral("Veritabani/KilitBeklemeMs"), 200);
        }
        SurecAyari ayar;
        ayar.ortam = ortam;
        ayar.kanallar = QProcess::ForwardedErrorChannel;
        tutan.emplace(QStringLiteral(KASA_SURECI),
                      QStringList{QStringLiteral("oku"), QStringLiteral("--yazarak")}, ayar);
        QByteArray okunan;
        QVERIFY2(tutan->bekle("okundu\n", 30000, &okunan), okunan.constData());
    }
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortam, 30000);
    QVERIFY2(s.normalBitti, "velostra --dene waited on its box");
    QCOMPARE(s.cikisKodu, 1);
    QVERIFY2(s.cikti.startsWith(QStringLiteral("VERİTABANI GÜNCELLENEMEDİ.\n")), qPrintable(s.cikti));
    QVERIFY2(!s.cikti.contains(QStringLiteral("Giriş penceresi")), qPrintable(s.cikti));
    if (durum == QLatin1String("yeni")) {
        QVERIFY2(s.cikti.contains(QStringLiteral("(sürüm %1)").arg(surum)), qPrintable(s.cikti));
        QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("PRAGMA user_version")), QString::number(surum));
        return;
    }
    // Once the other till is done, the start brings the file up to date and opens the sign-in.
    tutan->p().write("\n");
    const SurecSonucu tutanSonu = tutan->bitir();
    QVERIFY2(tutanSonu.basarili(), qPrintable(tutanSonu.aciklama()));
    const ProgramCiktisi sonra =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortam);
    QVERIFY2(sonra.normalBitti, "velostra did not leave the sign-in window by itself");
    QCOMPARE(sonra.cikisKodu, 0);
    QCOMPARE(sonra.cikti.trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
    QCOMPARE(ikinciSurec(vt, anahtar, QStringLiteral("PRAGMA user_version")),
             QString::number(semasurumu::guncelSurum()));
}

void TestMasaustu::velostraSurucuTanimlariniYazamazsaSoyler()
{
    // A folder whose odbcinst.ini names other drivers and cannot be written: the start says why
    // (--dene prints it), leaves the file as it was and opens the sign-in all the same.
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(kuruluKopyala(klasor.path()));
    const QString odbc = klasor.filePath(QStringLiteral("odbcinst.ini"));
    const QByteArray eski = "[ODBC]\nTrace=Yes\n";
    {
        QFile f(odbc);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(eski) == eski.size());
    }
    SaltOkunurDosya salt(odbc);
    if (!salt.yapildi())
        QSKIP("this machine lets the test make no read-only file (root without a mount namespace)");
    const ProgramCiktisi s = programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")},
                                              klasorOrtami(klasor.path()));
    QVERIFY2(s.normalBitti, "velostra did not leave the sign-in window by itself");
    QCOMPARE(s.cikisKodu, 0);
    QVERIFY2(s.cikti.startsWith(QStringLiteral("ODBC SÜRÜCÜ TANIMLARI YAZILAMADI")) &&
                 s.cikti.contains(QStringLiteral("DOSYA YAZILAMADI: ") + odbc),
             qPrintable(s.cikti));
    QVERIFY2(s.cikti.trimmed().endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
             qPrintable(s.cikti));
    QFile f(odbc);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), eski);
}

void TestMasaustu::saltOkunurDosyalarSaltOkunurKalir_data()
{
    // Files the shop made read-only for everyone (0444), and what the start does with them: an
    // unwritable velostra.ini is read and the sign-in opens; a database it may not write is not
    // opened at all, and the start says so and ends.
    QTest::addColumn<QStringList>("dosyalar");
    QTest::addColumn<int>("cikisKodu");
    QTest::addColumn<QString>("cikti");
    const QString acildi = QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ");
    const QString acilamadi = QStringLiteral(
        "BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-data.pvx\nVERİ TABANI DOSYASI SALT OKUNUR, KAYIT YAPILAMADI. "
        "DOSYANIN VE PROGRAM KLASÖRÜNÜN YAZMA İZNİNİ DENETLEYİP TEKRAR DENEYİN.");
    QTest::newRow("velostra.ini") << QStringList{"velostra.ini"} << 0 << acildi;
    QTest::newRow("data.pvx") << QStringList{"data.pvx"} << 1 << acilamadi;
    QTest::newRow("both") << QStringList{"velostra.ini", "data.pvx"} << 1 << acilamadi;
}

void TestMasaustu::saltOkunurDosyalarSaltOkunurKalir()
{
    // The start narrows the files with the key and the shop's data to their owner by taking the
    // group's and others' bits away: a read-only file stays read-only (0400), never made writable,
    // and keeps its bytes.
    QFETCH(QStringList, dosyalar);
    QFETCH(int, cikisKodu);
    QFETCH(QString, cikti);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(kuruluKopyala(klasor.path()));
    QMap<QString, QByteArray> ozetler;
    for (const QString &ad : dosyalar) {
        const QString yol = klasor.filePath(ad);
        QVERIFY(QFile::setPermissions(yol, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ozetler[ad] = QCryptographicHash::hash(oku(yol), QCryptographicHash::Sha1);
    }
    // Root's right to override file modes is dropped for the program (setpriv, util-linux), so it
    // meets the files as a shop's user does.
    QString program = QStringLiteral(VELOSTRA_PROGRAMI);
    QStringList argumanlar{QStringLiteral("--dene")};
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("run as root without setpriv: the program would write the read-only files anyway");
        const QString yetkiler = QStringLiteral("-dac_override,-dac_read_search,-fowner");
        argumanlar = QStringList{QStringLiteral("--inh-caps=") + yetkiler,
                                 QStringLiteral("--bounding-set=") + yetkiler, program} +
                     argumanlar;
        program = setpriv;
    }
    const ProgramCiktisi s = programinCiktisi(program, argumanlar, klasorOrtami(klasor.path()));
    QVERIFY2(s.normalBitti, "velostra did not end by itself");
    QCOMPARE(s.cikisKodu, cikisKodu);
    QVERIFY2(s.cikti.startsWith(cikti), qPrintable(s.cikti));
    for (const QString &ad : dosyalar) {
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(klasor.filePath(ad)).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("400"));
        QCOMPARE(QCryptographicHash::hash(oku(klasor.filePath(ad)), QCryptographicHash::Sha1),
                 ozetler.value(ad));
    }
    // The shop makes the files writable again: the program starts as always, nothing the refused
    // start did (a log file it could not write) stands in its way.
    for (const QString &ad : dosyalar)
        QVERIFY(QFile::setPermissions(klasor.filePath(ad), QFile::ReadOwner | QFile::WriteOwner));
    const ProgramCiktisi sonra = programinCiktisi(program, argumanlar, klasorOrtami(klasor.path()));
    QVERIFY2(sonra.normalBitti, "velostra did not end by itself");
    QCOMPARE(sonra.cikisKodu, 0);
    QVERIFY2(sonra.cikti.trimmed().endsWith(QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ")),
             qPrintable(sonra.cikti));
}

void TestMasaustu::velostraVeriTabaniAcilmazsaSoyler_data()
{
    // A program folder whose data.pvx the start cannot open, and the engine's word for it.
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("neden");
    QTest::newRow("data.pvx missing")
        << QStringLiteral("yok") << QStringLiteral("unable to open database file");
    QTest::newRow("data.pvx a text file") << QStringLiteral("metin") << QStringLiteral("not a database");
    QTest::newRow("velostra.ini holding another key")
        << QStringLiteral("baska anahtar") << QStringLiteral("not a database");
    QTest::newRow("a folder named data.pvx")
        << QStringLiteral("klasor") << QStringLiteral("unable to open database file");
}

void TestMasaustu::velostraVeriTabaniAcilmazsaSoyler()
{
    // velostra --dene prints the one box that says why the database does not open, once, and ends
    // with code 1, waiting for no click (a normal start shows that box alone); nothing is made in
    // the file's place. With the file and the key put back the program starts as always.
    QFETCH(QString, durum);
    QFETCH(QString, neden);
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    QVERIFY(kuruluKopyala(klasor.path()));
    const QString vt = klasor.filePath(QStringLiteral("data.pvx"));
    const QString ini = klasor.filePath(QStringLiteral("velostra.ini"));
    const QString saklanan = klasor.filePath(QStringLiteral("saklanan"));
    QVERIFY(QDir().mkpath(saklanan));
    QVERIFY(QFile::copy(vt, QDir(saklanan).filePath(QStringLiteral("data.pvx"))));
    QVERIFY(QFile::copy(ini, QDir(saklanan).filePath(QStringLiteral("velostra.ini"))));
    if (durum == QLatin1String("yok")) {
        QVERIFY(QFile::remove(vt));
    } else if (durum == QLatin1String("metin")) {
        QVERIFY(QFile::remove(vt));
        QVERIFY(yaz(vt, "bu bir veri tabani degil\n"));
    } else if (durum == QLatin1String("baska anahtar")) {
        QSettings ayar(ini, QSettings::IniFormat);
        ayar.setValue(QStringLiteral("Veritabani/Sifre"), QStringLiteral("baska-anahtar"));
    } else {
        QVERIFY(QFile::remove(vt));
        QVERIFY(QDir().mkpath(vt));
    }
    const QByteArray once = QFileInfo(vt).isFile() ? oku(vt) : QByteArray();
    const QProcessEnvironment ortam = klasorOrtami(klasor.path());
    const ProgramCiktisi s =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortam, 30000);
    QVERIFY2(s.normalBitti, "velostra --dene waited on a box");
    QCOMPARE(s.cikisKodu, 1);
    const QString kutu = QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-data.pvx\n");
    QVERIFY2(s.cikti.startsWith(kutu) && s.cikti.count(kutu) == 1 && s.cikti.contains(neden) &&
                 !s.cikti.contains(QStringLiteral("Giriş penceresi")),
             qPrintable(s.cikti));
    if (durum == QLatin1String("yok"))
        QVERIFY(!QFileInfo::exists(vt));
    else if (durum == QLatin1String("klasor"))
        QVERIFY(QFileInfo(vt).isDir() && QDir(vt).isEmpty());
    else
        QCOMPARE(oku(vt), once);

    if (QFileInfo(vt).isDir())
        QVERIFY(QDir(vt).removeRecursively());
    QFile::remove(vt);
    QFile::remove(ini);
    QVERIFY(QFile::copy(QDir(saklanan).filePath(QStringLiteral("data.pvx")), vt));
    QVERIFY(QFile::copy(QDir(saklanan).filePath(QStringLiteral("velostra.ini")), ini));
    const ProgramCiktisi sonra =
        programinCiktisi(QStringLiteral(VELOSTRA_PROGRAMI), {QStringLiteral("--dene")}, ortam);
    QVERIFY2(sonra.normalBitti, "velostra did not leave the sign-in window by itself");
    QCOMPARE(sonra.cikisKodu, 0);
    QCOMPARE(sonra.cikti.trimmed(), QStringLiteral("Giriş penceresi açıldı: OTURUM AÇ"));
}

QTEST_MAIN(TestMasaustu)
#include "tst_masaustu.moc"
