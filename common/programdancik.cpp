/*
 * The column-width saver is kept in a function-local static. ProgramdanCik plays the sound, calls
 * the saver when one is set, then exits.
 */
#include "common/programdancik.h"

#include "common/yardimcilar.h"
#include "platform/platform.h"

namespace {

std::function<void()> &stunAnaKaydet()
{
    static std::function<void()> kaydet;
    return kaydet;
}

} // namespace

void StunAnaKaydetAyarla(std::function<void()> kaydet)
{
    stunAnaKaydet() = std::move(kaydet);
}

void ProgramdanCik()
{
    SesCal(QStringLiteral("close.ses"));
    // When no saver was registered, or an empty one cleared it, the call is skipped.
    if (stunAnaKaydet())
        stunAnaKaydet()();
    platform::current().exitProgram(0);
}
