/*
 * Keeps one registered options-hub opener for the whole program and runs it on each request; with
 * none set, requests do nothing.
 */
#include "till/seceneklerkapisi.h"

namespace {

SeceneklerAcici &acici()
{
    static SeceneklerAcici kayitli;
    return kayitli;
}

} // namespace

void SeceneklerAciciAyarla(SeceneklerAcici yeni)
{
    acici() = std::move(yeni);
}

void SecenekleriAcIste(Pencere *kasa, const SeceneklerIstegi &istek)
{
    // An empty function is skipped rather than called.
    if (acici())
        acici()(kasa, istek);
}
