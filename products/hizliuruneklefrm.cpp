/*
 * Builds the quick-add window around the product card editor: a blue panel holding a red-on-white
 * banner over the card, with the card's add and cancel buttons made the window's default and
 * cancel buttons. Construction ends by connecting to the program database, showing the placeholder
 * picture and filling the group list. The first show the program asks for puts the focus in the
 * barcode box with its text selected. Each add click checks the card, inserts the product under
 * the stored form of the typed barcode, writes the picture only when the insert succeeds, then
 * empties the boxes and refocuses the barcode box.
 */
#include "products/hizliuruneklefrm.h"

#include "common/renksayisi.h"
#include "data/veribaglanti.h"
#include "products/urunresmi.h"

#include <QFrame>
#include <QShowEvent>
#include <QVBoxLayout>

hizliuruneklefrm::hizliuruneklefrm(QWidget *parent) : Pencere(parent)
{
    setObjectName(QStringLiteral("hizliuruneklefrm"));
    setWindowTitle(QStringLiteral(" HIZLI ÜRÜN EKLE"));
    // No function keys here: Enter and Esc act only through the default and cancel buttons.
    setKeyPreview(false);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, PanelMavisi);
    panel->setPalette(pal);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    Label16 = adli(new QLabel(QStringLiteral(" BU ÜRÜN YOK! EKLEMEK İSTER MİSİNİZ?"), panel),
                   QStringLiteral("Label16"));
    Label16->setStyleSheet(QStringLiteral("background: white; color: %1; font-weight: bold; padding: 4px;")
                               .arg(UyariKirmizisi.name()));
    // The card gets a getter instead of a reference because VeriBaglanti1 is created only later,
    // in Form_Load; the getter must not be called before then.
    kart = new UrunKartiDuzenleyici(
        {QStringLiteral("Ürünü &Ekle"), QStringLiteral("BİR KAYIT YERİ SEÇİN"), QString(), true},
        [this]() -> VeriBaglanti & { return *VeriBaglanti1; }, panel);
    auto *duzen = new QVBoxLayout(panel);
    duzen->addWidget(Label16);
    duzen->addWidget(kart);

    // An alias of the card's own box, so text the till writes here is the barcode the card checks
    // and stores.
    barkodtxt = kart->barkodtxt;

    setDefaultButton(kart->jcbutton7);
    setCancelButton(kart->jcbutton8);
    connect(kart->jcbutton7, &QPushButton::clicked, this, &hizliuruneklefrm::jcbutton7_Click);
    connect(kart->jcbutton8, &QPushButton::clicked, this, &QDialog::reject);

    sabitCerceve({});

    // Runs after the card and its buttons exist, since the group list it fills belongs to the
    // card.
    Form_Load();
}

hizliuruneklefrm::~hizliuruneklefrm() = default;

void hizliuruneklefrm::Form_Load()
{
    VeriBaglanti1 = VeriBaglanti::programVeritabani(this);
    VeriBaglanti1->VeriTabaninaBaglan();
    kart->resmiGoster(yerTutucuResim());
    GrupYukle();
}

void hizliuruneklefrm::showEvent(QShowEvent *event)
{
    Pencere::showEvent(event);
    // Only the first show the program asks for moves the focus; a spontaneous show from the window
    // system, or any later show, leaves the cashier's focus where it is.
    if (m_ilkGosterim && !event->spontaneous()) {
        m_ilkGosterim = false;
        barkodtxt->setFocus();
        barkodtxt->selectAll();
    }
}

void hizliuruneklefrm::jcbutton7_Click()
{
    // Nothing comes back when a check fails; the boxes and focus are then left as they are for the
    // cashier to correct.
    const std::optional<urun::UrunKaydi> girdi = kart->denetle(barkodtxt->text());
    if (!girdi)
        return;
    urun::UrunKaydi kayit = *girdi;
    // The stored key is derived from the typed text and may differ from it; the picture file is
    // named by this same derived value.
    kayit.barkod = urun::saklanacakBarkod(barkodtxt->text());
    // The picture follows the row: a refused or declined add leaves the file as it was.
    if (kart->UrunEkle(kayit))
        ResimEkle(kayit.barkod);
    // Reached after every add that passed the checks, whether the insert succeeded or was
    // declined.
    KutuTemizle();
    barkodtxt->setFocus();
}
