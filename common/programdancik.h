#pragma once

// ProgramdanCik: the common way out of the settings windows (the firm-name window, the
// super-administrator gate, the user window, the backup window). It plays close.ses of the
// program folder without waiting for it, saves the till's list column widths and ends the
// process with exit code 0 through platform::current().exitProgram: no window is closed or
// unloaded first and nothing else is saved.
//
// The widths belong to the till, so the till says how they are saved: it registers its
// StunAnaKaydet here when the program wires it up, e.g.
//     StunAnaKaydetAyarla([&] { anaformuYukle().StunAnaKaydet(); });
// The registered function must save even when the till was never shown (the routine can run
// from a window opened at the sign-in, before anybody signed in): loading the till there reads
// the widths back and saves them unchanged. Until one is registered the step does nothing.
//
// Under a test platform exitProgram returns, and so does ProgramdanCik: callers return right
// after calling it.

#include <functional>

void ProgramdanCik();

// Registers how the till's column widths are saved on the way out; an empty function clears it.
void StunAnaKaydetAyarla(std::function<void()> kaydet);
