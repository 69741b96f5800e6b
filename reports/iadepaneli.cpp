/*
 * A hidden framed panel that takes part of one sold line back into stock. goster reads the line by
 * its key and fills the labels; MevcutStokDurumu then reads the product's stock, and
 * iadetxt_Change shows the stock the typed quantity would give, running again on every edit.
 * uygula checks the quantity against the sold one, asks, and hands the hidden key, the quantity,
 * the moment and kullanici to satisrapor::iadeYap. The panel keeps no connection of its own: it
 * calls m_baglanti each time it needs one.
 */
#include "reports/iadepaneli.h"

#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/urunkodukorumasi.h"
#include "reports/satisrapor.h"
#include "till/sepetkayit.h"
#include "ui/dugme.h"
#include "ui/metinkutusu.h"
#include "ui/pencere.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *etiket(const char *ad, const QString &yazi, QWidget *ust)
{
    return adli(new QLabel(yazi, ust), QString::fromLatin1(ad));
}

} // namespace

IadePaneli::IadePaneli(Baglanti baglanti, QWidget *parent) : QFrame(parent), m_baglanti(std::move(baglanti))
{
    setObjectName(QStringLiteral("iadepanel"));
    setFrameShape(QFrame::Box);
    // The panel paints its own background because it is placed over the window's list.
    setAutoFillBackground(true);
    Label16 = etiket("Label16", QStringLiteral("İade İşlemleri"), this);
    Label16->setAutoFillBackground(true);
    Label16->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding: 4px;"));
    barkodlbl = etiket("barkodlbl", QStringLiteral("Barkod No"), this);
    urunlbl = etiket("urunlbl", QStringLiteral("Ürün Cinsi"), this);
    miktarlbl = etiket("miktarlbl", QStringLiteral("Miktar"), this);
    stoktalbl = etiket("stoktalbl", QStringLiteral("Stokta"), this);
    iadetxt = adli(new MetinKutusu(this), QStringLiteral("iadetxt"));
    // The box starts at "0" and is reset to "0" after each successful return.
    iadetxt->setText(QStringLiteral("0"));
    iadetxt->setCentered(true);
    // Three characters; a barcode scanned into it is refused, never cut to a quantity.
    urunKoduylaKoru(iadetxt, {QStringLiteral("İADE MİKTARI"), 3, true, QStringLiteral("İADE YAPILMADI"), {}},
                    QStringLiteral("&Uygula"), [this] { return &m_baglanti(); });
    iadetxt->setSelectOnFocus(true);
    iadetxt->setFocusColor(QColor(255, 255, 128));
    // Only digits and at most one comma can be typed.
    iadetxt->setKeyFilter(tusfiltresi::rakamVeTekVirgul());
    iadetxt->setToolTip(QStringLiteral("Yazılan miktar kadar stoklara eklenir ve satışlardan düşülür"));
    sondurumlbl = etiket("sondurumlbl", QStringLiteral("S.Durum"), this);
    tagdegerlbl = etiket("tagdegerlbl", QStringLiteral("Tag Değeri"), this);
    // The line's key is kept as text in a hidden label; uygula turns it back into a number with
    // toLongLong.
    tagdegerlbl->hide();
    jcbutton7 = adli(new Dugme(QStringLiteral("&Uygula"), this), QStringLiteral("jcbutton7"));
    jcbutton7->setAutoDefault(false);
    jcbutton7->setToolTip(QStringLiteral("İade işlemini uygular"));
    jcbutton8 = adli(new Dugme(QStringLiteral("&Kapat"), this), QStringLiteral("jcbutton8"));
    jcbutton8->setAutoDefault(false);
    jcbutton8->setToolTip(QStringLiteral("Kapat"));
    auto *cerceve = new QVBoxLayout(this);
    cerceve->setContentsMargins(0, 0, 0, 0);
    cerceve->addWidget(Label16);
    auto *duzen = new QGridLayout;
    duzen->setContentsMargins(10, 6, 10, 10);
    cerceve->addLayout(duzen);
    // Each row is a caption in column 0 and its field across columns 1 and 2. The hidden key and
    // the two buttons share the row after the last one.
    const QList<QPair<QString, QWidget *>> satirlar = {
        {QStringLiteral("Barkod No:"), barkodlbl},    {QStringLiteral("Ürün Cinsi:"), urunlbl},
        {QStringLiteral("Satış Miktar:"), miktarlbl}, {QStringLiteral("Stok Miktar:"), stoktalbl},
        {QStringLiteral(" İade Miktar:"), iadetxt},   {QStringLiteral("Son Durum:"), sondurumlbl}};
    int satir = 0;
    for (const auto &[yazi, kontrol] : satirlar) {
        duzen->addWidget(new QLabel(yazi, this), satir, 0);
        duzen->addWidget(kontrol, satir++, 1, 1, 2);
    }
    duzen->addWidget(tagdegerlbl, satir, 0);
    duzen->addWidget(jcbutton7, satir, 1);
    duzen->addWidget(jcbutton8, satir, 2);
    setFixedWidth(380);
    // The panel stays hidden until goster finds its line.
    hide();

    // textChanged fires on programmatic setText too, so every reset to "0" also recomputes the
    // resulting stock.
    connect(iadetxt, &QLineEdit::textChanged, this, &IadePaneli::iadetxt_Change);
}

bool IadePaneli::goster(qint64 otokod)
{
    // The panel holds its own line from here on: the stored one, read afresh. A line gone since
    // the list was read (deleted, or returned whole, by another till) has nothing to return.
    QString hata;
    const QHash<qint64, satisrapor::Satir> bulunan =
        satisrapor::satirlariOku(m_baglanti(), satisrapor::Tablo::Kayitlar, {otokod}, &hata);
    // An empty hata means the read worked but the key was not among the results; otherwise the
    // read itself failed.
    if (!bulunan.contains(otokod)) {
        platform::box(window(),
                      hata.isEmpty() ? QStringLiteral("İADE EDİLECEK SATIŞ BULUNAMADI. BAŞKA BİR KASADAN "
                                                      "SİLİNMİŞ YA DA TAMAMI İADE EDİLMİŞ OLABİLİR.")
                                     : QStringLiteral("İADE EDİLECEK SATIŞ OKUNAMADI.\n") + hata,
                      QStringLiteral("UYARI"), platform::Icon::Critical);
        return false;
    }
    show();
    raise();
    iadetxt->setFocus();
    iadetxt->selectAll();
    tagdegerlbl->setText(QString::number(otokod));
    // The line is taken from the fresh read, not from the window's list.
    const satisrapor::Satir kayit = bulunan.value(otokod);
    barkodlbl->setText(kayit.barkod);
    urunlbl->setText(kayit.uruncinsi);
    miktarlbl->setText(kayit.miktar);
    // This has to come after barkodlbl is filled, because the stock is looked up by the label's
    // barcode.
    MevcutStokDurumu();
    return true;
}

void IadePaneli::MevcutStokDurumu()
{
    const std::optional<QString> stok = satisrapor::stokOku(m_baglanti(), barkodlbl->text());
    // A line without a product (a barcode-less sale, a product deleted since) has no stock to show.
    stoktalbl->setText(stok ? *stok : QStringLiteral("-"));
    // The resulting stock depends on the stock just read, so it is computed again here.
    iadetxt_Change();
}

void IadePaneli::iadetxt_Change()
{
    // An emptied box becomes "0", and that setText runs this method again through textChanged.
    if (iadetxt->text().isEmpty()) {
        iadetxt->setText(QStringLiteral("0"));
        return; // the change runs again for the "0"
    }
    const QString son = satisrapor::sonDurum(stoktalbl->text(), iadetxt->text());
    // An empty result from sonDurum, for example when the stock shows "-", is shown as "-".
    sondurumlbl->setText(son.isEmpty() ? QStringLiteral("-") : son);
}

std::optional<satisrapor::IadeSonucu> IadePaneli::uygula()
{
    QWidget *pencere = window();
    // A non-empty Uyari is a refusal.
    const Uyari u = satisrapor::iadeDenetimi(iadetxt->text(), miktarlbl->text());
    if (!u.bos()) {
        platform::box(pencere, u.mesaj, u.baslik, platform::Icon::Critical);
        // Only refusals about the quantity itself, whose message starts with "İADE MİKTARI,", put
        // the box back to "0"; the others leave the typed text for correcting.
        if (u.mesaj.startsWith(QStringLiteral("İADE MİKTARI,")))
            iadetxt->setText(QStringLiteral("0"));
        iadetxt->setFocus();
        return std::nullopt;
    }
    // Lines of the question are separated by carriage returns.
    const QString soru = QStringLiteral("BARKOD: ") + barkodlbl->text() + QStringLiteral(" \rÜRÜN: ") +
                         urunlbl->text() + QStringLiteral("\rMİKTAR: ") + iadetxt->text() +
                         QStringLiteral("\rSTOKLARA GERİ İADE EDİLSİN Mİ?");
    if (!platform::askDefaultNo(pencere, soru))
        return std::nullopt;
    QString hata;
    const std::optional<satisrapor::IadeSonucu> sonuc = satisrapor::iadeYap(
        m_baglanti(), tagdegerlbl->text().toLongLong(), iadetxt->text(), platform::now(), kullanici, &hata);
    if (!sonuc) {
        platform::box(pencere, QStringLiteral("İADE İŞLEMİ YAPILAMADI.\n") + hata,
                      QStringLiteral("HATA OLUŞTU"), platform::Icon::Critical);
        return std::nullopt;
    }
    // A successful return resets the box, which through textChanged shows the new resulting stock.
    iadetxt->setText(QStringLiteral("0"));
    return sonuc;
}

QString IadePaneli::tamamMetni(const satisrapor::IadeSonucu &sonuc)
{
    // Carriage returns separate the lines. The products whose stock could not be read are added
    // only when there are some.
    QString metin = QStringLiteral("İADE İŞLEMİ TAMAMLANDI") + QChar(13) + QStringLiteral("NAKİT İADE: ") +
                    sonuc.nakit.toMoneyText() + QChar(13) + QStringLiteral("KART İADE: ") +
                    sonuc.kart.toMoneyText();
    if (!sonuc.stoguOkunamayan.isEmpty())
        metin += QChar(13) + sepetkayit::okunamayanStokMetni(sonuc.stoguOkunamayan);
    return metin;
}
