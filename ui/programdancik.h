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
// The till's basket is never lost on a way out: before the program ends, the basket's lines are
// held as "SATIŞI BEKLET" holds them (they come back at the next start), or, when a basket is
// held already, the user is asked whether to void them (logged with the voided lines) or to stay.
// The till registers that step too (SepetCikisiAyarla); every way out of the program that is not
// the till's own safe exit runs it through SepetiCikisaHazirla first.
//
// Under a test platform exitProgram returns, and so does ProgramdanCik: callers return right
// after calling it.

#include <functional>

class QWidget;

// Ends the program; when the user chooses to keep the till's basket on the screen it returns
// without ending. soran: the window the question is asked over.
void ProgramdanCik(QWidget *soran = nullptr);

// Registers how the till's column widths are saved on the way out; an empty function clears it.
void StunAnaKaydetAyarla(std::function<void()> kaydet);

// How a way out treats lines in the till's basket: hold them (or ask, when a basket is held
// already), or refuse to end while the basket holds lines (a restore, which replaces the
// database the lines would be held in).
enum class SepetCikisi { TutVeyaSor, Reddet };

// What the till does with its basket before the program ends: true when the program may end
// (the basket was empty, held or voided), false when the program must not end. An empty
// function clears it.
void SepetCikisiAyarla(std::function<bool(QWidget *soran, SepetCikisi nasil)> adim);
// Runs the till's step; true without one.
bool SepetiCikisaHazirla(QWidget *soran, SepetCikisi nasil = SepetCikisi::TutVeyaSor);
