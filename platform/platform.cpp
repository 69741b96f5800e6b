/*
 * Keeps the process-wide platform and two lists of steps in function-local statics, so each exists
 * on first use whatever order static objects start in. current() makes the platform lazily with
 * the maker the desktop library registers, and ends the process through qFatal when there is
 * neither an installed platform nor a maker. install swaps the platform and hands back the old
 * one, which a caller can put back later. box, ask, askDefaultNo and now all go through current(),
 * and box also runs the refusal steps.
 */
#include "platform/platform.h"

#include <QtGlobal>

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>> &cikisAdimlari()
{
    static std::vector<std::function<void()>> adimlar;
    return adimlar;
}

std::vector<std::function<void(QWidget *)>> &redAdimlari()
{
    static std::vector<std::function<void(QWidget *)>> adimlar;
    return adimlar;
}

std::unique_ptr<Platform> &installed()
{
    static std::unique_ptr<Platform> platform;
    return platform;
}

std::unique_ptr<Platform> (*&varsayilanYapici())()
{
    static std::unique_ptr<Platform> (*yap)() = nullptr;
    return yap;
}

} // namespace

Platform &current()
{
    std::unique_ptr<Platform> &p = installed();
    if (!p) {
        if (!varsayilanYapici())
            qFatal("No platform installed, and the program links no desktop.");
        // The platform made here is kept in installed(), so later calls reuse it instead of
        // calling the maker again.
        p = varsayilanYapici()();
    }
    return *p;
}

std::unique_ptr<Platform> install(std::unique_ptr<Platform> platform)
{
    // The caller owns what is returned; ScriptedScope keeps it and installs it again when the
    // scope ends.
    std::unique_ptr<Platform> previous = std::move(installed());
    installed() = std::move(platform);
    return previous;
}

void varsayilanPlatformuBelirle(std::unique_ptr<Platform> (*yap)())
{
    varsayilanYapici() = yap;
}

void cikistaCalistir(std::function<void()> adim)
{
    cikisAdimlari().push_back(std::move(adim));
}

void cikisAdimlariniCalistir()
{
    // Steps run in the order added and are never removed, so a second call runs all of them again.
    for (const auto &adim : cikisAdimlari())
        adim();
}

void reddenSonraCalistir(std::function<void(QWidget *parent)> adim)
{
    redAdimlari().push_back(std::move(adim));
}

Answer box(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    const Answer cevap = current().messageBox(parent, text, title, icon, false);
    // Only Critical and Warning boxes count as refusals; ask and askDefaultNo use Question and
    // never run these steps.
    if (icon == Icon::Critical || icon == Icon::Warning) {
        for (const auto &adim : redAdimlari())
            adim(parent);
    }
    return cevap;
}

bool ask(QWidget *parent, const QString &text, const QString &title)
{
    return current().messageBox(parent, text, title, Icon::Question, true) == Answer::Yes;
}

bool askDefaultNo(QWidget *parent, const QString &text, const QString &title)
{
    return current().questionDefaultNo(parent, text, title) == Answer::Yes;
}

QDateTime now()
{
    return current().now();
}

} // namespace platform
