/*
 * Holds the till's two registered way-out steps in function-local statics; ProgramdanCik runs the
 * basket step first and, only when it allows ending, plays the close sound, saves the widths if a
 * saver is registered and ends the process.
 */
#include "ui/programdancik.h"

#include "platform/platform.h"
#include "ui/yardimcilar.h"

namespace {

std::function<void()> &stunAnaKaydet()
{
    static std::function<void()> kaydet;
    return kaydet;
}

std::function<bool(QWidget *, SepetCikisi)> &sepetCikisi()
{
    static std::function<bool(QWidget *, SepetCikisi)> adim;
    return adim;
}

} // namespace

void StunAnaKaydetAyarla(std::function<void()> kaydet)
{
    stunAnaKaydet() = std::move(kaydet);
}

void SepetCikisiAyarla(std::function<bool(QWidget *, SepetCikisi)> adim)
{
    sepetCikisi() = std::move(adim);
}

bool SepetiCikisaHazirla(QWidget *soran, SepetCikisi nasil)
{
    return !sepetCikisi() || sepetCikisi()(soran, nasil);
}

void ProgramdanCik(QWidget *soran)
{
    // A basket step that refuses leaves the sound unplayed and nothing saved.
    if (!SepetiCikisaHazirla(soran))
        return;
    SesCal(QStringLiteral("close.ses"));
    if (stunAnaKaydet())
        stunAnaKaydet()();
    platform::current().exitProgram(0);
}
