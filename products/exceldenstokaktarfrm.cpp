/*
 * Imports products from an Excel workbook into the stock. Button4 picks a file, and exceldenaktar
 * reads it with stokaktarim::calismaKitabiOku into StokAktarimModeli, which ListView1 shows and
 * sorts by header clicks. Button3 asks for confirmation, then MagazaStokEkle writes the model's
 * rows through stokaktarim::stoklaraAktar into the place chosen in depomagazacmb. Button1 empties
 * the list. The window owns its own database connection, opened at the end of the constructor, and
 * centres a wait panel over itself while reading or writing, with a progress bar only during
 * writing.
 */
#include "products/exceldenstokaktarfrm.h"
#include "ui/listegorunumu.h"

#include "data/veribaglanti.h"
#include "platform/platform.h"
#include "products/excelstokornekfrm.h"
#include "products/stokaktarim.h"
#include "products/stokaktarimmodeli.h"
#include "ui/resimdugmesi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QColor KoyuKirmizi(128, 0, 0);

} // namespace

// The connection object is owned through unique_ptr; the model is parented to the window and is
// destroyed with it.
exceldenstokaktarfrm::exceldenstokaktarfrm(QWidget *parent)
    : Pencere(parent), VeriBaglanti1(VeriBaglanti::programVeritabani(this)),
      m_model(new StokAktarimModeli(this))
{
    setObjectName(QStringLiteral("exceldenstokaktarfrm"));
    setWindowTitle(QStringLiteral(" EXCEL DOSYASINDAN STOK AKTARIM MODÜLÜ"));
    // A top-level window with minimise, maximise and close buttons, opened maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    const auto dugme = [](const char *ad, const QString &yazi, QWidget *ust) {
        return pencereDugmesi(ad, yazi, ust, 40);
    };

    ListView1 = adli(new QTreeView(this), QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAlternatingRowColors(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setModel(m_model);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setStretchLastSection(true);
    // Each header click sorts through the model's sirala, not through the view's own sorting.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int sutun) { m_model->sirala(sutun); });

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Button4 = dugme("Button4", QStringLiteral("Excel'den Aktar"), Picture1);
    Button3 = dugme("Button3", QStringLiteral("Stoklara Aktar"), Picture1);
    // Stays disabled until a read gives at least one row; only exceldenaktar enables it.
    Button3->setEnabled(false);
    Button1 = dugme("Button1", QStringLiteral("Listeyi Temizle"), Picture1);
    Button2 = dugme("Button2", QStringLiteral("Kapat [ESC]"), Picture1);
    // Row counter; "00" means nothing has been read yet or the list was cleared.
    csayi = adli(new QLabel(QStringLiteral("00"), Picture1), QStringLiteral("csayi"));
    csayi->setAlignment(Qt::AlignCenter);
    csayi->setMinimumWidth(80);
    csayi->setStyleSheet(QStringLiteral("color: white; background: rgb(128, 0, 0); font-weight: bold; "
                                        "font-size: 16pt; border: 2px solid rgb(64, 0, 0); padding: 4px;"));
    depomagazacmb = adli(new QComboBox(Picture1), QStringLiteral("depomagazacmb"));
    depomagazacmb->addItems(stokaktarim::stokYerleri());
    // If stokYerleri has no "MAGAZA" item, the combo box keeps its first place, because
    // setCurrentText on a non-editable box only selects an existing item.
    depomagazacmb->setCurrentText(QStringLiteral("MAGAZA"));
    depomagazacmb->setToolTip(QStringLiteral("Aktarılan ürünlerin stok yeri"));
    auto *yerEtiketi = new QLabel(QStringLiteral("Stok Yeri:"), Picture1);
    yerEtiketi->setBuddy(depomagazacmb);
    Label1 = adli(new QLabel(QStringLiteral("EXCEL DOSYANIZ İÇİNDE BULUNAN ÜRÜN LİSTESİ AŞAĞIDAKİ ÖRNEKTE "
                                            "GÖSTERİLEN SIRALAMA DA OLMALIDIR."),
                             Picture1),
                  QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    Label1->setWordWrap(true);
    Image1 = adli(new ResimDugmesi(Picture1), QStringLiteral("Image1"));
    // Five sample rows; the fixed size keeps the button as large as the picture, and clicking it
    // opens the full sample dialog.
    const QPixmap serit = excelstokornekfrm::ornekSayfa(5);
    Image1->setPicture(serit);
    Image1->setFixedSize(serit.size());
    Image1->setToolTip(QStringLiteral("EXCEL DOSYASI İÇİN ÜRÜN SIRALAMASI ÖRNEĞİDİR."));
    Image1->setCursor(Qt::PointingHandCursor);

    auto *ornek = new QVBoxLayout;
    ornek->addWidget(Label1);
    ornek->addWidget(Image1);
    auto *dugmeler = new QHBoxLayout;
    // The casts give the initializer list a single element type, QWidget pointer, so one loop can
    // add the mixed widgets in this order.
    for (QWidget *w :
         {static_cast<QWidget *>(csayi), static_cast<QWidget *>(Button4), static_cast<QWidget *>(yerEtiketi),
          static_cast<QWidget *>(depomagazacmb), static_cast<QWidget *>(Button3),
          static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2)})
        dugmeler->addWidget(w);
    ornek->addLayout(dugmeler);
    auto *cubuk = new QHBoxLayout(Picture1);
    cubuk->addLayout(ornek);
    // The stretch keeps the sample and the buttons at the left as the window widens.
    cubuk->addStretch(1);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(Picture1);

    // The wait panel, over the list while a workbook is read or the list is written.
    Picture3 = adli(new QFrame(this), QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::Box);
    Picture3->setAutoFillBackground(true);
    auto *serit3 = new QLabel(Picture3);
    serit3->setFixedHeight(18);
    serit3->setStyleSheet(QStringLiteral("background: rgb(128, 0, 0);"));
    auto *bekle = new QLabel(QStringLiteral("Aktarım işlemi  başladı. Lütfen bekleyin!"), Picture3);
    bekle->setAlignment(Qt::AlignCenter);
    QFont kalin = bekle->font();
    kalin.setBold(true);
    bekle->setFont(kalin);
    pbar1 = adli(new QProgressBar(Picture3), QStringLiteral("pbar1"));
    // The progress bar shows only while writing; reading shows just the message.
    pbar1->hide();
    auto *panel = new QVBoxLayout(Picture3);
    panel->setContentsMargins(0, 0, 0, 8);
    panel->addWidget(serit3);
    panel->addWidget(bekle);
    panel->addWidget(pbar1);
    // A fixed size lets resizeEvent and beklemeGoster centre the panel from its known width and
    // height.
    Picture3->setFixedSize(360, 110);
    Picture3->hide();

    setCancelButton(Button2);
    connect(Button4, &QPushButton::clicked, this, &exceldenstokaktarfrm::Button4_Click);
    connect(Button3, &QPushButton::clicked, this, &exceldenstokaktarfrm::Button3_Click);
    connect(Button1, &QPushButton::clicked, this, &exceldenstokaktarfrm::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Image1, &ResimDugmesi::clicked, this, [this] {
        excelstokornekfrm ornekPencere(this);
        modalAc(&ornekPencere);
    });

    // Opened once here; every transfer from MagazaStokEkle uses this same connection.
    VeriBaglanti1->VeriTabaninaBaglan();
}

exceldenstokaktarfrm::~exceldenstokaktarfrm() = default;

void exceldenstokaktarfrm::resizeEvent(QResizeEvent *event)
{
    Pencere::resizeEvent(event);
    // Halves are integer: a 1280 by 720 window puts the 360 by 110 panel at (460, 305).
    Picture3->move((width() - Picture3->width()) / 2, (height() - Picture3->height()) / 2);
}

void exceldenstokaktarfrm::beklemeGoster(bool goster)
{
    Picture3->move((width() - Picture3->width()) / 2, (height() - Picture3->height()) / 2);
    Picture3->setVisible(goster);
    if (goster) {
        Picture3->raise();
        // repaint paints at once. The read or write that follows runs in the same call without
        // returning to the event loop, so a scheduled update would not appear before it ends.
        Picture3->repaint();
    }
}

void exceldenstokaktarfrm::sutunlariSigdir()
{
    SutunlariSigdir(ListView1);
}

void exceldenstokaktarfrm::Button4_Click()
{
    const QString dosya = platform::current().openFileName(
        this, QStringLiteral("Excel Dosyası Seç"), QString(), QStringLiteral("Excel Dosyası (*.xls *.xlsx)"));
    // An empty name means the file dialog was cancelled; the list stays unchanged.
    if (dosya.isEmpty()) {
        platform::box(this, QStringLiteral("İŞLEM İPTAL EDİLDİ!"), QStringLiteral("BİLGİ!"),
                      platform::Icon::Information);
        return;
    }
    exceldenaktar(dosya);
}

void exceldenstokaktarfrm::exceldenaktar(const QString &dosya)
{
    // The counter shows 0 while the workbook is read.
    csayi->setText(QStringLiteral("0"));
    beklemeGoster(true);
    stokaktarim::Okunan okunan = stokaktarim::calismaKitabiOku(dosya);
    beklemeGoster(false);
    if (!okunan.hata.isEmpty()) {
        // The list read before stays as it was.
        csayi->setText(QString::number(m_model->rowCount()));
        platform::box(this, okunan.hata, QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    // Built before the rows are moved into the model, since okunan's lists can no longer be relied
    // on after the moves.
    const QString bildirim = stokaktarim::okumaBildirimi(okunan);
    m_model->setSatirlar(std::move(okunan.satirlar), std::move(okunan.ozgunBarkodlar));
    csayi->setText(QString::number(m_model->rowCount()));
    // A workbook with no rows leaves Stoklara Aktar disabled.
    Button3->setEnabled(m_model->rowCount() > 0);
    sutunlariSigdir();
    if (!bildirim.isEmpty())
        platform::box(this, bildirim, QStringLiteral("BİLGİ!"), platform::Icon::Information);
}

void exceldenstokaktarfrm::Button3_Click()
{
    if (m_model->rowCount() == 0) {
        platform::box(this, QStringLiteral("AKTARILACAK İŞLEM BULUNAMADI"), QStringLiteral("UYARI"),
                      platform::Icon::Information);
        return;
    }
    if (!platform::ask(this,
                       QStringLiteral("ÜRÜN LİSTESİNİN ÖNERİLEN SIRALAMADA OLDUĞUNDAN EMİNSENİZ İŞLEMİ "
                                      "ONAYLAYINIZ.\nÜRÜN LİSTESİNİ STOKLARA AKTARMAK İSTİYOR MUSUNUZ?"),
                       QStringLiteral("DİKKAT!")))
        return;
    MagazaStokEkle();
}

void exceldenstokaktarfrm::MagazaStokEkle()
{
    pbar1->setValue(0);
    pbar1->show();
    beklemeGoster(true);
    const stokaktarim::AktarimSonucu sonuc = stokaktarim::stoklaraAktar(
        *VeriBaglanti1, m_model->satirlar(), depomagazacmb->currentText(), [this](int yapilan, int toplam) {
            // A floor of 1 keeps the range from being 0 to 0, which QProgressBar draws as a busy
            // indicator, when there is nothing to count.
            pbar1->setMaximum(std::max(1, toplam));
            pbar1->setValue(yapilan);
            pbar1->repaint();
        });
    beklemeGoster(false);
    pbar1->hide();
    // On failure the list stays and Button3 stays enabled, so the transfer can be tried again; the
    // message states that no product was added.
    if (!sonuc.tamam) {
        platform::box(this, QStringLiteral("ÜRÜNLER AKTARILAMADI, HİÇBİR ÜRÜN EKLENMEDİ.\n") + sonuc.hata,
                      QStringLiteral("UYARI"), platform::Icon::Critical);
        return;
    }
    // After success Button3 is disabled, so the same list cannot be inserted twice without reading
    // a workbook again.
    Button3->setEnabled(false);
    platform::box(this, QStringLiteral("İŞLEM TAMAMLADI"), QStringLiteral("BİLGİ"),
                  platform::Icon::Information);
}

void exceldenstokaktarfrm::Button1_Click()
{
    // Clearing also disables the transfer and resets the counter to its starting "00".
    m_model->temizle();
    Button3->setEnabled(false);
    csayi->setText(QStringLiteral("00"));
}
