/*
 * A dialog that lists the central bank's exchange rates and hands the dollar and euro selling
 * rates to a receiver. The constructor builds the list, a status line and a panel with the close
 * button, then starts a load for the present moment. KurlariListeyeYukle fetches the feed through
 * kurlar::getir. When the latest request answers, it fills m_kurlar and the list and serves any
 * receiver left waiting. KurlariAktar hands the rates over at once, or keeps the receiver for the
 * answer while a load runs.
 */
#include "announcements/tcmbxml.h"

#include "common/settings.h"
#include "platform/platform.h"
#include "ui/dugme.h"
#include "ui/listegorunumu.h"

#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QVBoxLayout>

#include <utility>

namespace {

// A real feed is a few kilobytes.
constexpr qint64 EnBuyukBelge = 1024 * 1024;
// The colour of each row's first column.
const QColor Mavi(0, 0, 255);

} // namespace

// The network manager is the window's child, so it lives exactly as long as the window.
tcmbxml::tcmbxml(QWidget *parent) : Pencere(parent), m_ag(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("tcmbxml"));
    setWindowTitle(QStringLiteral("TCMB Kurlar Sayfası - Online"));

    ListView1 = adli(new ListeGorunumu(this), QStringLiteral("ListView1"));
    ListView1->setHeaderLabels(
        {QStringLiteral("Döviz Kodu"), QStringLiteral("Döviz Alış"), QStringLiteral("Döviz Satış")});

    durumlbl = adli(new QLabel(this), QStringLiteral("durumlbl"));
    durumlbl->setWordWrap(true);
    durumlbl->setAlignment(Qt::AlignCenter);
    durumlbl->setMargin(6);
    // Hidden until a load starts; KurlariListeyeYukle shows it.
    durumlbl->hide();

    Picture1 = adli(new QFrame(this), QStringLiteral("Picture1"));
    Label1 =
        adli(new QLabel(QStringLiteral("Kurlar TCMB sisteminden online olarak alınmaktadır. Sistemde meydana "
                                       "gelen aksaklıklardan yazılımcı firma sorumlu tutulamaz."),
                        Picture1),
             QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);
    Button8 = adli(new Dugme(QStringLiteral("KAPAT -ESC-"), Picture1), QStringLiteral("Button8"));

    auto *panel = new QVBoxLayout(Picture1);
    panel->addWidget(Label1);
    panel->addWidget(Button8, 0, Qt::AlignHCenter);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(ListView1, 1);
    duzen->addWidget(durumlbl);
    duzen->addWidget(Picture1);

    setCancelButton(Button8);
    connect(Button8, &QAbstractButton::clicked, this, &QDialog::reject);

    // 6750 x 6195 twips.
    sabitCerceve(QSize(450, 413));

    // The first load starts with the window, so a KurlariAktar right after construction waits for
    // its answer.
    KurlariListeyeYukle(platform::now());
}

tcmbxml::~tcmbxml() = default;

void tcmbxml::KurlariListeyeYukle(const QDateTime &an)
{
    // Old rows are cleared first, so a reload shows nothing stale while it runs and aktar finds no
    // old rate.
    m_kurlar.clear();
    ListView1->clear();
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSize(10);
    yazi.setBold(true);
    ListView1->setFont(yazi);

    const QString sunucu = settings::exchangeRateServer();
    const QUrl adres = kurlar::sunucuAdresi(sunucu, kurlar::kurYolu(an, platform::now()));
    // Without an address the reason is the setting's: none, or one that is no web server.
    const kurlar::Neden adresYok = kurlar::adresNedeni(sunucu);
    m_yukleniyor = true;
    durumlbl->setText(QStringLiteral("Kurlar alınıyor..."));
    durumlbl->show();
    // Only the answer of the last request fills the list.
    const int istek = ++m_istek;
    kurlar::getir(*m_ag, adres, settings::networkTimeoutMs(), EnBuyukBelge, this,
                  [this, istek, adresYok](std::optional<QByteArray> belge, kurlar::Neden neden) {
                      if (istek != m_istek)
                          return;
                      m_yukleniyor = false;
                      if (belge)
                          m_kurlar = kurlar::KurlariOku(*belge);
                      listeyiDoldur();
                      // The text is set every time but shown only when no row was read. A body
                      // with no readable currency gets its own message.
                      durumlbl->setText(
                          QStringLiteral("Kurlar alınamadı. ") +
                          (belge ? QStringLiteral("Sunucudan gelen dosyada okunabilir kur yok.")
                                 : kurlar::nedenMetni(neden == kurlar::Neden::SunucuYok ? adresYok : neden,
                                                      QStringLiteral("Kur sunucusu"))));
                      durumlbl->setVisible(m_kurlar.isEmpty());
                      // std::exchange clears the pending receiver before use, so it is served only
                      // once. It must still be alive here, since only its address was kept.
                      if (KurAlicisi *alici = std::exchange(m_bekleyenAlici, nullptr))
                          aktar(*alici);
                      // Raised after every latest answer, whether rows were read or not.
                      Q_EMIT kurlarYuklendi();
                  });
}

void tcmbxml::listeyiDoldur()
{
    ListView1->clear();
    for (const kurlar::Kur &kur : m_kurlar) {
        QTreeWidgetItem *satir = ListView1->addRow({kur.ad, kur.alis, kur.satis});
        satir->setForeground(0, Mavi);
    }
    SutunlariSigdir(ListView1);
}

void tcmbxml::KurlariAktar(KurAlicisi &alici)
{
    if (m_yukleniyor) {
        // Only one receiver waits: a later call during the same load replaces the earlier one,
        // which is then never served.
        m_bekleyenAlici = &alici;
        return;
    }
    aktar(alici);
}

void tcmbxml::aktar(KurAlicisi &alici)
{
    // A currency missing from the rows leaves that field of the receiver untouched. Each rate is
    // handed over with a decimal comma.
    if (const auto dolar = kurlar::satisKuru(m_kurlar, QStringLiteral("USD")))
        alici.dolarKurunuYaz(*dolar);
    if (const auto euro = kurlar::satisKuru(m_kurlar, QStringLiteral("EUR")))
        alici.euroKurunuYaz(*euro);
}
