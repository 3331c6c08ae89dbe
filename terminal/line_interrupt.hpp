#pragma once
// Ctrl+C on a terminal in its own line mode (TERM=dumb, a printing terminal):
// the terminal turns it into SIGINT, which here becomes the break key of the
// wait it interrupts, or of the next wait if it comes between two.
#include <cstddef>
#include <sys/types.h>

namespace meridiana {

// The handler, unless the program was started with SIGINT ignored.
void catchLineInterrupts();

// read(2) of the keyboard; lineInterrupted when an interrupt came before or
// during it (and then nothing was read).
inline constexpr ssize_t lineInterrupted = -2;
ssize_t readUnlessInterrupted(int fd, void* buffer, std::size_t size);

}  // namespace meridiana
