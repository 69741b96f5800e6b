/*
 * Builds the backup window and carries out its actions. The constructor lays out the folder box
 * and buttons and wires each button to a slot. It installs the window as event filter on four
 * buttons so that hovering swaps the hint in Label3. It then opens the program database, loads the
 * stored folder and colours, and copies the auto-backup flag onto Check1. Backup and restore first
 * check their target, settle the till's basket through SepetiCikisaHazirla, disable every button
 * and call into yedekleme; success ends the program, while failure shows a box and enables the
 * buttons again. yedekAlipCik builds the window without showing it and runs the exit backup.
 */
#include "maintenance/yedek_al_2012.h"

#include "access/arayuzrengi.h"
#include "access/denetim.h"
#include "access/uyarigoster.h"
#include "common/settings.h"
#include "data/veribaglanti.h"
#include "maintenance/yedekleme.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/programdancik.h"
#include "ui/renk.h"
#include "ui/yardimcilar.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kKlasorSec = QStringLiteral("LÜTFEN PROGRAM YEDEKLERİNİN KOPYALANACAĞI KLASÖR/SÜRÜCÜ SEÇİNİZ. "
                                          "PROGRAMIN KURULU OLDUĞU KLASÖRÜ SEÇMEYİNİZ.");
const QString kKlasorSecBaslik = QStringLiteral("KLASÖR/SÜRÜCÜ SEÇ");
const QString kKlasorYok = QStringLiteral("BELİRTİLEN SÜRÜCÜ YADA KLASÖR YOK.");
const QString kUyari = QStringLiteral("UYARI");

// Changes only the WindowText role of the label's own palette; every other role keeps what the
// label already had.
void beyazYazi(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
}

// The skipped entries of a restore for its message: the first few by name, then how many more.
QString atlananlarMetni(const QStringList &atlananlar)
{
    // With 10 names the text lists the first 8 and appends " ve 2 dosya daha", then a full stop;
    // with 8 or fewer, all are joined and no count follows.
    constexpr int kEnCok = 8;
    QString metin = atlananlar.mid(0, kEnCok).join(QStringLiteral(", "));
    if (atlananlar.size() > kEnCok)
        metin += QStringLiteral(" ve %1 dosya daha").arg(atlananlar.size() - kEnCok);
    return metin + QLatin1Char('.');
}

} // namespace

QString Yedek_Al_2012::ipucu()
{
    return QStringLiteral(" Gözat... Tıklayarak programınızın yedeklerinin kopyalanacağı bir klasör seçin ve "
                          "Yedek Al Tıklayarak Yedeklerin Alınmasını Bekleyiniz.");
}

Yedek_Al_2012::Yedek_Al_2012(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("Yedek_Al_2012"));
    setWindowTitle(QStringLiteral("YEDEKLEME ÜNİTESİ"));
    pencereyiBoya(this, vbRengi(TeslimArayuzRengi));

    Label16 = new QLabel(QStringLiteral("Yedek nereye kopyalanacak?"), this);
    Label16->setObjectName(QStringLiteral("Label16"));
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPointSize(18);
    baslik.setBold(true);
    baslik.setItalic(true);
    Label16->setFont(baslik);
    beyazYazi(Label16);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Read-only and disabled, so only Yolu_Bul at start and Gozat put text here.
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    QFont kutu = Text1->font();
    kutu.setPointSizeF(9.75);
    kutu.setBold(true);
    Text1->setFont(kutu);

    Button4 = new Dugme(QStringLiteral("&Gözat..."), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button1 = new Dugme(QStringLiteral("&Yedekle"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Check1 = new Dugme(QStringLiteral("Çıkışta &Otomatik Yedekle"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setToolTip(QStringLiteral("PROGRAMI HER KAPATTIĞINIZDA SEÇTİĞİNİZ HEDEF KLASÖRE OTOMATİK OLARAK "
                                      "YEDEK ALIR."));
    Button3 = new Dugme(QStringLiteral("G&eri Yükle"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new Dugme(QStringLiteral("&KAPAT -ESC-"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    Label3 = new QLabel(ipucu(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    QFont ipucuYazisi = Label3->font();
    ipucuYazisi.setPointSizeF(9.75);
    ipucuYazisi.setBold(true);
    Label3->setFont(ipucuYazisi);
    beyazYazi(Label3);

    // The picker widget stays hidden; Gozat only calls its Browseforfolder dialog.
    Browseforfolder1 = new KlasorSecici(this);
    Browseforfolder1->setObjectName(QStringLiteral("Browseforfolder1"));
    Browseforfolder1->hide();

    auto *klasor = new QHBoxLayout;
    klasor->addWidget(Text1, 1);
    klasor->addWidget(Button4);
    auto *dugmeler = new QGridLayout;
    dugmeler->addWidget(Button1, 0, 0);
    dugmeler->addWidget(Check1, 0, 1);
    dugmeler->addWidget(Button3, 1, 0);
    dugmeler->addWidget(Button2, 1, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label16);
    duzen->addLayout(klasor);
    duzen->addLayout(dugmeler);
    duzen->addWidget(Label3);

    setCancelButton(Button2);
    connect(Button4, &QAbstractButton::clicked, this, &Yedek_Al_2012::Gozat);
    connect(Button1, &QAbstractButton::clicked, this, &Yedek_Al_2012::Yedekle);
    connect(Check1, &QAbstractButton::clicked, this, &Yedek_Al_2012::Check1_Click);
    connect(Button3, &QAbstractButton::clicked, this, &Yedek_Al_2012::GeriYuklemeBaslasin);
    connect(Button2, &QAbstractButton::clicked, this, &Yedek_Al_2012::Kapat);
    // Check1 gets no filter, so hovering it leaves whatever hint Label3 already shows.
    for (QWidget *dugme : {static_cast<QWidget *>(Button4), static_cast<QWidget *>(Button1),
                           static_cast<QWidget *>(Button3), static_cast<QWidget *>(Button2)})
        dugme->installEventFilter(this);

    // 6690 x 3780 twips.
    sabitCerceve(QSize(446, 252));

    // RenkOku reads the interface colour through this connection, so it must be connected before
    // RenkOku runs.
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    Yolu_Bul();
    RenkOku();
    // Check1_Click then checks the stored folder again. An empty or missing folder shows a box and
    // unticks Check1; otherwise bayrakKoy runs for the flag that already exists.
    if (yedekleme::bayrakVar()) {
        Check1->setChecked(true);
        Check1_Click();
    }
}

Yedek_Al_2012::~Yedek_Al_2012() = default;

bool Yedek_Al_2012::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter events change the hint, and every event is still passed to Pencere, so the
    // buttons themselves see it too.
    if (event->type() == QEvent::Enter) {
        if (watched == Button4)
            Label3->setText(ipucu());
        else if (watched == Button1)
            Label3->setText(QStringLiteral("Belirlemiş olduğunuz hedefe yedek alabilirsiniz."));
        else if (watched == Button3)
            Label3->setText(
                QStringLiteral("Daha önceden almış olduğunuz yedeklerinizi geri yüklemek için tıklayınız."));
        else if (watched == Button2)
            Label3->setText(QStringLiteral("Yedekleme ünitesini kapatır."));
    }
    return Pencere::eventFilter(watched, event);
}

void Yedek_Al_2012::RenkOku()
{
    arayuzRenginiUygula(*VeriBaglanti1, {this});
}

void Yedek_Al_2012::Yolu_Bul()
{
    Text1->setText(yedekleme::yedekYolunuOku());
}

// Stores Text1 as the backup folder. On failure the reason is shown and false is returned, while
// Text1 keeps the new text.
bool Yedek_Al_2012::Yedek_Adresi()
{
    QString neden;
    if (yedekleme::yedekYolunuKaydet(Text1->text(), &neden))
        return true;
    kayitHatasiGoster(this, neden);
    return false;
}

void Yedek_Al_2012::Gozat()
{
    // Whatever the picker returns replaces Text1 before it is stored; the result of Yedek_Adresi
    // is not acted on here.
    Text1->setText(Browseforfolder1->Browseforfolder(QStringLiteral("NEREYE YEDEK ALINACAK?")));
    Yedek_Adresi();
}

void Yedek_Al_2012::dugmeleriAc(bool acik)
{
    // The flag file's switch too: the backup packs the program folder it lies in.
    for (Dugme *dugme : {Button1, Button2, Button3, Button4, Check1})
        dugme->setEnabled(acik);
}

void Yedek_Al_2012::Yedekle()
{
    // An empty folder, or a path that is not an existing directory, stops here, before the basket
    // is touched.
    if (Text1->text().isEmpty()) {
        platform::box(this, kKlasorSec, kKlasorSecBaslik, platform::Icon::Critical);
        return;
    }
    if (!QFileInfo(Text1->text()).isDir()) {
        platform::box(this, kKlasorYok, kUyari, platform::Icon::Critical);
        return;
    }
    // The backup ends the program: the till's basket is held (and so kept in the backup) or
    // voided first.
    if (!SepetiCikisaHazirla(this))
        return;
    // The buttons go off before the backup starts, because the event loop keeps running and could
    // otherwise start a second backup, a restore or a close.
    dugmeleriAc(false);
    Yedekleme_Baslasin();
}

QString Yedek_Al_2012::bekleyinYazisi(int yuzde)
{
    // bekleyinYazisi(42) gives the wait text ending in "%42".
    return QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.! %") + QString::number(yuzde);
}

bool Yedek_Al_2012::yedeklemeAdimlari(const std::function<void(int yuzde)> &ilerleme)
{
    Label3->setText(bekleyinYazisi(0));
    // The window keeps answering while the backup runs; it stays open until the backup ends.
    m_yedekleniyor = true;
    // The work runs on its own thread while an event loop spins here. The progress lambda is
    // called on this thread for each new percentage, and the end lambda is called once the thread
    // finishes; on success it asks the platform to exit.
    const yedekleme::Sonuc sonuc = yedekleme::yedekleBeklerken(
        programFolder(), Text1->text(), platform::now(),
        [this, &ilerleme](int yuzde) {
            // Label3 shows each new percentage before the caller's ilerleme, when given, hears of
            // it.
            Label3->setText(bekleyinYazisi(yuzde));
            if (ilerleme)
                ilerleme(yuzde);
        },
        // Once the archive has its name the program ends there and then: nothing on the screen
        // holds the folder a moment longer.
        [](const yedekleme::Sonuc &s) {
            if (s.basarili)
                platform::current().exitProgram(0);
        });
    // Clearing the flag lets closeEvent and reject close the window again after a failure.
    m_yedekleniyor = false;
    if (!sonuc.basarili)
        platform::box(this, QStringLiteral("YEDEKLEME YAPILAMADI!\n") + sonuc.neden, kUyari,
                      platform::Icon::Critical);
    return sonuc.basarili;
}

void Yedek_Al_2012::Yedekleme_Baslasin()
{
    // A backup that succeeds has ended the program.
    if (!yedeklemeAdimlari()) {
        // Only a failed backup gets here: the hint returns and the buttons are enabled again.
        Label3->setText(ipucu());
        dugmeleriAc(true);
    }
}

void Yedek_Al_2012::Guvenli_Cikis(const std::function<void(int yuzde)> &ilerleme)
{
    // The user asked to leave: after a failed backup, which the box has reported, the program
    // ends all the same.
    if (!yedeklemeAdimlari(ilerleme))
        platform::current().exitProgram(0);
}

void Yedek_Al_2012::closeEvent(QCloseEvent *event)
{
    // The close is ignored during a backup, so Label3, which the progress callback writes into,
    // stays alive until yedeklemeAdimlari returns.
    if (m_yedekleniyor) {
        event->ignore();
        return;
    }
    Pencere::closeEvent(event);
}

void Yedek_Al_2012::reject()
{
    // A rejection, Esc included, is dropped while m_yedekleniyor is set; otherwise Pencere handles
    // it.
    if (!m_yedekleniyor)
        Pencere::reject();
}

void Yedek_Al_2012::Check1_Click()
{
    // Ticking without a valid folder is undone at once, so Check1 does not stay ticked for an
    // empty or missing folder.
    if (Text1->text().isEmpty()) {
        platform::box(this, kKlasorSec, kKlasorSecBaslik, platform::Icon::Critical);
        Check1->setChecked(false);
        return;
    }
    if (!QFileInfo(Text1->text()).isDir()) {
        platform::box(this, kKlasorYok, kUyari, platform::Icon::Critical);
        Check1->setChecked(false);
        return;
    }
    if (Check1->isChecked()) {
        // Turning on: a failed bayrakKoy shows its reason and unticks the box, so Check1 matches
        // the missing flag file.
        if (QString hata; !yedekleme::bayrakKoy(&hata)) {
            platform::box(this, QStringLiteral("OTOMATİK YEDEKLEME AÇILAMADI!\n") + hata, kUyari,
                          platform::Icon::Critical);
            Check1->setChecked(false);
        }
        return;
    }
    // Turning off: if the flag file cannot be deleted, its path is shown and Check1 is ticked
    // again, because the file still exists.
    if (!yedekleme::bayrakSil()) {
        platform::box(this, QStringLiteral("OTOMATİK YEDEKLEME KAPATILAMADI!\n") + yedekleme::bayrakDosyasi(),
                      kUyari, platform::Icon::Critical);
        Check1->setChecked(true);
    }
}

void Yedek_Al_2012::GeriYuklemeBaslasin()
{
    const QString arsiv = platform::current().openFileName(
        this, QStringLiteral("YEDEK DOSYASI SEÇ"), QString(), QStringLiteral("Yedek dosyaları (*.zip)"));
    // An empty result ends here, before the user is asked anything or any button is disabled.
    if (arsiv.isEmpty())
        return;
    if (!platform::askDefaultNo(this, QStringLiteral("YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?")))
        return;
    // The restore replaces the database a basket would be held in.
    if (!SepetiCikisaHazirla(this, SepetCikisi::Reddet))
        return;
    dugmeleriAc(false);
    Label3->setText(QStringLiteral("GERİ YÜKLEME BAŞLADI. BEKLEYİN.!"));
    // Draws the wait text at once; otherwise the label might not be redrawn before the blocking
    // geriYukle call.
    Label3->repaint();
    const yedekleme::Sonuc sonuc = yedekleme::geriYukle(arsiv, programFolder());
    if (!sonuc.basarili) {
        platform::box(this, QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n") + sonuc.neden, kUyari,
                      platform::Icon::Critical);
        Label3->setText(ipucu());
        dugmeleriAc(true);
        return;
    }
    QString mesaj = QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!");
    // Files the restore left out are named in the success message, shortened by atlananlarMetni.
    if (!sonuc.atlananlar.isEmpty())
        mesaj +=
            QStringLiteral("\n\nProgram dosyaları ve ayarlar geri yüklenmez; geri yüklenmeyen dosyalar: ") +
            atlananlarMetni(sonuc.atlananlar);
    platform::box(this, mesaj, QStringLiteral("BAŞARILI"), platform::Icon::Information);
    // A successful restore always ends the program after the box, and the user starts it again on
    // the restored data.
    platform::current().exitProgram(0);
}

void Yedek_Al_2012::Kapat()
{
    // When SepetiCikisaHazirla returns false, nothing further happens and the window stays open.
    if (!SepetiCikisaHazirla(this))
        return;
    platform::box(this, QStringLiteral("PROGRAMI YENİDEN BAŞLATABİLİRSİNİZ!"), QStringLiteral("İŞLEM TAMAM"),
                  platform::Icon::Information);
    ProgramdanCik(this);
}

void yedekAlipCik(const std::function<void(int yuzde)> &ilerleme)
{
    // The window is built on the stack and never shown. Its constructor loads the stored folder,
    // so Guvenli_Cikis backs up to that folder, and the window is destroyed when this function
    // returns.
    Yedek_Al_2012 pencere;
    pencere.Guvenli_Cikis(ilerleme);
}
