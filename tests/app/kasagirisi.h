#pragma once

// The till as main() wires it, for the programs that drive it on the real desktop platform
// (kasa_dene, miktar_dene, ekran_dene): the sign-in window with the till behind it, the first
// user's sign-in, and the closer of the boxes that come up.

#include "app/satisekrani.h"
#include "common/settings.h"
#include "startup/sistemegirfrm.h"
#include "till/anaform.h"
#include "ui/metinkutusu.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTextStream>
#include <QTimer>

class KasaGirisi
{
public:
    KasaGirisi()
    {
        satisEkraniniBagla(m_giris, [this]() -> anaform & {
            if (!m_kasa)
                m_kasa = new anaform;
            return *m_kasa;
        });
        m_giris.show();
    }

    // Signs the first user in; the till shown, or null (said on cikti, the program ending with
    // code 2) when it did not open.
    anaform *girisYap(QTextStream &cikti)
    {
        m_giris.Combo1->setCurrentIndex(m_giris.Combo1->findText(settings::firstUserName()));
        QTest::keyClicks(m_giris.xpText1, settings::firstUserPassword());
        QTest::keyClick(m_giris.xpText1, Qt::Key_Return);
        if (m_kasa && m_kasa->isVisible())
            return m_kasa;
        cikti << "kasa açılmadı" << Qt::endl;
        QApplication::exit(2);
        return nullptr;
    }

private:
    anaform *m_kasa = nullptr;
    sistemegirfrm m_giris;
};

// Every box that comes up is written on cikti ("kutu: TEXT") and closed, so nothing waits for a
// user: the active modal window looked at every 100 ms while the object lives.
class KutuKapatici
{
public:
    explicit KutuKapatici(QTextStream &cikti)
    {
        QObject::connect(&m_zamanlayici, &QTimer::timeout, [&cikti] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                cikti << "kutu: " << kutu->text() << Qt::endl;
                kutu->reject();
            }
        });
        m_zamanlayici.start(100);
    }

private:
    QTimer m_zamanlayici;
};
