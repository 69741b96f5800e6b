#pragma once

// Yedek_Al_2012: the backup window ("YEDEKLEME ÜNİTESİ"). It shows the backup folder stored in
// Yedek_Adresi, lets the user choose another ("&Gözat..."), backs the program folder up into
// it ("&Yedekle"), restores an archive into the program folder ("G&eri Yükle") and switches the
// backup on exit on and off ("Çıkışta &Otomatik Yedekle", the flag file yedek.oto).
//
// A backup or a restore that succeeds ends the program (the user starts it again); one that
// fails says why in a box and leaves the window as it was. "&KAPAT -ESC-" ends the program
// through ProgramdanCik. The rules themselves live in maintenance/yedekleme.h.
//
// The till's safe exit calls yedekAlipCik() when yedek.oto exists: the window is loaded hidden,
// backs up to the stored folder and ends the program; a failed backup is shown before the end.
//
// A backup runs on a thread of its own (yedekleme::yedekleBeklerken): the window, and the till
// behind the backup on exit, keep answering and show how far it has got; the window cannot be
// closed and its buttons (the flag file's switch among them) stay disabled until it ends. The
// program ends the moment the archive has its name, whatever is on the screen then.

#include "ui/pencere.h"

#include <functional>
#include <memory>

class Dugme;
class KlasorSecici;
class QLabel;
class QLineEdit;
class VeriBaglanti;

class Yedek_Al_2012 : public Pencere
{
    Q_OBJECT

public:
    explicit Yedek_Al_2012(QWidget *parent = nullptr);
    ~Yedek_Al_2012() override;

    QLabel *Label16;
    QLineEdit *Text1; // the backup folder; only the folder choice changes it
    Dugme *Button4;   // "&Gözat..."
    Dugme *Button1;   // "&Yedekle"
    Dugme *Check1;    // "Çıkışta &Otomatik Yedekle", a check box in push-button style
    Dugme *Button3;   // "G&eri Yükle"
    Dugme *Button2;   // "&KAPAT -ESC-"
    QLabel *Label3;   // hints and the wait text
    KlasorSecici *Browseforfolder1;
    std::unique_ptr<VeriBaglanti> VeriBaglanti1;

    void Gozat();   // Button4
    void Yedekle(); // Button1
    void Check1_Click();
    void GeriYuklemeBaslasin(); // Button3
    void Kapat();               // Button2 / Esc

    void Yedekleme_Baslasin();
    // The backup on exit: backs up to the stored folder without any check and ends the program.
    // ilerleme, when given, is told how much of the backup is done (0 to 100) as it goes.
    void Guvenli_Cikis(const std::function<void(int yuzde)> &ilerleme = {});

    void RenkOku();
    void Yolu_Bul();
    bool Yedek_Adresi();

    // The design text of Label3.
    static QString ipucu();

    // The wait text while a backup runs, with how much of it is done.
    static QString bekleyinYazisi(int yuzde);

    // Neither closes the window while a backup runs.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void dugmeleriAc(bool acik);
    // The backup steps; the program ends the moment the archive has its name. False when the
    // archive was not written (the box has been shown).
    bool yedeklemeAdimlari(const std::function<void(int yuzde)> &ilerleme = {});

    bool m_yedekleniyor = false;
};

// What the till's safe exit runs when yedek.oto exists; ilerleme as for Guvenli_Cikis.
void yedekAlipCik(const std::function<void(int yuzde)> &ilerleme);
