// The backup window: backing the program folder up into the chosen folder, restoring an
// archive, the stored folder, the flag file of the backup on exit, and the till's safe exit.
// Archives and folders that make a backup or a restore fail are in tst_yedek_ariza.

#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedek_al_2012.h"
#include "maintenance/yedekleme.h"
#include "platform/scripted.h"
#include "startup/sistemegirfrm.h"
#include "tests/app/kasaprogrami.h"
#include "tests/maintenance/yedektesti.h"
#include "tests/support/pencereyardimi.h"
#include "till/anaform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace yedektesti;

namespace {

using Program = KasaProgrami;

} // namespace

// Qt test class whose slots drive the backup window against the YedekTesti fixture: m_folder is
// the program folder, m_hedef an outside folder, and m_platform records message boxes, dialog
// captions and exit codes and hands out the queued file names and answers.
class TestYedek : public YedekTesti
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first slot, so the offscreen warnings are set aside for every test in
    // the class.
    void initTestCase() { offscreenUyarilariniAtla(); }
    void archiveNameFromTheClock_data();
    void archiveNameFromTheClock();
    void backupHoldsTheProgramFolderAndNotItself_data();
    void backupHoldsTheProgramFolderAndNotItself();
    void restorePutsTheDataBack();
    void restoreKeepsTheProgramAndItsSettings();
    void restoreAskedAndCancelledChangesNothing();
    void folderChoiceIsStoredAndReadBack();
    void cancelledFolderChoiceStoresNoFolder();
    void flagFileFollowsTheCheckBox();
    void flagFileStaysWhileTheFolderIsMissing();
    void buttonsWaitForTheBackup();
    void tillSafeExitBacksUp();
    void closeButtonEndsTheProgram();
    void hintFollowsThePointer_data();
    void hintFollowsThePointer();
};

// Each row pairs a clock time with the archive name made from it as VLQ7_ then day, month, year,
// hour, minute, second, then .zip; 9 Dec 2026 07:08:09 gives VLQ7_09122026070809.zip, and midnight
// must keep its 000000 rather than lose the hours.
void TestYedek::archiveNameFromTheClock_data()
{
    QTest::addColumn<QDateTime>("an");
    QTest::addColumn<QString>("ad");
    QTest::newRow("afternoon") << kAn << kAdi;
    QTest::newRow("midnight keeps its time")
        << QDateTime(QDate(2013, 1, 1), QTime(0, 0)) << "VLQ7_01012013000000.zip";
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 9), QTime(7, 8, 9)) << "VLQ7_09122026070809.zip";
}

void TestYedek::archiveNameFromTheClock()
{
    QFETCH(QDateTime, an);
    QFETCH(QString, ad);
    (*m_platform)->fixedNow = an;
    // A stored folder is needed: without one, Button1 only shows the folder-choice box and writes
    // nothing.
    klasorKaydet(m_hedef->path());
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button1->click();
    // A backup that succeeds from the window ends the program with code 0.
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    // Exactly one file is left in the target, so no temporary or partial file survives the backup.
    QCOMPARE(QDir(m_hedef->path()).entryList(QDir::Files), QStringList{ad});
}

// The last two rows put the target inside the folder being packed, where the archive being written
// must not pack itself.
void TestYedek::backupHoldsTheProgramFolderAndNotItself_data()
{
    QTest::addColumn<QString>("hedef"); // "" the outside folder, else a folder in the program folder
    QTest::newRow("outside folder") << QString();
    QTest::newRow("program folder itself") << QStringLiteral(".");
    QTest::newRow("folder inside the program folder") << QStringLiteral("Yedekler");
}

void TestYedek::backupHoldsTheProgramFolderAndNotItself()
{
    QFETCH(QString, hedef);
    // cleanPath turns "<program folder>/." into the program folder itself, so the "." row really
    // targets it.
    const QString klasor =
        hedef.isEmpty() ? m_hedef->path() : QDir::cleanPath(QDir(m_folder->path()).filePath(hedef));
    QVERIFY(QDir().mkpath(klasor));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "kasa notu"));
    // The process's current folder is not the program folder: nothing of it goes in.
    // An older archive of the same name stays as it is and is not packed into the new one, which
    // takes the next free name.
    QVERIFY(dosyaYaz(QDir(klasor).filePath(kAdi), "eski arsiv"));
    // A foreign folder becomes the current folder; its yabanci.txt must not show up in the
    // archive.
    QTemporaryDir baska;
    QVERIFY(dosyaYaz(QDir(baska.path()).filePath(QStringLiteral("yabanci.txt")), "x"));
    const QString onceki = QDir::currentPath();
    QDir::setCurrent(baska.path());
    klasorKaydet(klasor);

    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button1->click();
    // The current folder is put back before any check, because a failing QVERIFY returns from the
    // slot and would leave the process in a temporary folder that is removed when baska goes out
    // of scope.
    QDir::setCurrent(onceki);

    QCOMPARE((*m_platform)->boxes.size(), 0);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    // The progress text ends at %100 once the backup is done.
    QCOMPARE(w->Label3->text(), QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.! %100"));
    // The recorded exit does not end the test process, so the window can still be read: every
    // button stays disabled after the backup.
    QVERIFY(!w->Button1->isEnabled() && !w->Button2->isEnabled() && !w->Button3->isEnabled() &&
            !w->Button4->isEnabled());
    // kAdi is already taken by the older archive, so the new one takes the same name with _2
    // before .zip.
    const QString ikinci = QStringLiteral("VLQ7_15032012140509_2.zip");
    const QString arsiv = QDir(klasor).filePath(ikinci);
    const QStringList adlar = girdiler(arsiv);
    // The database, a file in a sub-folder, a loose file and the settings file must all be packed.
    for (const char *ad : {"data.pvx", "UrunResim/8690001.jpg", "notlar.txt", "velostra.ini"})
        QVERIFY2(adlar.contains(QLatin1String(ad)), ad);
    QCOMPARE(girdiIcerigi(arsiv, QStringLiteral("notlar.txt")), QByteArray("kasa notu"));
    // No archive, no .part file and nothing from the current folder may appear among the entries.
    for (const QString &ad : adlar) {
        QVERIFY2(!ad.contains(QLatin1String("VLQ7_")) && !ad.endsWith(QLatin1String(".part")),
                 qPrintable(ad));
        QVERIFY2(!ad.contains(QLatin1String("yabanci")), qPrintable(ad));
    }
    // Only the finished archive is left in the folder, beside the older one as it was.
    QCOMPARE(QDir(klasor).entryList({QStringLiteral("VLQ7_*")}, QDir::Files, QDir::Name),
             (QStringList{kAdi, ikinci}));
    // The older archive keeps its bytes: it is neither overwritten nor moved.
    QCOMPARE(dosyaOku(QDir(klasor).filePath(kAdi)), QByteArray("eski arsiv"));
}

void TestYedek::restorePutsTheDataBack()
{
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("UrunResim/8690001.jpg")), "resim"));
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "eski sablon"));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    // The backup is made directly, without the window; yedek.arsiv holds the path of the archive
    // it wrote.
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));

    // After the backup: a template changed, a picture lost, the sale gone and another made.
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("ozel.fr3")), "yeni sablon"));
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))));
    // Every sale is deleted before YENI is written, so after the restore only ESKI can show that
    // the table came back.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM KAYITLAR")));
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("YENI"), .id = QStringLiteral("SATIS")}));

    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button3->click();
    // Only the file dialog was opened, with this caption.
    QCOMPARE((*m_platform)->dialogCaptions, QStringList{QStringLiteral("YEDEK DOSYASI SEÇ")});
    QCOMPARE((*m_platform)->boxes.size(), 2);
    QCOMPARE((*m_platform)->boxes[0].text, QStringLiteral("YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?"));
    QVERIFY((*m_platform)->boxes[0].yesNo);
    // The question is Yes/No with No as the default button.
    QVERIFY((*m_platform)->boxes[0].defaultNo);
    // Only the start is compared, since more text may follow the success line.
    QVERIFY2((*m_platform)
                 ->boxes[1]
                 .text.startsWith(
                     QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!")),
             qPrintable((*m_platform)->boxes[1].text));
    QCOMPARE((*m_platform)->boxes[1].title, QStringLiteral("BAŞARILI"));
    QCOMPARE((*m_platform)->boxes[1].icon, platform::Icon::Information);
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("ozel.fr3"))), QByteArray("eski sablon"));
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("UrunResim/8690001.jpg"))), QByteArray("resim"));
    // The sales as they were, through the connection that stayed open and through a new one.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    // A second process opens the file on disk, so the restored rows are checked there and not only
    // through this process's open connection.
    QCOMPARE(ikinciSurec(m_folder->file(QStringLiteral("data.pvx")), settings::databasePassword(),
                         QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(m_folder->value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // No scratch files or folders of the restore are left in the program folder.
    QCOMPARE(kalintilar(m_folder->path()), QStringList{});
}

void TestYedek::restoreKeepsTheProgramAndItsSettings()
{
    // The archive carries a settings file that would run a shell as the template designer, and
    // programs of its own.
    const QString ini = m_folder->file(QStringLiteral("velostra.ini"));
    const QByteArray iyiIni = dosyaOku(ini);
    const QByteArray program = "#!/bin/sh\nexit 0\n";
    // Owner read, write and execute, group and others read and execute, as 0755 gives.
    const QFileDevice::Permissions calisir =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The archive gets settings naming /bin/sh as the template designer and programs that exit
    // with 7; after the backup the folder gets back the good settings and programs that exit with
    // 0.
    QVERIFY(dosyaYaz(ini, "[Programlar]\nSablonTasarimcisi=/bin/sh\n"));
    for (const char *ad : {"velostra", "raporla"}) {
        QVERIFY(dosyaYaz(m_folder->file(QLatin1String(ad)), "#!/bin/sh\nexit 7\n"));
        QVERIFY(QFile::setPermissions(m_folder->file(QLatin1String(ad)), calisir));
    }
    QVERIFY(
        m_folder->yaz(satis::SatisSatiri{.barkod = QStringLiteral("ESKI"), .id = QStringLiteral("SATIS")}));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY2(yedek.basarili, qPrintable(yedek.neden));
    QVERIFY(dosyaYaz(ini, iyiIni));
    for (const char *ad : {"velostra", "raporla"}) {
        QVERIFY(dosyaYaz(m_folder->file(QLatin1String(ad)), program));
        QVERIFY(QFile::setPermissions(m_folder->file(QLatin1String(ad)), calisir));
    }

    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button3->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    const QString mesaj = (*m_platform)->lastBoxText();
    QVERIFY2(mesaj.startsWith(QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI!")), qPrintable(mesaj));
    // The success box names each file the restore left as it was.
    for (const char *ad : {"velostra", "raporla", "velostra.ini"})
        QVERIFY2(mesaj.contains(QLatin1String(ad)), qPrintable(mesaj));
    QCOMPARE(m_folder->value(QStringLiteral("SELECT group_concat(barkod) FROM KAYITLAR")),
             QStringLiteral("ESKI"));
    QCOMPARE(dosyaOku(ini), iyiIni);
    // The restored settings name no template designer, so the archive's value did not come in.
    QCOMPARE(settings::templateDesigner(), QString());
    // The program still starts.
    for (const char *ad : {"velostra", "raporla"}) {
        QCOMPARE(dosyaOku(m_folder->file(QLatin1String(ad))), program);
        // Only the execute and read bits are compared, so any other bit does not matter.
        QCOMPARE(QFile::permissions(m_folder->file(QLatin1String(ad))) & calisir, calisir);
        // Each program still runs and succeeds, which the archive's copies, exiting 7, would not.
        const SurecSonucu calisan = programiCalistir(m_folder->file(QLatin1String(ad)), {});
        QVERIFY2(calisan.basarili(), qPrintable(calisan.aciklama()));
    }
}

void TestYedek::restoreAskedAndCancelledChangesNothing()
{
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "eski not"));
    const yedekleme::Sonuc yedek = yedekleme::yedekle(m_folder->path(), m_hedef->path(), kAn);
    QVERIFY(yedek.basarili);
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("notlar.txt")), "yeni not"));

    auto w = std::make_unique<Yedek_Al_2012>();
    // With no file name queued, the dialog counts as cancelled and nothing is asked.
    w->Button3->click(); // the open dialog cancelled
    (*m_platform)->fileNames.enqueue(yedek.arsiv);
    (*m_platform)->answers.enqueue(platform::Answer::No);
    w->Button3->click();
    QCOMPARE((*m_platform)->boxTexts(),
             QStringList{QStringLiteral("YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?")});
    // No exit, the window still usable and the note still the newer one: the refusal changed
    // nothing.
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    QVERIFY(w->Button1->isEnabled());
    QCOMPARE(dosyaOku(m_folder->file(QStringLiteral("notlar.txt"))), QByteArray("yeni not"));
}

void TestYedek::folderChoiceIsStoredAndReadBack()
{
    // An apostrophe in the folder is kept as it is.
    const QString klasor = QDir(m_hedef->path()).filePath(QStringLiteral("Dükkân'ın yedekleri"));
    QVERIFY(QDir().mkpath(klasor));
    (*m_platform)->fileNames.enqueue(klasor);
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Button4->click();
        QCOMPARE((*m_platform)->dialogCaptions, QStringList{QStringLiteral("NEREYE YEDEK ALINACAK?")});
        // The field shows the folder with the platform's separators.
        QCOMPARE(w->Text1->text(), QDir::toNativeSeparators(klasor));
        QVERIFY((*m_platform)->boxes.isEmpty());
    }
    // Exactly one row, stored with native separators and the apostrophe unchanged.
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT YedekYolu FROM Yedek_Adresi")),
             (QVector<QStringList>{{QDir::toNativeSeparators(klasor)}}));
    auto w = std::make_unique<Yedek_Al_2012>();
    QCOMPARE(w->Text1->text(), QDir::toNativeSeparators(klasor));
    // The field cannot be edited by hand.
    QVERIFY(!w->Text1->isEnabled());
}

void TestYedek::cancelledFolderChoiceStoresNoFolder()
{
    klasorKaydet(m_hedef->path());
    auto w = std::make_unique<Yedek_Al_2012>();
    w->Button4->click(); // cancelled
    QCOMPARE(w->Text1->text(), QString());
    // Cancelling clears the folder stored before the window opened, so an empty value is read
    // back.
    QCOMPARE(m_folder->value(QStringLiteral("SELECT YedekYolu FROM Yedek_Adresi")), QString());
    w->Button1->click();
    QCOMPARE((*m_platform)->lastBoxText(),
             QStringLiteral("LÜTFEN PROGRAM YEDEKLERİNİN KOPYALANACAĞI KLASÖR/SÜRÜCÜ SEÇİNİZ. PROGRAMIN "
                            "KURULU OLDUĞU KLASÖRÜ SEÇMEYİNİZ."));
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("KLASÖR/SÜRÜCÜ SEÇ"));
    QVERIFY((*m_platform)->exitCodes.isEmpty());
    // With no folder, the backup writes nothing into the old target.
    QVERIFY(QDir(m_hedef->path()).isEmpty());
}

void TestYedek::flagFileFollowsTheCheckBox()
{
    // The flag file lives in the program folder; it only exists or is missing.
    const QString bayrak = m_folder->file(QStringLiteral("yedek.oto"));
    {
        // No folder yet: the tick is refused.
        auto w = std::make_unique<Yedek_Al_2012>();
        w->Check1->click();
        QVERIFY(!w->Check1->isChecked());
        QVERIFY(!QFile::exists(bayrak));
        QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("KLASÖR/SÜRÜCÜ SEÇ"));
    }
    (*m_platform)->clear();
    klasorKaydet(m_hedef->path());
    {
        auto w = std::make_unique<Yedek_Al_2012>();
        QVERIFY(!w->Check1->isChecked());
        w->Check1->click();
        QVERIFY(w->Check1->isChecked());
        QVERIFY(QFile::exists(bayrak));
        // The flag file is created empty.
        QCOMPARE(QFileInfo(bayrak).size(), 0);
    }
    {
        // A new window reads the tick from whether the flag file exists.
        auto w = std::make_unique<Yedek_Al_2012>();
        QVERIFY(w->Check1->isChecked());
        w->Check1->click();
        QVERIFY(!w->Check1->isChecked());
        QVERIFY(!QFile::exists(bayrak));
    }
    QVERIFY((*m_platform)->boxes.isEmpty());
}

void TestYedek::flagFileStaysWhileTheFolderIsMissing()
{
    const QString bayrak = m_folder->file(QStringLiteral("yedek.oto"));
    // The flag file exists before the window opens, but the stored folder does not.
    QVERIFY(dosyaYaz(bayrak, {}));
    klasorKaydet(QDir(m_hedef->path()).filePath(QStringLiteral("silinmis")));
    auto w = std::make_unique<Yedek_Al_2012>();
    // Opening the window alone reports the missing folder.
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("BELİRTİLEN SÜRÜCÜ YADA KLASÖR YOK.")});
    QVERIFY(!w->Check1->isChecked());
    w->Check1->click(); // ticked, refused again
    QVERIFY(!w->Check1->isChecked());
    // Unticking is refused, and the flag file is left in place as well.
    QVERIFY(QFile::exists(bayrak));
}

void TestYedek::buttonsWaitForTheBackup()
{
    // While the backup runs, the window answering, every button is disabled, the flag file's
    // switch among them: a click on each changes nothing (no flag file in the folder being packed,
    // no box, no second backup), and the program ends with the backup.
    klasorKaydet(m_hedef->path());
    const QString bayrak = m_folder->file(QStringLiteral("yedek.oto"));
    auto w = std::make_unique<Yedek_Al_2012>();
    bool denendi = false;
    QStringList acik;
    // The zero timer fires only if the backup lets the event loop run; denendi proves that it did.
    QTimer::singleShot(0, w.get(), [&] {
        denendi = true;
        // Check1 is clicked too: a click that went through would create yedek.oto while the folder
        // is being packed.
        for (QAbstractButton *dugme : std::initializer_list<QAbstractButton *>{
                 w->Button1, w->Button2, w->Button3, w->Button4, w->Check1}) {
            if (dugme->isEnabled())
                acik << dugme->objectName();
            dugme->click();
        }
    });
    w->Button1->click();
    QVERIFY(denendi);
    QCOMPARE(acik, QStringList());
    QVERIFY(!QFile::exists(bayrak));
    // The archive holds no yedek.oto, so the switch's click changed nothing during the packing.
    QVERIFY(!girdiler(QDir(m_hedef->path()).filePath(kAdi)).contains(QStringLiteral("yedek.oto")));
    QCOMPARE((*m_platform)->boxTexts(), QStringList());
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    // A single archive: Button1's second click did not start another backup.
    QCOMPARE(QDir(m_hedef->path()).entryList(QDir::Files), QStringList{kAdi});
}

void TestYedek::tillSafeExitBacksUp()
{
    klasorKaydet(m_hedef->path());
    QVERIFY(dosyaYaz(m_folder->file(QStringLiteral("yedek.oto")), {}));
    // Starts the till program and logs in as TEST-1 with the typed code and Return.
    Program p;
    p.giris.Combo1->setCurrentIndex(p.giris.Combo1->findText(QStringLiteral("TEST-1")));
    QTest::keyClicks(p.giris.xpText1, QStringLiteral("908172"));
    QTest::keyClick(p.giris.xpText1, Qt::Key_Return);
    // On failure, the message shows every box text joined by '|'.
    QVERIFY2(p.kasa && p.kasa->isVisible(), qPrintable((*m_platform)->boxTexts().join(QLatin1Char('|'))));

    // The safe-exit button: with a folder stored and the flag file present it backs up and ends
    // the program without a box.
    p.kasa->jcbutton9->click();
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
    QVERIFY((*m_platform)->boxes.isEmpty());
    const QString arsiv = QDir(m_hedef->path()).filePath(kAdi);
    QVERIFY(girdiler(arsiv).contains(QStringLiteral("data.pvx")));
    // The flag file is packed with the rest of the program folder.
    QVERIFY(girdiler(arsiv).contains(QStringLiteral("yedek.oto")));
}

void TestYedek::closeButtonEndsTheProgram()
{
    auto w = std::make_unique<Yedek_Al_2012>();
    // Escape closes the window, which says the program may be restarted and ends it with code 0.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE((*m_platform)->boxTexts(), QStringList{QStringLiteral("PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!")});
    QCOMPARE((*m_platform)->boxes.last().title, QStringLiteral("İŞLEM TAMAM"));
    QCOMPARE((*m_platform)->exitCodes, QList<int>{0});
}

void TestYedek::hintFollowsThePointer_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("Button1") << "Button1"
                             << "Belirlemiş olduğunuz hedefe yedek alabilirsiniz.";
    QTest::newRow("Button3") << "Button3"
                             << "Daha önceden almış olduğunuz yedeklerinizi geri yüklemek için tıklayınız.";
    QTest::newRow("Button2") << "Button2"
                             << "Yedekleme ünitesini kapatır.";
    // Button4's hint is the window's own default text, the one Label3 shows when nothing else is
    // pointed at.
    QTest::newRow("Button4") << "Button4" << Yedek_Al_2012::ipucu();
}

void TestYedek::hintFollowsThePointer()
{
    QFETCH(QString, dugme);
    QFETCH(QString, ipucu);
    auto w = std::make_unique<Yedek_Al_2012>();
    // Another hint first, so that each row shows a change.
    QEvent giris(QEvent::Enter);
    // Another button is entered first so Label3 changes; Button2's row uses Button1, since
    // entering Button2 twice would show no change.
    QCoreApplication::sendEvent(dugme == QLatin1String("Button2") ? w->Button1 : w->Button2, &giris);
    // The button is found by its object name, which is why each row gives the name as a string.
    QCoreApplication::sendEvent(w->findChild<QPushButton *>(dugme), &giris);
    QCOMPARE(w->Label3->text(), ipucu);
}

QTEST_MAIN(TestYedek)
#include "tst_yedek.moc"
