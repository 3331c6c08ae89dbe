#pragma once
// The process and its signals. Each handler is put in place where the state
// it protects begins and the action of the start is put back where that state
// ends. One of SIGTERM, SIGHUP, SIGQUIT and SIGINT that the program was
// started with ignored (nohup) stays ignored throughout; any other ending
// signal still ends the process by that signal once its handler is done:
// - the terminal host, from TerminalHost::open (before ncurses starts) to its
//   restore: SIGTERM, SIGHUP, SIGQUIT, SIGINT and the crash signals put the
//   terminal back (terminal/terminal_restore.hpp); SIGTSTP is taken only in
//   the key wait; SIGWINCH is ncurses' own, held outside the wait;
// - the plain host on a terminal in line mode, from the start of its run:
//   SIGINT becomes the break key (terminal/line_interrupt.hpp);
// - every set of files written, while its temporary files exist: SIGINT,
//   SIGTERM, SIGHUP and SIGQUIT remove them first (files/temporary_files.hpp).
// SIGPIPE keeps its default: a closed standard output ends the program.
#include "geometry/dial_state.hpp"

namespace meridiana {

// Picks the terminal host when standard input and output are a terminal
// ncurses can drive, and the plain host otherwise (in the terminal's line
// mode when both are a terminal), runs one whole run and returns the exit
// status. With only the keyboard a terminal, the run takes place on the
// terminal and its screens go to standard output as a transcript; standard
// output is the same file again afterwards.
// The terminal is restored on every way out. After a normal end *entered,
// when given, holds the values the run entered.
int runProgram(EnteredValues* entered = nullptr);

}  // namespace meridiana
